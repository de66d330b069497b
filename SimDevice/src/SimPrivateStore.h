#pragma once

#include "PrivateDataManager.h"
#include "SimPrivateControl.h"
#include "SimRegistry.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// The private-data categories of one simulated device: the records the device holds now, what the
// last load of each category found, the category managers and their jobs.

// A job of a category manager: its body runs once, inside Run, on the calling thread.
class SimPrivateJob final : public ITask
{
public:
    explicit SimPrivateJob(std::function<void()> body)
        : m_body(std::move(body))
    {
    }
    void Run() override
    {
        if (!m_started.exchange(true)) {
            m_body();
        }
    }

private:
    std::function<void()> m_body;
    std::atomic<bool> m_started{false};
};

// Categories in the order of the private-data manager's getters: the test control's enum, so that
// a category named by a test is the store's without a conversion.
using SimCategory = SimControl::Category;
constexpr int kSimCategoryCount = static_cast<int>(SimCategory::Count);

// Operations a fault can make return no job: the test control's enum as well.
using SimPrivateOp = SimControl::PrivateOp;
constexpr int kSimPrivateOpCount = static_cast<int>(SimPrivateOp::Count);

// What one erase job received and did; kept for tests.
struct SimEraseRecord
{
    std::string operation;         // e.g. "Messages:DeleteSeletedRecode"
    size_t given = 0;              // handles passed in
    size_t ignored = 0;            // handles the device did not know
    size_t erased = 0;             // records and attachments erased
    std::vector<int32_t> selected; // WeChat: the selection flag of each known message handed in
    bool cancelled = false;
};

// A record as the device holds it; item is null where the device answers a null item.
template <class T>
struct SimEntry
{
    T *item = nullptr;
    bool deleted = false;
    int64_t bytes = 0;
    bool erased = false; // erased by a running job; dropped at its next sweep
};

// A list whose loads are snapshots: GetCount / GetItem read the last snapshot, which a later load
// replaces without freeing it. Guarded by the store's mutex.
template <class T>
class SimLoadedList
{
public:
    SimLoadedList() { m_loaded = &m_empty; }
    void take(std::vector<T *> items)
    {
        m_snapshots.push_back(std::make_unique<std::vector<T *>>(std::move(items)));
        m_loaded = m_snapshots.back().get();
    }
    void clear() { m_loaded = &m_empty; }
    int count() const { return static_cast<int>(m_loaded->size()); }
    T *at(int index) const { return index >= 0 && index < count() ? (*m_loaded)[index] : nullptr; }
    std::vector<T *> *vector() const { return const_cast<std::vector<T *> *>(m_loaded); }

private:
    std::vector<T *> m_empty;
    const std::vector<T *> *m_loaded;
    std::deque<std::unique_ptr<std::vector<T *>>> m_snapshots;
};

// A conversation: the interface's fields, the messages the device holds, and those of the last load.
template <class Base, class Msg>
class SimThread : public Base
{
public:
    using MessageType = Msg;

    explicit SimThread(std::mutex *mutex)
        : m_mutex(mutex)
    {
    }
    virtual ~SimThread() = default;

    int GetMsgCount() override
    {
        std::lock_guard<std::mutex> lock(*m_mutex);
        return loaded.count();
    }
    Msg *GetMsg(int index) override
    {
        std::lock_guard<std::mutex> lock(*m_mutex);
        return loaded.at(index);
    }

    void snapshot() // mutex held
    {
        std::vector<Msg *> items;
        items.reserve(messages.size());
        for (const SimEntry<Msg> &entry : messages) {
            items.push_back(entry.item);
        }
        loaded.take(std::move(items));
    }

    std::vector<SimEntry<Msg>> messages; // guarded by the store's mutex
    SimLoadedList<Msg> loaded;
    bool startedEmpty = false; // a conversation without messages stays until erased by selection

private:
    std::mutex *m_mutex;
};

// One text message.
class SimSms final : public ISms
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

class SimSmsThread final : public SimThread<ISmsThread, ISms>
{
public:
    using SimThread::SimThread;
    std::string GetAddress() override { return address; }

    std::string address;
};

using SimWhatsAppThread = SimThread<IWhatsAppSmsThread, CWhatsAppSms>;
using SimViberThread = SimThread<IViberSmsThread, CViberSms>;
using SimLineThread = SimThread<ILineSmsThread, CLineSms>;
using SimKikThread = SimThread<IKikSmsThread, CKikSms>;
using SimWechatThread = SimThread<IWechatThread, IWechat>;

class SimPrivateStore;

