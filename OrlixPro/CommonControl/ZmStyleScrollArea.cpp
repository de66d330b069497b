/*
 * Gives a scroll area no frame and a slim styled vertical bar. On every scroll it emits the
 * accumulated scroll offsets to any receiver of signalScrollPoint.
 */
#include "ZmStyleScrollArea.h"

#include <QScrollBar>

ZmStyleScrollArea::ZmStyleScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar{background:transparent; width: 10px; "
        "min-width:10;}QScrollBar::handle:vertical{background:lightgray;"
        "  min-height:50; border:2px solid transparent; "
        "border-radius:5px;}QScrollBar::handle:vertical:hover{background:"
        "gray;}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}QScrollBar{"
        "background:transparent; height:30px; min-width:10; min-height:30}QScrollBar::handle:vertical{background:"
        "lightgray;  min-height:50; border:2px solid transparent; border-radius:5px;}QScrollBar::handle:vertical:hover{"
        "background:gray;}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}"));
}

void ZmStyleScrollArea::SetViewportTopMargin(int margin)
{
    // Only the top margin is given, so the other three viewport margins are set to 0.
    setViewportMargins(0, margin, 0, 0);
}

void ZmStyleScrollArea::scrollContentsBy(int dx, int dy)
{
    // The totals add up the deltas Qt passes in. Scrolling 30 pixels down gives dy = -30 and a
    // total y of -30.
    m_nTotalX += dx;
    m_nTotalY += dy;
    emit signalScrollPoint(m_nTotalX, m_nTotalY);
    QScrollArea::scrollContentsBy(dx, dy);
}
