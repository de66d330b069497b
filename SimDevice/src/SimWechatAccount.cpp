// The WeChat accounts of the private-data store: each account's conversations, their loads and the
// erase jobs of their messages and attachments.
#include "SimPrivateStore.h"

#include "SimThreadWork.h"

#include <unordered_map>

// The mutex is the store's own; it guards conversations and liveMessages, which the store's
// fixture reader fills.
SimWechatAccount::SimWechatAccount(SimPrivateStore *store, std::mutex *mutex)
    : m_store(store)
    , m_mutex(mutex)
{
}

// The mode is ignored. The job replaces the snapshots that GetCount and GetItem read, so an erase
// changes what they answer only after the next load.
ITask *SimWechatAccount::LoadData(int)
{
    return m_store->makeLoadJob(SimCategory::WeChat, [this] { snapshotThreads(conversations); });
}

int SimWechatAccount::GetCount()
{
    std::lock_guard<std::mutex> lock(*m_mutex);
    // Reads the last load's snapshot, not the conversations the device holds now.
    return conversations.loaded.count();
}

IWechatThread *SimWechatAccount::GetItem(int index)
{
    std::lock_guard<std::mutex> lock(*m_mutex);
    return conversations.loaded.at(index);
}

ITask *SimWechatAccount::EraseDeletedRecords(CCallBack *callback)
{
    // No handles are passed in, so the given count is 0. The planner collects flagged messages
    // across every non-null conversation when the job runs, not when it is made.
    return m_store->makeEraseJob(
        SimCategory::WeChat, SimPrivateOp::EraseDeleted, "WeChat", 0,
        [this](SimEraseRecord *) {
            return deletedMessagesWork(conversations, liveThreads(conversations), dropMessage());
        },
        callback);
}

// A given conversation loses its selected messages, or everything when none is selected.
ITask *SimWechatAccount::DeleteSeletedRecode(std::vector<IWechatThread *> threads, CCallBack *callback)
{
    return m_store->makeEraseJob(
        SimCategory::WeChat, SimPrivateOp::DeleteSelected, "WeChat", threads.size(),
        [this, threads](SimEraseRecord *record) {
            EraseWork work;
            // Unknown handles count as ignored and a repeated handle is handled once.
            for (SimWechatThread *thread : givenThreads(conversations, threads, record)) {
                std::vector<IWechat *> selected;
                for (const SimEntry<IWechat> &entry : thread->messages) {
                    if (entry.item) {
                        // The flag of every non-null message is logged, whether it is selected or
                        // not. Example: flags 0, 1, 1 log all three and plan two message actions.
                        record->selected.push_back(entry.item->nSelected);
                        if (entry.item->nSelected != 0) {
                            selected.push_back(entry.item);
                        }
                    }
                }
                // With no selected message, the whole conversation goes. This is also how a
                // conversation that started empty is erased.
                if (selected.empty()) {
                    work.actions.push_back(threadAction(conversations, thread, dropMessage()));
                }
                for (IWechat *message : selected) {
                    work.actions.push_back(messageAction(conversations, thread, message, dropMessage()));
                }
            }
            work.sweep = [this] { sweepThreads(conversations); };
            return work;
        },
        callback);
}

ITask *SimWechatAccount::DeleteSelectedAttachments(std::vector<IWechat *> attachments, CCallBack *callback)
{
    return m_store->makeEraseJob(
        SimCategory::WeChat, SimPrivateOp::DeleteAttachments, "WeChat", attachments.size(),
        [this, attachments](SimEraseRecord *record) {
            std::unordered_map<const IWechat *, SimWechatThread *> holder;
            for (SimWechatThread *thread : liveThreads(conversations)) {
                for (const SimEntry<IWechat> &entry : thread->messages) {
                    if (entry.item) {
                        holder.emplace(entry.item, thread);
                    }
                }
            }
            EraseWork work;
            for (IWechat *handle : attachments) {
                // The map keeps the first conversation found for each message.
                const auto found = holder.find(handle);
                // The handle must be both live in this account and held by a conversation; only
                // after this check is it dereferenced.
                if (!liveMessages.contains(handle) || found == holder.end()) {
                    ++record->ignored;
                    continue;
                }
                record->selected.push_back(handle->nSelected);
                work.actions.push_back(messageAction(conversations, found->second, handle, dropMessage()));
                // Removing the entry makes a repeated handle count as ignored. Example: handles m,
                // m and an unknown one give one action and ignored 2.
                holder.erase(found);
            }
            work.sweep = [this] { sweepThreads(conversations); };
            return work;
        },
        callback);
}

std::function<int64_t(IWechat *)> SimWechatAccount::dropMessage()
{
    // Retiring the message makes later handles to it ignored. It adds no bytes, since the entry's
    // own bytes are already counted.
    return [this](IWechat *message) {
        liveMessages.retire(message);
        return int64_t(0);
    };
}
