/*
 * Tests the worker thread CCtrlThread and the CTaskCallback bridge that carries its reports to the
 * GUI thread. The tasks are test subclasses of CTask. Their bodies write runs and deletions into a
 * mutex-guarded EventLog, and each test compares that log with the expected order. A QSemaphore
 * gate can hold a body inside ProcessTask, so a test can post or stop while the worker is busy.
 * The bridge tests check three things: the singleton belongs to the GUI thread even when first
 * made on a helper thread, worker reports reach that thread in order, and each static report call
 * emits one signal with converted arguments.
 */
#include "Controller/CtrlThread.h"
#include "Controller/ProcessTask.h"
#include "Controller/Task.h"
#include "Controller/TaskCallback.h"

#include <DeviceCallbacks.h>

#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// What the worker did, in order, across threads.
class EventLog
{
public:
    // Both the worker thread and the test thread call this, so every append happens under the
    // mutex.
    void add(const QString &event)
    {
        QMutexLocker locker(&m_mutex);
        m_events.append(event);
    }
    // A list of its own, not a shared copy: implicit sharing lets the worker's next add grow the
    // shared list in place once this thread's copy is gone, unordered with this thread's reads.
    QStringList events() const
    {
        QMutexLocker locker(&m_mutex);
        return QStringList(m_events.cbegin(), m_events.cend());
    }

private:
    // Mutable so that the const events() can still lock it.
    mutable QMutex m_mutex;
    QStringList m_events;
};

// A body that logs its run and its deletion, and may wait for a gate before it returns.
class LoggingBody : public CProcessTask
{
public:
    // The log must outlive the body, because the destructor writes to it. The gate is borrowed,
    // and null means the body returns at once.
    LoggingBody(EventLog *log, QString name, QSemaphore *gate = nullptr)
        : m_log(log)
        , m_name(std::move(name))
        , m_gate(gate)
    {
    }
    // The tests expect this entry right after the task's own "task deleted" entry, so the body is
    // freed as part of deleting its task.
    ~LoggingBody() override { m_log->add(QStringLiteral("body deleted %1").arg(m_name)); }

    // A run on the application thread gets the suffix " on GUI thread", so an exact log comparison
    // fails if the worker runs a body there. The gate starts with no permits, so acquire blocks
    // the worker until the test calls release.
    void ProcessTask() override
    {
        m_log->add(QStringLiteral("run %1%2")
                       .arg(m_name,
                            QThread::currentThread() == qApp->thread() ? QStringLiteral(" on GUI thread") : QString()));
        if (m_gate) {
            m_gate->acquire();
        }
    }

private:
    EventLog *m_log;
    QString m_name;
    QSemaphore *m_gate;
};

class LoggingTask : public CTask
{
public:
    // With withBody false, m_pProcessTask stays as the CTask base left it. That gives a task the
    // worker must delete without running anything.
    LoggingTask(EventLog *log, const QString &name, QSemaphore *gate = nullptr, bool withBody = true)
        : m_log(log)
        , m_name(name)
    {
        if (withBody) {
            m_pProcessTask = new LoggingBody(log, name, gate);
        }
    }
    // Logged before the base destructor runs, which is why "task deleted" precedes "body deleted"
    // in every expected list.
    ~LoggingTask() override { m_log->add(QStringLiteral("task deleted %1").arg(m_name)); }

private:
    EventLog *m_log;
    QString m_name;
};

// A library job that counts its runs; the worker must never free it.
class CountingJob : public ITask
{
public:
    // The tests keep it on the stack, so a delete by the worker would be a bad free. Run is called
    // on the worker thread, hence the atomic counter read with loadAcquire.
    virtual ~CountingJob() = default;
    void Run() override { runs.fetchAndAddOrdered(1); }
    QAtomicInt runs;
};

class UniversalTask : public CTask
{
public:
    // The job is only handed to CProcessUniversalTask. A test also passes null here to check that
    // the worker gets past a body with no job.
    explicit UniversalTask(ITask *job)
    {
        auto *body = new CProcessUniversalTask;
        body->SetITask(job);
        m_pProcessTask = body;
    }
};

// A task whose body reports through the event bridge, as a job callback would.
class ReportingBody : public CProcessTask
{
public:
    explicit ReportingBody(int first)
        : m_first(first)
    {
    }
    // Sends 25 reports with parameters first to first+24 from the worker thread. Two tasks with
    // first 0 and 25 give the run 0..49.
    void ProcessTask() override
    {
        for (int i = m_first; i < m_first + 25; ++i) {
            CTaskCallback::OnBackupDevDataTask(73, i);
        }
    }

private:
    int m_first;
};

class ReportingTask : public CTask
{
public:
    explicit ReportingTask(int first) { m_pProcessTask = new ReportingBody(first); }
};

// Stands for a device handle or a posting context: an identity only.
int g_handle = 0;

} // namespace

