#include "Controller.h"

#include "CtrlDevManager.h"
#include "CtrlThread.h"
#include "Task.h"
#include "TaskCallback.h"
#include "checkItunesThread.h"

#include "Platform/ProcessControl.h"

#include <QDebug>
#include <QString>

namespace {

// The library runs backups and restores in a process of this name.
const char kBackupProcessName[] = "ZureroRireduZed";

} // namespace


CController *CController::GetInstance()
{
    static CController *const instance = new CController;
    return instance;
}

CController::CController()
{
    m_pCtrlDevManager = new CCtrlDevManager;
    m_pCtrlThread = new CCtrlThread;
    m_bStopTask.store(false);
    m_pCheckItunesThread = new CheckItunesThread(&CTaskCallback::OnCloseiTunes, nullptr);
    m_pCheckItunesThread->start(QThread::InheritPriority);
    m_nCancelTaskFlag.store(0);
}

CController::~CController()
{
    // Never reached for the singleton, which lives to the end of the process.
    StopThreads();
}

void CController::SetViewConnectCallback(VIEW_DEVICE_CALLBACK function, void *context)
{
    m_pCtrlDevManager->SetViewConnectCallback(function, context);
}

void CController::SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK function, void *context)
{
    m_pCtrlDevManager->SetViewDisconnectCallback(function, context);
}

int CController::StartControllerListen()
{
    return m_pCtrlDevManager->StartListen();
}

void CController::CancelTask(int type)
{
    switch (type) {
    case TASK_TYPE_BACKUP:
        KillBackupProcess();
        m_nCancelTaskFlag.fetch_or(1);
        break;
    case TASK_TYPE_RESTORE:
        KillBackupProcess();
        m_nCancelTaskFlag.fetch_or(2);
        break;
    case TASK_TYPE_FILL:
        m_nCancelTaskFlag.fetch_or(4);
        break;
    default:
        break;
    }
}

void CController::CancelExecutingTask()
{
    KillBackupProcess();
    m_bStopTask.store(true);
}

bool CController::StopThreads(unsigned long waitMs)
{
    m_bThreadsStopped = true;
    // A thread that does not end in time stays allocated (QThread must not be deleted while it
    // runs); a later call waits for it again.
    if (m_pCtrlThread && m_pCtrlThread->StopAndWait(waitMs)) {
        delete m_pCtrlThread;
        m_pCtrlThread = nullptr;
    }
    if (m_pCheckItunesThread && m_pCheckItunesThread->StopAndWait(waitMs)) {
        delete m_pCheckItunesThread;
        m_pCheckItunesThread = nullptr;
    }
    return !m_pCtrlThread && !m_pCheckItunesThread;
}

void CController::AddTask(CTask *task)
{
    if (m_bThreadsStopped) {
        delete task;
        return;
    }
    m_pCtrlThread->AddTaskToList(task);
}

void CController::KillBackupProcess()
{
    ProcessControl::stopByName(QString::fromLatin1(kBackupProcessName));
}
