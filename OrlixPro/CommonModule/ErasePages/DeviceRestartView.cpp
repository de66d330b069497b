/*
 * Implements both modes of DeviceRestartView around one table of categories, which ties each
 * erase-type key to its completion flag, the bridge's report signal and the slot that takes it, so
 * setup, reset and the completion check all walk the same list. In erase-progress mode ResetData
 * clears the flags of posted categories, each report sets its flag again through CategoryFinished,
 * and once no flag is clear signEraseFinished leads to a single restore post and page 5. In
 * restore mode the bridge's restore notices move the bar, switch the page to its restarting look
 * and arm the watchdog, or end in a failure box. Stop, the failure box and the watchdog warning
 * all run through DeviceDialog helpers, and every bridge handler first checks that this page's
 * model is the main window's current one.
 */
#include "DeviceRestartView.h"
#include "ui_DeviceRestartView.h"

#include "CommonControl/StopButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QDebug>
#include <QMovie>
#include <QStackedWidget>
#include <QStringList>

namespace {

// Restore notice type whose value is the restore's percentage; slotResatrProcess hands it on
// through signalUpdateRestoreProcess.
const int kRestoreProgress = 75;
// Restore notice type that tells the device has begun restarting; slotResatrProcess takes any type
// other than these two as a failure whose value is the error code.
const int kRestoreRestarting = 27;

} // namespace

// One category of a record erase: the key the confirmation page records it under, its flag, the
// bridge's report of its erase and the slot that takes the report.
struct DeviceRestartView::Category
{
    // Key of the confirmation page's map; ResetData reads it with value(key, false), so a key the
    // map lacks counts as not posted.
    const char *key;
    // Pointer to member, so InitData, ResetData and CheckEraseFinished reach every flag in one
    // loop.
    bool DeviceRestartView::*flag;
    // The bridge signal reporting this category's end; the constructor connects it to the slot
    // below only in mode 0.
    void (CTaskCallback::*signal)();
    void (DeviceRestartView::*slot)();
};

// Each entry's flag, signal and slot must name the same category, because its slot sets exactly
// that flag. Adding a category needs an entry here, a flag and a slot. The order matters only for
// the order of keys in ResetData's debug list.
const DeviceRestartView::Category DeviceRestartView::kCategories[] = {
    {"Message", &DeviceRestartView::m_EraseMsgFinished, &CTaskCallback::signalEraseSMSData,
     &DeviceRestartView::slotEraseMsgFinished},
    {"Call History", &DeviceRestartView::m_EraseCallhistoryFinished, &CTaskCallback::signalEraseCallLogData,
     &DeviceRestartView::slotEraseCallhistoryFinished},
    {"SafariCookie", &DeviceRestartView::m_EraseSafiriCookieFinished, &CTaskCallback::signalEraseSafariCookieData,
     &DeviceRestartView::slotEraseSafiriCookieFinished},
    {"SafariCache", &DeviceRestartView::m_EraseSafiriCacheFinished, &CTaskCallback::signalEraseSafariCacheData,
     &DeviceRestartView::slotEraseSafiriCacheFinished},
    {"SafariHistory", &DeviceRestartView::m_EraseSafiriHistoryFinished, &CTaskCallback::signalEraseSafariHistoryData,
     &DeviceRestartView::slotEraseSafiriHistoryFinished},
    {"Photo&Videos", &DeviceRestartView::m_ErasePhotosFinished, &CTaskCallback::signalErasePhotoAndVideoData,
     &DeviceRestartView::slotErasePhotosFinished},
    {"Note", &DeviceRestartView::m_EraseNoteFinished, &CTaskCallback::signalEraseNoteData,
     &DeviceRestartView::slotEraseNoteFinished},
    {"MsgAttach", &DeviceRestartView::m_EraseMsgAttachFinished, &CTaskCallback::signalEraseSMSAttachmentData,
     &DeviceRestartView::slotEraseMsgAttachFinished},
    {"NoteAttach", &DeviceRestartView::m_EraseNoteAttachFinished, &CTaskCallback::signalEraseNoteAttachmentData,
     &DeviceRestartView::slotEraseNoteAttachFinished},
    {"WhatsApp", &DeviceRestartView::m_EraseWhatappsFinished, &CTaskCallback::signalEraseWhatsAppData,
     &DeviceRestartView::slotEraseWhatappsFinished},
    {"WhatsAppAttach", &DeviceRestartView::m_EraseWhatappsAttachFinished,
     &CTaskCallback::signalEraseWhatsAppAttachmentData, &DeviceRestartView::slotEraseWhatappsAttachFinished},
    {"WeChat", &DeviceRestartView::m_EraseWechatFinished, &CTaskCallback::signalEraseWeChatData,
     &DeviceRestartView::slotEraseWechatFinished},
    {"WeChatAttachment", &DeviceRestartView::m_EraseWechatAttachmentFinished,
     &CTaskCallback::signalEraseWeChatAttachmentData, &DeviceRestartView::slotEraseWechatAttachmentFinished},
    {"Viber", &DeviceRestartView::m_EraseViberFinished, &CTaskCallback::signalEraseViberData,
     &DeviceRestartView::slotEraseViberFinished},
    {"LINE", &DeviceRestartView::m_EraseLineFinished, &CTaskCallback::signalEraseLineData,
     &DeviceRestartView::slotEraseLineFinished},
    {"Kik", &DeviceRestartView::m_EraseKikFinished, &CTaskCallback::signalEraseKikData,
     &DeviceRestartView::slotEraseKikFinished},
    {"KikAttachment", &DeviceRestartView::m_EraseKikAttachFinished, &CTaskCallback::signalEraseKikAttachmentData,
     &DeviceRestartView::slotEraseKikAttachFinished},
    {"Contact", &DeviceRestartView::m_EraseContactFinished, &CTaskCallback::signalEraseContactData,
     &DeviceRestartView::slotEraseContactFinished},
    {"Calendar&Reminder", &DeviceRestartView::m_EraseCalendarFinished, &CTaskCallback::signalEraseCalendarData,
     &DeviceRestartView::slotEraseCalendarFinished},
    {"Bookmark", &DeviceRestartView::m_EraseBookmarkFinished, &CTaskCallback::signalEraseBookMarkData,
     &DeviceRestartView::slotEraseBookmarkFinished},
    {"Voice", &DeviceRestartView::m_EraseVoiceFinished, &CTaskCallback::signalEraseVoiceMemoData,
     &DeviceRestartView::slotEraseVoiceFinished},
};

