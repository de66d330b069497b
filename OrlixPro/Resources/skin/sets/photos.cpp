// Pictures of photo cells: the stand-in shown where a picture cannot be read.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

void registerSkinImages_photos(SkinImageTable &table)
{
    // A grey landscape (hills under a sun) on a light tile.
    table.add(QStringLiteral("default_photo.png"), QSize(110, 110), [](QPainter &p, const QSizeF &s) {
        p.fillRect(QRectF(QPointF(0, 0), s), QColor(0xee, 0xf0, 0xf3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc3, 0xc9, 0xd1));
        p.drawEllipse(QPointF(s.width() * 0.68, s.height() * 0.32), s.width() * 0.09, s.width() * 0.09);
        QPainterPath hills;
        hills.moveTo(s.width() * 0.12, s.height() * 0.78);
        hills.lineTo(s.width() * 0.38, s.height() * 0.42);
        hills.lineTo(s.width() * 0.56, s.height() * 0.64);
        hills.lineTo(s.width() * 0.68, s.height() * 0.52);
        hills.lineTo(s.width() * 0.88, s.height() * 0.78);
        hills.closeSubpath();
        p.drawPath(hills);
    });
}
