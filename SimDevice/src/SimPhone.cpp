// One simulated device: its state, its presence and restart, the managers it hands out, and the
// making of its jobs.
#include "SimPhone.h"

#include "SimFiles.h"
#include "SimHub.h"
#include "SimSizes.h"

#include <QDir>

#include <algorithm>
#include <cstring>

namespace {

// Indexes into m_faults.nullManager, one for each manager accessor; a set flag makes that accessor
// leave its out-pointer unset.
constexpr int kManagerBackup = 0;
constexpr int kManagerRestore = 1;
constexpr int kManagerEraseAll = 2;
constexpr int kManagerPrivateData = 3;
constexpr int kManagerFill = 4;
constexpr int kManagerUserStorage = 5;
constexpr int kManagerPhotoCaches = 6;
constexpr int kManagerDownloadedTemp = 7;
constexpr int kManagerCrashLogs = 8;
constexpr int kManagerPhotoCompress = 9;
constexpr int kManagerApp = 10;
constexpr int kManagerLargeFiles = 11;
constexpr int kManagerCache = 12;
constexpr int kManagerPhoto = 13;
constexpr int kManagerITunesCaches = 14;

// The kind of the device job whose body runs on this thread (-1 outside one), so that the test
// control can tell which job a notification comes from.
thread_local int t_runningJob = -1;

void fillText(IOSDeviceDetail *detail, int field, const std::string &text)
{
    // Copies at most kTextFieldSize - 1 bytes and always writes the terminator, so a longer text
    // keeps only its first kTextFieldSize - 1 bytes.
    const size_t length = std::min(text.size(), static_cast<size_t>(IOSDeviceDetail::kTextFieldSize - 1));
    std::memcpy(detail->szText[field], text.data(), length);
    detail->szText[field][length] = '\0';
}

// Field by field: the bytes between the texts and the numbers are padding, which holds anything.
bool sameDetail(const IOSDeviceDetail &a, const IOSDeviceDetail &b)
{
    return std::memcmp(a.szText, b.szText, sizeof(a.szText)) == 0 && a.llFreeSize == b.llFreeSize
        && a.llTotalSize == b.llTotalSize;
}

} // namespace

int simRunningJob()
{
    // Lets the test control read, on the thread sending a notification, which job kind's body is
    // running there.
    return t_runningJob;
}

SimTask::SimTask(std::function<void()> body)
    : m_body(std::move(body))
{
}

void SimTask::Run()
{
    // A job reports once: a second Run does nothing.
    if (!m_started.exchange(true)) {
        // m_started is atomic, so even two threads calling Run at once run the body only once.
        m_body();
    }
}

// ---------------------------------------------------------------------------------------------
// The device

SimPhone::SimPhone(SimHub *hub, const SimDeviceSetup &setup)
    : m_hub(hub)
    , m_setup(setup)
    , m_appManager(this)
    , m_wholeDeviceManager(this)
    , m_privateStore(SimPrivateHooks{[hub, this](const std::string &label) { hub->recordJobStart(label, this); },
                                     [this](const char *app, int64_t bytes) { releasePrivateBytes(app, bytes); },
                                     [this] {
                                         int stepMs = 0;
                                         {
                                             std::lock_guard<std::mutex> lock(m_mutex);
                                             stepMs = m_state.timings.stepMs;
                                         }
                                         return m_hub->stepDelay(stepMs);
                                     },
                                     [this] { return isAttached(); }, [this] { setAttached(false); }})
{
    // One clean manager per kind, stored in enum order, so getCleanManager indexes with
    // static_cast<int>(kind).
    for (int kind = 0; kind < kSimCleanKindCount; ++kind) {
        m_cleanManagers.push_back(std::make_unique<SimCleanManager>(this, static_cast<SimCleanKind>(kind)));
    }
    // Runs last, once the store and managers above exist, and fills the live state from the setup.
    resetToSpec();
}

QString SimPhone::thumbnailFolder() const
{
    // A per-device folder under the data home; the device id passes through simSafeFileName before
    // becoming a path segment.
    return QDir(simDataHome()).filePath(QStringLiteral("corvane/simdevice/") + simSafeFileName(m_setup.deviceId));
}

