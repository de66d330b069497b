// Pictures of the styled widget toolkit: buttons, dialog title bar, message icons, check boxes,
// progress strips and the combo box.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

namespace {

// Registers four pictures of one size, each a rounded box with radius 4 that fills the whole
// picture and differs only in colour. The normal picture takes the given name; the hover, pressing
// and disable pictures take the stem plus a suffix. For example, the stem "common_button" gives
// "common_button_hover.png". The normal name is passed on its own, so it need not follow the stem.
void addButtonSet(SkinImageTable &table, const QString &stem, const QString &normalName, const QSize &size)
{
    // Each lambda captures the radius by copy, so the drawing code does not depend on this
    // function's frame.
    const qreal radius = 4;
    table.add(normalName, size,
              [radius](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), radius, kAccent); });
    table.add(stem + QStringLiteral("_hover.png"), size, [radius](QPainter &p, const QSizeF &s) {
        roundedBox(p, QRectF(QPointF(0, 0), s), radius, kAccentHover);
    });
    table.add(stem + QStringLiteral("_pressing.png"), size, [radius](QPainter &p, const QSizeF &s) {
        roundedBox(p, QRectF(QPointF(0, 0), s), radius, kAccentPressed);
    });
    table.add(stem + QStringLiteral("_disable.png"), size,
              [radius](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), radius, kDisabled); });
}

// The 12 x 12 check pictures: unchecked, partial and checked, each plain and under the pointer.
// The "_r" set of the record tables has rounder corners.
enum class Check { Unchecked, Partial, Checked };

// The half-pixel inset keeps a 1.0-wide border, which is centred on the box edge, inside the 12 x
// 12 picture: the stroke spans 0 to 1 and 11 to 12.
void drawCheck(QPainter &p, const QSizeF &s, Check state, bool hover, qreal radius)
{
    const QRectF box = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5);
    // An unchecked box is white with a thin border, kAccent under the pointer and kBorder
    // otherwise. It returns early, so it gets no mark.
    if (state == Check::Unchecked) {
        roundedBox(p, box, radius, Qt::white, hover ? kAccent : kBorder, 1.0);
        return;
    }
    // Checked and partial boxes share a filled ground, which turns kAccentHover under the pointer.
    roundedBox(p, box, radius, hover ? kAccentHover : kAccent);
    if (state == Check::Checked) {
        // The tick gets a further inset of 1.5: in a 12 x 12 picture the box runs from 0.5 to
        // 11.5, so the tick area runs from 2 to 10.
        tick(p, box.adjusted(1.5, 1.5, -1.5, -1.5), Qt::white, 1.6);
    } else {
        // The partial mark is a white bar at mid height from 28% to 72% of the width, which is x
        // 3.36 to 8.64 at y 6 for 12 wide. The save and restore keep the wider pen from reaching
        // later drawing.
        p.save();
        p.setPen(pen(Qt::white, 1.8));
        p.drawLine(QPointF(s.width() * 0.28, s.height() / 2), QPointF(s.width() * 0.72, s.height() / 2));
        p.restore();
    }
}

// Each table row adds "checkState<number><suffix>.png"; the suffix "_r" gives names such as
// "checkState2_r.png". The numbers do not follow state order: 1 is unchecked, 2 is checked under
// the pointer, 5 is checked plain, and 6 is partial under the pointer.
void addCheckSet(SkinImageTable &table, const QString &suffix, qreal radius)
{
    const struct
    {
        int number;
        Check state;
        bool hover;
    } looks[] = {{1, Check::Unchecked, false}, {2, Check::Checked, true},  {3, Check::Partial, false},
                 {4, Check::Unchecked, true},  {5, Check::Checked, false}, {6, Check::Partial, true}};
    for (const auto &look : looks) {
        // The fields are copied to locals, so the lambda holds values rather than a reference into
        // the looks array, which lasts only for this call.
        const Check state = look.state;
        const bool hover = look.hover;
        table.add(QStringLiteral("checkState%1%2.png").arg(look.number).arg(suffix), QSize(12, 12),
                  [state, hover, radius](QPainter &p, const QSizeF &s) { drawCheck(p, s, state, hover, radius); });
    }
}

// Draws a filled disc inset 1 pixel on every side, with no outline because the pen is cleared.
void messageIcon(QPainter &p, const QSizeF &s, const QColor &ground)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(QRectF(QPointF(1, 1), s - QSizeF(2, 2)));
}

} // namespace

