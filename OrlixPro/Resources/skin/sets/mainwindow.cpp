// Pictures of the main window: title strip, window buttons and the five feature tabs.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

namespace {

// The tab glyph is drawn inside r: a ring inset by 1 and a filled bolt whose six corners are
// fractions of r. The shape therefore scales with the 34 by 34 box that tab() passes.
void lightning(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(pen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    QPainterPath bolt;
    bolt.moveTo(r.left() + r.width() * 0.56, r.top() + r.height() * 0.18);
    bolt.lineTo(r.left() + r.width() * 0.34, r.top() + r.height() * 0.54);
    bolt.lineTo(r.left() + r.width() * 0.52, r.top() + r.height() * 0.54);
    bolt.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.82);
    bolt.lineTo(r.left() + r.width() * 0.68, r.top() + r.height() * 0.44);
    bolt.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.44);
    bolt.closeSubpath();
    p.setPen(pen(c, 1.2));
    p.setBrush(c);
    p.drawPath(bolt);
}

void phoneErase(QPainter &p, const QRectF &r, const QColor &c)
{
    // The phone body is 60% as wide as r, centred on it, and keeps r's full height. The cross is
    // inset by 25% of the screen's width and 30% of its height on each side.
    const QRectF body(r.center().x() - r.width() * 0.3, r.top(), r.width() * 0.6, r.height());
    const QRectF screen = phone(p, body, c, 2.0);
    cross(p,
          screen.adjusted(screen.width() * 0.25, screen.height() * 0.3, -screen.width() * 0.25, -screen.height() * 0.3),
          c, 2.2);
}

void trash(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(pen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(r.left() + 2, r.top() + r.height() * 0.2), QPointF(r.right() - 2, r.top() + r.height() * 0.2));
    p.drawLine(QPointF(r.center().x() - 4, r.top() + 2), QPointF(r.center().x() + 4, r.top() + 2));
    QPainterPath can;
    can.moveTo(r.left() + r.width() * 0.18, r.top() + r.height() * 0.2);
    can.lineTo(r.left() + r.width() * 0.26, r.bottom() - 1);
    can.lineTo(r.right() - r.width() * 0.26, r.bottom() - 1);
    can.lineTo(r.right() - r.width() * 0.18, r.top() + r.height() * 0.2);
    p.drawPath(can);
    // There are three ribs, at 40%, 50% and 60% of the width, running from 36% of the height down
    // to 14% of the height above the bottom.
    for (qreal f : {0.4, 0.5, 0.6}) {
        const qreal x = r.left() + r.width() * f;
        p.drawLine(QPointF(x, r.top() + r.height() * 0.36), QPointF(x, r.bottom() - r.height() * 0.14));
    }
}

void padlock(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(pen(c, 2.2));
    p.setBrush(Qt::NoBrush);
    const QRectF shackle(r.left() + r.width() * 0.28, r.top() + 1, r.width() * 0.44, r.height() * 0.5);
    QPainterPath arc;
    // The path starts a quarter of the shackle's height below its middle. arcTo then joins the
    // arc's left end at 180 degrees and sweeps -180, clockwise over the top to 0 degrees, and the
    // right leg drops back to the same depth.
    arc.moveTo(shackle.left(), shackle.center().y() + shackle.height() * 0.25);
    arc.arcTo(shackle, 180, -180);
    arc.lineTo(shackle.right(), shackle.center().y() + shackle.height() * 0.25);
    p.drawPath(arc);
    const QRectF body(r.left() + r.width() * 0.16, r.top() + r.height() * 0.42, r.width() * 0.68, r.height() * 0.56);
    p.drawRoundedRect(body, 3, 3);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    // The filled keyhole is a 2.6 radius dot just above the body's centre and a 2.2 wide slot
    // below it, 28% of the body's height long.
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - 2), 2.6, 2.6);
    p.fillRect(QRectF(body.center().x() - 1.1, body.center().y(), 2.2, body.height() * 0.28), c);
}

