#pragma once

// Test control of the simulated device library: attach and remove devices, change their state and
// inject faults. The program never includes this header; tests link `simdevice_control`.

#include "PhonePrivacyClean.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace SimControl {

// Getters of IPhonePrivacyClean that a fault can make leave their pointer null.
enum class Manager {
    Backup,
    Restore,
    EraseAll,
    PrivateData,
    FillData,
    UserStorageFiles,
    PhotoCaches,
    DownloadedTempFiles,
    CrashLogs,
    PhotoCompress,
    App,
    LargeFiles,
    Cache,
    Photo,
    ITunesCaches,
    Count
};

// Job operations, for null jobs, failure codes, removal mid-job and the record of started jobs.
enum class Job {
    Connect,
    Backup,
    Restore,
    FillData,
    EraseStep1,
    EraseStep2,
    EraseStep3,
    EraseStep4,
    Scan,
    Clean,
    ProcessSelected,
    ExportSelected,
    AppScan,
    Uninstall,
    Count
};

// Every device back to its fixture state and attached as its fixture says, faults cleared, the
// pace back to the speed scale, pending restarts dropped. Notices already queued are delivered
// first and the reset's own before it returns. Devices and handles stay the same.
void reset();

int deviceCount();
// Adds a device described by a fixture document (not attached yet); -1 and error on bad input.
int addDevice(const QByteArray &fixtureJson, const QString &fileName, QString *error);
// Checks a fixture document the way the library reads ORLIX_SIM_FIXTURE.
bool checkFixture(const QByteArray &fixtureJson, const QString &fileName, QString *error);

IBaseDevice *device(int index = 0);

// Presence. Notices reach the registered listener on the library's thread.
void attach(int index = 0);
void detach(int index = 0);
void announceArrival(int index = 0); // a second arrival notice without a removal
void reboot(int index = 0);          // leaves, comes back locked after the restart delays
bool attached(int index = 0);
void waitForNotices(); // returns once every notice due by now has been delivered

// Device state.
void setLocked(bool locked, int index = 0);
void setTrusted(bool trusted, int index = 0);
void setFindMyiPhone(bool on, int index = 0);
void setBackupEncrypted(bool on, int index = 0);
bool backupEncrypted(int index = 0);
void setActivationState(const std::string &state, int index = 0);
// A wrong password is then answered non-zero while the backup stays encrypted.
void setDecryptAcceptsWithoutDecrypting(bool on, int index = 0);
int itemCount(Manager kind, int index = 0); // live quick-clean items of a kind
int appCount(int index = 0);
int64_t freeBytes(int index = 0);
// Sets the device's free bytes, as if space had been freed or used outside the program.
void setFreeBytes(int64_t bytes, int index = 0);

// Faults.
void setPrivacyCleanSupported(bool supported, int index = 0);
void setNullManager(Manager manager, bool null, int index = 0);
void setNullJob(Job job, bool null, int index = 0);
// The job ends with its failure notification carrying code (0 clears). For connect, use
// setConnectOutcomes.
void setFailure(Job job, int code, int index = 0);
// The removal of the app with this id ends with its failure notification carrying code, and the
// app stays (0 clears). Other apps are removed as usual.
void setUninstallFailure(const std::string &appId, int code, int index = 0);
// The quick-clean item with this path cannot be copied or removed (false clears): a clean,
// compression, export or deletion that comes to it sends nothing for it, leaves it on the device,
// goes on with the others and ends with its failure notification carrying 0.
void setItemFailure(const std::string &path, bool fails, int index = 0);
// The next connect jobs answer these notification types in turn (e.g. 21, 21, 14).
void setConnectOutcomes(const std::vector<int> &types, int index = 0);
// The device is removed once the job has sent that many notifications (-1: never).
void setDetachAfter(Job job, int notifications, int index = 0);
// The next app scan finds the device locked for this many lock notices answered 256.
void setAppScanLockRounds(int rounds, int index = 0);

// Pace: milliseconds between two notifications for every job (-1: the fixture's pace times
// ORLIX_SIM_SPEED). Restart delays in unscaled milliseconds; -1 means never.
void setStepDelay(int ms);
void setRestartTimings(int leaveMs, int returnMs, int unlockMs, int index = 0);

// Whether backups and restores run the backup process (reset turns it on). Tests that do not
// look at the process turn it off, so that a stop by name elsewhere cannot end their jobs.
void setBackupProcessUsed(bool used);
// The backup process of a running backup or restore: its id (0 when none) and a stop.
int64_t backupProcessId();
bool stopBackupProcess();

// Job operations in the order their jobs started running, e.g. "Scan:largeFiles": of every device,
// or of the device at index.
std::vector<std::string> startedJobs();
std::vector<std::string> startedJobsOf(int index);
void clearStartedJobs();
// The device job running on the calling thread (Job::Count outside one; private-data jobs are not
// device jobs). A recorder asks it to tell which item type a notification's data points to.
Job runningJob();

} // namespace SimControl
