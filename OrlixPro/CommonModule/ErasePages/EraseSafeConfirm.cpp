/*
 * Runs the confirmation page shown before an erase and posts the erase tasks. It shows the
 * security level read from the Level file and lets the level dialog change it. On Erase Now it
 * checks the device state, the typed word and the level's fill passes, estimates the minutes and
 * asks once more. For Erase Deleted Files and Erase Private Data it posts one controller task per
 * category from the records ticked in that model's result browser, noting in m_mapEraseType
 * whether each category posted anything. It then hands the map and the run mark to the progress
 * page and switches to page 4; the fragments model switches to page 7 instead.
 */
#include "EraseSafeConfirm.h"
#include "ui_EraseSafeConfirm.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonModule/ErasePages/ConfirmationWord.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"

#include <WechatItems.h>

#include <QMutexLocker>
#include <QPixmap>

#include <algorithm>

namespace {

// One GiB, 2^30 bytes; the time estimate counts free space in whole units of it.
const qint64 kGiB = 1073741824;

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

// The identifiers of the ticked records among the first limit records (all when limit is -1).
template <typename Record>
std::vector<unsigned long long> CheckedIds(const QList<Record> &records, int limit = -1)
{
    std::vector<unsigned long long> ids;
    // A limit above the list size is clipped: limit 10 on 4 records reads all 4, and limit 0 reads
    // none. Identifiers keep list order; ticks on records 1 and 4 of 5, with limit 3, yield only
    // record 1's identifier.
    const int count = limit < 0 ? records.size() : qMin(limit, records.size());
    for (int i = 0; i < count; ++i) {
        if (records.at(i).bIsChecked) {
            ids.push_back(static_cast<unsigned long long>(records.at(i).nID));
        }
    }
    return ids;
}

ERASE_TYPE EraseTypeOf(int mode)
{
    // Mode 1 is the deleted-records run. Any other value, including the 0 used by Erase Private
    // Data, posts as existing records.
    return mode == 1 ? ERASE_TYPE_DELETED : ERASE_TYPE_EXISTING;
}

// A ticked conversation's items that its page does not list are selected when every listed
// message is ticked, so that the whole conversation goes, and unselected otherwise.
void SelectUnlistedItems(const WeChatSession &session)
{
    // A null message counts as ticked, and a conversation with no listed messages counts as whole,
    // so all its unlisted items are selected. With 3 listed messages of which 2 are ticked, every
    // unlisted item gets 0.
    const bool whole = std::all_of(
        session.vWeChatMsgs.cbegin(), session.vWeChatMsgs.cend(),
        [](const QSharedPointer<WeChatSMSBase> &message) { return !message || message->bIsChecked; });
    for (IWechat *item : session.vUnlistedItems) {
        item->nSelected = whole ? 1 : 0;
    }
}

QString LevelLink(const QString &name)
{
    // The href "level" only marks the link for OnLinkLevel. Escaping keeps a translated name that
    // contains "&" or "<" shown as text.
    return QStringLiteral("<html><head/><body><p><a href=\"level\"><span style=\" text-decoration: underline; "
                          "color:#2990ff;\">%1</span></a></p></body></html>")
        .arg(name.toHtmlEscaped());
}

} // namespace

EraseSafeConfirm::EraseSafeConfirm(ModelIndex index, QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::EraseSafeConfirm)
    , m_eModelIndex(index)
{
    ui->setupUi(this);
    InitCtrl();
}

EraseSafeConfirm::~EraseSafeConfirm() = default;

