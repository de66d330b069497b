#include "CtrlThread.h"

#include "Task.h"

#include <QDebug>
#include <QMutexLocker>

CCtrlThread::CCtrlThread()
{
    start(QThread::InheritPriority);
}

CCtrlThread::~CCtrlThread()
{
    // Only reached for a thread that has ended (WaitStopped returned true) or was never asked to:
    // in the latter case stop it now without a limit, as nothing else would.
    if (isRunning()) {
        StopAndWait(ULONG_MAX);
    }
    QMutexLocker locker(&m_obMutex);
    for (CTask *task : m_obLTask) {
        delete task;
    }
    m_obLTask.clear();
}

void CCtrlThread::AddTaskToList(CTask *task)
{
    {
        QMutexLocker locker(&m_obMutex);
        m_nOutstanding.fetch_add(1);
        m_obLTask.push_back(task);
    }
    m_obWaitCondition.wakeOne();
}

bool CCtrlThread::StopAndWait(unsigned long waitMs)
{
    RequestStop();
    // QDeadlineTimer counts a negative time, as ULONG_MAX becomes here, as no limit, like QThread::wait.
    return WaitStopped(QDeadlineTimer(qint64(waitMs)));
}

void CCtrlThread::RequestStop()
{
    {
        QMutexLocker locker(&m_obMutex);
        m_bRunning.store(false);
    }
    m_obWaitCondition.wakeAll();
}

bool CCtrlThread::WaitStopped(QDeadlineTimer deadline)
{
    if (!wait(deadline)) {
        qWarning() << "task worker still inside a device job; leaving it to the end of the process";
        return false;
    }
    QMutexLocker locker(&m_obMutex);
    for (CTask *task : m_obLTask) {
        delete task;
    }
    m_nOutstanding.fetch_sub(int(m_obLTask.size()));
    m_obLTask.clear();
    return true;
}

void CCtrlThread::run()
{
    while (m_bRunning.load()) {
        CTask *task = nullptr;
        {
            QMutexLocker locker(&m_obMutex);
            while (m_obLTask.empty() && m_bRunning.load()) {
                m_obWaitCondition.wait(&m_obMutex);
            }
            if (!m_bRunning.load()) {
                break;
            }
            task = m_obLTask.front();
            m_obLTask.pop_front();
        }
        task->ProcessTask();
        delete task;
        m_nOutstanding.fetch_sub(1);
    }
}