void SimPhone::resetToSpec()
{
    // Under m_mutex, the state returns to the fixture: identity, sizes, flags, timings, items,
    // apps, faults, restart override and private data. attached is not touched, so presence stays
    // as it was.
    std::lock_guard<std::mutex> lock(m_mutex);
    SimDeviceState &s = m_state;
    s.name = m_setup.name;
    s.productType = m_setup.productType;
    s.deviceId = m_setup.deviceId;
    s.activationState = m_setup.activationState;
    s.totalBytes = m_setup.totalBytes;
    s.freeBytes = m_setup.freeBytes;
    s.trusted = m_setup.trusted;
    s.trustPending = false;
    s.locked = m_setup.locked;
    s.findMyiPhone = m_setup.findMyiPhone;
    s.backupEncrypted = m_setup.backupEncrypted;
    s.backupPassword = m_setup.backupPassword;
    s.timings = m_setup.timings;
    s.progressSteps = m_setup.progressSteps;
    s.liveFiles.clear();
    s.liveApps.clear();
    const QString thumbs = thumbnailFolder();
    // Photo ids count up from 1 across all kinds in fixture order, so each item gets a distinct
    // nValue2. With 3 user-storage items and 2 photo caches, the caches get 4 and 5.
    int32_t photoId = 1;
    for (int kind = 0; kind < kSimCleanKindCount; ++kind) {
        s.items[kind].clear();
        for (const SimFileSpec &file : m_setup.items[kind]) {
            CScanFileInfo item;
            item.strName = file.name;
            item.strPath = file.path;
            item.llSize = file.size;
            item.llTime = file.time;
            item.nValue2 = photoId++;
            item.nPhotoFlag = file.video ? 1 : 0;
            if (!file.image.isEmpty()) {
                // A named image becomes the path <thumbs>/<image>.jpg; no file is written here.
                item.strThumbPath = QDir(thumbs).filePath(file.image + QStringLiteral(".jpg")).toStdString();
            }
            // Called with m_mutex held, as addItem expects.
            addItem(static_cast<SimCleanKind>(kind), item);
        }
    }
    s.apps.clear();
    for (const SimAppSpec &setup : m_setup.apps) {
        CScanAppInfo app;
        app.strID = setup.id;
        app.strName = setup.name;
        app.strVersion = setup.version;
        app.llAppSize = setup.appSize;
        app.llDataSize = setup.dataSize;
        // The same arena record is shared by the apps list and the live app set.
        const CScanAppInfo *kept = keepApp(app);
        s.apps.push_back(kept);
        s.liveApps.add(kept);
    }
    m_faults = SimFaults();
    // All faults are cleared except the missing-work-interface flag, which comes from the fixture.
    m_faults.privacyCleanMissing = !m_setup.privacyClean;
    // -2 in the first slot means no override, so scheduleRestart uses the scaled delays it is
    // given.
    m_restartOverride = {{-2, -2, -2}};
    // Private data starts again from the fixture's JSON, with its files under a private subfolder
    // of the thumbnail folder.
    m_privateStore.reset(m_setup.privateData, QString::fromStdString(m_setup.deviceId),
                         QDir(thumbs).filePath(QStringLiteral("private")));
}

const CScanFileInfo *SimPhone::addItem(SimCleanKind kind, const CScanFileInfo &item)
{
    // The caller holds m_mutex; the arena owns the stored copy.
    const CScanFileInfo *kept = m_fileArena.make(item);
    m_state.items[static_cast<int>(kind)].push_back(kept);
    m_state.liveFiles.add(kept);
    return kept;
}

const CScanAppInfo *SimPhone::keepApp(const CScanAppInfo &app)
{
    return m_appArena.make(app);
}

bool SimPhone::isAttached()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state.attached;
}

bool SimPhone::offersPrivacyClean()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_faults.privacyCleanMissing;
}

void SimPhone::setAttached(bool attached)
{
    // Type 1 announces an arrival and 0 a departure. The state flip and its notice go through
    // changePresence as one step.
    m_hub->changePresence(this, attached ? 1 : 0, [this, attached] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.attached = attached;
    });
}

void SimPhone::setRestartOverride(int leaveMs, int returnMs, int unlockMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The values are used as given, without scaling. Any first value other than -2 replaces all
    // three delays at the next scheduleRestart.
    m_restartOverride = {{leaveMs, returnMs, unlockMs}};
}

