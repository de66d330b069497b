// Pictures of the voice memo page: the tile picture every memo shows.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

void registerSkinImages_voicememos(SkinImageTable &table)
{
    // A pale rounded square with a microphone over a short sound wave.
    table.add(QStringLiteral("default_audio.png"), QSize(100, 100), [](QPainter &p, const QSizeF &s) {
        const qreal w = s.width();
        const qreal h = s.height();
        roundedBox(p, QRectF(1, 1, w - 2, h - 2), w * 0.12, kAccentPale, kBorder);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // Microphone head and the stand under it.
        p.drawRoundedRect(QRectF(w * 0.41, h * 0.18, w * 0.18, h * 0.34), w * 0.09, w * 0.09);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kAccent, w * 0.035));
        QPainterPath cup;
        cup.moveTo(w * 0.33, h * 0.40);
        cup.cubicTo(w * 0.33, h * 0.62, w * 0.67, h * 0.62, w * 0.67, h * 0.40);
        p.drawPath(cup);
        p.drawLine(QPointF(w * 0.50, h * 0.58), QPointF(w * 0.50, h * 0.66));
        p.drawLine(QPointF(w * 0.42, h * 0.66), QPointF(w * 0.58, h * 0.66));
        // The sound wave: bars of varying height along the bottom.
        p.setPen(pen(kGlyph, w * 0.03));
        const qreal heights[] = {0.04, 0.08, 0.05, 0.10, 0.06, 0.09, 0.04, 0.07, 0.03};
        const int bars = static_cast<int>(sizeof(heights) / sizeof(heights[0]));
        for (int i = 0; i < bars; ++i) {
            const qreal x = w * (0.26 + 0.06 * i);
            p.drawLine(QPointF(x, h * (0.80 - heights[i])), QPointF(x, h * (0.80 + heights[i])));
        }
    });
}
