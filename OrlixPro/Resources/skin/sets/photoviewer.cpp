// Pictures of the photo viewer page: the video badge of a tile and the stand-ins of documents,
// by their kind. The hovered day boxes and the audio stand-in are drawn with the quick-cleanup and
// voice memo pictures.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>

using namespace SkinStyle;

namespace {

// A document sheet with a folded corner and a coloured band carrying the kind's short name.
void documentSheet(QPainter &p, const QSizeF &s, const QColor &colour, const QString &name)
{
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(0xee, 0xf0, 0xf3));
    const QRectF sheet(s.width() * 0.26, s.height() * 0.16, s.width() * 0.48, s.height() * 0.64);
    const qreal fold = sheet.width() * 0.3;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    p.setPen(pen(kBorder, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    const QRectF band(sheet.left() - s.width() * 0.06, sheet.top() + sheet.height() * 0.5, sheet.width() * 0.9,
                      sheet.height() * 0.28);
    roundedBox(p, band, 2, colour);
    centredText(p, band, name, band.height() * 0.62, Qt::white);
}

} // namespace

void registerSkinImages_photoviewer(SkinImageTable &table)
{
    // The badge of a video tile: a small film camera.
    table.add(QStringLiteral("photo_video.png"), QSize(24, 15), [](QPainter &p, const QSizeF &s) {
        const QRectF body(1, s.height() * 0.2, s.width() * 0.62, s.height() * 0.6);
        roundedBox(p, body, 2, QColor(255, 255, 255, 230), kText, 1.0);
        QPainterPath lens;
        lens.moveTo(body.right() + 1, s.height() / 2);
        lens.lineTo(s.width() - 1, s.height() * 0.2);
        lens.lineTo(s.width() - 1, s.height() * 0.8);
        lens.closeSubpath();
        p.setPen(pen(kText, 1.0));
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawPath(lens);
    });

    const struct
    {
        const char *file;
        QColor colour;
        const char *name;
    } documents[] = {{"default_pdf.png", QColor(0xd9, 0x3f, 0x3f), "PDF"},
                     {"default_ppt.png", QColor(0xe0, 0x7b, 0x2f), "PPT"},
                     {"default_word.png", QColor(0x2f, 0x6f, 0xd6), "DOC"},
                     {"default_excel.png", QColor(0x2e, 0x9a, 0x5a), "XLS"},
                     {"default_zip.png", QColor(0x8a, 0x6d, 0xc9), "ZIP"}};
    for (const auto &document : documents) {
        const QColor colour = document.colour;
        const QString name = QString::fromLatin1(document.name);
        table.add(QString::fromLatin1(document.file), QSize(110, 110),
                  [colour, name](QPainter &p, const QSizeF &s) { documentSheet(p, s, colour, name); });
    }
}
