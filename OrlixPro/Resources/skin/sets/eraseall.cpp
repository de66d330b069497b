// The picture of the Erase All Data confirmation page: a phone with a warning badge.

#include "SkinImageTable.h"
#include "SkinStyle.h"

using namespace SkinStyle;

void registerSkinImages_eraseall(SkinImageTable &table)
{
    table.add(
        QStringLiteral("erase_all_data_safe_confirm_icon.png"), QSize(110, 110), [](QPainter &p, const QSizeF &s) {
            badgedPhone(p, s, kWarning, [](QPainter &p, const QPointF &c, qreal radius) {
                exclamation(p, QRectF(c.x() - radius * 0.5, c.y() - radius * 0.6, radius, radius * 1.2), Qt::white);
            });
        });
}
