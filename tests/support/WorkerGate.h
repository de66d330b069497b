#pragma once

#include "Controller/TaskCallback.h"

#include <QObject>
#include <QSemaphore>

#include <atomic>
#include <functional>

// Holds the worker in the quick-cleanup report that matches, once it has come count times: the
// device has done that step and its report waits in the window's queue while the test acts on the
// window. The worker goes on when the gate opens or goes.
class WorkerGate
{
public:
    explicit WorkerGate(std::function<bool(int flag, int status)> matches, int count = 1)
    {
        m_connection = QObject::connect(
            CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, &m_context,
            [this, matches, count](int flag, int status, void *) {
                if (matches(flag, status) && ++m_seen == count) {
                    m_reached.release();
                    m_open.acquire();
                }
            },
            Qt::DirectConnection);
    }
    ~WorkerGate()
    {
        QObject::disconnect(m_connection);
        open();
    }
    Q_DISABLE_COPY(WorkerGate)

    // Blocks the window's thread, which handles no event meanwhile, until the worker is held.
    bool reached() { return m_reached.tryAcquire(1, 30000); }
    void open() { m_open.release(); }

private:
    QObject m_context;
    QMetaObject::Connection m_connection;
    std::atomic<int> m_seen{0};
    QSemaphore m_reached;
    QSemaphore m_open;
};
