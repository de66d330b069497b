// Pictures of the quick-cleanup pages: the category buttons and tiles, the Quick Scan button, the
// device picture behind the storage ring, the scan animations, the junk kinds with their size badges,
// the app manager's check boxes, status marks and default app icon, and the stopped mark of the
// finished pages.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>
#include <QtMath>

using namespace SkinStyle;

namespace {

// The value selects the shape drawGlyph draws. The same five values serve the category buttons,
// the tiles, the scan animations, the junk kinds and the default app icon.
enum class Glyph { Junk, Temp, Photos, Large, Apps };

// A category glyph in white, centred in r.
void drawGlyph(QPainter &p, const QRectF &r, Glyph glyph)
{
    // save and restore return the caller's pen and brush once the white outline is drawn.
    p.save();
    p.setPen(pen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    // Every shape is measured in tenths of r's width around r's centre, so it scales with r. u is
    // 5 for the 50 wide buttons, 3.4 for the 34 wide icons, 3.2 for the junk tile and 4.4 for the
    // scan mark; r's height is not used.
    const qreal u = r.width() / 10;
    switch (glyph) {
    case Glyph::Junk: {
        // A bin with a lid.
        p.drawLine(QPointF(c.x() - 3.2 * u, c.y() - 2.6 * u), QPointF(c.x() + 3.2 * u, c.y() - 2.6 * u));
        // The lid above spans 6.4u and this 2u line over it is the handle. The body below narrows
        // from 5u wide at its top to 4u at its foot.
        p.drawLine(QPointF(c.x() - u, c.y() - 3.4 * u), QPointF(c.x() + u, c.y() - 3.4 * u));
        QPainterPath body;
        body.moveTo(c.x() - 2.5 * u, c.y() - 2 * u);
        body.lineTo(c.x() - 2 * u, c.y() + 3.4 * u);
        body.lineTo(c.x() + 2 * u, c.y() + 3.4 * u);
        body.lineTo(c.x() + 2.5 * u, c.y() - 2 * u);
        p.drawPath(body);
        p.drawLine(QPointF(c.x(), c.y() - u), QPointF(c.x(), c.y() + 2.4 * u));
        break;
    }
    case Glyph::Temp:
        // A clock.
        p.drawEllipse(c, 3.3 * u, 3.3 * u);
        p.drawLine(c, QPointF(c.x(), c.y() - 2.2 * u));
        p.drawLine(c, QPointF(c.x() + 1.6 * u, c.y() + 0.8 * u));
        break;
    case Glyph::Photos: {
        // A picture frame with a mountain and a sun.
        const QRectF frame(c.x() - 3.4 * u, c.y() - 2.6 * u, 6.8 * u, 5.2 * u);
        // The frame is 6.8u by 5.2u. The hill is an open zigzag that starts and ends 0.6u inside
        // the frame's bottom corners, and the sun sits up and to the right of centre.
        p.drawRoundedRect(frame, u * 0.6, u * 0.6);
        QPainterPath hill;
        hill.moveTo(frame.left() + 0.6 * u, frame.bottom() - 0.6 * u);
        hill.lineTo(c.x() - 0.6 * u, c.y() - 0.2 * u);
        hill.lineTo(c.x() + 0.8 * u, c.y() + 1.2 * u);
        hill.lineTo(c.x() + 1.8 * u, c.y() + 0.4 * u);
        hill.lineTo(frame.right() - 0.6 * u, frame.bottom() - 0.6 * u);
        p.drawPath(hill);
        p.drawEllipse(QPointF(c.x() + 1.6 * u, c.y() - 1.2 * u), 0.6 * u, 0.6 * u);
        break;
    }
    case Glyph::Large: {
        // A document with a folded corner.
        QPainterPath page;
        // The top edge stops 1.4u short of the right side and a diagonal cuts the corner, so the
        // page is 5.2u by 6.8u with a folded corner.
        page.moveTo(c.x() - 2.6 * u, c.y() - 3.4 * u);
        page.lineTo(c.x() + 1.2 * u, c.y() - 3.4 * u);
        page.lineTo(c.x() + 2.6 * u, c.y() - 2 * u);
        page.lineTo(c.x() + 2.6 * u, c.y() + 3.4 * u);
        page.lineTo(c.x() - 2.6 * u, c.y() + 3.4 * u);
        page.closeSubpath();
        p.drawPath(page);
        p.drawLine(QPointF(c.x() - 1.4 * u, c.y()), QPointF(c.x() + 1.4 * u, c.y()));
        p.drawLine(QPointF(c.x() - 1.4 * u, c.y() + 1.6 * u), QPointF(c.x() + 1.4 * u, c.y() + 1.6 * u));
        break;
    }
    case Glyph::Apps:
        // Four app tiles.
        for (int i = 0; i < 4; ++i) {
            // Even i goes left (x from -3.2u) and odd i goes right (from 0.4u), while i below 2
            // gives the top row. With 2.8u sides the four tiles leave a 0.8u cross-shaped gap
            // centred on c.
            const qreal x = c.x() + (i % 2 == 0 ? -3.2 : 0.4) * u;
            const qreal y = c.y() + (i < 2 ? -3.2 : 0.4) * u;
            p.drawRoundedRect(QRectF(x, y, 2.8 * u, 2.8 * u), 0.6 * u, 0.6 * u);
        }
        break;
    }
    p.restore();
}

void addCategoryButton(SkinImageTable &table, const QString &stem, Glyph glyph)
{
    // There are three images per stem, _normal, _hover and _pressing, each a 50 by 50 disc in the
    // state's colour with the glyph on top.
    const struct
    {
        const char *suffix;
        QColor fill;
    } states[] = {{"_normal.png", kAccent}, {"_hover.png", kAccentHover}, {"_pressing.png", kAccentPressed}};
    for (const auto &state : states) {
        const QColor fill = state.fill;
        table.add(stem + QLatin1String(state.suffix), QSize(50, 50), [fill, glyph](QPainter &p, const QSizeF &s) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            // The disc is inset 1, so it is 48 across, while the glyph is sized on the full 50
            // square.
            p.drawEllipse(QRectF(QPointF(1, 1), s - QSizeF(2, 2)));
            drawGlyph(p, QRectF(QPointF(0, 0), s), glyph);
        });
    }
}

void addFilledButton(SkinImageTable &table, const QString &stem, const QSize &size, qreal radius, const QColor &normal,
                     const QColor &hover, const QColor &pressed)
{
    // fills[i] goes with suffixes[i], and the radius and colour are captured by value.
    // big_button160 uses radius 24 on a 49 high box, which gives nearly round ends.
    const QColor fills[] = {normal, hover, pressed};
    const char *suffixes[] = {"_normal.png", "_hover.png", "_pressing.png"};
    for (int i = 0; i < 3; ++i) {
        const QColor fill = fills[i];
        table.add(stem + QLatin1String(suffixes[i]), size, [fill, radius](QPainter &p, const QSizeF &s) {
            roundedBox(p, QRectF(QPointF(0, 0), s), radius, fill);
        });
    }
}

// A phone scanned by a sweeping line, with a magnifier for the photo scan and app tiles for the app scan.
void drawScanFrame(QPainter &p, const QSizeF &s, int frame, int frames, Glyph glyph)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The phone is 110 wide, centred, and 10 in from the top and bottom of the image.
    const QRectF body(s.width() / 2 - 55, 10, 110, s.height() - 20);
    const QRectF screen = phone(p, body, kAccent, 4, QColor(235, 244, 255));
    // t eases from 0 at frame 0 to 1 at frame frames / 2 and back. With 16 frames, frame 4 gives
    // 0.5 and frame 8 gives 1, so the line sweeps down the screen and up again in one cycle.
    const qreal t = (1 - qCos(2 * M_PI * frame / frames)) / 2;
    // The line keeps 6 clear of the screen's top and bottom edges.
    const qreal y = screen.top() + 6 + (screen.height() - 12) * t;
    // The glow is an 18 high band above the line, fading from clear to alpha 110 at the line
    // itself.
    QLinearGradient glow(0, y - 18, 0, y);
    glow.setColorAt(0, QColor(41, 144, 255, 0));
    glow.setColorAt(1, QColor(41, 144, 255, 110));
    p.save();
    // The clip keeps the band inside the screen; at t = 0 the band starts 12 above the screen's
    // top. The restore lifts the clip before the mark is drawn.
    p.setClipRect(screen);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(screen.left(), y - 18, screen.width(), 18));
    p.setPen(pen(kAccent, 2));
    p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    p.restore();
    // A 44 square mark sits in the screen's centre on a translucent halo 52 across, and the glyph
    // then gets u = 4.4.
    const QRectF mark(screen.center().x() - 22, screen.center().y() - 22, 44, 44);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(41, 144, 255, 70));
    p.drawEllipse(mark.adjusted(-4, -4, 4, 4));
    p.restore();
    drawGlyph(p, mark, glyph);
}

