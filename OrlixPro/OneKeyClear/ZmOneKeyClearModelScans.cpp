// The quick-cleanup model's scans: posting them, counting their responses, passing their item
// reports on, and the result page each one ends on.
#include "ZmOneKeyClearModel.h"

#include "AppManagerView.h"
#include "CacheCleanProcessView.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "LargeFilesCleanView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "ZmStyleScanProcessView.h"

#include <QMutexLocker>
#include <QStackedWidget>

bool g_bIsOneKeyScan = false;

namespace {
// Scan request bits of the controller.
const int kScanJunk = 1;
const int kScanPhotos = 4;
const int kScanLargeFiles = 8;
const int kScanApps = 16;
const int kScanAll = 31;
// Responses of each scan: all categories, junk kinds, photos, one category.
const int kQuickScanTasks = 10;
const int kJunkScanTasks = 5;
const int kPhotoScanTasks = 2;
const int kSingleScanTasks = 1;
} // namespace

void ZmOneKeyClearModel::StartScan(ZmStyleScanProcessView *progress, bool estimateFromDevice, int flags, void *context)
{
    MainView::SetTabsLocked(eOneKeyClearModel, true);
    progress->scanCallBackNotify();
    if (estimateFromDevice) {
        progress->ProgressChangeView();
    } else {
        progress->ProgressInitView();
    }
    // An answer to an earlier unlock prompt must not reach this scan.
    CTaskCallback::SetMakeSure(0);
    // Every earlier scan has left its progress page by now; what it still reports is not shown.
    for (ScanRun &run : m_runs) {
        run.bAbandoned = true;
    }
    ScanRun run;
    run.nScanTaskCount = CController::GetInstance()->PostOneKeyScanTask(flags, context);
    run.pProgress = progress;
    if (run.nScanTaskCount > 0) {
        m_runs.push_back(run);
    }
}

void ZmOneKeyClearModel::SlotOneKeyScanAll()
{
    StartScan(m_pQuickScanProcess, true, kScanAll, m_pQuickScanProcess);
    SwitchPage(eQuickScanProcess);
}

void ZmOneKeyClearModel::SlotOneKeyScanJunk()
{
    StartScan(m_pJunkScanProcess, false, kScanJunk, nullptr);
    g_bIsOneKeyScan = false;
    SwitchPage(eJunkScanProcess);
}

void ZmOneKeyClearModel::SlotOneKeyScanImage()
{
    StartScan(m_pImageScanProcess, true, kScanPhotos, nullptr);
    g_bIsOneKeyScan = false;
    SwitchPage(eImageScanProcess);
}

void ZmOneKeyClearModel::SlotOneKeyScanLargeFile()
{
    StartScan(m_pLargeFilesScanProcess, true, kScanLargeFiles, nullptr);
    g_bIsOneKeyScan = false;
    SwitchPage(eLargeFilesScanProcess);
}

void ZmOneKeyClearModel::SlotOneKeyScanApp()
{
    StartScan(m_pAppScanProcess, false, kScanApps, m_pAppScanProcess);
    g_bIsOneKeyScan = false;
    SwitchPage(eAppScanProcess);
}

void ZmOneKeyClearModel::slotCurrentChanged(int index)
{
    // A step's bytes are used up before its end leaves its page, and its reports count for it only
    // while that page is shown: any page change starts a step afresh or abandons the one under way
    // (a stopped run's later items count on their own, StoppedItemDone).
    m_ullReleaseSize = 0;
    m_nItemsDone = 0;
    m_nAppsRemoved = 0;
    m_nAppsFailed = 0;
    // The temporary-files clean's end counts only while its pages are shown; without it page 8's
    // countdown, which asks the device every minute once it is low, would never stop.
    if (index != eCacheCleanProcess && index != eCacheCleanStopped) {
        m_bCacheCleanRunning = false;
        m_pCacheProcess->StopTimer();
    }
    if (m_runs.empty()) {
        return;
    }
    ScanRun &newest = m_runs.back();
    if (!newest.bAbandoned && m_pStackedWidget->widget(index) != newest.pProgress) {
        newest.bAbandoned = true;
        newest.pProgress->EndScan();
    }
}

