// Pictures of the photo result page: the compression picture (a large photo pressed into a small
// one, with a dark band for the before and after sizes), the export picture (photos moving from a
// phone to a computer) and the 160 px buttons of both actions.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

#include <cmath>

using namespace SkinStyle;

namespace {

const QColor kOrange(0xf7, 0x96, 0x1f);

// A photo card with a sun and a hill, in r.
void photoCard(QPainter &p, const QRectF &r, const QColor &sky)
{
    roundedBox(p, r, 6, sky, Qt::white, 3);
    QPainterPath hill;
    hill.moveTo(r.left() + 4, r.bottom() - 4);
    hill.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45);
    hill.lineTo(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7);
    hill.lineTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55);
    hill.lineTo(r.right() - 4, r.bottom() - 4);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0xb3, 0x68));
    p.drawPath(hill);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.28), r.width() * 0.07,
                  r.width() * 0.07);
}

// An arrow from a to b with a head at b.
void arrow(QPainter &p, const QPointF &a, const QPointF &b, const QColor &colour)
{
    p.setPen(pen(colour, 3));
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(b + d * 4);
    head.lineTo(b - d * 8 + n * 7);
    head.lineTo(b - d * 8 - n * 7);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

} // namespace

void registerSkinImages_photoresult(SkinImageTable &table)
{
    table.add(QStringLiteral("img_compression_bg.png"), QSize(345, 220), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        roundedBox(p, QRectF(QPointF(0, 0), s), 8, kAccentSoft);
        photoCard(p, QRectF(30, 22, 150, 140), QColor(0x9c, 0xcc, 0xff));
        photoCard(p, QRectF(245, 72, 70, 65), QColor(0x9c, 0xcc, 0xff));
        arrow(p, QPointF(192, 105), QPointF(228, 105), kOrange);
        // The band under the pictures that carries the two size labels, inside the rounded corners.
        QPainterPath outline;
        outline.addRoundedRect(QRectF(QPointF(0, 0), s), 8, 8);
        p.setClipPath(outline);
        p.fillRect(QRectF(0, 178, s.width(), s.height() - 178), QColor(0x3c, 0x46, 0x55));
    });
    table.add(QStringLiteral("img_export.png"), QSize(325, 189), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        roundedBox(p, QRectF(QPointF(0, 0), s), 8, kAccentSoft);
        phone(p, QRectF(30, 30, 70, 130), kText, 3, Qt::white);
        photoCard(p, QRectF(44, 62, 42, 36), QColor(0x9c, 0xcc, 0xff));
        // A monitor on a stand.
        roundedBox(p, QRectF(190, 40, 110, 80), 5, Qt::white, kText, 3);
        p.setPen(pen(kText, 3));
        p.drawLine(QPointF(245, 120), QPointF(245, 140));
        p.drawLine(QPointF(222, 142), QPointF(268, 142));
        photoCard(p, QRectF(220, 56, 50, 46), QColor(0x9c, 0xcc, 0xff));
        arrow(p, QPointF(112, 95), QPointF(172, 95), kAccent);
    });

    const struct
    {
        const char *suffix;
        QColor fill;
    } states[] = {{"_normal.png", kAccent},
                  {"_hover.png", kAccentHover},
                  {"_pressing.png", kAccentPressed},
                  {"_disable.png", kDisabled}};
    for (const auto &state : states) {
        const QColor fill = state.fill;
        table.add(QStringLiteral("compress_button160") + QLatin1String(state.suffix), QSize(160, 30),
                  [fill](QPainter &p, const QSizeF &s) {
                      p.setRenderHint(QPainter::Antialiasing);
                      roundedBox(p, QRectF(QPointF(0, 0), s), 4, fill);
                  });
    }
}
