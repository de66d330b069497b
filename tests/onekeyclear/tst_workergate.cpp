// The gate the quick-cleanup tests hold the worker in, gone while the worker is in its slot (held
// there, or entering it from a report that came before the gate went): the worker goes on without
// waiting and touches nothing of the gate, whose memory may already hold something else.

#include "Controller/TaskCallback.h"
#include "WorkerGate.h"

#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

namespace {

// Where the worker is when the gate goes.
enum Moment { eHeldInGate, eEnteringGate };

// What the worker uses, shared with it: a worker that never comes back must not outlive it.
struct WorkerRun
{
    QSemaphore inTest;
    QSemaphore goOn;
    std::atomic<bool> passed{false};
    // Where the gate lives; written over once the gate is gone, as the next object there would.
    alignas(WorkerGate) unsigned char gateStorage[sizeof(WorkerGate)];
};

} // namespace

class TestWorkerGate : public QObject
{
    Q_OBJECT
private slots:
    void goneWithWorkerInSlot_data();
    void goneWithWorkerInSlot();
};

void TestWorkerGate::goneWithWorkerInSlot_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("held in the gate") << int(eHeldInGate);
    QTest::newRow("entering the gate") << int(eEnteringGate);
}

void TestWorkerGate::goneWithWorkerInSlot()
{
    QFETCH(int, moment);
    const bool entering = moment == eEnteringGate;
    const auto run = std::make_shared<WorkerRun>();
    // Entering, the worker stops in the gate's test of its report until the gate has gone.
    auto *gate = new (run->gateStorage) WorkerGate([entering, run = run.get()](int flag, int status) {
        if (entering) {
            run->inTest.release();
            run->goOn.acquire();
        }
        return flag == 2 && status == 18;
    });
    std::thread([run] {
        CTaskCallback::OnOneKeyClearTask(2, 18, nullptr);
        run->passed.store(true);
    }).detach();
    QVERIFY(entering ? run->inTest.tryAcquire(1, 30000) : gate->reached());

    gate->~WorkerGate();
    std::memset(run->gateStorage, 0, sizeof(run->gateStorage));
    run->goOn.release();
    QTRY_VERIFY(run->passed.load());
}

QTEST_GUILESS_MAIN(TestWorkerGate)
#include "tst_workergate.moc"
