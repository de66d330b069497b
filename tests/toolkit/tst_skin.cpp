/*
 * Checks the application's skin in four areas: the global gSkin's font, colour and picture-root
 * tables; the ZmStyleSkin helper; the form-font functions that turn point sizes into pixel sizes;
 * and, by scanning the source tree, that every picture the code names exists in both resource
 * roots. gSkin and g_bIsCurrent4k are globals shared by all cases. initTestCase sets the font name
 * and the two roots, and cleanup restores the flag and the font name after each test function, so
 * a case that changes them leaves nothing behind for the next. The picture cases build their rows
 * at run time from the sources, minus a list of names allowed to be absent.
 */
#include "CommonModule/ChatViewers/MyMessageControl.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/ErasePages/CEraseDataWid.h"
#include "CommonModule/ErasePages/CompleteEraseView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseDataView.h"
#include "CommonModule/ErasePages/ErasingReturnView.h"
#include "CommonModule/RecordViewers/CImageShowWid.h"
#include "CommonModule/RecordViewers/CallLogView.h"
#include "CommonModule/RecordViewers/CallendarView.h"
#include "CommonModule/RecordViewers/CommomImgCtrlLabel.h"
#include "CommonModule/RecordViewers/VoiceMemos.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "EraseFragmentData/ZmFragmentAppView.h"
#include "ToolkitTestSkin.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"
#include "UI_Framework/ZmStyleSkin.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void fontStyles_data();
    void fontStyles();
    void fontFamilyFollowsLaterSetFontName();
    void colourStyles_data();
    void colourStyles();
    void imageRootFollowsFlag();
    void slashFormsNameTheSamePicture_data();
    void slashFormsNameTheSamePicture();
    void emailFormat_data();
    void emailFormat();

    void everyImageNameInTheCodeLoads_data();
    void everyImageNameInTheCodeLoads();
    void animationsHaveSeveralFrames();

    void styleSkinFileSizeString_data();
    void styleSkinFileSizeString();
    void styleSkinFonts_data();
    void styleSkinFonts();
    void styleSkinColours();
    void styleSkinDoubleMultipleStopsForBadDivisor();

    void formFontIsPixels();
    void formPointSizesBecomePixels();
    void pagesKeepNoPointSizes_data();
    void pagesKeepNoPointSizes();

private:
    static QStringList ImageNamesInCode();
    static QSet<QString> AbsentNames();
};

void TestSkin::initTestCase()
{
    // These settings persist across every case; expectations below, such as the family checked in
    // fontStyles, depend on them.
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    // This root is the one used while g_bIsCurrent4k is false, as imageRootFollowsFlag shows.
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
}

void TestSkin::cleanup()
{
    // Runs after each test function, so cases may switch to the double-size root or change the
    // font name freely.
    g_bIsCurrent4k = false;
    gSkin.SetFontName(QStringLiteral("Avenir"));
}

void TestSkin::fontStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("antialias");
    // Weights are on the Qt 5 scale, where 50 is normal and 75 bold.
    QTest::newRow("0 12 px") << 0 << 12 << 50 << false;
    QTest::newRow("2 medium 15 px weight 62") << 2 << 15 << 62 << false;
    QTest::newRow("3 bold 14 px") << 3 << 14 << 75 << false;
    QTest::newRow("4 same as 1") << 4 << 11 << 50 << false;
    QTest::newRow("8 widest use 14 px") << 8 << 14 << 50 << false;
    QTest::newRow("21 20 px bold") << 21 << 20 << 75 << false;
    QTest::newRow("28 27 px bold smooth") << 28 << 27 << 75 << true;
    QTest::newRow("29 28 px") << 29 << 28 << 50 << false;
    // Styles outside the table, above or below it, fall back to 14 px at normal weight.
    QTest::newRow("30 past the table") << 30 << 14 << 50 << false;
    QTest::newRow("negative") << -1 << 14 << 50 << false;
}