// The mode is fixed here: only the chosen mode's connections are made, so a mode 1 page never
// hears category reports and a mode 0 page never hears restore notices.
DeviceRestartView::DeviceRestartView(ModelIndex index, etype type, QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::DeviceRestartView)
    , m_type(type)
    , m_nModelIndex(index)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);

    m_pDeviceMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("device_mini.png"), QByteArray(),
                                ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();
    m_pEraseMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("erase_process.gif"), QByteArray(),
                               ui->labelImageMax_2);
    ui->labelImageMax_2->setMovie(m_pEraseMovie);
    m_pEraseMovie->start();

    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Erasing data, please wait..."));

    const QColor white(255, 255, 255, 255);
    ui->pushButton_2->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->pushButton_2->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                                QStringLiteral("stop_button_hover.png"),
                                                QStringLiteral("stop_button_pressing.png"), QString(), QString());
    ui->pushButton_2->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    ui->pushButton_2->SetCustomButtonTextPos(StopButtonTextRect());
    ui->pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &DeviceRestartView::OnRestartStopBtn);

    ui->labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    // Hidden here; only InitUpdateWid, which runs only in mode 1, shows it again.
    ui->labelImageMax_2->hide();
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->labelNotePng->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("/next_process.png")));
    ui->labelNoteText->adjustSize();

    // The watchdog exists in both modes, but only mode 1 starts it, through Startimer or the
    // restart notice.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DeviceRestartView::SlotTimeoutDone);
    // Single shot: after a fragments Stop, SlotRestoreReturn runs once, kCancelDelayMs (6000 ms)
    // later, unless leaving the page stops the timer first.
    m_cancelTimer.setSingleShot(true);
    m_cancelTimer.setInterval(kCancelDelayMs);
    connect(&m_cancelTimer, &QTimer::timeout, this, &DeviceRestartView::SlotRestoreReturn);

    CTaskCallback *bridge = CTaskCallback::GetInstance();
    if (m_type == eRestartType) {
        // Puts the page in its starting look before any notice can arrive: bar at 1, Stop shown,
        // grid hidden, stop mark cleared.
        InitUpdateWid();
        connect(bridge, &CTaskCallback::signalRestoreDevData, this, &DeviceRestartView::slotResatrProcess);
        connect(this, &DeviceRestartView::signalUpdateRestoreProcess, this,
                &DeviceRestartView::slotUpdateBackupProcess);
    } else if (m_type == eEraseProcessType) {
        ui->labelInfo_2->setText(tr("Erasing data..."));
        ui->widget_3->setGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
        // Every flag set, so nothing is outstanding until ResetData starts a run.
        InitData();
        for (const Category &category : kCategories) {
            connect(bridge, category.signal, this, category.slot);
        }
        // A direct connection, so the emit in CheckEraseFinished runs slotEraseFinished at once;
        // its m_bRunEnded check keeps a repeated emit from posting the restore twice.
        connect(this, &DeviceRestartView::signEraseFinished, this, &DeviceRestartView::slotEraseFinished);
        connect(bridge, &CTaskCallback::signalEraseJobFailed, this, &DeviceRestartView::slotEraseJobFailed);
    }
}

