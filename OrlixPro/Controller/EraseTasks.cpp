/*
 * Builds the erase tasks, one for each private-data category of the device in use. Each
 * constructor makes its category's callback, finds the category's manager through the device's
 * private-data manager, asks it for an erase job, and hands the callback, the job and a fallback
 * to SetJobBody. Chosen records arrive as identifiers, which are the addresses of the library
 * items; before a job is made they are matched against the items the manager serves now, through
 * LiveItems. With ERASE_TYPE_EXISTING the chosen live records are deleted; other types mostly ask
 * for the erase of what is left of already deleted records. When no job could be made, the
 * fallback sends the callback the notification a job would have ended with.
 */
#include "EraseTasks.h"

#include "Controller.h"
#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "ProcessTask.h"

#include <PhonePrivacyClean.h>

#include <QDebug>

#include <functional>
#include <unordered_map>

namespace {

using Ids = std::vector<unsigned long long>;

// The manager of one private-data category of the device in use, or null without a device, a
// private-data manager or that category.
template <typename Manager>
Manager *categoryManager(void (IPrivateDataManager::*getter)(Manager **))
{
    // The device is looked up when the task is built, not when it runs, so the manager and the
    // live items come from the device in use at that moment.
    const DEVICE_IDENTITY device = CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse();
    if (!device.pIDevice) {
        return nullptr;
    }
    IPrivateDataManager *privateData = nullptr;
    device.pIDevice->GetPrivateDataManager(&privateData);
    if (!privateData) {
        return nullptr;
    }
    Manager *manager = nullptr;
    (privateData->*getter)(&manager);
    return manager;
}

// The identifier the loaders give an item: its address as a number.
unsigned long long idOf(const void *item)
{
    // For example, an item at address 0x7f00 gets the identifier 32512; a null item would get 0.
    return static_cast<unsigned long long>(reinterpret_cast<quintptr>(item));
}

// The items a manager serves now, by identifier. Identifiers become items only through this index,
// so a stale or foreign identifier can never reach the library as an item.
template <typename Item>
class LiveItems
{
public:
    // Null items are skipped; if the same address is added twice, emplace keeps the first entry,
    // which is the same pointer.
    void add(Item *item)
    {
        if (item) {
            m_items.emplace(idOf(item), item);
        }
    }

