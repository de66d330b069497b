#include "ZmOneKeyClearModel.h"

#include "AppManagerView.h"
#include "CacheCleanProcessView.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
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

#include <QMutexLocker>
#include <QStackedWidget>

bool g_bIsOneKeyScan = false;

namespace {
// Scan request bits of the controller and the task flags that pick a single scan's result page.
const int kScanJunk = 1;
const int kScanPhotos = 4;
const int kScanLargeFiles = 8;
const int kScanApps = 16;
const int kScanAll = 31;
const int kTaskLargeFiles = 8;
const int kTaskApps = 16;
// Responses of each scan: all categories, junk kinds, photos, one category.
const int kQuickScanTasks = 10;
const int kJunkScanTasks = 5;
const int kPhotoScanTasks = 2;
const int kSingleScanTasks = 1;

void setTabsEnabled(bool enabled)
{
    if (MainView *main = MainView::GetMainView()) {
        main->SetControlWidgetEnabled(enabled);
    }
}
} // namespace

ZmOneKeyClearModel::ZmOneKeyClearModel(QWidget *parent)
    : ZmModel(parent)
{
    InitModel();
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    connect(bridge, &CTaskCallback::signalOneKeyScanRespond, this, &ZmOneKeyClearModel::SlotScanCallBack);
    connect(bridge, &CTaskCallback::signalOneKeyScanProcess, this, &ZmOneKeyClearModel::slotOneKeyScanProcess);
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, &ZmOneKeyClearModel::slotCurrentChanged);
}

ZmOneKeyClearModel::~ZmOneKeyClearModel() = default;

void ZmOneKeyClearModel::InitModel()
{
    m_pHome = new OneKeyCleanView(this);
    connect(m_pHome, &OneKeyCleanView::ShowNextView, this, &ZmOneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pHome, &OneKeyCleanView::onScanJunk, this, &ZmOneKeyClearModel::SlotOneKeyScanJunk);
    connect(m_pHome, &OneKeyCleanView::onScanCache, this, &ZmModel::SwitchPage);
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
}

ZmStyleScanProcessView *ZmOneKeyClearModel::AddScanProgressPage(OneKeyClearPageIndex page, const char *gif)
{
    auto *progress = new ZmStyleScanProcessView(gSkin.GetImagePath() + QLatin1String(gif), this, page);
    AddWidget(page, progress);
    connect(progress, &ZmStyleScanProcessView::ShowNextView, this, [this, progress](int next) {
        slotViewReturn(progress, next);
    });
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
    connect(
        m_pQuickScanResult, &OneKeyCleanResultView::ShowLargeFilesView, this, &ZmOneKeyClearModel::slotClearFinishView);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowAppView, this, &ZmOneKeyClearModel::slotClearFinishView);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::ShowCacheView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::InitJunkCleanScan()
{
    m_pJunkScanProcess = AddScanProgressPage(eJunkScanProcess, "files_scanning.gif");

    m_pJunkScanResult = new JunkCleanScanResultView(this);
    AddWidget(eJunkScanResult, m_pJunkScanResult);
    connect(m_pJunkScanResult, &JunkCleanScanResultView::onShowJunkCleanProess, this, &ZmModel::SwitchPage);
    connect(m_pJunkScanResult, &JunkCleanScanResultView::onBack, this, &ZmModel::SwitchPage);
    connect(this, &ZmOneKeyClearModel::signalScanReturn, m_pJunkScanResult, &JunkCleanScanResultView::UpdateResult);

    auto *cleanProcess = new TaskExecuteView(this, eJunkCleanProcess);
    cleanProcess->SetMaxSize(int(m_pJunkScanResult->GetCleanAllSize()));
    cleanProcess->SetMaxValue(m_pJunkScanResult->GetCleanFileCount());
    AddWidget(eJunkCleanProcess, cleanProcess);
    connect(cleanProcess, &TaskExecuteView::onClickedCancel, this, &ZmModel::SwitchPage);

    ImageCompressionFinshed *finished = AddFinishedPage(eJunkCleanFinished);
    finished->setResultText(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    connect(finished, &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
    connect(AddFinishedPage(eJunkCleanStopped), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::InitCacheClean()
{
    auto *cacheProcess = new CacheCleanProcessView(this);
    AddWidget(eCacheCleanProcess, cacheProcess);
    connect(cacheProcess, &CacheCleanProcessView::onClickedCancel, this, &ZmOneKeyClearModel::slotCacheClickedCancel);
    connect(AddFinishedPage(eCacheCleanFinished),
        &ImageCompressionFinshed::onShowEndView,
        this,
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
    connect(
        m_pImageScanResult, &ImageCompressionScanReslut::onExportView, this, &ZmOneKeyClearModel::SlotInitExporeImage);

    for (OneKeyClearPageIndex page : { eImageCompressExport, eImageCompressProcess }) {
        auto *compress = new TaskExecuteView(this, page);
        AddWidget(page, compress);
        if (page == eImageCompressExport) {
            connect(this, &ZmOneKeyClearModel::signalExport, compress, &TaskExecuteView::SetExportData);
        } else {
            connect(this, &ZmOneKeyClearModel::signalExpression, compress, &TaskExecuteView::SetExpressionData);
        }
    }
    connect(AddFinishedPage(eImageCompressFinished),
        &ImageCompressionFinshed::onShowEndView,
        this,
        &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eImageCompressStopped),
        &ImageCompressionFinshed::onShowEndView,
        this,
        &ZmOneKeyClearModel::slotFreshData);

    m_pImageExportBrowse = new ImageExportBrowseView(this);
    AddWidget(eImageExportBrowse, m_pImageExportBrowse);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onBackScanReslutView, this, &ZmModel::SwitchPage);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onStartExport, this, &ZmModel::SwitchPage);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onStartDelete, this, &ZmModel::SwitchPage);

    AddTransferPage(eImageExportProcess);
    AddTransferPage(eImageDeleteProcess);
    connect(AddFinishedPage(eImageDeleteFinished),
        &ImageCompressionFinshed::onShowEndView,
        this,
        &ZmOneKeyClearModel::slotScanPhotos);
    connect(AddFinishedPage(eImageExportFinished),
        &ImageCompressionFinshed::onShowEndView,
        this,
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

    LargeFilesProcessView *exportProcess = AddTransferPage(eLargeFilesExportProcess);
    connect(this, &ZmOneKeyClearModel::signalLargeExport, exportProcess, &LargeFilesProcessView::SetLargeFileView);
    AddTransferPage(eLargeFilesDeleteProcess);
    connect(AddFinishedPage(eLargeFilesExportFinished),
        &ImageCompressionFinshed::onShowEndView,
        this,
        &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eLargeFilesDeleteFinished),
        &ImageCompressionFinshed::onShowEndView,
        this,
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
        { m_pQuickScanProcess, m_pJunkScanProcess, m_pImageScanProcess, m_pLargeFilesScanProcess, m_pAppScanProcess }) {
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
            FillExportBrowser();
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
    FillExportBrowser();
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

void ZmOneKeyClearModel::FillExportBrowser()
{
    m_pImageExportBrowse->setExportBrowseData(&CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLExportPhotos);
    m_pImageExportBrowse->InitComboBox();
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
    SwitchPage(page);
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
}
