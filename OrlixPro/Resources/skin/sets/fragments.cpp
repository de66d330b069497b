// Pictures of the fragment app grid: the page's mark, each app's tile icon and its greyed no-data
// icon, the check box states of the tiles that the photo grid does not draw, and the warning of
// the fragment erase page's stop question.

#include "SkinImageTable.h"
#include "SkinStyle.h"

using namespace SkinStyle;

namespace {

// The round tile check box in the states the photo grid's pair lacks.
void tileCheck(QPainter &p, const QSizeF &s, const QColor &ring, const QColor &ground)
{
    // The disc is inset 1.5 on every side, so a 20 by 20 image gets a 17 by 17 disc from (1.5,
    // 1.5), and the 1.6 wide ring stays inside the picture.
    const QRectF disc = QRectF(QPointF(0, 0), s).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(pen(ring, 1.6));
    p.setBrush(ground);
    p.drawEllipse(disc);
}

// The part-selected state is a white-ringed disc crossed by a white bar from 30% to 70% of the
// width at half height. In a 20 by 20 image that is x 6 to 14 at y 10.
void tileCheckBar(QPainter &p, const QSizeF &s, const QColor &ground)
{
    tileCheck(p, s, Qt::white, ground);
    p.setPen(pen(Qt::white, 2));
    p.drawLine(QPointF(s.width() * 0.3, s.height() / 2), QPointF(s.width() * 0.7, s.height() / 2));
}

void tileCheckTick(QPainter &p, const QSizeF &s, const QColor &ground)
{
    tileCheck(p, s, Qt::white, ground);
    // The tick's box is inset 5.5 per side, which gives a 9 by 9 square centred in the 20 by 20
    // image.
    tick(p, QRectF(QPointF(0, 0), s).adjusted(5.5, 5.5, -5.5, -5.5), Qt::white, 1.8);
}

} // namespace

void registerSkinImages_fragments(SkinImageTable &table)
{
    // A phone with a few app squares on its screen.
    table.add(QStringLiteral("fragment_app.png"), QSize(20, 25), [](QPainter &p, const QSizeF &s) {
        const QRectF screen = phone(p, QRectF(QPointF(1, 0.5), s - QSizeF(2, 1)), kAccent, 1.4);
        // Two squares of this side, plus a 1 margin and a 1 gap, take the screen width minus 1, so
        // the pair stays inside the screen.
        const qreal side = screen.width() / 2 - 1.5;
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row, so i = 3 puts the square side + 1 to the
            // right of and below the first one.
            const QPointF corner(screen.left() + 1 + (i % 2) * (side + 1), screen.top() + 1 + (i / 2) * (side + 1));
            roundedBox(p, QRectF(corner, QSizeF(side, side)), 1, kAccent);
        }
    });

    const struct
    {
        const char *stem;
        QColor ground;
        const char *letter;
    } apps[] = {
        {"fragments_whatsapp", QColor(37, 211, 102), "W"}, {"fragments_wechat", QColor(9, 187, 7), "W"},
        {"fragments_snapchat", QColor(240, 200, 0), "S"},  {"fragments_kik", QColor(92, 184, 0), "k"},
        {"fragments_spotify", QColor(30, 185, 84), "S"},   {"fragments_instagram", QColor(214, 41, 118), "I"},
        {"fragments_facebook", QColor(66, 103, 178), "f"}, {"fragments_twitter", QColor(29, 161, 242), "t"},
        {"fragments_youtube", QColor(230, 33, 23), "Y"},   {"fragments_telegram", QColor(0, 136, 204), "T"},
        {"fragments_viber", QColor(115, 96, 242), "V"},    {"fragments_skype", QColor(0, 175, 240), "S"},
        {"fragments_chrome", QColor(66, 133, 244), "C"},   {"fragments_line", QColor(0, 185, 0), "L"},
        {"fragments_firefox", QColor(255, 113, 57), "F"},  {"fragments_tango", QColor(235, 66, 90), "T"},
        {"fragments_messenger", QColor(0, 132, 255), "m"},
    };
    for (const auto &app : apps) {
        const QString letter = QLatin1String(app.letter);
        // The no-data icon is the same mark in grey.
        const QColor grounds[] = {app.ground, kDisabled};
        // names[i] pairs with grounds[i]. Index 0 gives the stem's .png in the app colour and
        // index 1 its _no_data.png in kDisabled, so each entry yields two images.
        const QString names[] = {QLatin1String(app.stem) + QStringLiteral(".png"),
                                 QLatin1String(app.stem) + QStringLiteral("_no_data.png")};
        for (int i = 0; i < 2; ++i) {
            // The colour and the letter are captured by value, so the lambda keeps no reference to
            // this loop's arrays.
            const QColor ground = grounds[i];
            table.add(names[i], QSize(50, 50), [ground, letter](QPainter &p, const QSizeF &s) {
                // The corner radius is 22% of the width: 11 for the 50 by 50 tile, which is inset
                // by 1 to 48 by 48. The letter is drawn at 55% of the height, which is 27.5.
                roundedBox(p, QRectF(QPointF(1, 1), s - QSizeF(2, 2)), s.width() * 0.22, ground);
                centredText(p, QRectF(QPointF(0, 0), s), letter, s.height() * 0.55, Qt::white);
            });
        }
    }

    // The hover state is an accent ring over black at alpha 60.
    table.add(QStringLiteral("checkbox1_hover.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { tileCheck(p, s, kAccent, QColor(0, 0, 0, 60)); });
    table.add(QStringLiteral("checkbox1_selected_hover.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { tileCheckTick(p, s, kAccentHover); });
    table.add(QStringLiteral("checkbox1_half_selected.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { tileCheckBar(p, s, kAccent); });
    table.add(QStringLiteral("checkbox1_half_selected_hover.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { tileCheckBar(p, s, kAccentHover); });
    table.add(QStringLiteral("checkbox1_disable.png"), QSize(20, 20),
              [](QPainter &p, const QSizeF &s) { tileCheck(p, s, QColor(255, 255, 255, 200), QColor(0, 0, 0, 25)); });

    // An amber disc with an exclamation mark.
    table.add(QStringLiteral("warning.png"), QSize(38, 38), [](QPainter &p, const QSizeF &s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kWarning);
        // The disc is inset 2, so it is 34 across in the 38 by 38 image. The mark's box leaves 4
        // at the top and 4 at the bottom.
        p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2));
        exclamation(p, QRectF(0, 4, s.width(), s.height() - 8), Qt::white);
    });
}
