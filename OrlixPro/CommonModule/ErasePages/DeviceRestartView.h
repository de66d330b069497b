#pragma once

#include "Controller/CtrlCallback.h"
#include "ModelIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QMap>
#include <QScopedPointer>
#include <QString>
#include <QTimer>

class QMovie;

namespace Ui {
class DeviceRestartView;
}

// The mode of a DeviceRestartView, fixed when it is built.
enum etype {
    eEraseProcessType = 0, // erase progress: waits for every posted category, then posts the restore
    eRestartType = 1       // restore and restart: follows the restore and waits for the restarted device
};

// One page class, two pages of the record-erase features:
// - erase progress (mode 0, page 4): the categories being erased in a grid; when every posted
//   category has reported the end of its erase, the restore is posted (once per run) and page 5
//   is asked for.
// - restore and restart (mode 1, page 5): the restore's progress, then the restart. From the
//   restart on, the main window's restarting flag is set and a repeating watchdog warns while the
//   device stays away; the main window restarts the watchdog when the device leaves and stops it
//   when the device is back.
// Both modes offer Stop until the restart. A page acts only while its model is the main window's
// current one.
class DeviceRestartView : public CCustomWidget
{
    Q_OBJECT
public:
    static const int kRestartTimeoutMs = 300000;
    static const int kCancelDelayMs = 6000;

    DeviceRestartView(ModelIndex index, etype type, QWidget *parent = nullptr);
    ~DeviceRestartView() override;

    // Starts an erase run: map holds, by erase-type key, whether that category's erase was posted.
    // The map is read during the call only. run is the mark of the erases posted for the run
    // (CCtrlEraseCallback::BeginRun); without one ErasedSome() stays false.
    void ResetData(QMap<QString, bool> *map, EraseRunMark run = {});
    void SetNextStepText(QString text);
    // Emits signEraseFinished when no posted category of the run is outstanding.
    void CheckEraseFinished();
    // Mode 0: whether an erase job of the current (or last) run failed, and the device's code of
    // the first failure. The run still goes on to its restore (and fill passes); it ends on the
    // failure page instead of the finished page.
    bool EraseFailed() const { return m_bEraseFailed; }
    int EraseFailureCode() const { return m_nEraseFailureCode; }
    // Mode 0: whether an erase job of the current (or last) run removed anything from the phone: it
    // told so by a progress notice or by its end without a failure, also an erase cut by Stop.
    bool ErasedSome() const { return m_eraseRun && m_eraseRun->load(); }
    // The page the run ends on once its restore (and fill passes) are done: the failure page (8)
    // when an erase job failed, otherwise the finished page (9).
    int RunEndPage() const { return m_bEraseFailed ? 8 : 9; }

    // The restart watchdog, for the main window: Startimer gives it a fresh interval (mode 1),
    // StopTimer stops it.
    void Startimer();
    void StopTimer();
    // Back to the starting look of the restore and restart page.
    void InitUpdateWid();

    void InitHideEventData() override;

    const QTimer *Watchdog() const { return m_timer; }
    // The fragments' stop is waiting to show the stopped page.
    bool IsCancelling() const { return m_cancelTimer.isActive(); }
    // Test seams: shorter waits for the watchdog and for the fragments' stop.
    void SetRestartTimeoutInterval(int ms) { m_nRestartTimeoutMs = ms; }
    void SetCancelDelayInterval(int ms) { m_cancelTimer.setInterval(ms); }

signals:
    void SignalSwitchPage(int page);
    void signalUpdateRestoreProcess(int nParam);
    void signEraseFinished();

private slots:
    void OnRestartStopBtn();
    void slotEraseFinished();
    void slotResatrProcess(int type, int value);
    void slotUpdateBackupProcess(int nValue);
    void slotEraseMsgFinished();
    void slotEraseCallhistoryFinished();
    void slotEraseSafiriCookieFinished();
    void slotEraseSafiriCacheFinished();
    void slotEraseSafiriHistoryFinished();
    void slotErasePhotosFinished();
    void slotEraseNoteFinished();
    void slotEraseMsgAttachFinished();
    void slotEraseNoteAttachFinished();
    void slotEraseWhatappsFinished();
    void slotEraseWhatappsAttachFinished();
    void slotEraseWechatFinished();
    void slotEraseWechatAttachmentFinished();
    void slotEraseViberFinished();
    void slotEraseLineFinished();
    void slotEraseKikFinished();
    void slotEraseKikAttachFinished();
    void slotEraseContactFinished();
    void slotEraseCalendarFinished();
    void slotEraseBookmarkFinished();
    void slotEraseVoiceFinished();
    void SlotTimeoutDone();
    void SlotRestoreReturn();
    void slotEraseJobFailed(int code);

private:
    struct Category;
    static const Category kCategories[];

    // Marks every category as having nothing outstanding.
    void InitData();
    void CategoryFinished(bool DeviceRestartView::*flag);
    // Whether a restore notification belongs to the run this page shows: the model shows page 4
    // or 5 and the run was not stopped.
    bool ShowsCurrentRun() const;
    QString RestoreFailureText(int code) const;

    QMovie *m_pDeviceMovie = nullptr; // child of labelImageMini_2
    QMovie *m_pEraseMovie = nullptr;  // child of labelImageMax_2
    QTimer *m_timer = nullptr;        // the restart watchdog, mode 1 only
    const QScopedPointer<Ui::DeviceRestartView> ui;
    int m_type;
    ModelIndex m_nModelIndex;

    // Set: the category has nothing outstanding in the current run.
    bool m_EraseMsgFinished = true;
    bool m_EraseCallhistoryFinished = true;
    bool m_EraseSafiriCookieFinished = true;
    bool m_EraseSafiriCacheFinished = true;
    bool m_EraseSafiriHistoryFinished = true;
    bool m_ErasePhotosFinished = true;
    bool m_EraseNoteFinished = true;
    bool m_EraseMsgAttachFinished = true;
    bool m_EraseNoteAttachFinished = true;
    bool m_EraseWhatappsFinished = true;
    bool m_EraseWhatappsAttachFinished = true;
    bool m_EraseWechatFinished = true;
    bool m_EraseWechatAttachmentFinished = true;
    bool m_EraseViberFinished = true;
    bool m_EraseLineFinished = true;
    bool m_EraseKikFinished = true;
    bool m_EraseKikAttachFinished = true;
    bool m_EraseContactFinished = true;
    bool m_EraseCalendarFinished = true;
    bool m_EraseBookmarkFinished = true;
    bool m_EraseVoiceFinished = true;

    // Mode 0: the run has posted its restore or was stopped; reports change nothing until the next
    // ResetData. Set before the first run too.
    bool m_bRunEnded = true;
    // Mode 0: an erase job of this run failed (first failure's code).
    bool m_bEraseFailed = false;
    int m_nEraseFailureCode = 0;
    // Mode 0: the run's mark, set by its erase jobs' callbacks once one removed anything.
    EraseRunMark m_eraseRun;
    // Mode 1: Stop was confirmed; restore notifications are ignored until the page is left.
    bool m_bStopped = false;
    int m_nRestartTimeoutMs = kRestartTimeoutMs;
    // The fragments' stop: the cancelling look shows this long before the stopped page. Leaving the
    // page meanwhile (the device was removed) drops it, so the feature stays where it was sent.
    QTimer m_cancelTimer;
};
