// The category managers of the private-data store: the one object of each category that the
// store hands out, the loads and erase jobs they make, and the store's construction, which makes them.
#include "SimPrivateStore.h"

#include "SimThreadWork.h"

#include <algorithm>

namespace {

// Apps whose data a category lives in: erasing it shrinks the app's data.
const char *appOf(SimCategory category)
{
    // Only the five chat categories map to an app name, and LINE is spelled in capitals here.
    // Every other category, including Messages, Notes, Photos, Calendar and the Safari ones, falls
    // to nullptr, so their erase jobs name no app.
    switch (category) {
    case SimCategory::WhatsApp:
        return "WhatsApp";
    case SimCategory::WeChat:
        return "WeChat";
    case SimCategory::Viber:
        return "Viber";
    case SimCategory::Line:
        return "LINE";
    case SimCategory::Kik:
        return "Kik";
    default:
        return nullptr;
    }
}

// ---- plain records ----

template <class T>
void snapshotFlat(SimFlatCategory<T> &category)
{
    // The item pointer of each record is copied in record order, and the vector is moved into
    // loaded. Count and item lookups therefore read this load-time snapshot, which the erase jobs
    // in this file never touch; only a later load replaces it.
    std::vector<T *> items;
    // The size is known up front, so the push_backs below never reallocate.
    items.reserve(category.records.size());
    for (const SimEntry<T> &entry : category.records) {
        items.push_back(entry.item);
    }
    category.loaded.take(std::move(items));
}

// Every flat erase work gets this as its sweep. It compacts the record list by dropping the
// records whose items the actions retired.
template <class T>
void sweepFlat(SimFlatCategory<T> &category)
{
    // Records with a null item are kept. Only records whose item is set and no longer live are
    // removed, with erase-remove keeping the order of the rest. For example, records [a, b, c]
    // with b retired become [a, c].
    auto &records = category.records;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&category](const SimEntry<T> &entry) {
                                     return entry.item && !category.live.contains(entry.item);
                                 }),
                  records.end());
}

// One action per target; drop frees what hangs on a record (a note's attachments).
template <class T>
EraseWork flatWork(SimFlatCategory<T> &category, const std::vector<SimEntry<T>> &targets,
                   std::function<int64_t(T *)> drop = {})
{
    // The targets vector is usually a temporary built by the caller's lambda. Each action
    // therefore captures the item pointer and byte count by value, and only the category by
    // reference, since the category lives in the store's state.
    EraseWork work;
    for (const SimEntry<T> &entry : targets) {
        T *item = entry.item;
        const int64_t bytes = entry.bytes;
        // drop is captured by value, so each action keeps its own copy of the callable after this
        // function returns.
        work.actions.push_back([&category, item, bytes, drop]() -> int64_t {
            // Liveness is checked when the action runs, not when the work is built. An item
            // retired in the meantime yields -1 and is neither retired again nor counted.
            if (!category.live.contains(item)) {
                return -1;
            }
            // The item is retired before drop runs. drop sees the item already out of the live
            // set, and only hangers-on such as attachments are retired through it.
            category.live.retire(item);
            // The byte count is the record's own size plus whatever drop frees, or 0 without a
            // drop. For example, a 4000-byte note with attachments of 1000 and 500 bytes yields
            // 5500.
            return bytes + (drop ? drop(item) : 0);
        });
    }
    // The sweep captures the same category reference as the actions.
    work.sweep = [&category] { sweepFlat(category); };
    return work;
}

// This finds the erase targets when no handles are given: every record that has an item and
// carries the deleted flag.
template <class T>
std::vector<SimEntry<T>> deletedEntries(const SimFlatCategory<T> &category)
{
    // Whole entries are copied, byte count included, so the actions built from them need nothing
    // from the record list.
    std::vector<SimEntry<T>> targets;
    for (const SimEntry<T> &entry : category.records) {
        if (entry.item && entry.deleted) {
            targets.push_back(entry);
        }
    }
    return targets;
}

// The records of the given handles that the device holds, once each, in the given order; handles
// it does not hold are counted and never dereferenced.
template <class T>
std::vector<SimEntry<T>> givenEntries(const SimFlatCategory<T> &category, const std::vector<T *> &given,
                                      SimEraseRecord *record, bool deletedOnly)
{
    // The pointer-to-entry index lets each handle be looked up without dereferencing it. emplace
    // keeps the first entry if two records share an item.
    std::unordered_map<const T *, const SimEntry<T> *> byItem;
    for (const SimEntry<T> &entry : category.records) {
        if (entry.item) {
            byItem.emplace(entry.item, &entry);
        }
    }
    std::vector<SimEntry<T>> targets;
    // The output follows the order of the given handles, not record order.
    for (T *handle : given) {
        const auto found = byItem.find(handle);
        if (found == byItem.end()) {
            // A missing handle counts as ignored only if it is not live either. A handle that is
            // live but has no record is skipped without being counted.
            if (!category.live.contains(handle)) {
                // record is dereferenced only here, so it must be non-null whenever any given
                // handle lacks a record.
                ++record->ignored;
            }
            continue;
        }
        // With deletedOnly, a held record that is not marked deleted is skipped silently, and it
        // is not counted as ignored.
        if (!deletedOnly || found->second->deleted) {
            targets.push_back(*found->second);
        }
        // The handle is removed from the index once used. A repeat of it then takes the missing
        // branch, so given [a, a] yields one target for a. The repeat adds to ignored only if a is
        // no longer live.
        byItem.erase(found);
    }
    return targets;
}