// The device leaves, comes back locked, and unlocks later; delays of -1 mean never.
void SimPhone::scheduleRestart(int leaveMs, int returnMs, int unlockMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_restartOverride[0] != -2) {
            leaveMs = m_restartOverride[0];
            returnMs = m_restartOverride[1];
            unlockMs = m_restartOverride[2];
        } else {
            // Fixture delays are scaled; a negative return or unlock delay becomes -1 (never). At
            // speed 0.5 the defaults 1500/4000/5000 become 750/2000/2500.
            leaveMs = m_hub->scaled(leaveMs);
            returnMs = returnMs < 0 ? -1 : m_hub->scaled(returnMs);
            unlockMs = unlockMs < 0 ? -1 : m_hub->scaled(unlockMs);
        }
    }
    SimHub *hub = m_hub;
    // Each step schedules the next from inside its own action, so the delays add up. With
    // 750/2000/2500 the device leaves at 750 ms, returns locked at 2750 and unlocks at 5250. A
    // negative leave delay means the device leaves at once.
    hub->schedule(std::max(leaveMs, 0), [this, hub, returnMs, unlockMs] {
        setAttached(false);
        if (returnMs < 0) {
            return;
        }
        hub->schedule(returnMs, [this, hub, unlockMs] {
            // The return is announced as an arrival, with attached and locked set together under
            // the phone's mutex.
            hub->changePresence(this, 1, [this] {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_state.attached = true;
                m_state.locked = true;
            });
            if (unlockMs >= 0) {
                // The unlock changes state only; no notice is sent.
                hub->schedule(unlockMs, [this] {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_state.locked = false;
                });
            }
        });
    });
}

ITask *SimPhone::makeJob(SimJobKind kind, const std::string &label, std::function<void()> body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With the fault set for this kind, the caller gets null and no start is recorded.
    if (m_faults.nullJob[kind]) {
        return nullptr;
    }
    SimHub *hub = m_hub;
    // The task may run on any thread that calls Run. It records the start, then marks the thread
    // with this job's kind for simRunningJob and restores the outer value afterwards, so nested
    // job bodies unwind to the enclosing kind.
    return m_taskArena.make([hub, this, kind, label, body] {
        hub->recordJobStart(label, this);
        const int outer = t_runningJob;
        t_runningJob = kind;
        body();
        t_runningJob = outer;
    });
}

bool SimPhone::managerNulled(int manager)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faults.nullManager[manager];
}

ITask *SimPhone::Connect(CCallBack *callback)
{
    return makeJob(SimJobConnect, "Connect", [this, callback] { runConnect(callback); });
}

IOSDeviceDetail *SimPhone::currentDetail()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Built fresh from the live state on each call; only the four texts and the two sizes are
    // filled.
    IOSDeviceDetail detail;
    fillText(&detail, IOSDeviceDetail::DeviceName, m_state.name);
    fillText(&detail, IOSDeviceDetail::ProductType, m_state.productType);
    fillText(&detail, IOSDeviceDetail::DeviceId, m_state.deviceId);
    fillText(&detail, IOSDeviceDetail::ActivationState, m_state.activationState);
    detail.llFreeSize = m_state.freeBytes;
    detail.llTotalSize = m_state.totalBytes;
    // A record handed out is never rewritten (another thread may be reading it): a change gives
    // a new record.
    if (!m_lastDetail || !sameDetail(*m_lastDetail, detail)) {
        // A changed detail becomes a new arena record that later calls return; while nothing
        // changes, each call returns the same pointer.
        m_lastDetail = m_detailArena.make(detail);
    }
    return m_lastDetail;
}

void SimPhone::GetDeviceInfo(IOSDeviceDetail **info)
{
    if (info) {
        *info = currentDetail();
    }
}

void SimPhone::GetDeviceDetailInfo(IOSDeviceDetail **info)
{
    if (info) {
        *info = currentDetail();
    }
}

// Backup, restore, erase-all and fill all hand out the same whole-device manager, but each
// accessor can be nulled on its own.
void SimPhone::GetBackupManager(IBackupManager **manager)
{
    if (manager && !managerNulled(kManagerBackup)) {
        *manager = &m_wholeDeviceManager;
    }
}

void SimPhone::GetRestoreManager(IRestoreManager **manager)
{
    if (manager && !managerNulled(kManagerRestore)) {
        *manager = &m_wholeDeviceManager;
    }
}

void SimPhone::GetEraseAllManager(IEraseAllManager **manager)
{
    if (manager && !managerNulled(kManagerEraseAll)) {
        *manager = &m_wholeDeviceManager;
    }
}

void SimPhone::GetPrivateDataManager(IPrivateDataManager **manager)
{
    if (manager && !managerNulled(kManagerPrivateData)) {
        *manager = &m_privateStore;
    }
}

void SimPhone::GetFillDataManager(IFillDataManager **manager)
{
    if (manager && !managerNulled(kManagerFill)) {
        *manager = &m_wholeDeviceManager;
    }
}

bool SimPhone::findMyiPhoneIsOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state.findMyiPhone;
}

bool SimPhone::backupEncryptIsOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state.backupEncrypted;
}

