/*
 * Builds the tasks the controller queues, each around one library job. Each constructor reads the
 * device in use, asks it for the matching manager and job, and passes the callback, the job and a
 * fallback report to a CProcessUniversalTask through SetJobBody. CTask::ProcessTask later runs
 * that body on the worker and then logs its task name. When the device, manager or job is missing,
 * the body runs the fallback instead, so the caller still gets one report. Quick-clean tasks also
 * read the scan results in CGlobalData under its list mutex and hand the chosen records to the
 * clean manager.
 */
#include "Task.h"

#include "Controller.h"
#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "CtrlOneKeyCallback.h"
#include "Global_Class/GlobalData.h"
#include "Platform/AppPaths.h"
#include "ProcessTask.h"

#include <PhonePrivacyClean.h>

#include <QDebug>
#include <QMutexLocker>

namespace {

// The device every job works on (see CCtrlDevManager::GetDeviceInUse), copied now.
DEVICE_IDENTITY deviceInUse()
{
    return CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse();
}

using CleanManagerGetter = void (IPhonePrivacyClean::*)(IOneKeyCleanManager **);

// The quick-clean manager getter of a scan or clean flag, or null (apps have their own manager).
CleanManagerGetter cleanManagerGetter(int flag)
{
    // Flags without a case here, including combined flags, give null, so callers test for a
    // manager before using it.
    switch (flag) {
    case ONE_KEY_TEMP_FILES:
        return &IPhonePrivacyClean::GetCacheManager;
    case ONE_KEY_LARGE_FILES:
        return &IPhonePrivacyClean::GetLargeFilesManager;
    case ONE_KEY_USER_STORAGE:
        return &IPhonePrivacyClean::GetUserStorageFilesManager;
    case ONE_KEY_PHOTO_CACHE:
        return &IPhonePrivacyClean::GetPhotoCachesManager;
    case ONE_KEY_DOWNLOAD_TEMP:
        return &IPhonePrivacyClean::GetDownloadedTempFilesManager;
    case ONE_KEY_CRASH_LOGS:
        return &IPhonePrivacyClean::GetCrashLogsManager;
    case ONE_KEY_ITUNES_CACHE:
        return &IPhonePrivacyClean::GetiTunesCachesManager;
    case ONE_KEY_PHOTO_EXPORT:
        return &IPhonePrivacyClean::GetPhotoManager;
    case ONE_KEY_PHOTO_COMPRESS:
        return &IPhonePrivacyClean::GetPhotoCompressManager;
    default:
        return nullptr;
    }
}

IOneKeyCleanManager *cleanManager(IPhonePrivacyClean *device, int flag)
{
    // Stays null when the flag has no getter or the getter gives back no manager; each caller
    // checks for that.
    IOneKeyCleanManager *manager = nullptr;
    if (CleanManagerGetter getter = cleanManagerGetter(flag)) {
        (device->*getter)(&manager);
    }
    return manager;
}

// The junk or temporary-files list of a clean flag.
QList<ScanResultInfo> *junkList(OneKeyScanResult &result, int flag)
{
    // Large files and compressed photos give null, so COneKeyClearTask skips the whole-list clean
    // for them and reaches their own branches.
    const bool junk = flag != ONE_KEY_LARGE_FILES && flag != ONE_KEY_PHOTO_COMPRESS;
    return junk ? result.FileList(flag) : nullptr;
}

// Hands the ticked records of list to the manager (all of them when allRecords). Returns how many
// were handed over. The records stay: each leaves its list when the device reports it done.
template <typename Record>
int addSelected(IOneKeyCleanManager *manager, const QList<Record> &list, bool allRecords)
{
    int added = 0;
    CScanFileInfo item; // the library copies it during AddSelectedItem
    for (const Record &record : list) {
        // With allRecords, bIsChecked is ignored; photo compression passes true and hands over the
        // whole list.
        if (!allRecords && !record.bIsChecked) {
            continue;
        }
        // Reset before each record so that no field of the previous record carries into this one.
        item = CScanFileInfo();
        CGlobalData::InfoTransferToBaseType(record, item);
        manager->AddSelectedItem(&item);
        ++added;
    }
    return added;
}

} // namespace

