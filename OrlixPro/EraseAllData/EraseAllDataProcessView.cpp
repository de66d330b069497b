#include "EraseAllDataProcessView.h"
#include "ui_EraseAllDataProcessView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "DeviceConnect/DeviceDialog.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"

#include <QDebug>
#include <QMovie>

EraseAllDataProcessView::EraseAllDataProcessView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::EraseAllDataProcessView)
{
    ui->setupUi(this);
    InitView();
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &EraseAllDataProcessView::slotStop);

    // Both waits fire once per start.
    m_ResartTimer.setSingleShot(true);
    m_ResartTimer.setInterval(kRestartTimeoutMs);
    connect(&m_ResartTimer, &QTimer::timeout, this, &EraseAllDataProcessView::SlotRestartTimeOut);
    m_stopGraceTimer.setSingleShot(true);
    m_stopGraceTimer.setInterval(kStopGraceMs);
    connect(&m_stopGraceTimer, &QTimer::timeout, this, &EraseAllDataProcessView::SlotEraseStopTask);
}

EraseAllDataProcessView::~EraseAllDataProcessView() = default;

void EraseAllDataProcessView::InitView()
{
    ui->pushButton_stop->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->labelNotePng->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("next_process.png")));
    ui->labelNoteText->adjustSize();
}

void EraseAllDataProcessView::StyleStopButton()
{
    const QColor white(255, 255, 255, 255);
    ui->pushButton_stop->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
                                                   QStringLiteral("common_button_hover.png"),
                                                   QStringLiteral("common_button_pressing.png"), QString(), QString());
    ui->pushButton_stop->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_stop->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
}

