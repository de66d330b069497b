#pragma once

// The steps the category loaders (ProcessLoad*.cpp) have in common: fetching a category's manager,
// walking its items and gathering chat conversations. Each loader keeps what differs: which records
// it makes, what it leaves out, where it checks for a cancel and how it orders its lists.

#include "Global_Class/CommonTools.h"

#include <DeviceLibrary.h>

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace LoaderHelpers {

// The date format of message and call times.
inline QString longDateFormat()
{
    return QStringLiteral("MM/dd/yyyy HH:mm:ss");
}

// The identifier a loader gives an item: its address as a number.
template <typename Item>
quint64 itemID(const Item *item)
{
    return static_cast<quint64>(reinterpret_cast<quintptr>(item));
}

inline QString fromDevice(const std::string &text)
{
    return QString::fromStdString(text);
}

// Appends a record with default values to a list and returns it, to be filled in place. QList has
// no append that moves: appending a record made beforehand copies it, which counts each of its
// texts' references up and, when the record made beforehand goes, down again, every step an atomic
// operation.
template <typename Record>
Record &appendRecord(QList<Record> &list)
{
    list.append(Record());
    return list.last();
}

// Appends a record for each item, newest first in CommonTools::NewestFirstOrder's order of the keys
// keyOf gives, each filled in place by fill(record, item). The records are made in the order the
// list keeps them, so they lie in memory in that order too: sorting them after reading would leave
// them scattered, and freeing a long list of scattered records (the next scan does) costs a cache
// miss for nearly every text. The items are read in that order instead, each fetched ahead of its
// turn so that the jumps between them do not stall the reading; fetchParts(item), when given, asks
// for what an item points to (a text kept apart from it) ahead of its turn as well.
template <typename Record, typename Item, typename KeyOf, typename Fill, typename FetchParts = void (*)(const Item &)>
void appendNewestFirst(
    QList<Record> &list, const std::vector<Item *> &items, KeyOf keyOf, Fill fill,
    FetchParts fetchParts = [](const Item &) {})
{
    std::vector<quint32> keys;
    keys.reserve(items.size());
    for (Item *item : items) {
        keys.push_back(keyOf(*item));
    }
    list.reserve(list.size() + static_cast<int>(items.size()));
    // The items in the list's order, gathered in a loop of their own: its loads do not depend on
    // each other, so the processor has many of them under way at once, where the loop that makes
    // the records would wait for each.
    std::vector<Item *> ordered;
    ordered.reserve(items.size());
    for (const int read : CommonTools::NewestFirstOrder(keys)) {
        ordered.push_back(items[static_cast<size_t>(read)]);
    }
    // A record takes a few hundred nanoseconds to make: an item asked for this many records ahead
    // has arrived from memory by its turn; the parts it points to are asked for once it is there.
    constexpr size_t kAhead = 32;
    constexpr size_t kCacheLine = 64;
    for (size_t position = 0; position < ordered.size(); ++position) {
        if (position + 2 * kAhead < ordered.size()) {
            const char *ahead = reinterpret_cast<const char *>(ordered[position + 2 * kAhead]);
            for (size_t line = 0; line < sizeof(Item); line += kCacheLine) {
                __builtin_prefetch(ahead + line);
            }
        }
        if (position + kAhead < ordered.size()) {
            fetchParts(*ordered[position + kAhead]);
        }
        fill(appendRecord(list), *ordered[position]);
    }
}

// A category manager fetched from the private-data manager, with its load job run. Null when there
// is no private-data manager, no such category or no load job.
template <typename Manager>
Manager *loadedManager(IPrivateDataManager *privateData, void (IPrivateDataManager::*getter)(Manager **))
{
    if (!privateData) {
        return nullptr;
    }
    Manager *manager = nullptr;
    (privateData->*getter)(&manager);
    if (!manager) {
        return nullptr;
    }
    ITask *job = manager->LoadData(0);
    if (!job) {
        return nullptr;
    }
    job->Run();
    return manager;
}

// For the loaders that read a category to its end once started.
inline bool neverCancelled()
{
    return false;
}

// Calls visit with each item a manager serves, in index order, leaving out null items; a null
// manager serves none. Asks cancelled before each item and stops at once when it says so: returns
// false then, true after the last item.
template <typename Manager, typename Cancelled, typename Visit>
bool forEachItem(Manager *manager, Cancelled cancelled, Visit visit)
{
    const int count = manager ? manager->GetCount() : 0;
    for (int index = 0; index < count; ++index) {
        if (cancelled()) {
            return false;
        }
        auto *item = manager->GetItem(index);
        if (!item) {
            continue;
        }
        visit(item);
    }
    return true;
}

// The same over a manager's list of attachments, when it has one.
template <typename Manager, typename Cancelled, typename Visit>
bool forEachAttachment(Manager *manager, Cancelled cancelled, Visit visit)
{
    const auto *attachments = manager->GetAttachments();
    if (!attachments) {
        return true;
    }
    for (const auto *attachment : *attachments) {
        if (cancelled()) {
            return false;
        }
        if (!attachment) {
            continue;
        }
        visit(*attachment);
    }
    return true;
}

// Adds to messages, in the thread's order, the records of a chat thread's messages whose deleted
// flag is wantDeleted. Messages that are null or for which hasContent says false are left out;
// makeMessage(message, deleted) makes a message's record.
template <typename Thread, typename Messages, typename HasContent, typename MakeMessage>
void appendKeptMessages(Thread *thread, bool wantDeleted, Messages &messages, HasContent hasContent,
                        MakeMessage makeMessage)
{
    const int count = thread->GetMsgCount();
    for (int position = 0; position < count; ++position) {
        const auto *sms = thread->GetMsg(position);
        if (!sms || !hasContent(*sms)) {
            continue;
        }
        const bool deleted = sms->nDeleted != 0;
        if (deleted != wantDeleted) {
            continue;
        }
        messages.append(makeMessage(*sms, deleted));
    }
}

// Which conversation or note holds each attachment: the holder's item identifier under the
// attachment's. Attachment lists name no holder; the holders name their attachments.
using AttachmentOwners = QHash<quint64, quint64>;

// Records a chat thread as the holder of the attachment of each of its messages, deleted or not and
// whether or not the loader keeps the message: erasing the conversation takes them all.
template <typename Thread>
void recordAttachmentOwners(Thread *thread, AttachmentOwners &owners)
{
    const quint64 owner = itemID(thread);
    const int count = thread->GetMsgCount();
    for (int position = 0; position < count; ++position) {
        const auto *sms = thread->GetMsg(position);
        if (sms && sms->pAttachment) {
            owners.insert(itemID(sms->pAttachment), owner);
        }
    }
}

// Adds a chat conversation to a list, unless it kept no message.
template <typename List, typename Conversation>
void storeConversation(List &list, const Conversation &conversation)
{
    if (!conversation.vMessages.isEmpty()) {
        list.append(conversation);
    }
}

// The same, its messages first put in order by inLess (equal ones keeping theirs).
template <typename List, typename Conversation, typename Less>
void storeConversation(List &list, Conversation conversation, Less inLess)
{
    std::stable_sort(conversation.vMessages.begin(), conversation.vMessages.end(), inLess);
    storeConversation(list, conversation);
}

} // namespace LoaderHelpers
