/*
 * Adds a faint blue drop shadow to frame dialogs whose edge is the shadow kind. Separately, it
 * paints a white body with a fading blue ring for frameless translucent windows.
 */
#include "ZmStyleDialog.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

ZmStyleDialog::ZmStyleDialog(QWidget *parent)
    : ZmFrameDialog(parent)
{
    // Dialogs with any other edge get no graphics effect at all.
    if (FrameEdge() != Edge::Shadow) {
        return;
    }
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(62, 137, 255, 20));
    shadow->setBlurRadius(10);
    setGraphicsEffect(shadow);
}

void ZmStyleShadow::Paint(QWidget *w)
{
    const int width = w->width();
    const int height = w->height();
    QPainter painter(w);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    // The body is inset 5 pixels on each side, which leaves that margin for the ring.
    body.addRoundedRect(QRectF(5, 5, width - 10, height - 10), 0, 0);
    painter.fillPath(body, QBrush(Qt::white));

    QColor ring(62, 137, 255);
    for (int i = 0; i < 5; ++i) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addRoundedRect(QRectF(5 - i, 5 - i, width - 10 + 2 * i, height - 10 + 2 * i), 5, 5);
        // Ring i lies i pixels outside the body edge with corner radius 5. Its alpha falls from
        // 111 at i = 0 to 61, 41, 25 and 11 at i = 4.
        ring.setAlpha(static_cast<int>((qSqrt(5.0) - qSqrt(double(i))) * 50));
        painter.setPen(ring);
        painter.drawPath(outline);
    }
}
