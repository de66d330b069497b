// Pictures of the erased-items grid: the tick before each entry and the small icons of the apps
// whose fragments are erased.

#include "SkinImageTable.h"
#include "SkinStyle.h"

using namespace SkinStyle;

void registerSkinImages_erasegrid(SkinImageTable &table)
{
    // The tick before every entry of the grid.
    table.add(QStringLiteral("erase_completed.png"), QSize(15, 24), [](QPainter &p, const QSizeF &s) {
        // For 15 x 24, side is 14 and the box sits at (0.5, 5), centred vertically; the tick then
        // goes in the 12 x 10 area inside it.
        const qreal side = s.width() - 1;
        const QRectF box(0.5, (s.height() - side) / 2, side, side);
        tick(p, box.adjusted(1, 2, -1, -2), kSuccess, 2.2);
    });

    // App icons: a rounded square in the app's colour with its initial.
    const struct
    {
        const char *name;
        QColor ground;
        const char *letter;
    } apps[] = {
        {"fragments_whatsapp_mini.png", QColor(37, 211, 102), "W"},
        {"fragments_wechat_mini.png", QColor(9, 187, 7), "W"},
        {"fragments_snapchat_mini.png", QColor(240, 200, 0), "S"},
        {"fragments_kik_mini.png", QColor(92, 184, 0), "k"},
        {"fragments_spotify_mini.png", QColor(30, 185, 84), "S"},
        {"fragments_instagram_mini.png", QColor(214, 41, 118), "I"},
        {"fragments_facebook_mini.png", QColor(66, 103, 178), "f"},
        {"fragments_twitter_mini.png", QColor(29, 161, 242), "t"},
        {"fragments_youtube_mini.png", QColor(230, 33, 23), "Y"},
        {"fragments_telegram_mini.png", QColor(0, 136, 204), "T"},
        {"fragments_viber_mini.png", QColor(115, 96, 242), "V"},
        {"fragments_skype_mini.png", QColor(0, 175, 240), "S"},
        {"fragments_chrome_mini.png", QColor(66, 133, 244), "C"},
        {"fragments_line_mini.png", QColor(0, 185, 0), "L"},
        {"fragments_firefox_mini.png", QColor(255, 113, 57), "F"},
        {"fragments_tango_mini.png", QColor(235, 66, 90), "T"},
        {"fragments_messenger_mini.png", QColor(0, 132, 255), "m"},
    };
    for (const auto &app : apps) {
        // The colour and letter are copied into locals and captured by value, so each drawing
        // function keeps its own copies rather than referring to apps, a local array that ends
        // with this function.
        const QColor ground = app.ground;
        const QString letter = QLatin1String(app.letter);
        table.add(QLatin1String(app.name), QSize(24, 24), [ground, letter](QPainter &p, const QSizeF &s) {
            // The 0.5 inset gives a 23 x 23 square with corner radius 5.28 on the 24 x 24 picture;
            // the letter is 0.6 of the height, 14.4 here.
            roundedBox(p, QRectF(QPointF(0.5, 0.5), s - QSizeF(1, 1)), s.width() * 0.22, ground);
            centredText(p, QRectF(QPointF(0, 0), s), letter, s.height() * 0.6, Qt::white);
        });
    }
}
