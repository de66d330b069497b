/*
 * Keeps one check state and draws that state's picture from either a normal or a hover set. A
 * completed left click becomes a toggle plus three signals. Pointer entry and exit switch to the
 * hover set unless SetMousePassHandle(false) turns that off; SetMousePass sets hover directly.
 * Each state change, whether from a click or from setCheckState, emits stateChanged and repaints
 * at once.
 */
#include "ZmStyleCheckBoxSubImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

ZmStyleCheckBoxSubImageWidget::ZmStyleCheckBoxSubImageWidget(QWidget *parent)
    : QWidget(parent)
{
    // Each state starts with a null picture, so until SetImages runs the box paints nothing.
    for (Qt::CheckState state : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        m_normal.insert(state, QPixmap());
        m_hover.insert(state, QPixmap());
    }
    setMouseTracking(true);
}

void ZmStyleCheckBoxSubImageWidget::SetImages(const QString &normalUnchecked, const QString &normalPartial,
                                              const QString &normalChecked, const QString &hoverUnchecked,
                                              const QString &hoverPartial, const QString &hoverChecked)
{
    m_normal[Qt::Unchecked] = QPixmap(normalUnchecked);
    m_normal[Qt::PartiallyChecked] = QPixmap(normalPartial);
    m_normal[Qt::Checked] = QPixmap(normalChecked);
    m_hover[Qt::Unchecked] = QPixmap(hoverUnchecked);
    m_hover[Qt::PartiallyChecked] = QPixmap(hoverPartial);
    m_hover[Qt::Checked] = QPixmap(hoverChecked);
}

Qt::CheckState ZmStyleCheckBoxSubImageWidget::checkState() const
{
    return m_eState;
}

void ZmStyleCheckBoxSubImageWidget::setCheckState(Qt::CheckState state)
{
    m_eState = state;
    emit stateChanged(state);
    // repaint rather than update, so the new picture is drawn before control returns to the
    // caller.
    repaint();
}

void ZmStyleCheckBoxSubImageWidget::SetMousePass(const bool &hover)
{
    m_bHover = hover;
    repaint();
}

void ZmStyleCheckBoxSubImageWidget::SetMousePassHandle(const bool &tracking)
{
    m_bHoverTracking = tracking;
}

void ZmStyleCheckBoxSubImageWidget::slotClicked()
{
    // Partially checked counts as not checked, so a click on it gives Checked.
    setCheckState(m_eState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit clicked();
    // Emitted after setCheckState, so receivers already see the new state; the flag is true only
    // for Checked.
    emit clicked(m_eState == Qt::Checked);
}

void ZmStyleCheckBoxSubImageWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The picture is drawn at 12 by 12 from the top-left corner whatever the widget's size; a null
    // picture draws nothing.
    painter.drawPixmap(QRect(0, 0, 12, 12), (m_bHover ? m_hover : m_normal).value(m_eState));
}

void ZmStyleCheckBoxSubImageWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
    }
    // Accepted so the press does not travel on to the parent widget.
    event->accept();
}

void ZmStyleCheckBoxSubImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const bool wasPressed = m_bPressed;
        m_bPressed = false;
        // A release outside the box, or one without a left press on it before, only clears the
        // press flag and does not toggle.
        if (wasPressed && rect().contains(event->pos())) {
            slotClicked();
        }
    }
    event->accept();
}

void ZmStyleCheckBoxSubImageWidget::enterEvent(QEvent *event)
{
    if (m_bHoverTracking) {
        m_bHover = true;
        repaint();
    }
    QWidget::enterEvent(event);
}

void ZmStyleCheckBoxSubImageWidget::leaveEvent(QEvent *event)
{
    if (m_bHoverTracking) {
        m_bHover = false;
        repaint();
    }
    QWidget::leaveEvent(event);
}