// Objects made for the device; kept until the process ends.
struct SimPrivateArena
{
    SimArena<SimSmsThread> smsThreads;
    SimArena<SimSms> sms;
    SimArena<SMSAttachment> smsAttachments;
    SimArena<AttachDetailModel> attachDetails;
    SimArena<CContact> contacts;
    SimArena<CContactNumber> contactNumbers;
    SimArena<CCalllog> calls;
    SimArena<CMemo> notes;
    SimArena<NoteAttachment> noteAttachments;
    SimArena<CScanFileInfo> photos;
    SimArena<CSarfarHistory> history;
    SimArena<CCookieContent> cookies;
    SimArena<CacheGroupsModel> cacheSites;
    SimArena<ResourceDataModel> cacheResources;
    SimArena<CCalendar> events;
    SimArena<CBookMark> bookmarks;
    SimArena<CVoiceMemo> memos;
    SimArena<SimWhatsAppThread> whatsAppThreads;
    SimArena<CWhatsAppSms> whatsAppMessages;
    SimArena<CWhatsAppAttachment> whatsAppAttachments;
    SimArena<SimViberThread> viberThreads;
    SimArena<CViberSms> viberMessages;
    SimArena<SimLineThread> lineThreads;
    SimArena<CLineSms> lineMessages;
    SimArena<SimKikThread> kikThreads;
    SimArena<CKikSms> kikMessages;
    SimArena<CKikAttachment> kikAttachments;
    SimArena<SimWechatThread> wechatThreads;
    SimArena<IWechat> wechatMessages;
    SimArena<IWeChatXmlMsgItem> wechatXmlItems;
};

// A category of plain records.
template <class T>
struct SimFlatCategory
{
    std::vector<SimEntry<T>> records;
    SimRegistry<T> live;
    SimLoadedList<T> loaded;
};

// Attachments of a category's records, listed on their own as well.
template <class Attachment, class Owner>
struct SimAttachments
{
    SimRegistry<Attachment> live;
    std::unordered_map<const Attachment *, Owner *> owner;
    std::unordered_map<const Attachment *, int64_t> bytes;
    SimLoadedList<Attachment> loaded;
};

// A category of conversations.
template <class Thread>
struct SimThreadCategory
{
    std::vector<Thread *> threads; // null entries answer null items
    SimRegistry<Thread> live;
    SimLoadedList<Thread> loaded;
};

class SimWechatAccount;

// The records of every category; guarded by the store's mutex.
struct SimPrivateState
{
    SimThreadCategory<SimSmsThread> messages;
    SimAttachments<SMSAttachment, ISms> smsAttachments;
    SimFlatCategory<CContact> contacts;
    SimFlatCategory<CCalllog> calls;
    SimFlatCategory<CMemo> notes;
    SimAttachments<NoteAttachment, CMemo> noteAttachments;
    SimFlatCategory<CScanFileInfo> photos;
    SimThreadCategory<SimLineThread> line;
    SimFlatCategory<CCalendar> calendar;
    SimFlatCategory<CBookMark> bookmarks;
    SimThreadCategory<SimWhatsAppThread> whatsApp;
    SimAttachments<CWhatsAppAttachment, CWhatsAppSms> whatsAppAttachments;
    SimFlatCategory<CVoiceMemo> memos;
    SimFlatCategory<CSarfarHistory> history;
    std::vector<SimWechatAccount *> wechatAccounts;
    SimRegistry<SimWechatAccount> liveWechatAccounts;
    SimLoadedList<SimWechatAccount> loadedWechatAccounts;
    SimThreadCategory<SimKikThread> kik;
    SimAttachments<CKikAttachment, CKikSms> kikAttachments;
    SimFlatCategory<CCookieContent> cookies;
    SimFlatCategory<CacheGroupsModel> cache;
    SimThreadCategory<SimViberThread> viber;
};

// Builds the records of a private-data section into the store's state. Used to check a fixture
// (a scratch store) and to set a device up.
bool simBuildPrivateData(const QJsonObject &section, const QString &fileName, const QString &pictureFolder,
                         bool writePictures, SimPrivateStore *store, QString *error);

// Checks the private-data section of a fixture; error names the file and the field.
bool simCheckPrivateData(const QJsonObject &section, const QString &fileName, QString *error);

class SimWechatAccount final : public IWechatAccount
{
public:
    SimWechatAccount(SimPrivateStore *store, std::mutex *mutex);

    ITask *LoadData(int mode) override;
    int GetCount() override;
    IWechatThread *GetItem(int index) override;
    ITask *EraseDeletedRecords(CCallBack *callback) override;
    ITask *DeleteSeletedRecode(std::vector<IWechatThread *> threads, CCallBack *callback) override;
    ITask *DeleteSelectedAttachments(std::vector<IWechat *> attachments, CCallBack *callback) override;

    // Guarded by the store's mutex.
    SimThreadCategory<SimWechatThread> conversations;
    SimRegistry<IWechat> liveMessages;

private:
    std::function<int64_t(IWechat *)> dropMessage();

    SimPrivateStore *m_store;
    std::mutex *m_mutex;
};