void EraseSafeConfirm::InitCtrl()
{
    ReadLevelInfo();
    // The deleted-files icon is the default; SetChangeIcon lets a host replace it.
    SetChangeIcon(QStringLiteral("erase_deleted_files_icon.png"));

    const QColor white(255, 255, 255);
    const QColor blue(41, 144, 255);
    ui->CancelBtn->SetCustomButtonBkFileName(QStringLiteral("back_button_normal.png"),
                                             QStringLiteral("back_button_hover.png"),
                                             QStringLiteral("back_button_pressing.png"), QString(), QString());
    ui->CancelBtn->SetCustomButtonTextColor(blue, white, white, white, white);
    ui->CancelBtn->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->EraseNowBtn->SetCustomButtonBkFileName(QStringLiteral("button110_2_normal.png"),
                                               QStringLiteral("button110_hover.png"),
                                               QStringLiteral("button110_pressing.png"), QString(), QString());
    ui->EraseNowBtn->SetCustomButtonTextColor(white, white, white, white, white);
    ui->EraseNowBtn->SetCustomButtonTextPos(QRect(0, 0, 110, 30));

    ui->label_erase_decription->setFont(gSkin.GetFontStyle(CSkin::eFont24));
    for (QLabel *note : {ui->label_first_description, ui->label_second_description, ui->label_third_description}) {
        note->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
    ui->label_security_level->setFont(gSkin.GetFontStyle(CSkin::eFont16Bold));
    ui->label_level_link->setFont(gSkin.GetFontStyle(CSkin::eFont15Bold));
    ui->label_5->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->label_delete_3->setFont(gSkin.GetFontStyle(CSkin::eFont15Bold));
    ui->label_6->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->lineEdit->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #e6e6e6;border-radius:2px}"));

    // Spanish and Japanese button texts need a smaller font to fit.
    CSkin::FontStyle buttonFont = CSkin::eFont15;
    if (g_sAppLanguage == QLatin1String("Spanish")) {
        buttonFont = CSkin::eFont14;
    } else if (g_sAppLanguage == QLatin1String("Japanese")) {
        buttonFont = CSkin::eFont13;
    }
    ui->CancelBtn->SetBtnTextFont(gSkin.GetFontStyle(buttonFont));
    ui->EraseNowBtn->SetBtnTextFont(gSkin.GetFontStyle(buttonFont));

    // The link only stands for the level dialog; its target is a placeholder that is never opened.
    ui->label_level_link->setOpenExternalLinks(false);
    connect(ui->label_level_link, &QLabel::linkActivated, this, &EraseSafeConfirm::OnLinkLevel);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &EraseSafeConfirm::OnClickedCancelBtn);
    connect(ui->EraseNowBtn, &QPushButton::clicked, this, &EraseSafeConfirm::OnClickedEraseNowBtn);
}

// A Level file that cannot be created or read leaves the program's level as it is; no message.
void EraseSafeConfirm::ReadLevelInfo()
{
    LevelFile::CreateIfMissing();
    // Starts from the current shared level, so a failed read passes that level on unchanged.
    int level = MainView::s_iSetLevel;
    if (LevelFile::ReadNumber(&level)) {
        // The static is updated so that the show event, which reads it, uses the stored level.
        MainView::s_iSetLevel = level;
    }
    SettingLevel(MainView::s_iSetLevel);
}

void EraseSafeConfirm::SettingLevel(int level)
{
    // Any value other than Low or High shows as Medium, but m_iSafeLevel keeps the raw value.
    if (level == LevelFile::eLow) {
        ui->label_level_link->setText(LevelLink(tr("Low")));
    } else if (level == LevelFile::eHigh) {
        ui->label_level_link->setText(LevelLink(tr("High")));
    } else {
        ui->label_level_link->setText(LevelLink(tr("Medium")));
    }
    m_iSafeLevel = level;
}

void EraseSafeConfirm::SetEraseTitleText(QString text)
{
    ui->label_erase_decription->setText(text);
}

void EraseSafeConfirm::SetChangeIcon(QString name)
{
    ui->label_BigImage->setPixmap(QPixmap(gSkin.GetImagePath() + name));
}

void EraseSafeConfirm::onConfirmSettingLevel(int level)
{
    SettingLevel(level);
    // Repaints at once rather than waiting for the event loop.
    ui->label_level_link->repaint();
}

