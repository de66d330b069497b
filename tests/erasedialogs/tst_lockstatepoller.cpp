/*
 * Tests the lock-state polling thread against a scripted device placed in the controller's device
 * list. ScriptedLockPhone hands out one scripted lock answer per query and counts the queries
 * under a mutex, because the poller queries from its own thread while the test reads the count
 * from the main thread. Recorder records every reported state and every finish. Each test plugs a
 * phone, starts a poller, waits in QTRY loops for the finish or for a query count, then checks the
 * reports. cleanup empties the device list before the phone it points at is destroyed.
 */
#include "ThreadForLockState/ThreadForLockState.h"

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "NullPhone.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>

#include <memory>

namespace {

// A device whose only working part is the lock state: needInputPassword answers from a script,
// one answer per query, and repeats the last answer once the script is used up.
class ScriptedLockPhone final : public NullPhone
{
public:
    explicit ScriptedLockPhone(QList<bool> answers)
        : m_answers(std::move(answers))
    {
    }
    virtual ~ScriptedLockPhone() = default;

    int Queries() const
    {
        QMutexLocker locker(&m_mutex);
        return m_nQueries;
    }
    void SetAnswers(const QList<bool> &answers)
    {
        QMutexLocker locker(&m_mutex);
        m_answers = answers;
    }

    bool needInputPassword() override
    {
        QMutexLocker locker(&m_mutex);
        ++m_nQueries;
        // Worked example: answers {true, false} give true and leave {false}, so this query and
        // every later one return false. An empty script returns false through QList::value's
        // default.
        return m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.value(0);
    }

private:
    // Mutable so that the const Queries can still lock it.
    mutable QMutex m_mutex;
    QList<bool> m_answers;
    int m_nQueries = 0;
};

// Collects a poller's reports on the GUI thread, where the main window receives them (queued).
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(ThreadForLockState *poller)
    {
        // Every report and finish is stored in arrival order, so tests can compare whole
        // sequences.
        connect(poller, &ThreadForLockState::SignalLockState, this, [this](int state) { states.append(state); });
        connect(poller, &QThread::finished, this, [this] { ++finished; });
    }

    QList<int> states;
    int finished = 0;
};

// Long enough that a test finishing within QTRY's time limit cannot have waited it out.
const int kLongIntervalMs = 600000;

} // namespace

class TestLockStatePoller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportsUntilUnlocked_data();
    void reportsUntilUnlocked();
    void removedDeviceEndsWithUnlocked();
    void stopCutsThePauseShortWithoutReport();
    void stopBeforeStartQueriesNothing();
    void restartsFromUnknownState();
    void destroyingRunningPollerStopsIt();

private:
    void Plug(ScriptedLockPhone *phone);

    NullPhone m_handle; // the device list's handle of whichever phone a test plugs in
    std::unique_ptr<ScriptedLockPhone> m_phone;
};

void TestLockStatePoller::init()
{
    m_phone.reset();
}

void TestLockStatePoller::cleanup()
{
    CCtrlDevManager *list = CController::GetInstance()->GetCtrlDevManager();
    // Reads index 0 until it holds no device, so each pass removes whatever device is first in the
    // list.
    while (list->GetDeviceFromList(0).pBaseDevice) {
        list->RemoveDeviceFromList(list->GetDeviceFromList(0).pBaseDevice);
    }
    // Comes after the list is emptied, so the list never holds a pointer to a destroyed phone.
    m_phone.reset();
}

void TestLockStatePoller::Plug(ScriptedLockPhone *phone)
{
    CController::GetInstance()->GetCtrlDevManager()->AddDeviceToList(&m_handle, phone);
}

void TestLockStatePoller::reportsUntilUnlocked_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("unlocked from the start: one report of 0") << QList<bool>{false} << true << QList<int>{0};
    QTest::newRow("locked for five polls, then unlocked")
        << QList<bool>{true, true, true, true, true, false} << true << QList<int>{1, 1, 1, 1, 1, 0};
    // With nothing plugged, the scripted true is never read: no query is made and one 0 is
    // reported (see the query check below).
    QTest::newRow("no device counts as unlocked") << QList<bool>{true} << false << QList<int>{0};
}

