/*
 * Gives tests control over the simulated phones held by the SimHub singleton, each picked by its
 * index. Per-phone settings and readings go through withState, which runs a small lambda on the
 * phone's state or fault table under that phone's mutex. An index with no phone changes nothing,
 * and a reader then returns its starting value. Hub-wide switches, such as the step delay, the
 * backup process and the started-job record, go straight to SimHub. reset() returns every phone to
 * its specification with only the first attached.
 */
#include "SimControl.h"

#include "SimHub.h"
#include "SimPhone.h"

#include <csignal>
#include <sys/types.h>

namespace SimControl {

namespace {

SimPhone *phoneAt(int index)
{
    // Callers below treat a null result as no such device and do nothing.
    return SimHub::instance()->phone(index);
}

// Runs change on the device's state under its mutex; nothing when there is no such device.
template <class Change>
void withState(int index, Change change)
{
    // The lambda gets the live state and faults while the lock is held, so its change or read
    // happens as one step under that lock.
    if (SimPhone *phone = phoneAt(index)) {
        std::lock_guard<std::mutex> lock(phone->mutex());
        change(phone->state(), phone->faults());
    }
}

// Maps a Manager to the simulator's clean kind. For any Manager without one, *ok is false and the
// UserStorage returned must be ignored.
SimCleanKind kindOf(Manager manager, bool *ok)
{
    *ok = true;
    switch (manager) {
    case Manager::UserStorageFiles:
        return SimCleanKind::UserStorage;
    case Manager::PhotoCaches:
        return SimCleanKind::PhotoCaches;
    case Manager::DownloadedTempFiles:
        return SimCleanKind::DownloadedTempFiles;
    case Manager::CrashLogs:
        return SimCleanKind::CrashLogs;
    case Manager::PhotoCompress:
        return SimCleanKind::CompressPhotos;
    case Manager::LargeFiles:
        return SimCleanKind::LargeFiles;
    case Manager::Cache:
        return SimCleanKind::TempFiles;
    case Manager::Photo:
        return SimCleanKind::Photos;
    case Manager::ITunesCaches:
        return SimCleanKind::ITunesCaches;
    default:
        *ok = false;
        return SimCleanKind::UserStorage;
    }
}

} // namespace

void reset()
{
    SimHub *hub = SimHub::instance();
    // Notices of changes already made reach the listener; timed events of the old state never run.
    hub->settle();
    // -1 clears the step delay override, the same value setStepDelay stores for any negative
    // delay.
    hub->setStepDelayOverride(-1);
    hub->setBackupProcessUsed(true);
    for (int i = 0; i < hub->phoneCount(); ++i) {
        SimPhone *phone = hub->phone(i);
        const bool wasAttached = phone->isAttached();
        phone->resetToSpec();
        // After a reset only phone 0 is attached. setAttached is called only when the state
        // changes, so a phone already in the right state sees no attach or detach.
        const bool attach = i == 0;
        if (wasAttached != attach) {
            phone->setAttached(attach);
        }
    }
    // Called after the attach changes above, so the notices they raise are waited for as well.
    hub->waitForNotices();
}

int deviceCount()
{
    return SimHub::instance()->phoneCount();
}

bool checkFixture(const QByteArray &fixtureJson, const QString &fileName, QString *error)
{
    SimDeviceSetup setup;
    // Parses into a throwaway setup: only the result and the error text matter.
    return parseSimFixture(fixtureJson, fileName, &setup, error);
}

int addDevice(const QByteArray &fixtureJson, const QString &fileName, QString *error)
{
    SimDeviceSetup setup;
    if (!parseSimFixture(fixtureJson, fileName, &setup, error)) {
        return -1;
    }
    // A new phone starts detached whatever the fixture says, until attach() is called. The result
    // is -1 on a parse error, otherwise what SimHub::addPhone returns.
    setup.attached = false;
    return SimHub::instance()->addPhone(setup);
}

IBaseDevice *device(int index)
{
    return phoneAt(index);
}

void attach(int index)
{
    if (SimPhone *phone = phoneAt(index)) {
        phone->setAttached(true);
    }
}

bool attached(int index)
{
    SimPhone *phone = phoneAt(index);
    return phone && phone->isAttached();
}

void detach(int index)
{
    if (SimPhone *phone = phoneAt(index)) {
        phone->setAttached(false);
    }
}

void announceArrival(int index)
{
    if (SimPhone *phone = phoneAt(index)) {
        // The empty callback means nothing extra runs after the presence change.
        SimHub::instance()->changePresence(phone, 1, [] {});
    }
}

void reboot(int index)
{
    if (SimPhone *phone = phoneAt(index)) {
        SimTimings timings;
        {
            std::lock_guard<std::mutex> lock(phone->mutex());
            // Timings are copied under the lock and the restart is scheduled after the lock is
            // released, so scheduleRestart runs without holding the phone's mutex.
            timings = phone->state().timings;
        }
        phone->scheduleRestart(timings.restartLeaveMs, timings.restartReturnMs, timings.unlockAfterMs);
    }
}

void waitForNotices()
{
    SimHub::instance()->waitForNotices();
}

void setLocked(bool locked, int index)
{
    withState(index, [locked](SimDeviceState &s, SimFaults &) { s.locked = locked; });
}

void setTrusted(bool trusted, int index)
{
    withState(index, [trusted](SimDeviceState &s, SimFaults &) {
        s.trusted = trusted;
        // Setting trust either way also clears a pending trust request.
        s.trustPending = false;
    });
}

void setFindMyiPhone(bool on, int index)
{
    withState(index, [on](SimDeviceState &s, SimFaults &) { s.findMyiPhone = on; });
}

void setBackupEncrypted(bool on, int index)
{
    withState(index, [on](SimDeviceState &s, SimFaults &) { s.backupEncrypted = on; });
}

bool backupEncrypted(int index)
{
    bool on = false;
    // Stays false when the index names no device.
    withState(index, [&on](SimDeviceState &s, SimFaults &) { on = s.backupEncrypted; });
    return on;
}

void setActivationState(const std::string &state, int index)
{
    withState(index, [state](SimDeviceState &s, SimFaults &) { s.activationState = state; });
}

void setDecryptAcceptsWithoutDecrypting(bool on, int index)
{
    withState(index, [on](SimDeviceState &, SimFaults &f) { f.decryptQuirk = on; });
}

int itemCount(Manager kind, int index)
{
    bool ok = false;
    const SimCleanKind cleanKind = kindOf(kind, &ok);
    // -1 marks a Manager with no clean kind; 0 stays when the index names no device.
    int count = ok ? 0 : -1;
    if (ok) {
        withState(index, [&count, cleanKind](SimDeviceState &s, SimFaults &) {
            // The clean kind's enum value selects the per-kind item list.
            count = static_cast<int>(s.items[static_cast<int>(cleanKind)].size());
        });
    }
    return count;
}

int appCount(int index)
{
    int count = 0;
    withState(index, [&count](SimDeviceState &s, SimFaults &) { count = static_cast<int>(s.apps.size()); });
    return count;
}

int64_t freeBytes(int index)
{
    int64_t bytes = 0;
    withState(index, [&bytes](SimDeviceState &s, SimFaults &) { bytes = s.freeBytes; });
    return bytes;
}

void setFreeBytes(int64_t bytes, int index)
{
    withState(index, [bytes](SimDeviceState &s, SimFaults &) { s.freeBytes = bytes; });
}

void setPrivacyCleanSupported(bool supported, int index)
{
    // Stored inverted: supported false sets the missing-feature fault.
    withState(index, [supported](SimDeviceState &, SimFaults &f) { f.privacyCleanMissing = !supported; });
}

void setNullManager(Manager manager, bool null, int index)
{
    // Count names no manager and is never used as an index.
    if (manager == Manager::Count) {
        return;
    }
    withState(index,
              [manager, null](SimDeviceState &, SimFaults &f) { f.nullManager[static_cast<int>(manager)] = null; });
}

void setNullJob(Job job, bool null, int index)
{
    if (job == Job::Count) {
        return;
    }
    withState(index, [job, null](SimDeviceState &, SimFaults &f) { f.nullJob[static_cast<int>(job)] = null; });
}

void setFailure(Job job, int code, int index)
{
    if (job == Job::Count) {
        return;
    }
    withState(index, [job, code](SimDeviceState &, SimFaults &f) { f.failure[static_cast<int>(job)] = code; });
}

void setUninstallFailure(const std::string &appId, int code, int index)
{
    withState(index, [appId, code](SimDeviceState &, SimFaults &f) {
        // A code of 0 removes the app's entry instead of storing 0.
        if (code == 0) {
            f.uninstallFailure.erase(appId);
        } else {
            f.uninstallFailure[appId] = code;
        }
    });
}

void setItemFailure(const std::string &path, bool fails, int index)
{
    withState(index, [path, fails](SimDeviceState &, SimFaults &f) {
        if (fails) {
            f.stuckItems.insert(path);
        } else {
            f.stuckItems.erase(path);
        }
    });
}

void setConnectOutcomes(const std::vector<int> &types, int index)
{
    withState(index, [types](SimDeviceState &, SimFaults &f) { f.connectOutcomes = types; });
}

void setDetachAfter(Job job, int notifications, int index)
{
    if (job == Job::Count) {
        return;
    }
    withState(index, [job, notifications](SimDeviceState &, SimFaults &f) {
        f.detachAfter[static_cast<int>(job)] = notifications;
    });
}

void setAppScanLockRounds(int rounds, int index)
{
    withState(index, [rounds](SimDeviceState &, SimFaults &f) { f.appScanLockRounds = rounds; });
}

void setStepDelay(int ms)
{
    // Every negative delay becomes -1, the value reset() uses to clear the override.
    SimHub::instance()->setStepDelayOverride(ms < 0 ? -1 : ms);
}

void setRestartTimings(int leaveMs, int returnMs, int unlockMs, int index)
{
    if (SimPhone *phone = phoneAt(index)) {
        // The leave time is clamped to 0, while negative return or unlock times become -1.
        phone->setRestartOverride(std::max(leaveMs, 0), returnMs < 0 ? -1 : returnMs, unlockMs < 0 ? -1 : unlockMs);
    }
}

void setBackupProcessUsed(bool used)
{
    SimHub::instance()->setBackupProcessUsed(used);
}

int64_t backupProcessId()
{
    return SimHub::instance()->backupProcess();
}

bool stopBackupProcess()
{
    const int64_t pid = SimHub::instance()->backupProcess();
    // True only for a positive process id that accepted SIGTERM. A zero or negative id sends
    // nothing, so kill's process-group meanings for those values never apply.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}

std::vector<std::string> startedJobs()
{
    return SimHub::instance()->startedJobs();
}

std::vector<std::string> startedJobsOf(int index)
{
    SimPhone *phone = phoneAt(index);
    // An unknown index gives an empty list, not the hub's full list.
    return phone ? SimHub::instance()->startedJobsOf(phone) : std::vector<std::string>();
}

void clearStartedJobs()
{
    SimHub::instance()->clearStartedJobs();
}

Job runningJob()
{
    const int kind = simRunningJob();
    // A negative kind from simRunningJob comes back as Job::Count.
    return kind < 0 ? Job::Count : static_cast<Job>(kind);
}

} // namespace SimControl
