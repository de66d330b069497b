#include "ZmOneKeyClearModel.h"

#include "AppManagerView.h"
#include "CacheCleanProcessView.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "JunkCleanScanResultView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "TaskExecuteView.h"
#include "UI_Framework/CSkin.h"
#include "ZmStyleScanProcessView.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QTimer>

#include <ScanItems.h>

#include <algorithm>
#include <memory>

bool g_bIsOneKeyScan = false;

namespace {
// Scan request bits of the controller and the task flags that pick a single scan's result page.
const int kScanJunk = 1;
const int kScanPhotos = 4;
const int kScanLargeFiles = 8;
const int kScanApps = 16;
const int kScanAll = 31;
const int kTaskTempFiles = 2;
const int kTaskLargeFiles = 8;
const int kTaskApps = 16;
const int kTaskJunkKinds = 0x3E0;
const int kTaskPhotoCompress = 2048;
const int kTaskLargeExport = 4104;
const int kTaskLargeExportDelete = 8200;
const int kTaskPhotoExport = 5120;
const int kTaskPhotoExportDelete = 9216;
const int kTaskPhotoScan = 1024;
const int kTaskBackupAndDelete = 0x2000;
// Clean reports: one item done, a photo exported before its compression, a task's end; the two
// final statuses of an app removal.
const int kItemDone = 18;
const int kItemExported = 71;
const int kCleanEnded = 3599;
const int kCleanFailed = 3598;
const int kAppRemoved = 99;
// Responses of each scan: all categories, junk kinds, photos, one category.
const int kQuickScanTasks = 10;
const int kJunkScanTasks = 5;
const int kPhotoScanTasks = 2;
const int kSingleScanTasks = 1;
const int kJunkKinds[] = {32, 64, 128, 256, 512};

void setTabsEnabled(bool enabled)
{
    MainView::SetTabsLocked(eOneKeyClearModel, !enabled);
}

bool isJunkKind(int flag)
{
    return (flag & kTaskJunkKinds) != 0 && (flag & ~kTaskJunkKinds) == 0;
}

quint64 nonNegative(qint64 size)
{
    return size > 0 ? quint64(size) : 0;
}

// Whole MiB of a free size, compared as the unsigned value it is on the device.
quint64 wholeMiB(qint64 bytes)
{
    return quint64(bytes) >> 20;
}
} // namespace

ZmOneKeyClearModel::ZmOneKeyClearModel(QWidget *parent)
    : ZmModel(parent)
{
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    ConnectReport(bridge, &CTaskCallback::signalOneKeyScanRespond, &ZmOneKeyClearModel::SlotScanCallBack);
    ConnectReport(bridge, &CTaskCallback::signalOneKeyScanProcess, &ZmOneKeyClearModel::slotOneKeyScanProcess);
    ConnectReport(bridge, &CTaskCallback::signalOneKeyClearRespond, &ZmOneKeyClearModel::SlotClearCallBack);
}

ZmOneKeyClearModel::~ZmOneKeyClearModel() = default;

void ZmOneKeyClearModel::InitModel()
{
    m_pHome = new OneKeyCleanView(this);
    connect(m_pHome, &OneKeyCleanView::ShowNextView, this, &ZmOneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pHome, &OneKeyCleanView::onScanJunk, this, &ZmOneKeyClearModel::SlotOneKeyScanJunk);
    connect(m_pHome, &OneKeyCleanView::onScanCache, this, &ZmOneKeyClearModel::slotClearCache);
    connect(m_pHome, &OneKeyCleanView::onScanImage, this, &ZmOneKeyClearModel::SlotOneKeyScanImage);
    connect(m_pHome, &OneKeyCleanView::onScanLargeFile, this, &ZmOneKeyClearModel::SlotOneKeyScanLargeFile);
    connect(m_pHome, &OneKeyCleanView::onScanApps, this, &ZmOneKeyClearModel::SlotOneKeyScanApp);
    AddWidget(eOneKeyCleanHome, m_pHome);
    SwitchPage(eOneKeyCleanHome);

    InitQuickScan();
    InitJunkCleanScan();
    InitCacheClean();
    InitImageCompression();
    InitLargeFileClean();
    InitAppUninstall();
    // Connected once every page is in place, so that adding them reports no page change.
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, &ZmOneKeyClearModel::slotCurrentChanged);
}

