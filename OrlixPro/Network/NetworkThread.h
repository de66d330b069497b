#pragma once

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class CNetworkTask;

// The download worker: runs the queued tasks one at a time, first in first out, and deletes each
// after running it. It starts itself when constructed.
class CNetworkThread final : public QThread
{
    Q_OBJECT

public:
    explicit CNetworkThread(QObject *parent = nullptr);
    ~CNetworkThread() override;

    // Takes ownership of the task and wakes the worker.
    void AddTaskToQueue(CNetworkTask *task);

    // Clears or sets the run flag. A cleared flag takes effect after the task in hand: the tasks
    // still queued are then deleted without running and the thread ends.
    void StopTask();
    void StartTask();
    bool IsRunFlagSet() const { return m_bRun; }

    // Asks the worker to end now (a transfer in progress is aborted), drops the queued tasks and
    // waits at most waitMs for the thread. True when the thread has ended.
    bool Shutdown(int waitMs);

protected:
    void run() override;

private:
    void DropQueuedTasks();

    QList<CNetworkTask *> m_queue;
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_bRun{true};

    Q_DISABLE_COPY(CNetworkThread)
};
