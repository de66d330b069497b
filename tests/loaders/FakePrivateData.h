/*
 * Fakes of the library's private-data side, one manager per category, each joining the library
 * interface for that category to a Store that holds raw item pointers, a reusable load Job and an
 * optional hook run before each item is handed out. A test fills a store's items, sets the
 * manager's pointer on PrivateData, and lets Device hand PrivateData out. A loader then walks
 * device, private data, category manager, load task, count and each item in that order. Every
 * erase and delete method returns null, and each attachment getter returns the address of the
 * manager's own vector. Pool owns what a test makes, so the raw pointers stay valid.
 */
#pragma once

// A device whose private-data categories are filled directly with the library's item types, for
// driving the loaders in tests and in the loader benchmark. The owner keeps every item alive for as
// long as the loaded records are used; nothing here frees an item it was handed.

#include "NullPhone.h"

#include <DeviceLibrary.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fake {

// The task every Store hands out as its load job. Run only counts its calls and reads nothing, so
// whatever a test put in the store before the load is what the loader sees.
class Job final : public ITask
{
public:
    // Counts only: a load that runs the job neither blocks nor changes the items.
    void Run() override { ++runs; }
    // How many times Run was called on this job; it starts at 0 for each store.
    int runs = 0;
};

// The items of one category, its load job and the hooks a test uses to cancel mid-load.
template <typename Item>
class Store
{
public:
    // Returns the same job on every call, or null when noJob is set. Tests use that to stand for a
    // category or account whose load cannot start.
    ITask *Load() { return noJob ? nullptr : &job; }
    int Count() const { return static_cast<int>(items.size()); }
    // Calls the hook first with the requested index, even when that index is out of range, then
    // returns the item or null. A test can call CProcessTask::CancelTask from the hook to cancel
    // while the loader is reading that item.
    Item *At(int index)
    {
        if (onItem) {
            onItem(index);
        }
        // An index outside 0..Count()-1 yields null, as does a null pointer a test stored on
        // purpose, so loaders meet both kinds of absent item.
        return index >= 0 && index < Count() ? items[static_cast<size_t>(index)] : nullptr;
    }

    Job job;
    // Set before the load to make Load return null.
    bool noJob = false;
    // Not owned: the pointers come from a Pool and may include null entries, which Count still
    // counts.
    std::vector<Item *> items;
    std::function<void(int)> onItem; // called before each item is handed out
};

// One conversation of a chat app: Interface is the library's thread interface and Message the item
// type its GetMsg returns. Messages are handed out in vector order, and an out-of-range index or a
// stored null gives null.
template <typename Message, typename Interface>
class Thread final : public Interface
{
public:
    // Counts every stored entry, nulls included, so a loader also iterates over placeholder
    // entries.
    int GetMsgCount() override { return static_cast<int>(messages.size()); }
    Message *GetMsg(int index) override
    {
        return index >= 0 && index < GetMsgCount() ? messages[static_cast<size_t>(index)] : nullptr;
    }
    // Not owned; an entry may be null to stand for a message the library has no object for.
    std::vector<Message *> messages;
};

using WhatsAppThread = Thread<CWhatsAppSms, IWhatsAppSmsThread>;
using ViberThread = Thread<CViberSms, IViberSmsThread>;
using LineThread = Thread<CLineSms, ILineSmsThread>;
using KikThread = Thread<CKikSms, IKikSmsThread>;
using WechatThread = Thread<IWechat, IWechatThread>;

// A text message whose getters return its public fields as set, so a test shapes the loaded record
// by assigning them.
class Sms final : public ISms
{
public:
    int64_t GetDate() override { return date; }
    int IsFromMe() override { return fromMe; }
    std::string GetText() override { return text; }
    int IsDeleted() override { return deleted; }

    int64_t date = 0;
    int fromMe = 0;
    std::string text;
    int deleted = 0;
};

// An SMS conversation: GetAddress returns address, and GetMsg indexes messages, giving null out of
// range.
class SmsThread final : public ISmsThread
{
public:
    int GetMsgCount() override { return static_cast<int>(messages.size()); }
    ISms *GetMsg(int index) override
    {
        return index >= 0 && index < GetMsgCount() ? messages[static_cast<size_t>(index)] : nullptr;
    }
    std::string GetAddress() override { return address; }

    std::string address;
    std::vector<ISms *> messages;
};

