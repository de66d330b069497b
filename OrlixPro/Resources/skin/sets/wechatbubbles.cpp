// Pictures of WeChat message bubbles: the tails of text bubbles, call, red-packet, location and
// transfer cards, and the file cards by kind, sent (tail at the right) and received (tail at the left).

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>
#include <QtMath>

using namespace SkinStyle;

namespace {

// The sent and received grounds are shared by the card bodies and their tails, so each tail reads
// as part of its card.
const QColor kSentGround(127, 188, 255);
const QColor kReceivedGround(230, 230, 230);
const QColor kReceivedInk(120, 120, 120);
const QColor kRedPacket(243, 85, 67);
const QColor kGold(255, 214, 120);
const QColor kTransfer(250, 158, 59);

// A small triangle on the card's outer side, pointing away from the bubble.
void tail(QPainter &p, const QSizeF &s, qreal y, const QColor &colour, bool sent)
{
    QPainterPath path;
    // The tail's base stands 6 pixels in from the tail side and its tip sits on the outer edge.
    // For a sent card 164 wide, the base is at x 158 and the tip at 164, and the triangle spans y
    // - 5 to y + 5.
    const qreal x = sent ? s.width() - 6 : 6;
    const qreal tip = sent ? s.width() : 0;
    path.moveTo(x, y - 5);
    path.lineTo(tip, y);
    path.lineTo(x, y + 5);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// The card body inside the tail's room.
QRectF cardBody(const QSizeF &s, bool sent)
{
    // The body leaves 6 pixels free on the tail side. A sent card 164 wide runs from 0.5 to 158,
    // which meets the tail's base. A received card runs from 6 to width - 0.5. Both are inset 0.5
    // at the top and bottom.
    return sent ? QRectF(0.5, 0.5, s.width() - 6.5, s.height() - 1) : QRectF(6, 0.5, s.width() - 6.5, s.height() - 1);
}

// A handset: a thick arc opening to the upper right, with an ear piece at each end.
void handset(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    // The pen is 18% of the mark's width, and the arc's rectangle is inset 15% on each side.
    p.setPen(pen(colour, r.width() * 0.18));
    p.setBrush(Qt::NoBrush);
    const QRectF arc = r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15);
    // Qt angles are in sixteenths of a degree and run counter-clockwise from 3 o'clock. The arc
    // starts at 135° (upper left), passes 225° and ends at 315° (lower right), so it opens to the
    // upper right.
    p.drawArc(arc, 135 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal piece = r.width() * 0.16;
    const QPointF c = arc.center();
    const qreal radius = arc.width() / 2;
    // The ear pieces sit at the arc's two ends. y subtracts the sine because screen y grows
    // downward. The single radius assumes a square r, which callCard always passes.
    for (const qreal degrees : {135.0, 315.0}) {
        const qreal a = qDegreesToRadians(degrees);
        p.drawEllipse(QPointF(c.x() + radius * qCos(a), c.y() - radius * qSin(a)), piece, piece);
    }
    p.restore();
}

// A camera: a body with a lens triangle.
void camera(QPainter &p, const QRectF &r, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The body takes the left 65% of the width and the middle half of the height. The lens
    // triangle runs from 1 pixel right of the body to the right edge, over the same height.
    const QRectF body(r.left(), r.top() + r.height() * 0.25, r.width() * 0.65, r.height() * 0.5);
    p.drawRoundedRect(body, 2, 2);
    QPainterPath lens;
    lens.moveTo(body.right() + 1, r.center().y());
    lens.lineTo(r.right(), r.top() + r.height() * 0.25);
    lens.lineTo(r.right(), r.bottom() - r.height() * 0.25);
    lens.closeSubpath();
    p.drawPath(lens);
    p.restore();
}

// A call: a pill with the call's mark at the far end from where the text stands (right when sent,
// left when received).
void callCard(QPainter &p, const QSizeF &s, bool sent, bool video)
{
    const QRectF body = cardBody(s, sent);
    roundedBox(p, body, 8, sent ? kSentGround : kReceivedGround);
    tail(p, s, s.height() / 2, sent ? kSentGround : kReceivedGround, sent);
    const qreal mark = s.height() * 0.45;
    // On a 164 x 38 card, mark is 17.1 and y is 10.45. A sent mark starts at x 158 - 17.1 - 10 =
    // 130.9; a received one starts at x 6 + 5 = 11.
    const QRectF r(sent ? body.right() - mark - 10 : body.left() + 5, (s.height() - mark) / 2, mark, mark);
    const QColor ink = sent ? Qt::white : kReceivedInk;
    if (video) {
        camera(p, r, ink);
    } else {
        handset(p, r, ink);
    }
}

void redPacket(QPainter &p, const QSizeF &s, bool sent)
{
    // The tail sits at the fixed height of 20 rather than at mid height.
    const QRectF body = cardBody(s, sent);
    roundedBox(p, body, 6, kRedPacket);
    tail(p, s, 20, kRedPacket, sent);
    // The lower strip of the card, lighter, with one short line.
    const QRectF strip(body.left(), body.bottom() - 18, body.width(), 18);
    // A square rectangle over the strip's top 12 pixels and a rounded box over its bottom 12
    // pixels overlap by 6. The strip therefore gets square top corners and rounded bottom corners
    // that follow the card.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(strip.adjusted(0, 0, 0, -6));
    roundedBox(p, strip.adjusted(0, 6, 0, 0), 6, Qt::white);
    p.setPen(pen(QColor(190, 190, 190), 3));
    p.drawLine(QPointF(strip.left() + 10, strip.center().y()), QPointF(strip.left() + 50, strip.center().y()));
    // The envelope: a gold seal on a darker flap.
    const QRectF envelope(body.left() + 10, body.top() + 7, 26, 32);
    // The flap is 26 x 32, 10 pixels in and 7 pixels down, in a darker red than the card.
    roundedBox(p, envelope, 3, QColor(226, 60, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The seal's centre is 13 pixels below the flap's top, with radius 6.
    p.drawEllipse(QPointF(envelope.center().x(), envelope.top() + 13), 6, 6);
    p.setPen(pen(Qt::white, 4));
    // Two bars right of the envelope: a white one 80 long at top + 16, and a pale pink one 50 long
    // at top + 29.
    p.drawLine(QPointF(envelope.right() + 10, body.top() + 16), QPointF(envelope.right() + 90, body.top() + 16));
    p.setPen(pen(QColor(255, 220, 210), 3));
    p.drawLine(QPointF(envelope.right() + 10, body.top() + 29), QPointF(envelope.right() + 60, body.top() + 29));
}

void location(QPainter &p, const QSizeF &s, bool sent)
{
    const QRectF body = cardBody(s, sent);
    roundedBox(p, body, 6, Qt::white, kBorder);
    // The tail is drawn in kBorder, not in the card's white.
    tail(p, s, 15, kBorder, sent);
    // A small map: pale ground, two roads, a red pin.
    const QRectF map(body.left() + 6, body.top() + 6, body.width() - 12, body.height() - 12);
    // The map is inset 6 from the body; for a sent 160 x 60 card it is 141.5 x 47.
    roundedBox(p, map, 4, QColor(226, 240, 226));
    p.setPen(pen(Qt::white, 4));
    // One road slopes up from 65% to 40% of the map's height. The other runs from top to bottom,
    // from 35% to 50% of the width.
    p.drawLine(QPointF(map.left(), map.top() + map.height() * 0.65),
               QPointF(map.right(), map.top() + map.height() * 0.4));
    p.drawLine(QPointF(map.left() + map.width() * 0.35, map.top()),
               QPointF(map.left() + map.width() * 0.5, map.bottom()));
    const QPointF pin(map.center().x() + 10, map.top() + map.height() * 0.35);
    QPainterPath drop;
    // The path starts at the drop's point, 16 below the pin's centre. arcTo adds a line to the
    // circle at 220° and then sweeps 260° clockwise through the top to 320°, and closing back to
    // the point forms the drop.
    drop.moveTo(pin.x(), pin.y() + 16);
    drop.arcTo(QRectF(pin.x() - 8, pin.y() - 8, 16, 16), 220, -260);
    drop.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(229, 77, 66));
    p.drawPath(drop);
    p.setBrush(Qt::white);
    // A white dot of radius 3 at the pin's centre.
    p.drawEllipse(pin, 3, 3);
}

void transfer(QPainter &p, const QSizeF &s, bool sent)
{
    const QRectF body = cardBody(s, sent);
    roundedBox(p, body, 6, Qt::white, kBorder);
    const QRectF top(body.left(), body.top(), body.width(), 52);
    // The orange band is the card's top 52 pixels, with rounded corners.
    roundedBox(p, top, 6, kTransfer);
    p.setPen(Qt::NoPen);
    p.setBrush(kTransfer);
    // A square rectangle over the band's last 12 pixels covers its rounded bottom corners, so the
    // band meets the white part in a straight edge.
    p.drawRect(top.adjusted(0, 40, 0, 0));
    tail(p, s, 20, kTransfer, sent);
    // Two arrows in a ring: money going across.
    const QRectF ring(body.left() + 9, body.top() + 10, 30, 30);
    p.setPen(pen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    const qreal cx = ring.center().x();
    const qreal cy = ring.center().y();
    // The upper arrow points right, with one barb going up-left from its tip. The lower arrow
    // points left, with one barb going down-right from its tip.
    p.drawLine(QPointF(cx - 8, cy - 4), QPointF(cx + 8, cy - 4));
    p.drawLine(QPointF(cx + 8, cy - 4), QPointF(cx + 4, cy - 8));
    p.drawLine(QPointF(cx + 8, cy + 4), QPointF(cx - 8, cy + 4));
    p.drawLine(QPointF(cx - 8, cy + 4), QPointF(cx - 4, cy + 8));
}

// A file card: white with the kind's document at the right, the name written over its left part.
void fileCard(QPainter &p, const QSizeF &s, bool sent, const QColor &colour, const QString &mark)
{
    const QRectF body = cardBody(s, sent);
    roundedBox(p, body, 6, Qt::white, kBorder);
    tail(p, s, 20, kBorder, sent);
    // The page is 34 x 43, 46 pixels in from the body's right edge. On a sent 188 card, whose body
    // ends at 182, it spans x 136 to 170.
    const QRectF page(body.right() - 46, body.top() + 11, 34, 43);
    // The sheet is a pentagon with its top-right corner cut 10 pixels along a diagonal. The fold
    // fills the half of that corner square that lies below the diagonal, in a lighter shade.
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - 10, page.top());
    sheet.lineTo(page.right(), page.top() + 10);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(sheet);
    p.setBrush(colour.lighter(150));
    QPainterPath fold;
    fold.moveTo(page.right() - 10, page.top());
    fold.lineTo(page.right() - 10, page.top() + 10);
    fold.lineTo(page.right(), page.top() + 10);
    fold.closeSubpath();
    p.drawPath(fold);
    // The text area is the page below its top 12 pixels. Marks of more than one character, "PDF"
    // and "ZIP", get size 9; single letters get size 15.
    centredText(p, page.adjusted(0, 12, 0, 0), mark, mark.size() > 1 ? 9 : 15, Qt::white);
}

} // namespace

void registerSkinImages_wechatbubbles(SkinImageTable &table)
{
    // The tails of text bubbles: the bubble's colour, pointing out of it.
    table.add(QStringLiteral("wechatSend.png"), QSize(5, 10), [](QPainter &p, const QSizeF &s) {
        // On the 5 x 10 picture the tip is at y 5. A sent tail's base falls at x -1 and a received
        // tail's base at x 6, one pixel past the opposite edge.
        tail(p, QSizeF(s.width(), s.height()), s.height() / 2, kSentGround, true);
    });
    table.add(QStringLiteral("wechatReceive.png"), QSize(5, 10), [](QPainter &p, const QSizeF &s) {
        tail(p, QSizeF(s.width(), s.height()), s.height() / 2, kReceivedGround, false);
    });

    // The four call pictures are 164 x 38 and differ only in direction and voice or video.
    table.add(QStringLiteral("wechat_send_voice_calls.png"), QSize(164, 38),
              [](QPainter &p, const QSizeF &s) { callCard(p, s, true, false); });
    table.add(QStringLiteral("wechat_receive_voice_calls.png"), QSize(164, 38),
              [](QPainter &p, const QSizeF &s) { callCard(p, s, false, false); });
    table.add(QStringLiteral("wechat_send_video_chat.png"), QSize(164, 38),
              [](QPainter &p, const QSizeF &s) { callCard(p, s, true, true); });
    table.add(QStringLiteral("wechat_receive_video_chat.png"), QSize(164, 38),
              [](QPainter &p, const QSizeF &s) { callCard(p, s, false, true); });

    table.add(QStringLiteral("wechat_send_redbag.png"), QSize(188, 66),
              [](QPainter &p, const QSizeF &s) { redPacket(p, s, true); });
    table.add(QStringLiteral("wechat_receive_redbag.png"), QSize(188, 66),
              [](QPainter &p, const QSizeF &s) { redPacket(p, s, false); });
    table.add(QStringLiteral("wechat_send_location.png"), QSize(160, 60),
              [](QPainter &p, const QSizeF &s) { location(p, s, true); });
    table.add(QStringLiteral("wechat_receive_location.png"), QSize(160, 60),
              [](QPainter &p, const QSizeF &s) { location(p, s, false); });
    table.add(QStringLiteral("TransferSelfSend.png"), QSize(188, 72),
              [](QPainter &p, const QSizeF &s) { transfer(p, s, true); });
    table.add(QStringLiteral("TransferOtherSend.png"), QSize(188, 72),
              [](QPainter &p, const QSizeF &s) { transfer(p, s, false); });

    // Each row gives a kind for the two picture names, the sheet's colour and the mark written on
    // it.
    const struct
    {
        const char *kind;
        QColor colour;
        const char *mark;
    } files[] = {{"pdf", QColor(229, 83, 75), "PDF"},
                 {"word", QColor(43, 108, 209), "W"},
                 {"ppt", QColor(224, 102, 46), "P"},
                 {"excel", QColor(33, 163, 102), "X"},
                 {"zip", QColor(142, 124, 195), "ZIP"}};
    for (const auto &file : files) {
        // The fields are copied to locals captured by value, since the files array ends with this
        // function.
        const QColor colour = file.colour;
        const QString mark = QString::fromLatin1(file.mark);
        // Each kind yields "wechat_send_<kind>.png" and "wechat_receive_<kind>.png", ten pictures
        // in all at 188 x 66.
        table.add(QStringLiteral("wechat_send_%1.png").arg(QLatin1String(file.kind)), QSize(188, 66),
                  [colour, mark](QPainter &p, const QSizeF &s) { fileCard(p, s, true, colour, mark); });
        table.add(QStringLiteral("wechat_receive_%1.png").arg(QLatin1String(file.kind)), QSize(188, 66),
                  [colour, mark](QPainter &p, const QSizeF &s) { fileCard(p, s, false, colour, mark); });
    }
}
