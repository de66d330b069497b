#include "Controller.h"

#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "CtrlThread.h"
#include "Task.h"
#include "TaskCallback.h"
#include "checkItunesThread.h"

#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"

#include <PhonePrivacyClean.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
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
    // Before the worker starts: a record erase that fails tells the screens the device's code, and
    // a run's first removal tells the screens that the run deleted something.
    CCtrlEraseCallback::SetFailureReport(&CTaskCallback::OnEraseJobFailed);
    CCtrlEraseCallback::SetRemovalReport(&CTaskCallback::OnEraseRemovedRecords);
    m_pCtrlThread = new CCtrlThread;
    m_bStopTask.store(false);
    m_pCheckItunesThread = new CheckItunesThread(&CTaskCallback::OnCloseiTunes, nullptr);
    m_pCheckItunesThread->start(QThread::InheritPriority);
    m_nCancelTaskFlag.store(0);
    // The net for ways out other than the program's own end (a test program's, say): the threads
    // stop before the application object and the statics they use are gone, within a bounded wait
    // (StopThreads may already have run). It only waits, so the exit code stays what it was.
    qAddPostRoutine([] { CController::GetInstance()->StopThreads(); });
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
    if (type == TASK_TYPE_BACKUP || type == TASK_TYPE_RESTORE) {
        KillBackupProcess();
    }
    CancelTaskAtNextNotice(type);
}

void CController::CancelTaskAtNextNotice(int type)
{
    if (type >= TASK_TYPE_BACKUP && type <= TASK_TYPE_FILL) {
        m_nCancelTaskFlag.fetch_or(1 << type);
    }
}

void CController::CancelExecutingTask()
{
    KillBackupProcess();
    m_bStopTask.store(true);
}

bool CController::StopThreads(unsigned long waitMs)
{
    RequestStopThreads();
    return WaitForThreads(QDeadlineTimer(qint64(waitMs)));
}

void CController::RequestStopThreads()
{
    m_bThreadsStopped = true;
    if (m_pCtrlThread) {
        m_pCtrlThread->RequestStop();
    }
    if (m_pCheckItunesThread) {
        m_pCheckItunesThread->closeThread(true);
    }
}

bool CController::WaitForThreads(QDeadlineTimer deadline)
{
    // A thread that does not end in time stays allocated (QThread must not be deleted while it
    // runs); a later call waits for it again. The watcher ends at once when asked, also while it
    // tests the processes of a look, the task worker only after its device job: the watcher is waited for
    // first, so that a blocked job does not use up the time the watcher needs. A worker still
    // inside its job at the program's end is not waited for beyond the bound: the program then
    // ends without its teardown (EndProgram), which the worker could otherwise reach.
    if (m_pCheckItunesThread && m_pCheckItunesThread->WaitStopped(deadline)) {
        delete m_pCheckItunesThread;
        m_pCheckItunesThread = nullptr;
    }
    if (m_pCtrlThread && m_pCtrlThread->WaitStopped(deadline)) {
        delete m_pCtrlThread;
        m_pCtrlThread = nullptr;
    }
    return !m_pCtrlThread && !m_pCheckItunesThread;
}

bool CController::IsWorkerIdle() const
{
    return !m_pCtrlThread || m_pCtrlThread->IsIdle();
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
    CommonTools::KillProcess(QString::fromLatin1(kBackupProcessName));
}

DeviceDetailInfo CController::GetIOSDeviceDetailInfo()
{
    CGlobalData *global = CGlobalData::GetInstance();
    DeviceDetailInfo &record = global->m_obDeviceDetailInfo;
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceInUse();
    if (!device.pIDevice) {
        // Reset the whole record: an earlier device's key left here would send the next history
        // write into that device's group.
        QMutexLocker locker(&global->ListMutex());
        record = DeviceDetailInfo();
        record.nFreeSize = -1;
        return record;
    }
    IOSDeviceDetail *detail = nullptr;
    device.pIDevice->GetDeviceDetailInfo(&detail);
    QMutexLocker locker(&global->ListMutex());
    if (!detail) {
        return record;
    }
    record.strDeviceID = DeviceDetailText(*detail, IOSDeviceDetail::DeviceId);
    qDebug() << "strDeviceID" << record.strDeviceID;
    record.strName = DeviceDetailText(*detail, IOSDeviceDetail::DeviceName);
    qDebug() << "strName" << record.strName;
    record.nFreeSize = detail->llFreeSize;
    qDebug() << "nFreeSize" << record.nFreeSize;
    record.nTotalSize = detail->llTotalSize;
    qDebug() << "nTotalSize" << record.nTotalSize;
    record.strDeviceType = DeviceDetailText(*detail, IOSDeviceDetail::ProductType);
    qDebug() << "strDeviceType" << record.strDeviceType;
    record.strActivationState = DeviceDetailText(*detail, IOSDeviceDetail::ActivationState);
    qDebug() << "strActivationState" << record.strActivationState;
    return record;
}

bool CController::TestDevLockState()
{
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceInUse();
    if (!device.pIDevice) {
        qDebug() << "deviceInfo.pIDevice = NULL, reture false";
        return false;
    }
    qDebug() << "20181030called, pIDevice->needInputPassword(), timeStart:"
             << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
    const bool locked = device.pIDevice->needInputPassword();
    qDebug() << "20181030called, pIDevice->needInputPassword(), timeEnd:"
             << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
    qDebug() << "bIsLockState = pIDevice->needInputPassword()" << locked << "and reture it.";
    return locked;
}

bool CController::TestDevFindMyiPhoneState()
{
    qDebug() << "20181022called, timeStart:"
             << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceInUse();
    if (!device.pIDevice) {
        qDebug() << "20181022NULL == deviceInfo.pIDevice";
        return false;
    }
    qDebug() << "20181030called, pIDevice->findMyiPhoneIsOpen(), timeStart:"
             << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
    const bool on = device.pIDevice->findMyiPhoneIsOpen();
    qDebug() << "20181030called, pIDevice->findMyiPhoneIsOpen(), timeEnd:"
             << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
    qDebug() << "20181022pIDevice->findMyiPhoneIsOpen()=" << on;
    return on;
}

bool CController::TestDevBackupEncryptionState()
{
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceInUse();
    return device.pIDevice && device.pIDevice->backupEncryptIsOpen();
}

bool CController::DecryptDevBackup(const QString &password)
{
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceInUse();
    if (!device.pIDevice) {
        return false;
    }
    return device.pIDevice->DecryptBackup(password.toUtf8().toStdString()) != 0;
}
