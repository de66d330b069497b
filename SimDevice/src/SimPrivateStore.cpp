// The private-data store of a simulated device: its records and faults, the jobs its managers make
// and how an erase job runs.
#include "SimPrivateStore.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

const char *const kCategoryNames[kSimCategoryCount] = {
    "Messages", "Contacts",   "CallLog",       "Notes",  "Photos", "Line",          "Calendar",    "Bookmarks",
    "WhatsApp", "VoiceMemos", "SafariHistory", "WeChat", "Kik",    "SafariCookies", "SafariCache", "Viber",
};

const char *const kOpNames[kSimPrivateOpCount] = {"LoadData", "EraseDeletedRecords", "DeleteSeletedRecode",
                                                  "DeleteSelectedAttachments"};

// The code of a job that ends because the device is gone.
const int kDeviceGone = -10;

// A failure code as the final notification carries it.
uint64_t errorCode(int code)
{
    // Goes through int64_t so a negative code keeps its two's-complement pattern; kDeviceGone
    // (-10) arrives as 2^64 - 10.
    return static_cast<uint64_t>(static_cast<int64_t>(code));
}

// How a job shows in the record of started jobs and in the erase log, e.g. "Notes:LoadData".
std::string jobLabel(SimCategory category, SimPrivateOp op)
{
    return std::string(kCategoryNames[static_cast<int>(category)]) + ":" + kOpNames[static_cast<int>(op)];
}

void sleepMs(int ms)
{
    // A zero or negative delay returns at once without sleeping.
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

} // namespace

bool SimPrivateStore::categoryNulled(SimCategory category)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag is read under the lock because setNullManager can change it from another thread.
    return m_nullManager[static_cast<int>(category)];
}

// The old state object stays: what its loads handed out remains valid, and accounts it held stop
// knowing their conversations, so handles given to them are ignored.
void SimPrivateStore::retireState()
{
    for (SimWechatAccount *account : m_state->wechatAccounts) {
        account->conversations.threads.clear();
        account->conversations.live.clear();
        account->conversations.loaded.clear();
        account->liveMessages.clear();
    }
    // Moving the old state into m_retired keeps its memory for the store's lifetime, so pointers
    // handed out by earlier loads do not dangle. Every caller shown holds m_mutex.
    m_retired.push_back(std::move(m_state));
    m_state = std::make_unique<SimPrivateState>();
}

void SimPrivateStore::reset(const QJsonObject &section, const QString &fileName, const QString &pictureFolder)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Faults and the erase log are reset along with the data, using the same values as
        // clearFaults, so a new scenario starts with no injected failures; -1 means unset for both
        // the detach count and the load delay.
        retireState();
        m_nullManager.fill(false);
        for (auto &ops : m_nullJob) {
            ops.fill(false);
        }
        m_eraseFailure = 0;
        m_categoryEraseFailure.fill(0);
        m_progressSteps = 0;
        m_eraseDetachAfter = -1;
        m_loadDelayMs = -1;
        m_eraseLog.clear();
    }
    QString error;
    // The build runs without m_mutex held. On failure the partly built state is retired too, so
    // the device shows an empty state rather than a partial one.
    if (!simBuildPrivateData(section, fileName, pictureFolder, true, this, &error)) {
        qWarning("Private data of %s left empty: %s", qPrintable(fileName), qPrintable(error));
        std::lock_guard<std::mutex> lock(m_mutex);
        retireState();
    }
}

void SimPrivateStore::wipe()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    retireState();
}

SimWechatAccount *SimPrivateStore::makeAccount()
{
    // This is not locked here; the store and its mutex are passed on to the new account.
    return m_accounts.make(this, &m_mutex);
}

void SimPrivateStore::setNullManager(SimCategory category, bool null)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nullManager[static_cast<int>(category)] = null;
}

void SimPrivateStore::setNullJob(SimCategory category, SimPrivateOp op, bool null)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nullJob[static_cast<int>(category)][static_cast<int>(op)] = null;
}

void SimPrivateStore::setEraseFailure(int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eraseFailure = code;
}

void SimPrivateStore::setCategoryEraseFailure(SimCategory category, int code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_categoryEraseFailure[static_cast<int>(category)] = code;
}

void SimPrivateStore::setEraseProgressSteps(int steps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Negative counts clamp to 0, which runErase treats as a single chunk with no progress
    // notifications.
    m_progressSteps = std::max(steps, 0);
}

void SimPrivateStore::setEraseDetachAfter(int notifications)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A value of 0 detaches before the erase starts, n > 0 detaches right after the nth progress
    // notification, and -1 never detaches.
    m_eraseDetachAfter = notifications;
}

