#include "Controller.h"

#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "ProcessTask.h"
#include "Task.h"
#include "TaskCallback.h"

#include "Global_Class/GlobalData.h"
#include "Global_Class/UtilityTool.h"

#include <PhonePrivacyClean.h>

#include <QDebug>
#include <QMutexLocker>

namespace {


// A device's handle as the log lines print it.
unsigned logAddress(const void *device)
{
    return static_cast<unsigned>(reinterpret_cast<quintptr>(device));
}

// The device rule: every posting function works only on entry 0 of the device list, and only when
// the library offers its work interface.
bool hasDeviceInUse(CCtrlDevManager *devices)
{
    return devices->GetDeviceFromList(0).pIDevice != nullptr;
}

} // namespace

bool CController::PostConnectDevTask()
{
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceFromList(0);
    UtilityTool::WriteToLogFile("===================CController::PostConnectDevTask() IBaseDevice:%08x",
                                logAddress(device.pBaseDevice));
    if (!device.pIDevice) {
        return false;
    }
    UtilityTool::WriteToLogFile("======================connect to ios device start. IBaseDevice:%08x",
                                logAddress(device.pBaseDevice));
    AddTask(new CConnectTask(&CTaskCallback::OnConnectTask));
    return true;
}

// The backup, restore and fill postings clear their kind's cancel bit before queuing, so that a bit
// left over from cancelling a job that had already ended cancels neither the new job nor its first
// report.
void CController::PostBackupDevDataTask()
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return;
    }
    CGlobalData *global = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&global->ListMutex());
        global->m_obAddressBookManager.m_bIsLoaded = false;
    }
    UtilityTool::WriteToLogFile("back up data start.");
    auto *task = new CBackupDevDataTask(&CTaskCallback::OnBackupDevDataTask);
    m_nCancelTaskFlag.fetch_and(~1);
    AddTask(task);
}

void CController::PostRestoreDevDataTask(int type)
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return;
    }
    UtilityTool::WriteToLogFile("restore data start. restore type:%d", type);
    auto *task = new CRestoreDevDataTask(type, &CTaskCallback::OnRestoreDevDataTask);
    m_nCancelTaskFlag.fetch_and(~2);
    AddTask(task);
}

void CController::PostFillDataTask()
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return;
    }
    UtilityTool::WriteToLogFile("fill data start.");
    auto *task = new CFillDataTask(&CTaskCallback::OnFillDataTask);
    m_nCancelTaskFlag.fetch_and(~4);
    AddTask(task);
}

void CController::PostEraseAllTask(ERASE_TASK_FLAG flag)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseAllTask(&CTaskCallback::OnEraseAllTask, flag));
    }
}

void CController::PostLoadAppSizeTask(const QStringList &names)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadAppSizeTask(names, &CTaskCallback::OnLoadAppSizeTask));
    }
}

int CController::PostOneKeyScanTask(int requested, void *context)
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return 0;
    }
    CGlobalData *global = CGlobalData::GetInstance();
    OneKeyScanResult &result = global->m_obOneKeyScanResult;
    // The worker may still be filling these lists from an earlier request.
    const auto clear = [global](auto &list) {
        QMutexLocker locker(&global->ListMutex());
        list.clear();
    };
    clear(result.m_obLCrashLogs);
    clear(result.m_obLDownloadTempFiles);
    clear(result.m_obLiTunesCaches);
    clear(result.m_obLPhotoCaches);
    clear(result.m_obLUserStorageFiles);
    clear(result.m_obLTempFiles);

    int count = 0;
    const auto queue = [this, &count](int flag, void *jobContext) {
        AddTask(new COneKeyScanTask(&CTaskCallback::OnOneKeyScanTask, flag, &CTaskCallback::OnOneKeyScanProcess,
                                    jobContext));
        ++count;
    };
    if (requested & ONE_KEY_JUNK) {
        clear(result.m_obLUserStorageFiles);
        queue(ONE_KEY_USER_STORAGE, nullptr);
        clear(result.m_obLPhotoCaches);
        queue(ONE_KEY_PHOTO_CACHE, nullptr);
        clear(result.m_obLDownloadTempFiles);
        queue(ONE_KEY_DOWNLOAD_TEMP, nullptr);
        clear(result.m_obLCrashLogs);
        queue(ONE_KEY_CRASH_LOGS, nullptr);
        clear(result.m_obLiTunesCaches);
        queue(ONE_KEY_ITUNES_CACHE, nullptr);
    }
    if (requested & ONE_KEY_TEMP_FILES) {
        clear(result.m_obLTempFiles);
        queue(ONE_KEY_TEMP_FILES, nullptr);
    }
    if (requested & ONE_KEY_PHOTOS) {
        clear(result.m_obLCompressPhotos);
        queue(ONE_KEY_PHOTO_COMPRESS, nullptr);
        clear(result.m_obLExportPhotos);
        queue(ONE_KEY_PHOTO_EXPORT, nullptr);
    }
    if (requested & ONE_KEY_LARGE_FILES) {
        clear(result.m_obLLargeFiles);
        queue(ONE_KEY_LARGE_FILES, nullptr);
    }
    if (requested & ONE_KEY_APPS) {
        clear(result.m_obLApps);
        queue(ONE_KEY_APPS, context);
    }
    return count;
}

int CController::PostOneKeyClearTask(int flag)
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return 0;
    }
    if (!(flag & ONE_KEY_APPS)) {
        AddTask(new COneKeyClearTask(&CTaskCallback::OnOneKeyClearTask, flag, nullptr));
        return 1;
    }
    // The ticked apps leave the list now; each removal task hands its app to the library in its
    // constructor.
    QList<AppResultInfo> ticked;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        QList<AppResultInfo> &apps = global->m_obOneKeyScanResult.m_obLApps;
        for (int i = 0; i < apps.size();) {
            if (apps.at(i).bIsChecked) {
                ticked.append(apps.takeAt(i));
            } else {
                ++i;
            }
        }
    }
    CScanAppInfo app;
    for (const AppResultInfo &record : qAsConst(ticked)) {
        app = CScanAppInfo();
        app.strID = record.strAppID.toUtf8().toStdString();
        app.strName = record.strAppName.toUtf8().toStdString();
        app.llAppSize = record.llTotalSize;
        AddTask(new COneKeyClearTask(&CTaskCallback::OnOneKeyClearTask, flag, &app));
    }
    return ticked.size();
}

void CController::PostCancalAllTask()
{
    CCtrlCallback::CancelTask();
    CProcessTask::CancelTask();
}
