/*
 * Tests how the helper classes read a language's link table, the device model table and the
 * package type, and how they decrypt stored links. All of this runs against files the tests write
 * into the directory of a TestDirFixture, which the application paths point into while it lives.
 * Each slot gets a new fixture and reset core state in init, and cleanup tears both down, so files
 * and language choices from one row never reach the next. The entry and linkFile helpers build
 * link tables, and the data-driven rows pin the matching rules: case-sensitive tags, later groups
 * overriding earlier ones, and entries with extra children skipped. The last slot repeats the
 * checks on the files shipped with the program.
 */
#include "CoreState.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/SimpleCrypt.h"
#include "Global_Class/UtilityTool.h"
#include "Platform/AppPaths.h"
#include "Platform/AppSettings.h"
#include "Plistparser/PListSerializer.h"

#include "TestDirFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <memory>

#ifndef ORLIX_SHIPPED_DATA_DIR
// An empty default keeps the file compiling when the build defines no shipped data directory;
// shippedFilesWork then looks for its files at the filesystem root.
#define ORLIX_SHIPPED_DATA_DIR ""
#endif

namespace {

// The same key is written into the settings file and used to encrypt, so decryptURL must read it
// back from settings to succeed.
const quint64 testLinkKey = 0x3a00;

// Builds one link entry with exactly three children in key, enabled, link order; the reader skips
// entries with any other child count, as a row below shows.
QByteArray entry(const QByteArray &key, const QByteArray &enabled, const QByteArray &link)
{
    return "<childMenu><k>" + key + "</k><e>" + enabled + "</e><l>" + link + "</l></childMenu>";
}

// Wraps menu groups in a links root after an XML declaration, giving a file the reader can parse.
QByteArray linkFile(const QByteArray &menus)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<links>\n" + menus + "\n</links>\n";
}

} // namespace

class TestLanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linkLookup_data();
    void linkLookup();
    void linkFileMissingKeepsDefaults();
    void linkFileOfCurrentLanguage();
    void userCopyPreferredOverBundle();
    void customLinkReadsUrlXml();

    void deviceModel_data();
    void deviceModel();
    void deviceModelFallbackOnlyWhenAbsent();

    void packageType_data();
    void packageType();
    void copyKeepsExistingFiles();

    void decryptUrlUsesConfiguredKey();
    void decryptUrlWithoutKeyIsEmpty();
    void shippedFilesWork();

private:
    static void writeFile(const QString &path, const QByteArray &content);
    // The path is normalised so file paths built from it and string comparisons don't depend on
    // doubled or trailing separators.
    QString bundleLanguageDir() const { return QDir::cleanPath(CommonTools::GetLanguageDir()); }

    // Owns the temporary directory for one slot; it is created in init and reset in cleanup, so
    // every slot starts with no files.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestLanguageFiles::initTestCase()
{
    // The organization and application names shape the per-user data directory, as the path check
    // in userCopyPreferredOverBundle shows, with the organization name lowercased there.
    QCoreApplication::setOrganizationName("Corvane");
    QCoreApplication::setApplicationName("OrlixPro");
}

void TestLanguageFiles::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // Resetting core state also restores the default language, whose link file is English_URL.xml,
    // even after linkFileOfCurrentLanguage switches it.
    ResetCoreState(Phone::Untouched);
}

void TestLanguageFiles::cleanup()
{
    m_dir.reset();
    ResetCoreState(Phone::Untouched);
}