void SimPrivateStore::setLoadDelay(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative delay makes load jobs fall back to five times the step-delay hook.
    m_loadDelayMs = ms;
}

void SimPrivateStore::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nullManager.fill(false);
    for (auto &ops : m_nullJob) {
        ops.fill(false);
    }
    m_eraseFailure = 0;
    m_categoryEraseFailure.fill(0);
    m_progressSteps = 0;
    m_eraseDetachAfter = -1;
    m_loadDelayMs = -1;
}

std::vector<SimEraseRecord> SimPrivateStore::eraseLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The caller gets a copy taken under the lock, so it can read the log while jobs keep
    // appending to it.
    return m_eraseLog;
}

void SimPrivateStore::clearEraseLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eraseLog.clear();
}

namespace {

template <class T>
int countFlat(const SimFlatCategory<T> &category, bool deleted)
{
    // Only entries with an item set are counted; deleted picks either the deleted records or the
    // present ones.
    return static_cast<int>(std::count_if(category.records.begin(), category.records.end(),
                                          [deleted](const auto &e) { return e.item && e.deleted == deleted; }));
}

template <class Thread>
int countMessages(const SimThreadCategory<Thread> &category, bool deleted)
{
    int count = 0;
    // Null thread pointers are skipped.
    for (Thread *thread : category.threads) {
        if (thread) {
            for (const auto &entry : thread->messages) {
                count += entry.item && entry.deleted == deleted ? 1 : 0;
            }
        }
    }
    return count;
}

} // namespace

int SimPrivateStore::liveRecords(SimCategory category, bool deleted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the current state is counted; retired states are left out.
    SimPrivateState &s = *m_state;
    switch (category) {
    case SimCategory::Messages:
        return countMessages(s.messages, deleted);
    case SimCategory::Contacts:
        return countFlat(s.contacts, deleted);
    case SimCategory::CallLog:
        return countFlat(s.calls, deleted);
    case SimCategory::Notes:
        return countFlat(s.notes, deleted);
    case SimCategory::Photos:
        return countFlat(s.photos, deleted);
    case SimCategory::Line:
        return countMessages(s.line, deleted);
    case SimCategory::Calendar:
        return countFlat(s.calendar, deleted);
    case SimCategory::Bookmarks:
        return countFlat(s.bookmarks, deleted);
    case SimCategory::WhatsApp:
        return countMessages(s.whatsApp, deleted);
    case SimCategory::VoiceMemos:
        return countFlat(s.memos, deleted);
    case SimCategory::SafariHistory:
        return countFlat(s.history, deleted);
    // WeChat sums the conversations of every account in the current state.
    case SimCategory::WeChat: {
        int count = 0;
        for (SimWechatAccount *account : s.wechatAccounts) {
            count += countMessages(account->conversations, deleted);
        }
        return count;
    }
    case SimCategory::Kik:
        return countMessages(s.kik, deleted);
    case SimCategory::SafariCookies:
        return countFlat(s.cookies, deleted);
    case SimCategory::SafariCache:
        return countFlat(s.cache, deleted);
    case SimCategory::Viber:
        return countMessages(s.viber, deleted);
    // Count is not a real category and yields 0.
    case SimCategory::Count:
        break;
    }
    return 0;
}

ITask *SimPrivateStore::makeJob(SimCategory category, SimPrivateOp op, const std::string &label,
                                std::function<void()> body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An injected null job makes this category and operation return nullptr before any task is
    // created.
    if (m_nullJob[static_cast<int>(category)][static_cast<int>(op)]) {
        return nullptr;
    }
    // The hook is copied under the lock; the task reports its label to that copy before running
    // its body.
    auto started = m_hooks.jobStarted;
    return m_tasks.make([started, label, body] {
        if (started) {
            started(label);
        }
        body();
    });
}

ITask *SimPrivateStore::makeLoadJob(SimCategory category, std::function<void()> snapshot)
{
    return makeJob(category, SimPrivateOp::Load, jobLabel(category, SimPrivateOp::Load), [this, snapshot] {
        // The delay is read when the job runs, not when it is made, so a setLoadDelay in between
        // still applies. For example, a 20 ms step delay with no load delay set gives 100 ms.
        int delay = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            delay = m_loadDelayMs;
        }
        if (delay < 0) {
            delay = m_hooks.stepDelay ? m_hooks.stepDelay() * 5 : 0;
        }
        sleepMs(delay);
        // snapshot runs with m_mutex held, so erase jobs cannot change the state during it.
        // Because std::mutex is not recursive, snapshot must not call store methods that lock it.
        std::lock_guard<std::mutex> lock(m_mutex);
        snapshot();
    });
}