void TestLockStatePoller::reportsUntilUnlocked()
{
    QFETCH(QList<bool>, answers);
    QFETCH(bool, plugged);
    QFETCH(QList<int>, expected);

    m_phone = std::make_unique<ScriptedLockPhone>(answers);
    if (plugged) {
        Plug(m_phone.get());
    }
    // An interval of 1 keeps the pauses between polls short, so locked runs end quickly.
    ThreadForLockState poller(this, 1);
    Recorder recorder(&poller);
    poller.start();

    // Both signals come from the same thread to the same receiver and arrive in order, so once the
    // finish has arrived every earlier report has too.
    QTRY_COMPARE(recorder.finished, 1);
    QCOMPARE(recorder.states, expected);
    // For example, the five-locked row expects six queries, one for each of its six reports.
    QCOMPARE(m_phone->Queries(), plugged ? expected.size() : 0);
    QVERIFY(poller.isFinished());
}

void TestLockStatePoller::removedDeviceEndsWithUnlocked()
{
    m_phone = std::make_unique<ScriptedLockPhone>(QList<bool>{true});
    Plug(m_phone.get());
    ThreadForLockState poller(nullptr, 1);
    Recorder recorder(&poller);
    poller.start();
    // Two reports prove the poller is already looping on "locked" before the device goes away.
    QTRY_VERIFY(recorder.states.size() >= 2);

    CController::GetInstance()->GetCtrlDevManager()->RemoveDeviceFromList(&m_handle);

    QTRY_COMPARE(recorder.finished, 1);
    const QList<int> got = recorder.states;
    QCOMPARE(got.last(), 0);
    // Exactly one 0, and it is the last report; every report before it is 1.
    QCOMPARE(got.count(0), 1);
    QCOMPARE(got.count(1), got.size() - 1);
}

void TestLockStatePoller::stopCutsThePauseShortWithoutReport()
{
    m_phone = std::make_unique<ScriptedLockPhone>(QList<bool>{true});
    Plug(m_phone.get());
    // The pause after the first query lasts ten minutes, so the test only finishes in time if the
    // stop cuts it short.
    ThreadForLockState poller(nullptr, kLongIntervalMs);
    Recorder recorder(&poller);
    poller.start();
    // The first query has been answered; the poller now pauses for the long interval.
    QTRY_COMPARE(m_phone->Queries(), 1);

    poller.stopImmediately();

    QTRY_COMPARE(recorder.finished, 1);
    QVERIFY(poller.wait(0));
    // The test expects a poller stopped during its pause to report nothing, not even the answer it
    // has already read.
    QCOMPARE(recorder.states.size(), 0);
    QCOMPARE(m_phone->Queries(), 1);
}

void TestLockStatePoller::stopBeforeStartQueriesNothing()
{
    m_phone = std::make_unique<ScriptedLockPhone>(QList<bool>{true});
    Plug(m_phone.get());
    ThreadForLockState poller(nullptr, kLongIntervalMs);
    Recorder recorder(&poller);
    poller.start();
    poller.stopImmediately();

    QTRY_COMPARE(recorder.finished, 1);
    QCOMPARE(recorder.states.size(), 0);
    // The poller may run its first query before the stop reaches it, so either zero or one query
    // is accepted.
    QVERIFY(m_phone->Queries() <= 1);
}

void TestLockStatePoller::restartsFromUnknownState()
{
    // A poller that ended on "unlocked" polls again when started again.
    m_phone = std::make_unique<ScriptedLockPhone>(QList<bool>{false});
    Plug(m_phone.get());
    ThreadForLockState poller(nullptr, 1);
    Recorder recorder(&poller);
    poller.start();
    QTRY_COMPARE(recorder.finished, 1);

    // The second run reads true and then false, which adds 1 and 0 after the first run's 0.
    m_phone->SetAnswers({true, false});
    poller.start();
    QTRY_COMPARE(recorder.finished, 2);
    QCOMPARE(recorder.states, (QList<int>{0, 1, 0}));
}

void TestLockStatePoller::destroyingRunningPollerStopsIt()
{
    m_phone = std::make_unique<ScriptedLockPhone>(QList<bool>{true});
    Plug(m_phone.get());
    auto poller = std::make_unique<ThreadForLockState>(nullptr, kLongIntervalMs);
    Recorder recorder(poller.get());
    poller->start();
    QTRY_COMPARE(m_phone->Queries(), 1);

    // The ten-minute pause makes this only return in time if destroying the poller stops it.
    poller.reset();

    QCOMPARE(recorder.states.size(), 0);
}

// Runs with a core application and no GUI, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestLockStatePoller)
#include "tst_lockstatepoller.moc"