void TestLanguageFiles::writeFile(const QString &path, const QByteArray &content)
{
    // Missing parent directories are created first, since the language directories don't exist in
    // a fresh fixture. A failed QVERIFY or QCOMPARE here returns only from this helper, not from
    // the calling slot.
    QVERIFY(AppPaths::ensureParentDir(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestLanguageFiles::linkLookup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<QString>("link");

    // Each row writes the English link file and expects the given enabled flag and link; 7 and
    // "default" mean the reader left the caller's values alone.
    QTest::newRow("plain match") << linkFile("<menu>" + entry("FAQ", "1", "faq-link") + "</menu>") << "FAQ" << 1
                                 << "faq-link";
    // The key is found by containment in the key text, so OldTutorialPage matches Tutorial, but
    // only when the case agrees.
    QTest::newRow("key text merely containing the key")
        << linkFile("<menu>" + entry("OldTutorialPage", "0", "t-link") + "</menu>") << "Tutorial" << 0 << "t-link";
    QTest::newRow("key match is case-sensitive")
        << linkFile("<menu>" + entry("faq", "1", "faq-link") + "</menu>") << "FAQ" << 7 << "default";
    // Every menu group that holds the key overwrites the result, so the last group wins, while
    // inside one group the first matching entry ends that group's search.
    QTest::newRow("later menu wins") << linkFile("<menu>" + entry("FAQ", "1", "first") + "</menu><menu>"
                                                 + entry("FAQ", "0", "second") + "</menu>")
                                     << "FAQ" << 0 << "second";
    QTest::newRow("first match inside a menu wins")
        << linkFile("<menu>" + entry("FAQ", "1", "first") + entry("FAQ", "0", "second") + "</menu>") << "FAQ" << 1
        << "first";
    // An entry with a fourth child, even a comment node, is skipped and the search goes on to the
    // next entry.
    QTest::newRow("fourth child skips the entry")
        << linkFile("<menu><childMenu><k>FAQ</k><e>1</e><l>bad</l><!-- note --></childMenu>" + entry("FAQ", "1", "good")
                    + "</menu>")
        << "FAQ" << 1 << "good";
    // A non-numeric enabled text is read as 0, and an empty link text gives an empty link.
    QTest::newRow("enabled not a number reads 0")
        << linkFile("<menu>" + entry("CheckNewVersion", "abc", "") + "</menu>") << "CheckNewVersion" << 0 << "";
    // Only childMenu elements inside lowercase menu elements count; tags differing only in case
    // are ignored.
    QTest::newRow("entries outside a menu ignored") << linkFile(entry("FAQ", "1", "loose")) << "FAQ" << 7 << "default";
    QTest::newRow("other tags ignored") << linkFile("<Menu>" + entry("FAQ", "1", "x")
                                                    + "</Menu><menu><childmenu><k>FAQ</k><e>1</e><l>y</l>"
                                                      "</childmenu></menu>")
                                        << "FAQ" << 7 << "default";
    QTest::newRow("missing key keeps defaults")
        << linkFile("<menu>" + entry("FAQ", "1", "f") + "</menu>") << "Twitter" << 7 << "default";
    // An unparsable or empty file leaves both outputs as the caller set them.
    QTest::newRow("malformed file keeps defaults")
        << QByteArray("<links><menu>" + entry("FAQ", "1", "f")) << "FAQ" << 7 << "default";
    QTest::newRow("empty file keeps defaults") << QByteArray() << "FAQ" << 7 << "default";
}

void TestLanguageFiles::linkLookup()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(int, enabled);
    QFETCH(QString, link);

    writeFile(bundleLanguageDir() + "/English_URL.xml", content);
    // The sentinels 7 and "default" reveal whether ReadXMLGetUrl wrote either output.
    int gotEnabled = 7;
    QString gotLink = "default";
    CommonTools::ReadXMLGetUrl(key, gotEnabled, gotLink);
    QCOMPARE(gotEnabled, enabled);
    QCOMPARE(gotLink, link);
}

void TestLanguageFiles::linkFileMissingKeepsDefaults()
{
    // With no link file in the fresh directory, both outputs keep the caller's values.
    int enabled = 1;
    QString link;
    CommonTools::ReadXMLGetUrl("CheckNewVersion", enabled, link);
    QCOMPARE(enabled, 1);
    QVERIFY(link.isEmpty());
}

void TestLanguageFiles::linkFileOfCurrentLanguage()
{
    writeFile(bundleLanguageDir() + "/English_URL.xml", linkFile("<menu>" + entry("FAQ", "1", "en") + "</menu>"));
    writeFile(bundleLanguageDir() + "/French_URL.xml", linkFile("<menu>" + entry("FAQ", "1", "fr") + "</menu>"));
    // Switching the global language makes ReadXMLGetUrl open the file named after it, here
    // French_URL.xml.
    g_sAppLanguage = "French";
    int enabled = 0;
    QString link;
    CommonTools::ReadXMLGetUrl("FAQ", enabled, link);
    QCOMPARE(link, QString("fr"));
}

void TestLanguageFiles::userCopyPreferredOverBundle()
{
    // In the fixture the bundle language directory sits under Resources and the user copy under
    // the data directory, with organization and application names in the path.
    QCOMPARE(QDir::cleanPath(CommonTools::GetLanguageDir()), m_dir->path() + "/Resources/language/main");
    QCOMPARE(CommonTools::GetLanguageAppDataDir(), m_dir->filePath("data") + "/corvane/OrlixPro/language/main");
    // Without a user copy, the default URL directory is the bundle directory.
    QCOMPARE(CommonTools::GetLanguageDefaultURL(), CommonTools::GetLanguageDir());

    writeFile(bundleLanguageDir() + "/English_URL.xml", linkFile("<menu>" + entry("FAQ", "1", "bundle") + "</menu>"));
    writeFile(CommonTools::GetLanguageAppDataDir() + "/English_URL.xml",
              linkFile("<menu>" + entry("FAQ", "1", "user") + "</menu>"));
    // Once the user copy of the current language's file exists, both GetLanguageDefaultURL and
    // ReadXMLGetUrl switch to it.
    QCOMPARE(CommonTools::GetLanguageDefaultURL(), CommonTools::GetLanguageAppDataDir());
    int enabled = 0;
    QString link;
    CommonTools::ReadXMLGetUrl("FAQ", enabled, link);
    QCOMPARE(link, QString("user"));
}

void TestLanguageFiles::customLinkReadsUrlXml()
{
    // CustomLink reads url.xml beside the executable rather than a language file, using the same
    // entry format.
    writeFile(AppPaths::besideExecutable("url.xml"), linkFile("<menu>" + entry("Custom", "1", "c") + "</menu>"));
    int enabled = 0;
    QString link;
    CommonTools::CustomLink("Custom", enabled, link);
    QCOMPARE(enabled, 1);
    QCOMPARE(link, QString("c"));
}

void TestLanguageFiles::deviceModel_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("model");

    // One table serves every row: groups are devices elements, rows are devieType elements with a
    // name and a code list, and codes are separated by semicolons or spaces.
    const QByteArray table = "<config><devices>"
                             "<devieType><n>iPad 7</n><t>iPad7,11;iPad7,12</t></devieType>"
                             "<devieType><n>iPad Pro</n><t>iPad7,1 iPad7,2</t></devieType>"
                             "<devieType><n>iPhone X</n><t>iPhone10,3</t></devieType>"
                             "<devieType><n>Duplicate X</n><t>iPhone10,3</t></devieType>"
                             "</devices><devices>"
                             "<devieType><n>iPhone 8</n><t>iPhone10,1</t></devieType>"
                             "</devices><devices>"
                             "<devieType><n>Later 8</n><t>iPhone10,1</t></devieType>"
                             "<devieType><n>three</n><t>iPhone12,1</t><x/></devieType>"
                             "<DevieType><n>wrong tag</n><t>iPhone13,1</t></DevieType>"
                             "</devices>"
                             "<Devices><devieType><n>wrong group</n><t>iPhone14,1</t></devieType></Devices>"
                             "</config>";
    // iPad7,1 is a prefix of iPad7,11 in the first row, so a substring match would return the
    // wrong name; codes must compare as whole items.
    QTest::newRow("prefix of an earlier row's longer code does not match") << table << "iPad7,1"
                                                                           << "iPad Pro";
    QTest::newRow("longer code matches its own row") << table << "iPad7,11"
                                                     << "iPad 7";
    QTest::newRow("second code after separator") << table << "iPad7,12"
                                                 << "iPad 7";
    // A partial code matches nothing, and every non-matching case returns the generic fallback
    // name.
    QTest::newRow("part of a code does not match") << table << "iPad7"
                                                   << "iPhone";
    QTest::newRow("first matching row of a group") << table << "iPhone10,3"
                                                   << "iPhone X";
    // As with link tables, a later group overrides an earlier one, while inside a group the first
    // row holding the code wins.
    QTest::newRow("later group wins") << table << "iPhone10,1"
                                      << "Later 8";
    // A row with a third child is skipped, just as link entries with a fourth child are.
    QTest::newRow("row of three children skipped") << table << "iPhone12,1"
                                                   << "iPhone";
    QTest::newRow("tags are case-sensitive") << table << "iPhone13,1"
                                             << "iPhone";
    QTest::newRow("group tag case-sensitive") << table << "iPhone14,1"
                                              << "iPhone";
    QTest::newRow("codes are case-sensitive") << table << "iphone10,3"
                                              << "iPhone";
    QTest::newRow("unknown code") << table << "Watch5,1"
                                  << "iPhone";
    QTest::newRow("empty code") << table << ""
                                << "iPhone";
    // An unparsable table gives the generic fallback name.
    QTest::newRow("malformed table") << QByteArray("<config><devices><devieType>") << "iPhone10,3"
                                     << "iPhone";
}