void EraseSafeConfirm::OnLinkLevel()
{
    SafeLevelSettingDialog dialog(this);
    // The dialog reports a chosen level through onSettingLevel while exec runs. The connection
    // goes away with the dialog when this method returns.
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseSafeConfirm::onConfirmSettingLevel);
    dialog.exec();
}

void EraseSafeConfirm::InitShowEventData()
{
    ui->lineEdit->show();
    // The tabs stay locked while the confirmation is shown; Erase Now locks them for the run.
    MainView::LockTabsWhileShown(this);
    // Each show resets the label and m_iSafeLevel from the shared level.
    onConfirmSettingLevel(MainView::s_iSetLevel);
}

void EraseSafeConfirm::InitHideEventData()
{
    // Clearing on hide means each visit starts with an empty word box.
    ui->lineEdit->clear();
    ui->lineEdit->hide();
}

void EraseSafeConfirm::OnClickedCancelBtn()
{
    // The fragments host listens for signalClickedCancelBtn and the others for SignalSwitchPage;
    // both carry page 2.
    if (m_eModelIndex == eEraseFragmentDataModel) {
        emit signalClickedCancelBtn(2);
    } else {
        emit SignalSwitchPage(2);
    }
}

bool EraseSafeConfirm::IsShowFindMyiPhone()
{
    // When the controller's test is true, the tip is shown and the true result stops
    // OnClickedEraseNowBtn before the word is checked.
    if (!CController::GetInstance()->TestDevFindMyiPhoneState()) {
        return false;
    }
    EraseTipDialog dialog(EraseTipDialog::eFindMyiPhoneTip, this);
    dialog.exec();
    return true;
}

void EraseSafeConfirm::OnClickedEraseNowBtn()
{
    if (IsShowFindMyiPhone()) {
        return;
    }
    // A wrong word shows the message and leaves the page, the typed text and the level as they
    // are.
    if (!IsConfirmationWord(ui->lineEdit->text(), tr("delete"))) {
        ZmMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."), tr("Attention"),
                         ZmMessageBox::eOK, this);
        box.setIcon(QStringLiteral("tip_warning.png"));
        box.exec();
        return;
    }

    // Passes per level are High 2, Medium 1 and Low 0. A level that matches none of the three
    // keeps the count from the previous click.
    if (m_iSafeLevel == LevelFile::eHigh) {
        m_nFillTimes = 2;
    } else if (m_iSafeLevel == LevelFile::eMedium) {
        m_nFillTimes = 1;
    } else if (m_iSafeLevel == LevelFile::eLow) {
        m_nFillTimes = 0;
    }

    // Whole GiB of the used space, plus each fill pass over whole GiB of the free space, two
    // minutes each for setting up.
    const qint64 freeBytes = qMax<qint64>(0, Data().DeviceDetail().nFreeSize);
    // For example, with 10.5 GiB free the division gives 10, and adding 2 makes 12 minutes per
    // pass. At High that adds 24 minutes to the device estimate; at Low it adds none. Free space
    // reported below zero is taken as 0, which still gives 2 minutes per pass.
    m_nAboutEraseDataTime = ZmProgressBarGif::DeviceEstimateMinutes()
        + static_cast<int>(freeBytes / kGiB + 2) * m_nFillTimes;

    // At Low no fill pass runs, so the fragment apps without an erase of their own are not erased:
    // the question names them, as the ticks stand now.
    QStringList leftOut;
    ZmEraseFragmentDataModel *fragments = ZmEraseFragmentDataModel::GetInstance();
    // Names are collected only for the fragments page at Low, and only when the fragments model
    // instance exists.
    if (m_eModelIndex == eEraseFragmentDataModel && m_nFillTimes == 0 && fragments) {
        leftOut = fragments->LeftOutAtLow();
    }
    const QString minutes = QString::number(m_nAboutEraseDataTime);
    // The two-argument arg fills %1 with the minutes and %2 with the comma-joined names.
    const QString question = leftOut.isEmpty()
        ? tr("It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are "
             "you sure to continue?")
              .arg(minutes)
        : tr("It will need about %1 minutes to erase data. At the Low level these apps are not erased: %2. If you "
             "stop when erasing, it may damage your device.  Are you sure to continue?")
              .arg(minutes, leftOut.join(QStringLiteral(", ")));
    ZmMessageBox box(question, QString(), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    // Anything but Continue, or a dialog that did not run, returns with the page unchanged.
    if (!DeviceDialog::Exec(box) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }

    ui->lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #e8e8e8;border-radius:2px}"));
    // Emptied so that the map describes only this run.
    m_mapEraseType.clear();

    MainView *view = MainView::GetMainView();
    // The branch follows the main view's current model, not the index this page was built with.
    // With no main view the value is -1, which ends in the error box.
    const int model = view ? view->GetCurrentModelIndex() : -1;
    if (model == eEraseDeletedDataModel || model == eErasePrivateDataModel) {
        PostEraseRun(model);
    } else if (model == eEraseFragmentDataModel) {
        MainView::SetTabsLocked(model, true);
        // No tasks are posted here for fragments; page 7 takes over.
        emit SignalSwitchPage(7);
    } else {
        ZmMessageBox error(tr("Error index when posting task:%1").arg(model), tr("Test"), ZmMessageBox::eOK);
        error.exec();
    }
}

