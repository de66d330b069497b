/*
 * Turns the device library's state notices into the program's reports and tells the library
 * whether to go on. Each callback object receives OnStateChange calls, forwards what it needs to a
 * report function, and answers 0 to continue or -1 to stop. Cancelling works three ways: per-kind
 * bits in CController's m_nCancelTaskFlag, each consumed by the first notice that tests it; a
 * global generation that CancelTask bumps, compared against the value each callback saw when it
 * was built; and a stop flag. Erase callbacks share a per-run mark, so a run's first removal is
 * reported once, and the WeChat ones share a countdown, so only a posting's last job reports
 * completion.
 */
#include "CtrlCallback.h"

#include "Controller.h"
#include "Global_Class/GlobalData.h"
#include "Global_Class/UtilityTool.h"

#include <PhonePrivacyClean.h>

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

// Counts cancel-all requests and only grows. A callback treats any change since its construction
// as a cancel.
std::atomic<unsigned> g_nCallbackCancelGeneration{0};

namespace {

QString threadIdText()
{
    // The thread id in hex, left-padded with zeros to at least eight digits, for the erase log
    // lines.
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16).rightJustified(8, '0');
}

// The erase run that callbacks made now belong to. Runs begin on the GUI thread, where the erase
// tasks are built too; the lock keeps a callback made elsewhere safe all the same.
struct CurrentEraseRun
{
    QMutex mutex;
    // Starts unset. The mark becomes true at the first removal noted in its run.
    EraseRunMark mark = std::make_shared<std::atomic<bool>>(false);
};

CurrentEraseRun &currentEraseRun()
{
    // A function-local static, so the language builds it once, on first use, in a thread-safe way.
    static CurrentEraseRun run;
    return run;
}

EraseRunMark eraseRunNow()
{
    CurrentEraseRun &run = currentEraseRun();
    QMutexLocker locker(&run.mutex);
    // Returns a shared copy of the pointer, so a callback keeps its own run's mark even after
    // BeginRun replaces the current one.
    return run.mark;
}

} // namespace

// Snapshots the generation: a CancelTask made before this point does not cancel the callback,
// while one made after it does.
CCtrlCallback::CCtrlCallback()
    : m_nCancelGeneration(g_nCallbackCancelGeneration.load())
{
}

void CCtrlCallback::CancelTask()
{
    g_nCallbackCancelGeneration.fetch_add(1);
}

bool CCtrlCallback::IsCancelledByAll() const
{
    return g_nCallbackCancelGeneration.load() != m_nCancelGeneration;
}

int CCtrlCallback::TestForCancelTask(int type)
{
    // Types outside backup..fill have no bit and never cancel.
    if (type < TASK_TYPE_BACKUP || type > TASK_TYPE_FILL) {
        return 0;
    }
    // With type 2 the bit is 4. fetch_and clears the bit and returns the old value in one step, so
    // exactly one notice consumes a cancel, and the next test of that kind answers 0 unless a new
    // cancel was set.
    const int bit = 1 << type;
    const int before = CController::GetInstance()->m_nCancelTaskFlag.fetch_and(~bit);
    return (before & bit) ? -1 : 0;
}

int CCtrlCallback::TestForStopTask()
{
    // exchange clears the flag as it reads it, so one stop request is answered with -1 only once.
    return CController::GetInstance()->m_bStopTask.exchange(false) ? -1 : 0;
}

CCtrlDevConnCallback::CCtrlDevConnCallback(VIEW_CONN_TASK_CALLBACK report, const DEVICE_IDENTITY &device)
    : m_pfnReport(report)
    , m_obDevice(device)
{
}

int CCtrlDevConnCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void *)
{
    qDebug() << "OnStateChange"
             << "Notify_Type======>" << static_cast<int>(type);
    // Only the first notice counts; every later one is ignored and answers 0.
    if (m_bFinished) {
        return 0;
    }
    m_bFinished = true;
    // The base handle goes to the report as a number. The invalid case reports 0 instead.
    const auto handle = static_cast<long long>(reinterpret_cast<quintptr>(m_obDevice.pBaseDevice));
    switch (type) {
    case CALLBACK_CONNECTED: {
        IOSDeviceDetail *info = nullptr;
        // Without a work interface, info stays null and the model name keeps its old value, but
        // CONNECTED is still reported.
        if (m_obDevice.pIDevice) {
            m_obDevice.pIDevice->GetDeviceInfo(&info);
        }
        if (info) {
            const QString modelName = UtilityTool::ReadDeviceInfoFromXML(
                DeviceDetailText(*info, IOSDeviceDetail::ProductType));
            // Written under the list lock, the same lock GetIOSDeviceDetailInfo copies the record
            // under.
            QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
            CGlobalData::GetInstance()->m_obDeviceDetailInfo.strModelName = modelName;
        }
        m_pfnReport(CONNECT_TYPE_CONNECTED, handle);
        break;
    }
    case CALLBACK_NEED_TRUST:
        m_pfnReport(CONNECT_TYPE_NEED_TRUST, handle);
        break;
    default:
        // Any notice other than connected or need-trust drops the device from the list before the
        // invalid report goes out.
        CController::GetInstance()->GetCtrlDevManager()->RemoveDeviceFromList(m_obDevice.pBaseDevice);
        m_pfnReport(CONNECT_TYPE_INVALID, 0);
        break;
    }
    return 0;
}

