/*
 * Two progress bars share one self-advancing scheme. A widget timer ticks, and Advance steps the
 * value while the bar is visible, waiting longer between steps as the value rises and stopping at
 * 99. ZmStyleProgressBar paints a track, a fill and a percent text; ZmFillDataProgressBar paints
 * only an inset track and fill. A timer step emits signalUpdate, which each bar connects to its
 * own update. SetUpdateView(false) silences both the timer repaints and the SetValue repaints.
 */
#include "ZmStyleProgressBar.h"

#include "UI_Framework/CSkin.h"

#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

namespace {

// One automatic step: nothing while hidden; otherwise count down the ticks and, at 0, step the value.
// Returns true when the value changed.
bool Advance(const QWidget *widget, int &ticksLeft, unsigned &value)
{
    if (!widget->isVisible()) {
        return false;
    }
    // Example after StartTimer: ticksLeft is 1, so the first tick drops it to 0, steps the value
    // from 0 to 1 and sets ticksLeft to TicksAfter(0) = 1.
    if (--ticksLeft > 0) {
        return false;
    }
    ticksLeft = ZmStyleProgressBar::TicksAfter(value);
    // The cap keeps the value at 99 even if ticks keep coming; at 99 the wait is 10000000 ticks.
    value = qMin(value + 1, 99u);
    return true;
}

} // namespace

ZmStyleProgressBar::ZmStyleProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_strTrackImage(gSkin.GetImagePath() + QStringLiteral("/ProgressBar_1.png"))
    , m_strFillImage(gSkin.GetImagePath() + QStringLiteral("/ProgressBar_2.png"))
{
    connect(this, &ZmStyleProgressBar::signalUpdate, this, &ZmStyleProgressBar::slotUpdate);
}

ZmStyleProgressBar::~ZmStyleProgressBar()
{
    StopTimer();
}

// The thresholds are checked against the value before its step: from 74 the wait is 1 tick, from
// 75 it is 3. With 1000 ms ticks the value reaches 75 after 75 ticks, 90 after 45 more and 99
// after 90 more.
int ZmStyleProgressBar::TicksAfter(unsigned v)
{
    if (v < 75) {
        return 1;
    }
    if (v < 90) {
        return 3;
    }
    if (v < 99) {
        return 10;
    }
    return 10000000;
}

void ZmStyleProgressBar::SetValue(unsigned value)
{
    // Values above 99 are clamped, so a manual 100 still shows 99%.
    m_nValue = qMin(value, 99u);
    if (m_bUpdateView) {
        update();
    }
}

void ZmStyleProgressBar::SetImage(const QString &track, const QString &fill)
{
    m_strTrackImage = track;
    m_strFillImage = fill;
}

void ZmStyleProgressBar::SetUpdateView(bool update)
{
    m_bUpdateView = update;
}

unsigned ZmStyleProgressBar::GetLargeFilesValue() const
{
    return m_nValue;
}

void ZmStyleProgressBar::StopTimer()
{
    // An id of 0 marks "no timer"; startTimer also returns 0 when it fails.
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void ZmStyleProgressBar::StartTimer(int ms)
{
    // A restart drops the old timer first, so one timer at most drives the bar, and the value
    // restarts at 0.
    StopTimer();
    m_nTimerId = startTimer(ms, Qt::CoarseTimer);
    m_nTicksLeft = 1;
    m_nValue = 0;
}

// The interval argument is not used here; this bar always ticks every 1000 ms, whereas
// LargeFilesCreateTimer uses the given interval.
void ZmStyleProgressBar::CreateTimer(unsigned ms)
{
    Q_UNUSED(ms)
    StartTimer(1000);
}

void ZmStyleProgressBar::LargeFilesCreateTimer(unsigned ms)
{
    StartTimer(static_cast<int>(ms));
}

void ZmStyleProgressBar::slotUpdate()
{
    update();
}

void ZmStyleProgressBar::timerEvent(QTimerEvent *event)
{
    // Timer events with any other id are passed on to the base class.
    if (event->timerId() != m_nTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    if (Advance(this, m_nTicksLeft, m_nValue) && m_bUpdateView) {
        emit signalUpdate();
    }
}

void ZmStyleProgressBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QPixmap track(m_strTrackImage);
    const QPixmap fill(m_strFillImage);
    const int w = width();
    const int h = height();
    const int p = track.height();
    // The track is centred vertically only when more than 2 pixels are spare; otherwise it sits at
    // the top.
    const int y = h - p > 2 ? (h - p) / 2 : 0;
    // The rightmost 2h pixels hold the percent text. Example: w = 300, h = 20 and value 50 give a
    // 260-pixel track and a 130-pixel fill starting at x = 2.
    const int barWidth = w - 2 * h;
    QPainter painter(this);
    painter.setFont(gSkin.GetFontStyle(CSkin::eFont14));
    painter.drawPixmap(QRect(0, y, barWidth, p), track);
    painter.drawPixmap(QRect(2, y + 2, barWidth * static_cast<int>(m_nValue) / 100, p - 4), fill);
    painter.drawText(QRect(barWidth + 5, 0, 2 * h - 10, h), Qt::AlignCenter, QStringLiteral("%1%").arg(m_nValue));
}

ZmFillDataProgressBar::ZmFillDataProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_strTrackImage(gSkin.GetImagePath() + QStringLiteral("/eraseFillProcess_124_6.png"))
    , m_strFillImage(gSkin.GetImagePath() + QStringLiteral("/eraseFillProcess_15_4.png"))
{
    connect(this, &ZmFillDataProgressBar::signalUpdate, this, &ZmFillDataProgressBar::slotUpdate);
}

ZmFillDataProgressBar::~ZmFillDataProgressBar()
{
    StopTimer();
}

void ZmFillDataProgressBar::SetValue(unsigned value)
{
    m_nValue = qMin(value, 99u);
    if (m_bUpdateView) {
        update();
    }
}

void ZmFillDataProgressBar::SetImage(const QString &track, const QString &fill)
{
    m_strTrackImage = track;
    m_strFillImage = fill;
}

void ZmFillDataProgressBar::SetUpdateView(bool update)
{
    m_bUpdateView = update;
}

void ZmFillDataProgressBar::StopTimer()
{
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

// As in the other bar, the argument is not used: the timer ticks every 1000 ms and the value
// restarts at 0.
void ZmFillDataProgressBar::CreateTimer(unsigned ms)
{
    Q_UNUSED(ms)
    StopTimer();
    m_nTimerId = startTimer(1000, Qt::CoarseTimer);
    m_nTicksLeft = 1;
    m_nValue = 0;
}

void ZmFillDataProgressBar::slotUpdate()
{
    update();
}

void ZmFillDataProgressBar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    if (Advance(this, m_nTicksLeft, m_nValue) && m_bUpdateView) {
        emit signalUpdate();
    }
}

void ZmFillDataProgressBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    QPainter painter(this);
    // The track is inset 4 pixels at each side, and the fill also 1 pixel top and bottom. Example:
    // w = 132 and value 25 give a 124-pixel track and a 31-pixel fill.
    painter.drawPixmap(QRect(4, 0, w - 8, h), QPixmap(m_strTrackImage));
    painter.drawPixmap(QRect(4, 1, (w - 8) * static_cast<int>(m_nValue) / 100, h - 2), QPixmap(m_strFillImage));
}