void EraseSafeConfirm::PostEraseRun(int model)
{
    // The tabs are locked before any task is posted.
    MainView::SetTabsLocked(model, true);
    DeviceRestartView *progress = nullptr;
    EraseAllDataFailureView *failure = nullptr;
    int mode = 0;
    // The erases posted below note in the run's mark whether they removed anything.
    EraseRunMark run = CCtrlEraseCallback::BeginRun();
    if (model == eEraseDeletedDataModel) {
        // With mode 1, every record post below reads the deleted-files browser and posts deleted
        // records.
        mode = 1;
        // Deleted runs also post contacts, bookmarks and voice memos as whole categories. Private
        // runs post Safari cookies and cache and the attachment categories instead.
        PostEraseMsgTask(mode);
        PostEraseContactTask();
        PostEraseCalendarTask(mode);
        PostEraseCallHistoryTask(mode);
        PostEraseNoteTask(mode);
        PostEraseSafariHistoryTask(mode);
        PostEraseBookmarkTask();
        PostErasePhotoVideosTask(mode);
        PostEraseVoiceTask();
        PostEraseViberTask(mode);
        PostEraseLineTask(mode);
        PostEraseKikTask(mode);
        PostEraseWhatsAppTask(mode);
        PostEraseWechatTask(mode);
        PostEraseWechatAttachmentTask(mode);
        if (ZmEraseDeletedFilesModel *deleted = ZmEraseDeletedFilesModel::GetInstance()) {
            progress = deleted->pDeviceEraseView;
            failure = deleted->pEraseFailureView;
        }
    } else {
        // Mode stays 0, so these posts read the private-data browser and post existing records.
        PostEraseMsgTask(mode);
        PostEraseCalendarTask(mode);
        PostEraseCallHistoryTask(mode);
        PostEraseSafariCookieTask();
        PostEraseSafariCacheTask();
        PostEraseSafariHistoryTask(mode);
        PostErasePhotoVideosTask(mode);
        PostEraseNoteTask(mode);
        PostEraseMsgAttachTask();
        PostEraseNoteAttachTask();
        PostEraseWhatsAppTask(mode);
        PostEraseWhatsAppAttachTask();
        PostEraseWechatTask(mode);
        PostEraseWechatAttachmentTask(mode);
        PostEraseViberTask(mode);
        PostEraseLineTask(mode);
        PostEraseKikTask(mode);
        PostEraseKikAttachmentTask();
        if (ZmErasePrivateDataModel *privateData = ZmErasePrivateDataModel::GetInstance()) {
            progress = privateData->pDeviceEraseView;
            failure = privateData->pEraseFailureView;
        }
    }
    // Each task holds its own copy of the identifiers, so the browser may empty the lists now.
    if (ZmScanResultView *view = ResultView(mode)) {
        view->InitWhileLeave();
    }
    // The failure page names the fill among what may not have been erased only when this run fills.
    if (failure) {
        failure->initEraseFailureView(m_nFillTimes > 0);
    }
    if (progress) {
        // The run mark is moved into the progress page, which receives the address of the member
        // map.
        progress->ResetData(&m_mapEraseType, std::move(run));
    }
    // Page 4 is switched to even when no progress page was found.
    emit SignalSwitchPage(4);
}