CCtrlBackupDevDataCallback::CCtrlBackupDevDataCallback(NOTIFY_TASK_CALLBACK report)
    : m_pfnReport(report)
{
}

int CCtrlBackupDevDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void *)
{
    if (m_bFinished) {
        return 0;
    }
    if (TestForCancelTask(TASK_TYPE_BACKUP) == -1) {
        return -1;
    }
    m_pfnReport(type, static_cast<int>(param1));
    // Progress notices keep the callback open; any other type is its last report.
    if (type != CALLBACK_BACKUP_PROGRESS) {
        m_bFinished = true;
    }
    return 0;
}

CCtrlRestoreDevDataCallback::CCtrlRestoreDevDataCallback(NOTIFY_TASK_CALLBACK report)
    : m_pfnReport(report)
{
}

int CCtrlRestoreDevDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void *)
{
    if (m_bFinished) {
        return 0;
    }
    if (TestForCancelTask(TASK_TYPE_RESTORE) == -1) {
        return -1;
    }
    qDebug().noquote() << QStringLiteral("********restore progress. Notify_Type:%1 value:%2")
                              .arg(static_cast<int>(type))
                              .arg(static_cast<int>(param1));
    m_pfnReport(type, static_cast<int>(param1));
    if (type != CALLBACK_RESTORE_PROGRESS) {
        m_bFinished = true;
    }
    return 0;
}

CCtrlFillDataCallback::CCtrlFillDataCallback(NOTIFY_TASK_CALLBACK report)
    : m_pfnReport(report)
{
}

int CCtrlFillDataCallback::Percent(uint64_t done, uint64_t total)
{
    if (total == 0) {
        return 0;
    }
    // Rounds to the nearest whole percent. Example: done 2 of total 3 gives (0.6667 + 0.005) * 100
    // = 67.17, truncated to 67. A total of 0 gives 0 instead of dividing by zero.
    return static_cast<int>((static_cast<double>(done) / static_cast<double>(total) + 0.005) * 100);
}

int CCtrlFillDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *)
{
    if (m_bFinished) {
        // After a cancel the pass reports nothing more, and keeps being told to stop.
        return m_bCancelled ? -1 : 0;
    }
    // The pass stops at its own cancel and at a cancel of everything made after it was posted.
    if (TestForCancelTask(TASK_TYPE_FILL) == -1 || IsCancelledByAll()) {
        m_bFinished = true;
        m_bCancelled = true;
        return -1;
    }
    // Progress and a pass's end carry the pass's percentage; a failure carries the device's code.
    const bool failed = type != CALLBACK_ITEM_DONE && type != CALLBACK_CONNECTED;
    const int value = failed ? static_cast<int>(param1) : Percent(param1, param2);
    qDebug().noquote() << QStringLiteral("********fill progress. Notify_Type:%1 value:%2 param1:%3 param2:%4")
                              .arg(static_cast<int>(type))
                              .arg(value)
                              .arg(static_cast<qlonglong>(param1))
                              .arg(static_cast<qlonglong>(param2));
    m_pfnReport(type, value);
    // ITEM_DONE keeps the pass open; any other reported type ends it.
    if (type != CALLBACK_ITEM_DONE) {
        m_bFinished = true;
    }
    return 0;
}

CCtrlEraseAllCallback::CCtrlEraseAllCallback(STEP_TASK_CALLBACK report, int flag)
    : m_pfnReport(report)
    , m_nFlag(flag)
{
}

int CCtrlEraseAllCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void *)
{
    // Erase-all forwards every notice and has no end state of its own; only a cancel-all made
    // after construction stops it.
    if (IsCancelledByAll()) {
        return -1;
    }
    // param1 is forwarded only with JOB_FAILED, as the failure code; every other step carries 0.
    m_pfnReport(m_nFlag, type, type == CALLBACK_JOB_FAILED ? static_cast<int>(param1) : 0);
    return 0;
}

// Shared by every erase callback and settable from any thread. The atomics let a notice read the
// current function without a lock, and a null function is skipped.
std::atomic<FAILURE_TASK_CALLBACK> CCtrlEraseCallback::s_pfnFailureReport{nullptr};
std::atomic<VOID_TASK_CALLBACK> CCtrlEraseCallback::s_pfnRemovalReport{nullptr};