void ZmOneKeyClearModel::slotOneKeyScanProcess(const QString &strName, qlonglong llSize, void *ptr)
{
    if (!m_runs.empty() && m_runs.front().bAbandoned) {
        return;
    }
    for (ZmStyleScanProcessView *progress :
         {m_pQuickScanProcess, m_pJunkScanProcess, m_pImageScanProcess, m_pLargeFilesScanProcess, m_pAppScanProcess}) {
        progress->slotOneKeyScanProcess(strName, llSize, ptr);
    }
}

void ZmOneKeyClearModel::SlotScanCallBack(int nScanFlags, int nCount)
{
    if (m_runs.empty()) {
        // No scan is owed this response.
        emit signalScanReturn(nScanFlags);
        return;
    }
    ScanRun &owner = m_runs.front();
    ++owner.nScanCallBackCount;
    const ScanRun run = owner;
    if (run.nScanCallBackCount >= run.nScanTaskCount) {
        m_runs.pop_front();
    }
    if (run.bAbandoned) {
        return;
    }
    emit signalScanReturn(nScanFlags);
    if (run.nScanCallBackCount == run.nScanTaskCount) {
        FinishScan(run, nScanFlags, nCount);
    }
}

void ZmOneKeyClearModel::FinishScan(const ScanRun &run, int nScanFlags, int nCount)
{
    // The scan may end while its unlock prompt is still open (the device was removed meanwhile).
    run.pProgress->EndScan();
    const bool stopped = run.pProgress->IsStopScan();
    switch (run.nScanTaskCount) {
    case kQuickScanTasks:
        ShowQuickScanResult();
        break;
    case kJunkScanTasks:
        SwitchPage(stopped ? eOneKeyCleanHome : eJunkScanResult);
        break;
    case kPhotoScanTasks:
        if (stopped) {
            SwitchPage(eOneKeyCleanHome);
        } else {
            SwitchPage(eImageScanResult);
            m_pImageScanResult->InitResult();
            PrepareExportBrowser();
        }
        break;
    case kSingleScanTasks:
        if (nScanFlags == kTaskLargeFiles) {
            SwitchPage(stopped ? eOneKeyCleanHome : (nCount == 0 ? eLargeFilesNone : eLargeFilesScanResult));
        } else if (nScanFlags == kTaskApps) {
            SwitchPage(stopped ? eOneKeyCleanHome : eAppScanResult);
        }
        break;
    default:
        break;
    }
    MainView::SetTabsLocked(eOneKeyClearModel, false);
    GetScanResult();
}

void ZmOneKeyClearModel::ShowQuickScanResult()
{
    SwitchPage(eQuickScanResult);
    m_pQuickScanResult->UpdateClearSize(0, 0);
    PrepareExportBrowser();
    g_bIsOneKeyScan = true;
}

void ZmOneKeyClearModel::slotViewReturn(ZmStyleScanProcessView *progress, int page)
{
    // The response that follows belongs to the abandoned scan and changes nothing.
    if (!m_runs.empty() && m_runs.back().pProgress == progress) {
        m_runs.back().bAbandoned = true;
    }
    if (progress == m_pQuickScanProcess) {
        // The app task is the last of the quick scan: every other category has reported.
        ShowQuickScanResult();
        GetScanResult();
    } else {
        SwitchPage(page);
    }
}

void ZmOneKeyClearModel::PrepareExportBrowser()
{
    m_pImageExportBrowse->setExportBrowseData(&CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLExportPhotos);
    m_pImageExportBrowse->InitComboBox();
}

void ZmOneKeyClearModel::FillExportBrowser()
{
    PrepareExportBrowser();
    m_pImageExportBrowse->initData();
}

void ZmOneKeyClearModel::GetScanResult()
{
    CGlobalData *global = CGlobalData::GetInstance();
    m_pImageScanResult->InitResult();
    m_pLargeFilesScanResult->SetLargeFilesList(&global->m_obOneKeyScanResult.m_obLLargeFiles);
    m_pLargeFilesScanResult->initCheckBox();
    m_pAppScanResult->initCheckBox();
    QList<AppResultInfo> apps;
    {
        QMutexLocker locker(&global->ListMutex());
        apps = global->m_obOneKeyScanResult.m_obLApps;
    }
    m_pAppScanResult->SetAppList(apps);
    // The page filled anew is idle, also after a removal that the device's removal cut short.
    m_pAppScanResult->SLOT_UninstallFinshed();
}
