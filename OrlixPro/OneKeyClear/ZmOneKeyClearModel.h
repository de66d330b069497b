#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/ZmModel.h"

#include <QtGlobal>

#include <deque>

class AppManagerView;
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
    // Forgets the bytes released in this run; called on each device connection.
    void ResetTotalSize();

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

private:
    // One posted scan: how many responses it is owed and received, and its progress page.
    struct ScanRun
    {
        int nScanTaskCount = 0;
        int nScanCallBackCount = 0;
        ZmStyleScanProcessView *pProgress = nullptr;
        bool bAbandoned = false;
    };

    void InitModel();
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
    void FillExportBrowser();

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

    // Bytes released since the device was connected.
    quint64 m_ullTotalReleaseSize = 0;
};