bool EraseSafeConfirm::IsChecked(CStrangeCheckbox *box) const
{
    // A missing box counts as unticked.
    return box && box->IsChecked();
}

ZmScanResultView *EraseSafeConfirm::ResultView(int mode)
{
    // Mode 1 selects the deleted-files browser and any other value the private-data browser; a
    // missing model gives null.
    if (mode == 1) {
        ZmEraseDeletedFilesModel *model = ZmEraseDeletedFilesModel::GetInstance();
        return model ? model->pScanDeleteFileResultView : nullptr;
    }
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    return model ? model->pScanPrivateFileResultView : nullptr;
}

void EraseSafeConfirm::PostRecords(int mode, CStrangeCheckbox *ZmScanResultView::*box, const QString &key, PostIds post,
                                   const Collect &collect)
{
    ZmScanResultView *view = ResultView(mode);
    // An unticked or missing category returns before its key is entered, so m_mapEraseType has no
    // entry for it. A ticked category with nothing to erase gets false instead.
    if (!view || !IsChecked(view->*box)) {
        return;
    }
    Ids ids;
    {
        // The lock covers only the collection; the post runs after the lock is released.
        QMutexLocker locker(&Data().ListMutex());
        ids = collect(view);
    }
    // An empty selection posts nothing, and its key is then entered as false.
    if (!ids.empty()) {
        (CController::GetInstance()->*post)(EraseTypeOf(mode), ids);
    }
    m_mapEraseType.insert(key, !ids.empty());
}

void EraseSafeConfirm::PostWhole(CStrangeCheckbox *ZmScanResultView::*box, const QString &key,
                                 void (CController::*post)(), const std::function<bool()> &hasRecords)
{
    // Whole-category erases are posted only by the deleted-files run, so the deleted-files browser
    // is always read here.
    ZmScanResultView *view = ResultView(1);
    if (!view || !IsChecked(view->*box)) {
        return;
    }
    bool posted = false;
    {
        QMutexLocker locker(&Data().ListMutex());
        // The category goes whole when its list holds any record; no identifiers and no erase type
        // are passed.
        posted = hasRecords();
    }
    if (posted) {
        (CController::GetInstance()->*post)();
    }
    m_mapEraseType.insert(key, posted);
}

void EraseSafeConfirm::PostEraseMsgTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::msgBox, QStringLiteral("Message"), &CController::PostEraseSMSDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLSmsSession); });
}

void EraseSafeConfirm::PostEraseContactTask()
{
    PostWhole(&ZmScanResultView::contactBox, QStringLiteral("Contact"), &CController::PostEraseContactDataTask,
              [] { return !Data().m_obAddressBookManager.m_obLContactInfo.isEmpty(); });
}

void EraseSafeConfirm::PostEraseCalendarTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::callendarBox, QStringLiteral("Calendar&Reminder"),
                &CController::PostEraseCallendarDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLCalendarInfo); });
}

void EraseSafeConfirm::PostEraseCallHistoryTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::callLogBox, QStringLiteral("Call History"),
                &CController::PostEraseCallLogDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLCallLogSession); });
}

void EraseSafeConfirm::PostEraseNoteTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::noteBox, QStringLiteral("Note"), &CController::PostEraseNoteDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLNoteSession); });
}

