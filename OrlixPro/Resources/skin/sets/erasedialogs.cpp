// Pictures of the small erase dialogs: the radio buttons of the security level dialog and the
// pictures of the Find My iPhone and device-locked tips.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

namespace {

// A 12 x 12 radio button: an outlined circle, with a filled blue dot when selected.
void radio(QPainter &p, const QSizeF &s, bool selected, bool hover)
{
    const QRectF ring = QRectF(QPointF(0, 0), s).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(pen(selected || hover ? (hover ? kAccentHover : kAccent) : kBorder, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(ring);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(hover ? kAccentPressed : kAccent);
        p.drawEllipse(ring.adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

// A padlock of the given colour, centred on c, size wide.
void padlock(QPainter &p, const QPointF &c, qreal size, const QColor &colour)
{
    const QRectF body(c.x() - size / 2, c.y() - size * 0.1, size, size * 0.7);
    const qreal shackle = size * 0.32;
    p.save();
    p.setPen(pen(colour, size * 0.12));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(c.x() - shackle, body.top());
    arc.lineTo(c.x() - shackle, body.top() - size * 0.2);
    arc.arcTo(QRectF(c.x() - shackle, body.top() - size * 0.2 - shackle, 2 * shackle, 2 * shackle), 180, -180);
    arc.lineTo(c.x() + shackle, body.top());
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(body, size * 0.1, size * 0.1);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x(), body.center().y() - size * 0.05), size * 0.08, size * 0.08);
    p.drawRect(QRectF(c.x() - size * 0.03, body.center().y() - size * 0.02, size * 0.06, size * 0.16));
    p.restore();
}

} // namespace

void registerSkinImages_erasedialogs(SkinImageTable &table)
{
    const struct
    {
        const char *name;
        bool selected;
        bool hover;
    } radios[] = {{"radio_normal.png", false, false},
                  {"radio_hover.png", false, true},
                  {"radio_selected.png", true, false},
                  {"radio_pressing.png", true, true}};
    for (const auto &look : radios) {
        const bool selected = look.selected;
        const bool hover = look.hover;
        table.add(QLatin1String(look.name), QSize(12, 12),
                  [selected, hover](QPainter &p, const QSizeF &s) { radio(p, s, selected, hover); });
    }

    // Find My iPhone: a phone whose screen shows a location pin with a slash through it.
    table.add(QStringLiteral("all_find_iphone.png"), QSize(158, 159), [](QPainter &p, const QSizeF &s) {
        const QRectF body(s.width() * 0.28, 6, s.width() * 0.44, s.height() - 12);
        const QRectF screen = phone(p, body, kGlyph, 3, kAccentPale);
        const QPointF c = screen.center();
        const qreal r = screen.width() * 0.22;
        QPainterPath pin;
        pin.moveTo(c.x(), c.y() + r * 1.7);
        pin.arcTo(QRectF(c.x() - r, c.y() - r * 1.2, 2 * r, 2 * r), 220, -260);
        pin.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(pin);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x(), c.y() - r * 0.2), r * 0.4, r * 0.4);
        p.setPen(pen(kWarning, 4));
        p.drawLine(QPointF(c.x() - r * 1.4, c.y() - r * 1.5), QPointF(c.x() + r * 1.4, c.y() + r * 1.9));
    });

    // Device locked: a phone whose screen shows a padlock and a row of passcode dots.
    table.add(QStringLiteral("all_screen_unlocked.png"), QSize(158, 159), [](QPainter &p, const QSizeF &s) {
        const QRectF body(s.width() * 0.28, 6, s.width() * 0.44, s.height() - 12);
        const QRectF screen = phone(p, body, kGlyph, 3, kAccentPale);
        const QPointF c = screen.center();
        padlock(p, QPointF(c.x(), c.y() - screen.height() * 0.12), screen.width() * 0.42, kAccent);
        p.setPen(Qt::NoPen);
        p.setBrush(kGlyph);
        const qreal dot = screen.width() * 0.05;
        for (int i = 0; i < 4; ++i) {
            p.drawEllipse(QPointF(c.x() + (i - 1.5) * dot * 3.2, c.y() + screen.height() * 0.28), dot, dot);
        }
    });
}
