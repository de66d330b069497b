#pragma once

#include "CtrlDefine.h"
#include "CtrlDevManager.h"

#include <DeviceCallbacks.h>

#include <QString>

#include <atomic>
#include <memory>

// Cancel-everything is a generation count: CCtrlCallback::CancelTask starts a new generation, and a
// callback of the cancellable kinds (quick scan, clean, app sizes, erase-all, record erases, fill
// passes) answers -1 once the generation has moved on since it was made. Jobs queued before a cancel therefore stay
// cancelled, while jobs posted after it run normally.
extern std::atomic<unsigned> g_nCallbackCancelGeneration;
// How many WeChat account erase jobs of one posting are still to end. Each posting has a count of
// its own, shared by its jobs' callbacks, so a later posting never changes an earlier one's count.
using EraseCountdown = std::shared_ptr<std::atomic<int>>;
// Whether an erase run removed anything from the device. Each run has a mark of its own, shared by
// the callbacks of the erase jobs posted for it, so a job of an earlier run never marks a later one.
using EraseRunMark = std::shared_ptr<std::atomic<bool>>;

// Base of every job callback. The task that made a callback owns it and frees it after its job has
// run; a callback that has given its final report marks itself finished and ignores what follows.
class CCtrlCallback
{
public:
    CCtrlCallback();
    virtual ~CCtrlCallback() = default;

    // Cancels every running and queued job of the cancellable kinds.
    static void CancelTask();

    // Asked on the worker thread right before the job runs: whether it is started at all. Every
    // job starts unless its callback's kind keeps a job cancelled while queued off the device.
    virtual bool StartsJob() const { return true; }

    // For the backup (0), restore (1) and fill (2) callbacks: -1 when the controller's cancel bit
    // of that job is set, clearing it (one -1 per CController::CancelTask call); otherwise 0.
    int TestForCancelTask(int type);
    // -1 when the controller's stop flag is set, clearing it; otherwise 0.
    int TestForStopTask();

protected:
    // Whether everything was cancelled after this callback was made.
    bool IsCancelledByAll() const;

    bool m_bFinished = false; // the final report has been given

private:
    CCtrlCallback(const CCtrlCallback &) = delete;
    CCtrlCallback &operator=(const CCtrlCallback &) = delete;

    unsigned m_nCancelGeneration;
};

// The connect job's callback. It keeps the device it was made for: the list may change before the
// job runs.
class CCtrlDevConnCallback final : public CCtrlCallback, public CCallBack
{
public:
    CCtrlDevConnCallback(VIEW_CONN_TASK_CALLBACK report, const DEVICE_IDENTITY &device);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

private:
    VIEW_CONN_TASK_CALLBACK m_pfnReport;
    DEVICE_IDENTITY m_obDevice;
};

class CCtrlBackupDevDataCallback final : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlBackupDevDataCallback(NOTIFY_TASK_CALLBACK report);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

private:
    NOTIFY_TASK_CALLBACK m_pfnReport;
};

class CCtrlRestoreDevDataCallback final : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlRestoreDevDataCallback(NOTIFY_TASK_CALLBACK report);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

private:
    NOTIFY_TASK_CALLBACK m_pfnReport;
};

class CCtrlFillDataCallback final : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlFillDataCallback(NOTIFY_TASK_CALLBACK report);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

    // The percentage of a progress notification: (done / total + 0.005) x 100, 0 for a zero total.
    static int Percent(uint64_t done, uint64_t total);

private:
    NOTIFY_TASK_CALLBACK m_pfnReport;
    bool m_bCancelled = false;
};

// Reports (step flag, notification type, param1): param1 is the device's error code of a failure.
class CCtrlEraseAllCallback final : public CCtrlCallback, public CCallBack
{
public:
    CCtrlEraseAllCallback(STEP_TASK_CALLBACK report, int flag);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

private:
    STEP_TASK_CALLBACK m_pfnReport;
    int m_nFlag;
};

// Common shape of the record erase callbacks: a category is reported once, at its job's final
// notification (finished or failed); progress notices report no category, since the erase still
// runs.
// A job that failed is told first, with the device's error code, to the failure report (every
// failed job, also a WeChat account's that is not the last of its posting).
//
// A job tells that it removed records with a progress notice of more than 0 items done, or with its
// end without a failure. The device erases as it goes and keeps what it removed when a cancel cuts
// the job, so this is noted in the run's mark before the cancel is answered, also when the notice
// comes after the user stopped the run. The first note of a run goes to the removal report.
class CCtrlEraseCallback : public CCtrlCallback, public CCallBack
{
public:
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;
    // Ends a task that has nothing left to erase and so never reaches the device: its category
    // reports as done, and the run is not marked, since nothing was removed.
    void FinishWithNothingToErase();
    // An erase cancelled while it was queued never reaches the device, and reports nothing: an
    // erase that sends no progress notice would otherwise erase in full after the cancel.
    bool StartsJob() const override;

