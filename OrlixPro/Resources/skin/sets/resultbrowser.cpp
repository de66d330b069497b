// Pictures of the result browser of the record-erasing features: the category pictures of the
// tree (each with a grey twin for an empty category), the Stop and Back buttons, the loading strip,
// the scanning animation of the right pane and its empty-result picture.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>
#include <QtMath>

using namespace SkinStyle;

namespace {

// The glyph drawn in white on a category picture's coloured tile.
enum class Glyph {
    // Each enumerator needs its own case in drawGlyph's switch, which has no default, so a value
    // without a case leaves its tile with no glyph.
    Message,
    Contact,
    Calendar,
    CallHistory,
    Note,
    Safari,
    Bookmark,
    Photo,
    Voice,
    Kik,
    Viber,
    Line,
    WhatsApp,
    WeChat
};

// Draws a speech bubble as one path: a rounded rectangle with corner radius 0.45 of its height,
// united with a triangular tail a quarter of the width in from the chosen edge. It uses whatever
// pen and brush the caller set. The tail's base starts 1 px above the bottom so the two shapes
// overlap and the union shows no seam. For r 10 wide and 7 high with tailLeft, the corner radius
// is 3.15, x is left + 2.5, and the tip sits at left + 0.7, 2.1 below the bottom.
void bubble(QPainter &p, const QRectF &r, bool tailLeft)
{
    QPainterPath path;
    path.addRoundedRect(r, r.height() * 0.45, r.height() * 0.45);
    const qreal x = tailLeft ? r.left() + r.width() * 0.25 : r.right() - r.width() * 0.25;
    QPainterPath tail;
    tail.moveTo(x - r.width() * 0.08, r.bottom() - 1);
    tail.lineTo(x + (tailLeft ? -r.width() * 0.18 : r.width() * 0.18), r.bottom() + r.height() * 0.3);
    tail.lineTo(x + r.width() * 0.1, r.bottom() - 1);
    tail.closeSubpath();
    p.drawPath(path.united(tail));
}

// Strokes one cubic curve as a handset in a white pen of the given width, with no fill. It leaves
// that pen and brush set, so any shape drawn after it in the same glyph case is outlined, not
// filled; drawGlyph's restore keeps this from reaching the caller.
void handset(QPainter &p, const QRectF &r, qreal width)
{
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1);
    path.cubicTo(r.left(), r.top() + r.height() * 0.4, r.left() + r.width() * 0.55, r.bottom(),
                 r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.2);
    p.setPen(pen(Qt::white, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// All sizes are in u, a sixteenth of the tile width, so each glyph scales with the tile. A 26 px
// picture has a 24 px tile after the 1 px inset, so u is 1.5. The save and restore keep the pen
// and brush changes made in the cases from leaking to the caller.
void drawGlyph(QPainter &p, const QRectF &t, Glyph glyph)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF c = t.center();
    const qreal u = t.width() / 16; // one sixteenth of the tile
    switch (glyph) {
    case Glyph::Message:
        bubble(p, QRectF(t.left() + 3 * u, t.top() + 4 * u, 10 * u, 7 * u), true);
        break;
    case Glyph::Contact:
        p.drawEllipse(QPointF(c.x(), t.top() + 6 * u), 2.6 * u, 2.6 * u);
        // Angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the ellipse:
        // the shoulders under the head.
        p.drawPie(QRectF(c.x() - 5 * u, t.top() + 9.5 * u, 10 * u, 8 * u), 0, 180 * 16);
        break;
    case Glyph::Calendar: {
        const QRectF page(t.left() + 3.5 * u, t.top() + 4 * u, 9 * u, 8.5 * u);
        p.drawRoundedRect(page, u, u);
        // A translucent dark strip across the page marks the calendar's header.
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRect(QRectF(page.left(), page.top() + 2.5 * u, page.width(), 0.8 * u));
        p.setBrush(Qt::white);
        break;
    }
    case Glyph::CallHistory:
        handset(p, QRectF(t.left() + 4 * u, t.top() + 3.5 * u, 8 * u, 9 * u), 2.2 * u);
        break;
    case Glyph::Note: {
        p.drawRoundedRect(QRectF(t.left() + 4 * u, t.top() + 3 * u, 8 * u, 10 * u), u, u);
        // The page is filled first; the ruled lines are then stroked over it in a faint dark pen.
        p.setPen(pen(QColor(0, 0, 0, 80), 0.7 * u));
        for (int i = 0; i < 3; ++i) {
            // The three lines fall at 6, 8.2 and 10.4 units from the tile's top.
            const qreal y = t.top() + (6 + 2.2 * i) * u;
            p.drawLine(QPointF(t.left() + 5.5 * u, y), QPointF(t.left() + 10.5 * u, y));
        }
        break;
    }
    case Glyph::Safari: {
        p.setPen(pen(Qt::white, 1.2 * u));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 5 * u, 5 * u);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A broad needle, so that the compass does not read as a crossed-out circle.
        QPainterPath needle;
        needle.moveTo(c.x() + 2.6 * u, c.y() - 2.6 * u);
        needle.lineTo(c.x() + 1.4 * u, c.y() + 1.4 * u);
        needle.lineTo(c.x() - 2.6 * u, c.y() + 2.6 * u);
        needle.lineTo(c.x() - 1.4 * u, c.y() - 1.4 * u);
        needle.closeSubpath();
        p.drawPath(needle);
        break;
    }
    case Glyph::Bookmark: {
        QPainterPath ribbon;
        ribbon.moveTo(t.left() + 5 * u, t.top() + 3 * u);
        ribbon.lineTo(t.left() + 11 * u, t.top() + 3 * u);
        ribbon.lineTo(t.left() + 11 * u, t.top() + 13 * u);
        ribbon.lineTo(c.x(), t.top() + 10 * u);
        ribbon.lineTo(t.left() + 5 * u, t.top() + 13 * u);
        ribbon.closeSubpath();
        p.drawPath(ribbon);
        break;
    }
    case Glyph::Photo: {
        QPainterPath hills;
        hills.moveTo(t.left() + 3 * u, t.top() + 12 * u);
        hills.lineTo(t.left() + 7 * u, t.top() + 6.5 * u);
        hills.lineTo(t.left() + 9.5 * u, t.top() + 9.5 * u);
        hills.lineTo(t.left() + 11 * u, t.top() + 8 * u);
        hills.lineTo(t.left() + 13 * u, t.top() + 12 * u);
        hills.closeSubpath();
        p.drawPath(hills);
        p.drawEllipse(QPointF(t.left() + 11 * u, t.top() + 4.8 * u), 1.4 * u, 1.4 * u);
        break;
    }
    case Glyph::Voice:
        // The corner radius equals half the width, so the capsule has fully round ends.
        p.drawRoundedRect(QRectF(c.x() - 1.8 * u, t.top() + 3 * u, 3.6 * u, 6.5 * u), 1.8 * u, 1.8 * u);
        p.setPen(pen(Qt::white, 1.1 * u));
        p.setBrush(Qt::NoBrush);
        // Qt counts angles anticlockwise from three o'clock, so the arc from 200 to 340 degrees is
        // the cradle under the capsule.
        p.drawArc(QRectF(c.x() - 3.6 * u, t.top() + 4 * u, 7.2 * u, 7.5 * u), 200 * 16, 140 * 16);
        p.drawLine(QPointF(c.x(), t.top() + 11.5 * u), QPointF(c.x(), t.top() + 13 * u));
        break;
    case Glyph::Kik:
        centredText(p, t, QStringLiteral("kik"), 6.5 * u, Qt::white);
        break;
    case Glyph::Viber:
        // The outline pen and empty brush are set before bubble, so this bubble is outlined, not
        // filled; handset then sets its own thinner pen.
        p.setPen(pen(Qt::white, 1.2 * u));
        p.setBrush(Qt::NoBrush);
        bubble(p, QRectF(t.left() + 3.5 * u, t.top() + 3.5 * u, 9 * u, 8 * u), true);
        handset(p, QRectF(t.left() + 6 * u, t.top() + 5.5 * u, 4.5 * u, 4.5 * u), 1.2 * u);
        break;
    case Glyph::Line:
        bubble(p, QRectF(t.left() + 2.5 * u, t.top() + 3.5 * u, 11 * u, 8 * u), false);
        // The text uses the bubble's own rectangle, so it is centred on the filled bubble, in
        // translucent black.
        centredText(p, QRectF(t.left() + 2.5 * u, t.top() + 3.5 * u, 11 * u, 8 * u), QStringLiteral("LINE"), 3.2 * u,
                    QColor(0, 0, 0, 150));
        break;
    case Glyph::WhatsApp:
        p.setPen(pen(Qt::white, 1.2 * u));
        p.setBrush(Qt::NoBrush);
        // An outlined ring with the handset curve inside it.
        p.drawEllipse(c, 4.8 * u, 4.8 * u);
        handset(p, QRectF(c.x() - 2.2 * u, c.y() - 2.2 * u, 4.4 * u, 4.4 * u), 1.2 * u);
        break;
    case Glyph::WeChat:
        // The first bubble is filled white; the second, still drawn with the white brush, overlaps
        // it, and its faint dark outline is what separates the two.
        p.drawEllipse(QRectF(t.left() + 2.5 * u, t.top() + 3.5 * u, 8 * u, 6.5 * u));
        p.setPen(pen(QColor(0, 0, 0, 60), 0.5 * u));
        p.drawEllipse(QRectF(t.left() + 6.5 * u, t.top() + 6.5 * u, 7 * u, 6 * u));
        break;
    }
    p.restore();
}

// A category picture: a rounded tile in the category's colour (grey when the category is empty)
// with its white glyph.
void categoryPicture(QPainter &p, const QSizeF &s, const QColor &colour, Glyph glyph)
{
    // The tile is inset 1 px on every side; its corner radius is 0.22 of the picture width, about
    // 5.7 px at 26 px.
    const QRectF tile = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    roundedBox(p, tile, s.width() * 0.22, colour);
    drawGlyph(p, tile, glyph);
}

// A 110 x 30 Back button: a left arrow before the text, which the button draws itself. The arrow
// sits nearer the edge on the Italian pictures, whose text is longer.
void backButton(QPainter &p, const QSizeF &s, const QColor &ground, const QColor &outline, const QColor &arrow,
                qreal arrowX)
{
    roundedBox(p, QRectF(QPointF(0, 0), s), 4, ground, outline, 1.0);
    // The chevron points left: its tip is at arrowX and its arms reach 4 px right and 5 px above
    // and below the centre line.
    QPainterPath chevron;
    const qreal y = s.height() / 2;
    chevron.moveTo(arrowX + 4, y - 5);
    chevron.lineTo(arrowX, y);
    chevron.lineTo(arrowX + 4, y + 5);
    // The save and restore keep the chevron's pen and empty brush from reaching later drawing.
    p.save();
    p.setPen(pen(arrow, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
    p.restore();
}

// The 60 x 24 Stop button: a small square before the text " Stop".
void stopButton(QPainter &p, const QSizeF &s, const QColor &ground)
{
    roundedBox(p, QRectF(QPointF(0, 0), s), 4, ground);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A 7 px square 7 px from the left, centred vertically: at 24 px height its top is at 8.5.
    p.drawRoundedRect(QRectF(7, s.height() / 2 - 3.5, 7, 7), 1.2, 1.2);
    p.restore();
}

// The right pane's scanning picture: a phone whose screen holds record lines and, while scanning,
// a magnifier that circles over them.
void scanningPhone(QPainter &p, const QSizeF &s, int frame, int frames, bool empty)
{
    // The body is 46% wide and centred across; for 220 x 230 it spans x 59.4 to 160.6 and y 13.8
    // to 216.2.
    const QRectF body(s.width() * 0.27, s.height() * 0.06, s.width() * 0.46, s.height() * 0.88);
    // The screen rectangle phone returns is where the tray, the record lines and the magnifier are
    // placed. Empty pictures use the grey glyph colour and a light grey screen.
    const QRectF screen = phone(p, body, empty ? kGlyph : kAccent, 3, empty ? QColor(245, 246, 248) : kAccentPale);
    p.save();
    if (empty) {
        // An empty tray on the screen.
        const QPointF c = screen.center();
        const qreal w = screen.width() * 0.6;
        QPainterPath tray;
        tray.moveTo(c.x() - w / 2, c.y() - w * 0.05);
        tray.lineTo(c.x() - w * 0.3, c.y() - w * 0.35);
        tray.lineTo(c.x() + w * 0.3, c.y() - w * 0.35);
        tray.lineTo(c.x() + w / 2, c.y() - w * 0.05);
        tray.lineTo(c.x() + w / 2, c.y() + w * 0.3);
        tray.lineTo(c.x() - w / 2, c.y() + w * 0.3);
        tray.closeSubpath();
        p.setPen(pen(kGlyph, 2.5));
        p.setBrush(Qt::white);
        p.drawPath(tray);
        // These lines trace the tray's inner opening: rim to a notch, down to the dip, across it,
        // and back up to the other rim.
        p.drawLine(QPointF(c.x() - w / 2, c.y() - w * 0.05), QPointF(c.x() - w * 0.18, c.y() - w * 0.05));
        p.drawLine(QPointF(c.x() + w * 0.18, c.y() - w * 0.05), QPointF(c.x() + w / 2, c.y() - w * 0.05));
        p.drawLine(QPointF(c.x() - w * 0.18, c.y() - w * 0.05), QPointF(c.x() - w * 0.12, c.y() + w * 0.08));
        p.drawLine(QPointF(c.x() - w * 0.12, c.y() + w * 0.08), QPointF(c.x() + w * 0.12, c.y() + w * 0.08));
        p.drawLine(QPointF(c.x() + w * 0.12, c.y() + w * 0.08), QPointF(c.x() + w * 0.18, c.y() - w * 0.05));
        p.restore();
        return;
    }
    // Record lines: a dot and a bar per line.
    p.setPen(Qt::NoPen);
    // Six lines from 12% to 82% of the screen's height, 14% apart. The bar widths cycle through
    // 0.55, 0.45 and 0.35 of the screen width by i % 3.
    for (int i = 0; i < 6; ++i) {
        const qreal y = screen.top() + screen.height() * (0.12 + i * 0.14);
        p.setBrush(kAccentSoft);
        p.drawEllipse(QPointF(screen.left() + screen.width() * 0.16, y), 4, 4);
        p.setBrush(kBorder);
        p.drawRoundedRect(
            QRectF(screen.left() + screen.width() * 0.3, y - 2.5, screen.width() * (0.55 - (i % 3) * 0.1), 5), 2.5,
            2.5);
    }
    // The magnifier goes round once over the animation's frames.
    const qreal angle = 2 * M_PI * frame / frames;
    // The lens moves on an ellipse 0.18 of the screen width across and 0.2 of its height up and
    // down; since y grows downward, frame 4 of 16 (a quarter turn) puts it directly below the
    // centre.
    const QPointF lens(screen.center().x() + screen.width() * 0.18 * qCos(angle),
                       screen.center().y() + screen.height() * 0.2 * qSin(angle));
    const qreal r = screen.width() * 0.2;
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(pen(kAccent, 4));
    p.drawEllipse(lens, r, r);
    p.setPen(pen(kAccentPressed, 6));
    // The handle runs at 45 degrees from 0.72r on each axis, about 1.02r from the centre and so
    // just outside the ring, out to 1.45r.
    p.drawLine(lens + QPointF(r * 0.72, r * 0.72), lens + QPointF(r * 1.45, r * 1.45));
    p.restore();
}

} // namespace

// Adds every picture of the result browser to the table, each under the exact file name the
// browser asks for.
void registerSkinImages_resultbrowser(SkinImageTable &table)
{
    // Category pictures of the tree, each with the grey twin an empty category shows. Both names are
    // written out whole, as the browser uses them.
    const struct
    {
        const char *name;
        const char *emptyName;
        QColor colour;
        Glyph glyph;
    } categories[] = {
        {"erase_scan_message.png", "erase_scan_message_no_data.png", QColor(76, 217, 100), Glyph::Message},
        {"erase_scan_contact.png", "erase_scan_contact_no_data.png", QColor(142, 142, 147), Glyph::Contact},
        {"erase_scan_calendar.png", "erase_scan_calendar_no_data.png", QColor(255, 90, 80), Glyph::Calendar},
        {"erase_scan_call_history.png", "erase_scan_call_history_no_data.png", QColor(52, 199, 89), Glyph::CallHistory},
        {"erase_scan_note.png", "erase_scan_note_no_data.png", QColor(255, 184, 0), Glyph::Note},
        {"erase_scan_safari.png", "erase_scan_safari_no_data.png", QColor(41, 144, 255), Glyph::Safari},
        {"erase_scan_bookmark.png", "erase_scan_bookmark_no_data.png", QColor(88, 86, 214), Glyph::Bookmark},
        {"erase_scan_photo.png", "erase_scan_photo_no_data.png", QColor(255, 149, 0), Glyph::Photo},
        {"erase_scan_voice.png", "erase_scan_voice_no_data.png", QColor(255, 59, 48), Glyph::Voice},
        {"erase_scan_kik.png", "erase_scan_kik_no_data.png", QColor(92, 184, 0), Glyph::Kik},
        {"erase_scan_viber.png", "erase_scan_viber_no_data.png", QColor(115, 96, 242), Glyph::Viber},
        {"erase_scan_line.png", "erase_scan_line_no_data.png", QColor(0, 185, 0), Glyph::Line},
        {"erase_scan_whatsapp.png", "erase_scan_whatsapp_no_data.png", QColor(37, 211, 102), Glyph::WhatsApp},
        {"erase_scan_wechat.png", "erase_scan_wechat_no_data.png", QColor(9, 187, 7), Glyph::WeChat},
    };
    // Each category adds two 26 x 26 pictures: the coloured one and a twin with the same glyph on
    // the disabled grey.
    for (const auto &category : categories) {
        // The fields are copied into locals and captured by value, so each drawing function
        // carries its own colour and glyph and does not depend on the loop variable.
        const QColor colour = category.colour;
        const Glyph glyph = category.glyph;
        table.add(QLatin1String(category.name), QSize(26, 26),
                  [colour, glyph](QPainter &p, const QSizeF &s) { categoryPicture(p, s, colour, glyph); });
        table.add(QLatin1String(category.emptyName), QSize(26, 26),
                  [glyph](QPainter &p, const QSizeF &s) { categoryPicture(p, s, kDisabled, glyph); });
    }

    // Back button pictures of the Italian interface; the others are drawn with the shared erase pages.
    const struct
    {
        const char *name;
        QColor ground;
        QColor outline;
        QColor arrow;
    } italianBack[] = {
        {"back_button_normal_it.png", Qt::white, kAccent, kAccent},
        {"back_button_hover_it.png", kAccentHover, QColor(), Qt::white},
        {"back_button_pressing_it.png", kAccentPressed, QColor(), Qt::white},
        {"back_button_disable_it.png", kDisabled, QColor(), Qt::white},
    };
    // The Italian pictures put the chevron 8 px from the left edge; the plain ones below use 18.
    for (const auto &look : italianBack) {
        const QColor ground = look.ground;
        const QColor outline = look.outline;
        const QColor arrow = look.arrow;
        table.add(QLatin1String(look.name), QSize(110, 30), [ground, outline, arrow](QPainter &p, const QSizeF &s) {
            backButton(p, s, ground, outline, arrow, 8);
        });
    }

    table.add(QStringLiteral("stop_button_normal.png"), QSize(60, 24),
              [](QPainter &p, const QSizeF &s) { stopButton(p, s, kAccent); });
    table.add(QStringLiteral("stop_button_hover.png"), QSize(60, 24),
              [](QPainter &p, const QSizeF &s) { stopButton(p, s, kAccentHover); });
    table.add(QStringLiteral("stop_button_pressing.png"), QSize(60, 24),
              [](QPainter &p, const QSizeF &s) { stopButton(p, s, kAccentPressed); });

    // The loading strip under the status text.
    table.addAnimation(QStringLiteral("cache_clean_process_540x6.gif"), QSize(540, 6), 18, 80,
                       [](QPainter &p, const QSizeF &s, int frame) { runnerStrip(p, s, frame, 18); });

    // The 16 passed to scanningPhone must match the animation's 16 frames, or the magnifier would
    // not finish exactly one circle when the animation loops.
    table.addAnimation(QStringLiteral("erase_scanning_data.gif"), QSize(220, 230), 16, 90,
                       [](QPainter &p, const QSizeF &s, int frame) { scanningPhone(p, s, frame, 16, false); });
    // The no-data picture is one still frame; frames is 1 only to fill the parameter, since the
    // empty branch returns before the angle is computed.
    table.add(QStringLiteral("erase_scanning_no_data.png"), QSize(220, 230),
              [](QPainter &p, const QSizeF &s) { scanningPhone(p, s, 0, 1, true); });

    // The plain Back pictures, also the Home button of the erase pages.
    const struct
    {
        const char *name;
        QColor ground;
        QColor outline;
        QColor arrow;
    } plainBack[] = {
        {"back_button_normal.png", Qt::white, kAccent, kAccent},
        {"back_button_hover.png", kAccentHover, QColor(), Qt::white},
        {"back_button_pressing.png", kAccentPressed, QColor(), Qt::white},
        {"back_button_disable.png", kDisabled, QColor(), Qt::white},
    };
    // The same four looks as the Italian set, differing only in the chevron's 18 px offset.
    for (const auto &look : plainBack) {
        const QColor ground = look.ground;
        const QColor outline = look.outline;
        const QColor arrow = look.arrow;
        table.add(QLatin1String(look.name), QSize(110, 30), [ground, outline, arrow](QPainter &p, const QSizeF &s) {
            backButton(p, s, ground, outline, arrow, 18);
        });
    }
}