void CCtrlEraseCallback::SetFailureReport(FAILURE_TASK_CALLBACK report)
{
    s_pfnFailureReport.store(report);
}

void CCtrlEraseCallback::SetRemovalReport(VOID_TASK_CALLBACK report)
{
    s_pfnRemovalReport.store(report);
}

EraseRunMark CCtrlEraseCallback::BeginRun()
{
    CurrentEraseRun &run = currentEraseRun();
    QMutexLocker locker(&run.mutex);
    // A fresh mark: callbacks built after this share it, while earlier ones keep the old one, so a
    // late removal from the previous run cannot use up this run's single report.
    run.mark = std::make_shared<std::atomic<bool>>(false);
    return run.mark;
}

CCtrlEraseCallback::CCtrlEraseCallback(const char *className, VOID_TASK_CALLBACK report, const char *typeLabel)
    : m_pszClassName(className)
    , m_pszTypeLabel(typeLabel)
    , m_pfnReport(report)
    , m_run(eraseRunNow())
{
}

void CCtrlEraseCallback::NoteRemoval(CallBackType type, uint64_t param1)
{
    // A removal is an ITEM_DONE with a nonzero count, or a finished job. exchange sets the run's
    // mark and reports only if it was unset, so the removal report is sent once per run across all
    // its callbacks.
    const bool removed = (type == CALLBACK_ITEM_DONE && param1 > 0) || type == CALLBACK_JOB_FINISHED;
    if (!removed || m_run->exchange(true)) {
        return;
    }
    if (const VOID_TASK_CALLBACK report = s_pfnRemovalReport.load()) {
        report();
    }
}

bool CCtrlEraseCallback::StartsJob() const
{
    // Answers false once a cancel-all has followed construction.
    return !IsCancelledByAll();
}

int CCtrlEraseCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void *)
{
    return TakeNotice(type, param1, true);
}

void CCtrlEraseCallback::FinishWithNothingToErase()
{
    // Ends the callback as if the device had finished. Because fromDevice is false there is no
    // removal report, but the failure check, MayReport and the completion report still run.
    TakeNotice(CALLBACK_JOB_FINISHED, 0, false);
}

int CCtrlEraseCallback::TakeNotice(CallBackType type, uint64_t param1, bool fromDevice)
{
    qDebug().noquote() << QStringLiteral("%1::OnStateChange %2:%3 threadid:%4")
                              .arg(QLatin1String(m_pszClassName), QLatin1String(m_pszTypeLabel))
                              .arg(static_cast<int>(type))
                              .arg(threadIdText());
    // Removals are noted before the cancel test, so a removal that did happen is reported even
    // while the job is being cancelled.
    if (fromDevice && !m_bFinished) {
        NoteRemoval(type, param1);
    }
    if (IsCancelledByAll()) {
        return -1;
    }
    // Intermediate notices, and any notice after the end, answer 0 without a report.
    if (m_bFinished || (type != CALLBACK_JOB_FINISHED && type != CALLBACK_JOB_FAILED)) {
        return 0;
    }
    m_bFinished = true;
    // A failure first goes to the shared failure report with its code, then takes the same
    // completion path as a finished job.
    if (type == CALLBACK_JOB_FAILED) {
        if (const FAILURE_TASK_CALLBACK failure = s_pfnFailureReport.load()) {
            failure(static_cast<int>(param1));
        }
    }
    // MayReport decides whether this job's completion is the one sent; the WeChat callbacks use it
    // to count down.
    if (MayReport()) {
        m_pfnReport();
    }
    return 0;
}

namespace {

// True for the job that ends its posting's count.
bool countDown(const EraseCountdown &countdown)
{
    // Reports when there is no countdown, or when this job takes it to zero or below. fetch_sub
    // returns the old value, hence the -1. Example: a count of 3 goes 2, 1, 0, and only the third
    // job reports.
    return !countdown || countdown->fetch_sub(1) - 1 <= 0;
}

} // namespace

CCtrlEraseWeChatDataCallback::CCtrlEraseWeChatDataCallback(VOID_TASK_CALLBACK report, EraseCountdown countdown)
    : CCtrlEraseCallback("CCtrlEraseWeChatDataCallback", report)
    , m_countdown(std::move(countdown))
{
}

bool CCtrlEraseWeChatDataCallback::MayReport()
{
    return countDown(m_countdown);
}

CCtrlEraseWeChatAttachmentDataCallback::CCtrlEraseWeChatAttachmentDataCallback(VOID_TASK_CALLBACK report,
                                                                               EraseCountdown countdown)
    : CCtrlEraseCallback("CCtrlEraseWeChatAttachmentDataCallback", report, "Notify_Type==============================")
    , m_countdown(std::move(countdown))
{
}

bool CCtrlEraseWeChatAttachmentDataCallback::MayReport()
{
    return countDown(m_countdown);
}
