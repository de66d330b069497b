/*
 * Checks the plist XML support end to end: PListSerializer turns QVariant trees into plist text
 * and files, PListParser reads them back from any QIODevice, and PListFormat plugs both into
 * QSettings. Each test function gets a fresh TestDirFixture from init() and loses it in cleanup(),
 * and the language file path is expected to lie under that fixture's config folder. The
 * data-driven tests pair a _data() table with a body that fetches one row at a time. The settings
 * tests compare what QSettings wrote against an independent parse of the file on disk.
 */
#include "Platform/AppPaths.h"
#include "Platform/PListFormat.h"
#include "Plistparser/PListParser.h"
#include "Plistparser/PListSerializer.h"

#include "FailingDevice.h"
#include "TestDirFixture.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Serializes one value into a fresh document and returns it as compact text, since indent -1 gives
// no line breaks or indentation, so expected strings fit on one line. A null element, which the
// serializer returns for values it has no plist form for, is reported as "(none)" so those rows
// can still be compared as strings.
QString elementText(const QVariant &value)
{
    QDomDocument doc;
    const QDomElement element = PListSerializer::serializeElement(doc, value);
    if (element.isNull()) {
        return QStringLiteral("(none)");
    }
    // The element only appears in toString output once it is a child of the document.
    doc.appendChild(element);
    return doc.toString(-1);
}

// Wraps the bytes in a read-only in-memory device, because parsePList reads from a QIODevice; ok
// is passed straight through, so nullptr means the caller ignores success.
QVariant parseText(const QByteArray &xml, bool *ok = nullptr)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return PListParser::parsePList(&buffer, ok);
}

// Adds the XML declaration and a version 1.0 plist root, without any DOCTYPE line, so parser rows
// only spell out the part under test.
QByteArray plist(const QByteArray &value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + value + "</plist>\n";
}

} // namespace

class TestPList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void languageDocumentExactText();
    void mapKeysAscending();
    void scalarElements_data();
    void scalarElements();
    void unsupportedMapValueLeavesKeyOnly();
    void writesUtf8();
    void parse_data();
    void parse();
    void malformedReadsEmpty_data();
    void malformedReadsEmpty();
    void deepNestingStopsAtLimit();
    void roundTrip();
    void writeFailureReported();
    void languageFileThroughSettings();
    void settingsWriteReadsBackAsPList();
    void settingsKeepNumbersAndCharacters_data();
    void settingsKeepNumbersAndCharacters();
    void settingsMalformedFileIsFormatError();

private:
    // Recreated before each test function and destroyed after it, so files written by one test
    // never reach the next.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestPList::init()
{
    m_dir = std::make_unique<TestDirFixture>();
}

void TestPList::cleanup()
{
    m_dir.reset();
}

