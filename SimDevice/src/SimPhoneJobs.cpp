#include "SimPhone.h"

#include "SimFiles.h"
#include "SimHub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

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

// Extra time granted after the backup process dies, so that a cancel request made together with
// the stop is in place before the job reports.
constexpr int kStopGraceMs = 200;

void sleepMs(int ms)
{
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

int64_t nonNegative(int64_t value)
{
    return value > 0 ? value : 0;
}

void fillText(IOSDeviceDetail *detail, int field, const std::string &text)
{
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

// One run of a job: counts notifications, applies the removal fault and paces the steps.
class JobRun
{
public:
    JobRun(SimPhone *phone, SimJobKind kind, CCallBack *callback)
        : m_phone(phone)
        , m_callback(callback)
    {
        std::lock_guard<std::mutex> lock(phone->mutex());
        m_detachAfter = phone->faults().detachAfter[kind];
        m_failure = phone->faults().failure[kind];
        m_stepMs = phone->state().timings.stepMs;
    }

    int failure() const { return m_failure; }

    int notify(CallBackType type, uint64_t param1 = 0, uint64_t param2 = 0, void *data = nullptr)
    {
        const int answer = m_callback ? m_callback->OnStateChange(type, param1, param2, data) : 0;
        ++m_sent;
        if (m_detachAfter >= 0 && m_sent >= m_detachAfter) {
            m_detachAfter = -1;
            m_phone->setAttached(false);
        }
        return answer;
    }

    bool deviceGone() { return !m_phone->isAttached(); }

    // Waits one step; false when the backup process stopped meanwhile.
    bool pause(SimBackupProcess *process = nullptr)
    {
        int left = m_phone->hub()->stepDelay(m_stepMs);
        do {
            if (process && process->stopped()) {
                sleepMs(kStopGraceMs);
                return false;
            }
            const int slice = std::min(left, 10);
            sleepMs(slice);
            left -= slice;
        } while (left > 0);
        return !(process && process->stopped());
    }

private:
    SimPhone *m_phone;
    CCallBack *m_callback;
    int m_sent = 0;
    int m_detachAfter = -1;
    int m_failure = 0;
    int m_stepMs = 0;
};

// Backup endings are repeated while the answer is cancel: the program's backup callback stays
// alive when it answers -1 and reports only the notification after it.
void sendBackupFinal(JobRun &run, CallBackType type, int64_t code)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (run.notify(type, static_cast<uint64_t>(code)) != CALLBACK_ANSWER_CANCEL) {
            return;
        }
    }
}

uint64_t errorParam(int code)
{
    return static_cast<uint64_t>(static_cast<int64_t>(code));
}

// The program reads an app's icon from appIconTemp/<name>.png in its temporary folder
// ($XDG_DATA_HOME/corvane/temp/). Only a name that is one harmless path component names a file:
// no "/", "\\", NUL or control character, not "." or "..", at most 200 characters.
bool isIconFileName(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.size() > 200) {
        return false;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

QString iconFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    }
    return QDir(dataHome).filePath(QStringLiteral("corvane/temp/appIconTemp"));
}

// Writes the icon of every app that has one and whose icon file is missing.
void writeAppIcons(const std::vector<SimAppSpec> &apps)
{
    const QDir folder(iconFolder());
    for (const SimAppSpec &app : apps) {
        const QString name = QString::fromStdString(app.name);
        if (app.icon.isEmpty() || !isIconFileName(name)) {
            continue;
        }
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (QFileInfo::exists(path) || !folder.mkpath(QStringLiteral("."))) {
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(simEmbeddedIcon(app.icon));
        }
    }
}

} // namespace

int simRunningJob()
{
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
        m_body();
    }
}

// ---------------------------------------------------------------------------------------------
// Managers

SimCleanManager::SimCleanManager(SimPhone *phone, SimCleanKind kind)
    : m_phone(phone)
    , m_kind(kind)
{
}

ITask *SimCleanManager::Scan(CCallBack *callback)
{
    const SimCleanKind kind = m_kind;
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobScan, std::string("Scan:") + simCleanKindKey(kind),
                          [phone, kind, callback] { phone->runScan(kind, callback); });
}