    // Where failures go (null: nowhere). The controller sets it once, before any job runs.
    static void SetFailureReport(FAILURE_TASK_CALLBACK report);
    // Where a run's first removal goes (null: nowhere). The controller sets it once, before any job
    // runs.
    static void SetRemovalReport(VOID_TASK_CALLBACK report);
    // Starts an erase run: the erase callbacks made from now on, until the next call, note in the
    // mark returned whether their job removed anything.
    static EraseRunMark BeginRun();

protected:
    CCtrlEraseCallback(const char *className, VOID_TASK_CALLBACK report, const char *typeLabel = "Notify_Type");
    // Whether the job's end is reported (the WeChat kinds count their jobs down first).
    virtual bool MayReport() { return true; }

    const char *m_pszClassName;
    const char *m_pszTypeLabel; // how the debug line names the notification type
    VOID_TASK_CALLBACK m_pfnReport;

private:
    // The notice's handling; fromDevice is false for the end made up for a task without a job.
    int TakeNotice(CallBackType type, uint64_t param1, bool fromDevice);
    void NoteRemoval(CallBackType type, uint64_t param1);

    const EraseRunMark m_run; // the run current when the job was posted
    static std::atomic<FAILURE_TASK_CALLBACK> s_pfnFailureReport;
    static std::atomic<VOID_TASK_CALLBACK> s_pfnRemovalReport;
};

class CCtrlEraseSMSDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseSMSDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseSMSDataCallback", report)
    {
    }
};

class CCtrlEraseCallLogDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseCallLogDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseCallLogDataCallback", report)
    {
    }
};

class CCtrlEraseNoteDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseNoteDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseNoteDataCallback", report)
    {
    }
};

class CCtrlEraseSMSAttachmentCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseSMSAttachmentCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseSMSAttachmentCallback", report)
    {
    }
};

class CCtrlEraseNoteAttachmentCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseNoteAttachmentCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseNoteAttachmentCallback", report)
    {
    }
};

class CCtrlEraseSafariHistoryDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseSafariHistoryDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseSafariHistoryDataCallback", report)
    {
    }
};

class CCtrlEraseSafariCookieDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseSafariCookieDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseSafariCookieDataCallback", report)
    {
    }
};

class CCtrlEraseSafariCacheDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseSafariCacheDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseSafariCacheDataCallback", report)
    {
    }
};

class CCtrlErasePhotoAndVideoDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlErasePhotoAndVideoDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlErasePhotoAndVideoDataCallback", report)
    {
    }
};

class CCtrlEraseWhatsAppDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseWhatsAppDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseWhatsAppDataCallback", report)
    {
    }
};

class CCtrlEraseWhatsAppAttachmentDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseWhatsAppAttachmentDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseWhatsAppAttachmentDataCallback", report)
    {
    }
};

class CCtrlEraseViberDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseViberDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseViberDataCallback", report)
    {
    }
};

class CCtrlEraseLineDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseLineDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseLineDataCallback", report)
    {
    }
};

class CCtrlEraseKikDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseKikDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseKikDataCallback", report)
    {
    }
};

class CCtrlEraseKikAttachmentDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseKikAttachmentDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseKikAttachmentDataCallback", report)
    {
    }
};

class CCtrlEraseContactDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseContactDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseContactDataCallback", report)
    {
    }
};

class CCtrlEraseCalendarDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseCalendarDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseCalendarDataCallback", report)
    {
    }
};

class CCtrlEraseBookMarkDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseBookMarkDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseBookMarkDataCallback", report)
    {
    }
};

class CCtrlEraseVoiceMemoDataCallback final : public CCtrlEraseCallback
{
public:
    explicit CCtrlEraseVoiceMemoDataCallback(VOID_TASK_CALLBACK report)
        : CCtrlEraseCallback("CCtrlEraseVoiceMemoDataCallback", report)
    {
    }
};

// WeChat erases run one job per account; completion is reported once the last job of the posting
// has ended. Each job counts down once, at its final notification; the job that brings its
// posting's count to 0 reports.
class CCtrlEraseWeChatDataCallback final : public CCtrlEraseCallback
{
public:
    CCtrlEraseWeChatDataCallback(VOID_TASK_CALLBACK report, EraseCountdown countdown);

protected:
    bool MayReport() override;

private:
    EraseCountdown m_countdown;
};

class CCtrlEraseWeChatAttachmentDataCallback final : public CCtrlEraseCallback
{
public:
    CCtrlEraseWeChatAttachmentDataCallback(VOID_TASK_CALLBACK report, EraseCountdown countdown);

protected:
    bool MayReport() override;

private:
    EraseCountdown m_countdown;
};