void EraseSafeConfirm::PostEraseSafariHistoryTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::safariHistoryBox, QStringLiteral("SafariHistory"),
                &CController::PostEraseSafariHistoryDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLSafariHistory); });
}

void EraseSafeConfirm::PostEraseSafariCookieTask()
{
    // Cookies, cache and the attachment categories below pass mode 0, so they always read the
    // private-data browser.
    PostRecords(0, &ZmScanResultView::safariCookieBox, QStringLiteral("SafariCookie"),
                &CController::PostEraseSafariCookieDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLSafariCookie); });
}

void EraseSafeConfirm::PostEraseSafariCacheTask()
{
    PostRecords(0, &ZmScanResultView::safariCacheBox, QStringLiteral("SafariCache"),
                &CController::PostEraseSafariCacheDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLSafariCache); });
}

void EraseSafeConfirm::PostEraseBookmarkTask()
{
    PostWhole(&ZmScanResultView::bookMarkBox, QStringLiteral("Bookmark"), &CController::PostEraseBookMarkDataTask,
              [] { return !Data().m_obLBookmark.isEmpty(); });
}

void EraseSafeConfirm::PostErasePhotoVideosTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::photoBox, QStringLiteral("Photo&Videos"),
                &CController::PostErasePhotoAndVideoDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLPhotoInfo); });
}

void EraseSafeConfirm::PostEraseVoiceTask()
{
    PostWhole(&ZmScanResultView::voiceMemosBox, QStringLiteral("Voice"), &CController::PostEraseVoiceMemosDataTask,
              [] { return !Data().m_obLVoiceMemo.isEmpty(); });
}

void EraseSafeConfirm::PostEraseMsgAttachTask()
{
    // The attachment rows come from the browser's own list, not from the shared data.
    PostRecords(0, &ZmScanResultView::msgAttachmentBox, QStringLiteral("MsgAttach"),
                &CController::PostEraseSMSAttachmentTask,
                [](ZmScanResultView *view) { return CheckedIds(view->m_obLMsgAttachPhoto); });
}

void EraseSafeConfirm::PostEraseNoteAttachTask()
{
    PostRecords(0, &ZmScanResultView::noteAttachmentBox, QStringLiteral("NoteAttach"),
                &CController::PostEraseNoteAttachmentTask,
                [](ZmScanResultView *view) { return CheckedIds(view->m_obLNoteAttachPhoto); });
}

void EraseSafeConfirm::PostEraseWhatsAppTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::whatsAppBox, QStringLiteral("WhatsApp"),
                &CController::PostEraseWhatsAppDataTask,
                [](ZmScanResultView *) { return CheckedIds(Data().m_obLWhatsApp); });
}

void EraseSafeConfirm::PostEraseWhatsAppAttachTask()
{
    PostRecords(0, &ZmScanResultView::whatsAppAttachmentBox, QStringLiteral("WhatsAppAttach"),
                &CController::PostEraseWhatsAppAttachmentDataTask,
                [](ZmScanResultView *view) { return CheckedIds(view->m_obLWhatsAppAttachPhoto); });
}

// No category box: the accounts' own rows decide, so the key is always entered. Only a WeChat load
// that reported in this scan counts: the accounts are then the ones the browser shows, with the
// ticks the user left. A load stopped before it reported shows nothing and erases nothing.
// The phone erases the selected items of a given conversation (all of it when none is selected);
// the listed messages carry their ticks in their items already, and for existing records the items
// the page does not list are selected here just before the post.
void EraseSafeConfirm::PostEraseWechatTask(int mode)
{
    QMap<quint64, Ids> accounts;
    const ZmScanResultView *view = ResultView(mode);
    if (view && view->m_bWeChatFinished) {
        // The lock is held for the whole walk, including the selection writes that
        // SelectUnlistedItems makes.
        QMutexLocker locker(&Data().ListMutex());
        for (const WeChatAccount &account : qAsConst(Data().m_obLWeChatAccount)) {
            Ids ids;
            for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
                if (!session || !session->bIsChecked) {
                    continue;
                }
                ids.push_back(session->nID);
                // Deleted records get no extra selection.
                if (mode == 0) {
                    SelectUnlistedItems(*session);
                }
            }
            if (!ids.empty()) {
                // Accounts without a ticked conversation are left out of the map.
                accounts.insert(account.nID, ids);
            }
        }
    }
    if (!accounts.isEmpty()) {
        CController::GetInstance()->PostEraseWeChatDataTask(EraseTypeOf(mode), accounts);
    }
    m_mapEraseType.insert(QStringLiteral("WeChat"), !accounts.isEmpty());
}