// ---- conversations ----

template <class Thread>
EraseWork wholeThreadsWork(SimThreadCategory<Thread> &category, const std::vector<Thread *> &threads,
                           DropFn<Thread> drop)
{
    // One threadAction per thread, with sweepThreads as the sweep. The drop callable goes into
    // every action unchanged.
    EraseWork work;
    for (Thread *thread : threads) {
        work.actions.push_back(threadAction(category, thread, drop));
    }
    work.sweep = [&category] { sweepThreads(category); };
    return work;
}

// ---- attachments ----

template <class A, class Owner>
int64_t retireAttachment(SimAttachments<A, Owner> &attachments, A *attachment)
{
    // A null or already retired attachment yields 0. The drop functions can therefore sum over a
    // message's attachments without counting one twice or failing on a message with no attachment.
    if (!attachment || !attachments.live.contains(attachment)) {
        return 0;
    }
    // The attachment is retired even when no size is recorded for it. A missing size contributes 0
    // bytes.
    attachments.live.retire(attachment);
    const auto bytes = attachments.bytes.find(attachment);
    return bytes == attachments.bytes.end() ? 0 : bytes->second;
}

// Attachments the device holds of the given handles, once each, in the given order.
template <class A, class Owner>
std::vector<A *> givenAttachments(const SimAttachments<A, Owner> &attachments, const std::vector<A *> &given,
                                  SimEraseRecord *record)
{
    // Each occurrence of a handle that is not live adds one to ignored. A repeated live handle is
    // kept only once, at its first position. For example, [x, y, x, z] with z not live yields [x,
    // y] and ignored 1.
    std::vector<A *> known;
    for (A *handle : given) {
        if (!attachments.live.contains(handle)) {
            ++record->ignored;
        } else if (std::find(known.begin(), known.end(), handle) == known.end()) {
            known.push_back(handle);
        }
    }
    return known;
}

// One action per attachment; detach takes it off the record that holds it.
template <class A, class Owner>
EraseWork attachmentWork(SimAttachments<A, Owner> &attachments, const std::vector<A *> &targets,
                         std::function<void(Owner *, A *)> detach)
{
    // One action per attachment; the work's sweep is left unset here.
    EraseWork work;
    for (A *attachment : targets) {
        work.actions.push_back([&attachments, attachment, detach]() -> int64_t {
            // As with records, the check happens when the action runs. An attachment retired since
            // the work was built yields -1.
            if (!attachments.live.contains(attachment)) {
                return -1;
            }
            // Retiring comes first, so the byte count is taken whether or not an owner is found.
            const int64_t bytes = retireAttachment(attachments, attachment);
            const auto owner = attachments.owner.find(attachment);
            // An attachment with no owner entry, or a null owner, is retired and counted but
            // detaches from nothing.
            if (owner != attachments.owner.end() && owner->second) {
                detach(owner->second, attachment);
            }
            return bytes;
        });
    }
    return work;
}