    // The items of ids, in the order given; identifiers of no live item are left out.
    std::vector<Item *> pick(const Ids &ids) const
    {
        std::vector<Item *> items;
        items.reserve(ids.size());
        for (unsigned long long id : ids) {
            const auto found = m_items.find(id);
            if (found != m_items.end()) {
                items.push_back(found->second);
            } else {
                qDebug() << "erase: identifier of no live item left out:" << id;
            }
        }
        return items;
    }

private:
    std::unordered_map<unsigned long long, Item *> m_items;
};

// The records of a manager that serves them by index.
template <typename Item, typename Manager>
std::vector<Item *> liveRecords(Manager *manager, const Ids &ids)
{
    // The index is built only for a non-empty choice, so an empty choice walks nothing and picks
    // an empty vector.
    LiveItems<Item> live;
    if (!ids.empty()) {
        const int count = manager->GetCount();
        for (int i = 0; i < count; ++i) {
            live.add(manager->GetItem(i));
        }
    }
    return live.pick(ids);
}

// The attachments of a manager's attachment list.
template <typename Item, typename Manager>
std::vector<Item *> liveAttachments(Manager *manager, const Ids &ids)
{
    LiveItems<Item> live;
    if (!ids.empty()) {
        // A manager without an attachment list (null) leaves nothing live, so every identifier is
        // left out.
        if (const std::vector<Item *> *all = manager->GetAttachments()) {
            for (Item *item : *all) {
                live.add(item);
            }
        }
    }
    return live.pick(ids);
}

// Photos are read through an out-parameter, with the same index-based walk as liveRecords.
std::vector<CScanFileInfo *> livePhotos(IPhotoAndVideoManager *manager, const Ids &ids)
{
    LiveItems<CScanFileInfo> live;
    if (!ids.empty()) {
        const int count = manager->GetCount();
        for (int i = 0; i < count; ++i) {
            CScanFileInfo *item = nullptr;
            manager->GetItem(&item, i);
            live.add(item);
        }
    }
    return live.pick(ids);
}

// The WeChat account of manager whose identifier is account, or null (0, or no such account now).
IWechatAccount *liveAccount(IWechatAccountManager *manager, quint64 account)
{
    // 0 is the identifier a null item would have, so it never selects an account.
    if (account == 0) {
        return nullptr;
    }
    // A linear walk of the accounts; the first account whose address matches is returned.
    const int count = manager->GetCount();
    for (int i = 0; i < count; ++i) {
        IWechatAccount *item = manager->GetItem(i);
        if (item && idOf(item) == account) {
            return item;
        }
    }
    return nullptr;
}

// The messages of an account's conversations.
std::vector<IWechat *> liveWeChatMessages(IWechatAccount *account, const Ids &ids)
{
    // Messages from every conversation of the account go into one index, so the chosen identifiers
    // may mix conversations; null conversations are skipped.
    LiveItems<IWechat> live;
    if (!ids.empty()) {
        const int threads = account->GetCount();
        for (int t = 0; t < threads; ++t) {
            IWechatThread *thread = account->GetItem(t);
            if (!thread) {
                continue;
            }
            const int messages = thread->GetMsgCount();
            for (int m = 0; m < messages; ++m) {
                live.add(thread->GetMsg(m));
            }
        }
    }
    return live.pick(ids);
}

// The debug line written after asking for the erase of chosen records.
void logCreated(const char *prefix, const ITask *job)
{
    // Logs the prefix followed by Success when a job was made and Fail when it was not.
    qDebug().noquote() << QStringLiteral("%1----------DeleteSeletedRecode Task Object Create %2")
                              .arg(QLatin1String(prefix), job ? QStringLiteral("Success") : QStringLiteral("Fail"));
}

// What a task without a job does when it runs: it gives its callback the notification an erase job
// ends with, so that the category reports (and a WeChat account counts down) as usual. A task that
// could not reach the phone's records (no device, manager or job) ends with a failure, so the run
// does not end as if they were erased; one with nothing left to erase ends as done, without marking
// its run as having removed anything.
std::function<void()> failureNotice(CCtrlEraseCallback *callback)
{
    // kJobNotMadeError travels as the first parameter, with null data, exactly as a failed job's
    // notice would.
    return [callback] {
        callback->OnStateChange(CALLBACK_JOB_FAILED, static_cast<uint64_t>(kJobNotMadeError), 0, nullptr);
    };
}

std::function<void()> finalNotice(CCtrlEraseCallback *callback)
{
    // Ends the callback through FinishWithNothingToErase instead of any library notice.
    return [callback] { callback->FinishWithNothingToErase(); };
}

bool existing(ERASE_TYPE type)
{
    return type == ERASE_TYPE_EXISTING;
}

// The erase job of a category whose chosen records are deleted: for ERASE_TYPE_EXISTING the
// deletion of the chosen records that are live (its creation logged under logName), for any other
// type the erase of the remnants of the category's deleted records. Null without a manager.
template <typename Item, typename Manager>
ITask *recordsJob(Manager *manager, ERASE_TYPE type, const Ids &ids, CCallBack *callback, const char *logName)
{
    // Without a manager there is no job, and the task's failure fallback runs instead.
    if (!manager) {
        return nullptr;
    }
    if (!existing(type)) {
        // The remnants erase ignores ids.
        return manager->EraseDeletedRecords(callback);
    }
    // The identifiers are resolved to live records here, in the constructor, just before the job
    // is asked for.
    ITask *job = manager->DeleteSeletedRecode(liveRecords<Item>(manager, ids), callback);
    logCreated(logName, job);
    return job;
}

// The same for a category's attachment list.
template <typename Item, typename Manager>
ITask *attachmentsJob(Manager *manager, ERASE_TYPE type, const Ids &ids, CCallBack *callback, const char *logName)
{
    if (!manager) {
        return nullptr;
    }
    if (!existing(type)) {
        return manager->EraseDeletedRecords(callback);
    }
    ITask *job = manager->DeleteSelectedAttachments(liveAttachments<Item>(manager, ids), callback);
    logCreated(logName, job);
    return job;
}

// The erase of the remnants of a category's deleted records; null without a manager.
template <typename Manager>
ITask *remnantsJob(Manager *manager, CCallBack *callback)
{
    return manager ? manager->EraseDeletedRecords(callback) : nullptr;
}

} // namespace