void TestLanguageFiles::deviceModel()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QFETCH(QString, model);

    // The primary table is deviceType_config.xml; deviceModelFallbackOnlyWhenAbsent covers the
    // second file name.
    writeFile(AppPaths::besideExecutable("deviceType_config.xml"), content);
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(type), model);
}

void TestLanguageFiles::deviceModelFallbackOnlyWhenAbsent()
{
    const QByteArray fallback = "<c><devices><devieType><n>From fallback</n><t>iPhone9,1</t></devieType>"
                                "</devices></c>";
    // With no table file at all, the generic name comes back.
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone9,1"), QString("iPhone"));

    // deviceTypeConfig.xml is read only while deviceType_config.xml is absent.
    writeFile(AppPaths::besideExecutable("deviceTypeConfig.xml"), fallback);
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone9,1"), QString("From fallback"));

    // Once the primary file exists it is used even when unparsable, so the fallback is not
    // consulted and the generic name comes back.
    writeFile(AppPaths::besideExecutable("deviceType_config.xml"), "not xml");
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone9,1"), QString("iPhone"));
}

void TestLanguageFiles::packageType_data()
{
    QTest::addColumn<QString>("packageType"); // empty: no Info.plist
    QTest::addColumn<bool>("userCopyExists");
    QTest::addColumn<bool>("copied");

    // Only advertising and agent package types, compared without regard to case, copy the bundle
    // language files to the user directory, and only when that directory doesn't exist yet.
    QTest::newRow("advertising package") << "AdvertisingPackage" << false << true;
    QTest::newRow("agent package, lower case") << "agentpackage" << false << true;
    QTest::newRow("other package") << "RetailPackage" << false << false;
    QTest::newRow("no Info.plist") << "" << false << false;
    QTest::newRow("user copy already there") << "AgentPackage" << true << false;
}