CTask::~CTask()
{
    // Deleting the body also frees the callback it owns.
    delete m_pProcessTask;
    m_pProcessTask = nullptr;
}

void CTask::ProcessTask()
{
    // A task whose body was never set does nothing and logs nothing.
    if (!m_pProcessTask) {
        return;
    }
    m_pProcessTask->ProcessTask();
    // The name is logged only after the body returns, so the line marks the end of the task.
    qDebug() << "---------------------- TaskType is :" << m_pProcessTask->m_strTaskName;
}

void CTask::SetJobBody(CCtrlCallback *callback, ITask *job, std::function<void()> noJob)
{
    // The body owns the callback and frees it in its destructor, but only refers to the job; CTask
    // owns the body.
    auto *body = new CProcessUniversalTask;
    body->SetCallback(callback);
    body->SetITask(job);
    body->SetNoJobReport(std::move(noJob));
    m_pProcessTask = body;
}

CConnectTask::CConnectTask(VIEW_CONN_TASK_CALLBACK report)
{
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        // Without a device, the body reports an invalid connection at run time instead of
        // connecting.
        SetJobBody(nullptr, nullptr, [report] { report(CONNECT_TYPE_INVALID, 0); });
        return;
    }
    // The same callback goes to Connect and to the body, which frees it after the job has run.
    m_pCallback = new CCtrlDevConnCallback(report, device);
    qDebug() << "CConnectTask: pIDevice->Connect";
    ITask *job = device.pIDevice->Connect(m_pCallback);
    // A device the library cannot connect to is taken off the list, as a failed connection is.
    SetJobBody(m_pCallback, job, [report, device] {
        CController::GetInstance()->GetCtrlDevManager()->RemoveDeviceFromList(device.pBaseDevice);
        report(CONNECT_TYPE_INVALID, 0);
    });
}

CBackupDevDataTask::CBackupDevDataTask(NOTIFY_TASK_CALLBACK report)
{
    // Each failure path gives the same backup failure with kJobNotMadeError, whether the device,
    // the manager or the job was missing.
    const auto noJob = [report] { report(CALLBACK_BACKUP_FAILED, kJobNotMadeError); };
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        SetJobBody(nullptr, nullptr, noJob);
        return;
    }
    auto *callback = new CCtrlBackupDevDataCallback(report);
    IBackupManager *manager = nullptr;
    device.pIDevice->GetBackupManager(&manager);
    // Backup is asked for only when the manager exists; a null job makes the body run noJob at run
    // time, while the callback is still freed by the body.
    SetJobBody(callback, manager ? manager->Backup(callback) : nullptr, noJob);
}

CRestoreDevDataTask::CRestoreDevDataTask(int type, NOTIFY_TASK_CALLBACK report)
{
    const auto noJob = [report] { report(CALLBACK_RESTORE_FAILED, kJobNotMadeError); };
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        SetJobBody(nullptr, nullptr, noJob);
        return;
    }
    auto *callback = new CCtrlRestoreDevDataCallback(report);
    IRestoreManager *manager = nullptr;
    device.pIDevice->GetRestoreManager(&manager);
    SetJobBody(callback, manager ? manager->Restore(type, callback) : nullptr, noJob);
}

CFillDataTask::CFillDataTask(NOTIFY_TASK_CALLBACK report)
{
    const auto noJob = [report] { report(CALLBACK_JOB_FAILED, kJobNotMadeError); };
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        SetJobBody(nullptr, nullptr, noJob);
        return;
    }
    auto *callback = new CCtrlFillDataCallback(report);
    IFillDataManager *manager = nullptr;
    device.pIDevice->GetFillDataManager(&manager);
    SetJobBody(callback, manager ? manager->FillData(callback) : nullptr, noJob);
}