bool SimPhone::needInputPassword()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A password is needed exactly while the device is locked, for example from a restart's return
    // until its unlock.
    return m_state.locked;
}

void SimPhone::getCleanManager(int manager, SimCleanKind kind, IOneKeyCleanManager **out)
{
    // The output is left untouched when out is null or when that manager is nulled.
    if (out && !managerNulled(manager)) {
        *out = m_cleanManagers[static_cast<int>(kind)].get();
    }
}

void SimPhone::GetUserStorageFilesManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerUserStorage, SimCleanKind::UserStorage, manager);
}

void SimPhone::GetPhotoCachesManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerPhotoCaches, SimCleanKind::PhotoCaches, manager);
}

void SimPhone::GetDownloadedTempFilesManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerDownloadedTemp, SimCleanKind::DownloadedTempFiles, manager);
}

void SimPhone::GetCrashLogsManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerCrashLogs, SimCleanKind::CrashLogs, manager);
}

void SimPhone::GetPhotoCompressManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerPhotoCompress, SimCleanKind::CompressPhotos, manager);
}

void SimPhone::GetAppManager(IAppManager **manager)
{
    if (manager && !managerNulled(kManagerApp)) {
        *manager = &m_appManager;
    }
}

void SimPhone::GetLargeFilesManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerLargeFiles, SimCleanKind::LargeFiles, manager);
}

void SimPhone::GetCacheManager(IOneKeyCleanManager **manager)
{
    // The cache manager serves the TempFiles kind.
    getCleanManager(kManagerCache, SimCleanKind::TempFiles, manager);
}

void SimPhone::GetPhotoManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerPhoto, SimCleanKind::Photos, manager);
}

void SimPhone::GetiTunesCachesManager(IOneKeyCleanManager **manager)
{
    getCleanManager(kManagerITunesCaches, SimCleanKind::ITunesCaches, manager);
}

// The right password turns backup encryption off. The password is never logged or kept.
int SimPhone::DecryptBackup(std::string password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (password == m_state.backupPassword) {
        m_state.backupEncrypted = false;
        return 1;
    }
    // A wrong password returns 1 when decryptQuirk is set, though encryption stays on.
    return m_faults.decryptQuirk ? 1 : 0;
}

void SimPhone::wipeUserData()
{
    // The caller holds m_mutex. Each item and app gives back its size (negative sizes count as 0)
    // and leaves the live sets, and the private store is wiped.
    for (auto &list : m_state.items) {
        for (const CScanFileInfo *item : list) {
            m_state.freeBytes += nonNegative(item->llSize);
            m_state.liveFiles.retire(item);
        }
        list.clear();
    }
    for (const CScanAppInfo *app : m_state.apps) {
        m_state.freeBytes += nonNegative(app->llAppSize) + nonNegative(app->llDataSize);
        m_state.liveApps.retire(app);
    }
    m_state.apps.clear();
    m_privateStore.wipe();
    // Free space is capped at the total: with total 100, free 10, items 30 and apps 80, the sum
    // 120 is capped to 100.
    m_state.freeBytes = std::min(m_state.freeBytes, m_state.totalBytes);
}

// Erased private data frees its space; erased chat data also shrinks the app's data, which the
// app scan reports (WeChat may be listed under its Chinese name).
void SimPhone::releasePrivateBytes(const char *app, int64_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Free space never passes the total: with total 100, free 95 and bytes 10, free becomes 100.
    m_state.freeBytes = std::min(m_state.totalBytes, m_state.freeBytes + nonNegative(bytes));
    if (!app) {
        return;
    }
    const QString wanted = QString::fromLatin1(app);
    for (const CScanAppInfo *&listed : m_state.apps) {
        const QString name = QString::fromStdString(listed->strName);
        const bool match = name.compare(wanted, Qt::CaseInsensitive) == 0
            || (wanted == QLatin1String("WeChat") && name == QStringLiteral("微信"));
        // Only the first matching app shrinks.
        if (!match) {
            continue;
        }
        // The listed record is not changed in place. A smaller copy replaces it in the list and in
        // the live set, so holders of the old pointer still see the old data. The data size stops
        // at 0: 40 minus 100 gives 0.
        CScanAppInfo smaller = *listed;
        smaller.llDataSize = std::max<int64_t>(0, smaller.llDataSize - nonNegative(bytes));
        const CScanAppInfo *kept = keepApp(smaller);
        m_state.liveApps.retire(listed);
        m_state.liveApps.add(kept);
        listed = kept;
        return;
    }
}