// Shared by the Sms and Notes detach callables to take one attachment off a record's list.
template <class A>
void removeFrom(std::vector<A *> &list, A *item)
{
    // Erase-remove drops every occurrence of item and keeps the order of the rest. An item not in
    // the list leaves it unchanged.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Managers

struct SimPrivateStore::Managers
{
    // The attachments listed by the last load of a category.
    template <class A, class Owner>
    static std::vector<A *> *loadedAttachments(SimPrivateStore *store,
                                               SimAttachments<A, Owner> SimPrivateState::*member)
    {
        // The store mutex is held only while the pointer is read. The caller gets the address of
        // the loaded vector itself, not a copy.
        std::lock_guard<std::mutex> lock(store->mutex());
        return (store->state().*member).loaded.vector();
    }

    // Deletes the chosen attachments of a category; detach takes each off the record that holds it.
    template <class A, class Owner>
    static ITask *eraseAttachments(SimPrivateStore *store, SimCategory category,
                                   SimAttachments<A, Owner> SimPrivateState::*member, std::vector<A *> attachments,
                                   CCallBack *callback, std::function<void(Owner *, A *)> detach)
    {
        // The count passed is the raw number of handles given, with duplicates and unknown handles
        // included. The filtering by givenAttachments happens later, inside the lambda.
        return store->makeEraseJob(
            category, SimPrivateOp::DeleteAttachments, appOf(category), attachments.size(),
            [store, member, attachments, detach](SimEraseRecord *record) {
                // The state is read through the member pointer when the lambda runs, not when the
                // job is made. The attachments vector is captured by value so the job owns its own
                // handles.
                SimAttachments<A, Owner> &list = store->state().*member;
                return attachmentWork<A, Owner>(list, givenAttachments(list, attachments, record), detach);
            },
            callback);
    }

    // The Messages manager loads threads and lists their attachments. It erases deleted messages,
    // whole threads or chosen attachments, and attachment bytes count toward the messages that
    // held them.
    class Sms final : public ISmsManager
    {
    public:
        explicit Sms(SimPrivateStore *store)
            : m_store(store)
        {
        }
        // The int argument is not used; every load snapshots the whole category.
        ITask *LoadData(int) override
        {
            SimPrivateStore *store = m_store;
            return store->makeLoadJob(SimCategory::Messages, [store] {
                SimPrivateState &s = store->state();
                // The threads are snapshotted before the attachment list is built. The attachment
                // list below is then taken from the same live threads at the same moment.
                snapshotThreads(s.messages);
                std::vector<SMSAttachment *> attachments;
                // Only live threads are walked, and their messages in stored order, so the
                // attachment list follows thread order, then message order.
                for (SimSmsThread *thread : liveThreads(s.messages)) {
                    for (const SimEntry<ISms> &entry : thread->messages) {
                        for (SMSAttachment *attachment :
                             entry.item ? entry.item->vAttachments : std::vector<SMSAttachment *>()) {
                            attachments.push_back(attachment);
                        }
                    }
                }
                // The attachment snapshot is replaced on every load, even when it comes out empty.
                s.smsAttachments.loaded.take(std::move(attachments));
            });
        }
        int GetCount() override
        {
            // count and item each take the mutex on their own.
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return m_store->state().messages.loaded.count();
        }
        ISmsThread *GetItem(int index) override
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return m_store->state().messages.loaded.at(index);
        }
        // This erases the deleted messages of every live thread. The count is 0 and no handles are
        // given, so the record is not needed.
        ITask *EraseDeletedRecords(CCallBack *callback) override
        {
            SimPrivateStore *store = m_store;
            return store->makeEraseJob(
                SimCategory::Messages, SimPrivateOp::EraseDeleted, nullptr, 0,
                [store](SimEraseRecord *) {
                    SimPrivateState &s = store->state();
                    return deletedMessagesWork(s.messages, liveThreads(s.messages), dropSms(s));
                },
                callback);
        }
        // Whole threads are erased, chosen by the given handles. givenThreads matches them and
        // counts the unknown ones on the record.
        ITask *DeleteSeletedRecode(std::vector<ISmsThread *> threads, CCallBack *callback) override
        {
            SimPrivateStore *store = m_store;
            return store->makeEraseJob(
                SimCategory::Messages, SimPrivateOp::DeleteSelected, nullptr, threads.size(),
                [store, threads](SimEraseRecord *record) {
                    SimPrivateState &s = store->state();
                    // dropSms is built against the same state, so erasing a message also retires
                    // its attachments and adds their bytes.
                    return wholeThreadsWork(s.messages, givenThreads(s.messages, threads, record), dropSms(s));
                },
                callback);
        }
        std::vector<SMSAttachment *> *GetAttachments() override
        {
            return loadedAttachments(m_store, &SimPrivateState::smsAttachments);
        }
        ITask *DeleteSelectedAttachments(std::vector<SMSAttachment *> attachments, CCallBack *callback) override
        {
            // The detach callable removes the attachment from its owning message's attachment
            // list.
            return eraseAttachments<SMSAttachment, ISms>(
                m_store, SimCategory::Messages, &SimPrivateState::smsAttachments, attachments, callback,
                [](ISms *owner, SMSAttachment *attachment) { removeFrom(owner->vAttachments, attachment); });
        }

    private:
        // The callable captures the state by reference and relies on the store's state outliving
        // the job. message is dereferenced, so it must be non-null.
        static DropFn<SimSmsThread> dropSms(SimPrivateState &s)
        {
            return [&s](ISms *message) {
                int64_t bytes = 0;
                // The attachments are retired but left in the message's vAttachments.
                // retireAttachment's liveness check keeps a second pass over the same message from
                // adding bytes again.
                for (SMSAttachment *attachment : message->vAttachments) {
                    bytes += retireAttachment(s.smsAttachments, attachment);
                }
                return bytes;
            };
        }

        // The store owns these managers through m_managers, so this pointer stays valid for each
        // manager's whole life.
        SimPrivateStore *m_store;
    };

    // Categories of plain records share their loading and erasing.
    template <class T>
    class Flat
    {
    public:
        // The member pointer picks which SimFlatCategory<T> of the state this helper works on. One
        // Flat template thus serves every plain-record category.
        Flat(SimPrivateStore *store, SimCategory category, SimFlatCategory<T> SimPrivateState::*member)
            : m_store(store)
            , m_category(category)
            , m_member(member)
        {
        }
        // The store and member pointer are copied into locals so the lambda captures plain values
        // rather than this.
        ITask *load()
        {
            SimPrivateStore *store = m_store;
            auto member = m_member;
            return store->makeLoadJob(m_category, [store, member] { snapshotFlat(store->state().*member); });
        }
        int count()
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return (m_store->state().*m_member).loaded.count();
        }
        T *item(int index)
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return (m_store->state().*m_member).loaded.at(index);
        }
        // Erases every record marked deleted. The count passed is 0 since nothing is chosen, and
        // drop, if set, frees what hangs on each record.
        ITask *eraseDeleted(CCallBack *callback, std::function<int64_t(T *)> drop = {})
        {
            SimPrivateStore *store = m_store;
            auto member = m_member;
            return store->makeEraseJob(
                m_category, SimPrivateOp::EraseDeleted, appOf(m_category), 0,
                [store, member, drop](SimEraseRecord *) {
                    SimFlatCategory<T> &category = store->state().*member;
                    return flatWork(category, deletedEntries(category), drop);
                },
                callback);
        }
        // Erases the given records; with deletedOnly, only those the device holds as deleted.
        ITask *eraseGiven(SimPrivateOp op, std::vector<T *> given, bool deletedOnly, CCallBack *callback,
                          std::function<int64_t(T *)> drop = {})
        {
            // given is captured by value, so the job keeps the handles after the caller's vector
            // is gone.
            SimPrivateStore *store = m_store;
            auto member = m_member;
            return store->makeEraseJob(
                m_category, op, appOf(m_category), given.size(),
                [store, member, given, deletedOnly, drop](SimEraseRecord *record) {
                    SimFlatCategory<T> &category = store->state().*member;
                    // The record is handed to givenEntries so handles the device does not hold are
                    // counted there.
                    return flatWork(category, givenEntries(category, given, record, deletedOnly), drop);
                },
                callback);
        }

    private:
        // The pointer is not owning; see the Sms manager's store pointer.
        SimPrivateStore *m_store;
        SimCategory m_category;
        // The member pointer is applied to the store's state on each access, so it always reaches
        // the current state object.
        SimFlatCategory<T> SimPrivateState::*m_member;
    };

    // The manager of a category of plain records: loading, counting, items and the erase of the
    // deleted remnants.
    template <class Interface, class T>
    class RecordManager : public Interface
    {
    public:
        // Every method forwards to m_flat. The derived classes only add the selected-record erase
        // where the interface has one.
        RecordManager(SimPrivateStore *store, SimCategory category, SimFlatCategory<T> SimPrivateState::*member)
            : m_flat(store, category, member)
        {
        }
        // The int argument is not used.
        ITask *LoadData(int) override { return m_flat.load(); }
        int GetCount() override { return m_flat.count(); }
        T *GetItem(int index) override { return m_flat.item(index); }
        // No drop is passed, so erasing counts only each record's own bytes.
        ITask *EraseDeletedRecords(CCallBack *callback) override { return m_flat.eraseDeleted(callback); }

    protected:
        // The destructor is protected and non-virtual, so a RecordManager cannot be destroyed as
        // such; only the final derived classes are meant to be built.
        ~RecordManager() = default;

        // Protected so SelectableRecords can reach eraseGiven through this->m_flat.
        Flat<T> m_flat;
    };

    // Plain categories get load, count, item and erase of deleted records, and nothing more.
    template <class Interface, class T>
    class Records final : public RecordManager<Interface, T>
    {
    public:
        using RecordManager<Interface, T>::RecordManager;
    };

    // A category whose chosen records can be deleted too.
    template <class Interface, class T>
    class SelectableRecords final : public RecordManager<Interface, T>
    {
    public:
        using RecordManager<Interface, T>::RecordManager;
        // deletedOnly is false, so any held record among the given ones is erased, deleted or not.
        ITask *DeleteSeletedRecode(std::vector<T *> records, CCallBack *callback) override
        {
            return this->m_flat.eraseGiven(SimPrivateOp::DeleteSelected, records, false, callback);
        }
    };

    using Contacts = Records<IAddressBookManager, CContact>;
    using CallLog = SelectableRecords<ICallLogManager, CCalllog>;
    using Bookmarks = Records<IBookMarkManager, CBookMark>;
    using VoiceMemos = Records<IVoiceMemoManager, CVoiceMemo>;
    using History = SelectableRecords<ISafariHistoryManager, CSarfarHistory>;
    using Cookies = SelectableRecords<ISafariCookieManager, CCookieContent>;
    using Cache = SelectableRecords<ISafariCacheManager, CacheGroupsModel>;

    // Notes are plain records whose attachments are also listed on their own. Erasing a note
    // retires its attachments and counts their bytes toward it.
    class Notes final : public INoteManager
    {
    public:
        explicit Notes(SimPrivateStore *store)
            : m_store(store)
            , m_flat(store, SimCategory::Notes, &SimPrivateState::notes)
        {
        }
        // The load job snapshots the notes and then lists their attachments, both inside the same
        // job.
        ITask *LoadData(int) override
        {
            SimPrivateStore *store = m_store;
            return store->makeLoadJob(SimCategory::Notes, [store] {
                SimPrivateState &s = store->state();
                snapshotFlat(s.notes);
                std::vector<NoteAttachment *> attachments;
                // Attachments are taken from every record that has an item, in record order and
                // then attachment order.
                for (const SimEntry<CMemo> &entry : s.notes.records) {
                    if (entry.item) {
                        attachments.insert(attachments.end(), entry.item->vAttachments.begin(),
                                           entry.item->vAttachments.end());
                    }
                }
                // As with messages, the attachment snapshot is replaced on each load.
                s.noteAttachments.loaded.take(std::move(attachments));
            });
        }
        int GetCount() override { return m_flat.count(); }
        CMemo *GetItem(int index) override { return m_flat.item(index); }
        ITask *EraseDeletedRecords(CCallBack *callback) override
        {
            // dropAttachments adds each erased note's attachment bytes to its own.
            return m_flat.eraseDeleted(callback, dropAttachments());
        }
        ITask *DeleteSeletedRecode(std::vector<CMemo *> notes, CCallBack *callback) override
        {
            // Chosen notes are erased whether or not they are marked deleted. Their attachments go
            // with them through the same drop.
            return m_flat.eraseGiven(SimPrivateOp::DeleteSelected, notes, false, callback, dropAttachments());
        }
        std::vector<NoteAttachment *> *GetAttachments() override
        {
            return loadedAttachments(m_store, &SimPrivateState::noteAttachments);
        }
        ITask *DeleteSelectedAttachments(std::vector<NoteAttachment *> attachments, CCallBack *callback) override
        {
            // Deleting an attachment alone also removes it from its note's vAttachments.
            return eraseAttachments<NoteAttachment, CMemo>(
                m_store, SimCategory::Notes, &SimPrivateState::noteAttachments, attachments, callback,
                [](CMemo *owner, NoteAttachment *attachment) { removeFrom(owner->vAttachments, attachment); });
        }

    private:
        // The callable captures only the store pointer and reaches noteAttachments on each call.
        // note must be non-null.
        std::function<int64_t(CMemo *)> dropAttachments()
        {
            SimPrivateStore *store = m_store;
            return [store](CMemo *note) {
                int64_t bytes = 0;
                // The attachments are retired but stay in the note's vAttachments list.
                for (NoteAttachment *attachment : note->vAttachments) {
                    bytes += retireAttachment(store->state().noteAttachments, attachment);
                }
                return bytes;
            };
        }

        SimPrivateStore *m_store;
        Flat<CMemo> m_flat;
    };

    // Photos and videos are plain records with no erase-deleted step. Only chosen items can be
    // erased.
    class Photos final : public IPhotoAndVideoManager
    {
    public:
        explicit Photos(SimPrivateStore *store)
            : m_flat(store, SimCategory::Photos, &SimPrivateState::photos)
        {
        }
        ITask *LoadData(int) override { return m_flat.load(); }
        int GetCount() override { return m_flat.count(); }
        // The item comes back through an out-parameter instead of a return value.
        void GetItem(CScanFileInfo **item, int index) override
        {
            // A null out-pointer or an index outside [0, count) leaves *item untouched. With 3
            // loaded items, index 3 writes nothing, so the caller should set *item before calling.
            if (item && index >= 0 && index < m_flat.count()) {
                *item = m_flat.item(index);
            }
        }
        // No drop; only each photo's own bytes are counted.
        ITask *DeleteSeletedRecode(std::vector<CScanFileInfo *> photos, CCallBack *callback) override
        {
            return m_flat.eraseGiven(SimPrivateOp::DeleteSelected, photos, false, callback);
        }

    private:
        Flat<CScanFileInfo> m_flat;
    };

    // Calendar erases only by handle. Erasing deleted events also takes a list rather than
    // sweeping all records.
    class Calendar final : public ICalendarManager
    {
    public:
        explicit Calendar(SimPrivateStore *store)
            : m_flat(store, SimCategory::Calendar, &SimPrivateState::calendar)
        {
        }
        ITask *LoadData(int) override { return m_flat.load(); }
        int GetCount() override { return m_flat.count(); }
        CCalendar *GetItem(int index) override { return m_flat.item(index); }
        ITask *DeleteSeletedRecode(std::vector<CCalendar *> events, CCallBack *callback) override
        {
            return m_flat.eraseGiven(SimPrivateOp::DeleteSelected, events, false, callback);
        }
        // Only given events the device holds as deleted are erased. Given [e1 deleted, e2 not],
        // only e1 goes, and e2 is not counted as ignored.
        ITask *EraseDeletedRecords(std::vector<CCalendar *> events, CCallBack *callback) override
        {
            return m_flat.eraseGiven(SimPrivateOp::EraseDeleted, events, true, callback);
        }

    private:
        Flat<CCalendar> m_flat;
    };

    // Chat apps share their loading and erasing of conversations.
    template <class Thread>
    class Chat
    {
    public:
        // The chat helper mirrors Flat for thread categories, with the same member-pointer scheme
        // over SimThreadCategory.
        Chat(SimPrivateStore *store, SimCategory category, SimThreadCategory<Thread> SimPrivateState::*member)
            : m_store(store)
            , m_category(category)
            , m_member(member)
        {
        }
        // The optional more callable runs inside the same load job, right after the threads are
        // snapshotted. Attachment lists built there see the same threads.
        ITask *load(std::function<void(SimPrivateState &)> more = {})
        {
            SimPrivateStore *store = m_store;
            auto member = m_member;
            return store->makeLoadJob(m_category, [store, member, more] {
                snapshotThreads(store->state().*member);
                if (more) {
                    more(store->state());
                }
            });
        }
        int count()
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return (m_store->state().*m_member).loaded.count();
        }
        Thread *item(int index)
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return (m_store->state().*m_member).loaded.at(index);
        }
        // Deleted messages of every conversation, or of the given ones.
        template <class Given>
        ITask *eraseDeleted(const std::vector<Given *> *given, CCallBack *callback, DropFn<Thread> drop = {})
        {
            SimPrivateStore *store = m_store;
            auto member = m_member;
            // A null list means every live thread; otherwise only the given threads are searched
            // for deleted messages.
            const bool all = given == nullptr;
            // The handles are copied before the job is made, so a caller may pass the address of a
            // local vector.
            std::vector<Given *> handles = given ? *given : std::vector<Given *>();
            return store->makeEraseJob(
                m_category, SimPrivateOp::EraseDeleted, appOf(m_category), handles.size(),
                [store, member, all, handles, drop](SimEraseRecord *record) {
                    SimThreadCategory<Thread> &category = store->state().*member;
                    // In the all case, givenThreads is never called, so nothing is counted as
                    // ignored.
                    return deletedMessagesWork(
                        category, all ? liveThreads(category) : givenThreads(category, handles, record), drop);
                },
                callback);
        }
        // Whole given threads are erased; given is copied into the lambda.
        template <class Given>
        ITask *eraseThreads(const std::vector<Given *> &given, CCallBack *callback, DropFn<Thread> drop = {})
        {
            SimPrivateStore *store = m_store;
            auto member = m_member;
            return store->makeEraseJob(
                m_category, SimPrivateOp::DeleteSelected, appOf(m_category), given.size(),
                [store, member, given, drop](SimEraseRecord *record) {
                    SimThreadCategory<Thread> &category = store->state().*member;
                    return wholeThreadsWork(category, givenThreads(category, given, record), drop);
                },
                callback);
        }

    private:
        SimPrivateStore *m_store;
        SimCategory m_category;
        SimThreadCategory<Thread> SimPrivateState::*m_member;
    };

    // Viber erases deleted messages only in the threads given, and it has no attachment handling,
    // so no drop is passed.
    class Viber final : public IViberManager
    {
    public:
        explicit Viber(SimPrivateStore *store)
            : m_chat(store, SimCategory::Viber, &SimPrivateState::viber)
        {
        }
        ITask *LoadData(int) override { return m_chat.load(); }
        int GetCount() override { return m_chat.count(); }
        IViberSmsThread *GetItem(int index) override { return m_chat.item(index); }
        ITask *EraseDeletedRecords(std::vector<IViberSmsThread *> threads, CCallBack *callback) override
        {
            // The address of the parameter is safe here, since eraseDeleted copies the vector
            // before returning.
            return m_chat.eraseDeleted(&threads, callback);
        }
        ITask *DeleteSeletedRecode(std::vector<IViberSmsThread *> threads, CCallBack *callback) override
        {
            return m_chat.eraseThreads(threads, callback);
        }

    private:
        Chat<SimViberThread> m_chat;
    };

    // LINE erases deleted messages across all live threads and takes no list for that.
    class Line final : public ILineManager
    {
    public:
        explicit Line(SimPrivateStore *store)
            : m_chat(store, SimCategory::Line, &SimPrivateState::line)
        {
        }
        ITask *LoadData(int) override { return m_chat.load(); }
        int GetCount() override { return m_chat.count(); }
        ILineSmsThread *GetItem(int index) override { return m_chat.item(index); }
        ITask *EraseDeletedRecords(CCallBack *callback) override
        {
            // The template argument must be written out, since a null pointer leaves Given
            // undeducible.
            return m_chat.eraseDeleted<ILineSmsThread>(nullptr, callback);
        }
        ITask *DeleteSeletedRecode(std::vector<ILineSmsThread *> threads, CCallBack *callback) override
        {
            return m_chat.eraseThreads(threads, callback);
        }

    private:
        Chat<SimLineThread> m_chat;
    };

    // WhatsApp and Kik: a message holds at most one attachment, and the attachments of the loaded
    // conversations are also listed on their own.
    template <class Manager, class ThreadItem, class Thread, class Attachment>
    class AttachmentChat final : public Manager
    {
        using Message = typename Thread::MessageType;
        using Attachments = SimAttachments<Attachment, Message>;

    public:
        // m_threads and m_attachments are kept alongside m_chat for the load callable and the
        // attachment erase, which Chat does not handle.
        AttachmentChat(SimPrivateStore *store, SimCategory category,
                       SimThreadCategory<Thread> SimPrivateState::*threads, Attachments SimPrivateState::*attachments)
            : m_store(store)
            , m_category(category)
            , m_threads(threads)
            , m_attachments(attachments)
            , m_chat(store, category, threads)
        {
        }
        // Chat's load snapshots the threads, then this callable lists each message's single
        // attachment from the live threads.
        ITask *LoadData(int) override
        {
            auto threads = m_threads;
            auto attachments = m_attachments;
            return m_chat.load([threads, attachments](SimPrivateState &s) {
                std::vector<Attachment *> loaded;
                for (Thread *thread : liveThreads(s.*threads)) {
                    for (const SimEntry<Message> &entry : thread->messages) {
                        // Messages with no item or no attachment are skipped, so the list holds
                        // only non-null attachments.
                        if (entry.item && entry.item->pAttachment) {
                            loaded.push_back(entry.item->pAttachment);
                        }
                    }
                }
                (s.*attachments).loaded.take(std::move(loaded));
            });
        }
        int GetCount() override { return m_chat.count(); }
        ThreadItem *GetItem(int index) override { return m_chat.item(index); }
        ITask *EraseDeletedRecords(CCallBack *callback) override
        {
            // The .template keyword is needed because m_chat's type depends on this class's
            // template parameters.
            return m_chat.template eraseDeleted<ThreadItem>(nullptr, callback, drop());
        }
        ITask *DeleteSeletedRecode(std::vector<ThreadItem *> threads, CCallBack *callback) override
        {
            // The same drop serves both erase paths, so a message's attachment bytes always count
            // toward it.
            return m_chat.eraseThreads(threads, callback, drop());
        }
        std::vector<Attachment *> *GetAttachments() override { return loadedAttachments(m_store, m_attachments); }
        ITask *DeleteSelectedAttachments(std::vector<Attachment *> attachments, CCallBack *callback) override
        {
            // A message holds at most one attachment, so detaching just clears pAttachment.
            return eraseAttachments<Attachment, Message>(
                m_store, m_category, m_attachments, attachments, callback,
                [](Message *owner, Attachment *) { owner->pAttachment = nullptr; });
        }

    private:
        // retireAttachment returns 0 for a null pAttachment, so messages without an attachment add
        // nothing. message itself must be non-null.
        DropFn<Thread> drop()
        {
            SimPrivateStore *store = m_store;
            auto member = m_attachments;
            return [store, member](Message *message) {
                return retireAttachment(store->state().*member, message->pAttachment);
            };
        }

        SimPrivateStore *m_store;
        SimCategory m_category;
        SimThreadCategory<Thread> SimPrivateState::*m_threads;
        Attachments SimPrivateState::*m_attachments;
        Chat<Thread> m_chat;
    };

    using WhatsApp = AttachmentChat<IWhatsAppManager, IWhatsAppSmsThread, SimWhatsAppThread, CWhatsAppAttachment>;
    using Kik = AttachmentChat<IKikManager, IKikSmsThread, SimKikThread, CKikAttachment>;

    // WeChat accounts can only be loaded, counted and read; this manager has no erase job.
    class WechatAccounts final : public IWechatAccountManager
    {
    public:
        explicit WechatAccounts(SimPrivateStore *store)
            : m_store(store)
        {
        }
        ITask *LoadWechatAccountData(int) override
        {
            SimPrivateStore *store = m_store;
            return store->makeLoadJob(SimCategory::WeChat, [store] {
                SimPrivateState &s = store->state();
                // The loaded list is filled straight from the state's account list, with no
                // snapshot of per-item records.
                s.loadedWechatAccounts.take(s.wechatAccounts);
            });
        }
        int GetCount() override
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return m_store->state().loadedWechatAccounts.count();
        }
        IWechatAccount *GetItem(int index) override
        {
            std::lock_guard<std::mutex> lock(m_store->mutex());
            return m_store->state().loadedWechatAccounts.at(index);
        }

    private:
        SimPrivateStore *m_store;
    };

    // Every manager only stores the store pointer and member pointers, and none reads the state
    // while being built. The store can therefore build Managers inside its own constructor.
    explicit Managers(SimPrivateStore *store)
        : sms(store)
        , contacts(store, SimCategory::Contacts, &SimPrivateState::contacts)
        , callLog(store, SimCategory::CallLog, &SimPrivateState::calls)
        , notes(store)
        , photos(store)
        , line(store)
        , calendar(store)
        , bookmarks(store, SimCategory::Bookmarks, &SimPrivateState::bookmarks)
        , whatsApp(store, SimCategory::WhatsApp, &SimPrivateState::whatsApp, &SimPrivateState::whatsAppAttachments)
        , memos(store, SimCategory::VoiceMemos, &SimPrivateState::memos)
        , history(store, SimCategory::SafariHistory, &SimPrivateState::history)
        , wechat(store)
        , kik(store, SimCategory::Kik, &SimPrivateState::kik, &SimPrivateState::kikAttachments)
        , cookies(store, SimCategory::SafariCookies, &SimPrivateState::cookies)
        , cache(store, SimCategory::SafariCache, &SimPrivateState::cache)
        , viber(store)
    {
    }

    // Each category has exactly one manager object here. It lives as long as the store, and the
    // Get methods hand out its address.
    Sms sms;
    Contacts contacts;
    CallLog callLog;
    Notes notes;
    Photos photos;
    Line line;
    Calendar calendar;
    Bookmarks bookmarks;
    WhatsApp whatsApp;
    VoiceMemos memos;
    History history;
    WechatAccounts wechat;
    Kik kik;
    Cookies cookies;
    Cache cache;
    Viber viber;
};

