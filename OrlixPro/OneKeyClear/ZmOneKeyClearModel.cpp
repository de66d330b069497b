// The quick-cleanup model's pages: the stack of its 32 pages as it is built on first use, the
// connections between them, and which page is shown.
#include "ZmOneKeyClearModel.h"

#include "AppManagerView.h"
#include "CacheCleanProcessView.h"
#include "Controller/TaskCallback.h"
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

#include <QStackedWidget>

ZmOneKeyClearModel::ZmOneKeyClearModel(QWidget *parent)
    : ZmModel(parent)
{
    // Scan responses, scan item reports and clean responses from the controller's singleton all
    // arrive through ConnectReport. No page exists yet; InitModel builds them, so reports must not
    // reach page members before it has run.
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    ConnectReport(bridge, &CTaskCallback::signalOneKeyScanRespond, &ZmOneKeyClearModel::SlotScanCallBack);
    ConnectReport(bridge, &CTaskCallback::signalOneKeyScanProcess, &ZmOneKeyClearModel::slotOneKeyScanProcess);
    ConnectReport(bridge, &CTaskCallback::signalOneKeyClearRespond, &ZmOneKeyClearModel::SlotClearCallBack);
}

ZmOneKeyClearModel::~ZmOneKeyClearModel() = default;

void ZmOneKeyClearModel::InitModel()
{
    // The home page is added and shown first, so the stack already stands on page 0 while the
    // other 31 pages are added.
    m_pHome = new OneKeyCleanView(this);
    connect(m_pHome, &OneKeyCleanView::ShowNextView, this, &ZmOneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pHome, &OneKeyCleanView::onScanJunk, this, &ZmOneKeyClearModel::SlotOneKeyScanJunk);
    connect(m_pHome, &OneKeyCleanView::onScanCache, this, &ZmOneKeyClearModel::slotClearCache);
    connect(m_pHome, &OneKeyCleanView::onScanImage, this, &ZmOneKeyClearModel::SlotOneKeyScanImage);
    connect(m_pHome, &OneKeyCleanView::onScanLargeFile, this, &ZmOneKeyClearModel::SlotOneKeyScanLargeFile);
    connect(m_pHome, &OneKeyCleanView::onScanApps, this, &ZmOneKeyClearModel::SlotOneKeyScanApp);
    AddWidget(eOneKeyCleanHome, m_pHome);
    SwitchPage(eOneKeyCleanHome);

    // The flows are built in this order: quick scan, junk, cache, photo compression, large files,
    // apps.
    InitQuickScan();
    InitJunkCleanScan();
    InitCacheClean();
    InitImageCompression();
    InitLargeFileClean();
    InitAppUninstall();
    // Connected once every page is in place, so that adding them reports no page change.
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, &ZmOneKeyClearModel::slotCurrentChanged);
}

