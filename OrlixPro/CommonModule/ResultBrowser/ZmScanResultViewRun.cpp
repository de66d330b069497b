// Running a scan: posting the loads, the scan's end and its result, stop and back, and the reset on leaving.

#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "CommonModule/ResultBrowser/ZmScanResultViewParts.h"
#include "Controller/Controller.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"

#include <QDebug>
#include <QMutexLocker>

using ZmScanResultViewParts::Data;

namespace {

QList<SMS_SESSION> &MessageCopy()
{
    static QList<SMS_SESSION> copy;
    return copy;
}

} // namespace

void getDataPacket(QList<SMS_SESSION> **out)
{
    *out = &MessageCopy();
}

void ZmScanResultView::ForgetPages()
{
    m_pWechatView = nullptr;
    m_pWechatAttachmentView = nullptr;
    m_pMessageView = nullptr;
    m_pMsgAttachmentView = nullptr;
    m_pContactView = nullptr;
    m_pCalendarView = nullptr;
    m_pCallLogView = nullptr;
    m_pNoteView = nullptr;
    m_pNoteAttachmentView = nullptr;
    m_pSafariHistoryView = nullptr;
    m_pBookmarkView = nullptr;
    m_pImageShowWid = nullptr;
    m_pSafariCacheView = nullptr;
    m_pSafariCookieView = nullptr;
    m_pVoiceMemoView = nullptr;
    m_pWhatsAppView = nullptr;
    m_pViberView = nullptr;
    m_pLineView = nullptr;
    m_pKikView = nullptr;
    m_pKikAttachmentView = nullptr;
    m_pWhatsAppAttachmentView = nullptr;
    m_pScanningData = nullptr;
    m_obLWechatView.clear();
    m_obLUnfilledWechatView.clear();
    m_obLWechatAttachmentView.clear();
}

void ZmScanResultView::FreeMemory()
{
    // Every viewer page and the scanning panel are children of the right pane and nothing else is,
    // so deleting the pane's child widgets deletes exactly what a scan created there.
    const QList<QWidget *> pages = ui->widget_2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(pages);
    ForgetPages();
    // A row chosen to open by itself may be one of the rows taken below; it no longer opens.
    m_pAutoOpenRow = nullptr;

    // The rows of the further WeChat accounts sit at the end of the tree: one per account, two with
    // the attachment rows of erase type 1. The fixed rows are never taken.
    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    const int rowsPerAccount = m_nEraseType == 1 ? 2 : 1;
    for (int i = weChatBoxList.size() - 1; i >= 0; --i) {
        for (int row = 0; row < rowsPerAccount && tree->topLevelItemCount() > m_nFixedRowCount; ++row) {
            delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
        }
        delete weChatBoxList.at(i);
    }
    weChatBoxList.clear();
    qDeleteAll(weChatAttachmentBoxList);
    weChatAttachmentBoxList.clear();
    m_nTreeRow = tree->topLevelItemCount();
}

void ZmScanResultView::OnClickedStopBtn()
{
    const QString question = m_bLoadTaskPosted
        ? tr("If you stop scanning, some data won't be detected. Are you sure to stop?")
        : tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?");
    if (!AskYes(question, QString(), false, ui->pushButton_2)) {
        return;
    }
    // The backup may have finished while the box was open: the phase is the one of now.
    if (!m_bLoadTaskPosted) {
        ui->labelInfo_4->setText(tr("Cancelling, please wait a moment ..."));
        ui->pushButton_2->hide();
        CController::GetInstance()->CancelTask(0);
        m_stopTimer.start();
        return;
    }
    CController::GetInstance()->PostCancalAllTask();
    slotAllTaskEnd();
    emit signalClickedStopBtn();
}

void ZmScanResultView::OnClickedEraseNowBtn()
{
    m_bEraseNowClicked = true;
    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel) {
        emit SignalSwitchPage(3);
    }
}

void ZmScanResultView::OnClickedBackBtn()
{
    if (AskYes(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
               tr("Warning"), true)) {
        SlotReturnHome();
    }
}

void ZmScanResultView::SlotReturnHome()
{
    InitWhileLeave();
    emit SignalSwitchPage(0);
    MainView::SetTabsLocked(m_nModelIndex, false);
}

void ZmScanResultView::SlotChickStopTask()
{
    // Only the stopped scan still shown is ended here: a page left meanwhile cancels nobody's work.
    if (!isVisible()) {
        return;
    }
    CController::GetInstance()->CancelTask(0);
    CController::GetInstance()->PostCancalAllTask();
    SlotReturnHome();
}

void ZmScanResultView::SlotSwtichToDiscView()
{
    m_bIsShow = false;
    InitWhileLeave();
}

