/*
 * A push button that paints one of four state pictures, chosen by m_nImageState. Enter, leave,
 * press and release change the state and request a repaint through signalUpdate. paintEvent draws
 * the picture for that state, or the disabled picture when the button is disabled and one was
 * given, then draws the text. Without pictures the state stays 0 and the base button paints, but
 * clicked still comes from this class's release handler.
 */
#include "ZmStyleButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

ZmStyleButton::ZmStyleButton(QWidget *parent)
    : QPushButton(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, QColor(255, 255, 255, 255));
    setPalette(pal);
    // update has overloads, so qOverload selects the one without arguments.
    connect(this, &ZmStyleButton::signalUpdate, this, qOverload<>(&QWidget::update));
}

void ZmStyleButton::setImages(const QString &normal, const QString &hover, const QString &pressed,
                              const QString &disabled)
{
    m_strImages[1] = normal;
    m_strImages[2] = hover;
    m_strImages[3] = pressed;
    m_strImages[4] = disabled;
    m_nImageState = 1;
    m_bIconMode = false;
}

void ZmStyleButton::setIcons(const QString &normal, const QString &hover, const QString &pressed)
{
    m_strImages[1] = normal;
    m_strImages[2] = hover;
    m_strImages[3] = pressed;
    m_nImageState = 1;
    // setIcons leaves slot 4 as it was, so a disabled picture from an earlier setImages still
    // applies.
    m_bIconMode = true;
}

void ZmStyleButton::setDrawRect(const QRect &rect)
{
    m_drawRect = rect;
}

void ZmStyleButton::UpdataView()
{
    // State changes on a disabled button request no repaint.
    if (isEnabled()) {
        emit signalUpdate();
    }
}

QString ZmStyleButton::CurrentImage() const
{
    if (m_nImageState == 0) {
        return QString();
    }
    // A disabled button shows picture 4 only when one was given; otherwise it shows the current
    // state's picture.
    const int state = !isEnabled() && !m_strImages[4].isEmpty() ? 4 : m_nImageState;
    return m_strImages[state];
}

void ZmStyleButton::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit mouseEnter();
    if (m_nImageState != 0) {
        m_nImageState = 2;
        UpdataView();
    }
}

void ZmStyleButton::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit mouseLeave();
    if (m_nImageState != 0) {
        m_nImageState = 1;
        UpdataView();
    }
}

void ZmStyleButton::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on an enabled button switches to the pressed picture; the base handler is
    // not called, so the button's own pressed state is never set.
    if (m_nImageState != 0 && isEnabled() && event->button() == Qt::LeftButton) {
        m_nImageState = 3;
        UpdataView();
    }
}

void ZmStyleButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (m_nImageState != 0) {
        m_nImageState = 2;
        UpdataView();
    }
    // clicked is emitted here directly, and only for a release inside the button, because the base
    // press and release handlers never run.
    if (rect().contains(event->pos())) {
        emit clicked();
    }
}

void ZmStyleButton::paintEvent(QPaintEvent *event)
{
    if (m_nImageState == 0) {
        QPushButton::paintEvent(event);
        return;
    }
    const QPixmap pixmap(CurrentImage());
    QRect imageRect = rect();
    QRect textRect = rect();
    int alignment = Qt::AlignCenter;
    if (m_bIconMode) {
        // In icon mode the picture sits at (1,1) at its own size, and the text starts 5 pixels to
        // the right of it, left-aligned.
        textRect.setLeft(pixmap.width() + 5);
        imageRect = QRect(1, 1, pixmap.width(), pixmap.height());
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    QPainter painter(this);
    // A draw rectangle with non-zero width replaces the computed picture rectangle in both modes.
    painter.drawPixmap(m_drawRect.width() != 0 ? m_drawRect : imageRect, pixmap);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textRect, alignment, text());
}
