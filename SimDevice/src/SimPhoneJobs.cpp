// The bodies of a simulated device's jobs: connect, backup, restore, fill, the erase steps, the
// quick-clean scans and cleans, the app scan and the removal of an app.
#include "SimPhone.h"

#include "SimFiles.h"
#include "SimHub.h"
#include "SimSizes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Extra time granted after the backup process dies, so that a cancel request made together with
// the stop is in place before the job reports.
constexpr int kStopGraceMs = 200;

// Zero or negative durations return at once, so a step delay of 0 makes every pause free.
void sleepMs(int ms)
{
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

// One run of a job: counts notifications, applies the removal fault and paces the steps.
class JobRun
{
public:
    // Reads the fault settings for this job kind and the step time once, under the device mutex,
    // so changes a test makes while the job runs do not affect this run.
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

    // Returns the callback's answer, or 0 when there is no callback; the notification counts
    // toward the detach fault either way. With detachAfter 3, the device detaches right after the
    // third callback returns, and the caller's next deviceGone check sees it. A detachAfter of 0
    // or 1 both detach after the first notification.
    int notify(CallBackType type, uint64_t param1 = 0, uint64_t param2 = 0, void *data = nullptr)
    {
        const int answer = m_callback ? m_callback->OnStateChange(type, param1, param2, data) : 0;
        ++m_sent;
        if (m_detachAfter >= 0 && m_sent >= m_detachAfter) {
            // Cleared so the detach fault fires only once per run.
            m_detachAfter = -1;
            m_phone->setAttached(false);
        }
        return answer;
    }

    bool deviceGone() { return !m_phone->isAttached(); }

    // Waits one step; false when the backup process stopped meanwhile.
    bool pause(SimBackupProcess *process = nullptr)
    {
        // The wait is cut into slices of at most 10 ms, so a stopped backup process is noticed
        // within about one slice. For example, a 25 ms delay sleeps 10, 10, then 5. The do-while
        // checks for a stop at least once, even when the delay is 0.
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
        // Checked again after the last slice, so a stop during the final sleep still counts.
        return !(process && process->stopped());
    }

private:
    SimPhone *m_phone;
    CCallBack *m_callback;
    // Notifications sent in this run, compared against m_detachAfter; -1 there means no detach
    // fault.
    int m_sent = 0;
    int m_detachAfter = -1;
    int m_failure = 0;
    int m_stepMs = 0;
};

// The backup process of a running backup or restore, known to the hub (SimControl::backupProcessId)
// for as long as it runs.
struct HubBackupProcess
{
    // Publishes the helper program's process id to the hub. The destructor sets it back to 0, so
    // every return path of a backup or restore unregisters it. Copying is deleted so the id is
    // cleared exactly once.
    explicit HubBackupProcess(SimHub *owner)
        : hub(owner)
        , process(owner->helperProgram())
    {
        hub->setBackupProcess(process.pid());
    }
    ~HubBackupProcess() { hub->setBackupProcess(0); }
    HubBackupProcess(const HubBackupProcess &) = delete;
    HubBackupProcess &operator=(const HubBackupProcess &) = delete;

    SimHub *hub;
    SimBackupProcess process;
};

// Backup endings are repeated while the answer is cancel: the program's backup callback stays
// alive when it answers -1 and reports only the notification after it.
void sendBackupFinal(JobRun &run, CallBackType type, int64_t code)
{
    // At most three sends. If the callback answers cancel every time, the ending has been sent
    // three times and the job stops sending.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (run.notify(type, static_cast<uint64_t>(code)) != CALLBACK_ANSWER_CANCEL) {
            return;
        }
    }
}

// The parameter carries the code's 64-bit two's-complement pattern, so a receiver that reads it
// back as a signed 64-bit value gets the negative code unchanged.
uint64_t errorParam(int code)
{
    return static_cast<uint64_t>(static_cast<int64_t>(code));
}