void ZmScanResultView::InitWhileLeave()
{
    ui->btnBack->SetCustomButtonEnable(false);
    HideAllChildView();
    InitWhileFinish();
    m_stopTimer.stop();
    m_resultTimer.stop();
    m_bScanEndPending = true;
    m_bIsShow = false;
    m_bEraseNowClicked = false;
    m_bAllTaskFinished = false;
    m_bResultPresented = false;
    m_bLoadTaskPosted = false;
    m_bTreeAutoClicked = false;
    ScanIsOverFlag = false;
    ui->label_SizeCount->hide();
    m_nTreeRow = m_nFixedRowCount;
}

void ZmScanResultView::InitWhileFinish()
{
    FreeMemory();
    InitData();
    InitCenterData();
    m_pCurrentItem = nullptr;
    m_nRecordCount = 0;
    FreshTreeData(false);
    ui->btnEraseNow->SetCustomButtonEnable(false);
    ui->widget_6->show();
    ui->widget_6->setProgressBarTime(0);
    ui->pushButton_2->show();
}

void ZmScanResultView::InitCenterData()
{
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    data.m_obLSmsSession.clear();
    m_obLMsgAttachPhoto.clear();
    data.m_obLCallLogSession.clear();
    data.m_obAddressBookManager.m_obLContactInfo.clear();
    data.m_obAddressBookManager.m_obLLoadedContacts.clear();
    data.m_obLPhotoInfo.clear();
    data.m_obLNoteSession.clear();
    m_obLNoteAttachPhoto.clear();
    data.m_obLBookmark.clear();
    data.m_obLCalendarInfo.clear();
    data.m_obLSafariHistory.clear();
    data.m_obLSafariCache.clear();
    data.m_obLSafariCookie.clear();
    data.m_obLVoiceMemo.clear();
    data.m_obLWhatsApp.clear();
    data.m_obLViberSms.clear();
    data.m_obLLineSms.clear();
    data.m_obLKikSms.clear();
    m_obLKikAttachPhoto.clear();
    m_obLWhatsAppAttachPhoto.clear();
    m_obLKikApp.clear();
    m_obLLineApp.clear();
    m_obLViberApp.clear();
    for (FileLink &link : m_fileLinks) {
        link = FileLink();
    }
    // Every account goes with its conversations, and the loaded attachments of every category: a
    // load the next scan stops before it runs leaves nothing of this scan behind to be erased.
    data.m_obLWeChatAccount.clear();
    data.m_obLWeChatAttachment.clear();
    data.m_obLSmsAccessoryInfo.clear();
    data.m_obLNoteAttachment.clear();
    data.m_obLWhatsAppAttachment.clear();
    data.m_obLKikAttachment.clear();
}

void ZmScanResultView::ScanInit()
{
    m_nRecordCount = 0;
    TreeItemClicked(m_pCurrentItem, 0);
}

void ZmScanResultView::CheckDeleteScanOver()
{
    const bool loaded[] = {m_bPhotoFinished,    m_bMsgFinished,      m_bNoteFinished,          m_bCallHistoryFinished,
                           m_bCalendarFinished, m_bBookmarkFinished, m_bSafariHistoryFinished, m_bVoiceMemoFinished,
                           m_bWeChatFinished,   m_bViberFinished,    m_bLineFinished,          m_bKikFinished,
                           m_bWhatsAppFinished};
    for (bool done : loaded) {
        if (!done) {
            return;
        }
    }
    m_bAllTaskFinished = true;
    emit SignalScanOver();
}

void ZmScanResultView::CheckPrivateScanOver()
{
    const bool loaded[] = {m_bPhotoFinished,         m_bMsgFinished,          m_bNoteFinished,
                           m_bCalendarFinished,      m_bCallHistoryFinished,  m_bWhatsAppFinished,
                           m_bSafariHistoryFinished, m_bSafariCookieFinished, m_bSafariCacheFinished,
                           m_bViberFinished,         m_bLineFinished,         m_bKikFinished,
                           m_bWeChatFinished};
    for (bool done : loaded) {
        if (!done) {
            return;
        }
    }
    qDebug() << "All Has Over";
    m_bAllTaskFinished = true;
    emit SignalScanOver();
}

