#pragma once

#include "UI_Framework/ZmModel.h"

#include "Controller/CtrlCallback.h"
#include "Global_Class/HistoryRecords.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <vector>

class CompleteEraseView;
class DeviceRestartView;
class EraseAllDataFailureView;
class EraseAllDataFinishedView;
class EraseDataView;
class EraseSafeConfirm;
class EraseTabPage;
class ScanAnalyzeView;
class ZmFragmentAppView;
class ZmMessageBox;

// The Erase Private Fragments feature: stack page 4 of the main window. Its ten pages are built once
// and reused by every run: start page (0), analysis (1), app grid (2), confirmation (3), app erase
// (4), restore and restart (5), stopped (6), fill passes (7), failed (8) and finished (9).
//
// A run goes app-size measurement → backup → app grid → confirmation → fill passes of the level →
// erase of the deleted records of the ticked WhatsApp, WeChat, Kik, Viber and LINE → after-erase
// measurement → restore → restart; the main window writes the remembered sizes and shows page 9
// when the device is back. Viber and WeChat are loaded first: their erases take the conversations
// and accounts of that load.
//
// The other twelve apps have no erase of their own: only the fill passes reach them. At Low (no
// pass) a ticked one is therefore not erased: the erase page does not list it, its remembered size
// stays, so the next scan still shows its fragments, and the finished page names it. The same holds
// for a ticked Viber or WeChat that its load could not read. The finished page's sentence says
// whether every ticked app, some or none was erased.
// Device results are acted on only while the main window shows this model.
class ZmEraseFragmentDataModel : public ZmModel
{
    Q_OBJECT
public:
    static const int kWaitMs = 5000; // from posting the erase tasks or the restore to page 5

    explicit ZmEraseFragmentDataModel(QWidget *parent = nullptr);
    ~ZmEraseFragmentDataModel() override;

    // The model with its pages built, null before it was made and while its pages are being built.
    static ZmEraseFragmentDataModel *GetInstance();

    // Shows the connected device's details on the start page.
    void FragmentDataGetDeviceInfo();

    // Rebuilds the table of the seventeen fragment apps (names, display names, icons).
    void LoadFragmentApp();
    // Posts the measurement taken after an erase; its result renews the remembered sizes of the
    // apps erased.
    void SetFragmentSwitchPage(int page);
    // Posts the erase tasks of the ticked chat apps (the loads first, for Viber and WeChat), lists
    // the apps the run erases and shows the erase page.
    void SendEraseTask();
    // The display names of the ticked apps without an erase of their own, in grid order: a run at
    // Low, which has no fill pass, leaves them as they are.
    QStringList LeftOutAtLow() const;
    // Once every app erase task of the run has reported: the after-erase measurement and the restore.
    void CheckEraseFinish();
    // The page the run ends on once the device is back from its restart: the failure page (8) when
    // an app erase task of the run failed, otherwise the finished page (9).
    int RunEndPage() const { return m_bEraseFailed ? 8 : 9; }

    // Tests shorten the wait for page 5.
    void SetWaitInterval(int ms) { m_nWaitMs = ms; }