void TestLanguageFiles::packageType()
{
    QFETCH(QString, packageType);
    QFETCH(bool, userCopyExists);
    QFETCH(bool, copied);

    // Besides two link files, a text file and a nested XML file are written, so the expected list
    // shows that only the two top-level link files get copied.
    writeFile(bundleLanguageDir() + "/English_URL.xml", "en");
    writeFile(bundleLanguageDir() + "/German_URL.xml", "de");
    writeFile(bundleLanguageDir() + "/readme.txt", "not copied");
    writeFile(bundleLanguageDir() + "/sub/Nested_URL.xml", "not copied");
    if (!packageType.isEmpty()) {
        // The Info.plist one directory above the executable carries the ProductCustomType that
        // CheckPackageType reads.
        QVERIFY(PListSerializer::WriteRecordPList(QVariantMap{{"ProductCustomType", packageType}},
                                                  AppPaths::besideExecutable("../Info.plist")));
    }
    const QString userCopy = CommonTools::GetLanguageAppDataDir();
    if (userCopyExists) {
        // An existing but empty user directory is enough to stop the copy.
        QVERIFY(QDir().mkpath(userCopy));
    }

    CommonTools::CheckPackageType();
    const QStringList expected = copied ? QStringList{"English_URL.xml", "German_URL.xml"} : QStringList{};
    // QDir sorts entry lists by name by default, so the expected list is in alphabetical order.
    QCOMPARE(QDir(userCopy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), expected);
}