void ZmScanResultView::ShowDevTaskInitEnd(int type, int nParam)
{
    if (!MainView::IsCurrentModel(m_nModelIndex)
        || (m_nModelIndex != eEraseDeletedDataModel && m_nModelIndex != eErasePrivateDataModel)) {
        return;
    }
    qDebug() << "--------type:" << type << "-----nParam:" << nParam;
    if (type == 25) {
        MainView::SetTabsLocked(m_nModelIndex, true);
        CController *controller = CController::GetInstance();
        if (m_nModelIndex == eEraseDeletedDataModel) {
            controller->PostLoadSMSDataTask();
            controller->PostLoadCallendarDataTask();
            controller->PostLoadCallLogDataTask();
            controller->PostLoadNoteDataTask();
            controller->PostLoadSafariHistoryDataTask();
            controller->PostLoadBookMarkDataTask();
            controller->PostLoadPhotoAndVideoDataTask();
            controller->PostLoadVoiceMemosDataTask();
            controller->PostLoadWhatsAppDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadViberDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadLineDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadKikDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadWeChatDataTask(ERASE_TYPE_DELETED);
            m_nEraseType = 0;
        } else {
            controller->PostLoadSMSDataTask();
            controller->PostLoadCallendarDataTask();
            controller->PostLoadPhotoAndVideoDataTask();
            controller->PostLoadNoteDataTask();
            controller->PostLoadCallLogDataTask();
            controller->PostLoadWhatsAppDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadSafariHistoryDataTask();
            controller->PostLoadSafariCookieDataTask();
            controller->PostLoadSafariCacheDataTask();
            controller->PostLoadViberDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadLineDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadKikDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadWeChatDataTask(ERASE_TYPE_EXISTING);
            m_nEraseType = 1;
        }
        m_bLoadTaskPosted = true;
        // A scan of this feature runs now: the other feature's result, left shown behind the leave
        // question, must not let the boxes take clicks while the categories report.
        ScanIsOverFlag = false;
    } else if (type == 29) {
        MainView::SetTabsLocked(m_nModelIndex, false);
        emit SignalSwitchPage(0);
        // 1003: the user cancelled the backup.
        if (nParam != 1003) {
            ShowAnalysisFailure(nParam, this);
        }
    } else {
        emit signalUpdateBackupProcess(nParam);
    }
}

void ZmScanResultView::ShowAnalysisFailure(int code, QWidget *parent)
{
    QString text;
    switch (code) {
    case -40:
        text = tr("Your iDevice doesn't have enough storage to process data. Please free up your device space and "
                  "try it again. (Error code: %1)");
        break;
    case -38:
        text = tr("It failed to analyze your device. Please set up your iDevice first. Make sure you can access the "
                  "Home screen and try it again. (Error code: %1)");
        break;
    case -36:
        text = tr("Your PC doesn't have enough storage for data processing. Please free up space in the disk which "
                  "has the most available space and try it again. (Error code: %1)");
        break;
    case -35:
        text = tr("Orlix Pro could not erase your device because it's locked with a passcode. You must enter your "
                  "passcode on the device before it can be erased. (Error code: %1)");
        break;
    case -19:
        text = tr("Please unlock your device and tap \"Trust\" from the pop-up alert on your device before you "
                  "continue. (Error code: %1)");
        break;
    case 1022:
        text = tr("Data erasing failed for unknown reason. Please restart the program and try it again. (Error "
                  "code: %1)");
        break;
    default:
        text = tr("There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make "
                  "sure you have the latest version of iTunes and try it again. (Error code: %1)");
        break;
    }
    // Gone once it is closed, so a page that fails often keeps no boxes. A phone that leaves (or is
    // joined by another) moves the window on and closes the box; a failure that comes while such a
    // notice is still on its way, the phone's own removal most often, shows none: the box would
    // otherwise wait for an answer about a phone that has gone.
    ZmMessageBox box(QString(), tr("Data Analysis Failed"), ZmMessageBox::eOK, parent);
    box.changeText(text.arg(code));
    DeviceDialog::Exec(box);
}

void ZmScanResultView::slotUpdateBackupProcess(int value)
{
    ui->widget_6->setProgressBarTime(value >= 100 ? 99 : value);
}

void ZmScanResultView::slotAllTaskEnd()
{
    if (!m_bScanEndPending) {
        return;
    }
    m_bScanEndPending = false;
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        if (m_bAllTaskFinished) {
            MainView::SetTabsLocked(m_nModelIndex, false);
        }
        return;
    }
    qDebug() << "load data End!";
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        MessageCopy() = data.m_obLSmsSession;
    }
    ScanIsOverFlag = true;
    // Late reports and repaints run during the wait; a reset meanwhile stops it.
    m_resultTimer.start();
}

void ZmScanResultView::PresentResult()
{
    m_bResultPresented = true;
    FreshTreeData(true);
    ui->btnBack->SetCustomButtonEnable(true);
    // Erase Now follows the boxes: a box may have been cleared while the result waited.
    ui->btnEraseNow->SetCustomButtonEnable(false);
    CheckEraseBtnIsSetDisabled();
    // A scan that found nothing says so with its 0.
    ui->label_SizeCount->setText(QString::number(m_nRecordCount));
    ui->label_SizeCount->show();
    ui->labelInfo_4->setText(tr("records detected."));
    ui->pushButton_2->hide();
    ui->widget_6->hide();
    ui->widget_6->setProgressBarTime(0);
    ui->widget_6->stopTimer();
    if (m_pScanningData) {
        m_pScanningData->Stop();
    }
    if (m_nRecordCount == 0) {
        HideAllChildView();
        if (m_pScanningData) {
            m_pScanningData->SetImage(m_strImagePath + QStringLiteral("erase_scanning_no_data.png"), 1);
            m_pScanningData->show();
        }
    }
    // The device picture is the still "device_mini.png" from the start; it stays.
    ScanInit();
    // Every load has reported or was stopped: no work of this scan runs any more.
    MainView::SetTabsLocked(m_nModelIndex, false);
}
