// Pictures of the photo grid: the stand-in shown where a picture cannot be read, the play mark of
// videos, the round check boxes of cells and the square ones of day headers.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

namespace {

// The round check box a cell shows in its lower right corner: an empty ring under the pointer,
// a filled blue disc with a tick when the cell is selected.
void cellCheck(QPainter &p, const QSizeF &s, bool checked)
{
    const QRectF disc = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    if (checked) {
        p.setPen(pen(Qt::white, 1.2));
        p.setBrush(kAccent);
        p.drawEllipse(disc);
        tick(p, disc.adjusted(4.5, 4.5, -4.5, -4.5), Qt::white, 1.8);
    } else {
        p.setPen(pen(Qt::white, 1.6));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// The 12 x 12 box of a day header: empty, partly (a bar) or fully (a tick) selected.
void headerCheck(QPainter &p, const QSizeF &s, int state)
{
    const QRectF box = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5);
    if (state == 0) {
        roundedBox(p, box, 2, Qt::white, kBorder, 1.0);
        return;
    }
    roundedBox(p, box, 2, kAccent);
    if (state == 2) {
        tick(p, box.adjusted(1.5, 1.5, -1.5, -1.5), Qt::white, 1.6);
    } else {
        p.setPen(pen(Qt::white, 1.8));
        p.drawLine(QPointF(s.width() * 0.28, s.height() / 2), QPointF(s.width() * 0.72, s.height() / 2));
    }
}

} // namespace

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

    // The play mark over video cells: a white triangle in a dark translucent disc.
    table.add(QStringLiteral("mask_play.png"), QSize(50, 50), [](QPainter &p, const QSizeF &s) {
        p.setPen(pen(Qt::white, 2));
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2));
        QPainterPath triangle;
        triangle.moveTo(s.width() * 0.40, s.height() * 0.30);
        triangle.lineTo(s.width() * 0.72, s.height() * 0.50);
        triangle.lineTo(s.width() * 0.40, s.height() * 0.70);
        triangle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(triangle);
    });

    table.add(QStringLiteral("checkbox1_normal.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { cellCheck(p, s, false); });
    table.add(QStringLiteral("checkbox1_selected.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { cellCheck(p, s, true); });
    table.add(QStringLiteral("checkbox2_normal.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { headerCheck(p, s, 0); });
    table.add(QStringLiteral("checkbox2_half_selected.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { headerCheck(p, s, 1); });
    table.add(QStringLiteral("checkbox2_selected.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { headerCheck(p, s, 2); });
}
