/*
 * Paints the label's usual content, then stretches a picture over its whole rectangle, taken from
 * the stored file path or, when no path is set, from the stored pixmap.
 */
#include "ZmDrawLabel.h"

#include <QPainter>

ZmDrawLabel::ZmDrawLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ZmDrawLabel::setImages(const QString &path)
{
    m_strImagePath = path;
}

void ZmDrawLabel::setImages(const QPixmap &pixmap)
{
    m_strImagePath.clear();
    m_pixmap = pixmap;
    repaint();
}

void ZmDrawLabel::setDrawRect(const QRect &rect)
{
    m_drawRect = rect;
}

void ZmDrawLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // A path takes precedence over the pixmap; a missing or unreadable file gives a null pixmap,
    // and nothing extra is drawn.
    const QPixmap picture = m_strImagePath.isEmpty() ? m_pixmap : QPixmap(m_strImagePath);
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}