void TestSkin::fontStyles()
{
    QFETCH(int, style);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, antialias);
    // The row's int is cast to the enum so that out-of-range values such as 30 and -1 can be
    // passed.
    const QFont font = gSkin.GetFontStyle(static_cast<CSkin::FontStyle>(style));
    QCOMPARE(font.family(), QStringLiteral("Avenir"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), weight);
    QVERIFY(!font.italic());
    // styleStrategy is a set of flags, so antialiasing is tested with a mask.
    QCOMPARE(bool(font.styleStrategy() & QFont::PreferAntialias), antialias);
}

void TestSkin::fontFamilyFollowsLaterSetFontName()
{
    // Taken before the name changes and held as a value.
    const QFont before = gSkin.GetFontStyle(CSkin::eFont14);
    gSkin.SetFontName(QStringLiteral("Tahoma"));
    QCOMPARE(gSkin.GetFontStyle(CSkin::eFont13).family(), QStringLiteral("Tahoma"));
    // The earlier font keeps its family, so GetFontStyle builds each font from the current name
    // and does not alter fonts already returned.
    QCOMPARE(before.family(), QStringLiteral("Avenir"));
}

void TestSkin::colourStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0 white") << 0 << QColor(255, 255, 255);
    QTest::newRow("1 slate") << 1 << QColor(97, 108, 114);
    QTest::newRow("3 white") << 3 << QColor(255, 255, 255);
    QTest::newRow("4 mint") << 4 << QColor(204, 255, 238);
    QTest::newRow("6 green") << 6 << QColor(85, 179, 104);
    QTest::newRow("7 grey") << 7 << QColor(169, 169, 169);
    // Colour styles past the table give white.
    QTest::newRow("8 past the table is white") << 8 << QColor(255, 255, 255);
}

void TestSkin::colourStyles()
{
    QFETCH(int, style);
    QFETCH(QColor, colour);
    const QColor got = gSkin.GetColorStyle(static_cast<CSkin::ColorStyle>(style));
    QCOMPARE(got, colour);
    // Every colour, in range or not, is fully opaque.
    QCOMPARE(got.alpha(), 255);
}

void TestSkin::imageRootFollowsFlag()
{
    g_bIsCurrent4k = false;
    // While the flag is false, the plain call gives the root set with SetImagePathEx;
    // GetImagePathIf4k picks a root by its argument, whatever the flag says.
    QCOMPARE(gSkin.GetImagePath(), QStringLiteral(":/Resources_2k/"));
    QCOMPARE(gSkin.GetImagePathIf4k(true), QStringLiteral(":/Resources/"));
    g_bIsCurrent4k = true;
    QCOMPARE(gSkin.GetImagePath(), QStringLiteral(":/Resources/"));
    QCOMPARE(gSkin.GetImagePathIf4k(false), QStringLiteral(":/Resources_2k/"));
}

void TestSkin::slashFormsNameTheSamePicture_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("bare name") << QStringLiteral("tip_mark.png");
    QTest::newRow("leading slash") << QStringLiteral("/tip_mark.png");
    QTest::newRow("dot slash") << QStringLiteral("./tip_mark.png");
}

void TestSkin::slashFormsNameTheSamePicture()
{
    QFETCH(QString, form);
    // The same picture is 38x38 under one root and 76x76 under the other, so its size shows which
    // root answered.
    const QImage image(gSkin.GetImagePath() + form);
    QCOMPARE(image.size(), QSize(38, 38));
    // cleanup resets the flag after this function.
    g_bIsCurrent4k = true;
    QCOMPARE(QImage(gSkin.GetImagePath() + form).size(), QSize(76, 76));
}

void TestSkin::emailFormat_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("some_one@mail.example.com") << true;
    QTest::newRow("no domain dot") << QStringLiteral("someone@localhost") << false;
    QTest::newRow("no at sign") << QStringLiteral("someone.example.com") << false;
    QTest::newRow("space inside") << QStringLiteral("some one@example.com") << false;
}