// The pattern every category manager below follows: the library interface for the category plus a
// Store of its items, with the count and item calls routed to the store.
class SmsManager final : public ISmsManager, public Store<ISmsThread>
{
public:
    // The int argument is ignored; the load always gives the store's job, or null when noJob is
    // set.
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    ISmsThread *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<ISmsThread *>, CCallBack *) override { return nullptr; }
    // Returns the member vector itself, so attachments a test pushes before the load are the ones
    // the loader reads.
    std::vector<SMSAttachment *> *GetAttachments() override { return &attachments; }
    ITask *DeleteSelectedAttachments(std::vector<SMSAttachment *>, CCallBack *) override { return nullptr; }
    std::vector<SMSAttachment *> attachments;
};

class AddressBookManager final : public IAddressBookManager, public Store<CContact>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CContact *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
};

class CallLogManager final : public ICallLogManager, public Store<CCalllog>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CCalllog *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<CCalllog *>, CCallBack *) override { return nullptr; }
};

class NoteManager final : public INoteManager, public Store<CMemo>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CMemo *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<CMemo *>, CCallBack *) override { return nullptr; }
    std::vector<NoteAttachment *> *GetAttachments() override { return &attachments; }
    ITask *DeleteSelectedAttachments(std::vector<NoteAttachment *>, CCallBack *) override { return nullptr; }
    std::vector<NoteAttachment *> attachments;
};

class PhotoManager final : public IPhotoAndVideoManager, public Store<CScanFileInfo>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    // Writes *item only for an in-range index and leaves the caller's value untouched otherwise.
    // Unlike the other managers, the hook therefore runs only for indexes inside the store.
    void GetItem(CScanFileInfo **item, int index) override
    {
        if (index >= 0 && index < Count()) {
            *item = At(index);
        }
    }
    ITask *DeleteSeletedRecode(std::vector<CScanFileInfo *>, CCallBack *) override { return nullptr; }
};

class LineManager final : public ILineManager, public Store<ILineSmsThread>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    ILineSmsThread *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<ILineSmsThread *>, CCallBack *) override { return nullptr; }
};

class CalendarManager final : public ICalendarManager, public Store<CCalendar>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CCalendar *GetItem(int index) override { return At(index); }
    ITask *DeleteSeletedRecode(std::vector<CCalendar *>, CCallBack *) override { return nullptr; }
    // Unlike most managers here, this erase takes a list of records as well as the callback.
    ITask *EraseDeletedRecords(std::vector<CCalendar *>, CCallBack *) override { return nullptr; }
};

class BookMarkManager final : public IBookMarkManager, public Store<CBookMark>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CBookMark *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
};

class WhatsAppManager final : public IWhatsAppManager, public Store<IWhatsAppSmsThread>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    IWhatsAppSmsThread *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<IWhatsAppSmsThread *>, CCallBack *) override { return nullptr; }
    std::vector<CWhatsAppAttachment *> *GetAttachments() override { return &attachments; }
    ITask *DeleteSelectedAttachments(std::vector<CWhatsAppAttachment *>, CCallBack *) override { return nullptr; }
    std::vector<CWhatsAppAttachment *> attachments;
};

class VoiceMemoManager final : public IVoiceMemoManager, public Store<CVoiceMemo>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CVoiceMemo *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
};

class SafariHistoryManager final : public ISafariHistoryManager, public Store<CSarfarHistory>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CSarfarHistory *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<CSarfarHistory *>, CCallBack *) override { return nullptr; }
};

// An account that is also a store of conversations. Each account is loaded through its own
// LoadData, so noJob on one account stops only that account's conversations from loading.
class WechatAccount final : public IWechatAccount, public Store<IWechatThread>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    IWechatThread *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<IWechatThread *>, CCallBack *) override { return nullptr; }
    ITask *DeleteSelectedAttachments(std::vector<IWechat *>, CCallBack *) override { return nullptr; }
};

// Its load call is LoadWechatAccountData rather than LoadData; noJob here stands for a manager
// that cannot list its accounts.
class WechatAccountManager final : public IWechatAccountManager, public Store<IWechatAccount>
{
public:
    ITask *LoadWechatAccountData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    IWechatAccount *GetItem(int index) override { return At(index); }
};

class KikManager final : public IKikManager, public Store<IKikSmsThread>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    IKikSmsThread *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<IKikSmsThread *>, CCallBack *) override { return nullptr; }
    std::vector<CKikAttachment *> *GetAttachments() override { return &attachments; }
    ITask *DeleteSelectedAttachments(std::vector<CKikAttachment *>, CCallBack *) override { return nullptr; }
    std::vector<CKikAttachment *> attachments;
};

