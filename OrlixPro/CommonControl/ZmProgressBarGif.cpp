/*
 * Drives the progress panel, switching between an animation with a minute countdown and a
 * percentage bar. The show methods set which children are visible and start the countdown timer.
 * Each tick of that timer lowers the count until it reaches 1, and setProgressBarTime stops it to
 * show the bar. A second timer counts m_nProcessMinutes down at its interval without touching the
 * display. The gif label owns every movie, and replaced movies are deleted later.
 */
#include "ZmProgressBarGif.h"
#include "ui_ZmProgressBarGif.h"

#include "Global_Class/GlobalData.h"
#include "ShownMovie.h"
#include "UI_Framework/CSkin.h"

#include <QMovie>

namespace {
const int kMinute = 60000;
} // namespace

ZmProgressBarGif::ZmProgressBarGif(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZmProgressBarGif)
{
    ui->setupUi(this);
    ui->label_gif->setAttribute(Qt::WA_TranslucentBackground);

    ui->label_time->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_time->setFixedHeight(20);
    ui->label_time->setStyleSheet(QStringLiteral("color: #2990ff"));
    // Shows a default of 60 until a countdown sets its own estimate.
    ShowMinutes(60);
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->progressBar->hide();
    ui->progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{border:none;background-color: #E6E6E6;border-radius:3px;}QProgressBar:chunk{background: "
        "qlineargradient(x1:0, y1:0, x2:1, y2:0,stop:0 #5fc6fa, stop:1 #2990ff); border-radius:3px}"));
    ui->label->hide();
    // The gif label is the movie's parent, so the movie is freed with the label; nothing starts
    // the movie here.
    ui->label_gif->setMovie(
        new QMovie(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"), QByteArray(), ui->label_gif));

    m_processTimer.setInterval(m_nIntervalMinutes * kMinute);
    connect(&m_processTimer, &QTimer::timeout, this, &ZmProgressBarGif::slotProcessTimer);
    connect(&m_countdownTimer, &QTimer::timeout, this, &ZmProgressBarGif::SlotTimeoutdone);
}

ZmProgressBarGif::~ZmProgressBarGif() = default;

int ZmProgressBarGif::DeviceEstimateMinutes()
{
    const DeviceDetailInfo device = CGlobalData::GetInstance()->DeviceDetail();
    qint64 used = device.nTotalSize - device.nFreeSize;
    // No device (free -1, total 0) or a free size above the total must not give a negative estimate.
    used = qMax<qint64>(0, used);
    // Integer division truncates: 3.5 GiB used gives 3 + 2 = 5 minutes, and no device (used 0 -
    // (-1) = 1 byte) gives 2.
    return static_cast<int>(used / 1024 / 1024 / 1024) + 2;
}

void ZmProgressBarGif::ShowMinutes(int minutes)
{
    ui->label_time->setText(tr("About %1 Minute(s)").arg(minutes));
}

void ZmProgressBarGif::PlayMovie(const QString &path)
{
    QMovie *old = ui->label_gif->movie();
    auto *movie = new QMovie(path, QByteArray(), ui->label_gif);
    ui->label_gif->setMovie(movie);
    // The old movie is released only after the label holds the new one, and deleteLater defers its
    // deletion to the event loop.
    if (old && old != movie) {
        old->deleteLater();
    }
    ui->label_gif->show();
    ShownMovie::Play(ui->label_gif, movie);
}

void ZmProgressBarGif::initData()
{
    if (QMovie *movie = ui->label_gif->movie()) {
        ShownMovie::Play(ui->label_gif, movie);
    }
    // Restarts the process timer, then resets its count to 60 and its tick to one minute; setting
    // the interval of a running timer restarts it again.
    m_processTimer.start();
    m_nProcessMinutes = 60;
    m_nIntervalMinutes = 1;
    m_processTimer.setInterval(kMinute);
}

void ZmProgressBarGif::setGif(QString path)
{
    ShowCountdownGif(path, DeviceEstimateMinutes(), false);
}

// The fixed estimate starts a run of its own: its minutes count from now, not from a minute an
// earlier run began.
void ZmProgressBarGif::setTaskExecuteGif(QString path)
{
    ShowCountdownGif(path, 5, true);
}

void ZmProgressBarGif::ShowCountdownGif(const QString &path, int minutes, bool freshMinute)
{
    ui->progressBar->hide();
    ui->label->hide();
    ui->label_gif->show();
    ui->label_time->show();
    // Without freshMinute, a running countdown keeps its phase. For example, calling setGif again
    // 30 s after the first call brings the next tick 30 s later, not a full minute later.
    if (freshMinute || !m_countdownTimer.isActive()) {
        m_countdownTimer.start(m_nMinuteMs);
    }
    PlayMovie(path);
    m_nCountdownMinutes = minutes;
    ShowMinutes(minutes);
}

void ZmProgressBarGif::SetResatrtGif(QString path)
{
    ui->label_time->hide();
    ui->progressBar->hide();
    ui->label->hide();
    PlayMovie(path);
}

void ZmProgressBarGif::setProgressBarTime(int percent)
{
    if (m_countdownTimer.isActive()) {
        m_countdownTimer.stop();
    }
    ui->label_gif->hide();
    ui->label_time->hide();
    ui->progressBar->show();
    ui->label->show();
    // 100 is shown as 99, so the bar never reads complete here.
    if (percent == 100) {
        percent = 99;
    }
    ui->label->setText(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(percent);
}

void ZmProgressBarGif::setTotalTime(int minutes)
{
    // Restarts the process timer with its current interval, so the count of minutes runs from now.
    m_processTimer.start();
    m_nProcessMinutes = minutes;
    ShowMinutes(minutes);
    ui->label_time->show();
    ui->label_gif->show();
}

void ZmProgressBarGif::ResetTimer(int minutes)
{
    m_nCountdownMinutes = minutes;
    ShowMinutes(minutes);
}

void ZmProgressBarGif::clearTimerShow()
{
    ui->label_time->setText(QString());
}

void ZmProgressBarGif::setTimeHide()
{
    ui->label_time->hide();
}

void ZmProgressBarGif::HideLabeltime()
{
    ui->label_time->hide();
}

void ZmProgressBarGif::setTimeShow()
{
    ui->label_time->show();
}

void ZmProgressBarGif::stopProgressBar()
{
    ui->progressBar->hide();
    ui->label->hide();
}

void ZmProgressBarGif::stopGif()
{
    ShownMovie::Stop(ui->label_gif->movie());
}

void ZmProgressBarGif::stopTimer()
{
    m_processTimer.stop();
}

void ZmProgressBarGif::setTimeInterval(int minutes)
{
    m_nIntervalMinutes = minutes;
    m_processTimer.start(minutes * kMinute);
}

void ZmProgressBarGif::slotProcessTimer()
{
    --m_nProcessMinutes;
    // Stops once the count falls below 2, that is on the tick from 2 to 1, leaving the count at 1.
    if (m_nProcessMinutes < 2) {
        m_processTimer.stop();
    }
}

void ZmProgressBarGif::SlotTimeoutdone()
{
    // Floors at 1. A 5-minute countdown shows 4, 3, 2 and 1 on four ticks, then stops on the fifth
    // tick while still showing 1.
    if (m_nCountdownMinutes > 1) {
        --m_nCountdownMinutes;
    } else {
        m_countdownTimer.stop();
    }
    ShowMinutes(m_nCountdownMinutes);
}
