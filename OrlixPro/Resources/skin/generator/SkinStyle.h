#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <functional>

// The one look of the skin: flat shapes, white bodies, a single accent blue, grey for disabled.
namespace SkinStyle {

extern const QColor kAccent;        // rgb(41, 144, 255), the blue of texts and links
extern const QColor kAccentHover;   // lighter, under the pointer
extern const QColor kAccentPressed; // darker, while pressed
extern const QColor kAccentPale;    // pale blue grounds (selected tabs, hovered rows)
extern const QColor kAccentSoft;    // light blue of strips and gradients
extern const QColor kDisabled;      // grey bodies of disabled controls
extern const QColor kGlyph;         // grey of unselected glyphs
extern const QColor kLine;          // hairlines and tracks
extern const QColor kBorder;        // outlines of boxes
extern const QColor kText;          // dark grey text
extern const QColor kWarning;       // amber of warning signs
extern const QColor kSuccess;       // green of success marks

QPen pen(const QColor &colour, qreal width);
void roundedBox(QPainter &p, const QRectF &r, qreal radius, const QColor &fill, const QColor &outline = QColor(),
                qreal outlineWidth = 1.0);
void tick(QPainter &p, const QRectF &r, const QColor &colour, qreal width);
void cross(QPainter &p, const QRectF &r, const QColor &colour, qreal width);
void exclamation(QPainter &p, const QRectF &r, const QColor &colour);
void questionMark(QPainter &p, const QRectF &r, const QColor &colour);
// A phone outline with speaker slot and home button; returns the screen rectangle.
QRectF phone(QPainter &p, const QRectF &r, const QColor &colour, qreal width, const QColor &screen = QColor());
// The big picture of a confirmation page: a phone with a round badge of colour over its lower right
// corner; glyph draws the badge's sign around the badge's centre and radius.
void badgedPhone(QPainter &p, const QSizeF &s, const QColor &badge,
                 const std::function<void(QPainter &p, const QPointF &centre, qreal radius)> &glyph);
void centredText(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, const QColor &colour,
                 bool bold = true);
// One frame of a loading strip: a light runner crossing a grey track, frame of frames.
void runnerStrip(QPainter &p, const QSizeF &s, int frame, int frames);
// The product mark: a blue rounded square with a white ring and a sweep across it.
void productMark(QPainter &p, const QRectF &r);

} // namespace SkinStyle