void TestSkin::emailFormat()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    const QRegularExpression re(gSkin.GetCheckEmailFormat());
    QVERIFY(re.isValid());
    QCOMPARE(re.match(address).hasMatch(), valid);
}

QStringList TestSkin::ImageNamesInCode()
{
    // A picture name is a literal ending in .png or .gif that starts with a letter; suffixes such as
    // "_normal.png" that callers complete with a stem are not names of their own.
    static const QRegularExpression name(
        QStringLiteral("(?<![A-Za-z0-9_\\-])[A-Za-z][A-Za-z0-9_\\-]*\\.(?:png|gif)(?![A-Za-z0-9])"));
    // A set, because many files name the same picture; it is sorted afterwards so the data rows
    // come in a stable order.
    QSet<QString> names;
    // ORLIX_SOURCE_DIR is a string literal joined at compile time; .ui files are scanned too
    // because forms name pictures in their XML.
    QDirIterator it(QStringLiteral(ORLIX_SOURCE_DIR "/OrlixPro"), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            // An unreadable file is skipped; the title_bg.png check in the data function catches a
            // scan that read nothing.
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = name.globalMatch(text);
        while (matches.hasNext()) {
            // captured() with no argument is the whole match, which here is the file name alone.
            names.insert(matches.next().captured());
        }
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
}

QSet<QString> TestSkin::AbsentNames()
{
    QSet<QString> absent;
    // When this list is missing, every name found in the code must load.
    QFile file(QStringLiteral(ORLIX_SOURCE_DIR "/OrlixPro/Resources/skin/absent-images.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return absent;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            // Only the first space-separated word is the name, so the rest of a line can carry a
            // note.
            absent.insert(line.section(QLatin1Char(' '), 0, 0));
        }
    }
    return absent;
}

void TestSkin::everyImageNameInTheCodeLoads_data()
{
    QTest::addColumn<QString>("name");
    const QSet<QString> absent = AbsentNames();
    // Names listed as absent get no row at all.
    const QStringList names = ImageNamesInCode();
    // The toolkit's own pictures are always among them; an empty scan means a broken scan.
    QVERIFY(names.contains(QStringLiteral("title_bg.png")));
    for (const QString &name : names) {
        if (!absent.contains(name)) {
            // The name is the row tag, so a failure names the picture.
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

void TestSkin::everyImageNameInTheCodeLoads()
{
    QFETCH(QString, name);
    // Each picture must exist under both roots, and the one under :/Resources/ must be exactly
    // twice as wide and twice as tall.
    const QImage single(QStringLiteral(":/Resources_2k/") + name);
    const QImage twice(QStringLiteral(":/Resources/") + name);
    QVERIFY2(!single.isNull(), "missing from :/Resources_2k/");
    QVERIFY2(!twice.isNull(), "missing from :/Resources/");
    QCOMPARE(twice.size(), single.size() * 2);
    // A picture that is entirely transparent would hide the state it stands for.
    bool visible = false;
    // Converting gives every format an alpha channel to read; formats without one come out opaque
    // and pass at the first pixel.
    const QImage argb = single.convertToFormat(QImage::Format_ARGB32);
    // The loops stop at the first pixel with any alpha, so a visible picture costs little to
    // check.
    for (int y = 0; y < argb.height() && !visible; ++y) {
        for (int x = 0; x < argb.width() && !visible; ++x) {
            visible = qAlpha(argb.pixel(x, y)) > 0;
        }
    }
    QVERIFY2(visible, "picture is fully transparent");
}

void TestSkin::animationsHaveSeveralFrames()
{
    int animations = 0;
    // Only .gif names count as animations, and each is checked under both roots.
    for (const QString &name : ImageNamesInCode()) {
        if (!name.endsWith(QLatin1String(".gif")) || AbsentNames().contains(name)) {
            continue;
        }
        ++animations;
        for (const QString &root : {QStringLiteral(":/Resources_2k/"), QStringLiteral(":/Resources/")}) {
            QImageReader reader(root + name);
            QVERIFY2(reader.supportsAnimation(), qPrintable(root + name));
            // A GIF with a single frame would show no motion.
            QVERIFY2(reader.imageCount() > 1, qPrintable(root + name));
            int frames = 0;
            // Reads every frame in turn; canRead turns false after the last one, and a frame that
            // fails to decode stops the case with the reader's error.
            while (reader.canRead()) {
                QVERIFY2(!reader.read().isNull(),
                         qPrintable(root + name + QStringLiteral(": ") + reader.errorString()));
                ++frames;
            }
            // The number of frames actually decoded must match the count the reader reported.
            QCOMPARE(frames, reader.imageCount());
        }
    }
    // At least three animations must be found, which catches a scan that silently found none.
    QVERIFY(animations >= 3);
}

void TestSkin::styleSkinFileSizeString_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // The rows fix each unit's rule: a negative size reads as 0B, sizes below 1024 as whole bytes,
    // KB rounded up, MB truncated and GB with two decimals.
    QTest::newRow("negative") << qint64(-1) << QStringLiteral("0B");
    QTest::newRow("1023 bytes") << qint64(1023) << QStringLiteral("1023B");
    QTest::newRow("1024 bytes round up") << qint64(1024) << QStringLiteral("2KB");
    // 1048575 is about 1023.999 KB, shown as 1024KB.
    QTest::newRow("just below a MB") << qint64(1048575) << QStringLiteral("1024KB");
    // 1572864 is 1.5 x 1048576, shown as 1MB; 1610612736 is 1.5 x 1073741824, shown as 1.50GB.
    QTest::newRow("1.5 MB truncated") << qint64(1572864) << QStringLiteral("1MB");
    QTest::newRow("1.5 GB two decimals") << qint64(1610612736) << QStringLiteral("1.50GB");
}

void TestSkin::styleSkinFileSizeString()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ZmStyleSkin::GetFileSizeString(bytes), text);
}

void TestSkin::styleSkinFonts_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    // QFont reports a point size of -1 when the size was set in pixels, so every style here is
    // pixel-sized, even those the row names give in points.
    QTest::newRow("0 nine points, as pixels") << 0 << 9 << -1 << false;
    QTest::newRow("4 eight px") << 4 << 8 << -1 << false;
    QTest::newRow("5 nine px") << 5 << 9 << -1 << false;
    QTest::newRow("6 nine px bold") << 6 << 9 << -1 << true;
    QTest::newRow("41 27 px") << 41 << 27 << -1 << false;
    QTest::newRow("42 27 px bold") << 42 << 27 << -1 << true;
    QTest::newRow("46 32 px bold") << 46 << 32 << -1 << true;
    // Styles the table does not know fall back to 11 px.
    QTest::newRow("other eleven points, as pixels") << 99 << 11 << -1 << false;
}

