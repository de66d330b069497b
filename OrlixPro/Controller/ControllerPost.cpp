/*
 * Builds the device jobs that the screens ask for and queues them for the worker thread; no device
 * work runs on the calling thread. Each posting function first checks hasDeviceInUse, then creates
 * a task bound to its CTaskCallback handler and passes it to AddTask. Backup, restore and fill
 * also clear their cancel bit in m_nCancelTaskFlag before queuing. The WeChat erases share one
 * countdown across their per-account jobs. The one-key scan and clean postings prepare the shared
 * result lists in CGlobalData under its list lock. PostCancalAllTask reaches jobs through the
 * cancel counters of the two task families rather than through the queue.
 */
#include "Controller.h"

#include "Controller/Loaders/LoadTasks.h"
#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "EraseTasks.h"
#include "ProcessTask.h"
#include "Task.h"
#include "TaskCallback.h"

#include "Global_Class/GlobalData.h"
#include "Global_Class/UtilityTool.h"

#include <PhonePrivacyClean.h>

#include <QDebug>
#include <QMutexLocker>

namespace {

using Ids = std::vector<unsigned long long>;
using AccountIds = QMap<quint64, Ids>;

// A device's handle as the log lines print it.
unsigned logAddress(const void *device)
{
    // Casts the pointer through quintptr to unsigned, so it fits the %08x field that every log
    // line here uses.
    return static_cast<unsigned>(reinterpret_cast<quintptr>(device));
}

// The device rule: every posting function works only on the device in use, and only when
// the library offers its work interface.
bool hasDeviceInUse(CCtrlDevManager *devices)
{
    // Only the work interface is tested: a device with a base handle but no work interface counts
    // as no device.
    return devices->GetDeviceInUse().pIDevice != nullptr;
}

} // namespace

bool CController::PostConnectDevTask()
{
    // One local copy of the record, so the log lines and the test below read the same entry.
    const DEVICE_IDENTITY device = m_pCtrlDevManager->GetDeviceInUse();
    // Written before the test, so an attempt without a device still leaves a log line with its
    // base handle.
    UtilityTool::WriteToLogFile("===================CController::PostConnectDevTask() IBaseDevice:%08x",
                                logAddress(device.pBaseDevice));
    if (!device.pIDevice) {
        return false;
    }
    UtilityTool::WriteToLogFile("======================connect to ios device start. IBaseDevice:%08x",
                                logAddress(device.pBaseDevice));
    // True means only that the task was queued; whether the connection succeeds arrives later
    // through CTaskCallback::OnConnectTask.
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
        // The loaded flag is reset under the list lock because the same global data is also
        // written by jobs on the worker.
        QMutexLocker locker(&global->ListMutex());
        global->m_obAddressBookManager.m_bIsLoaded = false;
    }
    UtilityTool::WriteToLogFile("back up data start.");
    auto *task = new CBackupDevDataTask(&CTaskCallback::OnBackupDevDataTask);
    // Cleared after the task is built and before AddTask, so the bit is already zero by the time
    // the worker can first test it, and a cancel made after this line still reaches the new job.
    // Example: with flag 3 (backup and restore cancels pending), fetch_and(~1) leaves 2.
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
    // ~2 clears only the restore bit; a pending backup or fill cancel stays set.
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
    // Bit 4 is the fill bit, matching 1 << type in TestForCancelTask for type 2.
    m_nCancelTaskFlag.fetch_and(~4);
    AddTask(task);
}

void CController::PostEraseAllTask(ERASE_TASK_FLAG flag)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseAllTask(&CTaskCallback::OnEraseAllTask, flag));
    }
}

// Each load posting queues exactly one task and returns nothing, so a missing device leaves the
// screen waiting for a signal that never comes.
void CController::PostLoadSMSDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadSMSDataTask(&CTaskCallback::OnLoadSMSDataTask));
    }
}

void CController::PostLoadCallLogDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadCallLogDataTask(&CTaskCallback::OnLoadCallLogDataTask));
    }
}