void registerSkinImages_toolkit(SkinImageTable &table)
{
    // Message box buttons: the filled blue button and the outlined one beside it.
    addButtonSet(table, QStringLiteral("common_button"), QStringLiteral("common_button_normal.png"), QSize(90, 30));
    // Only a normal picture is registered for the outlined button; it has no hover, pressing or
    // disable picture here.
    table.add(QStringLiteral("common2_button_normal.png"), QSize(90, 30),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, QColor(), kAccent, 1.0); });

    // Dialog title bar and its close button.
    table.add(QStringLiteral("title_bg.png"), QSize(100, 32), [](QPainter &p, const QSizeF &s) {
        // The white ground comes first, so the separator drawn next lies over it.
        p.fillRect(QRectF(QPointF(0, 0), s), Qt::white);
        // The separator is the bottom pixel row, at y 31 for the 32-high picture.
        p.fillRect(QRectF(0, s.height() - 1, s.width(), 1), kLine);
    });
    table.add(QStringLiteral("exit_normal.png"), QSize(12, 12), [](QPainter &p, const QSizeF &s) {
        // An inset of 2.5 leaves a 7 x 7 area for the cross.
        cross(p, QRectF(QPointF(0, 0), s).adjusted(2.5, 2.5, -2.5, -2.5), kGlyph, 1.4);
    });
    table.add(QStringLiteral("exit_hover.png"), QSize(12, 12), [](QPainter &p, const QSizeF &s) {
        // The disc is laid out for a size 2 larger, so on the 12 x 12 picture it spans 1 to 13 and
        // reaches one pixel past the right and bottom edges.
        messageIcon(p, s + QSizeF(2, 2), kAccent);
        // The cross inset grows to 3.5, a 5 x 5 area, so the cross stays inside the disc.
        cross(p, QRectF(QPointF(0, 0), s).adjusted(3.5, 3.5, -3.5, -3.5), Qt::white, 1.4);
    });

    // Message icons.
    table.add(QStringLiteral("tip_mark.png"), QSize(38, 38), [](QPainter &p, const QSizeF &s) {
        // Same disc as the other message icons, with the white exclamation mark drawn over the
        // whole picture.
        messageIcon(p, s, kAccent);
        exclamation(p, QRectF(QPointF(0, 0), s), Qt::white);
    });
    table.add(QStringLiteral("tip_warning.png"), QSize(38, 38), [](QPainter &p, const QSizeF &s) {
        // The triangle has its apex at (19, 3) and its base from (2, 34) to (36, 34) for 38 x 38.
        // It is filled and then stroked 3 wide in the same colour, which widens it by 1.5 on each
        // edge.
        QPainterPath triangle;
        triangle.moveTo(s.width() / 2, 3);
        triangle.lineTo(s.width() - 2, s.height() - 4);
        triangle.lineTo(2, s.height() - 4);
        triangle.closeSubpath();
        p.setPen(pen(kWarning, 3));
        p.setBrush(kWarning);
        p.drawPath(triangle);
        // The mark's area starts at y 5 and is 31 high, so the mark sits lower, in the triangle's
        // wider part.
        exclamation(p, QRectF(0, 5, s.width(), s.height() - 7), Qt::white);
    });
    table.add(QStringLiteral("tip_succeed.png"), QSize(38, 38), [](QPainter &p, const QSizeF &s) {
        messageIcon(p, s, kSuccess);
        // An inset of 9 gives the tick a 20 x 20 area in the middle of the disc.
        tick(p, QRectF(QPointF(0, 0), s).adjusted(9, 9, -9, -9), Qt::white, 3.2);
    });

    // Product marks: dialog title bars, about box, update dialog and the window icon.
    for (int size : {22, 50, 62}) {
        // The lambda captures nothing; each picture's size reaches the drawing only through s,
        // giving "orlix_icon_22.png" at 22 x 22 and so on.
        table.add(QStringLiteral("orlix_icon_%1.png").arg(size), QSize(size, size),
                  [](QPainter &p, const QSizeF &s) { productMark(p, QRectF(QPointF(0, 0), s)); });
    }
    // The logo keeps a 4-pixel margin, so the mark fills 120 x 120.
    table.add(QStringLiteral("logo_orlix.png"), QSize(128, 128),
              [](QPainter &p, const QSizeF &s) { productMark(p, QRectF(QPointF(0, 0), s).adjusted(4, 4, -4, -4)); });

    // The two calls register twelve check pictures: six plain ones with radius 2 and six "_r" ones
    // with radius 3.5.
    addCheckSet(table, QString(), 2);
    addCheckSet(table, QStringLiteral("_r"), 3.5);

    // Progress: the moving strip of long jobs and the fill-pass bar.
    table.addAnimation(QStringLiteral("cache_clean_processBar.gif"), QSize(520, 6), 16, 80,
                       [](QPainter &p, const QSizeF &s, int frame) { runnerStrip(p, s, frame, 16); });
    // A radius of 3 is half the height of 6, so both ends of the track are fully round.
    table.add(QStringLiteral("eraseFillProcess_124_6.png"), QSize(124, 6),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 3, kLine); });
    table.add(QStringLiteral("eraseFillProcess_15_4.png"), QSize(15, 4), [](QPainter &p, const QSizeF &s) {
        // The gradient runs horizontally across the 15 pixels, from kAccentSoft at the left to
        // kAccent at the right.
        QLinearGradient fill(0, 0, s.width(), 0);
        fill.setColorAt(0, kAccentSoft);
        fill.setColorAt(1, kAccent);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(QPointF(0, 0), s), 2, 2);
    });

    // Combo box: the drop-down arrow and the ground of hovered and selected entries.
    table.add(QStringLiteral("xlr.png"), QSize(10, 6), [](QPainter &p, const QSizeF &s) {
        // The arrow is an open path from (1, 1) to (5, 5) to (9, 1) on the 10 x 6 picture. It has
        // no brush, so only its stroke shows.
        QPainterPath arrow;
        arrow.moveTo(1, 1);
        arrow.lineTo(s.width() / 2, s.height() - 1);
        arrow.lineTo(s.width() - 1, 1);
        p.setPen(pen(kGlyph, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
    });
    table.add(QStringLiteral("treeitem.png"), QSize(40, 24),
              [](QPainter &p, const QSizeF &s) { p.fillRect(QRectF(QPointF(0, 0), s), kAccentPale); });

    // Picture buttons of the update dialog.
    table.add(QStringLiteral("button110_2_normal.png"), QSize(90, 28),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, kAccent); });
    // These use the same four colours and radius as addButtonSet, at 90 x 28.
    table.add(QStringLiteral("button110_hover.png"), QSize(90, 28),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, kAccentHover); });
    table.add(QStringLiteral("button110_pressing.png"), QSize(90, 28),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, kAccentPressed); });
    table.add(QStringLiteral("button110_disable.png"), QSize(90, 28),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, kDisabled); });
}
