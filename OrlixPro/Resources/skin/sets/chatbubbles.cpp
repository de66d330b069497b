// Pictures of chat bubbles: the stand-in of a picture that cannot be read, and the fixed pictures
// of a video, a voice message and a contact card, sent (blue) and received (grey).

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

namespace {

const QColor kSentGround(127, 188, 255);
const QColor kReceivedGround(230, 230, 230);

// Three arcs of a sound wave spreading from c to the right (or to the left when mirrored).
void soundWaves(QPainter &p, const QPointF &c, qreal size, const QColor &colour, bool toLeft)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, size * 0.12, size * 0.12);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(colour, size * 0.11));
    const qreal start = toLeft ? 135 : -45;
    for (int ring = 1; ring <= 2; ++ring) {
        const qreal r = size * 0.32 * ring;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), 90 * 16);
    }
    p.restore();
}

// A voice message: a rounded bubble with the sound waves at the sender's end and a length mark.
void voiceBubble(QPainter &p, const QSizeF &s, bool sent)
{
    const QRectF body(0.5, 0.5, s.width() - 1, s.height() - 1);
    roundedBox(p, body, s.height() / 2.5, sent ? kSentGround : kReceivedGround);
    const QColor ink = sent ? Qt::white : kText;
    const qreal size = s.height() * 0.6;
    const QPointF waves(sent ? s.width() - s.height() * 0.55 : s.height() * 0.55, s.height() / 2);
    soundWaves(p, waves, size, ink, sent);
    // A row of short bars for the recording, on the other side of the waves.
    p.setPen(pen(ink, 2));
    const qreal left = sent ? s.height() * 0.5 : s.height() * 1.2;
    for (int bar = 0; bar < 5; ++bar) {
        const qreal height = s.height() * (bar % 2 ? 0.18 : 0.32);
        const qreal x = left + bar * s.height() * 0.28;
        p.drawLine(QPointF(x, s.height() / 2 - height), QPointF(x, s.height() / 2 + height));
    }
}

// A contact card: a card with a head-and-shoulders figure and three lines of text.
void businessCard(QPainter &p, const QSizeF &s, bool sent)
{
    const QRectF card(0.5, 0.5, s.width() - 1, s.height() - 1);
    roundedBox(p, card, 8, sent ? kSentGround : kReceivedGround);
    const QColor ink = sent ? Qt::white : kGlyph;
    const QRectF photo(card.left() + 10, card.top() + 10, s.height() - 20, s.height() - 20);
    roundedBox(p, photo, 4, sent ? kAccent : Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(sent ? Qt::white : kGlyph);
    const qreal r = photo.width() * 0.18;
    p.drawEllipse(QPointF(photo.center().x(), photo.top() + photo.height() * 0.38), r, r);
    QPainterPath shoulders;
    shoulders.moveTo(photo.left() + photo.width() * 0.18, photo.bottom() - 3);
    shoulders.quadTo(photo.center().x(), photo.top() + photo.height() * 0.45, photo.right() - photo.width() * 0.18,
                     photo.bottom() - 3);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setPen(pen(ink, 4));
    const qreal x = photo.right() + 12;
    const qreal widths[] = {0.55, 0.4, 0.3};
    for (int line = 0; line < 3; ++line) {
        const qreal y = photo.top() + photo.height() * (0.2 + 0.3 * line);
        p.drawLine(QPointF(x, y), QPointF(x + (s.width() - x - 14) * widths[line] / 0.55, y));
    }
}

} // namespace

void registerSkinImages_chatbubbles(SkinImageTable &table)
{
    // A picture frame with a torn corner and a red cross: the picture could not be opened.
    table.add(QStringLiteral("openimg_failed.png"), QSize(100, 100), [](QPainter &p, const QSizeF &s) {
        const QRectF frame(s.width() * 0.12, s.height() * 0.18, s.width() * 0.76, s.height() * 0.64);
        roundedBox(p, frame, 6, QColor(0xee, 0xf0, 0xf3), kBorder, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc3, 0xc9, 0xd1));
        QPainterPath hills;
        hills.moveTo(frame.left() + 8, frame.bottom() - 8);
        hills.lineTo(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.4);
        hills.lineTo(frame.left() + frame.width() * 0.55, frame.top() + frame.height() * 0.65);
        hills.lineTo(frame.left() + frame.width() * 0.7, frame.top() + frame.height() * 0.5);
        hills.lineTo(frame.right() - 8, frame.bottom() - 8);
        hills.closeSubpath();
        p.drawPath(hills);
        const QRectF badge(s.width() * 0.6, s.height() * 0.58, s.width() * 0.34, s.height() * 0.34);
        p.setBrush(QColor(0xe5, 0x4d, 0x42));
        p.drawEllipse(badge);
        cross(p, badge.adjusted(badge.width() * 0.3, badge.height() * 0.3, -badge.width() * 0.3, -badge.height() * 0.3),
              Qt::white, 2.5);
    });

    // A video: a dark rounded frame with a white play button in a ring.
    table.add(QStringLiteral("default_video.png"), QSize(160, 100), [](QPainter &p, const QSizeF &s) {
        roundedBox(p, QRectF(QPointF(0, 0), s), 10, QColor(0x3a, 0x40, 0x48));
        const QPointF c(s.width() / 2, s.height() / 2);
        const qreal r = s.height() * 0.24;
        p.setPen(pen(Qt::white, 2.5));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(c, r, r);
        QPainterPath play;
        play.moveTo(c.x() - r * 0.35, c.y() - r * 0.5);
        play.lineTo(c.x() + r * 0.55, c.y());
        play.lineTo(c.x() - r * 0.35, c.y() + r * 0.5);
        play.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(play);
    });

    table.add(QStringLiteral("wechat_send_voice.png"), QSize(134, 38),
              [](QPainter &p, const QSizeF &s) { voiceBubble(p, s, true); });
    table.add(QStringLiteral("wechat_receive_voice.png"), QSize(134, 38),
              [](QPainter &p, const QSizeF &s) { voiceBubble(p, s, false); });
    table.add(QStringLiteral("wechat_send_business_card.png"), QSize(153, 50),
              [](QPainter &p, const QSizeF &s) { businessCard(p, s, true); });
    table.add(QStringLiteral("wechat_receive_business_card.png"), QSize(153, 50),
              [](QPainter &p, const QSizeF &s) { businessCard(p, s, false); });
}
