/*
 * Paints a picture stretched over the widget, read from its file on first paint or given ready,
 * and moves a target window while a press on the widget is dragged. Nothing is dragged before
 * setEnabledMouseDrag is called, and a target that is already gone is skipped through its
 * QPointer.
 */
#include "ZmStyleWidget.h"

#include <QMouseEvent>
#include <QPainter>

ZmStyleWidget::ZmStyleWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZmStyleWidget::setEnabledMouseDrag(QWidget *target, QPoint offset, bool enable)
{
    m_pTarget = target;
    m_offset = offset;
    m_bDragEnabled = enable;
    setMouseTracking(enable);
    // Dropping the flag keeps a press made before the switch-off from resuming a drag once
    // dragging is enabled again.
    if (!enable) {
        m_bPressed = false;
    }
}

void ZmStyleWidget::setBackgroundImage(const QString &path)
{
    // The picture is read when it is first painted: reading the first picture of the process loads
    // Qt's image plugins, which would hold back showing the first window.
    m_strBackgroundPath = path;
    m_background = QPixmap();
    m_bBackgroundRead = false;
}

void ZmStyleWidget::setBackgroundImage(const QPixmap &pixmap)
{
    m_strBackgroundPath.clear();
    m_background = pixmap;
    m_bBackgroundRead = true;
}

void ZmStyleWidget::slotClosePWidget()
{
    if (m_pTarget) {
        m_pTarget->close();
    }
}

void ZmStyleWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_bDragEnabled && event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_pressPos = event->pos();
    }
    event->accept();
}

void ZmStyleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragEnabled && m_bPressed && event->buttons() != Qt::NoButton) {
        if (m_pTarget) {
            // Screen point minus press point is this widget's corner, and minus m_offset the
            // target's: press (100,10), offset (0,0), cursor (600,310) moves the target to
            // (500,300).
            m_pTarget->move(event->globalPos() - m_offset - m_pressPos);
        }
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void ZmStyleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    event->accept();
}

void ZmStyleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_bBackgroundRead) {
        m_background = QPixmap(m_strBackgroundPath);
        m_bBackgroundRead = true;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}
