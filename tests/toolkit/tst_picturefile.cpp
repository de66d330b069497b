/*
 * Exercises PictureFile's three ways of reading a picture, using files written into a temporary
 * folder. ReadScaled fits or covers a box. ReadCentre covers the box and crops it to the middle.
 * Read lets a callback choose the output size from the size the file declares. Each case checks
 * either the size of the returned image or that a refused input gives a null image. The helpers
 * further down build a PNG by hand, so that a file can declare a huge size while staying small on
 * disk.
 */
#include "CommonControl/PictureFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(Qt::AspectRatioMode)

class TestPictureFile : public QObject
{
    Q_OBJECT

private slots:
    // QTemporaryDir can fail to create its folder; every later case writes into it, so stopping
    // here gives one clear failure instead of many.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void scaledToTheShownSize_data();
    void scaledToTheShownSize();
    void refusedPathsGiveNoPicture_data();
    void refusedPathsGiveNoPicture();
    void shownSizeSeesTheDeclaredSize();
    void coveringShowsTheCentre_data();
    void coveringShowsTheCentre();
    void oversizedWholeDecodeRefused();
    void largeJpegRead_data();
    void largeJpegRead();

private:
    // Writes a flat-coloured picture of the given size and format and returns its path, or an
    // empty string when saving fails, which callers check with isEmpty.
    QString picture(const QString &name, const QSize &size, const char *format)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(name);
        return image.save(path, format) ? path : QString();
    }

    QTemporaryDir m_dir;
};

void TestPictureFile::scaledToTheShownSize_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<Qt::AspectRatioMode>("mode");
    QTest::addColumn<QSize>("shown");

    // Fitting keeps the whole picture inside the box: 90x60 in 180x240 scales by the smaller of
    // 180/90 = 2 and 240/60 = 4, giving 180x120, so a small picture is enlarged rather than left
    // at its size.
    QTest::newRow("small picture enlarged into the box")
        << QSize(90, 60) << QByteArray("JPG") << QSize(180, 240) << Qt::KeepAspectRatio << QSize(180, 120);
    QTest::newRow("large square fitted") << QSize(1000, 1000) << QByteArray("JPG") << QSize(180, 240)
                                         << Qt::KeepAspectRatio << QSize(180, 180);
    // Covering fills the box and overflows one side: 400x300 in 110x110 sets the height to 110 and
    // the width to 110 x 400 / 300 = 146 after integer division.
    QTest::newRow("landscape covering a cell")
        << QSize(400, 300) << QByteArray("JPG") << QSize(110, 110) << Qt::KeepAspectRatioByExpanding << QSize(146, 110);
    QTest::newRow("portrait covering a cell")
        << QSize(300, 400) << QByteArray("JPG") << QSize(110, 110) << Qt::KeepAspectRatioByExpanding << QSize(110, 146);
    // Covering the cell whole would take 110 x 2 200 000 pixels, some 900 MiB.
    QTest::newRow("long thin picture covering a cell: refused")
        << QSize(1, 20000) << QByteArray("JPG") << QSize(110, 110) << Qt::KeepAspectRatioByExpanding << QSize(0, 0);
    // 300x600 in 90x120 takes the smaller ratio, 120/600 = 0.2, giving 60x120.
    QTest::newRow("a format decoded whole, then scaled")
        << QSize(300, 600) << QByteArray("PNG") << QSize(90, 120) << Qt::KeepAspectRatio << QSize(60, 120);
}

void TestPictureFile::scaledToTheShownSize()
{
    QFETCH(QSize, declared);
    QFETCH(QByteArray, format);
    QFETCH(QSize, box);
    QFETCH(Qt::AspectRatioMode, mode);
    QFETCH(QSize, shown);

    // The extension follows the format, so the two reads below differ only in whether the decoder
    // is forced.
    const QString path = picture(QStringLiteral("p.%1").arg(QString::fromLatin1(format).toLower()), declared, format);
    QVERIFY(!path.isEmpty());
    // Finding the decoder from the content and forcing it must agree on the size.
    QCOMPARE(PictureFile::ReadScaled(path, box, mode).size(), shown);
    QCOMPARE(PictureFile::ReadScaled(path, box, mode, format).size(), shown);
    if (mode == Qt::KeepAspectRatioByExpanding) {
        // The cropped form must come out exactly the box size on every covering row, including the
        // long thin one that ReadScaled refuses.
        QCOMPARE(PictureFile::ReadCentre(path, box, format).size(), box);
    }
}

void TestPictureFile::refusedPathsGiveNoPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty path") << QStringLiteral("empty");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("FIFO, never waited on") << QStringLiteral("fifo");
    QTest::newRow("corrupt content") << QStringLiteral("corrupt");
    QTest::newRow("PNG read with the JPEG decoder forced") << QStringLiteral("forced");
}

