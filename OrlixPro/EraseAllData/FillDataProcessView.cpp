/*
 * Builds the fill progress page: two movies, tip icons, fonts and a styled Stop button. The model
 * feeds progress through setFillProgress, which caps it at 99. The first 99 of a run starts a
 * single-shot timer, and its timeout emits signalFillDataFinished unless Stop was confirmed.
 * ResetProgress must run before each run, so that a new run can arm the finish report again.
 */
#include "FillDataProcessView.h"
#include "ui_FillDataProcessView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/ZmMessageBox.h"
#include "DeviceConnect/DeviceDialog.h"
#include "UI_Framework/CSkin.h"

#include <QMovie>

FillDataProcessView::FillDataProcessView(QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::FillDataProcessView)
{
    ui->setupUi(this);
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &FillDataProcessView::slotStop);

    // Single-shot, so one arming gives at most one finish report, by default kFinishDelayMs
    // (300000 ms, five minutes) after 99 % was first reached.
    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(kFinishDelayMs);
    connect(&m_finishTimer, &QTimer::timeout, this, &FillDataProcessView::setSendFinishedSignal);

    const QString images = gSkin.GetImagePath();
    // Both movies are parented to their labels and are freed with them.
    m_pDeviceMovie = new QMovie(images + QStringLiteral("device_mini.png"), QByteArray(), ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    ShownMovie::Play(ui->labelImageMini_2, m_pDeviceMovie);
    ui->label_image->setAttribute(Qt::WA_TranslucentBackground);
    m_pFillMovie = new QMovie(images + QStringLiteral("fill_process_gif.gif"), QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pFillMovie);
    ShownMovie::Play(ui->label_image, m_pFillMovie);
    ui->label_percent->setAttribute(Qt::WA_TranslucentBackground);
    const QPixmap tip(images + QStringLiteral("tip_erase.png"));
    ui->label_icon1->setPixmap(tip);
    ui->label_icon2->setPixmap(tip);
    ui->labelNotePng->setPixmap(QPixmap(images + QStringLiteral("next_process.png")));

    ui->label_percent->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    for (QLabel *label : {ui->label_warnning1, ui->label_warnning2, ui->labelInfo_2}) {
        label->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
    ui->pushButton_stop->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont16));

    const QColor white(255, 255, 255);
    ui->pushButton_stop->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
                                                   QStringLiteral("common_button_hover.png"),
                                                   QStringLiteral("common_button_pressing.png"), QString(), QString());
    ui->pushButton_stop->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_stop->SetCustomButtonTextPos(QRect(0, 0, 60, 24));

    // The bar starts empty until the first report.
    ui->widgetPro_2->setProgressBarTime(0);
}

FillDataProcessView::~FillDataProcessView() = default;

void FillDataProcessView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void FillDataProcessView::ShowPercent(int value)
{
    // The label and the bar get the same value; 42 shows "42 %" with the bar at 42.
    ui->label_percent->setText(tr("%1 %").arg(value));
    ui->widgetPro_2->setProgressBarTime(value);
}

void FillDataProcessView::setFillProgress(int value)
{
    // Example: a report of 100 shows 99 and arms the timer; the 99s that follow change nothing.
    const int shown = qMin(value, 99);
    ShowPercent(shown);
    // One report per run: the library repeats 99 many times while the last pass closes.
    if (shown == 99 && !m_bReached99) {
        m_bReached99 = true;
        m_finishTimer.start();
    }
}

void FillDataProcessView::ResetProgress()
{
    // The timer is stopped before the flag is cleared, so a report armed by the last run cannot
    // finish the new one.
    m_finishTimer.stop();
    m_bReached99 = false;
    ShowPercent(0);
}

void FillDataProcessView::SetFinishDelay(int ms)
{
    m_finishTimer.setInterval(ms);
}

void FillDataProcessView::setSendFinishedSignal()
{
    // m_bStopped is never cleared, so after a confirmed Stop this page never reports a finish
    // again.
    if (m_bStopped) {
        return;
    }
    emit signalFillDataFinished();
}

void FillDataProcessView::slotStop()
{
    ZmMessageBox box(tr("It may damage your data or device if you stop the unrecoverable erasing process. Are you "
                        "sure you want to stop now?"),
                     tr("Warning"), ZmMessageBox::eOK | ZmMessageBox::eCancel, this);
    box.setIcon(QStringLiteral("/tip_warning.png"));
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // When the run leaves this page while the question is open, the fill is over and a stop would
    // report a finished run as stopped.
    if (!DeviceDialog::ExecOnPage(box, this) || box.GetClickedBtn() != ZmMessageBox::eOK) {
        return;
    }
    // The flag is set before the signal, so a timeout that arrives later is dropped. The 10 is the
    // page number the model uses for its fill-stopped page.
    m_bStopped = true;
    emit SignalFillStop(10);
    // Only the shown value goes back to 0; the timer and m_bReached99 stay as they were, and
    // m_bStopped blocks the report.
    ShowPercent(0);
}
