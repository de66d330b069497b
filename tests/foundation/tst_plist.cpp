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

#include <memory>

namespace {

QString elementText(const QVariant &value)
{
    QDomDocument doc;
    const QDomElement element = PListSerializer::serializeElement(doc, value);
    if (element.isNull()) {
        return QStringLiteral("(none)");
    }
    doc.appendChild(element);
    return doc.toString(-1);
}

QVariant parseText(const QByteArray &xml, bool *ok = nullptr)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return PListParser::parsePList(&buffer, ok);
}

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
    void settingsMalformedFileIsFormatError();

private:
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

    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "English"}}));
    QCOMPARE(PListSerializer::LanguagePListPath(), m_dir->filePath("config") + "/com.Corvane.Orlix.language.plist");
    QFile file(PListSerializer::LanguagePListPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void TestPList::mapKeysAscending()
{
    QVariantMap map;
    map.insert("zeta", 1);
    map.insert("Alpha", 2);
    map.insert("beta", 3);
    QCOMPARE(elementText(map), QString("<dict><key>Alpha</key><integer>2</integer><key>beta</key><integer>3</integer>"
                                       "<key>zeta</key><integer>1</integer></dict>"));
}

void TestPList::scalarElements_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("element");

    QTest::newRow("true is an empty element") << QVariant(true) << "<true/>";
    QTest::newRow("false") << QVariant(false) << "<false/>";
    QTest::newRow("int") << QVariant(-42) << "<integer>-42</integer>";
    QTest::newRow("small double") << QVariant(0.1) << "<real>0.1</real>";
    QTest::newRow("double above a million") << QVariant(1234567.0) << "<real>1.23457e+06</real>";
    QTest::newRow("64-bit number is real") << QVariant(qint64(5000000000LL)) << "<real>5e+09</real>";
    QTest::newRow("string escaped") << QVariant(QString("a<b&c")) << "<string>a&lt;b&amp;c</string>";
    QTest::newRow("bytes as base64") << QVariant(QByteArray("\x00\xff", 2)) << "<data>AP8=</data>";
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << "<date>2024-02-29</date>";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(10, 11, 12), Qt::UTC))
                                   << "<date>2024-02-29T10:11:12Z</date>";
    QTest::newRow("list") << QVariant(QVariantList{1, "x"}) << "<array><integer>1</integer><string>x</string></array>";
    QTest::newRow("empty list") << QVariant(QVariantList{}) << "<array/>";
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
    QCOMPARE(elementText(QVariantMap{{"p", QPoint(1, 1)}, {"s", "x"}}),
             QString("<dict><key>p</key><key>s</key><string>x</string></dict>"));
}

void TestPList::writesUtf8()
{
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
    QTest::newRow("integer not a number") << plist("<integer>x1</integer>") << QVariant(0);
    QTest::newRow("invalid tag") << plist("<color>red</color>") << QVariant();
    QTest::newRow("invalid tag inside array") << plist("<array><color/><integer>1</integer></array>")
                                              << QVariant(QVariantList{QVariant(), 1});
    QTest::newRow("key as last child") << plist("<dict><key>a</key><true/><key>last</key></dict>")
                                       << QVariant(QVariantMap{{"a", true}});
    QTest::newRow("value before first key ignored") << plist("<dict><string>lost</string><key>a</key><true/></dict>")
                                                    << QVariant(QVariantMap{{"a", true}});
    QTest::newRow("second value replaces first") << plist("<dict><key>a</key><true/><false/></dict>")
                                                 << QVariant(QVariantMap{{"a", false}});
    QTest::newRow("unknown version still read") << QByteArray("<plist version=\"9\"><string>s</string></plist>")
                                                << QVariant(QString("s"));
    QTest::newRow("empty root") << plist("") << QVariant();
}

void TestPList::parse()
{
    QFETCH(QByteArray, xml);
    QFETCH(QVariant, value);
    bool ok = false;
    QCOMPARE(parseText(xml, &ok), value);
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
    QVERIFY(!ok);
    QCOMPARE(value, QVariant(QVariantMap()));
    QCOMPARE(PListParser::parsePList(nullptr), QVariant(QVariantMap()));
}

void TestPList::deepNestingStopsAtLimit()
{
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
    const qint64 size = PListSerializer::toPList(QVariantMap{{"CurrentLanguage", "English"}}).size();
    for (qint64 budget : {qint64(0), qint64(10), size - 1}) {
        FailingDevice device(budget);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QVERIFY(!PListSerializer::write(&device, QVariantMap{{"CurrentLanguage", "English"}}));
    }

    const QString path = m_dir->filePath("config/com.Corvane.Orlix.language.plist");
    QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "German"}}));
    // The target is a folder now: the write fails and says so.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!PListSerializer::WriteLanguageToPList(QVariantMap{{"CurrentLanguage", "French"}}));
    QFile blocker(m_dir->filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!PListSerializer::WriteRecordPList(QVariantMap{}, m_dir->filePath("file/below/a/file")));
}

void TestPList::languageFileThroughSettings()
{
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
        QSettings settings(path, PListFormat::format());
        settings.setValue("CurrentLanguage", "Japanese");
        settings.setValue("Group/Inner", 5);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QVariant root = PListParser::parsePList(&file);
    QCOMPARE(root, QVariant(QVariantMap{{"CurrentLanguage", "Japanese"}, {"Group", QVariantMap{{"Inner", 5}}}}));

    QSettings reread(path, PListFormat::format());
    QCOMPARE(reread.value("Group/Inner").toInt(), 5);
    QCOMPARE(reread.childGroups(), QStringList{"Group"});
}

void TestPList::settingsMalformedFileIsFormatError()
{
    const QString path = AppPaths::preferencesFile("broken.plist");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<plist version=\"1.0\"><dict><key>CurrentLanguage</key>");
    file.close();
    const QSettings settings(path, PListFormat::format());
    QCOMPARE(settings.status(), QSettings::FormatError);
    QVERIFY(!settings.value("CurrentLanguage").isValid());

    QFile arrayFile(AppPaths::preferencesFile("array.plist"));
    QVERIFY(arrayFile.open(QIODevice::WriteOnly));
    arrayFile.write(plist("<array><string>x</string></array>"));
    arrayFile.close();
    const QSettings arraySettings(arrayFile.fileName(), PListFormat::format());
    QCOMPARE(arraySettings.status(), QSettings::FormatError);
}

QTEST_GUILESS_MAIN(TestPList)
#include "tst_plist.moc"
