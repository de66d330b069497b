#pragma once

#include <QDeadlineTimer>
#include <QDebug>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// The queue design both network workers share: a list of tasks guarded by one mutex and one wait
// condition, run one at a time, first in first out, on this thread. The thread owns every queued
// task and deletes each after running it. Task is a QObject with a DoTask() member.
//
// A cleared run flag takes effect after the task in hand (the worker is not woken for it): the
// tasks still queued are then deleted without running and the thread ends. The flag is set from
// construction; only workers that offer a stop clear it.
//
// The derived worker starts the thread in its own constructor, once it is fully built, and calls
// StopForDestruction() in its destructor.
template <typename Task>
class CTaskQueueThread : public QThread
{
public:
    // Takes ownership of the task and wakes the worker.
    void AddTaskToQueue(Task *task)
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

    // Asks the worker to end now, without running the queued tasks, and waits at most waitMs for
    // the thread. When it has ended, the queued tasks are deleted. True when the thread has ended.
    bool Shutdown(int waitMs)
    {
        RequestShutdown();
        return WaitForShutdown(QDeadlineTimer(waitMs));
    }

    // The two halves of Shutdown, so that several workers can be asked first and waited for after.
    void RequestShutdown()
    {
        requestInterruption();
        // Taking the lock orders the request before the worker's next look at it.
        QMutexLocker locker(&m_mutex);
        m_condition.wakeAll();
    }

    bool WaitForShutdown(QDeadlineTimer deadline)
    {
        const bool ended = wait(deadline);
        if (ended) {
            DropQueuedTasks();
        }
        return ended;
    }

protected:
    explicit CTaskQueueThread(QObject *parent)
        : QThread(parent)
    {
    }
    ~CTaskQueueThread() override = default;

    // Ends the worker with a bounded wait and frees whatever is still queued; workerName goes into
    // the diagnostic when the thread did not end in time.
    void StopForDestruction(const char *workerName)
    {
        if (!Shutdown(3000)) {
            qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << workerName << "did not stop";
        }
        DropQueuedTasks();
    }

    void SetRunFlag(bool run) { m_bRun = run; }
    bool RunFlag() const { return m_bRun; }

    void run() override
    {
        while (m_bRun && !isInterruptionRequested()) {
            Task *task = nullptr;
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

private:
    void DropQueuedTasks()
    {
        QMutexLocker locker(&m_mutex);
        qDeleteAll(m_queue);
        m_queue.clear();
    }

    QList<Task *> m_queue;
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_bRun{true};

    Q_DISABLE_COPY(CTaskQueueThread)
};
