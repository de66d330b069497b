#pragma once

#include "PhonePrivacyClean.h"
#include "SimFixture.h"
#include "SimPrivateStore.h"
#include "SimRegistry.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class SimHub;
class SimPhone;

// Indices of the getters a fault can null and of the job operations (same order as SimControl).
constexpr int kSimManagerCount = 15;
constexpr int kSimJobCount = 14;
enum SimJobKind {
    SimJobConnect,
    SimJobBackup,
    SimJobRestore,
    SimJobFill,
    SimJobEraseStep1,
    SimJobEraseStep2,
    SimJobEraseStep3,
    SimJobEraseStep4,
    SimJobScan,
    SimJobClean,
    SimJobProcessSelected,
    SimJobExportSelected,
    SimJobAppScan,
    SimJobUninstall,
};

// The kind of the device job running on the calling thread, -1 outside one.
int simRunningJob();

// A job: its body runs once, inside Run, on the calling thread.
class SimTask final : public ITask
{
public:
    explicit SimTask(std::function<void()> body);
    void Run() override;

private:
    std::function<void()> m_body;
    std::atomic<bool> m_started{false};
};

// Faults injected by tests; guarded by the device's mutex.
struct SimFaults
{
    std::array<bool, kSimManagerCount> nullManager{};
    std::array<bool, kSimJobCount> nullJob{};
    std::array<int, kSimJobCount> failure{};
    std::array<int, kSimJobCount> detachAfter{};
    std::vector<int> connectOutcomes;
    std::map<std::string, int> uninstallFailure; // app id -> failure code of its removal
    std::set<std::string> stuckItems;            // paths of quick-clean items that cannot be copied or removed
    int appScanLockRounds = 0;
    bool decryptQuirk = false;
    bool privacyCleanMissing = false;

    SimFaults() { detachAfter.fill(-1); }
};

// The simulated device as it is now. Items and apps handed out are never changed afterwards: a
// change replaces the object in the live lists, and the old one stays valid in the arena.
// Guarded by the device's mutex.
struct SimDeviceState
{
    std::string name;
    std::string productType;
    std::string deviceId;
    std::string activationState;
    int64_t totalBytes = 0;
    int64_t freeBytes = 0;

    bool attached = false;
    bool trusted = true;
    bool trustPending = false;
    bool locked = false;
    bool findMyiPhone = false;
    bool backupEncrypted = false;
    std::string backupPassword;

    std::array<std::vector<const CScanFileInfo *>, kSimCleanKindCount> items;
    std::vector<const CScanAppInfo *> apps;
    SimRegistry<CScanFileInfo> liveFiles;
    SimRegistry<CScanAppInfo> liveApps;

    SimTimings timings;
    int progressSteps = 20;
};

class SimCleanManager final : public IOneKeyCleanManager
{
public:
    SimCleanManager(SimPhone *phone, SimCleanKind kind);

    ITask *Scan(CCallBack *callback) override;
    ITask *Clean(CCallBack *callback) override;
    ITask *ProcessSelected(CCallBack *callback) override;
    void AddSelectedItem(CScanFileInfo *item) override;
    ITask *ExportSelected(CCallBack *callback) override;
    void SetBackupPath(std::string path) override;

private:
    ITask *takeSelection(CCallBack *callback, bool removeOrCompress);

    SimPhone *m_phone;
    SimCleanKind m_kind;
    std::mutex m_mutex;
    std::vector<CScanFileInfo> m_selected;
    std::string m_backupPath;
};

class SimAppManager final : public IAppManager
{
public:
    explicit SimAppManager(SimPhone *phone);

    ITask *Scan(CCallBack *callback) override;
    ITask *Uninstall(CCallBack *callback, CScanAppInfo *app) override;

private:
    SimPhone *m_phone;
};

class SimWholeDeviceManager final : public IBackupManager,
                                    public IRestoreManager,
                                    public IEraseAllManager,
                                    public IFillDataManager
{
public:
    explicit SimWholeDeviceManager(SimPhone *phone);

    ITask *Backup(CCallBack *callback) override;
    ITask *Restore(int type, CCallBack *callback) override;
    ITask *EraseStep1(CCallBack *callback) override;
    ITask *EraseStep2(CCallBack *callback) override;
    ITask *EraseStep3(CCallBack *callback) override;
    ITask *EraseStep4(CCallBack *callback) override;
    ITask *FillData(CCallBack *callback) override;

private:
    SimPhone *m_phone;
};