// ---------------------------------------------------------------------------------------------
// The store's managers

SimPrivateStore::SimPrivateStore(SimPrivateHooks hooks)
    : m_hooks(std::move(hooks))
    , m_state(std::make_unique<SimPrivateState>())
    , m_managers(std::make_unique<Managers>(this))
{
}

// The destructor is defined here, where Managers is complete. unique_ptr needs the full type to
// destroy it.
SimPrivateStore::~SimPrivateStore() = default;

// The out-pointer is written only when it is non-null and the category is not nulled; otherwise it
// keeps whatever the caller put there. The pointer handed out is owned by the store.
void SimPrivateStore::GetSmsManager(ISmsManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Messages)) {
        *manager = &m_managers->sms;
    }
}

void SimPrivateStore::GetAddressBookManager(IAddressBookManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Contacts)) {
        *manager = &m_managers->contacts;
    }
}

void SimPrivateStore::GetCallLogManager(ICallLogManager **manager)
{
    if (manager && !categoryNulled(SimCategory::CallLog)) {
        *manager = &m_managers->callLog;
    }
}

void SimPrivateStore::GetNoteManager(INoteManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Notes)) {
        *manager = &m_managers->notes;
    }
}

void SimPrivateStore::GetPhotoAndVideoManager(IPhotoAndVideoManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Photos)) {
        *manager = &m_managers->photos;
    }
}