CEraseAllTask::CEraseAllTask(STEP_TASK_CALLBACK report, int flag)
{
    // The failure report carries the step flag, so the caller knows which erase step did not
    // start.
    const auto noJob = [report, flag] { report(flag, CALLBACK_JOB_FAILED, kJobNotMadeError); };
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        SetJobBody(nullptr, nullptr, noJob);
        return;
    }
    auto *callback = new CCtrlEraseAllCallback(report, flag);
    IEraseAllManager *manager = nullptr;
    device.pIDevice->GetEraseAllManager(&manager);
    // Stays null for a missing manager or a flag outside ERASE_STEP_1 to ERASE_STEP_4, and the
    // body then reports that step as failed.
    ITask *job = nullptr;
    if (manager) {
        switch (flag) {
        case ERASE_STEP_1:
            job = manager->EraseStep1(callback);
            break;
        case ERASE_STEP_2:
            job = manager->EraseStep2(callback);
            break;
        case ERASE_STEP_3:
            job = manager->EraseStep3(callback);
            break;
        case ERASE_STEP_4:
            job = manager->EraseStep4(callback);
            break;
        default:
            break;
        }
    }
    SetJobBody(callback, job, noJob);
}

COneKeyScanTask::COneKeyScanTask(NOTIFY_TASK_CALLBACK report, int flag, ONE_KEY_SCAN_PROCESS_CALLBACK progress,
                                 void *context)
{
    // A scan that cannot start reports its flag with a second value of 0.
    const auto noJob = [report, flag] { report(flag, 0); };
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        SetJobBody(nullptr, nullptr, noJob);
        return;
    }
    auto *callback = new CCtrlOneKeyScanCallback(report, flag, progress, context);
    ITask *job = nullptr;
    // A flag with a clean manager scans through it; otherwise only ONE_KEY_APPS scans, through the
    // app manager, and any other flag makes no job.
    if (IOneKeyCleanManager *manager = cleanManager(device.pIDevice, flag)) {
        job = manager->Scan(callback);
    } else if (flag == ONE_KEY_APPS) {
        IAppManager *apps = nullptr;
        device.pIDevice->GetAppManager(&apps);
        if (apps) {
            job = apps->Scan(callback);
        }
    }
    SetJobBody(callback, job, noJob);
}

// Null until SetBackupPathSource is called; BackupPath then falls back to the fixed backup folder.
QString (*COneKeyClearTask::s_pfnBackupPathSource)() = nullptr;

void COneKeyClearTask::SetBackupPathSource(QString (*source)())
{
    s_pfnBackupPathSource = source;
}

QString COneKeyClearTask::BackupPath()
{
    if (s_pfnBackupPathSource) {
        return s_pfnBackupPathSource();
    }
    return AppPaths::fromMacHome(QStringLiteral("/Library/Application Support/corvane/backup/"));
}