// The program reads an app's icon from appIconTemp/<name>.png in its temporary folder
// ($XDG_DATA_HOME/corvane/temp/). Only a name that is one harmless path component names a file:
// no "/", "\\", NUL or control character, not "." or "..", at most 200 characters.
bool isIconFileName(const QString &name)
{
    // The length limit counts UTF-16 units. QChar::Other_Control covers NUL and the other control
    // characters.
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
    // An unset or relative XDG_DATA_HOME falls back to ~/.local/share, as the XDG base-directory
    // rules require.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    }
    return QDir(dataHome).filePath(QStringLiteral("corvane/temp/appIconTemp"));
}

// Writes the icon of every app that has one and whose icon file is missing.
void writeAppIcons(const std::vector<SimAppSpec> &apps)
{
    // An existing icon file is never overwritten. An app is skipped when its name is unusable, it
    // has no icon, the folder cannot be created, or the file will not open.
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

void SimPhone::runConnect(CCallBack *callback)
{
    // Outcome order: a detached device fails. Otherwise, a queued test outcome is used first, even
    // on an untrusted device. Otherwise, an untrusted device answers need-trust. With outcomes {A,
    // B}, the first connect reports A, the second B, and the third follows the normal rules.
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
            // Only the first need-trust connect arms the trust timer; trustPending stops later
            // connects from scheduling more. A negative trustAfterMs means trust never comes on
            // its own.
            if (!m_state.trustPending && m_state.timings.trustAfterMs >= 0) {
                m_state.trustPending = true;
                trustDelay = m_hub->scaled(m_state.timings.trustAfterMs);
            }
        }
    }
    // Scheduled after the mutex is released. When the timer fires, it grants trust only if the
    // request is still pending.
    if (trustDelay >= 0) {
        m_hub->schedule(trustDelay, [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_state.trustPending) {
                m_state.trusted = true;
                m_state.trustPending = false;
            }
        });
    }
    // The parameter is the disconnected code whenever the type is job-failed, even when that type
    // came from the queued outcomes; every other type carries 0.
    run.notify(type, type == CALLBACK_JOB_FAILED ? errorParam(DEVICE_ERROR_DISCONNECTED) : 0);
}

void SimPhone::runBackup(CCallBack *callback)
{
    // Refusals are checked in order: disconnected, then untrusted, then locked. Each refusal ends
    // through sendBackupFinal, like every other backup ending.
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
    // The process is registered only after the checks pass, so a refused backup never publishes a
    // process id.
    HubBackupProcess backup(m_hub);

    // Sends steps + 1 progress reports from 0 to 100 percent; with 20 steps they are 0, 5, …, 100.
    // An injected failure ends the job at i = steps / 2 (10 of 20), before that step's report.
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
        // There is no pause after the last report. A pause that returns false means the backup
        // process was stopped, and it is reported as a cancel.
        if (i < steps && !run.pause(&backup.process)) {
            sendBackupFinal(run, CALLBACK_BACKUP_FAILED, DEVICE_ERROR_CANCELLED);
            return;
        }
    }

    // The backup copy of the device: what a restore brings back.
    QJsonObject manifest;
    {
        // Used bytes are total minus free, e.g. 64 GB total with 20 GB free records 44 GB. The
        // value is stored as a double because JSON numbers are doubles.
        std::lock_guard<std::mutex> lock(m_mutex);
        manifest.insert(QStringLiteral("deviceId"), QString::fromStdString(m_state.deviceId));
        manifest.insert(QStringLiteral("name"), QString::fromStdString(m_state.name));
        manifest.insert(QStringLiteral("productType"), QString::fromStdString(m_state.productType));
        manifest.insert(QStringLiteral("usedBytes"), static_cast<double>(m_state.totalBytes - m_state.freeBytes));
        manifest.insert(QStringLiteral("apps"), static_cast<int>(m_state.apps.size()));
    }
    // The folder is named after the sanitised device id. The mkpath result is not checked; a
    // missing folder shows up as the open failure below.
    const QString folder = QDir(simHomeFolder()).filePath(QStringLiteral("Corvane_backup_cache/") + deviceId);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("Manifest.json")));
    // A failed open or write ends the backup as failed. On success the file is closed before the
    // finished report, so the manifest is complete when the program reacts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(manifest).toJson()) < 0) {
        sendBackupFinal(run, CALLBACK_BACKUP_FAILED, -36);
        return;
    }
    file.close();
    sendBackupFinal(run, CALLBACK_BACKUP_FINISHED, 0);
}