void CController::PostLoadNoteDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadNoteDataTask(&CTaskCallback::OnLoadNoteDataTask));
    }
}

void CController::PostLoadSafariHistoryDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadSafariHistoryDataTask(&CTaskCallback::OnLoadSafariHistoryDataTask));
    }
}

void CController::PostLoadSafariCookieDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadSafariCookieDataTask(&CTaskCallback::OnLoadSafariCookieDataTask));
    }
}

void CController::PostLoadSafariCacheDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadSafariCacheDataTask(&CTaskCallback::OnLoadSafariCacheDataTask));
    }
}

void CController::PostLoadPhotoAndVideoDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadPhotoAndVideoDataTask(&CTaskCallback::OnLoadPhotoAndVideoDataTask));
    }
}

void CController::PostLoadWhatsAppDataTask(ERASE_TYPE type)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        // The ERASE_TYPE argument goes to the load task as given; the posting does not test it.
        AddTask(new CLoadWhatsAppDataTask(&CTaskCallback::OnLoadWhatsAppDataTask, type));
    }
}

void CController::PostLoadWeChatDataTask(ERASE_TYPE type)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadWeChatDataTask(&CTaskCallback::OnLoadWeChatDataTask, type));
    }
}

void CController::PostLoadViberDataTask(ERASE_TYPE type)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadViberDataTask(&CTaskCallback::OnLoadViberDataTask, type));
    }
}

void CController::PostLoadLineDataTask(ERASE_TYPE type)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadLineDataTask(&CTaskCallback::OnLoadLineDataTask, type));
    }
}

void CController::PostLoadKikDataTask(ERASE_TYPE type)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadKikDataTask(&CTaskCallback::OnLoadKikDataTask, type));
    }
}

void CController::PostLoadCallendarDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadCallendarDataTask(&CTaskCallback::OnLoadCallendarDataTask));
    }
}

void CController::PostLoadBookMarkDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadBookMarkDataTask(&CTaskCallback::OnLoadBookMarkDataTask));
    }
}

void CController::PostLoadVoiceMemosDataTask()
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadVoiceMemosDataTask(&CTaskCallback::OnLoadVoiceMemosDataTask));
    }
}

void CController::PostLoadAddressBookTask()
{
    // The message load reads the contacts itself; this reports on the address book's signal.
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CLoadSMSDataTask(&CTaskCallback::OnLoadAddressBookDataTask));
    }
}

void CController::PostLoadAppSizeTask(const QStringList &names)
{
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        // The name list is passed as given, empty or not; the posting does not check it.
        AddTask(new CLoadAppSizeTask(names, &CTaskCallback::OnLoadAppSizeTask));
    }
}

void CController::PostEraseSMSDataTask(ERASE_TYPE type, const Ids &ids)
{
    // The log line is written before the device test, so it appears even when nothing is queued.
    // The ids reach the task constructor as given.
    qDebug() << "CController::PostEraseSMSDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseSMSDataTask(type, ids, &CTaskCallback::OnEraseSMSDataTask));
    }
}

void CController::PostEraseCallLogDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseCallLogDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseCallLogDataTask(type, ids, &CTaskCallback::OnEraseCallLogDataTask));
    }
}

void CController::PostEraseNoteDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseNoteDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseNoteDataTask(type, ids, &CTaskCallback::OnEraseNoteDataTask));
    }
}

void CController::PostEraseSMSAttachmentTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseSMSAttachmentTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseSMSAttachmentTask(type, ids, &CTaskCallback::OnEraseSMSAttachmentTask));
    }
}

void CController::PostEraseNoteAttachmentTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseNoteAttachmentTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseNoteAttachmentTask(type, ids, &CTaskCallback::OnEraseNoteAttachmentTask));
    }
}

void CController::PostEraseSafariHistoryDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseSafariHistoryDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseSafariHistoryDataTask(type, ids, &CTaskCallback::OnEraseSafariHistoryDataTask));
    }
}

