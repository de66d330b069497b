#include "CommonControl/PictureFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(Qt::AspectRatioMode)

class TestPictureFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void scaledToTheShownSize_data();
    void scaledToTheShownSize();
    void refusedPathsGiveNoPicture_data();
    void refusedPathsGiveNoPicture();
    void shownSizeSeesTheDeclaredSize();

private:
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

    QTest::newRow("small picture enlarged into the box") << QSize(90, 60) << QByteArray("JPG") << QSize(180, 240)
                                                         << Qt::KeepAspectRatio << QSize(180, 120);
    QTest::newRow("large square fitted") << QSize(1000, 1000) << QByteArray("JPG") << QSize(180, 240)
                                         << Qt::KeepAspectRatio << QSize(180, 180);
    QTest::newRow("landscape covering a cell") << QSize(400, 300) << QByteArray("JPG") << QSize(110, 110)
                                               << Qt::KeepAspectRatioByExpanding << QSize(146, 110);
    QTest::newRow("portrait covering a cell") << QSize(300, 400) << QByteArray("JPG") << QSize(110, 110)
                                              << Qt::KeepAspectRatioByExpanding << QSize(110, 146);
    QTest::newRow("a format decoded whole, then scaled") << QSize(300, 600) << QByteArray("PNG") << QSize(90, 120)
                                                         << Qt::KeepAspectRatio << QSize(60, 120);
}

void TestPictureFile::scaledToTheShownSize()
{
    QFETCH(QSize, declared);
    QFETCH(QByteArray, format);
    QFETCH(QSize, box);
    QFETCH(Qt::AspectRatioMode, mode);
    QFETCH(QSize, shown);

    const QString path = picture(QStringLiteral("p.%1").arg(QString::fromLatin1(format).toLower()), declared, format);
    QVERIFY(!path.isEmpty());
    QCOMPARE(PictureFile::ReadScaled(path, box, mode).size(), shown);
    QCOMPARE(PictureFile::ReadScaled(path, box, mode, format).size(), shown);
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
    QString path;
    QByteArray format;
    if (kind == QLatin1String("missing")) {
        path = m_dir.filePath(QStringLiteral("none.jpg"));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir.path();
    } else if (kind == QLatin1String("fifo")) {
        path = m_dir.filePath(QStringLiteral("pipe.jpg"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("corrupt")) {
        path = m_dir.filePath(QStringLiteral("corrupt.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8\xff\xe0 not really a picture");
    } else if (kind == QLatin1String("forced")) {
        path = picture(QStringLiteral("real.png"), QSize(40, 40), "PNG");
        format = "JPG";
    }
    QVERIFY(PictureFile::ReadScaled(path, QSize(100, 100), Qt::KeepAspectRatio, format).isNull());
}

void TestPictureFile::shownSizeSeesTheDeclaredSize()
{
    const QString path = picture(QStringLiteral("declared.jpg"), QSize(321, 123), "JPG");
    QSize seen;
    const QImage capped = PictureFile::Read(path, [&](const QSize &declared) {
        seen = declared;
        return declared.boundedTo(QSize(90, 120));
    });
    QCOMPARE(seen, QSize(321, 123));
    QCOMPARE(capped.size(), QSize(90, 120));
    QVERIFY(PictureFile::Read(path, [](const QSize &) { return QSize(); }).isNull());
}

QTEST_GUILESS_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
