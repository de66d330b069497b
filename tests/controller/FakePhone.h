/*
 * Implements the device interfaces the controller asks for. Each manager request is answered
 * either with the phone itself or with one of nine FakeCleanManager objects built in the
 * constructor. Every job request, from the phone or from a clean manager, goes through makeJob: it
 * appends "make <name>" to the shared log and, unless noJob is set, builds a FakeJob carrying a
 * copy of the current script. Running that job appends "run <name>" and feeds each scripted
 * notice, in order, to the caller's callback. The phone owns every manager and job it made and
 * deletes them in its destructor, so pointers it hands out stay valid until then.
 */
#pragma once

// A scripted stand-in for one device of the device library: it records which managers and jobs
// were asked for, hands out jobs that play a scripted list of notifications to their callback, and
// can be told to give no manager or no job.

#include "NullPhone.h"

#include <PhonePrivacyClean.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One scripted notification. type is cast to CallBackType when played; the two parameters and the
// data pointer reach OnStateChange unchanged, and the data pointer is not owned.
struct FakeNotice
{
    int type = 0;
    uint64_t param1 = 0;
    uint64_t param2 = 0;
    void *data = nullptr;
};

// Keeps the callback and log pointers without owning them. The log belongs to the phone, which
// also deletes the job, so the log outlives it.
class FakeJob final : public ITask
{
public:
    FakeJob(QString name, CCallBack *callback, QList<FakeNotice> script, QStringList *log)
        : m_name(std::move(name))
        , m_callback(callback)
        , m_script(std::move(script))
        , m_log(log)
    {
    }
    virtual ~FakeJob() = default;

    // Plays the whole script on every call, so running a job twice logs "run" twice and repeats
    // every notice.
    void Run() override
    {
        m_log->append(QStringLiteral("run %1").arg(m_name));
        for (const FakeNotice &notice : m_script) {
            answers.append(m_callback->OnStateChange(static_cast<CallBackType>(notice.type), notice.param1,
                                                     notice.param2, notice.data));
        }
    }

    // The return values of OnStateChange, one per notice in script order. They accumulate across
    // runs and are never cleared.
    QList<int> answers;

private:
    QString m_name;
    CCallBack *m_callback;
    QList<FakeNotice> m_script;
    QStringList *m_log;
};

// One manager per kind name. Its four job methods forward to the phone's makeJob with names such
// as "Scan:largeFiles", and the selection calls only record their input so tests can compare it.
class FakeCleanManager final : public IOneKeyCleanManager
{
public:
    FakeCleanManager(class FakePhone *phone, QString kind)
        : m_phone(phone)
        , m_kind(std::move(kind))
    {
    }
    virtual ~FakeCleanManager() = default;

    ITask *Scan(CCallBack *callback) override;
    ITask *Clean(CCallBack *callback) override;
    ITask *ProcessSelected(CCallBack *callback) override;
    // Records the item's path, not its name; the item itself is only read.
    void AddSelectedItem(CScanFileInfo *item) override { added.append(QString::fromStdString(item->strPath)); }
    ITask *ExportSelected(CCallBack *callback) override;
    void SetBackupPath(std::string path) override { backupPath = QString::fromStdString(path); }

    QString kindName() const { return m_kind; }

    // Paths from AddSelectedItem in call order, with duplicates kept.
    QStringList added;
    QString backupPath;

private:
    // Not owned: the phone owns this manager and deletes it.
    class FakePhone *m_phone;
    QString m_kind;
};