ITask *SimPrivateStore::makeEraseJob(SimCategory category, SimPrivateOp op, const char *app, size_t given,
                                     ErasePlanner planner, CCallBack *callback)
{
    const std::string name = jobLabel(category, op);
    // app is captured as a raw pointer, so the string it points to must outlive the job.
    return makeJob(category, op, name, [this, category, name, app, given, planner, callback] {
        runErase(category, name, app, given, planner, callback);
    });
}

void SimPrivateStore::runErase(SimCategory category, const std::string &name, const char *app, size_t given,
                               const ErasePlanner &planner, CCallBack *callback)
{
    SimEraseRecord record;
    record.operation = name;
    record.given = given;
    int failure = 0;
    int steps = 0;
    int detachAfter = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A global failure code takes precedence over the per-category one; zero means no failure.
        failure = m_eraseFailure != 0 ? m_eraseFailure : m_categoryEraseFailure[static_cast<int>(category)];
        steps = m_progressSteps;
        detachAfter = m_eraseDetachAfter;
    }
    // A detach count of 0 removes the device before any work, so the check below fails the job
    // with kDeviceGone.
    if (detachAfter == 0) {
        removeDevice();
    }
    // A device that is gone erases nothing; one with an injected failure changes nothing.
    const bool goneAtStart = !deviceAttached();
    if (goneAtStart || failure != 0) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_eraseLog.push_back(record);
        }
        if (callback) {
            callback->OnStateChange(CALLBACK_JOB_FAILED, errorCode(goneAtStart ? kDeviceGone : failure), 0, nullptr);
        }
        return;
    }
    // The planner runs under the lock, may write into record, and returns the actions to run. Each
    // action returns the bytes it freed, or a negative value when it erased nothing.
    EraseWork work;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        work = planner(&record);
    }

    const size_t total = work.actions.size();
    // For example, 10 actions and 2 progress steps make 3 chunks ending at 10*1/3=3, 10*2/3=6 and
    // 10*3/3=10; the last chunk always reaches total.
    const int chunks = steps + 1;
    size_t done = 0;
    int64_t freed = 0;
    int sent = 0;
    bool gone = false;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const size_t end = total * static_cast<size_t>(chunk + 1) / static_cast<size_t>(chunks);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (; done < end; ++done) {
                // A negative return counts as not erased and frees nothing.
                const int64_t bytes = work.actions[done]();
                if (bytes >= 0) {
                    freed += bytes;
                    ++record.erased;
                }
            }
            // sweep runs after each chunk, still under the lock.
            if (work.sweep) {
                work.sweep();
            }
        }
        // No progress notification or detach check follows the last chunk; only the final callback
        // does.
        if (chunk + 1 < chunks) {
            sleepMs(m_hooks.stepDelay ? m_hooks.stepDelay() : 0);
            if (callback
                && callback->OnStateChange(CALLBACK_ITEM_DONE, done, total, nullptr) == CALLBACK_ANSWER_CANCEL) {
                record.cancelled = true;
                break;
            }
            // sent counts progress notifications; with a detach count of 2 the device is removed
            // right after the second one.
            if (++sent == detachAfter) {
                removeDevice();
            }
            // What was erased before the device left stays erased.
            if (!deviceAttached()) {
                gone = true;
                break;
            }
        }
    }
    // Bytes freed by chunks before a cancel or a detach are still reported.
    if (freed > 0 && m_hooks.released) {
        m_hooks.released(app, freed);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_eraseLog.push_back(record);
    }
    // A cancelled job gets no final notification, but its log entry has already been written.
    if (!callback || record.cancelled) {
        return;
    }
    if (gone) {
        callback->OnStateChange(CALLBACK_JOB_FAILED, errorCode(kDeviceGone), 0, nullptr);
    } else {
        // On success the job reports how many actions returned a non-negative value.
        callback->OnStateChange(CALLBACK_JOB_FINISHED, record.erased, 0, nullptr);
    }
}

bool SimPrivateStore::deviceAttached() const
{
    // Without an attached hook the device always counts as present.
    return m_hooks.attached ? m_hooks.attached() : true;
}

void SimPrivateStore::removeDevice()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The count is cleared first so each setting causes only one removal; a later erase does
        // not detach again.
        m_eraseDetachAfter = -1;
    }
    // The detach hook runs without the lock held.
    if (m_hooks.detach) {
        m_hooks.detach();
    }
}