ZmStyleScanProcessView *ZmOneKeyClearModel::AddScanProgressPage(OneKeyClearPageIndex page, const char *gif)
{
    auto *progress = new ZmStyleScanProcessView(gSkin.GetImagePath() + QLatin1String(gif), this, page);
    AddWidget(page, progress);
    connect(progress, &ZmStyleScanProcessView::ShowNextView, this,
            [this, progress](int next) { slotViewReturn(progress, next); });
    return progress;
}

ImageCompressionFinshed *ZmOneKeyClearModel::AddFinishedPage(OneKeyClearPageIndex page)
{
    auto *finished = new ImageCompressionFinshed(this, page);
    AddWidget(page, finished);
    return finished;
}

LargeFilesProcessView *ZmOneKeyClearModel::AddTransferPage(OneKeyClearPageIndex page)
{
    auto *transfer = new LargeFilesProcessView(this, page);
    AddWidget(page, transfer);
    return transfer;
}

void ZmOneKeyClearModel::InitQuickScan()
{
    m_pQuickScanProcess = AddScanProgressPage(eQuickScanProcess, "/files_scanning.gif");

    m_pQuickScanResult = new OneKeyCleanResultView(this);
    AddWidget(eQuickScanResult, m_pQuickScanResult);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::Rescan, this, &ZmOneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::onBackHome, this, &ZmModel::SwitchPage);
    connect(this, &ZmOneKeyClearModel::signalScanReturn, m_pQuickScanResult, &OneKeyCleanResultView::UpdateResultInfo);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowJunkView, this, &ZmOneKeyClearModel::slotClearFinishView);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowImageView, this, &ZmOneKeyClearModel::slotClearFinishView);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowLargeFilesView, this,
            &ZmOneKeyClearModel::slotClearFinishView);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowAppView, this, &ZmOneKeyClearModel::slotClearFinishView);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowCacheView, this, &ZmOneKeyClearModel::slotClearCache);
}

