// Pictures of the backup password dialog: its small submit button.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

void registerSkinImages_passworddialog(SkinImageTable &table)
{
    // A round blue button with a white arrow pointing right, beside the password field.
    table.add(QStringLiteral("Decode_hover.png"), QSize(20, 20), [](QPainter &p, const QSizeF &s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
        QPainterPath arrow;
        arrow.moveTo(s.width() * 0.28, s.height() / 2);
        arrow.lineTo(s.width() * 0.70, s.height() / 2);
        arrow.moveTo(s.width() * 0.52, s.height() * 0.32);
        arrow.lineTo(s.width() * 0.70, s.height() / 2);
        arrow.lineTo(s.width() * 0.52, s.height() * 0.68);
        p.setPen(pen(Qt::white, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
    });
}