// Hooks into the device that owns the store; called without the store's mutex held.
struct SimPrivateHooks
{
    std::function<void(const std::string &label)> jobStarted;
    std::function<void(const char *app, int64_t bytes)> released; // space freed, app's data shrinks
    std::function<int()> stepDelay;                               // ms between two progress notices
    std::function<bool()> attached;                               // whether the device is present
    std::function<void()> detach;                                 // the device leaves
};

class SimPrivateStore final : public IPrivateDataManager
{
public:
    explicit SimPrivateStore(SimPrivateHooks hooks = {});
    ~SimPrivateStore();

    // IPrivateDataManager
    void GetSmsManager(ISmsManager **manager) override;
    void GetAddressBookManager(IAddressBookManager **manager) override;
    void GetCallLogManager(ICallLogManager **manager) override;
    void GetNoteManager(INoteManager **manager) override;
    void GetPhotoAndVideoManager(IPhotoAndVideoManager **manager) override;
    void GetLineManager(ILineManager **manager) override;
    void GetCalendarManager(ICalendarManager **manager) override;
    void GetBookMarkManager(IBookMarkManager **manager) override;
    void GetWhatsAppManager(IWhatsAppManager **manager) override;
    void GetVoiceMemoManager(IVoiceMemoManager **manager) override;
    void GetSafariHistoryManager(ISafariHistoryManager **manager) override;
    void GetWechatAccountManager(IWechatAccountManager **manager) override;
    void GetKikManager(IKikManager **manager) override;
    void GetSafariCookieManager(ISafariCookieManager **manager) override;
    void GetSafariCacheManager(ISafariCacheManager **manager) override;
    void GetViberManager(IViberManager **manager) override;

    // Device side. reset sets the categories up from a checked fixture section.
    void reset(const QJsonObject &section, const QString &fileName, const QString &pictureFolder);
    void wipe(); // every record erased, as after erasing the whole device

    // Test control.
    void setNullManager(SimCategory category, bool null);
    void setNullJob(SimCategory category, SimPrivateOp op, bool null);
    void setEraseFailure(int code); // erase jobs end with 98(code) and change nothing; 0 clears
    void setCategoryEraseFailure(SimCategory category, int code); // the same, for that category's jobs only
    void setEraseProgressSteps(int steps);                        // progress notices (18) before an erase's final one
    void setEraseDetachAfter(int notifications);                  // the device leaves during the next erase job
    void setLoadDelay(int ms);                                    // a load waits this long before it reads the device
    void clearFaults();
    std::vector<SimEraseRecord> eraseLog();
    void clearEraseLog();
    // Records the device holds now: conversations count their messages, attachments on their own.
    int liveRecords(SimCategory category, bool deleted);

    // Used by the managers, the accounts and the fixture reader.
    std::mutex &mutex() { return m_mutex; }
    SimPrivateState &state() { return *m_state; } // mutex held
    SimPrivateArena &arena() { return m_arena; }

    // A job; null when a fault says so. Its body runs once inside Run.
    ITask *makeJob(SimCategory category, SimPrivateOp op, const std::string &label, std::function<void()> body);

    // Erase work: the planner runs under the mutex when the job runs and lists one action per
    // record; each action runs under the mutex and returns the bytes it freed, or -1 when the
    // record was already gone; the sweep then drops what the actions marked.
    struct EraseWork
    {
        std::vector<std::function<int64_t()>> actions;
        std::function<void()> sweep;
    };
    using ErasePlanner = std::function<EraseWork(SimEraseRecord *record)>;
    ITask *makeEraseJob(SimCategory category, SimPrivateOp op, const char *app, size_t given, ErasePlanner planner,
                        CCallBack *callback);
    ITask *makeLoadJob(SimCategory category, std::function<void()> snapshot);
    SimWechatAccount *makeAccount(); // mutex held
    bool categoryNulled(SimCategory category);

private:
    void runErase(SimCategory category, const std::string &label, const char *app, size_t given,
                  const ErasePlanner &planner, CCallBack *callback);
    bool deviceAttached() const;
    void removeDevice(); // clears the erase removal fault, then the device leaves
    void retireState();  // mutex held

    SimPrivateHooks m_hooks;
    std::mutex m_mutex;
    std::unique_ptr<SimPrivateState> m_state;
    std::vector<std::unique_ptr<SimPrivateState>> m_retired; // what earlier loads handed out stays valid
    SimPrivateArena m_arena;
    SimArena<SimPrivateJob> m_tasks;
    SimArena<SimWechatAccount> m_accounts;

    std::array<bool, kSimCategoryCount> m_nullManager{};
    std::array<std::array<bool, kSimPrivateOpCount>, kSimCategoryCount> m_nullJob{};
    int m_eraseFailure = 0;
    std::array<int, kSimCategoryCount> m_categoryEraseFailure{};
    int m_progressSteps = 0;
    int m_eraseDetachAfter = -1; // -1: no removal
    int m_loadDelayMs = -1;      // -1: the device's pace
    std::vector<SimEraseRecord> m_eraseLog;

    struct Managers;
    std::unique_ptr<Managers> m_managers;
};