void SimPhone::runRestore(int, CCallBack *callback)
{
    // The restore type is ignored. Unlike a backup, trust is not checked, and each ending is sent
    // once through notify instead of being repeated.
    JobRun run(this, SimJobRestore, callback);
    int steps = 0;
    int refusal = 0;
    SimTimings timings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        steps = m_state.progressSteps;
        // The timings are copied now, so the restart after the last step uses the values from the
        // start of the restore.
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
    HubBackupProcess backup(m_hub);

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
        // A stopped backup process is reported as a cancelled failure. Only an answer of cancel
        // ends the restore silently.
        if (i < steps && !run.pause(&backup.process)) {
            run.notify(CALLBACK_RESTORE_FAILED, errorParam(DEVICE_ERROR_CANCELLED));
            return;
        }
    }
    // After the 100 percent report, the device announces the restart and hands the leave, return
    // and unlock delays to scheduleRestart.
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
            // Here -1 only marks a detached device and is turned into the failure below.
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
    // Steps count from 1. An injected failure hits at step (steps + 1) / 2, e.g. 10 of 20 or 3 of
    // 5.
    for (int i = 1; i <= steps; ++i) {
        if (run.failure() != 0 && i == (steps + 1) / 2) {
            setUsed(0);
            run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
            return;
        }
        // Each step adds total / steps, and the last one also adds the remainder, so done ends
        // exactly at total. For total 103 over 20 steps, step i gives 5 × i and step 20 gives 100
        // + 3 = 103.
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
        // The pause result is ignored, since a fill has no backup process to stop.
        if (i < steps) {
            run.pause();
        }
    }
    setUsed(0);
    // A completed fill is reported with the connected notification, after the free space is given
    // back.
    run.notify(CALLBACK_CONNECTED);
}

