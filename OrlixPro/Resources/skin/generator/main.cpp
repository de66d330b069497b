// Draws every skin picture at single size into Resources_2k/ and at double size into Resources/,
// then writes skin.qrc, which serves them as ":/Resources_2k/<name>" and ":/Resources/<name>".
// Usage: orlix_skingen OUTPUT_FOLDER

#include "GifWriter.h"
#include "SkinImageTable.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// Draws one frame onto a transparent canvas of size times scale. The painter is scaled, so the
// draw function always works in single-size coordinates.
QImage render(const SkinImage &image, int scale, int frame)
{
    QImage canvas(image.size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised, so the canvas is cleared to transparent first.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    image.draw(painter, QSizeF(image.size), frame);
    // Painting is ended before the image is returned.
    painter.end();
    return canvas;
}

bool writeImage(const SkinImage &image, int scale, const QString &path, QString *error)
{
    // Still pictures are saved as PNG through QSaveFile. error is written without a null check, so
    // callers must pass one.
    if (image.frames <= 1) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !render(image, scale, 0).save(&file, "PNG") || !file.commit()) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    // Animations render every frame first, because GifWriter builds its shared palette from all of
    // them.
    QList<QImage> frames;
    for (int i = 0; i < image.frames; ++i) {
        frames.append(render(image, scale, i));
    }
    return GifWriter::write(path, frames, image.delayMs, error);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // A wrong argument count exits with 2; every other failure exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QStringList trees{QStringLiteral("Resources_2k"), QStringLiteral("Resources")};
    for (const QString &tree : trees) {
        if (!out.mkpath(tree)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(tree)));
            return 1;
        }
    }

    SkinImageTable table;
    registerAllSkinImages(table);

    QSet<QString> seen;
    QString qrc;
    QTextStream qrcText(&qrc);
    qrcText << "<!DOCTYPE RCC><RCC version=\"1.0\">\n";
    for (int t = 0; t < trees.size(); ++t) {
        // Resources_2k is drawn at scale 1 and Resources at scale 2.
        const int scale = t == 0 ? 1 : 2;
        qrcText << "<qresource prefix=\"/" << trees[t] << "\">\n";
        for (const SkinImage &image : table.images()) {
            // Duplicate names are checked on the first pass only, which already covers every
            // image.
            if (t == 0) {
                if (seen.contains(image.name)) {
                    std::fprintf(stderr, "skin image %s is drawn twice\n", qPrintable(image.name));
                    return 1;
                }
                seen.insert(image.name);
            }
            const QString relative = trees[t] + QLatin1Char('/') + image.name;
            QString error;
            if (!writeImage(image, scale, out.filePath(relative), &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(relative), qPrintable(error));
                return 1;
            }
            // The alias is the bare name, so each picture is reachable under both prefixes with
            // the same name.
            qrcText << "  <file alias=\"" << image.name << "\">" << relative << "</file>\n";
        }
        qrcText << "</qresource>\n";
    }
    qrcText << "</RCC>\n";
    qrcText.flush();

    // skin.qrc is written only after every picture succeeds, so a failed run leaves any earlier
    // skin.qrc in place.
    QSaveFile qrcFile(out.filePath(QStringLiteral("skin.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc.toUtf8()) < 0 || !qrcFile.commit()) {
        std::fprintf(stderr, "cannot write skin.qrc: %s\n", qPrintable(qrcFile.errorString()));
        return 1;
    }
    return 0;
}
