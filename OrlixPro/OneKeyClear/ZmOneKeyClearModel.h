#pragma once

#include "Global_Class/Records.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/ZmModel.h"

#include <QString>
#include <QtGlobal>

#include <deque>

class AppManagerView;
class IBaseDevice;
class CacheCleanProcessView;
class ImageCompressionFinshed;
class ImageCompressionScanReslut;
class ImageExportBrowseView;
class JunkCleanScanResultView;
class LargeFilesCleanView;
class LargeFilesProcessView;
class OneKeyCleanResultView;
class OneKeyCleanView;
class TaskExecuteView;
class ZmStyleScanProcessView;

// The quick-cleanup feature (model 0 of the main window): the stack of its 32 pages, the scans it
// posts, the counting of their responses and the choice of the result page, and the navigation
// between the pages.
//
// A scan response carries no identity of the scan that posted it, but the worker runs the tasks one
// at a time in posting order: each response and each item report belongs to the oldest scan still
// owed responses. A scan whose progress page was left before its last response (the device-locked
// return, the main window's return to page 0, a tab change after Stop) is abandoned: what it still
// reports changes no page, no text and not the tab bar.
//
// Clean reports are handled likewise: a clean report belongs to the run under way only while the
// progress page of its flow is on screen (the junk clean's page 5, the temporary-files page 8, the
// compression pages 13 and 14, the app manager while it removes, the transfer pages). A flow whose
// page was left changes no page and not the tab bar. One rule holds for every stopped run (junk
// clean, temporary files, compression): an item its phone reports done after the Stop left that
// phone, so it counts in the total and the history and has left its list, as long as no
// connection has been made since the one it ran in. A run whose phone was removed ends as a
// stopped one (DeviceRemoved). A run that fails after part of its work counts that part the same
// way, and its finished page says what was done and what failed. The records a report hands over
// are freed here, whether the report counts or not.
class ZmOneKeyClearModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmOneKeyClearModel(QWidget *parent = nullptr);
    ~ZmOneKeyClearModel() override;

    // Hands the scanned lists to the pages that show them.
    void GetScanResult();
    // True while one of the result pages (2, 4, 12, 17, 24, 30) is on screen; the main window asks
    // before leaving the model then.
    bool isShowResult();
    // Forgets the bytes released in this run and starts counting a new connection, of the phone
    // whose record was just read; called on each device connection.
    void ResetTotalSize();
    // The phone was removed: a run on screen that frees space ends as a stopped run does, the
    // temporary-files clean also while page 8 waits for its measurement. What its phone removed so
    // far is recorded under that phone, and what it reports removed later counts too
    // (StoppedItemDone). Called before the pages go back to the home page.
    void DeviceRemoved();
    // Bytes released since the device was connected.
    quint64 TotalReleaseSize() const { return m_ullTotalReleaseSize; }
    // Tests shorten the wait between the end of the temporary-files clean and the measurement.
    void SetCacheWaitInterval(int ms) { m_nCacheWaitMs = ms; }

signals:
    void signalExport(int nCountNum);
    void signalExpression(int times, qulonglong value);
    // The category flag of a finished scan task.
    void signalScanReturn(int nScanFlags);
    void signalLargeExport(int done);

private slots:
    void SlotOneKeyScanAll();
    void SlotOneKeyScanJunk();
    void SlotOneKeyScanImage();
    void SlotOneKeyScanLargeFile();
    void SlotOneKeyScanApp();
    void SlotScanCallBack(int nScanFlags, int nCount);
    void SlotInitExporeImage(int page);
    void slotClearFinishView(int page);
    void slotFreshData(int page);
    void slotScanPhotos();
    void slotCacheClickedCancel(int page);
    void SlotClearCallBack(int nScanFlags, int nNtStatus, void *pData);
    void slotClearCache(int page);
    void SlotInitExpressionImage(int page);
    void slotClickedCancel(int page);
    // Clean on the junk page: page 5 is made ready for this run and the tabs are locked.
    void slotJunkClean(int page);
    // Stop on page 5: the bytes removed so far are shown on page 7 and counted; what the device
    // still reports removed is added (StoppedItemDone).
    void slotJunkCleanStopped(int page);
    // Export Only on the large-file list: page 25 made ready for this run, shown, and the export posted.
    void slotLargeFilesExport(int page);

protected:
    void InitModel() override;