// Each constructor ends by making the body, which owns the callback and runs the job or, without a
// job, gives the callback the final notification; the body carries the task's class name.
CEraseSMSDataTask::CEraseSMSDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    // The callback is made before the manager lookup, so even a task without a device has a
    // callback for the fallback to notify.
    auto *callback = new CCtrlEraseSMSDataCallback(report);
    ISmsManager *manager = categoryManager(&IPrivateDataManager::GetSmsManager);
    ITask *job = recordsJob<ISmsThread>(manager, type, ids, callback, "ssssssssssssss");
    // SetJobBody makes m_pProcessTask, so the task name can only be set after it.
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseSMSDataTask");
}

CEraseSMSAttachmentTask::CEraseSMSAttachmentTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseSMSAttachmentCallback(report);
    ISmsManager *manager = categoryManager(&IPrivateDataManager::GetSmsManager);
    // SMS attachments come from the same SMS manager, chosen from its attachment list instead of
    // its records.
    ITask *job = attachmentsJob<SMSAttachment>(manager, type, ids, callback, "CEraseSMSAttachmentTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseSMSAttachmentTask");
}

CEraseCallLogDataTask::CEraseCallLogDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseCallLogDataCallback(report);
    ICallLogManager *manager = categoryManager(&IPrivateDataManager::GetCallLogManager);
    ITask *job = recordsJob<CCalllog>(manager, type, ids, callback, "CEraseCallLogDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseCallLogDataTask");
}

CEraseNoteDataTask::CEraseNoteDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseNoteDataCallback(report);
    INoteManager *manager = categoryManager(&IPrivateDataManager::GetNoteManager);
    ITask *job = recordsJob<CMemo>(manager, type, ids, callback, "CEraseNoteDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseNoteDataTask");
}

CEraseNoteAttachmentTask::CEraseNoteAttachmentTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseNoteAttachmentCallback(report);
    INoteManager *manager = categoryManager(&IPrivateDataManager::GetNoteManager);
    ITask *job = attachmentsJob<NoteAttachment>(manager, type, ids, callback, "CEraseNoteAttachmentTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseNoteAttachmentTask");
}

CEraseSafariHistoryDataTask::CEraseSafariHistoryDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseSafariHistoryDataCallback(report);
    ISafariHistoryManager *manager = categoryManager(&IPrivateDataManager::GetSafariHistoryManager);
    ITask *job = recordsJob<CSarfarHistory>(manager, type, ids, callback, "CEraseSafariHistoryDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseSafariHistoryDataTask");
}

CEraseSafariCookieDataTask::CEraseSafariCookieDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseSafariCookieDataCallback(report);
    ISafariCookieManager *manager = categoryManager(&IPrivateDataManager::GetSafariCookieManager);
    ITask *job = recordsJob<CCookieContent>(manager, type, ids, callback, "CEraseSafariCookieDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseSafariCookieDataTask");
}

