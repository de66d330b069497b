/*
 * Gives frameless dialogs their own edge. The constructor makes a single choice between a
 * translucent shadow margin and a 1-pixel border line. That choice sets FrameMargin, which title
 * bars use as their drag offset, and decides how paintEvent draws the edge. For the border, the
 * first Polish event pulls the top layout's margins in to 1 pixel and shrinks the window and its
 * size limits by the same amount.
 */
#include "ZmFrameDialog.h"

#include "ZmStyleDialog.h"
#include "ZmStyleWidgetTitle.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QX11Info>

namespace {

const int kBorderWidth = 1;
const int kShadowMargin = 5;

// A function-local static, so the test override exists before its first use; while it is empty,
// IsCompositing asks the platform.
std::function<bool()> &CompositingCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

// The edge is settled here and never changes, so changing the compositing check later affects only
// dialogs created afterwards.
ZmFrameDialog::ZmFrameDialog(QWidget *parent, Edge wanted)
    : QDialog(parent)
    , m_edge(wanted == Edge::Shadow && IsCompositing() ? Edge::Shadow : Edge::Border)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    // Only the shadow needs translucency: its margin must let through what lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground, m_edge == Edge::Shadow);
}

int ZmFrameDialog::FrameMargin() const
{
    return m_edge == Edge::Shadow ? kShadowMargin : kBorderWidth;
}

QColor ZmFrameDialog::BorderColor()
{
    return QColor(190, 196, 202);
}

bool ZmFrameDialog::IsCompositing()
{
    if (CompositingCheck()) {
        return CompositingCheck()();
    }
    if (QX11Info::isPlatformX11()) {
        return QX11Info::isCompositingManagerRunning();
    }
    return true;
}

void ZmFrameDialog::SetCompositingCheck(std::function<bool()> check)
{
    CompositingCheck() = std::move(check);
}

void ZmFrameDialog::SetUpTitleBar(ZmStyleWidgetTitle *bar, const QString &caption)
{
    bar->setEnabledMouseDrag(this, QPoint(FrameMargin(), FrameMargin()), true);
    if (!caption.isEmpty()) {
        bar->setText(caption);
    }
}

bool ZmFrameDialog::event(QEvent *event)
{
    // The form is set up by the subclass after this constructor; it is complete when the dialog
    // is polished, just before it first shows.
    if (event->type() == QEvent::Polish && !m_bFitted) {
        m_bFitted = true;
        if (m_edge == Edge::Border) {
            FitLayoutToBorder();
        }
    }
    return QDialog::event(event);
}

void ZmFrameDialog::FitLayoutToBorder()
{
    QLayout *top = layout();
    if (!top) {
        return;
    }
    const QMargins old = top->contentsMargins();
    const QMargins border(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    // Negative when the old margins are wider than the border. For example, old margins of 5 on
    // each side give dw = 1 + 1 - 5 - 5 = -8, so the window loses 8 pixels of width.
    const int dw = border.left() + border.right() - old.left() - old.right();
    const int dh = border.top() + border.bottom() - old.top() - old.bottom();
    top->setContentsMargins(border);

    // Unset limits (a minimum of 0, a maximum of QWIDGETSIZE_MAX) stay unset. Set limits move by
    // the difference, never below 0, and a maximum never goes below the new minimum.
    const QSize minSize(minimumWidth() > 0 ? qMax(0, minimumWidth() + dw) : 0,
                        minimumHeight() > 0 ? qMax(0, minimumHeight() + dh) : 0);
    const QSize maxSize(maximumWidth() < QWIDGETSIZE_MAX ? qMax(minSize.width(), maximumWidth() + dw) : QWIDGETSIZE_MAX,
                        maximumHeight() < QWIDGETSIZE_MAX ? qMax(minSize.height(), maximumHeight() + dh)
                                                          : QWIDGETSIZE_MAX);
    // Clearing the minimum first means the smaller maximum is never applied while the old, larger
    // minimum is still in force.
    setMinimumSize(0, 0);
    setMaximumSize(maxSize);
    setMinimumSize(minSize);
    resize(width() + dw, height() + dh);
}

void ZmFrameDialog::paintEvent(QPaintEvent *event)
{
    if (m_edge == Edge::Shadow) {
        ZmStyleShadow::Paint(this);
    } else {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(BorderColor());
        // The 1-pixel rectangle is pulled in by one pixel on the right and bottom so those lines
        // land inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QDialog::paintEvent(event);
}
