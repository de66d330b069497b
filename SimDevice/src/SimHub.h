#pragma once

#include "PhonePrivacyClean.h"
#include "SimFixture.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SimPhone;

// The library's device manager: the simulated devices, the listener, and the thread of the
// library's own on which presence notices and timed device events run. Created on first use and
// never destroyed, so everything it hands out stays valid until the process ends.
class SimHub final : public IDeviceManager
{
public:
    static SimHub *instance();

    void SetDeviceConnectCallBack(CDeviceConnectCallBack *callback, void *context) override;

    SimPhone *phone(int index);
    SimPhone *findPhone(const IBaseDevice *handle); // compares addresses only
    int phoneCount();
    int addPhone(const SimDeviceSetup &setup);

    // Runs action on the library's thread after delayMs (already scaled); no lock is held then.
    void schedule(int delayMs, std::function<void()> action);
    // Runs change (a presence change of phone) and queues its notice for the listener of that
    // moment, as one step against a change of listener: a listener set later has the device
    // announced by SetDeviceConnectCallBack and never hears this notice as well.
    void changePresence(SimPhone *phone, int connectType, const std::function<void()> &change);
    // Drops the timed events not run yet and returns once every queued notice has been delivered.
    void settle();
    void waitForNotices();

    // Pace: fixture milliseconds times ORLIX_SIM_SPEED, or the test override.
    int scaled(int ms) const;
    int stepDelay(int fixtureMs) const;
    void setStepDelayOverride(int ms);

    // The backup process that runs beside a backup or restore.
    QString helperProgram() const;
    void setBackupProcessUsed(bool used);
    void setBackupProcess(int64_t pid);
    int64_t backupProcess();

    // A job of phone started running; the record keeps both, in start order.
    void recordJobStart(const std::string &label, const SimPhone *phone);
    std::vector<std::string> startedJobs();
    std::vector<std::string> startedJobsOf(const SimPhone *phone);
    void clearStartedJobs();

private:
    SimHub();
    void loop();
    // Queues the notice with the listener generation of now; m_presenceMutex is held.
    void queueNotice(int connectType, SimPhone *phone);
    // Delivers a notice unless the listener it was meant for has been replaced since.
    void notifyListener(int connectType, SimPhone *phone, uint64_t generation);

    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, uint64_t>;
    struct Scheduled
    {
        std::function<void()> action;
        bool notice = false; // a presence notice: a reset delivers it instead of dropping it
    };

    // Taken before m_mutex and the devices' mutexes; orders presence changes against a change of
    // listener. Never held while a listener runs.
    std::mutex m_presenceMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<Key, Scheduled> m_queue;
    uint64_t m_sequence = 0;
    bool m_running = false;
    int m_pendingNotices = 0; // queued or being delivered
    std::thread::id m_threadId;

    CDeviceConnectCallBack *m_listener = nullptr;
    void *m_listenerContext = nullptr;
    uint64_t m_listenerGeneration = 0; // one more on every SetDeviceConnectCallBack
    std::vector<SimPhone *> m_phones;

    double m_speed = 1.0;
    std::atomic<int> m_stepOverride{-1};
    std::atomic<int64_t> m_backupPid{0};
    std::atomic<bool> m_useBackupProcess{true};
    std::vector<std::pair<const SimPhone *, std::string>> m_startedJobs;
    std::thread m_thread;
};