// Each slot runs its own CCtrlThread, except for the bridge singleton, which all of them share.
class TestTaskWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bridgeMadeOnAnotherThreadBelongsToGuiThread();
    void tasksRunInPostingOrderEachDeletedBeforeNext();
    void taskPostedWhileAnotherRunsWaits();
    void taskWithoutBodyIsDeletedAndNextRuns();
    void universalBodyRunsJobOnceWithoutFreeingIt();
    void stopWhileTaskBlocksReturnsAndFreesQueuedTasks();
    void workerReportsReachGuiThreadInOrder();
    void bridgeConvertsArguments_data();
    void bridgeConvertsArguments();
};

void TestTaskWorker::initTestCase()
{
    // Made first from a foreign thread here on purpose: the bridge must still belong to the GUI thread.
    QThread *maker = QThread::create([] { CTaskCallback::GetInstance(); });
    maker->start();
    // Waits up to ten seconds. If the helper thread never finishes, the whole test case fails
    // before any other slot runs.
    QVERIFY(maker->wait(10000));
    delete maker;
}

void TestTaskWorker::bridgeMadeOnAnotherThreadBelongsToGuiThread()
{
    // Asked for twice to check that GetInstance returns the same object.
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    QVERIFY(bridge);
    QCOMPARE(CTaskCallback::GetInstance(), bridge);
    QCOMPARE(bridge->thread(), qApp->thread());
}

// The inner block destroys the worker before the final comparison, so nothing can be logged after
// the list is read.
void TestTaskWorker::tasksRunInPostingOrderEachDeletedBeforeNext()
{
    EventLog log;
    {
        CCtrlThread worker;
        for (const char *name : {"A", "B", "C"}) {
            worker.AddTaskToList(new LoggingTask(&log, QLatin1String(name)));
        }
        // Three tasks with three entries each (run, task deleted, body deleted) make 9.
        QTRY_COMPARE(log.events().size(), 9);
        QVERIFY(worker.StopAndWait(10000));
    }
    const QStringList expected{"run A",          "task deleted A", "body deleted A", "run B",         "task deleted B",
                               "body deleted B", "run C",          "task deleted C", "body deleted C"};
    QCOMPARE(log.events(), expected);
}

void TestTaskWorker::taskPostedWhileAnotherRunsWaits()
{
    EventLog log;
    QSemaphore gate;
    CCtrlThread worker;
    worker.AddTaskToList(new LoggingTask(&log, "first", &gate));
    // Once "run first" appears, the worker is blocked on the gate.
    QTRY_COMPARE(log.events(), QStringList{"run first"});
    worker.AddTaskToList(new LoggingTask(&log, "second"));
    // The first body still holds the worker; the second waits in the queue.
    QCOMPARE(log.events(), QStringList{"run first"});
    gate.release();
    // Two tasks at three entries each make 6. Index 3 is the second run, because all three entries
    // of the first task come before it.
    QTRY_COMPARE(log.events().size(), 6);
    QCOMPARE(log.events().at(3), QStringLiteral("run second"));
    QVERIFY(worker.StopAndWait(10000));
}

void TestTaskWorker::taskWithoutBodyIsDeletedAndNextRuns()
{
    EventLog log;
    CCtrlThread worker;
    worker.AddTaskToList(new LoggingTask(&log, "empty", nullptr, false));
    worker.AddTaskToList(new LoggingTask(&log, "next"));
    // The empty task adds only its "task deleted" entry, and the next task adds three: 4 in all.
    QTRY_COMPARE(log.events().size(), 4);
    QCOMPARE(log.events(), (QStringList{"task deleted empty", "run next", "task deleted next", "body deleted next"}));
    QVERIFY(worker.StopAndWait(10000));
}

void TestTaskWorker::universalBodyRunsJobOnceWithoutFreeingIt()
{
    CountingJob job;
    EventLog log;
    CCtrlThread worker;
    worker.AddTaskToList(new UniversalTask(&job));
    worker.AddTaskToList(new UniversalTask(nullptr));
    worker.AddTaskToList(new LoggingTask(&log, "after"));
    // Tasks run in posting order, so once the later logging task has logged its three entries,
    // both universal tasks are done. A count of 1 then shows that the null job added no run.
    QTRY_COMPARE(log.events().size(), 3);
    QCOMPARE(job.runs.loadAcquire(), 1);
    QVERIFY(worker.StopAndWait(10000));
    // The job object outlives its task (ASan would report a free of this stack object).
    QCOMPARE(job.runs.loadAcquire(), 1);
}

// The worker is held with make_unique so that it can be destroyed on purpose before the log is
// read.
void TestTaskWorker::stopWhileTaskBlocksReturnsAndFreesQueuedTasks()
{
    EventLog log;
    QSemaphore gate;
    auto worker = std::make_unique<CCtrlThread>();
    worker->AddTaskToList(new LoggingTask(&log, "blocking", &gate));
    worker->AddTaskToList(new LoggingTask(&log, "queued"));
    QTRY_COMPARE(log.events(), QStringList{"run blocking"});

    // The job is still inside the library: the stop gives up after its bound instead of hanging.
    QVERIFY(!worker->StopAndWait(50));
    // The bounded stop returned while the body was still blocked on the gate.
    QVERIFY(worker->isRunning());

    gate.release();
    QVERIFY(worker->StopAndWait(10000));
    // Destroying the worker here means any freeing it does on destruction is in the log before the
    // comparison.
    worker.reset();
    // The blocking task finished; the queued one was freed without running.
    QCOMPARE(log.events(),
             (QStringList{"run blocking", "task deleted blocking", "body deleted blocking", "task deleted queued",
                          "body deleted queued"}));
}