private:
    // The last run that was stopped: the task flags it covers, its stopped page and the bytes that
    // page shows, and the connection it ran in.
    struct StoppedRun
    {
        int nFlags = 0;
        OneKeyClearPageIndex page = eOneKeyCleanHome;
        quint64 ullShown = 0;
        int nConnection = -1;
    };

    // One posted scan: how many responses it is owed and received, and its progress page.
    struct ScanRun
    {
        int nScanTaskCount = 0;
        int nScanCallBackCount = 0;
        ZmStyleScanProcessView *pProgress = nullptr;
        bool bAbandoned = false;
    };

    // Task flags of the controller's quick-cleanup tasks, as they are posted and as their reports
    // carry them. They pick a single scan's result page and the flow a clean report belongs to.
    static constexpr int kTaskTempFiles = 2;
    static constexpr int kTaskLargeFiles = 8;
    static constexpr int kTaskApps = 16;
    static constexpr int kTaskJunkKinds = 0x3E0;
    static constexpr int kTaskPhotoCompress = 2048;
    static constexpr int kTaskLargeExport = 4104;
    static constexpr int kTaskLargeExportDelete = 8200;
    static constexpr int kTaskPhotoExport = 5120;
    static constexpr int kTaskPhotoExportDelete = 9216;
    static constexpr int kTaskPhotoScan = 1024;
    static constexpr int kTaskBackupAndDelete = 0x2000;

    // True for a flag made of junk kinds only.
    static bool isJunkKind(int flag);

    void InitQuickScan();
    void InitJunkCleanScan();
    void InitCacheClean();
    void InitImageCompression();
    void InitLargeFileClean();
    void InitAppUninstall();
    ZmStyleScanProcessView *AddScanProgressPage(OneKeyClearPageIndex page, const char *gif);
    ImageCompressionFinshed *AddFinishedPage(OneKeyClearPageIndex page);
    LargeFilesProcessView *AddTransferPage(OneKeyClearPageIndex page);

    // Steps shared by the five scan slots. estimateFromDevice chooses the progress estimate.
    void StartScan(ZmStyleScanProcessView *progress, bool estimateFromDevice, int flags, void *context);
    // The last response of a scan: shows its result page (or page 0 after a Stop) and unlocks the tabs.
    void FinishScan(const ScanRun &run, int nScanFlags, int nCount);
    // Passes an item report on to the progress pages unless it belongs to an abandoned scan.
    void slotOneKeyScanProcess(const QString &strName, qlonglong llSize, void *ptr);
    // The app scan gave up on a locked device: its scan is abandoned. A quick scan shows its result
    // at once with what the other categories found; an app scan returns to page.
    void slotViewReturn(ZmStyleScanProcessView *progress, int page);
    // The quick scan's result page with the lists just scanned.
    void ShowQuickScanResult();
    // The stack shows another page: a scan whose progress page is no longer shown is abandoned.
    void slotCurrentChanged(int index);
    // The export browser's figures, day keys and ticks from the scanned list, at a scan's end. Its
    // grid is built only by FillExportBrowser, which runs whenever the browser is opened: the
    // browser empties its grid whenever it is left, so a grid built at a scan's end would be
    // thrown away unseen, and with thousands of photos it takes long enough to hold up the window.
    void PrepareExportBrowser();
    void FillExportBrowser();
    ImageCompressionFinshed *FinishedPage(OneKeyClearPageIndex page) const;
    // The task flag of the clean flow whose progress page is on screen (every junk kind for the junk
    // clean), 0 when none is.
    int ShownCleanFlow() const;
    // True while the flow that posted clean tasks of that flag shows its progress page.
    bool IsCleanFlowShown(int nScanFlags) const;
    void AppRemoved(int nNtStatus, const AppResultInfo *record);
    void CleanItemDone(int nScanFlags, int nNtStatus, quint64 itemSize);
    // The end report of a clean task, failed or not. True when the flow's run is over and the tabs
    // can be given back.
    bool CleanTaskEnded(int nScanFlags, bool failed);
    // A transfer run (export, or export then delete, of large files or photos) has ended: its
    // finished page shows the outcome, and a deletion's bytes are recorded.
    void TransferEnded(int nScanFlags, bool failed);
    // The end of a run that releases space. A run that failed before doing anything shows the
    // failure form and records nothing; one that failed part-way shows what it did (done) and what
    // stayed (left), and what left the phone is shown and recorded as for a run that succeeded.
    void ShowReleased(ImageCompressionFinshed *page, bool failed, int done, int left, quint64 bytes);
    // The items of a failed run that are still listed: of the failed junk kinds (a mask), the
    // photos to compress, or the ticked large files or photos of a transfer.
    int ItemsLeft(int nScanFlags) const;
    // A run was stopped on its stopped page (the home page: none, the phone was removed): the bytes
    // its phone removed so far are recorded, and items it reports done later count for it
    // (StoppedItemDone).
    void RecordStopped(int flags, OneKeyClearPageIndex page, quint64 removed);
    // An item of the stopped run that its phone removed or compressed as the Stop came. Starting
    // another run keeps the stopped one; the next Stop replaces it.
    void StoppedItemDone(int nScanFlags, quint64 bytes);
    // Bytes a clean released: added to the connection's total, the history file and page 2. The
    // device record is read again, since its free space has changed. Called for runs that released
    // space only.
    void RecordReleased(quint64 bytes);
    // The same, without reading the device record again.
    void AddReleased(quint64 bytes);
    // Every junk row of page 4 from the lists as they are now.
    void RefreshJunkRows();
    // The wait after the end of the temporary-files clean run token is over: measures and records
    // the space released, and shows it when that run's page is still on screen. Nothing is measured
    // when the device connected since the end (connection) is another connection, when the phone has
    // gone (its free space cannot be read) or another phone is listed in its place, nor when token is
    // no longer the newest run's (a newer clean, or the phone's removal during the wait,
    // DeviceRemoved). A phone that reports no identifier is measured like any other.
    void FinishCacheClean(int token, int connection);
    // Writes the date and the connection's total released into "CleanSizeConfig.ini", under the
    // connection's phone.
    void setLastClearInfo(quint64 total);
    // Records the device's used space for the next estimate of temporary files.
    void setLastUsedSpace(const DeviceDetailInfo &device);
    void SetOpenDir(const QString &dir);

    OneKeyCleanView *m_pHome = nullptr;
    ZmStyleScanProcessView *m_pQuickScanProcess = nullptr;
    ZmStyleScanProcessView *m_pJunkScanProcess = nullptr;
    ZmStyleScanProcessView *m_pImageScanProcess = nullptr;
    ZmStyleScanProcessView *m_pLargeFilesScanProcess = nullptr;
    ZmStyleScanProcessView *m_pAppScanProcess = nullptr;
    OneKeyCleanResultView *m_pQuickScanResult = nullptr;
    JunkCleanScanResultView *m_pJunkScanResult = nullptr;
    ImageCompressionScanReslut *m_pImageScanResult = nullptr;
    ImageExportBrowseView *m_pImageExportBrowse = nullptr;
    LargeFilesCleanView *m_pLargeFilesScanResult = nullptr;
    AppManagerView *m_pAppScanResult = nullptr;

    // Posted scans still owed responses, oldest first; only the newest can be on screen.
    std::deque<ScanRun> m_runs;

    CacheCleanProcessView *m_pCacheProcess = nullptr;
    TaskExecuteView *m_pJunkCleanProcess = nullptr;
    TaskExecuteView *m_pCompressExport = nullptr;
    TaskExecuteView *m_pCompressProcess = nullptr;
    LargeFilesProcessView *m_pLargeFilesExportProcess = nullptr;

    // Bytes released since the device was connected.
    quint64 m_ullTotalReleaseSize = 0;
    // Bytes released or exported by the clean step under way, and its items reported done (removed,
    // exported or deleted); 0 again whenever the stack changes page.
    quint64 m_ullReleaseSize = 0;
    int m_nItemsDone = 0;
    // The compression run: photos exported and compressed, and three quarters of their sizes.
    int m_nExportCount = 0;
    int m_nCompressCount = 0;
    quint64 m_ullCompressSize = 0;
    int m_nLargeExportCount = 0;
    // The junk kinds of the clean under way that failed; the app run's removals so far.
    int m_nJunkFailedKinds = 0;
    int m_nAppsRemoved = 0;
    int m_nAppsFailed = 0;
    // The device id followed by the folder of the last export, compression or deletion.
    QString m_strOpenDir;

    // The temporary-files clean: the device's free bytes at its start (raised by what a stopped
    // run's phone freed meanwhile, which is counted for that run), whether its end is still to
    // come, the token of the newest run, and the wait before the measurement.
    qint64 m_llCacheFreeSize = 0;
    bool m_bCacheCleanRunning = false;
    int m_nCacheRun = 0;
    int m_nCacheWaitMs = 60000;
    // Device connections so far (ResetTotalSize): a measurement belongs to the connection it began in.
    int m_nConnection = 0;
    // The identifier of the connection's phone, read while it was connected: the total released is
    // that phone's, also once it has gone.
    QString m_strConnectionDevice;
    // The connection's phone as the device list holds it: while it is the device in use, its record
    // may be read again.
    const IBaseDevice *m_pConnectionPhone = nullptr;
    StoppedRun m_stopped;
};
