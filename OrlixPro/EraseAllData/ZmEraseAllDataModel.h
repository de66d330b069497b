#pragma once

#include "UI_Framework/ZmModel.h"

class EraseAllDataFailureView;
class EraseAllDataProcessView;
class EraseAllDataView;
class EraseTabPage;
class FillDataProcessView;

// The Erase All Data feature: stack page 1 of the main window. Its twelve pages are built once and
// reused by every run: start page (0), confirmation (1), backup and erase progress (2), the stopped,
// quiet-failure, fill-failed and fill-stopped pages (3, 4, 9, 10), the restart wait (7), the fill
// passes (8) and the finished page (11); pages 5 and 6 are never shown.
//
// A run goes backup → erase steps 1, 2, 4, 8 → restore → restart wait → fill passes → finished,
// driven by the device-control results. Results are acted on only while the main window shows
// this model; the main window resumes the run when the restarted device is back.
class ZmEraseAllDataModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmEraseAllDataModel(QWidget *parent = nullptr);
    ~ZmEraseAllDataModel() override;

    // The model with its pages built, null before it was made and while its pages are being built.
    static ZmEraseAllDataModel *GetInstance();

    void SetSwitchPage(int page);
    // Shows the connected device's details on the start page.
    void EraseAllDataGetDeviceInfo();

    // Total and remaining fill passes of the current run (copied from page 1 when a run starts).
    int m_nSafeLevel = 1;
    int m_nFillPassesLeft = 1;
    // The confirmation page (page 1), and the restart page (page 7) once a run has reached its restart.
    EraseAllDataView *m_pEraseAllDataSafe = nullptr;
    EraseAllDataProcessView *m_pRestartView = nullptr;

signals:
    void onUpdateEraseData(int percent);
    void onUpdateBackupData(int percent);

private slots:
    void SlotBackupCallback(int nNotifyType, int nParam);
    void SlotEraseAllTaskCallback(int nFlage, int nNotifyType, int nParam);
    void SlotRestoreCallback(int nNotifyType, int nParam);
    void SlotFillDataCallback(int nNotifyType, int nParam);
    void slotErase(int iPage);
    void slotStopBackupTask(int);
    void slotBackupStopConfirmed();
    void slotStopFillTask(int);

protected:
    void InitModel() override;

private:
    // Shows the "Data Erasing Failed" box with code, then ends the run on the start page.
    void EndWithErasingFailure(int code);
    // The stopped backup has ended: the stopped page at once, the stop's grace over.
    void EndStoppedBackup();

    static ZmEraseAllDataModel *s_pInstance;

    EraseTabPage *m_pStartPage = nullptr;
    EraseAllDataProcessView *m_pProcessView = nullptr;
    EraseAllDataProcessView *m_pRestartPage = nullptr;
    FillDataProcessView *m_pFillView = nullptr;
    EraseAllDataFailureView *m_pStoppedView = nullptr;
    EraseAllDataFailureView *m_pBackupFailedView = nullptr;
    EraseAllDataFailureView *m_pFillFailedView = nullptr;
    EraseAllDataFailureView *m_pFillStoppedView = nullptr;
    // The running backup has finished (25): a Stop has nothing left to cancel.
    bool m_bBackupOver = false;
    // The user confirmed Stop during this run's backup: its end, whatever it reports, shows the
    // stopped page, and nothing of the run follows.
    bool m_bBackupStopped = false;
    // The user stopped this run's fill: its further reports change nothing.
    bool m_bFillStopped = false;
};