// The animation path is the skin's image folder with gif appended as it stands. The lambda
// captures progress, so slotViewReturn learns which scan page gave up and which page (next) it
// asks for.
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
    // Rescan reruns the whole quick scan. onBackHome's page number goes straight to SwitchPage.
    connect(m_pQuickScanResult, &OneKeyCleanResultView::Rescan, this, &ZmOneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pQuickScanResult, &OneKeyCleanResultView::onBackHome, this, &ZmModel::SwitchPage);
    // Each result page receives every finished scan's flag and must ignore the flags that are not
    // its own.
    connect(this, &ZmOneKeyClearModel::signalScanReturn, m_pQuickScanResult, &OneKeyCleanResultView::UpdateResultInfo);
    // Junk, photo, large-file and app lead on through slotClearFinishView with their page. Cache
    // goes to slotClearCache, as the home page's cache button does.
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

    // Page 5's maximum and item count are read from the junk result page while the stack is being
    // built; slotJunkClean makes the page ready for each run.
    m_pJunkCleanProcess = new TaskExecuteView(this, eJunkCleanProcess);
    m_pJunkCleanProcess->SetMaxSize(int(m_pJunkScanResult->GetCleanAllSize()));
    m_pJunkCleanProcess->SetMaxValue(m_pJunkScanResult->GetCleanFileCount());
    AddWidget(eJunkCleanProcess, m_pJunkCleanProcess);
    connect(m_pJunkCleanProcess, &TaskExecuteView::onClickedCancel, this, &ZmOneKeyClearModel::slotJunkCleanStopped);

    // Both junk end pages just switch to the page their onShowEndView names.
    connect(AddFinishedPage(eJunkCleanFinished), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
    connect(AddFinishedPage(eJunkCleanStopped), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::InitCacheClean()
{
    m_pCacheProcess = new CacheCleanProcessView(this);
    AddWidget(eCacheCleanProcess, m_pCacheProcess);
    connect(m_pCacheProcess, &CacheCleanProcessView::onClickedCancel, this,
            &ZmOneKeyClearModel::slotCacheClickedCancel);
    // After a cache clean, leaving the finished page passes through slotFreshData; leaving the
    // stopped page only switches page.
    connect(AddFinishedPage(eCacheCleanFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eCacheCleanStopped), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);
}

void ZmOneKeyClearModel::InitImageCompression()
{
    m_pImageScanProcess = AddScanProgressPage(eImageScanProcess, "photos_scanning.gif");

    m_pImageScanResult = new ImageCompressionScanReslut(this);
    // InitResult runs before the page enters the stack.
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
    // Export reports go only to page 13 and compression reports only to page 14.
    connect(this, &ZmOneKeyClearModel::signalExport, m_pCompressExport, &TaskExecuteView::SetExportData);
    m_pCompressProcess = new TaskExecuteView(this, eImageCompressProcess);
    AddWidget(eImageCompressProcess, m_pCompressProcess);
    connect(this, &ZmOneKeyClearModel::signalExpression, m_pCompressProcess, &TaskExecuteView::SetExpressionData);
    // Both compression pages share one cancel slot; the page number they pass tells which one was
    // stopped.
    for (TaskExecuteView *compress : {m_pCompressExport, m_pCompressProcess}) {
        connect(compress, &TaskExecuteView::onClickedCancel, this, &ZmOneKeyClearModel::slotClickedCancel);
    }
    // Leaving either compression end page, finished or stopped, refreshes through slotFreshData.
    connect(AddFinishedPage(eImageCompressFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
    connect(AddFinishedPage(eImageCompressStopped), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);

    m_pImageExportBrowse = new ImageExportBrowseView(this);
    AddWidget(eImageExportBrowse, m_pImageExportBrowse);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onBackScanReslutView, this, &ZmModel::SwitchPage);
    // Starting an export or a deletion from the browser only switches to the page the signal
    // names.
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onStartExport, this, &ZmModel::SwitchPage);
    connect(m_pImageExportBrowse, &ImageExportBrowseView::onStartDelete, this, &ZmModel::SwitchPage);

    // The photo transfer pages are not kept in members; only the large-file export page is, for
    // signalLargeExport.
    AddTransferPage(eImageExportProcess);
    AddTransferPage(eImageDeleteProcess);
    // Leaving the photo-deletion finished page starts slotScanPhotos, while leaving the export
    // finished page refreshes through slotFreshData.
    connect(AddFinishedPage(eImageDeleteFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotScanPhotos);
    connect(AddFinishedPage(eImageExportFinished), &ImageCompressionFinshed::onShowEndView, this,
            &ZmOneKeyClearModel::slotFreshData);
}

void ZmOneKeyClearModel::InitLargeFileClean()
{
    m_pLargeFilesScanProcess = AddScanProgressPage(eLargeFilesScanProcess, "files_scanning.gif");
    // The no-large-files page is added before the large-file result page and returns to whatever
    // page it names.
    connect(AddFinishedPage(eLargeFilesNone), &ImageCompressionFinshed::onShowEndView, this, &ZmModel::SwitchPage);

    m_pLargeFilesScanResult = new LargeFilesCleanView(this);
    AddWidget(eLargeFilesScanResult, m_pLargeFilesScanResult);
    connect(m_pLargeFilesScanResult, &LargeFilesCleanView::onShowBackView, this, &ZmModel::SwitchPage);
    connect(m_pLargeFilesScanResult, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this, &ZmModel::SwitchPage);
    connect(m_pLargeFilesScanResult, &LargeFilesCleanView::onShowNextLargeFilesExportView, this,
            &ZmOneKeyClearModel::slotLargeFilesExport);

    m_pLargeFilesExportProcess = AddTransferPage(eLargeFilesExportProcess);
    // Each export report reaches page 25 as its running count of files done.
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

    // The app finished page has two exits: onShowEndView refreshes through slotFreshData, and
    // onShowNextView switches to the named page.
    ImageCompressionFinshed *finished = AddFinishedPage(eAppUninstallFinished);
    connect(finished, &ImageCompressionFinshed::onShowEndView, this, &ZmOneKeyClearModel::slotFreshData);
    connect(finished, &ImageCompressionFinshed::onShowNextView, this, &ZmModel::SwitchPage);
}

bool ZmOneKeyClearModel::isShowResult()
{
    // The stack's current position is compared with page indexes directly, so the answer is right
    // only while each page sits at the position of its own index. Progress, transfer, finished and
    // home pages give false.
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

ImageCompressionFinshed *ZmOneKeyClearModel::FinishedPage(OneKeyClearPageIndex page) const
{
    // The page is looked up by stack position, so it is found only when it sits at the position of
    // its index. qobject_cast yields null when another kind of page is there or the position is
    // empty.
    return qobject_cast<ImageCompressionFinshed *>(m_pStackedWidget->widget(page));
}