void TestPList::languageDocumentExactText()
{
    // The whole document is compared byte for byte: declaration, a DOCTYPE line with single-quoted
    // identifiers, one space of indentation per level and a trailing newline.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC '-//Apple//DTD PLIST 1.0//EN' "
                                "'http://www.apple.com/DTDs/PropertyList-1.0.dtd'>\n"
                                "<plist version=\"1.0\">\n"
                                " <dict>\n"
                                "  <key>CurrentLanguage</key>\n"
                                "  <string>English</string>\n"
                                " </dict>\n"
                                "</plist>\n";
    QCOMPARE(PListSerializer::toPList(QVariantMap{{"CurrentLanguage", "English"}}), expected);

    // Writing the language file must put exactly the same bytes on disk as toPList returns, and
    // the path must sit under the fixture's config folder.
    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "English"}}));
    QCOMPARE(PListSerializer::LanguagePListPath(), m_dir->filePath("config") + "/com.Corvane.Orlix.language.plist");
    QFile file(PListSerializer::LanguagePListPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void TestPList::mapKeysAscending()
{
    // Keys come out in QVariantMap order, which compares case-sensitively, so uppercase "Alpha"
    // precedes lowercase "beta" and "zeta" whatever the insertion order.
    QVariantMap map;
    map.insert("zeta", 1);
    map.insert("Alpha", 2);
    map.insert("beta", 3);
    QCOMPARE(elementText(map),
             QString("<dict><key>Alpha</key><integer>2</integer><key>beta</key><integer>3</integer>"
                     "<key>zeta</key><integer>1</integer></dict>"));
}

void TestPList::scalarElements_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("element");

    // A boolean has no text content, so true and false are written as empty elements.
    QTest::newRow("true is an empty element") << QVariant(true) << "<true/>";
    QTest::newRow("false") << QVariant(false) << "<false/>";
    QTest::newRow("int") << QVariant(-42) << "<integer>-42</integer>";
    QTest::newRow("small double") << QVariant(0.1) << "<real>0.1</real>";
    // 1234567.0 must not be shortened to an exponent form with fewer digits; whole doubles are
    // written without a fractional part.
    QTest::newRow("double above a million keeps every digit") << QVariant(1234567.0) << "<real>1234567</real>";
    // 0.1 + 0.2 is not exactly 0.3 in binary, and 17 significant digits are needed for the text to
    // parse back to the very same double.
    QTest::newRow("double needing 17 digits") << QVariant(0.1 + 0.2) << "<real>0.30000000000000004</real>";
    // Values wider than 32 bits, signed or unsigned, still use the integer element, including the
    // unsigned 64-bit maximum, which is beyond the signed range.
    QTest::newRow("64-bit number is integer") << QVariant(qint64(5000000000LL)) << "<integer>5000000000</integer>";
    QTest::newRow("smallest 64-bit number")
        << QVariant(std::numeric_limits<qint64>::min()) << "<integer>-9223372036854775808</integer>";
    QTest::newRow("largest unsigned 64-bit number")
        << QVariant(std::numeric_limits<quint64>::max()) << "<integer>18446744073709551615</integer>";
    QTest::newRow("unsigned int") << QVariant(4000000000u) << "<integer>4000000000</integer>";
    QTest::newRow("string escaped") << QVariant(QString("a<b&c")) << "<string>a&lt;b&amp;c</string>";
    QTest::newRow("bytes as base64") << QVariant(QByteArray("\x00\xff", 2)) << "<data>AP8=</data>";
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "<date>2024-02-29</date>";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(10, 11, 12), Qt::UTC))
                                   << "<date>2024-02-29T10:11:12Z</date>";
    QTest::newRow("list") << QVariant(QVariantList{1, "x"}) << "<array><integer>1</integer><string>x</string></array>";
    QTest::newRow("empty list") << QVariant(QVariantList{}) << "<array/>";
    // Types with no plist form and an invalid QVariant both produce a null element.
    QTest::newRow("unsupported type") << QVariant(QPoint(1, 2)) << "(none)";
    QTest::newRow("invalid value") << QVariant() << "(none)";
}

void TestPList::scalarElements()
{
    QFETCH(QVariant, value);
    QFETCH(QString, element);
    QCOMPARE(elementText(value), element);
}

void TestPList::unsupportedMapValueLeavesKeyOnly()
{
    // The key p is still emitted although its value has no element, leaving two keys in a row
    // before the string of s.
    QCOMPARE(elementText(QVariantMap{{"p", QPoint(1, 1)}, {"s", "x"}}),
             QString("<dict><key>p</key><key>s</key><string>x</string></dict>"));
}