void ZmOneKeyClearModel::InitJunkCleanScan()
{
    m_pJunkScanProcess = AddScanProgressPage(eJunkScanProcess, "files_scanning.gif");

    m_pJunkScanResult = new JunkCleanScanResultView(this);
    AddWidget(eJunkScanResult, m_pJunkScanResult);
    connect(m_pJunkScanResult, &JunkCleanScanResultView::onShowJunkCleanProess, this,
            &ZmOneKeyClearModel::slotJunkClean);
    connect(m_pJunkScanResult, &JunkCleanScanResultView::onBack, this, &ZmModel::SwitchPage);
    connect(this, &ZmOneKeyClearModel::signalScanReturn, m_pJunkScanResult, &JunkCleanScanResultView::UpdateResult);

    m_pJunkCleanProcess = new TaskExecuteView(this, eJunkCleanProcess);
    m_pJunkCleanProcess->SetMaxSize(int(m_pJunkScanResult->GetCleanAllSize()));
    m_pJunkCleanProcess->SetMaxValue(m_pJunkScanResult->GetCleanFileCount());
    AddWidget(eJunkCleanProcess, m_pJunkCleanProcess);
    connect(m_pJunkCleanProcess, &TaskExecuteView::onClickedCancel, this, &ZmOneKeyClearModel::slotJunkCleanStopped);

    connect(AddFinishedPage(eJunkCleanFinished), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
    connect(AddFinishedPage(eJunkCleanStopped), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::InitCacheClean()
{
    m_pCacheProcess = new CacheCleanProcessView(this);
    AddWidget(eCacheCleanProcess, m_pCacheProcess);
    connect(m_pCacheProcess, &CacheCleanProcessView::onClickedCancel, this,
            &ZmOneKeyClearModel::slotCacheClickedCancel);
    connect(AddFinishedPage(eCacheCleanFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eCacheCleanStopped), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::InitImageCompression()
{
    m_pImageScanProcess = AddScanProgressPage(eImageScanProcess, "photos_scanning.gif");

    m_pImageScanResult = new ImageCompressionScanReslut(this);
    m_pImageScanResult->InitResult();
    AddWidget(eImageScanResult, m_pImageScanResult);
    connect(m_pImageScanResult, &ImageCompressionScanReslut::onShowBackView, this, &ZmModel::SwitchPage);
    connect(m_pImageScanResult, &ImageCompressionScanReslut::onExportView, this,
            &ZmOneKeyClearModel::SlotInitExporeImage);
    connect(m_pImageScanResult, &ImageCompressionScanReslut::onCompressView, this,
            &ZmOneKeyClearModel::SlotInitExpressionImage);

    // Made once here, so that every compression run delivers each report once.
    m_pCompressExport = new TaskExecuteView(this, eImageCompressExport);
    AddWidget(eImageCompressExport, m_pCompressExport);
    connect(this, &ZmOneKeyClearModel::signalExport, m_pCompressExport, &TaskExecuteView::SetExportData);
    m_pCompressProcess = new TaskExecuteView(this, eImageCompressProcess);
    AddWidget(eImageCompressProcess, m_pCompressProcess);
    connect(this, &ZmOneKeyClearModel::signalExpression, m_pCompressProcess, &TaskExecuteView::SetExpressionData);
    for (TaskExecuteView *compress : {m_pCompressExport, m_pCompressProcess}) {
        connect(compress, &TaskExecuteView::onClickedCancel, this, &ZmOneKeyClearModel::slotClickedCancel);
    }
    connect(AddFinishedPage(eImageCompressFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eImageCompressStopped), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);

    m_pImageExportBrowse = new ImageExportBrowseView(this);
    AddWidget(eImageExportBrowse, m_pImageExportBrowse);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onBackScanReslutView, this, &ZmModel::SwitchPage);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onStartExport, this, &ZmModel::SwitchPage);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onStartDelete, this, &ZmModel::SwitchPage);

    AddTransferPage(eImageExportProcess);
    AddTransferPage(eImageDeleteProcess);
    connect(AddFinishedPage(eImageDeleteFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotScanPhotos);
    connect(AddFinishedPage(eImageExportFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
}

void ZmOneKeyClearModel::InitLargeFileClean()
{
    m_pLargeFilesScanProcess = AddScanProgressPage(eLargeFilesScanProcess, "files_scanning.gif");
    connect(AddFinishedPage(eLargeFilesNone), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);

    m_pLargeFilesScanResult = new LargeFilesCleanView(this);
    AddWidget(eLargeFilesScanResult, m_pLargeFilesScanResult);
    connect(m_pLargeFilesScanResult, &LargeFilesCleanView::onShowBackView, this, &ZmModel::SwitchPage);
    connect(m_pLargeFilesScanResult, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this, &ZmModel::SwitchPage);
    connect(m_pLargeFilesScanResult, &LargeFilesCleanView::onShowNextLargeFilesExportView, this,
            &ZmOneKeyClearModel::slotLargeFilesExport);

    m_pLargeFilesExportProcess = AddTransferPage(eLargeFilesExportProcess);
    connect(this, &ZmOneKeyClearModel::signalLargeExport, m_pLargeFilesExportProcess,
            &LargeFilesProcessView::SetLargeFileView);
    AddTransferPage(eLargeFilesDeleteProcess);
    connect(AddFinishedPage(eLargeFilesExportFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eLargeFilesDeleteFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
}

void ZmOneKeyClearModel::InitAppUninstall()
{
    m_pAppScanProcess = AddScanProgressPage(eAppScanProcess, "/apps_uninstall_sanning.gif");

    m_pAppScanResult = new AppManagerView(this);
    AddWidget(eAppScanResult, m_pAppScanResult);
    connect(m_pAppScanResult, &AppManagerView::onShowBackView, this, &ZmModel::SwitchPage);

    ImageCompressionFinshed *finished = AddFinishedPage(eAppUninstallFinished);
    connect(finished, &ImageCompressionFinshed::onShowEndView, this, &ZmOneKeyClearModel::slotFreshData);
    connect(finished, &ImageCompressionFinshed::onShowNextView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::StartScan(ZmStyleScanProcessView *progress, bool estimateFromDevice, int flags, void *context)
{
    setTabsEnabled(false);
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
    setTabsEnabled(true);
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

void ZmOneKeyClearModel::SlotInitExporeImage(int page)
{
    FillExportBrowser();
    SwitchPage(page);
}

void ZmOneKeyClearModel::slotClearFinishView(int page)
{
    m_pLargeFilesScanResult->initCheckBox();
    g_bIsOneKeyScan = true;
    SwitchPage(page);
}

void ZmOneKeyClearModel::slotFreshData(int page)
{
    GetScanResult();
    SwitchPage(page);
}

void ZmOneKeyClearModel::slotScanPhotos()
{
    SwitchPage(eOneKeyCleanHome);
}

void ZmOneKeyClearModel::slotCacheClickedCancel(int page)
{
    setTabsEnabled(true);
    // Once the clean has ended its bytes are measured after the wait (page 9 follows); before that,
    // what the device removed up to the stop is what was released. The run is over then: an end
    // report it sent before the Stop is not measured on top of what this stop counts.
    const bool counted = m_bCacheCleanRunning;
    const quint64 removed = m_ullReleaseSize;
    m_bCacheCleanRunning = false;
    SwitchPage(page);
    FinishedPage(eCacheCleanStopped)->setViewData(counted ? removed : 0);
    if (counted) {
        RecordStopped(kTaskTempFiles, eCacheCleanStopped, removed);
    }
}

void ZmOneKeyClearModel::slotJunkClean(int page)
{
    m_nJunkFailedKinds = 0;
    m_stopped = StoppedRun();
    m_pJunkCleanProcess->RestartEstimate();
    setTabsEnabled(false);
    SwitchPage(page);
}

void ZmOneKeyClearModel::slotJunkCleanStopped(int page)
{
    const quint64 removed = m_ullReleaseSize;
    setTabsEnabled(true);
    SwitchPage(page);
    FinishedPage(eJunkCleanStopped)->setViewData(removed);
    RecordStopped(kTaskJunkKinds, eJunkCleanStopped, removed);
    RefreshJunkRows();
}

void ZmOneKeyClearModel::RecordStopped(int flags, OneKeyClearPageIndex page, quint64 removed)
{
    m_stopped.nFlags = flags;
    m_stopped.page = page;
    m_stopped.ullShown = removed;
    m_stopped.nConnection = m_nConnection;
    m_stopped.strDevice = CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
    if (removed > 0) {
        RecordReleased(removed);
    } else {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
    }
}

void ZmOneKeyClearModel::StoppedItemDone(int nScanFlags, quint64 bytes)
{
    const bool covered = (nScanFlags & m_stopped.nFlags) != 0 && (nScanFlags & ~m_stopped.nFlags) == 0;
    if (!covered || m_stopped.nConnection != m_nConnection) {
        return;
    }
    // The bytes are the stopped run's phone's: nothing is counted once another phone (or none) is
    // the one connected.
    if (CController::GetInstance()->GetIOSDeviceDetailInfo().strDeviceID != m_stopped.strDevice) {
        return;
    }
    m_stopped.ullShown += bytes;
    FinishedPage(m_stopped.page)->setViewData(m_stopped.ullShown);
    AddReleased(bytes);
    // The item has left its list: the pages that show the list follow.
    if (nScanFlags == kTaskPhotoCompress) {
        m_pImageScanResult->InitResult();
    } else {
        emit signalScanReturn(nScanFlags);
    }
}

void ZmOneKeyClearModel::RecordReleased(quint64 bytes)
{
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    AddReleased(bytes);
}

void ZmOneKeyClearModel::AddReleased(quint64 bytes)
{
    m_ullTotalReleaseSize += bytes;
    setLastClearInfo(m_ullTotalReleaseSize);
    m_pQuickScanResult->UpdateClearSize(bytes, 1);
}

void ZmOneKeyClearModel::RefreshJunkRows()
{
    for (int kind : kJunkKinds) {
        emit signalScanReturn(kind);
    }
}

bool ZmOneKeyClearModel::isShowResult()
{
    switch (m_pStackedWidget->currentIndex()) {
    case eQuickScanResult:
    case eJunkScanResult:
    case eImageScanResult:
    case eImageExportBrowse:
    case eLargeFilesScanResult:
    case eAppScanResult:
        return true;
    default:
        return false;
    }
}

void ZmOneKeyClearModel::ResetTotalSize()
{
    m_ullTotalReleaseSize = 0;
    ++m_nConnection;
}

ImageCompressionFinshed *ZmOneKeyClearModel::FinishedPage(OneKeyClearPageIndex page) const
{
    return qobject_cast<ImageCompressionFinshed *>(m_pStackedWidget->widget(page));
}

void ZmOneKeyClearModel::SetOpenDir(const QString &dir)
{
    m_strOpenDir = CGlobalData::GetInstance()->DeviceDetail().strDeviceID + dir;
}

void ZmOneKeyClearModel::setLastClearInfo(quint64 total)
{
    const QString device = CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
    std::vector<tagLCInfo> records;
    CommonTools::ReadTimeConfig(records);
    auto found = std::find_if(records.begin(), records.end(),
                              [&device](const tagLCInfo &record) { return record.strDeviceKey == device; });
    if (found == records.end()) {
        records.push_back(tagLCInfo(QStringLiteral("0")));
        records.back().strDeviceKey = device;
        found = records.end() - 1;
    }
    found->strLastAllCleanDate = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy hh:mm:ss"));
    found->strAllCleanSize = QString::number(total);
    if (!CommonTools::WriteTimeConfig(records)) {
        qWarning() << "the released total could not be written to CleanSizeConfig.ini";
    }
}

void ZmOneKeyClearModel::setLastUsedSpace(const DeviceDetailInfo &device)
{
    std::vector<tagLCInfo> records;
    CommonTools::ReadTimeConfig(records);
    auto found = std::find_if(records.begin(), records.end(),
                              [&device](const tagLCInfo &record) { return record.strDeviceKey == device.strDeviceID; });
    if (found == records.end()) {
        records.push_back(tagLCInfo(QStringLiteral("0")));
        records.back().strDeviceKey = device.strDeviceID;
        found = records.end() - 1;
    }
    found->strLastDevUsedSpaceSize = QString::number(device.nTotalSize - device.nFreeSize);
    if (!CommonTools::WriteTimeConfig(records)) {
        qWarning() << "the used space could not be written to CleanSizeConfig.ini";
    }
}

void ZmOneKeyClearModel::slotClearCache(int page)
{
    m_stopped = StoppedRun();
    m_pCacheProcess->ResetTimer();
    m_llCacheFreeSize = CGlobalData::GetInstance()->DeviceDetail().nFreeSize;
    setTabsEnabled(false);
    ++m_nCacheRun;
    m_bCacheCleanRunning = true;
    CController::GetInstance()->PostOneKeyClearTask(kTaskTempFiles);
    SwitchPage(page);
}

void ZmOneKeyClearModel::SlotInitExpressionImage(int page)
{
    m_nExportCount = 0;
    m_nCompressCount = 0;
    m_ullCompressSize = 0;
    m_stopped = StoppedRun();
    // A run left without its end or a Stop (the device went away) never closed the finished page's
    // estimate: this run counts from 0.
    FinishedPage(eImageCompressFinished)->EndUpdate();
    int photos = 0;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        photos = global->m_obOneKeyScanResult.m_obLCompressPhotos.size();
    }
    for (TaskExecuteView *compress : {m_pCompressExport, m_pCompressProcess}) {
        compress->SetMaxSize(photos);
        compress->SetInitProgressBar();
    }
    setTabsEnabled(false);
    SwitchPage(page);
}

void ZmOneKeyClearModel::slotLargeFilesExport(int page)
{
    // Each run counts its own files against the files ticked for it.
    m_nLargeExportCount = 0;
    int ticked = 0;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        for (const ScanResultInfo &record : qAsConst(global->m_obOneKeyScanResult.m_obLLargeFiles)) {
            if (record.bIsChecked) {
                ++ticked;
            }
        }
    }
    m_pLargeFilesExportProcess->SetInitProgressBar();
    m_pLargeFilesExportProcess->SetTotalExport(ticked);
    SwitchPage(page);
    CController::GetInstance()->PostOneKeyClearTask(kTaskLargeExport);
}

void ZmOneKeyClearModel::slotClickedCancel(int page)
{
    ImageCompressionFinshed *stopped = FinishedPage(eImageCompressStopped);
    SetOpenDir(QStringLiteral("/Compress"));
    stopped->setExpendDir(m_strOpenDir);
    CController::GetInstance()->PostCancalAllTask();
    setTabsEnabled(true);
    stopped->setLargeFilesData(m_ullCompressSize);
    RecordStopped(kTaskPhotoCompress, eImageCompressStopped, m_ullCompressSize);
    // The finished page's estimate of the stopped run ends here, so that the next run counts from 0.
    FinishedPage(eImageCompressFinished)->EndUpdate();
    SwitchPage(page);
}

bool ZmOneKeyClearModel::IsCleanFlowShown(int nScanFlags) const
{
    // While the main window shows another feature or the connection page, the flow was left: the
    // way back into this model starts on its home page.
    if (!isVisible()) {
        return false;
    }
    const int current = m_pStackedWidget->currentIndex();
    if (isJunkKind(nScanFlags)) {
        return current == eJunkCleanProcess;
    }
    switch (nScanFlags) {
    case kTaskTempFiles:
        return m_bCacheCleanRunning && current == eCacheCleanProcess;
    case kTaskApps:
        return current == eAppScanResult;
    case kTaskPhotoCompress:
        return current == eImageCompressExport || current == eImageCompressProcess;
    case kTaskLargeExport:
        return current == eLargeFilesExportProcess;
    case kTaskLargeExportDelete:
        return current == eLargeFilesDeleteProcess;
    case kTaskPhotoExport:
        return current == eImageExportProcess;
    case kTaskPhotoExportDelete:
        return current == eImageDeleteProcess;
    default:
        return false;
    }
}

void ZmOneKeyClearModel::SlotClearCallBack(int nScanFlags, int nNtStatus, void *pData)
{
    // Records made for the receiver: a removed app, a compressed photo. Freed on every path.
    std::unique_ptr<AppResultInfo> app;
    std::unique_ptr<ScanResultInfo> compressed;
    quint64 itemSize = 0;
    if (nScanFlags == kTaskApps) {
        app.reset(static_cast<AppResultInfo *>(pData));
    } else if (nScanFlags == kTaskPhotoCompress && nNtStatus == kItemDone) {
        compressed.reset(static_cast<ScanResultInfo *>(pData));
        itemSize = compressed ? nonNegative(compressed->llSize) : 0;
    } else if (nNtStatus != kCleanEnded && nNtStatus != kCleanFailed && pData) {
        // The device library's own record, valid for the life of the process.
        itemSize = nonNegative(static_cast<const CScanFileInfo *>(pData)->llSize);
    }
    if (!IsCleanFlowShown(nScanFlags)) {
        // No run of this flag is under way on screen. An item done now belongs to a stopped run:
        // its phone removed or compressed it as the Stop came. A stopped run's end changes nothing.
        if (nNtStatus == kItemDone) {
            StoppedItemDone(nScanFlags, nScanFlags == kTaskPhotoCompress ? itemSize * 75 / 100 : itemSize);
        }
        return;
    }
    if (nScanFlags == kTaskApps) {
        AppRemoved(nNtStatus, app.get());
        return;
    }
    if (nNtStatus == kCleanEnded || nNtStatus == kCleanFailed) {
        // The temporary-files clean keeps page 8 and the tabs locked for its wait, and a junk clean
        // until its last kind ends; their results unlock them.
        if (CleanTaskEnded(nScanFlags, nNtStatus == kCleanFailed)) {
            setTabsEnabled(true);
        }
    } else {
        CleanItemDone(nScanFlags, nNtStatus, itemSize);
    }
}

void ZmOneKeyClearModel::AppRemoved(int nNtStatus, const AppResultInfo *record)
{
    // Only a removal the device confirmed frees space.
    if (nNtStatus == kAppRemoved) {
        ++m_nAppsRemoved;
        if (record) {
            m_ullReleaseSize += nonNegative(record->llTotalSize);
        }
    } else {
        ++m_nAppsFailed;
    }
    if (m_pAppScanResult->UpdateView(nNtStatus, record)) {
        return;
    }
    // A run whose removals all failed released nothing and is not recorded.
    if (m_nAppsRemoved > 0) {
        RecordReleased(m_ullReleaseSize);
    } else {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
    }
    m_ullReleaseSize = 0;
    ImageCompressionFinshed *finished = FinishedPage(eAppUninstallFinished);
    finished->ShowAppOutcome(m_nAppsRemoved, m_nAppsFailed);
    m_nAppsRemoved = 0;
    m_nAppsFailed = 0;
    finished->setViewData(m_pAppScanResult->getAllUninstallSize());
    m_pAppScanResult->initCheckBox();
    QList<AppResultInfo> apps;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        apps = global->m_obOneKeyScanResult.m_obLApps;
    }
    m_pAppScanResult->SetAppList(apps);
    m_pAppScanResult->setEnabled(true);
    SwitchPage(eAppUninstallFinished);
    m_pAppScanResult->SLOT_UninstallFinshed();
    setTabsEnabled(true);
    emit signalScanReturn(kTaskApps);
}

void ZmOneKeyClearModel::CleanItemDone(int nScanFlags, int nNtStatus, quint64 itemSize)
{
    switch (nScanFlags) {
    case kTaskPhotoCompress:
        if (nNtStatus == kItemExported) {
            // The device exports and compresses photo by photo: once the compression page is
            // shown, it stays.
            if (m_pStackedWidget->currentIndex() != eImageCompressProcess) {
                SwitchPage(eImageCompressExport);
            }
            ++m_nExportCount;
            emit signalExport(m_nExportCount);
        } else if (nNtStatus == kItemDone) {
            SwitchPage(eImageCompressProcess);
            ++m_nCompressCount;
            m_ullCompressSize += itemSize * 75 / 100;
            FinishedPage(eImageCompressFinished)->UpdateClearedSize(itemSize);
            emit signalExpression(m_nCompressCount, m_ullCompressSize);
        }
        break;
    case kTaskLargeExport:
        m_ullReleaseSize += itemSize;
        ++m_nItemsDone;
        ++m_nLargeExportCount;
        emit signalLargeExport(m_nLargeExportCount);
        break;
    case kTaskTempFiles:
    case kTaskLargeExportDelete:
    case kTaskPhotoExport:
    case kTaskPhotoExportDelete:
        m_ullReleaseSize += itemSize;
        ++m_nItemsDone;
        break;
    default:
        if (isJunkKind(nScanFlags)) {
            m_ullReleaseSize += itemSize;
            ++m_nItemsDone;
        }
        break;
    }
}

bool ZmOneKeyClearModel::CleanTaskEnded(int nScanFlags, bool failed)
{
    if (isJunkKind(nScanFlags)) {
        if (failed) {
            m_nJunkFailedKinds |= nScanFlags;
        }
        if (--m_pJunkScanResult->m_nCleanTaskCount > 0) {
            return false;
        }
        // Every kind may have lost items, the failed ones too: each row shows what stays.
        RefreshJunkRows();
        ShowReleased(FinishedPage(eJunkCleanFinished), m_nJunkFailedKinds != 0, m_nItemsDone,
                     ItemsLeft(m_nJunkFailedKinds), m_ullReleaseSize);
        m_ullReleaseSize = 0;
        SwitchPage(eJunkCleanFinished);
        return true;
    }
    switch (nScanFlags) {
    case kTaskTempFiles: {
        m_bCacheCleanRunning = false;
        m_pCacheProcess->StopTimer();
        if (failed) {
            // Nothing to wait for: the device said the clean failed. The files it reported removed
            // before are what was released; the temporary files have no list of their own.
            ShowReleased(FinishedPage(eCacheCleanFinished), true, m_nItemsDone, 0, m_ullReleaseSize);
            SwitchPage(eCacheCleanFinished);
            return true;
        }
        // The device needs time to hand the space back; the page stays on screen meanwhile.
        const int token = m_nCacheRun;
        const qint64 freeBefore = m_llCacheFreeSize;
        const int connection = m_nConnection;
        QTimer::singleShot(m_nCacheWaitMs, this,
                           [this, token, freeBefore, connection] { FinishCacheClean(token, freeBefore, connection); });
        return false;
    }
    case kTaskPhotoCompress: {
        SetOpenDir(QStringLiteral("/Compress"));
        ImageCompressionFinshed *finished = FinishedPage(eImageCompressFinished);
        finished->setExpendDir(m_strOpenDir);
        finished->EndUpdate();
        ShowReleased(finished, failed, m_nCompressCount, ItemsLeft(kTaskPhotoCompress), m_ullCompressSize);
        if (!failed) {
            m_pImageScanResult->SetCompressData(m_ullCompressSize);
            finished->setResultText(tr("Congratulations! Compressed successfully."), tr("has been released!"));
        }
        m_ullCompressSize = 0;
        SwitchPage(eImageCompressFinished);
        return true;
    }
    case kTaskLargeExport:
    case kTaskLargeExportDelete:
    case kTaskPhotoExport:
    case kTaskPhotoExportDelete:
        TransferEnded(nScanFlags, failed);
        return true;
    default:
        return true;
    }
}

void ZmOneKeyClearModel::TransferEnded(int nScanFlags, bool failed)
{
    const bool largeFiles = (nScanFlags & kTaskLargeFiles) != 0;
    const bool deletes = (nScanFlags & kTaskBackupAndDelete) != 0;
    const OneKeyClearPageIndex finished = largeFiles ? (deletes ? eLargeFilesDeleteFinished : eLargeFilesExportFinished)
                                                     : (deletes ? eImageDeleteFinished : eImageExportFinished);
    ImageCompressionFinshed *page = FinishedPage(finished);
    SetOpenDir(largeFiles ? QStringLiteral("/Large") : QStringLiteral("/Export"));
    page->setExpendDir(m_strOpenDir);
    if (deletes) {
        // A deletion that failed part-way has still taken the deleted items off the lists, so the
        // pages that show them are refreshed either way.
        emit signalScanReturn(largeFiles ? kTaskLargeFiles : kTaskPhotoScan);
        ShowReleased(page, failed, m_nItemsDone, ItemsLeft(nScanFlags), m_ullReleaseSize);
    } else if (failed && m_nItemsDone == 0) {
        page->ShowOutcome(true);
    } else {
        // Exports alone free nothing on the device: the page counts the files copied.
        if (failed) {
            page->ShowPartOutcome(m_nItemsDone, qMax(0, ItemsLeft(nScanFlags) - m_nItemsDone));
        } else {
            page->ShowOutcome(false);
        }
        page->setViewData(m_ullReleaseSize);
    }
    m_ullReleaseSize = 0;
    SwitchPage(finished);
}

void ZmOneKeyClearModel::ShowReleased(ImageCompressionFinshed *page, bool failed, int done, int left, quint64 bytes)
{
    if (failed && done == 0) {
        page->ShowOutcome(true);
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        return;
    }
    if (failed) {
        page->ShowPartOutcome(done, left);
    } else {
        page->ShowOutcome(false);
    }
    RecordReleased(bytes);
    page->setViewData(bytes);
}

int ZmOneKeyClearModel::ItemsLeft(int nScanFlags) const
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    OneKeyScanResult &lists = global->m_obOneKeyScanResult;
    const auto ticked = [](const auto &list) {
        return int(std::count_if(list.cbegin(), list.cend(), [](const auto &record) { return record.bIsChecked; }));
    };
    switch (nScanFlags) {
    case kTaskPhotoCompress:
        return lists.m_obLCompressPhotos.size();
    case kTaskLargeExport:
    case kTaskLargeExportDelete:
        return ticked(lists.m_obLLargeFiles);
    case kTaskPhotoExport:
    case kTaskPhotoExportDelete:
        return ticked(lists.m_obLExportPhotos);
    default:
        break;
    }
    int left = 0;
    for (int kind : kJunkKinds) {
        if ((nScanFlags & kind) != 0) {
            left += lists.FileList(kind)->size();
        }
    }
    return left;
}

void ZmOneKeyClearModel::FinishCacheClean(int token, qint64 freeBefore, int connection)
{
    // The device was removed and connected again (the same one or another) during the wait: its
    // free space now cannot be set against the value taken at the start, nor recorded under its id.
    if (connection != m_nConnection) {
        return;
    }
    const DeviceDetailInfo device = CController::GetInstance()->GetIOSDeviceDetailInfo();
    // Page 9 follows only the newest run, and only while its own pages are on screen: it never
    // covers a scan, another flow or the connection page.
    const int current = m_pStackedWidget->currentIndex();
    const bool shown = isVisible() && token == m_nCacheRun
        && (current == eCacheCleanProcess || current == eCacheCleanStopped);
    if (shown) {
        SwitchPage(eCacheCleanFinished);
        setTabsEnabled(true);
    }
    ImageCompressionFinshed *finished = FinishedPage(eCacheCleanFinished);
    const qint64 freeNow = device.nFreeSize;
    // Less free space than before, even within the same MiB, or a device that is gone, is a failure.
    if (freeNow < 0 || freeBefore < 0 || wholeMiB(freeBefore) > wholeMiB(freeNow) || freeNow < freeBefore) {
        finished->setResultText(tr("Cleanup stopped!"), tr("has been released!"));
        finished->setViewData(0);
        finished->HideShare();
        finished->SetLargeIcon(QStringLiteral("stopped_icon.png"));
        if (shown) {
            ZmMessageBox box(tr("Cleaning failed for some unknown errors. Please try it again."), QString(),
                             ZmMessageBox::eOK, this);
            box.exec();
        }
        return;
    }
    // What was measured is shown and counted, 0 included.
    finished->ShowOutcome(false);
    const quint64 released = quint64(freeNow - freeBefore);
    finished->setViewData(released);
    AddReleased(released);
    finished->setResultText(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    finished->SetLargeIcon(QStringLiteral("succeed_icon.gif"));
    setLastUsedSpace(device);
    emit signalScanReturn(kTaskTempFiles);
}
