// The picture of the Erase All Data confirmation page: a phone with a warning badge.

#include "SkinImageTable.h"
#include "SkinStyle.h"

using namespace SkinStyle;

void registerSkinImages_eraseall(SkinImageTable &table)
{
    table.add(QStringLiteral("erase_all_data_safe_confirm_icon.png"), QSize(110, 110),
              [](QPainter &p, const QSizeF &s) {
                  const QRectF body(s.width() * 0.24, 6, s.width() * 0.44, s.height() - 12);
                  phone(p, body, kGlyph, 3, kAccentPale);
                  const qreal radius = s.width() * 0.2;
                  const QPointF c(body.right() - 2, s.height() - radius - 4);
                  p.save();
                  p.setPen(QPen(Qt::white, 3));
                  p.setBrush(kWarning);
                  p.drawEllipse(c, radius, radius);
                  p.restore();
                  exclamation(p, QRectF(c.x() - radius * 0.5, c.y() - radius * 0.6, radius, radius * 1.2), Qt::white);
              });
}
