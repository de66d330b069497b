// Pictures of the device connection pages: the connection animations, the three troubleshooting
// methods, the back button and the help mark.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>
#include <QtMath>

using namespace SkinStyle;

namespace {

// A cable with a plug head whose tip is at tipY, hanging from the bottom of the picture.
void cable(QPainter &p, const QSizeF &s, qreal tipY, const QColor &c)
{
    // Draws a vertical cable centred across the picture with its plug head on top; save and
    // restore leave the caller's pen and brush as they were. With tipY 0 the prongs span 0 to 7,
    // the head 6 to 26 and the wire starts at 22, so each part overlaps the next and no gap shows.
    const qreal x = s.width() / 2;
    p.save();
    p.setPen(pen(c, 4));
    p.drawLine(QPointF(x, tipY + 22), QPointF(x, s.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(x - 9, tipY + 6, 18, 20), 3, 3);
    p.drawRect(QRectF(x - 5, tipY, 10, 7));
    p.restore();
}

// Shared by both connection animations, so the phone and the plug line up in each; for 150 x 364
// it is x 18, y 8, 114 wide and about 233 high, ending near y 241.
QRectF phoneBody(const QSizeF &s)
{
    return QRectF(s.width() * 0.12, 8, s.width() * 0.76, s.height() * 0.64);
}

// A blue disc of radius 16 with the number in white; the text box is the disc's own 32 x 32
// bounding square, so the digit is centred on it.
void numberBadge(QPainter &p, const QPointF &centre, int number)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(centre, 16, 16);
    p.restore();
    centredText(p, QRectF(centre.x() - 16, centre.y() - 16, 32, 32), QString::number(number), 18, Qt::white);
}

// A trident: a stem size long centred on c, an arrowhead above its top, a dot at its foot and two
// branches ending in a disc on the left and a square on the right.
void usbSymbol(QPainter &p, const QPointF &c, qreal size, const QColor &colour)
{
    p.save();
    p.setPen(pen(colour, size * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x(), c.y() - size / 2), QPointF(c.x(), c.y() + size / 2));
    p.drawLine(QPointF(c.x(), c.y() + size * 0.1), QPointF(c.x() - size * 0.3, c.y() - size * 0.1));
    p.drawLine(QPointF(c.x(), c.y() + size * 0.25), QPointF(c.x() + size * 0.3, c.y() + size * 0.05));
    p.setBrush(colour);
    p.drawEllipse(QPointF(c.x(), c.y() + size / 2), size * 0.08, size * 0.08);
    p.drawRect(QRectF(c.x() + size * 0.24, c.y() - size * 0.05, size * 0.12, size * 0.12));
    p.drawEllipse(QPointF(c.x() - size * 0.3, c.y() - size * 0.14), size * 0.07, size * 0.07);
    QPainterPath head;
    head.moveTo(c.x(), c.y() - size / 2 - size * 0.1);
    head.lineTo(c.x() - size * 0.1, c.y() - size / 2 + size * 0.05);
    head.lineTo(c.x() + size * 0.1, c.y() - size / 2 + size * 0.05);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

void musicNote(QPainter &p, const QPointF &c, qreal size, const QColor &colour)
{
    p.save();
    p.setPen(pen(colour, size * 0.08));
    p.setBrush(colour);
    p.drawEllipse(QPointF(c.x() - size * 0.25, c.y() + size * 0.3), size * 0.14, size * 0.11);
    p.drawEllipse(QPointF(c.x() + size * 0.25, c.y() + size * 0.2), size * 0.14, size * 0.11);
    p.drawLine(QPointF(c.x() - size * 0.12, c.y() + size * 0.3), QPointF(c.x() - size * 0.12, c.y() - size * 0.35));
    p.drawLine(QPointF(c.x() + size * 0.38, c.y() + size * 0.2), QPointF(c.x() + size * 0.38, c.y() - size * 0.45));
    p.drawLine(QPointF(c.x() - size * 0.12, c.y() - size * 0.35), QPointF(c.x() + size * 0.38, c.y() - size * 0.45));
    p.restore();
}

// A filled triangle size wide and high, centred on c, with a white exclamation mark whose box is
// moved down by 0.12 of size, about 3 px for the 26 used below, towards the wider base.
void warningBadge(QPainter &p, const QPointF &c, qreal size)
{
    QPainterPath triangle;
    triangle.moveTo(c.x(), c.y() - size / 2);
    triangle.lineTo(c.x() + size / 2, c.y() + size / 2);
    triangle.lineTo(c.x() - size / 2, c.y() + size / 2);
    triangle.closeSubpath();
    p.save();
    p.setPen(pen(kWarning, 2));
    p.setBrush(kWarning);
    p.drawPath(triangle);
    p.restore();
    exclamation(p, QRectF(c.x() - size / 2, c.y() - size / 2 + size * 0.12, size, size), Qt::white);
}

// An invalid colour, as back_normal passes with QColor(), gives a white disc outlined in kBorder;
// a valid one fills the disc with no outline. The 1 px inset keeps the outline inside the picture.
// On 40 x 40 the chevron runs from (22.4, 12) through (16, 20) to (22.4, 28), stroked only.
void backButton(QPainter &p, const QSizeF &s, const QColor &ground, const QColor &arrow)
{
    p.setPen(ground.isValid() ? Qt::NoPen : QPen(kBorder, 1.2));
    p.setBrush(ground.isValid() ? QBrush(ground) : QBrush(Qt::white));
    p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1));
    QPainterPath chevron;
    chevron.moveTo(s.width() * 0.56, s.height() * 0.3);
    chevron.lineTo(s.width() * 0.4, s.height() * 0.5);
    chevron.lineTo(s.width() * 0.56, s.height() * 0.7);
    p.setPen(pen(arrow, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

} // namespace

void registerSkinImages_deviceconnect(SkinImageTable &table)
{
    // Waiting for a device: the plug rises towards the phone and drops back.
    table.addAnimation(QStringLiteral("device_not_connect.gif"), QSize(150, 364), 14, 90,
                       [](QPainter &p, const QSizeF &s, int frame) {
                           const QRectF body = phoneBody(s);
                           phone(p, body, kGlyph, 3);
                           // travel eases from 0 at frame 0 to 40 at frame 7 and back; the period
                           // of 14 matches the count given above, so the last frame leads smoothly
                           // into the first. With the body ending near 241, the tip moves between
                           // about 291 and 251, never reaching the phone.
                           const qreal travel = 40 * (1 - qCos(frame * 2 * M_PI / 14)) / 2;
                           cable(p, s, body.bottom() + 50 - travel, kGlyph);
                       });
    // Connecting: the cable is in, and a blue arc turns on the screen.
    table.addAnimation(QStringLiteral("device_connect.gif"), QSize(150, 364), 12, 90,
                       [](QPainter &p, const QSizeF &s, int frame) {
                           const QRectF body = phoneBody(s);
                           const QRectF screen = phone(p, body, kAccent, 3);
                           // The tip sits 2 px above the body's bottom, so the prongs overlap the
                           // phone and the plug looks inserted.
                           cable(p, s, body.bottom() - 2, kAccent);
                           const qreal r = screen.width() * 0.22;
                           const QRectF ring(screen.center().x() - r, screen.center().y() - r, 2 * r, 2 * r);
                           // The grey full circle goes first as the track, then the blue arc over
                           // it.
                           p.setPen(pen(kLine, 5));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(ring);
                           p.setPen(pen(kAccent, 5));
                           // Angles are in sixteenths of a degree and negative turns clockwise:
                           // each frame moves the 100° arc 30° on, and 12 frames make exactly one
                           // turn.
                           p.drawArc(ring, -frame * 30 * 16, 100 * 16);
                       });

    // The three ways to get a device recognised.
    table.add(QStringLiteral("method1.png"), QSize(210, 300), [](QPainter &p, const QSizeF &s) {
        const QRectF body(s.width() * 0.25, 20, s.width() * 0.5, s.height() * 0.62);
        phone(p, body, kGlyph, 2.5);
        cable(p, s, body.bottom() - 2, kAccent);
        // The badge, radius 16 at (26, 26), ends at x 42, left of the phone, which starts at 52.5
        // in these 210-wide pictures.
        numberBadge(p, QPointF(26, 26), 1);
    });
    table.add(QStringLiteral("method2.png"), QSize(210, 300), [](QPainter &p, const QSizeF &s) {
        const QRectF body(s.width() * 0.25, 20, s.width() * 0.5, s.height() * 0.62);
        const QRectF screen = phone(p, body, kGlyph, 2.5);
        usbSymbol(p, screen.center(), screen.width() * 0.6, kAccent);
        numberBadge(p, QPointF(26, 26), 2);
    });
    table.add(QStringLiteral("method3.png"), QSize(210, 300), [](QPainter &p, const QSizeF &s) {
        const QRectF body(s.width() * 0.25, 20, s.width() * 0.5, s.height() * 0.62);
        const QRectF screen = phone(p, body, kGlyph, 2.5);
        musicNote(p, QPointF(screen.center().x(), screen.center().y() - 12), screen.width() * 0.5, kAccent);
        warningBadge(p, QPointF(screen.center().x(), screen.center().y() + 36), 26);
        numberBadge(p, QPointF(26, 26), 3);
    });

    table.add(QStringLiteral("back_normal.png"), QSize(40, 40),
              [](QPainter &p, const QSizeF &s) { backButton(p, s, QColor(), kGlyph); });
    table.add(QStringLiteral("back_hover.png"), QSize(40, 40),
              [](QPainter &p, const QSizeF &s) { backButton(p, s, kAccent, Qt::white); });
    table.add(QStringLiteral("back_pressing.png"), QSize(40, 40),
              [](QPainter &p, const QSizeF &s) { backButton(p, s, kAccentPressed, Qt::white); });

    table.add(QStringLiteral("question_mark.png"), QSize(16, 16), [](QPainter &p, const QSizeF &s) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5));
        questionMark(p, QRectF(QPointF(0, 0), s), Qt::white);
    });
}