    // Pages the main window uses; null until those pages exist.
    EraseSafeConfirm *pEraseSafeConfirm = nullptr;   // page 3
    DeviceRestartView *pDeviceRestartView = nullptr; // page 5
    ZmFragmentAppView *pFragmentAppView = nullptr;   // page 2
    // Per-device app sizes remembered during a run, written back to "clean.ini" after the reboot.
    std::vector<DEV_HISTORY_RECORD> m_vecDevHistory;
    // The apps the current erase run erases (app name and display name): the erase page's grid
    // lists them, and the after-erase measurement renews their remembered sizes only. An app whose
    // erase task failed leaves it.
    QMap<QString, bool> m_mapEraseType;

signals:
    void signalUpdateBackupData(int percent);

public slots:
    // The app sizes measured on the device (CGlobalData::m_obMAppSize) are ready.
    void slotAppSizeCallback();

private slots:
    void slotScanAppSize(int page);
    void slotStartErase(int page);
    void SlotFragmentFillCallback(int type, int value);
    void slotFragmentBackupCallback(int type, int value);
    void slotEraseWhatappsData();
    void slotEraseWechatData();
    void slotEraseViberData();
    void slotEraseKikData();
    void slotEraseLineData();
    void slotLoadViberData();
    void slotLoadWeChatData();
    void slotEraseJobFailed(int code);
    void slotScanStop(int page);
    void slotRestoreStop(int page);
    void slotFillStop(int page);
    void slotFragmentPage(int page);
    void slotWaitTime();
    void slotAppSizeLocked();

protected:
    void InitModel() override;

private:
    void InitData();
    void FirstAppSizePass();
    void AfterEraseAppSizePass();
    // Whether the analysis page waits for this scan's results (shown, and not stopped by the user).
    bool ScanAwaited() const;
    // Whether the run is still on its erase page, or on the restore page and not cancelling there.
    bool EraseAwaited() const;
    // Whether every app erase task of the run has reported.
    bool AppErasesDone() const;
    // Whether the run still waits for reports of its app erase tasks: this model is shown, the
    // run's erase tasks are posted and its restore, which waits for all of them, is not. A task cut
    // by a stop or by the phone leaving reports nothing.
    bool AppErasesReporting() const;
    // The erase task of app reported its end (finished is the app's flag). A failure reported right
    // before belongs to it: the app leaves the run's erase list, so its remembered size stays.
    void AppEraseReported(const char *app, bool ZmEraseFragmentDataModel::*finished);
    // Whether the device notices that came in have all reached the screens. Until they have, slot
    // is called again later: a result taken in earlier could lead to device work on a phone the
    // run was not started on.
    bool NoticesHandled(void (ZmEraseFragmentDataModel::*slot)());
    // The after-erase measurement and the restore, once per run.
    void PostRestore();
    // Takes app out of the run's erase list, under both its names, so that its remembered size
    // stays; returns its display name.
    QString LeaveEraseList(const char *app);
    // A ticked app whose load could not read it: it is not erased, so it leaves the run's erase
    // list and the finished page names it.
    void AppNotRead(const char *app);
    // The finished page's sentence, note and animation by what the run did with the ticked apps.
    void ShowRunResult();
    // Calls slot after ms, unless a newer run has started by then.
    void AfterDelay(int ms, void (ZmEraseFragmentDataModel::*slot)());

    static ZmEraseFragmentDataModel *s_pInstance;

    EraseTabPage *m_pStartPage = nullptr;
    ScanAnalyzeView *m_pAnalyzeView = nullptr;
    EraseDataView *m_pEraseView = nullptr;
    CompleteEraseView *m_pFillView = nullptr;
    EraseAllDataFailureView *m_pFailedView = nullptr;
    EraseAllDataFinishedView *m_pFinishedView = nullptr;

    int m_nFillTotal = 1;
    int m_nFillLeft = 1;
    bool m_bWhatsAppFinished = true;
    bool m_bWeChatFinished = true;
    bool m_bKikFinished = true;
    bool m_bViberFinished = true;
    bool m_bLineFinished = true;
    // Counts the runs (scans and erases), so that a delayed step of an earlier run does nothing.
    int m_nRun = 0;
    // The run that waits for its Viber or WeChat load; 0 when none does.
    int m_nViberLoadRun = 0;
    int m_nWeChatLoadRun = 0;
    // This run's erase tasks were posted, its restore was posted, its fill was stopped by the user.
    bool m_bErasePosted = false;
    bool m_bRestorePosted = false;
    bool m_bFillStopped = false;
    // An app erase task of this run failed.
    bool m_bEraseFailed = false;
    // A failure was reported whose app's own report has not come yet. The worker runs one task at a
    // time and reports a failed task's end right after its failure; WeChat reports once, with the
    // last of its account tasks.
    bool m_bFailurePending = false;
    // The mark of this run's app erases, set once one removed anything: the stopped page says that
    // data was deleted.
    EraseRunMark m_eraseRun;
    // The ticked apps of this run's erase, and the display names of those it did not erase: left
    // out at Low, and not read by their load.
    int m_nTicked = 0;
    QStringList m_listLeftOut;
    QStringList m_listNotRead;
    int m_nWaitMs = kWaitMs;

    bool m_bAfterErase = false;
    QStringList m_listAppName;
    QStringList m_listAppShowName;
    QStringList m_listAppIcon;
    QStringList m_listAppNoDataIcon;
    // The unlock prompt of a measurement waiting for the device, while it is open.
    QPointer<ZmMessageBox> m_pLockBox;
};