void fragments(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(pen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    // For the 34 wide icon box the cell is 12.24, the gap 3.4 and the origin 3.06 in, so the grid
    // spans 91% of the width before the last square is shifted.
    const qreal cell = r.width() * 0.36;
    const qreal gap = r.width() * 0.1;
    const QPointF origin(r.left() + r.width() * 0.09, r.top() + r.height() * 0.09);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            QRectF square(origin.x() + col * (cell + gap), origin.y() + row * (cell + gap), cell, cell);
            // The bottom-right square moves by 22% of a cell on both axes and is the only filled
            // one. save and restore put the empty brush back afterwards.
            if (row == 1 && col == 1) {
                square.translate(cell * 0.22, cell * 0.22);
                p.save();
                p.setBrush(c);
                p.drawRoundedRect(square, 2, 2);
                p.restore();
            } else {
                p.drawRoundedRect(square, 2, 2);
            }
        }
    }
}

using Glyph = void (*)(QPainter &, const QRectF &, const QColor &);

void tab(QPainter &p, const QSizeF &s, Glyph glyph, bool selected)
{
    const QRectF whole(QPointF(0, 0), s);
    // Only the selected image gets the pale background and the 4 wide accent strip down its left
    // edge. Both images draw the glyph in a 34 square 14 from the top, at x 50 in the 134 wide
    // tab, in kAccent when selected and kGlyph otherwise.
    if (selected) {
        p.fillRect(whole, kAccentPale);
        p.fillRect(QRectF(0, 0, 4, s.height()), kAccent);
    }
    const qreal icon = 34;
    glyph(p, QRectF((s.width() - icon) / 2, 14, icon, icon), selected ? kAccent : kGlyph);
}

void addTab(SkinImageTable &table, const QString &stem, Glyph glyph)
{
    // Each stem yields two 134 by 115 images, stem_normal.png and stem_selected.png, which differ
    // only in the selected flag.
    const QSize size(134, 115);
    table.add(stem + QStringLiteral("_normal.png"), size,
              [glyph](QPainter &p, const QSizeF &s) { tab(p, s, glyph, false); });
    table.add(stem + QStringLiteral("_selected.png"), size,
              [glyph](QPainter &p, const QSizeF &s) { tab(p, s, glyph, true); });
}

void minimize(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.setPen(pen(c, 1.4));
    // In the 12 by 12 image the line runs from x 2.5 to 9.5 at y 6.5.
    p.drawLine(QPointF(2.5, s.height() / 2 + 0.5), QPointF(s.width() - 2.5, s.height() / 2 + 0.5));
}

void maximize(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.setPen(QPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    // This draws a 7 by 7 outlined square, inset 2.5 from each edge of the 12 by 12 image.
    p.drawRect(QRectF(QPointF(0, 0), s).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace

void registerSkinImages_mainwindow(SkinImageTable &table)
{
    table.add(QStringLiteral("title_bg_white.png"), QSize(100, 40), [](QPainter &p, const QSizeF &s) {
        p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        p.fillRect(QRectF(0, s.height() - 1, s.width(), 1), kLine);
    });
    table.add(QStringLiteral("minimize_normal.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { minimize(p, s, kGlyph); });
    table.add(QStringLiteral("minimize_hover.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { minimize(p, s, kAccent); });
    // The mini_icon and all_disable images all draw the same square as maximize and differ only in
    // colour.
    table.add(QStringLiteral("mini_icon_normal.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { maximize(p, s, kGlyph); });
    table.add(QStringLiteral("mini_icon_hover.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { maximize(p, s, kAccent); });
    table.add(QStringLiteral("mini_icon_pressing.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { maximize(p, s, kAccentPressed); });
    table.add(QStringLiteral("all_disable.png"), QSize(12, 12),
              [](QPainter &p, const QSizeF &s) { maximize(p, s, kDisabled); });

    addTab(table, QStringLiteral("tab_one_click"), lightning);
    addTab(table, QStringLiteral("tab_erase_all_data"), phoneErase);
    addTab(table, QStringLiteral("tab_erase_deleted_files"), trash);
    addTab(table, QStringLiteral("tab_erase_private_data"), padlock);
    addTab(table, QStringLiteral("tab_erase_fragements"), fragments);
}