void SimPrivateStore::GetLineManager(ILineManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Line)) {
        *manager = &m_managers->line;
    }
}

void SimPrivateStore::GetCalendarManager(ICalendarManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Calendar)) {
        *manager = &m_managers->calendar;
    }
}

void SimPrivateStore::GetBookMarkManager(IBookMarkManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Bookmarks)) {
        *manager = &m_managers->bookmarks;
    }
}

// WhatsApp and Kik come from the same AttachmentChat template with different member pointers.
void SimPrivateStore::GetWhatsAppManager(IWhatsAppManager **manager)
{
    if (manager && !categoryNulled(SimCategory::WhatsApp)) {
        *manager = &m_managers->whatsApp;
    }
}

void SimPrivateStore::GetVoiceMemoManager(IVoiceMemoManager **manager)
{
    if (manager && !categoryNulled(SimCategory::VoiceMemos)) {
        *manager = &m_managers->memos;
    }
}

void SimPrivateStore::GetSafariHistoryManager(ISafariHistoryManager **manager)
{
    if (manager && !categoryNulled(SimCategory::SafariHistory)) {
        *manager = &m_managers->history;
    }
}

// The account manager is gated by the WeChat category, the same one its load job runs under.
void SimPrivateStore::GetWechatAccountManager(IWechatAccountManager **manager)
{
    if (manager && !categoryNulled(SimCategory::WeChat)) {
        *manager = &m_managers->wechat;
    }
}

void SimPrivateStore::GetKikManager(IKikManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Kik)) {
        *manager = &m_managers->kik;
    }
}

void SimPrivateStore::GetSafariCookieManager(ISafariCookieManager **manager)
{
    if (manager && !categoryNulled(SimCategory::SafariCookies)) {
        *manager = &m_managers->cookies;
    }
}

void SimPrivateStore::GetSafariCacheManager(ISafariCacheManager **manager)
{
    if (manager && !categoryNulled(SimCategory::SafariCache)) {
        *manager = &m_managers->cache;
    }
}

// Like every getter above, this one only gives out a borrowed pointer, valid while the store
// lives.
void SimPrivateStore::GetViberManager(IViberManager **manager)
{
    if (manager && !categoryNulled(SimCategory::Viber)) {
        *manager = &m_managers->viber;
    }
}