COneKeyClearTask::COneKeyClearTask(ONE_KEY_CLEAR_TASK_CALLBACK report, int flag, void *data)
{
    // A clean the device, its manager or its job object was missing for has failed: its page must
    // not tell of a success.
    const auto noJob = [report, flag] { report(flag, CCtrlOneKeyClearCallback::kCleanFailed, nullptr); };
    // A request that asks nothing of the device (no app, nothing ticked, a flag without a clean)
    // makes no job either, but nothing failed and nothing was removed: it ends as a clean does.
    const auto nothingAsked = [report, flag] { report(flag, CCtrlOneKeyClearCallback::kCleanFinished, nullptr); };
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        SetJobBody(nullptr, nullptr, noJob);
        return;
    }
    // Made before the branches so that every path, including nothingAsked, hands it to the body to
    // be freed.
    auto *callback = new CCtrlOneKeyClearCallback(report, flag);
    CGlobalData *global = CGlobalData::GetInstance();
    OneKeyScanResult &result = global->m_obOneKeyScanResult;
    ITask *job = nullptr;
    // Cleared by each branch that asks nothing of the device; at the end it picks between noJob
    // and nothingAsked.
    bool asksDevice = true;

    // The lists lose an item when the device reports it removed (the callback), so that a failed or
    // stopped clean leaves what stayed on the device in them.
    if (junkList(result, flag)) {
        if (IOneKeyCleanManager *manager = cleanManager(device.pIDevice, flag)) {
            job = manager->Clean(callback);
        }
    } else if (flag == ONE_KEY_APPS) {
        // Without an app record there is nothing to uninstall, so the request ends as finished,
        // not failed.
        asksDevice = data != nullptr;
        IAppManager *apps = nullptr;
        device.pIDevice->GetAppManager(&apps);
        if (apps && data) {
            // The data pointer is passed on as a CScanAppInfo, so the caller must hand one of that
            // type for ONE_KEY_APPS.
            job = apps->Uninstall(callback, static_cast<CScanAppInfo *>(data));
        }
    } else if (flag == ONE_KEY_PHOTO_COMPRESS) {
        if (IOneKeyCleanManager *manager = cleanManager(device.pIDevice, flag)) {
            manager->SetBackupPath(BackupPath().toUtf8().toStdString());
            {
                // The lock covers only the copy to the manager, not the making or running of the
                // job, so screens reading the list under it see whole records.
                QMutexLocker locker(&global->ListMutex());
                addSelected(manager, result.m_obLCompressPhotos, true);
            }
            job = manager->ProcessSelected(callback);
        }
    } else if (flag == (ONE_KEY_EXPORT_ONLY | ONE_KEY_LARGE_FILES)
               || flag == (ONE_KEY_BACKUP_AND_DELETE | ONE_KEY_LARGE_FILES)
               || flag == (ONE_KEY_EXPORT_ONLY | ONE_KEY_PHOTO_EXPORT)
               || flag == (ONE_KEY_BACKUP_AND_DELETE | ONE_KEY_PHOTO_EXPORT)) {
        // The bits decide: a set ONE_KEY_LARGE_FILES bit picks the large-files manager and list,
        // otherwise the export-photo ones; a set ONE_KEY_BACKUP_AND_DELETE bit runs
        // ProcessSelected, otherwise ExportSelected.
        const bool largeFiles = flag & ONE_KEY_LARGE_FILES;
        const bool deleteAfter = flag & ONE_KEY_BACKUP_AND_DELETE;
        if (IOneKeyCleanManager *manager = cleanManager(device.pIDevice,
                                                        largeFiles ? ONE_KEY_LARGE_FILES : ONE_KEY_PHOTO_EXPORT)) {
            manager->SetBackupPath(BackupPath().toUtf8().toStdString());
            int added = 0;
            {
                QMutexLocker locker(&global->ListMutex());
                added = largeFiles ? addSelected(manager, result.m_obLLargeFiles, false)
                                   : addSelected(manager, result.m_obLExportPhotos, false);
            }
            // With nothing ticked no job is made and the request ends as finished; a missing
            // manager leaves asksDevice true, so that case reports a failure.
            asksDevice = added > 0;
            if (asksDevice) {
                job = deleteAfter ? manager->ProcessSelected(callback) : manager->ExportSelected(callback);
            }
        }
    } else {
        // Any flag matching no branch has no clean here and ends as finished.
        asksDevice = false;
    }
    if (asksDevice) {
        SetJobBody(callback, job, noJob);
    } else {
        SetJobBody(callback, nullptr, nothingAsked);
    }
}

CLoadAppSizeTask::CLoadAppSizeTask(const QStringList &names, VOID_TASK_CALLBACK report)
{
    const DEVICE_IDENTITY device = deviceInUse();
    if (!device.pIDevice) {
        // Without a device the report itself is the fallback, so the caller still hears back once.
        SetJobBody(nullptr, nullptr, report);
        return;
    }
    CGlobalData *global = CGlobalData::GetInstance();
    {
        // The old sizes are cleared even when no job can be made, so the report then comes with an
        // empty size map.
        QMutexLocker locker(&global->ListMutex());
        global->m_obMAppSize.clear();
    }
    IAppManager *apps = nullptr;
    device.pIDevice->GetAppManager(&apps);
    auto *callback = new CCtrlLoadAppSizeCallback(names, report);
    // Sizes come from an app scan whose callback gets the names; a missing app manager or job
    // makes the body call report directly.
    SetJobBody(callback, apps ? apps->Scan(callback) : nullptr, report);
}
