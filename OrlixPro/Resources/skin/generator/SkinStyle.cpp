/*
 * Defines the skin's shared colours and the drawing helpers that picture code calls. The helpers
 * take a painter and a target rectangle or size and place every stroke as fractions of it, so one
 * helper serves any picture size. Each one that sets a pen, brush, font or clip does so between
 * save and restore, leaving the caller's painter as it found it. phone and badgedPhone build on
 * roundedBox and pen, and runnerStrip draws a single frame from its index and the frame count.
 */
#include "SkinStyle.h"

#include <QFont>
#include <QPainterPath>

namespace SkinStyle {

const QColor kAccent(41, 144, 255);
const QColor kAccentHover(84, 168, 255);
const QColor kAccentPressed(22, 112, 214);
const QColor kAccentPale(234, 244, 255);
const QColor kAccentSoft(95, 198, 250);
const QColor kDisabled(200, 205, 210);
const QColor kGlyph(140, 150, 160);
const QColor kLine(230, 230, 230);
const QColor kBorder(190, 196, 202);
const QColor kText(72, 72, 72);
const QColor kWarning(245, 166, 35);
const QColor kSuccess(85, 179, 104);

// Round caps and joins make strokes end softly at any width.
QPen pen(const QColor &colour, qreal width)
{
    QPen result(colour, width);
    result.setCapStyle(Qt::RoundCap);
    result.setJoinStyle(Qt::RoundJoin);
    return result;
}

void roundedBox(QPainter &p, const QRectF &r, qreal radius, const QColor &fill, const QColor &outline,
                qreal outlineWidth)
{
    p.save();
    // An invalid fill colour means no fill.
    p.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    if (outline.isValid()) {
        // The stroke is centred on the path, so the rectangle is inset by half the width to keep
        // the stroke inside r. A 20 by 20 box with width 2 is drawn at (1, 1, 18, 18).
        const qreal half = outlineWidth / 2;
        p.setPen(QPen(outline, outlineWidth));
        p.drawRoundedRect(r.adjusted(half, half, -half, -half), radius, radius);
    } else {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, radius, radius);
    }
    p.restore();
}

void tick(QPainter &p, const QRectF &r, const QColor &colour, qreal width)
{
    p.save();
    p.setPen(pen(colour, width));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    // The tick's three points as fractions of r: a short stroke down to the low point, then a long
    // stroke up to the right.
    path.moveTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.52);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.78);
    path.lineTo(r.left() + r.width() * 0.86, r.top() + r.height() * 0.25);
    p.drawPath(path);
    p.restore();
}

void cross(QPainter &p, const QRectF &r, const QColor &colour, qreal width)
{
    p.save();
    p.setPen(pen(colour, width));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

void exclamation(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    const qreal w = r.width() * 0.13;
    p.setPen(pen(colour, w));
    p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.22),
               QPointF(r.center().x(), r.top() + r.height() * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.77), w * 0.65, w * 0.65);
    p.restore();
}

void questionMark(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    const qreal w = r.width() * 0.12;
    p.setPen(pen(colour, w));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(r.left() + r.width() * 0.33, r.top() + r.height() * 0.2, r.width() * 0.34, r.height() * 0.32);
    QPainterPath path;
    // Starts at 160 degrees and sweeps 250 degrees clockwise, ending at 270 degrees, the bottom of
    // the arc box. From there the stem drops to 62% of the height.
    path.arcMoveTo(arc, 160);
    path.arcTo(arc, 160, -250);
    path.lineTo(r.center().x(), r.top() + r.height() * 0.62);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.78), w * 0.65, w * 0.65);
    p.restore();
}

QRectF phone(QPainter &p, const QRectF &r, const QColor &colour, qreal width, const QColor &screen)
{
    p.save();
    const qreal radius = r.width() * 0.16;
    roundedBox(p, r, radius, Qt::white, colour, width);
    const qreal margin = r.width() * 0.08;
    // For a 50 by 100 body at the origin the margin is 4, so the screen is (4, 12, 42, 74).
    const QRectF screenRect(r.left() + margin, r.top() + r.height() * 0.12, r.width() - 2 * margin, r.height() * 0.74);
    // Without a screen colour, the screen is drawn as a thinner outline instead of a fill.
    if (screen.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(screen);
        p.drawRect(screenRect);
    } else {
        p.setPen(QPen(colour, width * 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(screenRect);
    }
    p.setPen(pen(colour, width));
    const qreal slot = r.width() * 0.18;
    p.drawLine(QPointF(r.center().x() - slot / 2, r.top() + r.height() * 0.06),
               QPointF(r.center().x() + slot / 2, r.top() + r.height() * 0.06));
    p.setBrush(Qt::NoBrush);
    const qreal button = r.height() * 0.035;
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - r.height() * 0.065), button, button);
    p.restore();
    // The screen rectangle is returned so callers can draw inside it.
    return screenRect;
}

void badgedPhone(QPainter &p, const QSizeF &s, const QColor &badge,
                 const std::function<void(QPainter &p, const QPointF &centre, qreal radius)> &glyph)
{
    // For a 100 by 100 picture the body is (24, 6, 44, 88) and the badge radius is 20. The centre
    // is (66, 76), two pixels inside the body's right edge.
    const QRectF body(s.width() * 0.24, 6, s.width() * 0.44, s.height() - 12);
    phone(p, body, kGlyph, 3, kAccentPale);
    const qreal radius = s.width() * 0.2;
    const QPointF centre(body.right() - 2, s.height() - radius - 4);
    p.save();
    // The white ring separates the badge from the phone outline beneath it.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(badge);
    p.drawEllipse(centre, radius, radius);
    p.restore();
    // Called after restore, so the glyph starts from the caller's painter state.
    glyph(p, centre, radius);
}

void centredText(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &colour, bool bold)
{
    p.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is rounded to whole pixels and never goes below 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void runnerStrip(QPainter &p, const QSizeF &s, int frame, int frames)
{
    roundedBox(p, QRectF(QPointF(0, 0), s), 3, kLine);
    const qreal runner = s.width() * 0.3;
    // x runs from -runner at frame 0 towards the right edge. With width 100 and 10 frames, runner
    // is 30, so frame 0 gives -30 and frame 5 gives 35.
    const qreal x = (s.width() + runner) * frame / frames - runner;
    QLinearGradient fill(x, 0, x + runner, 0);
    fill.setColorAt(0, kAccentSoft);
    fill.setColorAt(1, kAccent);
    p.save();
    // The clip keeps the runner inside the track while it enters and leaves.
    p.setClipRect(QRectF(QPointF(0, 0), s));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(x, 0, runner, s.height()), 3, 3);
    p.restore();
}

void productMark(QPainter &p, const QRectF &r)
{
    p.save();
    // The mark is a square on the shorter side, centred in r.
    const qreal s = qMin(r.width(), r.height());
    const QRectF square(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    QLinearGradient ground(square.topLeft(), square.bottomRight());
    ground.setColorAt(0, kAccentSoft);
    ground.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(square, s * 0.22, s * 0.22);
    // Inset by 24% on each side, so the ring's diameter is 52% of the square.
    const QRectF ring = square.adjusted(s * 0.24, s * 0.24, -s * 0.24, -s * 0.24);
    p.setPen(pen(Qt::white, s * 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    p.setPen(pen(Qt::white, s * 0.07));
    p.drawLine(QPointF(square.left() + s * 0.62, square.top() + s * 0.38),
               QPointF(square.left() + s * 0.82, square.top() + s * 0.18));
    p.restore();
}

} // namespace SkinStyle