ITask *SimCleanManager::Clean(CCallBack *callback)
{
    const SimCleanKind kind = m_kind;
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobClean, std::string("Clean:") + simCleanKindKey(kind),
                          [phone, kind, callback] { phone->runClean(kind, callback); });
}

ITask *SimCleanManager::ProcessSelected(CCallBack *callback)
{
    return takeSelection(callback, true);
}

void SimCleanManager::AddSelectedItem(CScanFileInfo *item)
{
    if (item) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_selected.push_back(*item);
    }
}

ITask *SimCleanManager::ExportSelected(CCallBack *callback)
{
    return takeSelection(callback, false);
}

void SimCleanManager::SetBackupPath(std::string path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backupPath = std::move(path);
}

// The job takes the items added so far; the next job starts with an empty selection.
ITask *SimCleanManager::takeSelection(CCallBack *callback, bool removeOrCompress)
{
    std::vector<CScanFileInfo> selected;
    std::string backupPath;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        selected.swap(m_selected);
        backupPath = m_backupPath;
    }
    const SimCleanKind kind = m_kind;
    SimPhone *phone = m_phone;
    const SimJobKind job = removeOrCompress ? SimJobProcessSelected : SimJobExportSelected;
    const std::string label = std::string(removeOrCompress ? "ProcessSelected:" : "ExportSelected:")
        + simCleanKindKey(kind);
    return phone->makeJob(job, label, [phone, kind, removeOrCompress, selected, backupPath, callback] {
        phone->runSelected(kind, removeOrCompress, selected, backupPath, callback);
    });
}

SimAppManager::SimAppManager(SimPhone *phone)
    : m_phone(phone)
{
}

ITask *SimAppManager::Scan(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobAppScan, "AppScan", [phone, callback] { phone->runAppScan(callback); });
}

ITask *SimAppManager::Uninstall(CCallBack *callback, CScanAppInfo *app)
{
    if (!app) {
        return nullptr;
    }
    SimPhone *phone = m_phone;
    const CScanAppInfo *request = nullptr;
    {
        std::lock_guard<std::mutex> lock(phone->mutex());
        request = phone->keepApp(*app);
    }
    return phone->makeJob(SimJobUninstall, "Uninstall",
                          [phone, request, callback] { phone->runUninstall(request, callback); });
}

SimWholeDeviceManager::SimWholeDeviceManager(SimPhone *phone)
    : m_phone(phone)
{
}

ITask *SimWholeDeviceManager::Backup(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobBackup, "Backup", [phone, callback] { phone->runBackup(callback); });
}

ITask *SimWholeDeviceManager::Restore(int type, CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobRestore, "Restore:" + std::to_string(type),
                          [phone, type, callback] { phone->runRestore(type, callback); });
}

ITask *SimWholeDeviceManager::EraseStep1(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep1, "EraseStep1", [phone, callback] { phone->runEraseStep(1, callback); });
}

ITask *SimWholeDeviceManager::EraseStep2(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep2, "EraseStep2", [phone, callback] { phone->runEraseStep(2, callback); });
}

ITask *SimWholeDeviceManager::EraseStep3(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep3, "EraseStep3", [phone, callback] { phone->runEraseStep(3, callback); });
}

ITask *SimWholeDeviceManager::EraseStep4(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobEraseStep4, "EraseStep4", [phone, callback] { phone->runEraseStep(4, callback); });
}

ITask *SimWholeDeviceManager::FillData(CCallBack *callback)
{
    SimPhone *phone = m_phone;
    return phone->makeJob(SimJobFill, "FillData", [phone, callback] { phone->runFill(callback); });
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
    for (int kind = 0; kind < kSimCleanKindCount; ++kind) {
        m_cleanManagers.push_back(std::make_unique<SimCleanManager>(this, static_cast<SimCleanKind>(kind)));
    }
    resetToSpec();
}

QString SimPhone::thumbnailFolder() const
{
    return QDir(simDataHome()).filePath(QStringLiteral("corvane/simdevice/") + simSafeFileName(m_setup.deviceId));
}