void addScanAnimation(SkinImageTable &table, const QString &name, Glyph glyph)
{
    const int frames = 16;
    // The lambda passes 16 for the frame count itself, so it has to match frames for t to complete
    // one cycle over the animation.
    table.addAnimation(name, QSize(240, 220), frames, 90,
                       [glyph](QPainter &p, const QSizeF &s, int frame) { drawScanFrame(p, s, frame, 16, glyph); });
}

// A category tile icon: the category glyph on a filled disc.
void addCategoryIcon(SkinImageTable &table, const QString &name, Glyph glyph)
{
    // The disc is 32 wide, inset 1 in the 34 by 34 image, while the glyph is sized on 34, so u =
    // 3.4.
    table.add(name, QSize(34, 34), [glyph](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(QPointF(1, 1), s - QSizeF(2, 2)));
        drawGlyph(p, QRectF(QPointF(0, 0), s), glyph);
    });
}

// The icon of a junk kind, which is also its tick box: a rounded tile with the glyph and, when
// ticked, a tick badge in the corner; grey when the kind has nothing to clean.
void addJunkKind(SkinImageTable &table, const QString &stem, Glyph glyph)
{
    const struct
    {
        const char *suffix;
        QColor fill;
        // Only the _selected and _pressing states carry the tick badge; _no_item draws the kind in
        // kDisabled.
        bool ticked;
    } states[] = {{"_normal.png", kGlyph, false},
                  {"_hover.png", kAccentHover, false},
                  {"_selected.png", kAccent, true},
                  {"_pressing.png", kAccentPressed, true},
                  {"_no_item.png", kDisabled, false}};
    for (const auto &state : states) {
        const QColor fill = state.fill;
        const bool ticked = state.ticked;
        table.add(stem + QLatin1String(state.suffix), QSize(46, 34),
                  [fill, ticked, glyph](QPainter &p, const QSizeF &s) {
                      p.setRenderHint(QPainter::Antialiasing);
                      // The tile is a 32 square at (6, 1), so the glyph gets u = 3.2. The badge is
                      // a 14 square at (31, 19) in the 46 by 34 image; it overlaps the tile's
                      // lower right corner and holds a 7 by 7 tick.
                      const QRectF tile(6, 1, 32, 32);
                      roundedBox(p, tile, 7, fill);
                      drawGlyph(p, tile, glyph);
                      if (ticked) {
                          const QRectF badge(s.width() - 15, s.height() - 15, 14, 14);
                          p.setPen(pen(Qt::white, 1.5));
                          p.setBrush(kSuccess);
                          p.drawEllipse(badge);
                          tick(p, badge.adjusted(3.5, 3.5, -3.5, -3.5), Qt::white, 1.5);
                      }
                  });
    }
}

