#include "Controller/checkItunesThread.h"
#include "Platform/ProcessControl.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

#include <atomic>

namespace {

const char kItunes[] = "/Applications/iTunes.app/Contents/MacOS/iTunes";

QAtomicInt g_notices;

void countNotice()
{
    g_notices.fetchAndAddOrdered(1);
}

ProcessControl::Process process(qint64 pid, const QStringList &commandLine)
{
    ProcessControl::Process entry;
    entry.pid = pid;
    entry.name = commandLine.value(0).section(QLatin1Char('/'), -1).left(15);
    entry.commandLine = commandLine;
    return entry;
}

} // namespace

class TestItunesWatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandMatching_data();
    void commandMatching();
    void killsOnlyTheItunesProcess();
    void noticeAtMostOncePerTwentyCycles_data();
    void noticeAtMostOncePerTwentyCycles();
    void runningThreadKillsNotifiesAndStops();
    void stopEndsALookUnderWay();

private:
    ProcessControl::Double m_double;
};

void TestItunesWatcher::init()
{
    m_double = ProcessControl::Double();
    ProcessControl::setDouble(&m_double);
    g_notices.storeRelease(0);
}

void TestItunesWatcher::cleanup()
{
    ProcessControl::setDouble(nullptr);
}

void TestItunesWatcher::commandMatching_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("isItunes");

    const QString path = QLatin1String(kItunes);
    QTest::newRow("exact program path") << path << true;
    QTest::newRow("program path with arguments") << path + " -psn_0_12345" << true;
    QTest::newRow("surrounding blanks and tabs") << "  " + path + "\t-x " << true;
    QTest::newRow("path goes on after the name") << path + "Helper" << false;
    QTest::newRow("path goes on as a folder") << path + "/x" << false;
    QTest::newRow("same app below another folder") << "/Users/a" + path << false;
    QTest::newRow("other case") << path.toLower() << false;
    QTest::newRow("bare program name") << "iTunes" << false;
    QTest::newRow("path only as an argument") << "grep " + path << false;
    QTest::newRow("empty command") << QString() << false;
    QTest::newRow("vertical tab and form feed end the path") << path + "\v\f-x" << true;
    QTest::newRow("no-break space does not end the path") << path + QChar(0x00A0) + "Helper" << false;
    QTest::newRow("no-break space at the end is trimmed") << path + QChar(0x00A0) << true;
}

void TestItunesWatcher::commandMatching()
{
    QFETCH(QString, command);
    QFETCH(bool, isItunes);
    QCOMPARE(CheckItunesThread::IsItunesCommand(command), isItunes);
}

void TestItunesWatcher::killsOnlyTheItunesProcess()
{
    m_double.processes = {process(10, {"/usr/bin/grep", "iTunes"}), process(11, {QString(kItunes) + "Helper"}),
                          process(4242, {kItunes, "-psn_0_1"}), process(4243, {kItunes})};
    CheckItunesThread watcher(&countNotice);
    QVERIFY(watcher.CheckItunesSoftIsRunning());
    // The first match is killed and the look ends there; nothing is stopped by name.
    QCOMPARE(m_double.stoppedPids, QList<qint64>{4242});
    QVERIFY(m_double.stoppedNames.isEmpty());
    QCOMPARE(g_notices.loadAcquire(), 1);

    m_double.processes = {process(11, {QString(kItunes) + "Helper"})};
    QVERIFY(!watcher.CheckItunesSoftIsRunning());
    QCOMPARE(m_double.stoppedPids, QList<qint64>{4242});
}

void TestItunesWatcher::noticeAtMostOncePerTwentyCycles_data()
{
    QTest::addColumn<int>("cycles");
    QTest::addColumn<QList<int>>("runningIn"); // cycles (from 1) in which iTunes runs
    QTest::addColumn<int>("notices");

    QList<int> every;
    for (int cycle = 1; cycle <= 45; ++cycle) {
        every.append(cycle);
    }
    QTest::newRow("never running") << 30 << QList<int>{} << 0;
    QTest::newRow("started again five cycles later: killed, no second notice") << 10 << QList<int>{1, 6} << 1;
    QTest::newRow("last cycle of the first window") << 25 << QList<int>{1, 19} << 1;
    QTest::newRow("after the twentieth cycle a new notice") << 25 << QList<int>{1, 21} << 2;
    QTest::newRow("running all the time: one notice per window") << 45 << every << 3;
}

void TestItunesWatcher::noticeAtMostOncePerTwentyCycles()
{
    QFETCH(int, cycles);
    QFETCH(QList<int>, runningIn);
    QFETCH(int, notices);

    CheckItunesThread watcher(&countNotice);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        m_double.processes.clear();
        if (runningIn.contains(cycle)) {
            m_double.processes.append(process(500 + cycle, {kItunes}));
        }
        watcher.PollCycle();
    }
    QCOMPARE(g_notices.loadAcquire(), notices);
    // iTunes is killed in every cycle in which it runs.
    QCOMPARE(m_double.stoppedPids.size(), runningIn.size());
}

void TestItunesWatcher::runningThreadKillsNotifiesAndStops()
{
    m_double.processes = {process(77, {kItunes})};
    CheckItunesThread watcher(&countNotice);
    watcher.start();
    QTRY_COMPARE(g_notices.loadAcquire(), 1);
    // Woken from its pause, the loop ends well within the bound.
    QVERIFY(watcher.StopAndWait(10000));
    QVERIFY(!m_double.stoppedPids.isEmpty());
    QCOMPARE(m_double.stoppedPids.first(), qint64(77));
}

// A stop asked while a look reads or walks a long process table ends the look at the next process:
// the read is told to end, the thread ends at once, and iTunes, last in the table, is neither killed
// nor noticed.
void TestItunesWatcher::stopEndsALookUnderWay()
{
    const ProcessControl::Process other = process(0, {"/usr/bin/sleep", "60"});
    const int count = 1000000;
    m_double.processes.reserve(count);
    for (int pid = 2; pid < count; ++pid) {
        m_double.processes.append(other);
        m_double.processes.last().pid = pid;
    }
    m_double.processes.append(process(count, {kItunes}));
    // The look is held right after it has read the table, until the stop has been asked; then the
    // read's own stop check says to end.
    QSemaphore looking;
    QSemaphore stopAsked;
    std::atomic_bool readAskedToEnd{false};
    m_double.listed = [&looking, &stopAsked, &readAskedToEnd](const ProcessControl::StopCheck &stopped) {
        looking.release();
        stopAsked.acquire();
        readAskedToEnd = stopped && stopped();
    };
    CheckItunesThread watcher(&countNotice);
    // Whatever happens below, the look is not left held when the watcher goes.
    const auto releaseLook = qScopeGuard([&stopAsked] { stopAsked.release(); });
    watcher.start();
    QVERIFY(looking.tryAcquire(1, 30000));
    watcher.closeThread(true);
    QElapsedTimer clock;
    clock.start();
    stopAsked.release();
    QVERIFY(watcher.WaitStopped(QDeadlineTimer(500)));
    qInfo("the look under way ended %lld ms after it went on", clock.elapsed());
    QVERIFY(readAskedToEnd);
    QVERIFY(m_double.stoppedPids.isEmpty());
    QCOMPARE(g_notices.loadAcquire(), 0);
}

QTEST_GUILESS_MAIN(TestItunesWatcher)
#include "tst_ituneswatcher.moc"