void EraseAllDataProcessView::ShowDeviceMovie()
{
    // A repeated set-up replaces the movie: the old one would stay a child of the label, decoding.
    delete m_pDeviceMovie;
    m_pDeviceMovie = new QMovie(gSkin.GetImagePath() + QStringLiteral("/device_mini.png"), QByteArray(),
                                ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    ui->labelImageMini_2->show();
    ShownMovie::Play(ui->labelImageMini_2, m_pDeviceMovie);
}

void EraseAllDataProcessView::ShowProcessMovie(const QString &name)
{
    ui->label_image->setAttribute(Qt::WA_TranslucentBackground);
    delete m_pProcessMovie;
    m_pProcessMovie = new QMovie(gSkin.GetImagePath() + name, QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pProcessMovie);
    ui->label_image->show();
    ShownMovie::Play(ui->label_image, m_pProcessMovie);
}

void EraseAllDataProcessView::initEraseProcessView()
{
    ui->widget_3->setProgressBarTime(1);
    ShowDeviceMovie();
    ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    ui->label_image->setFixedSize(652, 335);
    StyleStopButton();
    ShowProcessMovie(QStringLiteral("/erase_analyzing.gif"));
}

void EraseAllDataProcessView::initRestartView()
{
    ShowDeviceMovie();
    ui->labelInfo_2->setText(tr("Restarting, please unlock your device after it restarts..."));
    ui->widget_3->setGif(gSkin.GetImagePath() + QStringLiteral("/cache_clean_processBar.gif"));
    ui->widget_3->setTotalTime(10);
    ui->label_image->setFixedSize(174, 349);
    ShowProcessMovie(QStringLiteral("/erase_process.gif"));
    StyleStopButton();
    ui->pushButton_stop->hide();
}

void EraseAllDataProcessView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void EraseAllDataProcessView::SetLabelInfo(QString text)
{
    ui->labelInfo_2->setText(text);
}

void EraseAllDataProcessView::SetShowStopBtn()
{
    // A grace left over from a stop in the last run must not cancel this run's backup.
    m_stopGraceTimer.stop();
    m_bBackupOver = false;
    ui->pushButton_stop->show();
}

void EraseAllDataProcessView::HideStopBtn()
{
    // The erase steps and the restore follow the backup's end: a Stop's grace still pending would
    // kill the backup helper during them and put the scanning text back over the erase.
    m_stopGraceTimer.stop();
    m_bBackupOver = true;
    ui->pushButton_stop->hide();
}

void EraseAllDataProcessView::EndStopGrace()
{
    const bool cancelling = m_stopGraceTimer.isActive();
    m_stopGraceTimer.stop();
    if (cancelling) {
        ResetLook();
    }
}

void EraseAllDataProcessView::SetPageType(int type)
{
    m_nPageType = type;
}

void EraseAllDataProcessView::SetRestartTimerStart()
{
    if (m_ResartTimer.isActive()) {
        m_ResartTimer.stop();
    }
    qDebug() << "m_ResartTimer->start(5*60*1000)";
    m_ResartTimer.start();
}

void EraseAllDataProcessView::StopRestartTimer()
{
    qDebug() << "m_ResartTimer->stop()";
    if (m_ResartTimer.isActive()) {
        m_ResartTimer.stop();
    }
}

void EraseAllDataProcessView::SetStopGraceInterval(int ms)
{
    m_stopGraceTimer.setInterval(ms);
}

void EraseAllDataProcessView::SetRestartTimeoutInterval(int ms)
{
    m_ResartTimer.setInterval(ms);
}

void EraseAllDataProcessView::InitHideEventData()
{
    if (m_nPageType == 1) {
        StopRestartTimer();
        MainView::SetRestrartingFlag(false);
    }
    // A Stop's grace belongs to this page: once the run has left it (its backup ended, or the device
    // was removed), the grace's end must not bring the stopped page over what the user sees now.
    EndStopGrace();
}

void EraseAllDataProcessView::slotScanDataProcess(int value)
{
    ui->widget_3->setProgressBarTime(value);
    if (value == 100) {
        // The backup is complete and the erase begins: a stop now would cancel nothing useful. A
        // grace already running goes on: the backup may still end with the cancel it asked for.
        ui->labelInfo_2->setText(tr("Erasing, please wait..."));
        ui->labelNoteText->setText(tr("Next Process: Restart Device"));
        ui->widget_3->setProgressBarTime(1);
        m_bBackupOver = true;
        ui->pushButton_stop->hide();
    }
}

void EraseAllDataProcessView::slotEraseDataProcess(int value)
{
    ui->widget_3->setProgressBarTime(value);
    ui->labelInfo_2->setText(tr("Erasing, please wait..."));
    if (value == 100) {
        ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    }
}

void EraseAllDataProcessView::slotStop()
{
    ZmMessageBox box(tr("It may damage your data or device, if you stop. Are you sure you want to stop now?"),
                     tr("Warning"), ZmMessageBox::eOK | ZmMessageBox::eCancel, this);
    box.setIcon(QStringLiteral("/tip_warning.png"));
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // The question closes when the device comes or goes or the run leaves this page, and when the
    // backup ends while it is open: the erase runs then and can no longer be stopped, which the user
    // is told.
    if (!DeviceDialog::ExecStopQuestion(box, this, ui->pushButton_stop,
                                        tr("The backup is complete and the erase has begun. It can no longer be "
                                           "stopped."))
        || box.GetClickedBtn() != ZmMessageBox::eOK) {
        return;
    }
    ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    BackupStopTime();
}

void EraseAllDataProcessView::BackupStopTime()
{
    ui->widget_3->SetResatrtGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
    ui->labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
    ui->pushButton_stop->hide();
    CController::GetInstance()->CancelTask(TASK_TYPE_BACKUP);
    m_stopGraceTimer.start();
    emit SignalStopConfirmed();
}

void EraseAllDataProcessView::SlotEraseStopTask()
{
    CController::GetInstance()->CancelTask(TASK_TYPE_BACKUP);
    SlotEraseReturnHome();
}

void EraseAllDataProcessView::ResetLook()
{
    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    if (!m_bBackupOver) {
        ui->pushButton_stop->show();
    }
}

void EraseAllDataProcessView::SlotEraseReturnHome()
{
    ResetLook();
    emit SignalBackupStop(3);
}

void EraseAllDataProcessView::SlotRestartTimeOut()
{
    if (m_ResartTimer.isActive()) {
        qDebug() << "m_ResartTimer->stop()";
        m_ResartTimer.stop();
    }
    if (!isVisible()) {
        return;
    }
    ZmMessageBox box(tr("Connection timeout! Please disconnect your device and reconnect it. Then unlock your "
                        "device and click \"OK\" to continue."),
                     tr("Warning"), ZmMessageBox::eOK, this);
    box.setIcon(QStringLiteral("/tip_warning.png"));
    // The device's return or removal, or the run leaving this page, answers the warning.
    DeviceDialog::ExecOnPage(box, this);
}
