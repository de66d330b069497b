#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <list>

class CTask;

// The task worker: runs the queued tasks one at a time, in the order they were appended, and deletes
// each one right after it has run. It starts itself when it is built.
class CCtrlThread final : public QThread
{
    Q_OBJECT

public:
    CCtrlThread();
    ~CCtrlThread() override;

    // Appends a task at the back of the queue, which takes ownership of it, and wakes the worker.
    void AddTaskToList(CTask *task);
    // True when no task is queued and none is running: every report of the tasks appended so far
    // has been sent.
    bool IsIdle() const { return m_nOutstanding.load() == 0; }

    // Asks the loop to end after the running task, wakes it and waits at most waitMs milliseconds.
    // Returns true when the thread has ended; the tasks still queued are then freed unrun. False means
    // a task is still inside the device library: the thread object must then be left alive.
    bool StopAndWait(unsigned long waitMs);
    // The two halves of StopAndWait, so that several threads can be asked first and waited for after.
    void RequestStop();
    bool WaitStopped(QDeadlineTimer deadline);

protected:
    void run() override;

private:
    QMutex m_obMutex;
    QWaitCondition m_obWaitCondition;
    std::atomic<bool> m_bRunning{true};
    std::list<CTask *> m_obLTask;       // guarded by m_obMutex; oldest at the front
    std::atomic<int> m_nOutstanding{0}; // tasks queued or running
};
