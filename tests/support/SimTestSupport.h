#pragma once

#include "DeviceLibrary.h"
#include "SimControl.h"

#include <QThread>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// One notification as a job delivered it; item fields are copied during the call.
struct Notice
{
    int type = 0;
    int64_t param1 = 0;
    uint64_t param2 = 0;
    void *data = nullptr;
    std::string name;
    std::string path;
    int64_t size = 0;
    std::string thumb;
};

// Records every notification and answers with the given rule (index of the notification, type).
// The job that sends a notification says what its data points to: the app jobs hand out apps,
// every other job files. A job may run on another thread while the test reads the record.
class RecordingCallback final : public CCallBack
{
public:
    using Rule = std::function<int(int index, int type)>;
    explicit RecordingCallback(Rule rule = {})
        : m_rule(std::move(rule))
    {
    }

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override
    {
        Notice notice;
        notice.type = type;
        notice.param1 = static_cast<int64_t>(param1);
        notice.param2 = param2;
        notice.data = data;
        const SimControl::Job job = SimControl::runningJob();
        if (data && (job == SimControl::Job::AppScan || job == SimControl::Job::Uninstall)) {
            const auto *app = static_cast<const CScanAppInfo *>(data);
            notice.name = app->strName;
            notice.path = app->strID;
            notice.size = app->llAppSize + app->llDataSize;
        } else if (data) {
            const auto *item = static_cast<const CScanFileInfo *>(data);
            notice.name = item->strName;
            notice.path = item->strPath;
            notice.size = item->llSize;
            notice.thumb = item->strThumbPath;
        }
        if (m_onNotice) {
            m_onNotice(notice);
        }
        int index = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_notices.push_back(notice);
            index = static_cast<int>(m_notices.size()) - 1;
        }
        return m_rule ? m_rule(index, type) : 0;
    }

    // A copy of what has been recorded so far.
    std::vector<Notice> notices() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notices;
    }

    std::vector<int> types() const
    {
        std::vector<int> result;
        for (const Notice &n : notices()) {
            result.push_back(n.type);
        }
        return result;
    }

    // Called with each notification on the job's thread; set before the job runs.
    std::function<void(const Notice &)> m_onNotice;

private:
    Rule m_rule;
    mutable std::mutex m_mutex;
    std::vector<Notice> m_notices;
};

// Records presence notices with the thread they came on.
class RecordingListener final : public CDeviceConnectCallBack
{
public:
    struct Entry
    {
        int type;
        IBaseDevice *device;
        void *context;
        bool onCallerThread;
    };

    explicit RecordingListener(QThread *callerThread)
        : m_caller(callerThread)
    {
    }

    int AppleDevCallback(int connectType, IBaseDevice *device, void *context) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back({connectType, device, context, QThread::currentThread() == m_caller});
        return 0;
    }

    std::vector<Entry> entries()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

    std::vector<int> types()
    {
        std::vector<int> result;
        for (const Entry &e : entries()) {
            result.push_back(e.type);
        }
        return result;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }

private:
    QThread *m_caller;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

inline IPhonePrivacyClean *privacyClean(int index = 0)
{
    IPhonePrivacyClean *device = nullptr;
    GetiOSPrivacyCleanDevice(&device, SimControl::device(index));
    return device;
}