void SimPhone::resetToSpec()
{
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
                item.strThumbPath = QDir(thumbs).filePath(file.image + QStringLiteral(".jpg")).toStdString();
            }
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
        const CScanAppInfo *kept = keepApp(app);
        s.apps.push_back(kept);
        s.liveApps.add(kept);
    }
    m_faults = SimFaults();
    m_faults.privacyCleanMissing = !m_setup.privacyClean;
    m_restartOverride = {{-2, -2, -2}};
    m_privateStore.reset(m_setup.privateData, QString::fromStdString(m_setup.deviceId),
                         QDir(thumbs).filePath(QStringLiteral("private")));
}

const CScanFileInfo *SimPhone::addItem(SimCleanKind kind, const CScanFileInfo &item)
{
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
    m_hub->changePresence(this, attached ? 1 : 0, [this, attached] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.attached = attached;
    });
}

void SimPhone::setRestartOverride(int leaveMs, int returnMs, int unlockMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
            leaveMs = m_hub->scaled(leaveMs);
            returnMs = returnMs < 0 ? -1 : m_hub->scaled(returnMs);
            unlockMs = unlockMs < 0 ? -1 : m_hub->scaled(unlockMs);
        }
    }
    SimHub *hub = m_hub;
    hub->schedule(std::max(leaveMs, 0), [this, hub, returnMs, unlockMs] {
        setAttached(false);
        if (returnMs < 0) {
            return;
        }
        hub->schedule(returnMs, [this, hub, unlockMs] {
            hub->changePresence(this, 1, [this] {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_state.attached = true;
                m_state.locked = true;
            });
            if (unlockMs >= 0) {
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
    if (m_faults.nullJob[kind]) {
        return nullptr;
    }
    SimHub *hub = m_hub;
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
    return m_state.locked;
}

void SimPhone::getCleanManager(int manager, SimCleanKind kind, IOneKeyCleanManager **out)
{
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
    return m_faults.decryptQuirk ? 1 : 0;
}

void SimPhone::wipeUserData()
{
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
    m_state.freeBytes = std::min(m_state.freeBytes, m_state.totalBytes);
}

// Erased private data frees its space; erased chat data also shrinks the app's data, which the
// app scan reports (WeChat may be listed under its Chinese name).
void SimPhone::releasePrivateBytes(const char *app, int64_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.freeBytes = std::min(m_state.totalBytes, m_state.freeBytes + nonNegative(bytes));
    if (!app) {
        return;
    }
    const QString wanted = QString::fromLatin1(app);
    for (const CScanAppInfo *&listed : m_state.apps) {
        const QString name = QString::fromStdString(listed->strName);
        const bool match = name.compare(wanted, Qt::CaseInsensitive) == 0
            || (wanted == QLatin1String("WeChat") && name == QStringLiteral("微信"));
        if (!match) {
            continue;
        }
        CScanAppInfo smaller = *listed;
        smaller.llDataSize = std::max<int64_t>(0, smaller.llDataSize - nonNegative(bytes));
        const CScanAppInfo *kept = keepApp(smaller);
        m_state.liveApps.retire(listed);
        m_state.liveApps.add(kept);
        listed = kept;
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Job bodies

void SimPhone::runConnect(CCallBack *callback)
{
    JobRun run(this, SimJobConnect, callback);
    CallBackType type = CALLBACK_CONNECTED;
    int trustDelay = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_state.attached) {
            type = CALLBACK_JOB_FAILED;
        } else if (!m_faults.connectOutcomes.empty()) {
            type = static_cast<CallBackType>(m_faults.connectOutcomes.front());
            m_faults.connectOutcomes.erase(m_faults.connectOutcomes.begin());
        } else if (!m_state.trusted) {
            type = CALLBACK_NEED_TRUST;
            if (!m_state.trustPending && m_state.timings.trustAfterMs >= 0) {
                m_state.trustPending = true;
                trustDelay = m_hub->scaled(m_state.timings.trustAfterMs);
            }
        }
    }
    if (trustDelay >= 0) {
        m_hub->schedule(trustDelay, [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_state.trustPending) {
                m_state.trusted = true;
                m_state.trustPending = false;
            }
        });
    }
    run.notify(type, type == CALLBACK_JOB_FAILED ? errorParam(DEVICE_ERROR_DISCONNECTED) : 0);
}

void SimPhone::runBackup(CCallBack *callback)
{
    JobRun run(this, SimJobBackup, callback);
    int steps = 0;
    int refusal = 0;
    QString deviceId;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        steps = m_state.progressSteps;
        deviceId = simSafeFileName(m_state.deviceId);
        if (!m_state.attached) {
            refusal = DEVICE_ERROR_DISCONNECTED;
        } else if (!m_state.trusted) {
            refusal = DEVICE_ERROR_NOT_TRUSTED;
        } else if (m_state.locked) {
            refusal = DEVICE_ERROR_LOCKED;
        }
    }
    if (refusal != 0) {
        sendBackupFinal(run, CALLBACK_BACKUP_FAILED, refusal);
        return;
    }
    SimBackupProcess process(m_hub->helperProgram());
    m_hub->setBackupProcess(process.pid());
    struct ClearPid
    {
        SimHub *hub;
        ~ClearPid() { hub->setBackupProcess(0); }
    } clearPid{m_hub};

    for (int i = 0; i <= steps; ++i) {
        if (run.failure() != 0 && i == steps / 2) {
            sendBackupFinal(run, CALLBACK_BACKUP_FAILED, run.failure());
            return;
        }
        if (run.notify(CALLBACK_BACKUP_PROGRESS, static_cast<uint64_t>(100 * i / steps)) == CALLBACK_ANSWER_CANCEL) {
            sendBackupFinal(run, CALLBACK_BACKUP_FAILED, DEVICE_ERROR_CANCELLED);
            return;
        }
        if (run.deviceGone()) {
            sendBackupFinal(run, CALLBACK_BACKUP_FAILED, DEVICE_ERROR_DISCONNECTED);
            return;
        }
        if (i < steps && !run.pause(&process)) {
            sendBackupFinal(run, CALLBACK_BACKUP_FAILED, DEVICE_ERROR_CANCELLED);
            return;
        }
    }

    // The backup copy of the device: what a restore brings back.
    QJsonObject manifest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        manifest.insert(QStringLiteral("deviceId"), QString::fromStdString(m_state.deviceId));
        manifest.insert(QStringLiteral("name"), QString::fromStdString(m_state.name));
        manifest.insert(QStringLiteral("productType"), QString::fromStdString(m_state.productType));
        manifest.insert(QStringLiteral("usedBytes"), static_cast<double>(m_state.totalBytes - m_state.freeBytes));
        manifest.insert(QStringLiteral("apps"), static_cast<int>(m_state.apps.size()));
    }
    const QString folder = QDir(simHomeFolder()).filePath(QStringLiteral("Corvane_backup_cache/") + deviceId);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("Manifest.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(manifest).toJson()) < 0) {
        sendBackupFinal(run, CALLBACK_BACKUP_FAILED, -36);
        return;
    }
    file.close();
    sendBackupFinal(run, CALLBACK_BACKUP_FINISHED, 0);
}

void SimPhone::runRestore(int, CCallBack *callback)
{
    JobRun run(this, SimJobRestore, callback);
    int steps = 0;
    int refusal = 0;
    SimTimings timings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        steps = m_state.progressSteps;
        timings = m_state.timings;
        if (!m_state.attached) {
            refusal = DEVICE_ERROR_DISCONNECTED;
        } else if (m_state.locked) {
            refusal = DEVICE_ERROR_LOCKED;
        }
    }
    if (refusal != 0) {
        run.notify(CALLBACK_RESTORE_FAILED, errorParam(refusal));
        return;
    }
    SimBackupProcess process(m_hub->helperProgram());
    m_hub->setBackupProcess(process.pid());
    struct ClearPid
    {
        SimHub *hub;
        ~ClearPid() { hub->setBackupProcess(0); }
    } clearPid{m_hub};

    for (int i = 0; i <= steps; ++i) {
        if (run.failure() != 0 && i == steps / 2) {
            run.notify(CALLBACK_RESTORE_FAILED, errorParam(run.failure()));
            return;
        }
        // A cancelled restore ends silently: the program has already left the restore screen.
        if (run.notify(CALLBACK_RESTORE_PROGRESS, static_cast<uint64_t>(100 * i / steps)) == CALLBACK_ANSWER_CANCEL) {
            return;
        }
        if (run.deviceGone()) {
            run.notify(CALLBACK_RESTORE_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (i < steps && !run.pause(&process)) {
            run.notify(CALLBACK_RESTORE_FAILED, errorParam(DEVICE_ERROR_CANCELLED));
            return;
        }
    }
    run.notify(CALLBACK_RESTORE_RESTARTING);
    scheduleRestart(timings.restartLeaveMs, timings.restartReturnMs, timings.unlockAfterMs);
}

void SimPhone::runFill(CCallBack *callback)
{
    JobRun run(this, SimJobFill, callback);
    int steps = 0;
    int64_t total = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        steps = m_state.progressSteps;
        total = m_state.freeBytes;
        if (!m_state.attached) {
            steps = -1;
        }
    }
    if (steps < 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    // A pass fills the free space and gives it back at its end.
    auto setUsed = [this, total](int64_t used) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.freeBytes = total - used;
    };
    for (int i = 1; i <= steps; ++i) {
        if (run.failure() != 0 && i == (steps + 1) / 2) {
            setUsed(0);
            run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
            return;
        }
        const int64_t done = total / steps * i + (i == steps ? total % steps : 0);
        setUsed(done);
        // The fill callback frees itself when it answers cancel: nothing more is sent.
        if (run.notify(CALLBACK_ITEM_DONE, static_cast<uint64_t>(done), static_cast<uint64_t>(total))
            == CALLBACK_ANSWER_CANCEL) {
            setUsed(0);
            return;
        }
        if (run.deviceGone()) {
            setUsed(0);
            run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (i < steps) {
            run.pause();
        }
    }
    setUsed(0);
    run.notify(CALLBACK_CONNECTED);
}

void SimPhone::runEraseStep(int step, CCallBack *callback)
{
    static const SimJobKind kinds[] = {SimJobEraseStep1, SimJobEraseStep2, SimJobEraseStep3, SimJobEraseStep4};
    static const CallBackType endings[] = {CALLBACK_ERASE_STEP1_FINISHED, CALLBACK_ERASE_STEP2_FINISHED,
                                           CALLBACK_ERASE_STEP3_FINISHED, CALLBACK_ERASE_STEP4_FINISHED};
    JobRun run(this, kinds[step - 1], callback);
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    if (run.failure() != 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
        return;
    }
    run.pause();
    if (step == 1) {
        std::lock_guard<std::mutex> lock(m_mutex);
        wipeUserData();
    }
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    run.notify(endings[step - 1]);
}

void SimPhone::runScan(SimCleanKind kind, CCallBack *callback)
{
    JobRun run(this, SimJobScan, callback);
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    if (run.failure() != 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
        return;
    }
    std::vector<const CScanFileInfo *> items;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        items = m_state.items[static_cast<int>(kind)];
    }
    // Thumbnails are host files the program opens; put back any that went missing.
    for (const CScanFileInfo *item : items) {
        if (!item->strThumbPath.empty()) {
            const QString path = QString::fromStdString(item->strThumbPath);
            if (!QFileInfo::exists(path)) {
                const QFileInfo info(path);
                simWriteUniqueFile(info.absolutePath(), info.fileName(), simEmbeddedImage(info.completeBaseName()));
            }
        }
    }
    for (const CScanFileInfo *item : items) {
        const int answer = run.notify(CALLBACK_ITEM_FOUND, 0, 0, const_cast<CScanFileInfo *>(item));
        if (run.deviceGone()) {
            run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (answer == CALLBACK_ANSWER_CANCEL) {
            break;
        }
        run.pause();
    }
    run.notify(CALLBACK_JOB_FINISHED);
}

void SimPhone::runClean(SimCleanKind kind, CCallBack *callback)
{
    JobRun run(this, SimJobClean, callback);
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    if (run.failure() != 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
        return;
    }
    // An item a test made stuck is passed over: it stays, gets no notification, and the job fails.
    bool allRemoved = true;
    for (;;) {
        const CScanFileInfo *item = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto &list = m_state.items[static_cast<int>(kind)];
            const auto next = std::find_if(list.begin(), list.end(), [this](const CScanFileInfo *candidate) {
                return m_faults.stuckItems.count(candidate->strPath) == 0;
            });
            if (next == list.end()) {
                allRemoved = list.empty();
                break;
            }
            item = *next;
            list.erase(next);
            m_state.liveFiles.retire(item);
            m_state.freeBytes = std::min(m_state.totalBytes, m_state.freeBytes + nonNegative(item->llSize));
        }
        const int answer = run.notify(CALLBACK_ITEM_DONE, 0, 0, const_cast<CScanFileInfo *>(item));
        if (run.deviceGone()) {
            run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (answer == CALLBACK_ANSWER_CANCEL) {
            break;
        }
        run.pause();
    }
    run.notify(allRemoved ? CALLBACK_JOB_FINISHED : CALLBACK_JOB_FAILED);
}

void SimPhone::runSelected(SimCleanKind kind, bool removeOrCompress, const std::vector<CScanFileInfo> &selected,
                           const std::string &backupPath, CCallBack *callback)
{
    const SimJobKind jobKind = removeOrCompress ? SimJobProcessSelected : SimJobExportSelected;
    JobRun run(this, jobKind, callback);
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    if (run.failure() != 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
        return;
    }
    const bool compress = kind == SimCleanKind::CompressPhotos;
    const QString subFolder = compress     ? QStringLiteral("Compress")
        : kind == SimCleanKind::LargeFiles ? QStringLiteral("Large")
                                           : QStringLiteral("Export");
    QString folder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!backupPath.empty()) {
            folder = QDir(QString::fromStdString(backupPath))
                         .filePath(simSafeFileName(m_state.deviceId) + QLatin1Char('/') + subFolder);
        }
    }
    bool allWritten = true;
    for (const CScanFileInfo &wanted : selected) {
        // Only items the device still holds are worked on; anything else is ignored.
        const CScanFileInfo *item = nullptr;
        bool stuck = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const CScanFileInfo *candidate : m_state.items[static_cast<int>(kind)]) {
                if (candidate->strPath == wanted.strPath) {
                    item = candidate;
                    break;
                }
            }
            stuck = m_faults.stuckItems.count(wanted.strPath) != 0;
        }
        if (!item) {
            continue;
        }
        if (stuck) {
            allWritten = false; // copied nowhere: no report, and it stays on the device
            continue;
        }
        QByteArray content;
        if (!item->strThumbPath.empty()) {
            content = simEmbeddedImage(QFileInfo(QString::fromStdString(item->strThumbPath)).completeBaseName());
        }
        if (content.isEmpty()) {
            content = QByteArray("Copy of ") + QByteArray::fromStdString(item->strPath) + '\n';
        }
        const QString name = simSafeFileName(item->strName.empty() ? item->strPath : item->strName);
        if (folder.isEmpty() || simWriteUniqueFile(folder, name, content).isEmpty()) {
            allWritten = false; // no report for an item that was not copied, and it stays on the device
            continue;
        }

        const CScanFileInfo *reported = item;
        int answer = 0;
        if (compress) {
            answer = run.notify(CALLBACK_ITEM_EXPORTED, 0, 0, const_cast<CScanFileInfo *>(item));
            if (run.deviceGone()) {
                run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
                return;
            }
            if (answer == CALLBACK_ANSWER_CANCEL) {
                break;
            }
            // The photo shrinks to a quarter. The report carries the photo as it was before, size
            // included: the receiver counts three quarters of that size as saved.
            const CScanFileInfo before = *item;
            std::lock_guard<std::mutex> lock(m_mutex);
            auto &list = m_state.items[static_cast<int>(kind)];
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            m_state.liveFiles.retire(item);
            m_state.freeBytes = std::min(m_state.totalBytes,
                                         m_state.freeBytes + nonNegative(before.llSize - before.llSize / 4));
            reported = m_fileArena.make(before);
        } else if (removeOrCompress) {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto &list = m_state.items[static_cast<int>(kind)];
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            m_state.liveFiles.retire(item);
            m_state.freeBytes = std::min(m_state.totalBytes, m_state.freeBytes + nonNegative(item->llSize));
        }
        answer = run.notify(CALLBACK_ITEM_DONE, 0, 0, const_cast<CScanFileInfo *>(reported));
        if (run.deviceGone()) {
            run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (answer == CALLBACK_ANSWER_CANCEL) {
            break;
        }
        run.pause();
    }
    run.notify(allWritten ? CALLBACK_JOB_FINISHED : CALLBACK_JOB_FAILED);
}

