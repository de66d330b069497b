#include "NetworkThread.h"

#include "Network/NetworkTask.h"

#include <QDebug>
#include <QMutexLocker>

CNetworkThread::CNetworkThread(QObject *parent)
    : QThread(parent)
{
    start(QThread::InheritPriority);
}

CNetworkThread::~CNetworkThread()
{
    if (!Shutdown(3000)) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "download worker did not stop";
    }
    DropQueuedTasks();
}

void CNetworkThread::AddTaskToQueue(CNetworkTask *task)
{
    if (!task) {
        return;
    }
    // The task runs, emits and is deleted on the worker, so it belongs to the worker's thread.
    if (task->thread() == QThread::currentThread()) {
        task->moveToThread(this);
    }
    {
        QMutexLocker locker(&m_mutex);
        m_queue.append(task);
    }
    m_condition.wakeOne();
}

void CNetworkThread::StopTask()
{
    m_bRun = false;
}

void CNetworkThread::StartTask()
{
    m_bRun = true;
}

bool CNetworkThread::Shutdown(int waitMs)
{
    requestInterruption();
    {
        // Taking the lock orders the request before the worker's next look at it.
        QMutexLocker locker(&m_mutex);
        m_condition.wakeAll();
    }
    const bool ended = wait(waitMs);
    if (ended) {
        DropQueuedTasks();
    }
    return ended;
}

void CNetworkThread::DropQueuedTasks()
{
    QMutexLocker locker(&m_mutex);
    qDeleteAll(m_queue);
    m_queue.clear();
}

void CNetworkThread::run()
{
    while (m_bRun && !isInterruptionRequested()) {
        CNetworkTask *task = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            while (m_queue.isEmpty() && !isInterruptionRequested()) {
                m_condition.wait(&m_mutex);
            }
            if (isInterruptionRequested()) {
                break;
            }
            task = m_queue.takeFirst();
        }
        task->DoTask();
        delete task;

        if (!m_bRun) {
            DropQueuedTasks();
            break;
        }
    }
}