// One simulated device: its handle, its work interface and its state.
class SimPhone final : public IBaseDevice, public IPhonePrivacyClean
{
public:
    SimPhone(SimHub *hub, const SimDeviceSetup &setup);

    ITask *Connect(CCallBack *callback) override;
    void GetDeviceInfo(IOSDeviceDetail **info) override;
    void GetBackupManager(IBackupManager **manager) override;
    void GetRestoreManager(IRestoreManager **manager) override;
    void GetEraseAllManager(IEraseAllManager **manager) override;
    void GetPrivateDataManager(IPrivateDataManager **manager) override;
    void GetFillDataManager(IFillDataManager **manager) override;
    bool findMyiPhoneIsOpen() override;
    bool backupEncryptIsOpen() override;
    bool needInputPassword() override;
    void GetDeviceDetailInfo(IOSDeviceDetail **info) override;
    void GetUserStorageFilesManager(IOneKeyCleanManager **manager) override;
    void GetPhotoCachesManager(IOneKeyCleanManager **manager) override;
    void GetDownloadedTempFilesManager(IOneKeyCleanManager **manager) override;
    void GetCrashLogsManager(IOneKeyCleanManager **manager) override;
    void GetPhotoCompressManager(IOneKeyCleanManager **manager) override;
    void GetAppManager(IAppManager **manager) override;
    void GetLargeFilesManager(IOneKeyCleanManager **manager) override;
    void GetCacheManager(IOneKeyCleanManager **manager) override;
    void GetPhotoManager(IOneKeyCleanManager **manager) override;
    void GetiTunesCachesManager(IOneKeyCleanManager **manager) override;
    int DecryptBackup(std::string password) override;

    // Used by the managers, the hub and the test control.
    SimHub *hub() const { return m_hub; }
    std::mutex &mutex() { return m_mutex; }
    SimDeviceState &state() { return m_state; }
    SimFaults &faults() { return m_faults; }
    SimPrivateStore &privateStore() { return m_privateStore; }
    void resetToSpec(); // takes the mutex
    bool isAttached();
    bool offersPrivacyClean();
    void setAttached(bool attached); // changes the state and queues the notice
    void scheduleRestart(int leaveMs, int returnMs, int unlockMs);
    void setRestartOverride(int leaveMs, int returnMs, int unlockMs);

    // Job creation: null when a fault says so; the body runs once inside Run.
    ITask *makeJob(SimJobKind kind, const std::string &label, std::function<void()> body);
    const CScanFileInfo *addItem(SimCleanKind kind, const CScanFileInfo &item); // mutex held
    const CScanAppInfo *keepApp(const CScanAppInfo &app);                       // mutex held
    QString thumbnailFolder() const;

    // Job bodies.
    void runConnect(CCallBack *callback);
    void runBackup(CCallBack *callback);
    void runRestore(int type, CCallBack *callback);
    void runFill(CCallBack *callback);
    void runEraseStep(int step, CCallBack *callback);
    void runScan(SimCleanKind kind, CCallBack *callback);
    void runClean(SimCleanKind kind, CCallBack *callback);
    void runSelected(SimCleanKind kind, bool removeOrCompress, const std::vector<CScanFileInfo> &selected,
                     const std::string &backupPath, CCallBack *callback);
    void runAppScan(CCallBack *callback);
    void runUninstall(const CScanAppInfo *request, CCallBack *callback);

private:
    bool managerNulled(int manager);
    void getCleanManager(int manager, SimCleanKind kind, IOneKeyCleanManager **out);
    IOSDeviceDetail *currentDetail();
    void wipeUserData(); // mutex held
    void releasePrivateBytes(const char *app, int64_t bytes);

    SimHub *m_hub;
    const SimDeviceSetup m_setup;
    std::mutex m_mutex;
    SimDeviceState m_state;
    SimFaults m_faults;
    std::array<int, 3> m_restartOverride{{-2, -2, -2}};

    SimArena<CScanFileInfo> m_fileArena;
    SimArena<CScanAppInfo> m_appArena;
    SimArena<SimTask> m_taskArena;
    SimArena<IOSDeviceDetail> m_detailArena;
    IOSDeviceDetail *m_lastDetail = nullptr;

    std::vector<std::unique_ptr<SimCleanManager>> m_cleanManagers;
    SimAppManager m_appManager;
    SimWholeDeviceManager m_wholeDeviceManager;
    SimPrivateStore m_privateStore;
};