// Implements every non-clean manager interface itself, so each Get*Manager for those kinds hands
// out this object cast to the requested base.
class FakePhone final : public NullPhone,
                        public IBackupManager,
                        public IRestoreManager,
                        public IEraseAllManager,
                        public IFillDataManager,
                        public IAppManager
{
public:
    // Creates the nine clean managers once. These kind names must match the ones the getters and
    // tests look up, because cleanManager returns null for any other name.
    FakePhone()
    {
        for (const char *kind : {"userStorage", "photoCaches", "downloadTemp", "crashLogs", "photoCompress",
                                 "largeFiles", "cache", "photo", "iTunesCaches"}) {
            m_cleanManagers.push_back(new FakeCleanManager(this, QLatin1String(kind)));
        }
    }
    // Deletes the managers and every job made so far. Pointers the controller got from this phone
    // are invalid afterwards.
    virtual ~FakePhone()
    {
        for (FakeCleanManager *manager : m_cleanManagers) {
            delete manager;
        }
        for (FakeJob *job : m_jobs) {
            delete job;
        }
    }

    // What the next job plays, and what the library refuses.
    QList<FakeNotice> script;
    // When set, every Get*Manager leaves the caller's pointer untouched rather than writing null,
    // so the caller sees whatever it initialised the pointer to.
    bool noManager = false;
    // When set, makeJob still logs "make" but returns null.
    bool noJob = false;
    QStringList log; // "make X", "run X"
    // Returned by address from both detail getters, so a test's later edits are seen through the
    // pointer already handed out.
    IOSDeviceDetail detail;
    bool noDetail = false;
    bool findMyiPhone = false;
    bool backupEncrypted = false;
    bool locked = false;
    // Returned as is by DecryptBackup.
    int decryptAnswer = 0;
    // Every password passed to DecryptBackup, as the bytes of the std::string.
    QList<QByteArray> passwords;
    QStringList uninstalled;

    // Linear search by kind name: returns the first match, or null for an unknown kind.
    FakeCleanManager *cleanManager(const QString &kind) const
    {
        for (FakeCleanManager *manager : m_cleanManagers) {
            if (manager->kindName() == kind) {
                return manager;
            }
        }
        return nullptr;
    }

    // The script is copied into the job when it is made, so changing script afterwards affects
    // only later jobs. Logging comes before the noJob check, so a refused job still leaves "make
    // X".
    ITask *makeJob(const QString &name, CCallBack *callback)
    {
        log.append(QStringLiteral("make %1").arg(name));
        if (noJob) {
            return nullptr;
        }
        auto *job = new FakeJob(name, callback, script, &log);
        m_jobs.push_back(job);
        return job;
    }

    ITask *Connect(CCallBack *callback) override { return makeJob("Connect", callback); }
    // With noDetail the out pointer is set to null, unlike the manager getters, which leave it
    // alone.
    void GetDeviceInfo(IOSDeviceDetail **info) override { *info = noDetail ? nullptr : &detail; }
    void GetBackupManager(IBackupManager **manager) override { give(manager, static_cast<IBackupManager *>(this)); }
    void GetRestoreManager(IRestoreManager **manager) override { give(manager, static_cast<IRestoreManager *>(this)); }
    void GetEraseAllManager(IEraseAllManager **manager) override
    {
        give(manager, static_cast<IEraseAllManager *>(this));
    }
    void GetFillDataManager(IFillDataManager **manager) override
    {
        give(manager, static_cast<IFillDataManager *>(this));
    }
    bool findMyiPhoneIsOpen() override { return findMyiPhone; }
    bool backupEncryptIsOpen() override { return backupEncrypted; }
    bool needInputPassword() override { return locked; }
    void GetDeviceDetailInfo(IOSDeviceDetail **info) override { *info = noDetail ? nullptr : &detail; }
    void GetUserStorageFilesManager(IOneKeyCleanManager **m) override { give(m, kind("userStorage")); }
    void GetPhotoCachesManager(IOneKeyCleanManager **m) override { give(m, kind("photoCaches")); }
    void GetDownloadedTempFilesManager(IOneKeyCleanManager **m) override { give(m, kind("downloadTemp")); }
    void GetCrashLogsManager(IOneKeyCleanManager **m) override { give(m, kind("crashLogs")); }
    void GetPhotoCompressManager(IOneKeyCleanManager **m) override { give(m, kind("photoCompress")); }
    void GetAppManager(IAppManager **manager) override { give(manager, static_cast<IAppManager *>(this)); }
    void GetLargeFilesManager(IOneKeyCleanManager **m) override { give(m, kind("largeFiles")); }
    void GetCacheManager(IOneKeyCleanManager **m) override { give(m, kind("cache")); }
    void GetPhotoManager(IOneKeyCleanManager **m) override { give(m, kind("photo")); }
    void GetiTunesCachesManager(IOneKeyCleanManager **m) override { give(m, kind("iTunesCaches")); }
    int DecryptBackup(std::string password) override
    {
        passwords.append(QByteArray::fromStdString(password));
        return decryptAnswer;
    }

    ITask *Backup(CCallBack *callback) override { return makeJob("Backup", callback); }
    // The type is folded into the job name; type 1 logs "make Restore:1".
    ITask *Restore(int type, CCallBack *callback) override
    {
        return makeJob(QStringLiteral("Restore:%1").arg(type), callback);
    }
    ITask *EraseStep1(CCallBack *callback) override { return makeJob("EraseStep1", callback); }
    ITask *EraseStep2(CCallBack *callback) override { return makeJob("EraseStep2", callback); }
    ITask *EraseStep3(CCallBack *callback) override { return makeJob("EraseStep3", callback); }
    ITask *EraseStep4(CCallBack *callback) override { return makeJob("EraseStep4", callback); }
    ITask *FillData(CCallBack *callback) override { return makeJob("FillData", callback); }
    ITask *Scan(CCallBack *callback) override { return makeJob("Scan:apps", callback); }
    ITask *Uninstall(CCallBack *callback, CScanAppInfo *app) override
    {
        uninstalled.append(QString::fromStdString(app->strID));
        return makeJob("Uninstall", callback);
    }

private:
    // A null manager, such as kind() returns for an unknown name, is written through like any
    // other when noManager is clear.
    template <typename T>
    void give(T **target, T *manager)
    {
        if (!noManager) {
            *target = manager;
        }
    }
    // Returns the interface type so that give deduces T as IOneKeyCleanManager.
    IOneKeyCleanManager *kind(const char *name) const { return cleanManager(QLatin1String(name)); }

    std::vector<FakeCleanManager *> m_cleanManagers;
    std::vector<FakeJob *> m_jobs;
};

// Kind "cache" gives "make Scan:cache". The three methods below follow the same pattern with their
// own prefix.
inline ITask *FakeCleanManager::Scan(CCallBack *callback)
{
    return m_phone->makeJob(QStringLiteral("Scan:%1").arg(m_kind), callback);
}

inline ITask *FakeCleanManager::Clean(CCallBack *callback)
{
    return m_phone->makeJob(QStringLiteral("Clean:%1").arg(m_kind), callback);
}

inline ITask *FakeCleanManager::ProcessSelected(CCallBack *callback)
{
    return m_phone->makeJob(QStringLiteral("ProcessSelected:%1").arg(m_kind), callback);
}

inline ITask *FakeCleanManager::ExportSelected(CCallBack *callback)
{
    return m_phone->makeJob(QStringLiteral("ExportSelected:%1").arg(m_kind), callback);
}