// The 12 x 12 boxes of the app table under the pointer: as the plain ones, with a lighter body.
void addHoverCheck(SkinImageTable &table, const QString &name, int state)
{
    table.add(name, QSize(12, 12), [state](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5);
        // State 0 is the empty box with an accent outline. State 2 adds a tick and any other value
        // a bar, both on a kAccentHover body. In 12 by 12 the box is 11 by 11 and the bar runs
        // from x 3.36 to 8.64 at y 6.
        if (state == 0) {
            roundedBox(p, box, 2, Qt::white, kAccent, 1.0);
            return;
        }
        roundedBox(p, box, 2, kAccentHover);
        if (state == 2) {
            tick(p, box.adjusted(1.5, 1.5, -1.5, -1.5), Qt::white, 1.6);
        } else {
            p.setPen(pen(Qt::white, 1.8));
            p.drawLine(QPointF(s.width() * 0.28, s.height() / 2), QPointF(s.width() * 0.72, s.height() / 2));
        }
    });
}

} // namespace

void registerSkinImages_onekeyclear(SkinImageTable &table)
{
    addCategoryButton(table, QStringLiteral("junk_files_button"), Glyph::Junk);
    addCategoryButton(table, QStringLiteral("temp_files_button"), Glyph::Temp);
    addCategoryButton(table, QStringLiteral("photos_button"), Glyph::Photos);
    addCategoryButton(table, QStringLiteral("large_files_button"), Glyph::Large);
    addCategoryButton(table, QStringLiteral("apps_button"), Glyph::Apps);
    addFilledButton(table, QStringLiteral("big_button160"), QSize(160, 49), 24, kAccent, kAccentHover, kAccentPressed);

    table.add(QStringLiteral("last_use.png"), QSize(22, 22), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pen(kAccent, 1.6));
        p.setBrush(Qt::NoBrush);
        const QPointF c(s.width() / 2, s.height() / 2);
        // A clock face of radius 8.5 sits around the centre of the 22 by 22 image, with a 5.5 hand
        // pointing up and a shorter one to the lower right.
        p.drawEllipse(c, 8.5, 8.5);
        p.drawLine(c, QPointF(c.x(), c.y() - 5.5));
        p.drawLine(c, QPointF(c.x() + 4, c.y() + 2));
    });
    table.add(QStringLiteral("total_space.png"), QSize(22, 22), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // Pie angles are in sixteenths of a degree, counted counterclockwise from three o'clock.
        // This slice starts at the top and sweeps 270 degrees through left and bottom to the
        // right. The next one fills the remaining upper right quarter in kAccentSoft.
        p.drawPie(QRectF(2, 2, s.width() - 4, s.height() - 4), 90 * 16, 270 * 16);
        p.setBrush(kAccentSoft);
        p.drawPie(QRectF(2, 2, s.width() - 4, s.height() - 4), 0, 90 * 16);
    });
    // The device behind the storage ring: the ring and its legend sit on the screen.
    table.add(QStringLiteral("device_space_default.png"), QSize(174, 349), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body(QPointF(3, 3), s - QSizeF(6, 6));
        p.setPen(pen(QColor(200, 206, 214), 3));
        p.setBrush(QColor(250, 251, 253));
        p.drawRoundedRect(body, 26, 26);
        p.setPen(pen(QColor(220, 224, 230), 1));
        p.setBrush(Qt::white);
        // This is the screen area where the ring sits: 150 by 269 from (12, 42) in the 174 by 349
        // image. Above it is a 36 by 5 slot at y 20, and below it a 10 radius ring centred 20 from
        // the bottom.
        p.drawRoundedRect(QRectF(12, 42, s.width() - 24, s.height() - 80), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 206, 214));
        p.drawRoundedRect(QRectF(s.width() / 2 - 18, 20, 36, 5), 2.5, 2.5);
        p.setPen(pen(QColor(200, 206, 214), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s.width() / 2, s.height() - 20), 10, 10);
    });

    addScanAnimation(table, QStringLiteral("files_scanning.gif"), Glyph::Large);
    addScanAnimation(table, QStringLiteral("photos_scanning.gif"), Glyph::Photos);
    addScanAnimation(table, QStringLiteral("apps_uninstall_sanning.gif"), Glyph::Apps);
    addScanAnimation(table, QStringLiteral("cache_clean_process.gif"), Glyph::Junk);
    addScanAnimation(table, QStringLiteral("photos_exporting.gif"), Glyph::Photos);
    addScanAnimation(table, QStringLiteral("photos_compressed.gif"), Glyph::Photos);

    addCategoryIcon(table, QStringLiteral("quick_junk_files.png"), Glyph::Junk);
    addCategoryIcon(table, QStringLiteral("quick_temp_files.png"), Glyph::Temp);
    addCategoryIcon(table, QStringLiteral("quick_photos.png"), Glyph::Photos);
    addCategoryIcon(table, QStringLiteral("quick_large_files.png"), Glyph::Large);
    addCategoryIcon(table, QStringLiteral("quick_apps.png"), Glyph::Apps);
    table.add(QStringLiteral("common1_button_normal.png"), QSize(90, 30),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, kAccent); });

    addJunkKind(table, QStringLiteral("crash_logs"), Glyph::Junk);
    addJunkKind(table, QStringLiteral("photo_caches"), Glyph::Photos);
    addJunkKind(table, QStringLiteral("download"), Glyph::Large);
    addJunkKind(table, QStringLiteral("storage_files"), Glyph::Temp);
    addJunkKind(table, QStringLiteral("itunes_caches"), Glyph::Apps);
    // A radius of 10 on a 20 high box makes both ends fully round.
    table.add(QStringLiteral("label_size.png"), QSize(76, 20),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 10, QColor(247, 150, 31)); });
    table.add(QStringLiteral("label_size_no_item.png"), QSize(76, 20),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 10, kDisabled); });

    addHoverCheck(table, QStringLiteral("checkbox2_hover.png"), 0);
    addHoverCheck(table, QStringLiteral("checkbox2_half_selected_hover.png"), 1);
    addHoverCheck(table, QStringLiteral("checkbox2_selected_hover.png"), 2);
    // The busy mark of the app being removed: an arc running round a faint ring.
    table.addAnimation(QStringLiteral("unloading_white.gif"), QSize(24, 24), 12, 80,
                       [](QPainter &p, const QSizeF &s, int frame) {
                           p.setRenderHint(QPainter::Antialiasing);
                           const QRectF ring = QRectF(QPointF(0, 0), s).adjusted(3, 3, -3, -3);
                           p.setPen(pen(kLine, 2.5));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(ring);
                           p.setPen(pen(kAccent, 2.5));
                           // Angles are in sixteenths of a degree. Each frame moves the 100 degree
                           // arc's start 30 degrees clockwise, so 12 frames make exactly one turn
                           // and frame 12 would equal frame 0.
                           p.drawArc(ring, -frame * 30 * 16, 100 * 16);
                       });
    table.add(QStringLiteral("unloading_completed.png"), QSize(24, 24), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kSuccess);
        p.drawEllipse(QRectF(QPointF(2, 2), s - QSizeF(4, 4)));
        tick(p, QRectF(QPointF(0, 0), s).adjusted(7, 7, -7, -7), Qt::white, 2);
    });
    // A flow that was stopped: an amber disc with a white stop square.
    table.add(QStringLiteral("stopped_icon.png"), QSize(110, 110), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kWarning);
        const QRectF disc = QRectF(QPointF(0, 0), s).adjusted(6, 6, -6, -6);
        p.drawEllipse(disc);
        // The disc is 98 across, inset 6, and the square is 34% of that, about 33.3, centred on
        // the disc.
        const qreal side = disc.width() * 0.34;
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(disc.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), 3, 3);
    });
    // An app without an icon of its own.
    table.add(QStringLiteral("app_default.png"), QSize(56, 56), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        roundedBox(p, QRectF(QPointF(1, 1), s - QSizeF(2, 2)), 12, kGlyph);
        drawGlyph(p, QRectF(QPointF(0, 0), s), Glyph::Apps);
    });
}
