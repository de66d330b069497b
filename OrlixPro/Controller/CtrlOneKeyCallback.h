#pragma once

#include "CtrlCallback.h"

#include <QStringList>

// The quick-scan callback: stores each found item as a record of its kind's list in CGlobalData,
// announces it as progress, passes the device-locked prompt on, and reports the count at the end.
class CCtrlOneKeyScanCallback final : public CCtrlCallback, public CCallBack
{
public:
    CCtrlOneKeyScanCallback(NOTIFY_TASK_CALLBACK report, int flag, ONE_KEY_SCAN_PROCESS_CALLBACK progress,
                            void *context);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

    // The pause after each app found, so that at most five app notices a second reach the screens.
    static void SetAppPauseMs(unsigned long ms) { s_ulAppPauseMs = ms; }

private:
    void StoreItem(void *data);
    int CountRecords() const;

    NOTIFY_TASK_CALLBACK m_pfnReport;
    int m_nFlag;
    ONE_KEY_SCAN_PROCESS_CALLBACK m_pfnProgress;
    void *m_pContext;
    bool m_bLockNoticeSent = false;

    static unsigned long s_ulAppPauseMs;
};

// The clean callback: reports every item done and the end of the job. After a cancel of everything
// it reports only what left the phone: the items done and the app of a removal that ended.
class CCtrlOneKeyClearCallback final : public CCtrlCallback, public CCallBack
{
public:
    CCtrlOneKeyClearCallback(ONE_KEY_CLEAR_TASK_CALLBACK report, int flag);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;
    // A clean cancelled while it was queued never reaches the device: nothing is removed, nothing
    // is reported, and its list keeps every item.
    bool StartsJob() const override;

    // The system's own completion code of a clean job, and the code of a clean job that failed
    // (the device's failure notification, or no job could be made).
    static constexpr int kCleanFinished = 3599;
    static constexpr int kCleanFailed = 3598;

private:
    // The item the device reports done has left it: its record leaves the list that showed it.
    void ForgetDoneItem(const void *data) const;
    // Takes the done item off its list and reports it: a compressed photo as a new record for the
    // receiver, any other item as the library's record.
    void ReportDoneItem(void *data) const;
    // Reports the end of an app removal, with a new record of its app (empty without one) for the
    // receiver.
    void ReportAppEnd(CallBackType type, void *data) const;

    ONE_KEY_CLEAR_TASK_CALLBACK m_pfnReport;
    int m_nFlag;
};

// The app-size callback: records the data size of every app asked for in CGlobalData::m_obMAppSize.
class CCtrlLoadAppSizeCallback final : public CCtrlCallback, public CCallBack
{
public:
    CCtrlLoadAppSizeCallback(const QStringList &names, VOID_TASK_CALLBACK report);
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void *data) override;

private:
    QStringList m_obNames;
    VOID_TASK_CALLBACK m_pfnReport;
    bool m_bLockNoticeSent = false;
};