void TestPictureFile::refusedPathsGiveNoPicture()
{
    QFETCH(QString, kind);
    // The "empty" row matches no branch below, so path and format stay empty; an empty format
    // means the decoder is found from the content.
    QString path;
    QByteArray format;
    if (kind == QLatin1String("missing")) {
        path = m_dir.filePath(QStringLiteral("none.jpg"));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir.path();
    } else if (kind == QLatin1String("fifo")) {
        path = m_dir.filePath(QStringLiteral("pipe.jpg"));
        // mkfifo returns 0 on success. Opening a FIFO for reading with no writer blocks, so this
        // row passes only if ReadScaled refuses the path without waiting on it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("corrupt")) {
        path = m_dir.filePath(QStringLiteral("corrupt.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A few header bytes followed by text: enough to be taken for a JPEG, too little to
        // decode.
        file.write("\xff\xd8\xff\xe0 not really a picture");
    } else if (kind == QLatin1String("forced")) {
        path = picture(QStringLiteral("real.png"), QSize(40, 40), "PNG");
        // The forced format overrides the content, so a valid PNG must fail under the JPEG
        // decoder.
        format = "JPG";
    }
    QVERIFY(PictureFile::ReadScaled(path, QSize(100, 100), Qt::KeepAspectRatio, format).isNull());
}

void TestPictureFile::shownSizeSeesTheDeclaredSize()
{
    const QString path = picture(QStringLiteral("declared.jpg"), QSize(321, 123), "JPG");
    QSize seen;
    // The callback receives the size the file declares, before any decoding, and returns the size
    // to produce.
    const QImage capped = PictureFile::Read(path, [&](const QSize &declared) {
        seen = declared;
        // boundedTo caps each side on its own, so 321x123 becomes 90x120 and the aspect ratio is
        // not kept.
        return declared.boundedTo(QSize(90, 120));
    });
    QCOMPARE(seen, QSize(321, 123));
    QCOMPARE(capped.size(), QSize(90, 120));
    // An empty size from the callback means no picture at all.
    QVERIFY(PictureFile::Read(path, [](const QSize &) { return QSize(); }).isNull());
}

void TestPictureFile::coveringShowsTheCentre_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG, cut while decoding") << QByteArray("JPG");
    QTest::newRow("PNG, cut after decoding") << QByteArray("PNG");
}

// Three bands, red | green | blue: a square covering the picture shows the green band alone.
void TestPictureFile::coveringShowsTheCentre()
{
    QFETCH(QByteArray, format);
    // Worked through: covering 55x55 scales 330x110 by the larger ratio, 55/110 = 0.5, to 165x55,
    // and the middle 55 columns are original columns 110 to 219, the green band.
    QImage bands(QSize(330, 110), QImage::Format_RGB32);
    bands.fill(Qt::red);
    for (int y = 0; y < 110; ++y) {
        for (int x = 110; x < 330; ++x) {
            bands.setPixel(x, y, x < 220 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
        }
    }
    const QString path = m_dir.filePath(QStringLiteral("bands.") + QString::fromLatin1(format).toLower());
    // Quality 100 keeps JPEG colour bleed at the band edges small; the tolerances below absorb
    // what remains.
    QVERIFY(bands.save(path, format, 100));

    const QImage cell = PictureFile::ReadCentre(path, QSize(55, 55), format);
    QCOMPARE(cell.size(), QSize(55, 55));
    // Samples near the left edge, the middle and the right edge of the cell, where a shifted crop
    // would first show red or blue.
    for (const QPoint &at : {QPoint(3, 27), QPoint(27, 27), QPoint(51, 27)}) {
        const QColor seen = cell.pixelColor(at);
        QVERIFY2(seen.green() > 200 && seen.red() < 60 && seen.blue() < 60,
                 qPrintable(QStringLiteral("%1,%2 is %3").arg(at.x()).arg(at.y()).arg(seen.name())));
    }
}

namespace {

// Computed one bit at a time; the all-ones start and the final inversion are part of the checksum
// each PNG chunk must carry.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Most significant byte first, as PNG stores lengths, sizes and checksums.
QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<char>(value >> (24 - 8 * i));
    }
    return out;
}

// A chunk is length, type, data, then the checksum of type plus data; the length counts the data
// alone.
QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    return bigEndian(static_cast<quint32>(data.size())) + body + bigEndian(crc32(body));
}

} // namespace

// A valid one-bit PNG of 20 000 x 20 000 pixels fits in a few kilobytes; decoding it whole, as the
// PNG reader does before scaling, would take far more memory than any picture shown here needs.
void TestPictureFile::oversizedWholeDecodeRefused()
{
    const int side = 20000;
    QByteArray header = bigEndian(side) + bigEndian(side);
    header += QByteArray("\x01\x00\x00\x00\x00", 5); // one bit, grey, deflate, no filter, not interlaced
    // Each row is one filter byte plus 20000 / 8 = 2500 bytes of one-bit pixels, 50 020 000 bytes
    // in all, which compress to a few kilobytes because they are all zero.
    const QByteArray rows(side * (1 + side / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4); // qCompress puts the length before the zlib stream
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib)
        + chunk("IEND", QByteArray());
    const QString path = m_dir.filePath(QStringLiteral("huge.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();

    QImageReader reader(path);
    // The reader sees the declared size, so the null result below comes from refusing that size,
    // not from a file that fails to parse.
    QCOMPARE(reader.size(), QSize(side, side));
    QVERIFY(PictureFile::ReadScaled(path, QSize(180, 240), Qt::KeepAspectRatio).isNull());
}

// The JPEG decoder scales while decoding, so a large photo (48 megapixels here) is read, whether
// the decoder is forced or found from the content.
void TestPictureFile::largeJpegRead_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("found from the content") << QByteArray();
    QTest::newRow("forced as JPG") << QByteArray("JPG");
}

void TestPictureFile::largeJpegRead()
{
    QFETCH(QByteArray, format);
    // static makes the second data row reuse the 8064x6048 file the first row wrote.
    static const QString path = picture(QStringLiteral("large.jpg"), QSize(8064, 6048), "JPG");
    QVERIFY(!path.isEmpty());
    // The empty-format row lets the decoder be found from the content.
    QCOMPARE(PictureFile::ReadCentre(path, QSize(110, 110), format).size(), QSize(110, 110));
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
