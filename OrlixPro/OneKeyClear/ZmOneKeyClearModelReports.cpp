// The quick-cleanup model's clean reports: which run a report belongs to, the items done and the
// end of each run, the finished pages, and the bytes released, counted and written to
// "CleanSizeConfig.ini".
#include "ZmOneKeyClearModel.h"

#include "AppManagerView.h"
#include "CacheCleanProcessView.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "JunkCleanScanResultView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QTimer>

#include <ScanItems.h>

#include <algorithm>
#include <memory>

namespace {
// Clean reports: one item done, a photo exported before its compression, a task's end; the two
// final statuses of an app removal.
const int kItemDone = 18;
const int kItemExported = 71;
const int kCleanEnded = 3599;
const int kCleanFailed = 3598;
const int kAppRemoved = 99;
const int kJunkKinds[] = {32, 64, 128, 256, 512};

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

bool ZmOneKeyClearModel::isJunkKind(int flag)
{
    return (flag & kTaskJunkKinds) != 0 && (flag & ~kTaskJunkKinds) == 0;
}

void ZmOneKeyClearModel::RecordStopped(int flags, OneKeyClearPageIndex page, quint64 removed)
{
    m_stopped.nFlags = flags;
    m_stopped.page = page;
    m_stopped.ullShown = removed;
    m_stopped.nConnection = m_nConnection;
    if (removed > 0) {
        RecordReleased(removed);
    } else {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
    }
}

void ZmOneKeyClearModel::StoppedItemDone(int nScanFlags, quint64 bytes)
{
    const bool covered = (nScanFlags & m_stopped.nFlags) != 0 && (nScanFlags & ~m_stopped.nFlags) == 0;
    // The bytes are the stopped run's phone's, the connection's phone, for as long as no other
    // connection has been made: a phone that has gone reported them before it went, and another
    // phone that is merely plugged in meanwhile has not been connected.
    if (!covered || m_stopped.nConnection != m_nConnection) {
        return;
    }
    m_stopped.ullShown += bytes;
    if (ImageCompressionFinshed *stopped = FinishedPage(m_stopped.page)) {
        stopped->setViewData(m_stopped.ullShown);
    }
    AddReleased(bytes);
    // The free space the home page shows follows the bytes that left the phone, read again only
    // while the connection's phone is the device in use: after its removal the device in use may be
    // another phone plugged in meanwhile, whose record is not this phone's.
    if (m_pConnectionPhone
        && CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse().pBaseDevice == m_pConnectionPhone) {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
    }
    // The temporary-files clean's start value (unless it is unknown, -1) was taken before these
    // bytes left the phone: its measurement must not count them again. A clean started later takes
    // its own start value.
    if (m_llCacheFreeSize >= 0) {
        m_llCacheFreeSize += qint64(bytes);
    }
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

void ZmOneKeyClearModel::ResetTotalSize()
{
    m_ullTotalReleaseSize = 0;
    ++m_nConnection;
    m_strConnectionDevice = CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
    m_pConnectionPhone = CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse().pBaseDevice;
}

void ZmOneKeyClearModel::DeviceRemoved()
{
    // Page 8 without its clean running waits for the temporary-files clean's measurement, which the
    // phone that went can no longer give: the clean ends as one cut short, with what its items
    // reported, and the measurement due then does nothing (a new run token).
    const bool measuring = isVisible() && m_pStackedWidget->currentIndex() == eCacheCleanProcess
        && !m_bCacheCleanRunning;
    if (measuring) {
        ++m_nCacheRun;
    }
    const int flow = measuring ? kTaskTempFiles : ShownCleanFlow();
    switch (flow) {
    case 0:
    case kTaskLargeExport:
    case kTaskPhotoExport:
        // Exports free nothing on the phone.
        return;
    case kTaskApps:
        // The app manager shows no removal under way.
        if (!m_pAppScanResult->IsRemoving()) {
            return;
        }
        break;
    default:
        break;
    }
    RecordStopped(flow, eOneKeyCleanHome, flow == kTaskPhotoCompress ? m_ullCompressSize : m_ullReleaseSize);
}

void ZmOneKeyClearModel::SetOpenDir(const QString &dir)
{
    m_strOpenDir = CGlobalData::GetInstance()->DeviceDetail().strDeviceID + dir;
}

void ZmOneKeyClearModel::setLastClearInfo(quint64 total)
{
    const QString device = m_strConnectionDevice;
    if (device.isEmpty()) {
        qWarning() << "no phone was connected: the released total is not written to CleanSizeConfig.ini";
        return;
    }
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

int ZmOneKeyClearModel::ShownCleanFlow() const
{
    // While the main window shows another feature or the connection page, the flow was left: the
    // way back into this model starts on its home page.
    if (!isVisible()) {
        return 0;
    }
    switch (m_pStackedWidget->currentIndex()) {
    case eJunkCleanProcess:
        return kTaskJunkKinds;
    case eCacheCleanProcess:
        return m_bCacheCleanRunning ? kTaskTempFiles : 0;
    case eAppScanResult:
        return kTaskApps;
    case eImageCompressExport:
    case eImageCompressProcess:
        return kTaskPhotoCompress;
    case eLargeFilesExportProcess:
        return kTaskLargeExport;
    case eLargeFilesDeleteProcess:
        return kTaskLargeExportDelete;
    case eImageExportProcess:
        return kTaskPhotoExport;
    case eImageDeleteProcess:
        return kTaskPhotoExportDelete;
    default:
        return 0;
    }
}

bool ZmOneKeyClearModel::IsCleanFlowShown(int nScanFlags) const
{
    const int shown = ShownCleanFlow();
    return shown != 0 && (isJunkKind(nScanFlags) ? shown == kTaskJunkKinds : shown == nScanFlags);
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
        // its phone removed or compressed it as the Stop came, or before it was removed. A stopped
        // run's end changes nothing.
        if (nNtStatus == kItemDone) {
            StoppedItemDone(nScanFlags, nScanFlags == kTaskPhotoCompress ? itemSize * 75 / 100 : itemSize);
        } else if (nScanFlags == kTaskApps && nNtStatus == kAppRemoved && app) {
            StoppedItemDone(kTaskApps, nonNegative(app->llTotalSize));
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
            MainView::SetTabsLocked(eOneKeyClearModel, false);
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
    MainView::SetTabsLocked(eOneKeyClearModel, false);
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
        // The device needs time to hand the space back; the page stays on screen meanwhile, and
        // Stop has nothing left to stop.
        m_pCacheProcess->HideStop();
        const int token = m_nCacheRun;
        const int connection = m_nConnection;
        QTimer::singleShot(m_nCacheWaitMs, this, [this, token, connection] { FinishCacheClean(token, connection); });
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

void ZmOneKeyClearModel::FinishCacheClean(int token, int connection)
{
    // The device was removed and connected again (the same one or another) during the wait: its
    // free space now cannot be set against the value taken at the start, nor recorded under its id.
    // A newer clean has replaced the start value and measures for itself, and a clean whose phone
    // was removed while page 8 waited was recorded then (DeviceRemoved).
    if (connection != m_nConnection || token != m_nCacheRun) {
        return;
    }
    const DeviceDetailInfo device = CController::GetInstance()->GetIOSDeviceDetailInfo();
    // No free space read: the phone cleaned has gone, and its removal notice, on its way to the
    // window, records what the clean's items reported (DeviceRemoved). Another phone listed after
    // this one was removed is not the one cleaned; an empty identifier tells nothing, as a phone may
    // report none.
    if (device.nFreeSize < 0 || (!device.strDeviceID.isEmpty() && device.strDeviceID != m_strConnectionDevice)) {
        return;
    }
    const qint64 freeBefore = m_llCacheFreeSize;
    // Page 9 follows only while the run's page is on screen: it never covers a scan, another flow
    // or the connection page.
    const bool shown = isVisible() && m_pStackedWidget->currentIndex() == eCacheCleanProcess;
    if (shown) {
        SwitchPage(eCacheCleanFinished);
        MainView::SetTabsLocked(eOneKeyClearModel, false);
    }
    ImageCompressionFinshed *finished = FinishedPage(eCacheCleanFinished);
    const qint64 freeNow = device.nFreeSize;
    // Less free space than before, even within the same MiB, is a failure.
    if (freeBefore < 0 || wholeMiB(freeBefore) > wholeMiB(freeNow) || freeNow < freeBefore) {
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