// The attachments are read from the browser of the model in use. Erase Deleted Files shows no
// WeChat attachments and its WeChat task already erases the deleted messages, so it posts none.
// Each of the browser's entries names its own account (nID2): the browser drops the accounts left
// without conversations, while the loaded attachment entries keep them, so the two lists do not
// run parallel.
void EraseSafeConfirm::PostEraseWechatAttachmentTask(int mode)
{
    QMap<quint64, Ids> accounts;
    const ZmScanResultView *view = mode == 0 ? ResultView(mode) : nullptr;
    if (view && view->m_bWeChatFinished) {
        for (const WeChatAccountAttachment &entry : view->m_obLWeChatAttachPhoto) {
            const Ids ids = CheckedIds(entry.obLPhotos);
            if (!ids.empty()) {
                // When two entries name the same account, only the later one's identifiers are
                // kept, since insert replaces the earlier value.
                accounts.insert(entry.nID2, ids);
            }
        }
    }
    if (!accounts.isEmpty()) {
        CController::GetInstance()->PostEraseWeChatAttachmentDataTask(EraseTypeOf(mode), accounts);
    }
    m_mapEraseType.insert(QStringLiteral("WeChatAttachment"), !accounts.isEmpty());
}

void EraseSafeConfirm::PostEraseViberTask(int mode)
{
    // Only the browser rows up to the size of the shared Viber list count. With 7 browser rows and
    // 5 shared records, ticks on rows 5 and 6 are ignored.
    PostRecords(mode, &ZmScanResultView::viberBox, QStringLiteral("Viber"), &CController::PostEraseViberDataTask,
                [](ZmScanResultView *view) { return CheckedIds(view->m_obLViberApp, Data().m_obLViberSms.size()); });
}

void EraseSafeConfirm::PostEraseLineTask(int mode)
{
    // LINE limits its rows the same way, by the size of the shared LINE list.
    PostRecords(mode, &ZmScanResultView::lineBox, QStringLiteral("LINE"), &CController::PostEraseLineDataTask,
                [](ZmScanResultView *view) { return CheckedIds(view->m_obLLineApp, Data().m_obLLineSms.size()); });
}

// Erase Deleted Files ticks the Kik conversations themselves; Erase Private Data its converted rows.
void EraseSafeConfirm::PostEraseKikTask(int mode)
{
    PostRecords(mode, &ZmScanResultView::kikBox, QStringLiteral("Kik"), &CController::PostEraseKikDataTask,
                [mode](ZmScanResultView *view) {
                    // Mode 1 reads the shared Kik list without a limit. Mode 0 reads the browser's
                    // rows, up to that list's size.
                    return mode == 1 ? CheckedIds(Data().m_obLKikSms)
                                     : CheckedIds(view->m_obLKikApp, Data().m_obLKikSms.size());
                });
}

void EraseSafeConfirm::PostEraseKikAttachmentTask()
{
    PostRecords(0, &ZmScanResultView::kikAttachmentBox, QStringLiteral("KikAttachment"),
                &CController::PostEraseKikAttachmentDataTask,
                [](ZmScanResultView *view) { return CheckedIds(view->m_obLKikAttachPhoto); });
}