CEraseSafariCacheDataTask::CEraseSafariCacheDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseSafariCacheDataCallback(report);
    ISafariCacheManager *manager = categoryManager(&IPrivateDataManager::GetSafariCacheManager);
    ITask *job = recordsJob<CacheGroupsModel>(manager, type, ids, callback, "CEraseSafariCacheDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseSafariCacheDataTask");
}

CEraseWhatsAppDataTask::CEraseWhatsAppDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseWhatsAppDataCallback(report);
    IWhatsAppManager *manager = categoryManager(&IPrivateDataManager::GetWhatsAppManager);
    ITask *job = recordsJob<IWhatsAppSmsThread>(manager, type, ids, callback, "CEraseWhatsAppDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseWhatsAppDataTask");
}

CEraseWhatsAppAttachmentDataTask::CEraseWhatsAppAttachmentDataTask(ERASE_TYPE type, const Ids &ids,
                                                                   VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseWhatsAppAttachmentDataCallback(report);
    IWhatsAppManager *manager = categoryManager(&IPrivateDataManager::GetWhatsAppManager);
    ITask *job = attachmentsJob<CWhatsAppAttachment>(manager, type, ids, callback, "CEraseWhatsAppAttachmentDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseWhatsAppAttachmentDataTask");
}

CEraseViberDataTask::CEraseViberDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseViberDataCallback(report);
    ITask *job = nullptr;
    // Built by hand because Viber's remnants erase also takes the chosen live records, which
    // recordsJob would not pass.
    if (IViberManager *manager = categoryManager(&IPrivateDataManager::GetViberManager)) {
        if (existing(type)) {
            job = manager->DeleteSeletedRecode(liveRecords<IViberSmsThread>(manager, ids), callback);
            logCreated("CEraseViberDataTask", job);
        } else {
            job = manager->EraseDeletedRecords(liveRecords<IViberSmsThread>(manager, ids), callback);
        }
    }
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseViberDataTask");
}

CEraseLineDataTask::CEraseLineDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseLineDataCallback(report);
    ILineManager *manager = categoryManager(&IPrivateDataManager::GetLineManager);
    ITask *job = recordsJob<ILineSmsThread>(manager, type, ids, callback, "CEraseLineDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseLineDataTask");
}

CEraseKikDataTask::CEraseKikDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseKikDataCallback(report);
    IKikManager *manager = categoryManager(&IPrivateDataManager::GetKikManager);
    ITask *job = recordsJob<IKikSmsThread>(manager, type, ids, callback, "CEraseKikDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseKikDataTask");
}

CEraseKikAttachmentDataTask::CEraseKikAttachmentDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseKikAttachmentDataCallback(report);
    IKikManager *manager = categoryManager(&IPrivateDataManager::GetKikManager);
    ITask *job = attachmentsJob<CKikAttachment>(manager, type, ids, callback, "CEraseKikAttachmentDataTask");
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseKikAttachmentDataTask");
}

CEraseCalendarDataTask::CEraseCalendarDataTask(ERASE_TYPE type, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseCalendarDataCallback(report);
    ITask *job = nullptr;
    // Built by hand for the same reason as Viber: the calendar's remnants erase also takes the
    // chosen live records.
    if (ICalendarManager *manager = categoryManager(&IPrivateDataManager::GetCalendarManager)) {
        if (existing(type)) {
            job = manager->DeleteSeletedRecode(liveRecords<CCalendar>(manager, ids), callback);
            logCreated("CEraseCalendarDataTask", job);
        } else {
            job = manager->EraseDeletedRecords(liveRecords<CCalendar>(manager, ids), callback);
        }
    }
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseCalendarDataTask");
}

// The erase type is ignored: photos and videos are always deleted from the chosen live items.
CErasePhotoAndVideoDataTask::CErasePhotoAndVideoDataTask(ERASE_TYPE, const Ids &ids, VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlErasePhotoAndVideoDataCallback(report);
    ITask *job = nullptr;
    if (IPhotoAndVideoManager *manager = categoryManager(&IPrivateDataManager::GetPhotoAndVideoManager)) {
        job = manager->DeleteSeletedRecode(livePhotos(manager, ids), callback);
        logCreated("CErasePhotoAndVideoDataTask", job);
    }
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CErasePhotoAndVideoDataTask");
}

