// Pictures of the message viewer: the default avatar of a conversation.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

void registerSkinImages_messageviewer(SkinImageTable &table)
{
    // A grey disc with a white head and shoulders: a conversation partner without a picture.
    table.add(QStringLiteral("avatar_def.png"), QSize(64, 64), [](QPainter &p, const QSizeF &s) {
        const QRectF disc(0.5, 0.5, s.width() - 1, s.height() - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc9, 0xd1, 0xda));
        p.drawEllipse(disc);
        QPainterPath inside;
        inside.addEllipse(disc);
        p.setClipPath(inside);
        p.setBrush(Qt::white);
        const QPointF head(s.width() / 2, s.height() * 0.4);
        p.drawEllipse(head, s.width() * 0.17, s.width() * 0.17);
        p.drawEllipse(QRectF(s.width() * 0.2, s.height() * 0.64, s.width() * 0.6, s.height() * 0.6));
    });
}