void TestPList::writesUtf8()
{
    // Non-ASCII text checks three things: the declaration names UTF-8, the string's bytes appear
    // raw rather than as character references, and parsing returns the same QString.
    const QString text = QString::fromUtf8("Grüße 日本");
    const QByteArray document = PListSerializer::toPList(QVariantMap{{"CurrentLanguage", text}});
    QVERIFY(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(document.contains("<string>" + text.toUtf8() + "</string>"));
    QCOMPARE(parseText(document).toMap().value("CurrentLanguage").toString(), text);
}

void TestPList::parse_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("dict") << plist("<dict><key>a</key><string>x</string><key>b</key><integer>7</integer></dict>")
                          << QVariant(QVariantMap{{"a", "x"}, {"b", 7}});
    QTest::newRow("array") << plist("<array><true/><false/><real>2.5</real></array>")
                           << QVariant(QVariantList{true, false, 2.5});
    QTest::newRow("data") << plist("<data>AP8=</data>") << QVariant(QByteArray("\x00\xff", 2));
    QTest::newRow("date") << plist("<date>2024-02-29T10:11:12Z</date>")
                          << QVariant(QDateTime(QDate(2024, 2, 29), QTime(10, 11, 12), Qt::UTC));
    // Text that is not a number parses to int 0 and still counts as success, since parse()
    // requires ok for every row.
    QTest::newRow("integer not a number") << plist("<integer>x1</integer>") << QVariant(0);
    // The result type follows the magnitude: values in int range stay int, larger ones become
    // qlonglong, and those above qlonglong's maximum up to the unsigned 64-bit maximum become
    // qulonglong; 2147483648 is one above int's maximum, so it is the first qlonglong.
    QTest::newRow("largest int stays int") << plist("<integer>2147483647</integer>") << QVariant(2147483647);
    QTest::newRow("smallest int stays int")
        << plist("<integer>-2147483648</integer>") << QVariant(std::numeric_limits<int>::min());
    QTest::newRow("just above int") << plist("<integer>2147483648</integer>") << QVariant(qlonglong(2147483648LL));
    QTest::newRow("integer beyond 32 bits")
        << plist("<integer>7932961166869</integer>") << QVariant(qlonglong(7932961166869LL));
    QTest::newRow("largest 64-bit integer")
        << plist("<integer>9223372036854775807</integer>") << QVariant(std::numeric_limits<qlonglong>::max());
    QTest::newRow("smallest 64-bit integer")
        << plist("<integer>-9223372036854775808</integer>") << QVariant(std::numeric_limits<qlonglong>::min());
    QTest::newRow("largest unsigned 64-bit integer")
        << plist("<integer>18446744073709551615</integer>") << QVariant(std::numeric_limits<qulonglong>::max());
    // One past the unsigned 64-bit maximum fits no integer type and yields int 0.
    QTest::newRow("integer beyond 64 bits") << plist("<integer>18446744073709551616</integer>") << QVariant(0);
    // A 0x prefix reads as hexadecimal, so 0x1F is 16 + 15 = 31 and -0x10 is -16; surrounding
    // spaces are trimmed, and a leading zero does not mean octal, so 010 is ten.
    QTest::newRow("hexadecimal integer") << plist("<integer>0x1F</integer>") << QVariant(31);
    QTest::newRow("hexadecimal beyond 32 bits")
        << plist("<integer>0x7FFFFFFFFFFFFFFF</integer>") << QVariant(std::numeric_limits<qlonglong>::max());
    QTest::newRow("negative hexadecimal") << plist("<integer>-0x10</integer>") << QVariant(-16);
    QTest::newRow("integer with spaces around") << plist("<integer> 12 </integer>") << QVariant(12);
    QTest::newRow("leading zero is decimal") << plist("<integer>010</integer>") << QVariant(10);
    // Hex and decimal references above U+FFFF must each become a surrogate pair; 0x1D562 is
    // 120162, so the two references are adjacent code points.
    QTest::newRow("character reference beyond U+FFFF")
        << plist("<string>a&#x1D562;&#120163;b</string>") << QVariant(QString::fromUtf8("a\U0001D562\U0001D563b"));
    QTest::newRow("character beyond U+FFFF written out")
        << plist("<string>\xF0\x9D\x95\xA2</string>") << QVariant(QString::fromUtf8("\U0001D562"));
    // An unknown element yields an invalid QVariant; inside an array it keeps its slot, so the
    // integer after it stays at index 1.
    QTest::newRow("invalid tag") << plist("<color>red</color>") << QVariant();
    QTest::newRow("invalid tag inside array")
        << plist("<array><color/><integer>1</integer></array>") << QVariant(QVariantList{QVariant(), 1});
    // In a dict a trailing key with no value is dropped, a value before any key is ignored, and a
    // second value after one key replaces the first.
    QTest::newRow("key as last child") << plist("<dict><key>a</key><true/><key>last</key></dict>")
                                       << QVariant(QVariantMap{{"a", true}});
    QTest::newRow("value before first key ignored")
        << plist("<dict><string>lost</string><key>a</key><true/></dict>") << QVariant(QVariantMap{{"a", true}});
    QTest::newRow("second value replaces first")
        << plist("<dict><key>a</key><true/><false/></dict>") << QVariant(QVariantMap{{"a", false}});
    // The version attribute is not checked, and the XML declaration is not required either.
    QTest::newRow("unknown version still read")
        << QByteArray("<plist version=\"9\"><string>s</string></plist>") << QVariant(QString("s"));
    // An empty root gives an invalid QVariant with ok still true, unlike the malformed inputs
    // below, which give an empty map and ok false.
    QTest::newRow("empty root") << plist("") << QVariant();
}

void TestPList::parse()
{
    QFETCH(QByteArray, xml);
    QFETCH(QVariant, value);
    bool ok = false;
    const QVariant parsed = parseText(xml, &ok);
    QCOMPARE(parsed, value);
    // Variants of different number types compare equal; callers rely on the type as well.
    QCOMPARE(parsed.userType(), value.userType());
    QVERIFY(ok);
}

