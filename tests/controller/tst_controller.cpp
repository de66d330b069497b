/*
 * Exercises the controller singleton against the simulated device library and a process-control
 * double installed in init. CController::GetInstance keeps one controller and its threads for the
 * whole run, so state carries from slot to slot: the connect counters keep counting, and the
 * attached demo device stays listed. The last slot stops the threads for good, which is why it
 * must stay last. init resets the core state and installs a fresh double, so each slot sees only
 * its own process stops, and the exact flag values expected by the cancel slots rely on that
 * reset. Device reports arrive as CTaskCallback signals and are awaited with QTRY macros.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/CtrlThread.h"
#include "Controller/ProcessTask.h"
#include "Controller/Task.h"
#include "Controller/TaskCallback.h"
#include "Controller/checkItunesThread.h"
#include "CoreState.h"
#include "Global_Class/GlobalData.h"
#include "NullPhone.h"
#include "Platform/ProcessControl.h"

#include "TestDirFixture.h"

#include <PhonePrivacyClean.h>
#include <SimControl.h>

#include <QSemaphore>
#include <QTest>

#include <memory>

namespace {

// A task whose body waits for a gate, as a job stuck inside the library would.
class GatedBody : public CProcessTask
{
public:
    // Neither pointer is owned; both live on the test's stack until the threads are stopped.
    GatedBody(QSemaphore *gate, QAtomicInt *state)
        : m_gate(gate)
        , m_state(state)
    {
    }
    // State goes to 1 on entry and to 2 once the gate is released. This lets the test tell a task
    // that is blocked (1) from one that finished (2) or never ran (0).
    void ProcessTask() override
    {
        m_state->storeRelease(1);
        m_gate->acquire();
        m_state->storeRelease(2);
    }

private:
    QSemaphore *m_gate;
    QAtomicInt *m_state;
};

// Counts its own destruction in deleted, so the test can check that the controller frees queued,
// blocked and late tasks.
class GatedTask : public CTask
{
public:
    GatedTask(QSemaphore *gate, QAtomicInt *state, QAtomicInt *deleted)
        : m_deleted(deleted)
    {
        // Installs the gated body as this task's work.
        m_pProcessTask = new GatedBody(gate, state);
    }
    ~GatedTask() override { m_deleted->fetchAndAddOrdered(1); }

private:
    QAtomicInt *m_deleted;
};

// Only its address matters: the view callbacks count a call only when it carries this context.
int g_context = 0;
// Running totals across all slots, never reset, so later slots expect counts that include earlier
// announcements.
QAtomicInt g_connects;
QAtomicInt g_disconnects;

int viewConnect(IBaseDevice *, void *context)
{
    if (context == &g_context) {
        g_connects.fetchAndAddOrdered(1);
    }
    return 0;
}

int viewDisconnect(IBaseDevice *, void *context)
{
    if (context == &g_context) {
        g_disconnects.fetchAndAddOrdered(1);
    }
    return 0;
}

} // namespace

class TestController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void singleInstance();
    void listeningListsTheAttachedDevice();
    void connectReportsConnected();
    void secondDeviceLeavesTheDeviceInUseAlone();
    void removalMidJobEndsTheJob();
    void cancelTask_data();
    void cancelTask();
    void cancelBitsAccumulate();
    void cancelExecutingTask();
    // Stops the singleton's threads: keep last.
    void exitWhileTaskBlocksReturnsWithinBound();

private:
    // Records process stops; replaced with a fresh value in init.
    ProcessControl::Double m_double;
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestController::initTestCase()
{
    // The library writes its pictures under the home folder: one of the test's own.
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    // Creating the report singleton here gives it the test thread's affinity, whose event loop
    // QTRY spins while waiting for reports.
    CTaskCallback::GetInstance();
}

void TestController::init()
{
    ResetCoreState();
    m_double = ProcessControl::Double();
    ProcessControl::setDouble(&m_double);
}

void TestController::cleanup()
{
    ResetCoreState(Phone::Untouched);
}

// Runs before listening starts, so the device list has no work interface at index 0.
void TestController::singleInstance()
{
    CController *controller = CController::GetInstance();
    QVERIFY(controller);
    QCOMPARE(CController::GetInstance(), controller);
    QVERIFY(controller->m_pCtrlThread->isRunning());
    QVERIFY(controller->m_pCheckItunesThread->isRunning());
    QVERIFY(!controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
}

// SimControl::reset plugs in the demo device before listening starts, so the first listen finds
// it. g_connects must reach exactly 1, and index 1 stays empty.
void TestController::listeningListsTheAttachedDevice()
{
    CController *controller = CController::GetInstance();
    controller->SetViewConnectCallback(&viewConnect, &g_context);
    controller->SetViewDisconnectCallback(&viewDisconnect, &g_context);
    SimControl::reset(); // the demo device is plugged in
    QCOMPARE(controller->StartControllerListen(), 0);

    // The plugged-in device is announced once: one entry, with its work interface.
    QTRY_COMPARE(g_connects.loadAcquire(), 1);
    const DEVICE_IDENTITY entry = controller->GetCtrlDevManager()->GetDeviceFromList(0);
    QCOMPARE(entry.pBaseDevice, SimControl::device(0));
    QVERIFY(entry.pIDevice);
    QVERIFY(!controller->GetCtrlDevManager()->GetDeviceFromList(1).pBaseDevice);
    QCOMPARE(g_disconnects.loadAcquire(), 0);
    QCOMPARE(controller->GetIOSDeviceDetailInfo().strName, QStringLiteral("Demo iPhone"));
}

// The lambda runs on this thread through the receiver object; a signal emitted from the worker is
// queued to it, and QTRY spins the event loop until the single connected state arrives.
void TestController::connectReportsConnected()
{
    CController *controller = CController::GetInstance();
    // Reports are received on this thread, as the window receives them.
    QObject receiver;
    QList<int> states;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalConnToDev, &receiver,
            [&states](int state, void *) { states.append(state); });
    QVERIFY(controller->PostConnectDevTask());
    QTRY_COMPARE(states, QList<int>{CONNECT_TYPE_CONNECTED});
    // The connect callback stored the model name of the device record.
    QVERIFY(!controller->GetIOSDeviceDetailInfo().strModelName.isEmpty());
}

// Feeds the notify callback directly. Code 1 adds the second device at index 1 and code 0 removes
// it, while the demo device keeps index 0. Connects rise from 1 to 2, and no disconnect reaches
// the view.
void TestController::secondDeviceLeavesTheDeviceInUseAlone()
{
    CController *controller = CController::GetInstance();
    CCtrlDevManager *devices = controller->GetCtrlDevManager();
    NullPhone device;
    CCtrlDevConnNotifyCallback notices;
    notices.AppleDevCallback(1, &device, devices);
    QCOMPARE(devices->GetDeviceFromList(0).pBaseDevice, SimControl::device(0));
    QCOMPARE(devices->GetDeviceFromList(1).pBaseDevice, static_cast<IBaseDevice *>(&device));
    notices.AppleDevCallback(0, &device, devices);
    QVERIFY(!devices->GetDeviceFromList(1).pBaseDevice);
    QCOMPARE(devices->GetDeviceFromList(0).pBaseDevice, SimControl::device(0));
    QCOMPARE(g_connects.loadAcquire(), 2);
    QCOMPARE(g_disconnects.loadAcquire(), 0);
}

// The simulated library detaches the device during the backup. The list is expected to hold three
// earlier reports and then one failure carrying -10, four in total.
void TestController::removalMidJobEndsTheJob()
{
    CController *controller = CController::GetInstance();
    SimControl::setBackupProcessUsed(false);
    SimControl::setDetachAfter(SimControl::Job::Backup, 3);
    QObject receiver;
    QList<QPair<int, int>> reports;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, &receiver,
            [&reports](int type, int param) {
                reports.append({type, param});
            });
    controller->PostBackupDevDataTask();
    QTRY_VERIFY(!reports.isEmpty() && reports.last().first != CALLBACK_BACKUP_PROGRESS);
    QCOMPARE(reports.size(), 4);
    QCOMPARE(reports.last(), qMakePair(int(CALLBACK_BACKUP_FAILED), -10));
    // The window hears of the removal, the list is empty, and nothing more can be posted.
    QTRY_COMPARE(g_disconnects.loadAcquire(), 1);
    QVERIFY(!controller->GetCtrlDevManager()->GetDeviceFromList(0).pBaseDevice);
    QVERIFY(!controller->PostConnectDevTask());

    // Re-attaching lists the device again and raises the connect count to 3, counting the two
    // earlier announcements.
    SimControl::attach(0);
    QTRY_COMPARE(controller->GetCtrlDevManager()->GetDeviceFromList(0).pBaseDevice, SimControl::device(0));
    QCOMPARE(g_connects.loadAcquire(), 3);
}

// Maps each cancel type to the process names the double should see stopped and the cancel bits
// expected afterwards. Type 0 gives bit 1 and type 1 gives bit 2, both with the same stop; type 2
// gives bit 4 with no stop; any other value changes nothing.
void TestController::cancelTask_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("stopped");
    QTest::addColumn<int>("bits");

    const QStringList backupProcess{"ZureroRireduZed"};
    QTest::newRow("backup stops the backup process, bit 1") << 0 << backupProcess << 1;
    QTest::newRow("restore stops the backup process, bit 2") << 1 << backupProcess << 2;
    QTest::newRow("fill sets only bit 4") << 2 << QStringList{} << 4;
    QTest::newRow("unknown type 3 does nothing") << 3 << QStringList{} << 0;
    QTest::newRow("unknown type 5 does nothing") << 5 << QStringList{} << 0;
    QTest::newRow("negative type does nothing") << -1 << QStringList{} << 0;
}

// Cancels by type stop processes only by name, never by pid, and never set the stop-task flag.
void TestController::cancelTask()
{
    QFETCH(int, type);
    QFETCH(QStringList, stopped);
    QFETCH(int, bits);

    CController *controller = CController::GetInstance();
    controller->CancelTask(type);
    QCOMPARE(m_double.stoppedNames, stopped);
    QVERIFY(m_double.stoppedPids.isEmpty());
    QCOMPARE(controller->m_nCancelTaskFlag.load(), bits);
    QVERIFY(!controller->m_bStopTask.load());
}

// Bits are ORed: types 0, 2, 0 give 1|4|1 = 5, while each type-0 call stops the process again, two
// stops in all.
void TestController::cancelBitsAccumulate()
{
    CController *controller = CController::GetInstance();
    controller->CancelTask(0);
    controller->CancelTask(2);
    controller->CancelTask(0);
    QCOMPARE(controller->m_nCancelTaskFlag.load(), 5);
    QCOMPARE(m_double.stoppedNames.size(), 2);
}

// Unlike CancelTask, this sets the stop flag and stops the process, but leaves the cancel bits at
// zero.
void TestController::cancelExecutingTask()
{
    CController *controller = CController::GetInstance();
    controller->CancelExecutingTask();
    QVERIFY(controller->m_bStopTask.load());
    QCOMPARE(m_double.stoppedNames, QStringList{"ZureroRireduZed"});
    QCOMPARE(controller->m_nCancelTaskFlag.load(), 0);
}

// The first task blocks in its body with state 1, and the second waits behind it. A 500 ms stop
// fails because the worker cannot finish, yet the check thread is already gone; once the gate
// opens, a longer stop succeeds. Deletions reach 3: the late task at once, then the blocked and
// the queued task with the worker.
void TestController::exitWhileTaskBlocksReturnsWithinBound()
{
    CController *controller = CController::GetInstance();
    QSemaphore gate;
    QAtomicInt state;
    QAtomicInt deleted;
    QAtomicInt queuedState;
    controller->AddTask(new GatedTask(&gate, &state, &deleted));
    controller->AddTask(new GatedTask(&gate, &queuedState, &deleted));
    // Waits until the worker is inside the first task, so the stop below finds it blocked.
    QTRY_COMPARE(state.loadAcquire(), 1);

    // A job inside the library does not hold up the exit: the bounded wait gives up, and the
    // watcher, which ends when asked, has ended within it.
    QVERIFY(!controller->StopThreads(500));
    QVERIFY(!controller->m_pCheckItunesThread);

    // Posting after the stop frees the task without running it.
    QAtomicInt lateState;
    controller->AddTask(new GatedTask(&gate, &lateState, &deleted));
    QCOMPARE(deleted.loadAcquire(), 1);

    gate.release();
    QVERIFY(controller->StopThreads(10000));
    QVERIFY(!controller->m_pCtrlThread);
    QCOMPARE(state.loadAcquire(), 2);
    // The task queued behind the blocked one never ran and was freed with the worker.
    QCOMPARE(queuedState.loadAcquire(), 0);
    QCOMPARE(lateState.loadAcquire(), 0);
    QCOMPARE(deleted.loadAcquire(), 3);
}

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"
