/*
 * Work on one SimThreadCategory under the store's mutex: a planner builds actions with
 * messageAction or threadAction, the job runs them, then calls the sweep from sweepThreads.
 * Actions only mark entries erased and retire conversations from the registry; the sweep removes
 * them. Each messages vector therefore keeps its size and order while a job's actions run.
 * snapshotThreads serves loads by replacing each conversation's loaded messages and the category's
 * loaded list.
 */
#pragma once

// The work on conversations that the category managers and the WeChat accounts share: loading them,
// planning the erase of their messages or of whole conversations, and dropping what was erased.

#include "SimPrivateStore.h"

#include <algorithm>
#include <functional>
#include <vector>

using EraseWork = SimPrivateStore::EraseWork;

// Called for each message an action erases; its result is added to the bytes that action reports.
template <class Thread>
using DropFn = std::function<int64_t(typename Thread::MessageType *)>;

template <class Thread>
std::function<int64_t()> messageAction(SimThreadCategory<Thread> &category, Thread *thread,
                                       typename Thread::MessageType *message, DropFn<Thread> drop)
{
    // The conversation is looked up in the registry before it is dereferenced, so an action for
    // one already erased whole returns -1. Only the first unerased entry holding the message is
    // marked, so a second action for the same message finds none and also returns -1. The category
    // is captured by reference and must outlive the action.
    return [&category, thread, message, drop]() -> int64_t {
        if (!category.live.contains(thread)) {
            return -1;
        }
        for (auto &entry : thread->messages) {
            if (entry.item == message && !entry.erased) {
                entry.erased = true;
                return entry.bytes + (drop ? drop(message) : 0);
            }
        }
        return -1;
    };
}

template <class Thread>
std::function<int64_t()> threadAction(SimThreadCategory<Thread> &category, Thread *thread, DropFn<Thread> drop)
{
    return [&category, thread, drop]() -> int64_t {
        if (!category.live.contains(thread)) {
            return -1;
        }
        // Retiring first makes any later action for this conversation, whole or per message,
        // return -1.
        category.live.retire(thread);
        int64_t bytes = 0;
        for (auto &entry : thread->messages) {
            if (!entry.erased) {
                entry.erased = true;
                // Drop is skipped for null items. A conversation without messages yields 0, not
                // -1, and still leaves at the sweep because it is no longer live.
                bytes += entry.bytes + (drop && entry.item ? drop(entry.item) : 0);
            }
        }
        return bytes;
    };
}

// Drops marked messages, conversations erased whole, and conversations that lost their last message.
template <class Thread>
void sweepThreads(SimThreadCategory<Thread> &category)
{
    for (Thread *thread : category.threads) {
        if (!thread) {
            continue;
        }
        auto &messages = thread->messages;
        const size_t before = messages.size();
        messages.erase(std::remove_if(messages.begin(), messages.end(), [](const auto &entry) { return entry.erased; }),
                       messages.end());
        // Only a conversation this sweep emptied is retired here. One that started empty has
        // before == 0 and stays unless an action retired it.
        if (before != messages.size() && messages.empty()) {
            category.live.retire(thread);
        }
    }
    auto &threads = category.threads;
    // Null entries are kept because they answer null items.
    threads.erase(std::remove_if(threads.begin(), threads.end(),
                                 [&category](Thread *thread) { return thread && !category.live.contains(thread); }),
                  threads.end());
}

template <class Thread>
EraseWork deletedMessagesWork(SimThreadCategory<Thread> &category, const std::vector<Thread *> &threads,
                              DropFn<Thread> drop)
{
    EraseWork work;
    for (Thread *thread : threads) {
        // Each conversation in threads is dereferenced, so the list must hold no nulls.
        for (const auto &entry : thread->messages) {
            if (entry.item && entry.deleted && !entry.erased) {
                work.actions.push_back(messageAction(category, thread, entry.item, drop));
            }
        }
    }
    work.sweep = [&category] { sweepThreads(category); };
    return work;
}

template <class Thread>
std::vector<Thread *> liveThreads(const SimThreadCategory<Thread> &category)
{
    std::vector<Thread *> threads;
    // Keeps null entries out so that planners can dereference each conversation.
    for (Thread *thread : category.threads) {
        if (thread) {
            threads.push_back(thread);
        }
    }
    return threads;
}

// The conversations of the given handles that the device holds, once each, in the given order.
template <class Thread, class Given>
std::vector<Thread *> givenThreads(const SimThreadCategory<Thread> &category, const std::vector<Given *> &given,
                                   SimEraseRecord *record)
{
    std::vector<Thread *> threads;
    for (Given *handle : given) {
        Thread *thread = nullptr;
        for (Thread *candidate : category.threads) {
            // Handles are only compared by address and never dereferenced; the cast turns the
            // conversation into the handle's type first. Example: for handles A, A and an unknown
            // X, the result is [A] and ignored grows by 1.
            if (candidate && static_cast<Given *>(candidate) == handle) {
                thread = candidate;
                break;
            }
        }
        if (!thread) {
            ++record->ignored;
        } else if (std::find(threads.begin(), threads.end(), thread) == threads.end()) {
            threads.push_back(thread);
        }
    }
    return threads;
}

template <class Thread>
void snapshotThreads(SimThreadCategory<Thread> &category)
{
    for (Thread *thread : category.threads) {
        if (thread) {
            thread->snapshot();
        }
    }
    // The copied list keeps the null entries, so GetItem at such an index answers null. This must
    // run with the store's mutex held, as each thread's snapshot requires.
    category.loaded.take(category.threads);
}