void TestPList::malformedReadsEmpty_data()
{
    QTest::addColumn<QByteArray>("xml");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray("<plist version=\"1.0\"><dict><key>a</key>");
    QTest::newRow("not xml") << QByteArray("CurrentLanguage=English");
    QTest::newRow("binary") << QByteArray("bplist00\x00\x01\x02", 11);
}

void TestPList::malformedReadsEmpty()
{
    QFETCH(QByteArray, xml);
    bool ok = true;
    const QVariant value = parseText(xml, &ok);
    // ok starts true so the check proves parsePList sets it to false, and the returned value is an
    // empty map rather than an invalid variant.
    QVERIFY(!ok);
    QCOMPARE(value, QVariant(QVariantMap()));
    // A null device is accepted and gives the same empty map.
    QCOMPARE(PListParser::parsePList(nullptr), QVariant(QVariantMap()));
}

void TestPList::deepNestingStopsAtLimit()
{
    // 5000 nested arrays go far past PListParser::maxDepth; parsing must still succeed but stop
    // descending at the limit.
    const int depth = 5000;
    QByteArray xml = "<plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) {
        xml += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        xml += "</array>";
    }
    xml += "</plist>";
    bool ok = false;
    QVariant value = parseText(xml, &ok);
    QVERIFY(ok);
    // Walks down the first element of each non-empty list: exactly maxDepth lists are kept, and
    // the innermost one holds a single invalid entry where the next array would have been.
    int levels = 0;
    while (value.userType() == QMetaType::QVariantList && !value.toList().isEmpty()) {
        value = value.toList().first();
        ++levels;
    }
    QCOMPARE(levels, PListParser::maxDepth);
    QVERIFY(!value.isValid());
}

void TestPList::roundTrip()
{
    // One entry of each supported type plus nested containers, an empty list and a null string;
    // the parsed tree must compare equal to the original as a whole.
    const QVariantMap tree{
        {"CurrentLanguage", "English"},
        {"count", 3},
        {"enabled", true},
        {"ratio", 0.25},
        {"raw", QByteArray("\x01\x02\x03", 3)},
        {"when", QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {"nested", QVariantMap{{"list", QVariantList{"a", QVariantMap{{"k", false}}, QVariantList{}}}}},
        {"empty", QString()},
    };
    QCOMPARE(parseText(PListSerializer::toPList(tree)), QVariant(tree));
}

void TestPList::writeFailureReported()
{
    // size is the full document length from toPList, so size - 1 leaves write one byte short;
    // write must not report success for a document it could not finish.
    const qint64 size = PListSerializer::toPList(QVariantMap{{"CurrentLanguage", "English"}}).size();
    for (qint64 budget : {qint64(0), qint64(10), size - 1}) {
        FailingDevice device(budget);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY(!PListSerializer::write(&device, QVariantMap{{"CurrentLanguage", "English"}}));
    }

    const QString path = m_dir->filePath("config/com.Corvane.Orlix.language.plist");
    // A first successful write creates the file, so it can then be removed and replaced by a
    // folder of the same name.
    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "German"}}));
    // The target is a folder now: the write fails and says so.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "French"}}));
    // A plain file named file means no path below it can be created, so writing there must fail.
    QFile blocker(m_dir->filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!PListSerializer::WriteRecordPList(QVariantMap{}, m_dir->filePath("file/below/a/file")));
}

void TestPList::languageFileThroughSettings()
{
    // A QSettings object reading the serializer's file through PListFormat must see no error and
    // exactly this one key.
    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "French"}}));
    QSettings settings(PListSerializer::LanguagePListPath(), PListFormat::format());
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value("CurrentLanguage").toString(), QString("French"));
    QCOMPARE(settings.allKeys(), QStringList{"CurrentLanguage"});
}