DeviceRestartView::~DeviceRestartView()
{
    m_pDeviceMovie->stop();
    delete m_pDeviceMovie;
    m_pDeviceMovie = nullptr;
    m_pEraseMovie->stop();
    delete m_pEraseMovie;
    m_pEraseMovie = nullptr;
}

void DeviceRestartView::InitData()
{
    for (const Category &category : kCategories) {
        this->*category.flag = true;
    }
}

// A key whose value is true clears its flag. Keys set to false, unknown keys and a null or empty
// map leave every flag set, so the run counts as complete at once. Example: {Message: true, Note:
// false} clears only m_EraseMsgFinished, and posted holds just "Message".
void DeviceRestartView::ResetData(QMap<QString, bool> *map, EraseRunMark run)
{
    InitData();
    QStringList posted;
    if (map && !map->isEmpty()) {
        for (const Category &category : kCategories) {
            const QString key = QLatin1String(category.key);
            if (map->value(key, false)) {
                this->*category.flag = false;
                posted << key;
            }
        }
    }
    // Opens the new run to reports and forgets the last run's failure and its code.
    m_bRunEnded = false;
    m_bEraseFailed = false;
    m_nEraseFailureCode = 0;
    m_eraseRun = std::move(run);
    ui->widget_restart->InitGridLayout(m_nModelIndex, map);
    qDebug() << "DeviceRestartView::ResetData" << posted.size() << "categories posted:" << posted;
    // A run without any posted erase has nothing to wait for; it completes once the confirmation
    // page has switched to this page.
    if (posted.isEmpty()) {
        // If the model is no longer current when the queued call runs, slotEraseFinished ignores
        // it and no restore is posted.
        QMetaObject::invokeMethod(this, &DeviceRestartView::CheckEraseFinished, Qt::QueuedConnection);
    }
}

void DeviceRestartView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

// May emit on every call once no flag is clear; slotEraseFinished, not this check, limits the run
// to one restore post.
void DeviceRestartView::CheckEraseFinished()
{
    for (const Category &category : kCategories) {
        if (!(this->*category.flag)) {
            return;
        }
    }
    emit signEraseFinished();
}

void DeviceRestartView::CategoryFinished(bool DeviceRestartView::*flag)
{
    // Reports that come while another model is current, or after the run ended, are dropped
    // without setting the flag. A report for a category that was not posted, or a repeated one,
    // sets a flag that is already set and only repeats the check.
    if (!MainView::IsCurrentModel(m_nModelIndex) || m_bRunEnded) {
        return;
    }
    this->*flag = true;
    CheckEraseFinished();
}

// A failed job's report comes right before its category's own report, so it belongs to the run
// still waiting for that category.
void DeviceRestartView::slotEraseJobFailed(int code)
{
    if (!MainView::IsCurrentModel(m_nModelIndex) || m_bRunEnded) {
        return;
    }
    qDebug() << "DeviceRestartView: an erase job failed, error code" << code;
    // Only the first failure's code is kept; later failures of the same run are only logged.
    if (!m_bEraseFailed) {
        m_bEraseFailed = true;
        m_nEraseFailureCode = code;
    }
}

void DeviceRestartView::slotEraseFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex) || m_bRunEnded) {
        return;
    }
    // Set before the restore post, so every later report, failure or repeated signEraseFinished of
    // this run changes nothing.
    m_bRunEnded = true;
    // The run's failure is not acted on here; the run still goes on to its restore, and the
    // failure only decides RunEndPage.
    CController::GetInstance()->PostRestoreDevDataTask(1);
    emit SignalSwitchPage(5);
}