void TestSkin::styleSkinFonts()
{
    QFETCH(int, style);
    QFETCH(int, pixelSize);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    // A fresh object per row, so no global state carries between rows.
    ZmStyleSkin skin;
    const QFont font = skin.GetFontStyle(style);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.bold(), bold);
}

void TestSkin::styleSkinColours()
{
    ZmStyleSkin skin;
    // GetColorStyle gives a style-sheet fragment, while GetColor gives the colour itself.
    QCOMPARE(skin.GetColorStyle(1), QStringLiteral("color:rgb(97, 108, 114);"));
    QCOMPARE(skin.GetColor(23), QColor(250, 98, 75));
    QCOMPARE(skin.GetColor(4), QColor(255, 255, 255));
    // The image root is fixed: setting another path leaves GetImagePath unchanged.
    skin.SetImagePath(QStringLiteral(":/elsewhere"));
    QCOMPARE(skin.GetImagePath(), QStringLiteral(":/ZmRSC/Resources"));
}

void TestSkin::styleSkinDoubleMultipleStopsForBadDivisor()
{
    double out = 0;
    // 3 x 1048576 divided by 1024 twice leaves 3.0 in out, and the return value counts the
    // divisions, 2.
    QCOMPARE(ZmStyleSkin::GetDoubleMultiple(1048576.0 * 3, 1024, out), 2);
    QCOMPARE(out, 3.0);
    // A divisor of 1 would never shrink the value; the call returns instead of looping forever.
    QCOMPARE(ZmStyleSkin::GetDoubleMultiple(5000, 1, out), 0);
    // With the refused divisor, out holds the value undivided.
    QCOMPARE(out, 5000.0);
}