void TestPList::settingsWriteReadsBackAsPList()
{
    const QString path = AppPaths::preferencesFile("written.plist");
    {
        // The scope ends the QSettings object after sync, so the file is complete before it is
        // opened below.
        QSettings settings(path, PListFormat::format());
        settings.setValue("CurrentLanguage", "Japanese");
        settings.setValue("Group/Inner", 5);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The slash in Group/Inner must become a nested Group dict holding Inner, as this independent
    // parse shows.
    const QVariant root = PListParser::parsePList(&file);
    QCOMPARE(root, QVariant(QVariantMap{{"CurrentLanguage", "Japanese"}, {"Group", QVariantMap{{"Inner", 5}}}}));

    QSettings reread(path, PListFormat::format());
    QCOMPARE(reread.value("Group/Inner").toInt(), 5);
    QCOMPARE(reread.childGroups(), QStringList{"Group"});
}

void TestPList::settingsKeepNumbersAndCharacters_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("readType");

    // readType is the type a raw parse of the written file must yield, which is not always the
    // type stored.
    QTest::newRow("int") << QVariant(-7) << int(QMetaType::Int);
    QTest::newRow("64-bit number") << QVariant(qlonglong(5123456789LL)) << int(QMetaType::LongLong);
    // A qlonglong small enough for int is written as a plain integer and so reads back as Int.
    QTest::newRow("64-bit number that fits an int") << QVariant(qlonglong(7)) << int(QMetaType::Int);
    QTest::newRow("largest 64-bit number")
        << QVariant(std::numeric_limits<qlonglong>::max()) << int(QMetaType::LongLong);
    QTest::newRow("smallest 64-bit number")
        << QVariant(std::numeric_limits<qlonglong>::min()) << int(QMetaType::LongLong);
    QTest::newRow("largest unsigned 64-bit number")
        << QVariant(std::numeric_limits<qulonglong>::max()) << int(QMetaType::ULongLong);
    // An unsigned int above int's maximum reads back as LongLong, while the unsigned 64-bit
    // maximum above stays ULongLong.
    QTest::newRow("unsigned int above int") << QVariant(4000000000u) << int(QMetaType::LongLong);
    // Whole doubles must stay real elements even when they would fit a 64-bit integer.
    QTest::newRow("whole double above 32 bits") << QVariant(5123456789.0) << int(QMetaType::Double);
    QTest::newRow("double with 17 digits") << QVariant(0.1 + 0.2) << int(QMetaType::Double);
    QTest::newRow("small double") << QVariant(1.2345678901234567e-300) << int(QMetaType::Double);
    QTest::newRow("large double") << QVariant(std::numeric_limits<double>::max()) << int(QMetaType::Double);
    QTest::newRow("float") << QVariant(0.1f) << int(QMetaType::Double);
    // The character beyond U+FFFF must survive as a surrogate pair through QSettings, the file and
    // the parser.
    QTest::newRow("character beyond U+FFFF") << QVariant(QString::fromUtf8("x\U0001D562y")) << int(QMetaType::QString);
}

void TestPList::settingsKeepNumbersAndCharacters()
{
    QFETCH(QVariant, value);
    QFETCH(int, readType);
    const QString path = AppPaths::preferencesFile("numbers.plist");
    {
        QSettings settings(path, PListFormat::format());
        settings.setValue("Group/Value", value);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    // Read the file afresh: another QSettings object on the same path would answer from the cache it shares.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    // Group/Value is found as Value inside the Group dict of the root map.
    const QVariant read = PListParser::parsePList(&file, &ok).toMap().value("Group").toMap().value("Value");
    QVERIFY(ok);
    QCOMPARE(read.userType(), readType);
    if (readType == QMetaType::Double) {
        // Exactly the same double, not one within QCOMPARE's tolerance.
        QVERIFY2(read.toDouble() == value.toDouble(), qPrintable(read.toString()));
    } else {
        // Comparing the text too catches a value that compares equal across number types but
        // prints differently.
        QCOMPARE(read, value);
        QCOMPARE(read.toString(), value.toString());
    }
}

void TestPList::settingsMalformedFileIsFormatError()
{
    // A truncated file must make QSettings report FormatError and expose no keys.
    const QString path = AppPaths::preferencesFile("broken.plist");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<plist version=\"1.0\"><dict><key>CurrentLanguage</key>");
    file.close();
    const QSettings settings(path, PListFormat::format());
    QCOMPARE(settings.status(), QSettings::FormatError);
    QVERIFY(!settings.value("CurrentLanguage").isValid());

    // A well-formed plist whose root is an array rather than a dict is also a format error.
    QFile arrayFile(AppPaths::preferencesFile("array.plist"));
    QVERIFY(arrayFile.open(QIODevice::WriteOnly));
    arrayFile.write(plist("<array><string>x</string></array>"));
    arrayFile.close();
    const QSettings arraySettings(arrayFile.fileName(), PListFormat::format());
    QCOMPARE(arraySettings.status(), QSettings::FormatError);
}

QTEST_GUILESS_MAIN(TestPList)
#include "tst_plist.moc"
