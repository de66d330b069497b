#pragma once

#include "Controller/TaskCallback.h"

#include <QObject>
#include <QSemaphore>

#include <atomic>
#include <functional>
#include <memory>

// Holds the worker in the quick-cleanup report that matches, once it has come count times: the
// device has done that step and its report waits in the window's queue while the test acts on the
// window. The worker goes on when the gate opens or goes. A private-data load's report holds it the
// same way, with the loads posted after that one still queued, and so does a backup's.
//
// Disconnecting does not wait for a slot running on another thread: the worker may still be in the
// slot, or enter it from an emission that began before, when the gate goes. So the slot shares what
// it counts and waits on with the gate, and a gone gate stays open.
class WorkerGate
{
public:
    explicit WorkerGate(std::function<bool(int flag, int status)> matches, int count = 1)
        : m_state(std::make_shared<State>())
    {
        m_connection = QObject::connect(
            CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, &m_context,
            [state = m_state, matches, count](int flag, int status, void *) {
                if (matches(flag, status)) {
                    Hold(*state, count);
                }
            },
            Qt::DirectConnection);
    }
    // At the first report of another kind, e.g. a load's (&CTaskCallback::signalLoadSMSData) or a
    // backup's (&CTaskCallback::signalBackupDevData).
    template <typename... Args>
    explicit WorkerGate(void (CTaskCallback::*report)(Args...))
        : m_state(std::make_shared<State>())
    {
        m_connection = QObject::connect(
            CTaskCallback::GetInstance(), report, &m_context, [state = m_state](Args...) { Hold(*state, 1); },
            Qt::DirectConnection);
    }
    // Opens the gate and returns without waiting for the worker.
    ~WorkerGate()
    {
        QObject::disconnect(m_connection);
        open();
    }
    Q_DISABLE_COPY(WorkerGate)

    // Blocks the window's thread, which handles no event meanwhile, until the worker is held.
    bool reached() { return m_state->reached.tryAcquire(1, 30000); }
    void open() { m_state->open.release(); }

private:
    struct State
    {
        std::atomic<int> seen{0};
        QSemaphore reached;
        QSemaphore open;
    };

    // On the worker: waits for the gate at the count-th report.
    static void Hold(State &state, int count)
    {
        if (++state.seen == count) {
            state.reached.release();
            state.open.acquire();
        }
    }

    const std::shared_ptr<State> m_state;
    QObject m_context;
    QMetaObject::Connection m_connection;
};