void CController::PostEraseSafariCookieDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseSafariCookieDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseSafariCookieDataTask(type, ids, &CTaskCallback::OnEraseSafariCookieDataTask));
    }
}

void CController::PostEraseSafariCacheDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseSafariCacheDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseSafariCacheDataTask(type, ids, &CTaskCallback::OnEraseSafariCacheDataTask));
    }
}

void CController::PostErasePhotoAndVideoDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostErasePhotoAndVideoDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CErasePhotoAndVideoDataTask(type, ids, &CTaskCallback::OnErasePhotoAndVideoDataTask));
    }
}

void CController::PostEraseWhatsAppDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseWhatsAppDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseWhatsAppDataTask(type, ids, &CTaskCallback::OnEraseWhatsAppDataTask));
    }
}

void CController::PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseWhatsAppAttachmentDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseWhatsAppAttachmentDataTask(type, ids, &CTaskCallback::OnEraseWhatsAppAttachmentDataTask));
    }
}

void CController::PostEraseViberDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseViberDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseViberDataTask(type, ids, &CTaskCallback::OnEraseViberDataTask));
    }
}

void CController::PostEraseLineDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseLineDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseLineDataTask(type, ids, &CTaskCallback::OnEraseLineDataTask));
    }
}

void CController::PostEraseKikDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseKikDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseKikDataTask(type, ids, &CTaskCallback::OnEraseKikDataTask));
    }
}

void CController::PostEraseKikAttachmentDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseKikAttachmentDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseKikAttachmentDataTask(type, ids, &CTaskCallback::OnEraseKikAttachmentDataTask));
    }
}

void CController::PostEraseCallendarDataTask(ERASE_TYPE type, const Ids &ids)
{
    qDebug() << "CController::PostEraseCallendarDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseCalendarDataTask(type, ids, &CTaskCallback::OnEraseCalendarDataTask));
    }
}

void CController::PostEraseContactDataTask()
{
    qDebug() << "CController::PostEraseContactDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        // Contact, bookmark and voice memo erases take no type or ids; their tasks get only the
        // report handler.
        AddTask(new CEraseContactDataTask(&CTaskCallback::OnEraseContactDataTask));
    }
}

void CController::PostEraseBookMarkDataTask()
{
    qDebug() << "CController::PostEraseBookMarkDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseBooMarkDataTask(&CTaskCallback::OnEraseBookMarkDataTask));
    }
}

void CController::PostEraseVoiceMemosDataTask()
{
    qDebug() << "CController::PostEraseVoiceMemosDataTask";
    if (hasDeviceInUse(m_pCtrlDevManager)) {
        AddTask(new CEraseVoiceMemoDataTask(&CTaskCallback::OnEraseVoiceMemoDataTask));
    }
}

void CController::PostEraseWeChatDataTask(ERASE_TYPE type, const AccountIds &accounts)
{
    qDebug() << "CController::PostEraseWeChatDataTask";
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return;
    }
    // The count is in place before the first job can report.
    const auto countdown = std::make_shared<std::atomic<int>>(0);
    QList<CTask *> tasks;
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
        // An account with an empty id list gets no task and is not counted. If every list is
        // empty, nothing is queued and no completion is ever reported.
        if (!it.value().empty()) {
            tasks.append(
                new CEraseWeChatDataTask(type, it.key(), it.value(), &CTaskCallback::OnEraseWeChatDataTask, countdown));
        }
    }
    // Example: accounts {7: [1,2], 9: [], 12: [5]} give two tasks and a countdown of 2. The job
    // that takes it to 0 sends the single completion report.
    countdown->store(tasks.size());
    for (CTask *task : qAsConst(tasks)) {
        AddTask(task);
    }
}