// The receiver lives on the test thread, so reports emitted on the worker run the lambda on that
// thread. Each call also checks the thread and that the type matches what ReportingBody sent.
void TestTaskWorker::workerReportsReachGuiThreadInOrder()
{
    QList<int> received;
    bool allOnGuiThread = true;
    QObject receiver;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, &receiver, [&](int type, int param) {
        allOnGuiThread = allOnGuiThread && QThread::currentThread() == qApp->thread() && type == 73;
        received.append(param);
    });
    CCtrlThread worker;
    worker.AddTaskToList(new ReportingTask(0));
    worker.AddTaskToList(new ReportingTask(25));
    // 50 reports come from two tasks of 25. The expected list is 0..49 in order, so one task's
    // reports may not interleave with or overtake the other's.
    QTRY_COMPARE(received.size(), 50);
    QList<int> expected;
    for (int i = 0; i < 50; ++i) {
        expected.append(i);
    }
    QCOMPARE(received, expected);
    QVERIFY(allOnGuiThread);
    QVERIFY(worker.StopAndWait(10000));
}

// Each row names a report function by number and gives the signal arguments expected from it.
// Pointer columns hold the address of g_handle.
void TestTaskWorker::bridgeConvertsArguments_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QVariantList>("expected");

    // report: 0 connect job, 1 device removal, 2 quick-scan progress, 3 clean, 4 erase-all step
    void *ptr = &g_handle;
    // The device removal signal is expected to carry the handle as an unsigned 64-bit number:
    // pointer to quintptr to qulonglong.
    const auto asNumber = static_cast<qulonglong>(reinterpret_cast<quintptr>(ptr));
    QTest::newRow("connect job state and device handle") << 0 << QVariantList{3, QVariant::fromValue(ptr)};
    QTest::newRow("device removal handle as number") << 1 << QVariantList{QVariant::fromValue(asNumber)};
    QTest::newRow("scan progress text, size and context")
        << 2 << QVariantList{QStringLiteral("DEVICE-LOCK"), qlonglong(101), QVariant::fromValue(ptr)};
    QTest::newRow("clean flag, type and item") << 3 << QVariantList{8200, 3599, QVariant::fromValue(ptr)};
    QTest::newRow("erase-all step, type and code") << 4 << QVariantList{8, 98, -36};
}

// The spy is created before the report call so that the emission is recorded. The report is made
// on the test thread, which is why the count can be checked without waiting.
void TestTaskWorker::bridgeConvertsArguments()
{
    QFETCH(int, report);
    QFETCH(QVariantList, expected);

    void *ptr = &g_handle;
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    std::unique_ptr<QSignalSpy> spy;
    switch (report) {
    case 0:
        spy = std::make_unique<QSignalSpy>(bridge, &CTaskCallback::signalConnToDev);
        // The handle goes in as a long long and is expected back as a void pointer in the signal.
        CTaskCallback::OnConnectTask(3, static_cast<long long>(reinterpret_cast<quintptr>(ptr)));
        break;
    case 1:
        spy = std::make_unique<QSignalSpy>(bridge, &CTaskCallback::singalDevDisconnFromPC);
        // Beyond emitting, the disconnect report must return 0.
        QCOMPARE(CTaskCallback::OnDisconnect(static_cast<IBaseDevice *>(ptr), nullptr), 0);
        break;
    case 2:
        spy = std::make_unique<QSignalSpy>(bridge, &CTaskCallback::signalOneKeyScanProcess);
        CTaskCallback::OnOneKeyScanProcess(QStringLiteral("DEVICE-LOCK"), 101, ptr);
        break;
    case 3:
        spy = std::make_unique<QSignalSpy>(bridge, &CTaskCallback::signalOneKeyClearRespond);
        CTaskCallback::OnOneKeyClearTask(8200, 3599, ptr);
        break;
    default:
        spy = std::make_unique<QSignalSpy>(bridge, &CTaskCallback::signalEraseAllTask);
        CTaskCallback::OnEraseAllTask(8, 98, -36);
        break;
    }
    QCOMPARE(spy->count(), 1);
    const QList<QVariant> args = spy->takeFirst();
    QCOMPARE(args.size(), expected.size());
    for (int i = 0; i < args.size(); ++i) {
        // Pointer arguments are compared as void pointer values. All others use QVariant equality.
        if (expected.at(i).userType() == QMetaType::VoidStar) {
            QCOMPARE(args.at(i).value<void *>(), expected.at(i).value<void *>());
        } else {
            QCOMPARE(args.at(i), expected.at(i));
        }
    }
}

// Runs the tests under a QCoreApplication, whose thread is the qApp->thread() the checks compare
// against.
QTEST_GUILESS_MAIN(TestTaskWorker)
#include "tst_taskworker.moc"
