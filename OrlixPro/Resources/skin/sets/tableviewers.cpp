// Pictures of the record tables of the scan result browser: the default avatar beside a caller's name.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

void registerSkinImages_tableviewers(SkinImageTable &table)
{
    // A small round avatar: a pale disc with a head-and-shoulders figure.
    table.add(QStringLiteral("avatar_mini_def.png"), QSize(26, 26), [](QPainter &p, const QSizeF &s) {
        const QRectF disc(0.5, 0.5, s.width() - 1, s.height() - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentPale);
        p.drawEllipse(disc);
        p.save();
        QPainterPath clip;
        clip.addEllipse(disc);
        p.setClipPath(clip);
        p.setBrush(kGlyph);
        const qreal w = s.width();
        const qreal h = s.height();
        p.drawEllipse(QPointF(w / 2, h * 0.40), w * 0.18, h * 0.18);
        p.drawEllipse(QRectF(w * 0.20, h * 0.64, w * 0.60, h * 0.60));
        p.restore();
    });
}