void DeviceRestartView::OnRestartStopBtn()
{
    ZmMessageBox box(tr("It may damage your data or device if you stop. Are you sure you want to stop now?"),
                     tr("Warning"), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setIcon(QStringLiteral("tip_warning.png"));
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // The erases or the restore may end, or the device start restarting, while the question is open:
    // then there is nothing left to stop, and the question closes. A restart goes on on this page,
    // so the user is told that it can no longer be stopped.
    if (!DeviceDialog::ExecStopQuestion(box, this, ui->pushButton_2,
                                        tr("Your device is restarting to finish the erase. It can no longer be "
                                           "stopped."))
        || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }
    // Mode 1 marks itself stopped, so ShowsCurrentRun drops restore notices still queued, and
    // cancels the restore task. Mode 0 ends the run, so late category reports change nothing.
    if (m_type == eRestartType) {
        m_bStopped = true;
        CController::GetInstance()->CancelTask(TASK_TYPE_RESTORE);
    } else {
        m_bRunEnded = true;
    }
    // In both modes every task is cancelled and the model's tabs are unlocked before the page
    // changes.
    CController::GetInstance()->PostCancalAllTask();
    MainView::SetTabsLocked(m_nModelIndex, false);
    // The fragments feature shows a cancelling look with Stop hidden and reaches page 6 through
    // m_cancelTimer; the other features ask for page 7 at once.
    if (m_nModelIndex == eEraseFragmentDataModel) {
        ui->widget_3->SetResatrtGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
        ui->labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
        ui->pushButton_2->hide();
        m_cancelTimer.start();
    } else {
        emit SignalSwitchPage(7);
    }
}

void DeviceRestartView::SlotRestoreReturn()
{
    // A page left meanwhile asks for no switch, so the feature stays on the page it was sent to.
    if (!isVisible()) {
        return;
    }
    emit SignalSwitchPage(6);
}

bool DeviceRestartView::ShowsCurrentRun() const
{
    // The shown page is read from the QStackedWidget this page sits in; a page with any other
    // parent never counts as showing the run.
    auto *pages = qobject_cast<QStackedWidget *>(parentWidget());
    if (!pages || m_bStopped) {
        return false;
    }
    const int page = pages->currentIndex();
    return page == 4 || page == 5;
}

void DeviceRestartView::slotResatrProcess(int type, int value)
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    // Only the three record-erase models act on restore notices; a page of any other model ignores
    // them.
    if (m_nModelIndex != eEraseDeletedDataModel && m_nModelIndex != eErasePrivateDataModel
        && m_nModelIndex != eEraseFragmentDataModel) {
        return;
    }
    // A notice of a stopped run (queued before the stop took effect) must neither mark the window
    // as restarting nor put a box over the page that followed.
    if (!ShowsCurrentRun()) {
        return;
    }
    if (type == kRestoreProgress) {
        emit signalUpdateRestoreProcess(value);
        return;
    }
    if (type == kRestoreRestarting) {
        ui->labelInfo_2->setText(tr("Restarting, please unlock your device after it restarts..."));
        // At level 0 or 1 the fragments feature names Finish as the next step and the other
        // features name Unrecoverable Erasure; level 2 names Finish everywhere; any other level
        // keeps the current text.
        const int level = MainView::s_iSetLevel;
        if (level == 0 || level == 1) {
            SetNextStepText(m_nModelIndex == eEraseFragmentDataModel ? tr("Next Process: Finish")
                                                                     : tr("Next Process: Unrecoverable Erasure"));
        } else if (level == 2) {
            SetNextStepText(tr("Next Process: Finish"));
        }
        // Tells the main window the device is restarting; InitHideEventData clears the flag when
        // the page is left.
        MainView::SetRestrartingFlag(true);
        ui->widget_3->SetResatrtGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
        // Stop is hidden from here on, since a restart cannot be stopped.
        ui->pushButton_2->hide();
        // Uses m_nRestartTimeoutMs (300000 ms unless a test sets it); the timer is not single
        // shot, so the warning returns every interval while the device stays away.
        m_timer->start(m_nRestartTimeoutMs);
        return;
    }
    // Any other type is a failure whose value is the error code. The tabs are unlocked before the
    // box, so they stay unlocked however the box closes.
    MainView::SetTabsLocked(m_nModelIndex, false);
    ZmMessageBox box(QString(), tr("Data Erasing Failed"), ZmMessageBox::eOK, this);
    box.changeText(RestoreFailureText(value));
    // A device that left meanwhile has already taken the feature back to its start page.
    if (DeviceDialog::Exec(box)) {
        // Fragments go to page 6; the other features go to their failure page, 8.
        emit SignalSwitchPage(m_nModelIndex == eEraseFragmentDataModel ? 6 : 8);
    }
}

QString DeviceRestartView::RestoreFailureText(int code) const
{
    // Codes -40 and -36 share the storage text, and any code not listed gets the iTunes text.
    // Every text ends with its code, for example 1022 gives "... (Error code: 1022)".
    switch (code) {
    case -40:
    case -36:
        return tr("Your iDevice doesn't have enough storage to process data. Please free up your device space and try "
                  "it again. (Error code: %1)")
            .arg(code);
    case -35:
        return tr("Orlix Pro could not erase your device because it's locked with a passcode. You must enter your "
                  "passcode on the device before it can be erased. (Error code: %1)")
            .arg(code);
    case 1022:
        return tr("Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: "
                  "%1)")
            .arg(code);
    default:
        return tr("There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make "
                  "sure you have the latest version of iTunes and try it again. (Error code: %1)")
            .arg(code);
    }
}