void SimPhone::runAppScan(CCallBack *callback)
{
    JobRun run(this, SimJobAppScan, callback);
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    if (run.failure() != 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
        return;
    }
    // While the device is locked the scan asks again and again: 256 looks at the lock once more,
    // 512 gives up.
    for (;;) {
        int noticeMs = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_state.locked && m_faults.appScanLockRounds <= 0) {
                break;
            }
            noticeMs = std::max(1, m_hub->stepDelay(m_state.timings.lockNoticeMs));
        }
        const int answer = run.notify(CALLBACK_DEVICE_LOCKED);
        if (run.deviceGone()) {
            run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (answer == CALLBACK_ANSWER_LOCK_GIVE_UP) {
            run.notify(CALLBACK_VIEW_RETURN);
            run.notify(CALLBACK_JOB_FINISHED);
            return;
        }
        if (answer == CALLBACK_ANSWER_CANCEL) {
            run.notify(CALLBACK_JOB_FINISHED);
            return;
        }
        if (answer == CALLBACK_ANSWER_LOCK_RETRY) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_faults.appScanLockRounds > 0) {
                --m_faults.appScanLockRounds;
            }
            continue;
        }
        sleepMs(noticeMs);
    }
    std::vector<const CScanAppInfo *> apps;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        apps = m_state.apps;
    }
    writeAppIcons(m_setup.apps);
    for (const CScanAppInfo *app : apps) {
        const int answer = run.notify(CALLBACK_ITEM_FOUND, 0, 0, const_cast<CScanAppInfo *>(app));
        if (run.deviceGone()) {
            run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
            return;
        }
        if (answer == CALLBACK_ANSWER_CANCEL) {
            break;
        }
        run.pause();
    }
    run.notify(CALLBACK_JOB_FINISHED);
}

