#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>
#include <QTimer>

class QMovie;

namespace Ui {
class EraseAllDataProcessView;
}

// The progress page of an Erase All Data run, in one of two types chosen once by the model:
// - erase mode (type 0, initEraseProcessView): backup progress, then "Erasing, please wait..." while
//   the erase steps and the restore run. Stop is offered only while the backup runs; a confirmed Stop
//   cancels the backup, reports SignalStopConfirmed and, after a grace period, SignalBackupStop(3),
//   unless the backup has ended (HideStopBtn, EndStopGrace) or the page was left by then.
// - restart page (type 1, initRestartView): waits for the restarted device, without Stop, and warns
//   once per wait when the device has not come back in time.
class EraseAllDataProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    static const int kStopGraceMs = 15000;
    static const int kRestartTimeoutMs = 300000;

    explicit EraseAllDataProcessView(QWidget *parent = nullptr);
    ~EraseAllDataProcessView() override;

    void initEraseProcessView();
    void initRestartView();
    void SetNextStepText(QString text);
    void SetLabelInfo(QString text);
    // Shows Stop for a new run: its backup has not ended yet.
    void SetShowStopBtn();
    // The backup has ended: nothing is left that Stop could cancel, and a Stop's grace ends unreported.
    void HideStopBtn();
    // The stopped backup has ended: the grace ends unreported and the page gets its look back.
    void EndStopGrace();
    void SetPageType(int type);
    int PageType() const { return m_nPageType; }

    // Starts the wait for the restarted device afresh (a running wait is dropped).
    void SetRestartTimerStart();
    void StopRestartTimer();
    bool IsRestartTimerRunning() const { return m_ResartTimer.isActive(); }
    bool IsStopGraceRunning() const { return m_stopGraceTimer.isActive(); }

    // Test seams: shorter waits for the stop grace and for the restarted device.
    void SetStopGraceInterval(int ms);
    void SetRestartTimeoutInterval(int ms);

    void InitHideEventData() override;

signals:
    void SignalBackupStop(int page);
    // The user confirmed Stop: the backup is being cancelled.
    void SignalStopConfirmed();

public slots:
    void slotStop();
    void slotScanDataProcess(int value);
    void slotEraseDataProcess(int value);
    void SlotEraseReturnHome();
    void SlotEraseStopTask();
    void BackupStopTime();
    void SlotRestartTimeOut();

private:
    void InitView();
    // The look of a page that is not cancelling: bar at 1 %, the scanning text, Stop while the
    // backup runs.
    void ResetLook();
    void StyleStopButton();
    void ShowDeviceMovie();
    void ShowProcessMovie(const QString &name);

    const QScopedPointer<Ui::EraseAllDataProcessView> ui;
    QTimer m_ResartTimer;
    QTimer m_stopGraceTimer;
    int m_nPageType = 0;
    // Set when the backup reached 100 % or ended; Stop then stays hidden until the next run.
    bool m_bBackupOver = false;
    QMovie *m_pDeviceMovie = nullptr;  // child of labelImageMini_2
    QMovie *m_pProcessMovie = nullptr; // child of label_image; null until a set-up ran
};