void CController::PostEraseWeChatAttachmentDataTask(ERASE_TYPE type, const AccountIds &accounts)
{
    qDebug() << "CController::PostEraseWeChatAttachmentDataTask";
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return;
    }
    qDebug() << "obAccontID.keys()========================" << accounts.keys();
    const auto countdown = std::make_shared<std::atomic<int>>(0);
    QList<CTask *> tasks;
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
        qDebug() << "vAttachment.size========================" << it.value().size();
        if (!it.value().empty()) {
            tasks.append(new CEraseWeChatAttachmentDataTask(
                type, it.key(), it.value(), &CTaskCallback::OnEraseWeChatAttachmentDataTask, countdown));
        }
    }
    // Same countdown rule as the data erase: one completion signal for all accounts, sent by
    // whichever job takes the count to zero.
    countdown->store(tasks.size());
    for (CTask *task : qAsConst(tasks)) {
        AddTask(task);
    }
}

int CController::PostOneKeyScanTask(int requested, void *context)
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return 0;
    }
    CGlobalData *global = CGlobalData::GetInstance();
    // A reference into the shared result. Every list change below goes through the clear lambda,
    // which takes the list lock for that one call only.
    OneKeyScanResult &result = global->m_obOneKeyScanResult;
    // The worker may still be filling these lists from an earlier request.
    const auto clear = [global](auto &list) {
        QMutexLocker locker(&global->ListMutex());
        list.clear();
    };
    // These six lists are emptied on every call, whatever was requested. The compress, export,
    // large-file and app lists are emptied only when their kind is requested.
    clear(result.m_obLCrashLogs);
    clear(result.m_obLDownloadTempFiles);
    clear(result.m_obLiTunesCaches);
    clear(result.m_obLPhotoCaches);
    clear(result.m_obLUserStorageFiles);
    clear(result.m_obLTempFiles);

    int count = 0;
    // All jobs share the same scan and progress handlers and differ only by kind flag. Only the
    // apps job receives the caller's context; the others get nullptr. count is the number of jobs
    // queued, which the caller matches responses against.
    const auto queue = [this, &count](int flag, void *jobContext) {
        AddTask(new COneKeyScanTask(&CTaskCallback::OnOneKeyScanTask, flag, &CTaskCallback::OnOneKeyScanProcess,
                                    jobContext));
        ++count;
    };
    // A junk request expands into five jobs, one per junk kind. Example: ONE_KEY_JUNK |
    // ONE_KEY_LARGE_FILES queues six jobs and returns 6.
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
        // Photos expands into two jobs, compress and export, each filling its own list.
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
    // 0 when requested has none of the five bits set, even though the six lists above have still
    // been emptied.
    return count;
}

int CController::PostOneKeyClearTask(int flag)
{
    if (!hasDeviceInUse(m_pCtrlDevManager)) {
        return 0;
    }
    // Without the apps bit, the whole flag becomes one job with no app, and the call answers 1.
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
        // i advances only when the entry stays, because takeAt shifts the next entry into slot i.
        // ticked keeps the apps in list order.
        for (int i = 0; i < apps.size();) {
            if (apps.at(i).bIsChecked) {
                ticked.append(apps.takeAt(i));
            } else {
                ++i;
            }
        }
    }
    // One CScanAppInfo serves every task. It is reset each round so that no field of the previous
    // app carries into the next.
    CScanAppInfo app;
    for (const AppResultInfo &record : qAsConst(ticked)) {
        app = CScanAppInfo();
        // Id and name reach the library as UTF-8 bytes held in std::string.
        app.strID = record.strAppID.toUtf8().toStdString();
        app.strName = record.strAppName.toUtf8().toStdString();
        app.llAppSize = record.llTotalSize;
        AddTask(new COneKeyClearTask(&CTaskCallback::OnOneKeyClearTask, flag, &app));
    }
    // One job per ticked app. With none ticked, nothing is queued, the list is left unchanged and
    // 0 is returned.
    return ticked.size();
}

void CController::PostCancalAllTask()
{
    // Bumps the callback generation, so every erase, fill and erase-all callback built before this
    // call answers -1 from its next check. Callbacks built later start from the new generation and
    // run normally.
    CCtrlCallback::CancelTask();
    CProcessTask::CancelTask();
}