void TestLanguageFiles::copyKeepsExistingFiles()
{
    const QString from = m_dir->filePath("from");
    const QString to = m_dir->filePath("to/deeper");
    writeFile(from + "/A_URL.xml", "new a");
    writeFile(from + "/B_URL.xml", "new b");
    writeFile(to + "/A_URL.xml", "old a");
    // C_URL.xml is a symbolic link to B's file; the checks below expect it not to be copied.
    QFile::link(from + "/B_URL.xml", from + "/C_URL.xml");

    // Copying keeps the existing A file unchanged and adds B.
    CommonTools::CopyLangXml(from, to);
    QFile a(to + "/A_URL.xml");
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("old a"));
    QVERIFY(QFile::exists(to + "/B_URL.xml"));
    QVERIFY(!QFile::exists(to + "/C_URL.xml"));

    // A missing source directory copies nothing and leaves the target directory uncreated.
    CommonTools::CopyLangXml(m_dir->filePath("no-such"), m_dir->filePath("never"));
    QVERIFY(!QFile::exists(m_dir->filePath("never")));
}

void TestLanguageFiles::decryptUrlUsesConfiguredKey()
{
    // decryptURL takes its key from the LinkKey setting, written here in decimal.
    writeFile(AppSettings::fileName(), "[General]\nLinkKey=" + QByteArray::number(testLinkKey) + "\n");
    CSimpleCrypt crypt(testLinkKey);
    const QString enciphered = crypt.encryptToString(QString("https://www.example.com/guide/"));
    QCOMPARE(CommonTools::decryptURL(enciphered), QString("https://www.example.com/guide/"));
    // Input that isn't valid ciphertext yields an empty string.
    QCOMPARE(CommonTools::decryptURL("not base64 at all!"), QString());

    // A short payload keeps every payload byte off the key byte's positions, so only the checksum
    // changes with the key and the rejection is certain.
    CSimpleCrypt other(0x4100);
    // Compression is switched off so the payload stays short, as the comment above requires; text
    // encrypted with another key then fails the checksum and yields an empty string.
    other.setCompressionMode(CSimpleCrypt::CompressionNever);
    QCOMPARE(CommonTools::decryptURL(other.encryptToString(QString("ab"))), QString());
}

void TestLanguageFiles::decryptUrlWithoutKeyIsEmpty()
{
    CSimpleCrypt zeroKey(0);
    const QString enciphered = zeroKey.encryptToString(QString("https://www.example.com/"));
    // With no settings file written, decryptURL returns an empty string for this text.
    QCOMPARE(CommonTools::decryptURL(enciphered), QString());
}

void TestLanguageFiles::shippedFilesWork()
{
    // The shipped settings, device table and English link file are copied into the fixture, so the
    // lookups below run against real data.
    const QString shipped = QStringLiteral(ORLIX_SHIPPED_DATA_DIR);
    QVERIFY(QFile::copy(shipped + "/orlix.conf", AppSettings::fileName()));
    QVERIFY(QFile::copy(shipped + "/deviceType_config.xml", AppPaths::besideExecutable("deviceType_config.xml")));
    QVERIFY(AppPaths::ensureParentDir(bundleLanguageDir() + "/English_URL.xml"));
    QVERIFY(QFile::copy(shipped + "/language/main/English_URL.xml", bundleLanguageDir() + "/English_URL.xml"));

    // These codes check whole-code matching against the shipped table: iPad7,1 must not take the
    // name of iPad7,11.
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPhone10,3"), QString("iPhone X"));
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPad7,1"), QString("iPad Pro (12.9-inch) (2nd generation)"));
    QCOMPARE(UtilityTool::ReadDeviceInfoFromXML("iPad7,11"), QString("iPad (7th generation)"));

    int enabled = 0;
    QString link;
    CommonTools::ReadXMLGetUrl("CheckNewVersion", enabled, link);
    QCOMPARE(enabled, 1);
    // Each shipped link must be enabled and must decrypt, with the shipped key, to an https URL
    // with a host.
    for (const char *key : {"Tutorial", "FAQ", "WriteProductReview", "ContactUS", "Facebook", "Twitter"}) {
        enabled = 0;
        link.clear();
        CommonTools::ReadXMLGetUrl(QString::fromLatin1(key), enabled, link);
        QCOMPARE(enabled, 1);
        const QUrl url(CommonTools::decryptURL(link));
        QVERIFY2(url.scheme() == "https" && !url.host().isEmpty(), key);
    }
}

// Runs the slots without creating a GUI application object.
QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "tst_languagefiles.moc"