void SimPhone::runEraseStep(int step, CCallBack *callback)
{
    static const SimJobKind kinds[] = {SimJobEraseStep1, SimJobEraseStep2, SimJobEraseStep3, SimJobEraseStep4};
    static const CallBackType endings[] = {CALLBACK_ERASE_STEP1_FINISHED, CALLBACK_ERASE_STEP2_FINISHED,
                                           CALLBACK_ERASE_STEP3_FINISHED, CALLBACK_ERASE_STEP4_FINISHED};
    // step must be 1 to 4, because it indexes both tables at step − 1.
    JobRun run(this, kinds[step - 1], callback);
    if (!isAttached()) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(DEVICE_ERROR_DISCONNECTED));
        return;
    }
    if (run.failure() != 0) {
        run.notify(CALLBACK_JOB_FAILED, errorParam(run.failure()));
        return;
    }
    // The order is: check attachment, apply the injected failure, pause, wipe (step 1 only), then
    // check attachment again. A detach during the pause is reported as a failure even though step
    // 1 has already wiped the user data.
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
        // Only the pointer list is copied under the mutex. Handed-out items are never changed, so
        // they are read below without the lock.
        items = m_state.items[static_cast<int>(kind)];
    }
    // Thumbnails are host files the program opens; put back any that went missing.
    for (const CScanFileInfo *item : items) {
        // A missing thumbnail is rewritten into its recorded folder under its file name, from the
        // embedded image chosen by the file's base name.
        if (!item->strThumbPath.empty()) {
            const QString path = QString::fromStdString(item->strThumbPath);
            if (!QFileInfo::exists(path)) {
                const QFileInfo info(path);
                simWriteUniqueFile(info.absolutePath(), info.fileName(), simEmbeddedImage(info.completeBaseName()));
            }
        }
    }
    // Device loss is checked before the answer, so a detach wins over a cancel. A cancel stops the
    // reports but still ends with finished. Every item, the last included, is followed by a pause.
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
    // Each round takes the first item that is not stuck, then removes and retires it under the
    // mutex. Its size, counted as at least zero, is added to free space, capped at total.
    for (;;) {
        const CScanFileInfo *item = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto &list = m_state.items[static_cast<int>(kind)];
            const auto next = std::find_if(list.begin(), list.end(), [this](const CScanFileInfo *candidate) {
                return m_faults.stuckItems.count(candidate->strPath) == 0;
            });
            if (next == list.end()) {
                // The job fails only when stuck items remain. For the list {a, stuck b, c}, a and
                // c are reported, b stays, and the job ends failed. A cancel breaks with
                // allRemoved still true and reports finished.
                allRemoved = list.empty();
                break;
            }
            item = *next;
            list.erase(next);
            m_state.liveFiles.retire(item);
            m_state.freeBytes = std::min(m_state.totalBytes, m_state.freeBytes + nonNegative(item->llSize));
        }
        // Sent after the mutex is released. The retired item stays valid in the arena, so the
        // pointer can still be handed out.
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
    // Export and process are counted as separate job kinds for faults. An empty backup path leaves
    // the folder empty, and every found, non-stuck item then counts as not copied.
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
            // The selection is matched against the live list by path. Reports carry the device's
            // own object, never the caller's copy.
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
        // The copy's content is the embedded image named by the thumbnail's base name; when that
        // is empty, a one-line text naming the path is used instead.
        QByteArray content;
        if (!item->strThumbPath.empty()) {
            content = simEmbeddedImage(QFileInfo(QString::fromStdString(item->strThumbPath)).completeBaseName());
        }
        if (content.isEmpty()) {
            content = QByteArray("Copy of ") + QByteArray::fromStdString(item->strPath) + '\n';
        }
        // The file name is the item's name, or its path when the name is empty, run through
        // simSafeFileName.
        const QString name = simSafeFileName(item->strName.empty() ? item->strPath : item->strName);
        if (folder.isEmpty() || simWriteUniqueFile(folder, name, content).isEmpty()) {
            allWritten = false; // no report for an item that was not copied, and it stays on the device
            continue;
        }

        const CScanFileInfo *reported = item;
        int answer = 0;
        // A compressed photo gets two reports, exported and then done. Detach and cancel are
        // checked after each one.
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
            // The lock lasts until the end of this branch, so the done report below is sent
            // unlocked. For llSize 4000, free space grows by 4000 − 1000 = 3000, while the
            // reported copy keeps 4000.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto &list = m_state.items[static_cast<int>(kind)];
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            m_state.liveFiles.retire(item);
            m_state.freeBytes = std::min(m_state.totalBytes,
                                         m_state.freeBytes + nonNegative(before.llSize - before.llSize / 4));
            // The pre-compression copy is kept in the arena, so the reported pointer stays valid
            // after this loop.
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
    // A cancel breaks out early but still ends with finished or failed, depending on whether every
    // copy so far was written.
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
            // The loop runs while the device is locked or a test still has lock rounds left.
            // noticeMs is at least 1, so the wait between prompts is never zero.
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
        // A retry answer uses up one test round and asks again at once, without waiting. Any other
        // answer waits noticeMs first. With two rounds on an unlocked device, two retries clear
        // them and the third check leaves the loop.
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
    // Icons come from the setup's app list, not the current one, so icons of apps removed since
    // setup are still written.
    writeAppIcons(m_setup.apps);
    // Same pattern as the quick-clean scan: device loss is checked before the answer, a cancel
    // still ends with finished, and each app is followed by a pause.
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
    // The job-wide injected failure takes precedence; a per-app failure applies only when it is 0.
    // An app is removed only if the device is attached and neither failure is set. If the app is
    // missing or the device detached with no failure set, the failure report carries code 0.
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
            // The freed space is the app size plus the data size, each counted as at least zero,
            // capped at total.
            m_state.freeBytes = std::min(m_state.totalBytes,
                                         m_state.freeBytes + nonNegative(removed->llAppSize)
                                             + nonNegative(removed->llDataSize));
        }
    }
    // The state has already changed before this pause. The finished report carries the device's
    // own app object, while the failure report hands back the caller's request.
    run.pause();
    if (removed) {
        run.notify(CALLBACK_JOB_FINISHED, 0, 0, const_cast<CScanAppInfo *>(removed));
    } else {
        run.notify(CALLBACK_JOB_FAILED, errorParam(failure), 0, const_cast<CScanAppInfo *>(request));
    }
}