void TestSkin::formFontIsPixels()
{
    const QFont font = FormFont(QStringLiteral("Avenir"), 14, QFont::Bold);
    QCOMPARE(font.family(), QStringLiteral("Avenir"));
    QCOMPARE(font.pixelSize(), 14);
    QCOMPARE(font.weight(), int(QFont::Bold));
    // Fractional sizes round, 9.5 to 10, and the result is never below 1 pixel.
    QCOMPARE(FormFontPixelSize(9.5), 10);
    QCOMPARE(FormFontPixelSize(0), 1);
}

// A form as uic builds it: a page font in points, a child with a point size of its own, a child that
// names only a family, one already in pixels and one with no font at all.
void TestSkin::formPointSizesBecomePixels()
{
    QWidget page;
    QFont pageFont(QStringLiteral("Avenir"));
    pageFont.setPointSize(11);
    page.setFont(pageFont);
    auto *own = new QLabel(&page);
    QFont ownFont(QStringLiteral("Segoe UI"));
    ownFont.setPointSize(9);
    ownFont.setBold(true);
    own->setFont(ownFont);
    auto *familyOnly = new QLabel(own);
    familyOnly->setFont(QFont(QStringLiteral("Tahoma")));
    auto *pixels = new QLabel(&page);
    QFont pixelFont(QStringLiteral("Avenir"));
    pixelFont.setPixelSize(20);
    pixels->setFont(pixelFont);
    auto *plain = new QLabel(&page);
    QWidget outside;
    auto *familyOutside = new QLabel(&outside);
    familyOutside->setFont(QFont(QStringLiteral("Tahoma")));
    // Recorded before conversion: a label whose font names only a family takes its size from the
    // application.
    const qreal appPoints = familyOutside->font().pointSizeF();

    // Each point size the form sets becomes the same number of pixels, so 11 pt becomes 11 px.
    ApplyFormFontSizes(&page);
    ApplyFormFontSizes(&outside);

    QCOMPARE(page.font().pixelSize(), 11);
    QCOMPARE(own->font().pixelSize(), 9);
    QVERIFY(own->font().bold());
    QCOMPARE(own->font().family(), QStringLiteral("Segoe UI"));
    // This label set only a family, so it inherits its parent's 9, now in pixels, and keeps its
    // own family.
    QCOMPARE(familyOnly->font().pixelSize(), 9);
    QCOMPARE(familyOnly->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(pixels->font().pixelSize(), 20);
    // A label with no font of its own follows the page, at 11 px.
    QCOMPARE(plain->font().pixelSize(), 11);
    // A size the form does not give (the application's) is not the form's to convert.
    QCOMPARE(familyOutside->font().pointSizeF(), appPoints);

    // Applying twice changes nothing more.
    ApplyFormFontSizes(&page);
    QCOMPARE(own->font().pixelSize(), 9);
}

void TestSkin::pagesKeepNoPointSizes_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"erase failed", "erase stopped", "erased items", "fill progress", "record erase progress",
                             "erase progress", "analysing", "scanning panel", "fragment apps", "call history",
                             "calendar", "voice memos", "voice memo tile", "photos", "note row", "chat bubble"}) {
        QTest::newRow(page) << QString::fromLatin1(page);
    }
}