void SimPhone::runUninstall(const CScanAppInfo *request, CCallBack *callback)
{
    JobRun run(this, SimJobUninstall, callback);
    const CScanAppInfo *removed = nullptr;
    int failure = run.failure();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto appFailure = m_faults.uninstallFailure.find(request->strID);
        if (failure == 0 && appFailure != m_faults.uninstallFailure.end()) {
            failure = appFailure->second;
        }
        if (m_state.attached && failure == 0) {
            for (const CScanAppInfo *app : m_state.apps) {
                if (app->strID == request->strID) {
                    removed = app;
                    break;
                }
            }
        }
        if (removed) {
            m_state.apps.erase(std::remove(m_state.apps.begin(), m_state.apps.end(), removed), m_state.apps.end());
            m_state.liveApps.retire(removed);
            m_state.freeBytes = std::min(m_state.totalBytes,
                                         m_state.freeBytes + nonNegative(removed->llAppSize)
                                             + nonNegative(removed->llDataSize));
        }
    }
    run.pause();
    if (removed) {
        run.notify(CALLBACK_JOB_FINISHED, 0, 0, const_cast<CScanAppInfo *>(removed));
    } else {
        run.notify(CALLBACK_JOB_FAILED, errorParam(failure), 0, const_cast<CScanAppInfo *>(request));
    }
}