void DeviceRestartView::slotUpdateBackupProcess(int nValue)
{
    // Capped at 99, so a value of 120 shows 99 and the bar never reads full while the page still
    // waits.
    ui->widget_3->setProgressBarTime(qMin(nValue, 99));
}

void DeviceRestartView::Startimer()
{
    // Stopped first, so a new start gets a full fresh interval rather than the rest of the old
    // one; in mode 0 the call only stops the timer.
    if (m_timer->isActive()) {
        m_timer->stop();
    }
    if (m_type == eRestartType) {
        m_timer->start(m_nRestartTimeoutMs);
    }
}

void DeviceRestartView::StopTimer()
{
    if (m_type == eRestartType && m_timer->isActive()) {
        m_timer->stop();
    }
}

void DeviceRestartView::SlotTimeoutDone()
{
    // The warning is about the restart this page shows.
    if (!isVisible()) {
        return;
    }
    ZmMessageBox box(tr("Connection timeout! Please disconnect your device and reconnect it. Then unlock your device "
                        "and click \"OK\" to continue. "),
                     tr("Warning"), ZmMessageBox::eOK, this);
    box.setIcon(QStringLiteral("/tip_warning.png"));
    // The device's return or removal, or the run leaving this page, answers the warning.
    DeviceDialog::ExecOnPage(box, this);
}

void DeviceRestartView::InitUpdateWid()
{
    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Analyzing data, please wait..."));
    SetNextStepText(tr("Next Process: Restart Device"));
    ui->labelImageMax_2->show();
    ui->widget_restart->hide();
    ui->pushButton_2->show();
    // Clearing m_bStopped here lets a page that was left after Stop take restore notices again on
    // its next run.
    m_timer->stop();
    m_bStopped = false;
}

// Leaving the page resets mode 1's look and stop mark, stops both timers and clears the main
// window's restarting flag.
void DeviceRestartView::InitHideEventData()
{
    if (m_type == eRestartType) {
        InitUpdateWid();
    }
    StopTimer();
    // Stopped in either mode, so a pending fragments stop cannot switch pages after the device was
    // removed and the page left.
    m_cancelTimer.stop();
    MainView::SetRestrartingFlag(false);
}

// Each slot below only names its flag; the table at the top pairs it with its bridge signal and
// its key.
void DeviceRestartView::slotEraseMsgFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseMsgFinished);
}

void DeviceRestartView::slotEraseCallhistoryFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseCallhistoryFinished);
}

void DeviceRestartView::slotEraseSafiriCookieFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseSafiriCookieFinished);
}

void DeviceRestartView::slotEraseSafiriCacheFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseSafiriCacheFinished);
}

void DeviceRestartView::slotEraseSafiriHistoryFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseSafiriHistoryFinished);
}

void DeviceRestartView::slotErasePhotosFinished()
{
    CategoryFinished(&DeviceRestartView::m_ErasePhotosFinished);
}

void DeviceRestartView::slotEraseNoteFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseNoteFinished);
}

void DeviceRestartView::slotEraseMsgAttachFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseMsgAttachFinished);
}

void DeviceRestartView::slotEraseNoteAttachFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseNoteAttachFinished);
}

void DeviceRestartView::slotEraseWhatappsFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseWhatappsFinished);
}

void DeviceRestartView::slotEraseWhatappsAttachFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseWhatappsAttachFinished);
}

void DeviceRestartView::slotEraseWechatFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseWechatFinished);
}

void DeviceRestartView::slotEraseWechatAttachmentFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseWechatAttachmentFinished);
}

void DeviceRestartView::slotEraseViberFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseViberFinished);
}

void DeviceRestartView::slotEraseLineFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseLineFinished);
}

void DeviceRestartView::slotEraseKikFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseKikFinished);
}

void DeviceRestartView::slotEraseKikAttachFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseKikAttachFinished);
}

void DeviceRestartView::slotEraseContactFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseContactFinished);
}

void DeviceRestartView::slotEraseCalendarFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseCalendarFinished);
}

void DeviceRestartView::slotEraseBookmarkFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseBookmarkFinished);
}

void DeviceRestartView::slotEraseVoiceFinished()
{
    CategoryFinished(&DeviceRestartView::m_EraseVoiceFinished);
}
