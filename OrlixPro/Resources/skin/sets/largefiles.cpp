// Pictures of the large-file list and of the export and delete progress pages: the search and
// task buttons, the size box, the default pictures of video and audio files, and the export and
// delete animations.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>
#include <QtMath>

using namespace SkinStyle;

namespace {

// A magnifier in white, centred in the button.
void magnifier(QPainter &p, const QSizeF &s)
{
    const QPointF c(s.width() / 2 - 1.5, s.height() / 2 - 1.5);
    p.setPen(pen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 5, 5);
    p.drawLine(c + QPointF(3.6, 3.6), c + QPointF(7.5, 7.5));
}

// The default picture of a file without a thumbnail: a pale tile with a glyph.
void fileTile(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    roundedBox(p, QRectF(QPointF(1, 1), s - QSizeF(2, 2)), 4, QColor(0xee, 0xf0, 0xf3), kLine, 1.0);
}

// A document with a folded corner, its top left at (x, y), 14 by 18.
void document(QPainter &p, qreal x, qreal y, const QColor &colour)
{
    QPainterPath page;
    page.moveTo(x, y);
    page.lineTo(x + 9, y);
    page.lineTo(x + 14, y + 5);
    page.lineTo(x + 14, y + 18);
    page.lineTo(x, y + 18);
    page.closeSubpath();
    p.setPen(pen(colour, 1.6));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(x + 3, y + 9), QPointF(x + 11, y + 9));
    p.drawLine(QPointF(x + 3, y + 13), QPointF(x + 11, y + 13));
}

// A phone on the left and a folder on the right; a document (or a photo) travels from the phone
// to the folder, and for a deletion the phone's screen empties as it goes.
void drawTransferFrame(QPainter &p, const QSizeF &s, int frame, int frames, bool photo)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(20, 20, 80, s.height() - 40);
    const QRectF screen = phone(p, body, kAccent, 3, QColor(235, 244, 255));
    const QRectF folder(s.width() - 100, s.height() / 2 - 28, 80, 60);
    QPainterPath tab;
    tab.moveTo(folder.left(), folder.top());
    tab.lineTo(folder.left() + 28, folder.top());
    tab.lineTo(folder.left() + 34, folder.top() + 8);
    tab.lineTo(folder.right(), folder.top() + 8);
    tab.lineTo(folder.right(), folder.bottom());
    tab.lineTo(folder.left(), folder.bottom());
    tab.closeSubpath();
    p.setPen(pen(kAccent, 2));
    p.setBrush(kAccentSoft);
    p.drawPath(tab);

    const qreal t = qreal(frame) / frames;
    const QPointF from(screen.center().x() - 7, screen.center().y() - 9);
    const QPointF to(folder.center().x() - 7, folder.center().y() - 5);
    const QPointF at = from + (to - from) * t - QPointF(0, qSin(M_PI * t) * 30);
    if (photo) {
        const QRectF tile(at, QSizeF(16, 14));
        roundedBox(p, tile, 2, Qt::white, kAccent, 1.6);
        p.setPen(pen(kAccent, 1.2));
        p.drawLine(QPointF(tile.left() + 3, tile.bottom() - 3), QPointF(tile.center().x(), tile.top() + 5));
        p.drawLine(QPointF(tile.center().x(), tile.top() + 5), QPointF(tile.right() - 3, tile.bottom() - 3));
    } else {
        document(p, at.x(), at.y(), kAccent);
    }
    // Dots along the way behind the travelling item.
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentHover);
    for (int i = 1; i <= 3; ++i) {
        const qreal back = t - i * 0.08;
        if (back > 0) {
            const QPointF dot = from + (to - from) * back - QPointF(0, qSin(M_PI * back) * 30) + QPointF(7, 9);
            p.drawEllipse(dot, 1.6, 1.6);
        }
    }
}

void addTransferAnimation(SkinImageTable &table, const QString &name, bool photo)
{
    const int frames = 16;
    table.addAnimation(name, QSize(300, 220), frames, 90,
                       [photo](QPainter &p, const QSizeF &s, int frame) { drawTransferFrame(p, s, frame, 16, photo); });
}

} // namespace

void registerSkinImages_largefiles(SkinImageTable &table)
{
    const struct
    {
        const char *suffix;
        QColor fill;
    } states[] = {{"_normal.png", kAccent}, {"_hover.png", kAccentHover}, {"_pressing.png", kAccentPressed}};
    for (const auto &state : states) {
        const QColor fill = state.fill;
        table.add(QStringLiteral("search_button") + QLatin1String(state.suffix), QSize(50, 24),
                  [fill](QPainter &p, const QSizeF &s) {
                      p.setRenderHint(QPainter::Antialiasing);
                      roundedBox(p, QRectF(QPointF(0, 0), s), 3, fill);
                      magnifier(p, s);
                  });
        table.add(QStringLiteral("button140") + QLatin1String(state.suffix), QSize(145, 30),
                  [fill](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, fill); });
    }
    table.add(QStringLiteral("button140_disable.png"), QSize(145, 30),
              [](QPainter &p, const QSizeF &s) { roundedBox(p, QRectF(QPointF(0, 0), s), 4, kDisabled); });
    // Export Only at rest: a white body with a blue outline, under blue text.
    table.add(QStringLiteral("button110_1_normal.png"), QSize(130, 30), [](QPainter &p, const QSizeF &s) {
        p.setRenderHint(QPainter::Antialiasing);
        roundedBox(p, QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5), 4, Qt::white, kAccent, 1.0);
    });
    table.add(QStringLiteral("LineEdit.png"), QSize(62, 24), [](QPainter &p, const QSizeF &s) {
        roundedBox(p, QRectF(QPointF(0, 0), s).adjusted(0.5, 0.5, -0.5, -0.5), 2, Qt::white, kBorder, 1.0);
    });

    table.add(QStringLiteral("large_files_video_def.png"), QSize(48, 40), [](QPainter &p, const QSizeF &s) {
        fileTile(p, s);
        QPainterPath play;
        play.moveTo(s.width() * 0.40, s.height() * 0.28);
        play.lineTo(s.width() * 0.66, s.height() * 0.50);
        play.lineTo(s.width() * 0.40, s.height() * 0.72);
        play.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kGlyph);
        p.drawPath(play);
    });
    table.add(QStringLiteral("large_files_music_def.png"), QSize(48, 40), [](QPainter &p, const QSizeF &s) {
        fileTile(p, s);
        p.setPen(pen(kGlyph, 2));
        p.setBrush(kGlyph);
        const QPointF stem(s.width() * 0.58, s.height() * 0.25);
        p.drawLine(stem, stem + QPointF(0, s.height() * 0.45));
        p.drawLine(stem, stem + QPointF(s.width() * 0.14, s.height() * 0.1));
        p.drawEllipse(stem + QPointF(-4, s.height() * 0.45), 4, 3);
    });

    addTransferAnimation(table, QStringLiteral("large_files_exporting.gif"), false);
    addTransferAnimation(table, QStringLiteral("photos_deleting.gif"), true);
}