// Every font a page's widgets carry, from its form or from its code, is in pixels: a size left in
// points would be drawn a third larger than the box the form made for it.
void TestSkin::pagesKeepNoPointSizes()
{
    QFETCH(QString, page);
    SetUpTestSkin();
    // Declared before widget, so that with destruction in reverse order the page goes before the
    // lists some pages are given pointers to.
    QList<CALL_LOG_SESSION> calls;
    QList<CALENDAR> events;
    QList<VOICEMEMO> memos;
    QList<PHOTO_INFO> photos;
    std::unique_ptr<QWidget> widget;
    if (page == QLatin1String("erase failed")) {
        widget = std::make_unique<EraseAllDataFailureView>();
    } else if (page == QLatin1String("erase stopped")) {
        widget = std::make_unique<ErasingReturnView>();
    } else if (page == QLatin1String("erased items")) {
        widget = std::make_unique<CEraseDataWid>();
    } else if (page == QLatin1String("fill progress")) {
        widget = std::make_unique<CompleteEraseView>(eEraseDeletedDataModel);
    } else if (page == QLatin1String("record erase progress")) {
        widget = std::make_unique<DeviceRestartView>(eEraseDeletedDataModel, eEraseProcessType);
    } else if (page == QLatin1String("erase progress")) {
        widget = std::make_unique<EraseDataView>();
    } else if (page == QLatin1String("analysing")) {
        widget = std::make_unique<ScanAnalyzeView>(eEraseDeletedDataModel);
    } else if (page == QLatin1String("scanning panel")) {
        widget = std::make_unique<ScanningData>();
    } else if (page == QLatin1String("fragment apps")) {
        widget = std::make_unique<ZmFragmentAppView>();
    } else if (page == QLatin1String("call history")) {
        widget = std::make_unique<CallLogView>(1, &calls, nullptr);
    } else if (page == QLatin1String("calendar")) {
        widget = std::make_unique<CallendarView>(1, &events, nullptr);
    } else if (page == QLatin1String("voice memos")) {
        widget = std::make_unique<VoiceMemos>(0, &memos, nullptr);
    } else if (page == QLatin1String("voice memo tile")) {
        widget = std::make_unique<CommomImgCtrlLabel>(QString(), QStringLiteral("Memo"), nullptr);
    } else if (page == QLatin1String("photos")) {
        widget = std::make_unique<CImageShowWid>(1, &photos, nullptr);
    } else if (page == QLatin1String("note row")) {
        auto row = std::make_unique<ZmMessageListShowWidget>();
        row->setNoteContentShow(QStringLiteral("Title"), QStringLiteral("2024-03-01"), QStringLiteral("Text"));
        widget = std::move(row);
    } else {
        // The remaining row, the chat bubble, lands here with an empty message.
        widget = std::make_unique<MyMessageControl>(SMS_MESSAGE(), nullptr);
    }
    // findChildren searches all descendants, not just direct children; the page itself is added at
    // the front so its own font is checked too.
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget.get());
    int sized = 0;
    for (QWidget *each : qAsConst(widgets)) {
        // Only fonts a widget sets itself with an explicit size are counted; inherited fonts are
        // checked on the widget that sets them.
        if (!each->testAttribute(Qt::WA_SetFont) || !(each->font().resolve() & QFont::SizeResolved)) {
            continue;
        }
        ++sized;
        // pixelSize is -1 while the size is held in points, so any positive value means pixels.
        QVERIFY2(each->font().pixelSize() > 0,
                 qPrintable(QStringLiteral("%1 (%2) has %3 pt")
                                .arg(each->objectName(), QString::fromLatin1(each->metaObject()->className()))
                                .arg(each->font().pointSizeF())));
    }
    // At least one sized font must be seen, or the loop would have checked nothing.
    QVERIFY(sized > 0);
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