CEraseWeChatDataTask::CEraseWeChatDataTask(ERASE_TYPE type, const quint64 account, const Ids &ids,
                                           VOID_TASK_CALLBACK report, const EraseCountdown &countdown)
{
    auto *callback = new CCtrlEraseWeChatDataCallback(report, countdown);
    ITask *job = nullptr;
    IWechatAccountManager *manager = categoryManager(&IPrivateDataManager::GetWechatAccountManager);
    // item is null both without a manager and for an account that is gone. The fallback below
    // tells these apart by manager: the failure notice for the first case, the finish with nothing
    // to erase for the second.
    IWechatAccount *item = manager ? liveAccount(manager, account) : nullptr;
    if (item) {
        if (existing(type)) {
            // The account itself serves its conversations by index, so it stands in as the manager
            // for liveRecords.
            job = item->DeleteSeletedRecode(liveRecords<IWechatThread>(item, ids), callback);
            logCreated("CEraseWeChatDataTask", job);
        } else {
            // The remnants erase of an account ignores the chosen identifiers.
            job = item->EraseDeletedRecords(callback);
        }
    }
    // An account no longer on the phone has nothing left to erase.
    SetJobBody(callback, job, manager && !item ? finalNotice(callback) : failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseWeChatDataTask");
}

CEraseWeChatAttachmentDataTask::CEraseWeChatAttachmentDataTask(ERASE_TYPE type, const quint64 account, const Ids &ids,
                                                               VOID_TASK_CALLBACK report,
                                                               const EraseCountdown &countdown)
{
    auto *callback = new CCtrlEraseWeChatAttachmentDataCallback(report, countdown);
    ITask *job = nullptr;
    IWechatAccountManager *manager = categoryManager(&IPrivateDataManager::GetWechatAccountManager);
    IWechatAccount *item = manager ? liveAccount(manager, account) : nullptr;
    if (item) {
        if (existing(type)) {
            // The chosen identifiers are messages, looked up across all of the account's
            // conversations.
            job = item->DeleteSelectedAttachments(liveWeChatMessages(item, ids), callback);
            logCreated("CEraseWeChatAttachmentDataTask", job);
        } else {
            job = item->EraseDeletedRecords(callback);
        }
    }
    // An account no longer on the phone has nothing left to erase.
    SetJobBody(callback, job, manager && !item ? finalNotice(callback) : failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseWeChatAttachmentDataTask");
}

// Contacts, bookmarks and voice memos take no choice: their tasks only erase the remnants of
// deleted records, or send the failure notice when there is no manager.
CEraseContactDataTask::CEraseContactDataTask(VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseContactDataCallback(report);
    IAddressBookManager *manager = categoryManager(&IPrivateDataManager::GetAddressBookManager);
    ITask *job = remnantsJob(manager, callback);
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseContactDataTask");
}

CEraseBooMarkDataTask::CEraseBooMarkDataTask(VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseBookMarkDataCallback(report);
    IBookMarkManager *manager = categoryManager(&IPrivateDataManager::GetBookMarkManager);
    ITask *job = remnantsJob(manager, callback);
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseBooMarkDataTask");
}

CEraseVoiceMemoDataTask::CEraseVoiceMemoDataTask(VOID_TASK_CALLBACK report)
{
    auto *callback = new CCtrlEraseVoiceMemoDataCallback(report);
    IVoiceMemoManager *manager = categoryManager(&IPrivateDataManager::GetVoiceMemoManager);
    ITask *job = remnantsJob(manager, callback);
    SetJobBody(callback, job, failureNotice(callback));
    m_pProcessTask->m_strTaskName = QStringLiteral("CEraseVoiceMemoDataTask");
}
