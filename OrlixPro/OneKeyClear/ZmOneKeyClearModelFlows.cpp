// The quick-cleanup model's clean flows as the user drives them: opening a result's next page,
// starting a junk, temporary-files, compression or large-file export run, and stopping one.
#include "ZmOneKeyClearModel.h"

#include "CacheCleanProcessView.h"
#include "Controller/Controller.h"
#include "Global_Class/GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "MainView.h"
#include "TaskExecuteView.h"

#include <QMutexLocker>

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
    MainView::SetTabsLocked(eOneKeyClearModel, false);
    // Stop is answered only before the clean's end (the end takes Stop away): what the device
    // removed up to the stop is what was released. The run is over then: an end report it sent
    // before the Stop is not measured on top of what this stop counts.
    const quint64 removed = m_ullReleaseSize;
    m_bCacheCleanRunning = false;
    SwitchPage(page);
    FinishedPage(eCacheCleanStopped)->setViewData(removed);
    RecordStopped(kTaskTempFiles, eCacheCleanStopped, removed);
}

void ZmOneKeyClearModel::slotJunkClean(int page)
{
    m_nJunkFailedKinds = 0;
    m_pJunkCleanProcess->RestartEstimate();
    MainView::SetTabsLocked(eOneKeyClearModel, true);
    SwitchPage(page);
}

void ZmOneKeyClearModel::slotJunkCleanStopped(int page)
{
    const quint64 removed = m_ullReleaseSize;
    MainView::SetTabsLocked(eOneKeyClearModel, false);
    SwitchPage(page);
    FinishedPage(eJunkCleanStopped)->setViewData(removed);
    RecordStopped(kTaskJunkKinds, eJunkCleanStopped, removed);
    RefreshJunkRows();
}

void ZmOneKeyClearModel::slotClearCache(int page)
{
    m_pCacheProcess->ResetTimer();
    m_llCacheFreeSize = CGlobalData::GetInstance()->DeviceDetail().nFreeSize;
    MainView::SetTabsLocked(eOneKeyClearModel, true);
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
    MainView::SetTabsLocked(eOneKeyClearModel, true);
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
    MainView::SetTabsLocked(eOneKeyClearModel, false);
    stopped->setLargeFilesData(m_ullCompressSize);
    RecordStopped(kTaskPhotoCompress, eImageCompressStopped, m_ullCompressSize);
    // The finished page's estimate of the stopped run ends here, so that the next run counts from 0.
    FinishedPage(eImageCompressFinished)->EndUpdate();
    SwitchPage(page);
}
