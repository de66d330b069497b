#include "Global_Class/StopGroup.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {

const int kBoundMs = 3000;
const int kThreadCount = 5;

// A background thread. A stuck one ignores stop requests until its gate opens, like a worker inside
// a device call; the others end as soon as they are asked.
class Worker final : public QThread
{
public:
    explicit Worker(bool stuck)
        : m_stuck(stuck)
    {
    }

    void requestStop()
    {
        if (!m_stuck) {
            m_gate.release();
        }
    }
    void release() { m_gate.release(); }

protected:
    void run() override { m_gate.acquire(); }

private:
    const bool m_stuck;
    QSemaphore m_gate;
};

} // namespace

class TestStopGroup : public QObject
{
    Q_OBJECT

private slots:
    void everyStopIsRequestedBeforeTheFirstWait_data();
    void everyStopIsRequestedBeforeTheFirstWait();
};

void TestStopGroup::everyStopIsRequestedBeforeTheFirstWait_data()
{
    QTest::addColumn<bool>("stuck");
    QTest::newRow("every thread stuck") << true;
    QTest::newRow("every thread ends on request") << false;
}

// Each member records what it was asked to do; the observer records what the group announced.
// Both must show every request before any wait, and all waits must count down one deadline.
void TestStopGroup::everyStopIsRequestedBeforeTheFirstWait()
{
    QFETCH(bool, stuck);
    std::vector<std::unique_ptr<Worker>> workers;
    QStringList done;
    QList<qint64> deadlines;
    StopGroup group;
    for (int i = 0; i < kThreadCount; ++i) {
        workers.push_back(std::make_unique<Worker>(stuck));
        Worker *worker = workers.back().get();
        worker->start();
        const QString name = QStringLiteral("thread %1").arg(i);
        group.add(
            name,
            [worker, name, &done] {
                done << QStringLiteral("request ") + name;
                worker->requestStop();
            },
            [worker, name, &done, &deadlines](QDeadlineTimer deadline) {
                done << QStringLiteral("wait ") + name;
                deadlines << deadline.deadlineNSecs();
                return worker->wait(deadline);
            });
    }
    QStringList announced;
    StopGroup::setNextObserver([&announced](const QString &step) { announced << step; });

    QElapsedTimer clock;
    clock.start();
    const bool ended = group.stop(kBoundMs);
    const qint64 elapsed = clock.elapsed();
    if (stuck) {
        qInfo("stop of %d stuck threads with a bound of %d ms took %lld ms", kThreadCount, kBoundMs, elapsed);
    }

    QStringList expected;
    for (const char *step : {"request", "wait"}) {
        for (int i = 0; i < kThreadCount; ++i) {
            expected << QStringLiteral("%1 thread %2").arg(QLatin1String(step)).arg(i);
        }
    }
    QCOMPARE(done, expected);
    QCOMPARE(announced, expected);
    QCOMPARE(ended, !stuck);
    QCOMPARE(deadlines.size(), kThreadCount);
    QCOMPARE(deadlines.count(deadlines.first()), kThreadCount);

    // The observer served one stop only.
    announced.clear();
    for (auto &worker : workers) {
        worker->release();
    }
    QVERIFY(group.stop(kBoundMs));
    QVERIFY(announced.isEmpty());
}

QTEST_GUILESS_MAIN(TestStopGroup)
#include "tst_stopgroup.moc"
