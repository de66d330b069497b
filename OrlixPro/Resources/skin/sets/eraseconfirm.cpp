// The big pictures of the confirmation page of the three record-erasing features: a phone with a
// badge naming what is erased (a bin for deleted files, a lock for private data, scattered pieces
// for app fragments).

#include "SkinImageTable.h"
#include "SkinStyle.h"

using namespace SkinStyle;

namespace {

// The badge's sign fills the square inside the badge.
QRectF signRect(const QPointF &centre, qreal radius)
{
    // With radius 20 this is a 22 x 22 square reaching 11 px to each side of the centre; bin, lock
    // and pieces all draw within it, so their signs stay inside the badge.
    return QRectF(centre.x() - radius * 0.55, centre.y() - radius * 0.55, radius * 1.1, radius * 1.1);
}

void bin(QPainter &p, const QPointF &centre, qreal radius)
{
    const QRectF r = signRect(centre, radius);
    p.save();
    p.setPen(pen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The lid line is at a fifth of the height with a short handle above it; the can fills the
    // lower 70% and two ribs at 38% and 62% of the width run down it, 3 px short of each end.
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.2), QPointF(r.right(), r.top() + r.height() * 0.2));
    p.drawLine(QPointF(r.center().x() - r.width() * 0.15, r.top()),
               QPointF(r.center().x() + r.width() * 0.15, r.top()));
    const QRectF can(r.left() + r.width() * 0.15, r.top() + r.height() * 0.3, r.width() * 0.7, r.height() * 0.7);
    p.drawRoundedRect(can, 2, 2);
    for (qreal x : {0.38, 0.62}) {
        const qreal at = r.left() + r.width() * x;
        p.drawLine(QPointF(at, can.top() + 3), QPointF(at, can.bottom() - 3));
    }
    p.restore();
}

void lock(QPainter &p, const QPointF &centre, qreal radius)
{
    const QRectF r = signRect(centre, radius);
    p.save();
    p.setPen(pen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    const QRectF shackle(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.7);
    // The arc from 0 to 180 degrees is the upper half of the shackle's box; the two legs run from
    // the arc's ends down to 45% of the height, where the white body drawn below starts.
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), r.top() + r.height() * 0.45));
    p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), r.top() + r.height() * 0.45));
    p.restore();
    roundedBox(p, QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.45, r.width() * 0.8, r.height() * 0.55),
               2, Qt::white);
}

void pieces(QPainter &p, const QPointF &centre, qreal radius)
{
    const QRectF r = signRect(centre, radius);
    const qreal side = r.width() * 0.38;
    // Three white squares, each 38% of the sign's width, placed at different heights and offsets
    // so they look scattered.
    roundedBox(p, QRectF(r.left(), r.top(), side, side), 1.5, Qt::white);
    roundedBox(p, QRectF(r.right() - side, r.top() + r.height() * 0.18, side, side), 1.5, Qt::white);
    roundedBox(p, QRectF(r.left() + r.width() * 0.2, r.bottom() - side, side, side), 1.5, Qt::white);
}

} // namespace

void registerSkinImages_eraseconfirm(SkinImageTable &table)
{
    // All three share this size and the kAccent badge; only the sign function handed to
    // badgedPhone differs.
    const QSize size(110, 110);
    table.add(QStringLiteral("erase_deleted_files_icon.png"), size,
              [](QPainter &p, const QSizeF &s) { badgedPhone(p, s, kAccent, bin); });
    table.add(QStringLiteral("erase_private_data_icon.png"), size,
              [](QPainter &p, const QSizeF &s) { badgedPhone(p, s, kAccent, lock); });
    table.add(QStringLiteral("erase_fragments_icon.png"), size,
              [](QPainter &p, const QSizeF &s) { badgedPhone(p, s, kAccent, pieces); });
}