class SafariCookieManager final : public ISafariCookieManager, public Store<CCookieContent>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CCookieContent *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<CCookieContent *>, CCallBack *) override { return nullptr; }
};

class SafariCacheManager final : public ISafariCacheManager, public Store<CacheGroupsModel>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    CacheGroupsModel *GetItem(int index) override { return At(index); }
    ITask *EraseDeletedRecords(CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<CacheGroupsModel *>, CCallBack *) override { return nullptr; }
};

class ViberManager final : public IViberManager, public Store<IViberSmsThread>
{
public:
    ITask *LoadData(int) override { return Load(); }
    int GetCount() override { return Count(); }
    IViberSmsThread *GetItem(int index) override { return At(index); }
    // Like the calendar manager, this erase takes a record list.
    ITask *EraseDeletedRecords(std::vector<IViberSmsThread *>, CCallBack *) override { return nullptr; }
    ITask *DeleteSeletedRecode(std::vector<IViberSmsThread *>, CCallBack *) override { return nullptr; }
};

// The private-data manager: a category whose pointer is null is missing on the device.
class PrivateData final : public IPrivateDataManager
{
public:
    // Each getter copies the matching field into the out-parameter, null included, so a field left
    // at its default reports that category as absent.
    void GetSmsManager(ISmsManager **manager) override { *manager = sms; }
    void GetAddressBookManager(IAddressBookManager **manager) override { *manager = contacts; }
    void GetCallLogManager(ICallLogManager **manager) override { *manager = calls; }
    void GetNoteManager(INoteManager **manager) override { *manager = notes; }
    void GetPhotoAndVideoManager(IPhotoAndVideoManager **manager) override { *manager = photos; }
    void GetLineManager(ILineManager **manager) override { *manager = line; }
    void GetCalendarManager(ICalendarManager **manager) override { *manager = calendar; }
    void GetBookMarkManager(IBookMarkManager **manager) override { *manager = bookmarks; }
    void GetWhatsAppManager(IWhatsAppManager **manager) override { *manager = whatsApp; }
    void GetVoiceMemoManager(IVoiceMemoManager **manager) override { *manager = voiceMemos; }
    void GetSafariHistoryManager(ISafariHistoryManager **manager) override { *manager = history; }
    void GetWechatAccountManager(IWechatAccountManager **manager) override { *manager = wechat; }
    void GetKikManager(IKikManager **manager) override { *manager = kik; }
    void GetSafariCookieManager(ISafariCookieManager **manager) override { *manager = cookies; }
    void GetSafariCacheManager(ISafariCacheManager **manager) override { *manager = cache; }
    void GetViberManager(IViberManager **manager) override { *manager = viber; }

    ISmsManager *sms = nullptr;
    IAddressBookManager *contacts = nullptr;
    ICallLogManager *calls = nullptr;
    INoteManager *notes = nullptr;
    IPhotoAndVideoManager *photos = nullptr;
    ILineManager *line = nullptr;
    ICalendarManager *calendar = nullptr;
    IBookMarkManager *bookmarks = nullptr;
    IWhatsAppManager *whatsApp = nullptr;
    IVoiceMemoManager *voiceMemos = nullptr;
    ISafariHistoryManager *history = nullptr;
    IWechatAccountManager *wechat = nullptr;
    IKikManager *kik = nullptr;
    ISafariCookieManager *cookies = nullptr;
    ISafariCacheManager *cache = nullptr;
    IViberManager *viber = nullptr;
};

// A device whose only working part is its private data (null: the device offers none); it is its own
// handle in the device list.
class Device final : public NullPhone
{
public:
    // Hands out privateData as is; setting it to null makes the device offer no private data at
    // all.
    void GetPrivateDataManager(IPrivateDataManager **manager) override { *manager = privateData; }

    IPrivateDataManager *privateData = nullptr;
};

// Owns the items a test or benchmark makes, so that they outlive the records that name them.
class Pool
{
public:
    // Default-constructs an Item (so Item must be default-constructible), keeps the shared_ptr and
    // returns the raw pointer. That pointer stays valid until the Pool is destroyed.
    template <typename Item>
    Item *Make()
    {
        auto holder = std::make_shared<Item>();
        m_items.push_back(holder);
        return holder.get();
    }

private:
    // A shared_ptr<void> keeps the deleter of the real type, so each item is destroyed as the type
    // it was made as, even though the vector erases that type.
    std::vector<std::shared_ptr<void>> m_items;
};

} // namespace fake
