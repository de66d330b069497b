/*
 * Qt Test cases for CommonTools, UtilityTool and PathCombine. They cover size text and unit steps,
 * path joining, file creation, stopping processes through the ProcessControl test double, size
 * totals, device date text, and the two INI history files kept beside the executable. Every test
 * function gets a fresh TestDirFixture and a cleared global device record from init, and cleanup
 * drops the process double and the fixture. The history tests write records with
 * WriteDevHistoryRecord (clean.ini) or WriteTimeConfig (CleanSizeConfig.ini), read them back, and
 * often open the same files with QSettings to check group names and key counts. The cacheSize rows
 * pair a stored used-space record with the global device's total and free sizes and check the
 * estimate from getCacheSize.
 */
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "Global_Class/UtilityTool.h"
#include "Platform/AppPaths.h"
#include "Platform/ProcessControl.h"

#include "TestDirFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <memory>

// QTest runs the private slots in declaration order, calling init before each one and cleanup
// after it. Each foo_data slot supplies the named rows that its foo slot fetches.
class TestCommonTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeText_data();
    void sizeText();
    void doubleMultipleWithUnusableBase();
    void textPostfix_data();
    void textPostfix();
    void pathCombine_data();
    void pathCombine();
    void makeFileKeepsContent();
    void killProcessStopsByExactName_data();
    void killProcessStopsByExactName();
    void totalSizes();
    void stdTextIsUtf8();
    void deviceDates_data();
    void deviceDates();

    void historyRoundTrip();
    void historyMissingKeyReadsEmpty();
    void historyReadAppendsInGroupOrder();
    void historyDuplicateGroups();
    void historyKeepsGroupsNotWritten();
    void historyWriteFailureReported();
    void timeConfigRoundTrip();
    void deviceKeys_data();
    void deviceKeys();
    void deviceKeysStayApart();
    void deviceKeysNamedGeneral_data();
    void deviceKeysNamedGeneral();
    void existingFilesReadAsBefore();

    void cacheSize_data();
    void cacheSize();

private:
    // Replaces a file's content with exactly these bytes. A failed open or a short write fails the
    // running test.
    static void writeFile(const QString &path, const QByteArray &content);

    // Rebuilt by init for every test function and destroyed by cleanup. filePath gives paths
    // inside its folder.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestCommonTools::init()
{
    // A new fixture for each test function. The paths from m_dir->filePath point into it.
    m_dir = std::make_unique<TestDirFixture>();
    // getCacheSize reads this global record's ID and sizes, and deviceKeys and cacheSize set them.
    // Clearing it keeps one test's device from leaking into the next.
    CGlobalData::GetInstance()->m_obDeviceDetailInfo = DeviceDetailInfo();
}

void TestCommonTools::cleanup()
{
    // killProcessStopsByExactName installs a double that lives on its own stack. Clearing the
    // pointer here keeps later code from reaching that destroyed object.
    ProcessControl::setDouble(nullptr);
    m_dir.reset();
}

void TestCommonTools::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Truncate drops any earlier content, so the file ends up holding only the given bytes.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestCommonTools::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    // Binary units: 1024, 1048576 and 1073741824 bytes.
    const quint64 kib = 1024;
    const quint64 mib = kib * kib;
    const quint64 gib = mib * kib;
    QTest::newRow("zero") << quint64(0) << 2 << "0.00Byte";
    QTest::newRow("1024 bytes stay bytes") << kib << 2 << "1024.00Byte";
    // A unit is left only when the value is strictly above 1024 of it. 1025 / 1024 = 1.0009 prints
    // with 2 decimals as 1.00KB, while 1024 itself stays 1024.00Byte.
    QTest::newRow("1025 bytes are KB") << kib + 1 << 2 << "1.00KB";
    QTest::newRow("1536 bytes") << quint64(1536) << 2 << "1.50KB";
    QTest::newRow("one MiB still KB") << mib << 2 << "1024.00KB";
    // The precision argument sets the number of decimals, so 1 gives 1.0MB.
    QTest::newRow("one MiB plus one byte") << mib + 1 << 1 << "1.0MB";
    QTest::newRow("one GiB still MB") << gib << 2 << "1024.00MB";
    QTest::newRow("one GiB plus one byte") << gib + 1 << 2 << "1.00GB";
    QTest::newRow("1.5 GiB") << gib + gib / 2 << 2 << "1.50GB";
    QTest::newRow("1024 GiB") << 1024 * gib << 2 << "1024.00GB";
    // GB is the last unit. 1024 GiB plus one byte is 1024.000000001 GiB and prints as 1024.00GB
    // instead of moving to a larger unit.
    QTest::newRow("above 1024 GiB stays GB") << 1024 * gib + 1 << 2 << "1024.00GB";
    QTest::newRow("2048 GiB") << 2048 * gib << 0 << "2048GB";
    // The largest quint64 is 2^64 - 1. Divided by 2^30 it is just under 2^34 = 17179869184, so
    // with no decimals it rounds to 17179869184GB.
    QTest::newRow("largest count") << std::numeric_limits<quint64>::max() << 0 << "17179869184GB";
}

void TestCommonTools::sizeText()
{
    QFETCH(quint64, bytes);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(CommonTools::GetSizeText(bytes, precision), text);
}

void TestCommonTools::doubleMultipleWithUnusableBase()
{
    // Starting at -1 lets the next check prove that the output argument was written.
    double reduced = -1;
    // A base of 1.0 can never shrink the value. No step is counted, and reduced is set to the
    // input, 5000.
    QCOMPARE(CommonTools::GetDoubleMultiple(5000.0, 1.0, reduced), 0);
    QCOMPARE(reduced, 5000.0);
    // An infinite value also counts 0 steps.
    QCOMPARE(CommonTools::GetDoubleMultiple(std::numeric_limits<double>::infinity(), 1024.0, reduced), 0);
    // 1048577 / 1024 = 1024.001 is still above 1024, so a second division follows and the result
    // is 2 steps. This matches the strictly-above rule seen in GetSizeText.
    QCOMPARE(CommonTools::GetDoubleMultiple(1048577.0, 1024.0, reduced), 2);
}

void TestCommonTools::textPostfix_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("unit");

    // Step counts 0 to 3 map to Byte, KB, MB and GB.
    QTest::newRow("none") << 0 << "Byte";
    QTest::newRow("one") << 1 << "KB";
    QTest::newRow("two") << 2 << "MB";
    QTest::newRow("three") << 3 << "GB";
    // Counts above 3 and negative counts both fall back to GB.
    QTest::newRow("seven") << 7 << "GB";
    QTest::newRow("negative") << -1 << "GB";
}

void TestCommonTools::textPostfix()
{
    QFETCH(int, steps);
    QFETCH(QString, unit);
    QCOMPARE(CommonTools::GetTextPostfix(steps), unit);
}

void TestCommonTools::pathCombine_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("joined");

    // Exactly one separator ends up at the join when each side holds at most one there.
    QTest::newRow("both separators") << "a/"
                                     << "/b"
                                     << "a/b";
    QTest::newRow("no separator") << "a"
                                  << "b"
                                  << "a/b";
    QTest::newRow("separator on first") << "a/"
                                        << "b"
                                        << "a/b";
    QTest::newRow("separator on second") << "a"
                                         << "/b"
                                         << "a/b";
    // Empty parts are not skipped. The separator is still added, giving /b, a/ and, for two empty
    // parts, a lone /.
    QTest::newRow("empty first") << ""
                                 << "b"
                                 << "/b";
    QTest::newRow("empty second") << "a"
                                  << ""
                                  << "a/";
    // Only one separator is removed at the join, so a/ plus //b keeps two slashes.
    QTest::newRow("only one doubled separator dropped") << "a/"
                                                        << "//b"
                                                        << "a//b";
    QTest::newRow("both empty") << ""
                                << ""
                                << "/";
}

void TestCommonTools::pathCombine()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, joined);
    QCOMPARE(PathCombine(first, second), joined);
}

void TestCommonTools::makeFileKeepsContent()
{
    // A missing file is created, and it is empty.
    const QString fresh = AppPaths::besideExecutable("config.ini");
    CommonTools::MakeFile(fresh);
    QVERIFY(QFile::exists(fresh));
    QCOMPARE(QFileInfo(fresh).size(), qint64(0));

    const QString existing = AppPaths::besideExecutable("clean.ini");
    // MakeFile must leave an existing file's bytes untouched rather than truncating it.
    writeFile(existing, "[dev]\nKikSpaceSize=5\n");
    CommonTools::MakeFile(existing);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[dev]\nKikSpaceSize=5\n"));

    CommonTools::MakeFile(m_dir->filePath("missing-folder/x.ini")); // ignored, no crash
    // The missing parent folder is not created either.
    QVERIFY(!QFile::exists(m_dir->filePath("missing-folder/x.ini")));
}

void TestCommonTools::killProcessStopsByExactName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("stopped");

    // An empty name stops nothing, so the double records no call.
    QTest::newRow("empty name runs nothing") << QString() << QStringList();
    QTest::newRow("backup process") << "ZureroRireduZed" << QStringList{"ZureroRireduZed"};
    // Blanks and a semicolon stay inside the name, so the double records the whole text as a
    // single entry.
    QTest::newRow("name with blanks is one argument") << "a b; c" << QStringList{"a b; c"};
}

void TestCommonTools::killProcessStopsByExactName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, stopped);

    // The double collects in stoppedNames each name that KillProcess hands on. cleanup clears the
    // pointer once this local object is gone.
    ProcessControl::Double testDouble;
    ProcessControl::setDouble(&testDouble);
    CommonTools::KillProcess(name);
    QCOMPARE(testDouble.stoppedNames, stopped);
}

void TestCommonTools::totalSizes()
{
    ScanResultInfo file1;
    file1.llSize = 10;
    ScanResultInfo file2;
    // 5000000000 does not fit in 32 bits, so the sum must be carried in 64 bits: 10 + 5000000000 =
    // 5000000010.
    file2.llSize = 5000000000LL;
    QCOMPARE(CommonTools::getTotalSize(QList<ScanResultInfo>{file1, file2}), quint64(5000000010ULL));
    // An empty list totals 0.
    QCOMPARE(CommonTools::getTotalSize(QList<ScanResultInfo>{}), quint64(0));

    PHOTO_INFO photo;
    photo.llSize = 7;
    // The same photo listed twice counts twice: 7 + 7 = 14.
    QCOMPARE(CommonTools::getTotalSize(QList<PHOTO_INFO>{photo, photo}), quint64(14));

    AppResultInfo app;
    app.llAppSize = 1;
    app.llDataSize = 2;
    app.llTotalSize = 3;
    // A single app record with app size 1, data size 2 and total 3 is expected to count 3.
    QCOMPARE(CommonTools::getTotalSize(QList<AppResultInfo>{app}), quint64(3));
}

void TestCommonTools::stdTextIsUtf8()
{
    // The std::string holds UTF-8 bytes and must come back as the same text.
    QCOMPARE(CommonTools::fromStdTString(std::string("Gr\xc3\xbc\xc3\x9f"
                                                     "e")),
             QString::fromUtf8("Grüße"));
}

void TestCommonTools::deviceDates_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("dateTime");

    // Seconds are counted from the device epoch. 0 prints as the epoch's own date at midnight.
    QTest::newRow("device epoch") << qint64(0) << "2001/1/1 00:00:00";
    // 90000 seconds = 86400 (one day) + 3600 (one hour), so the result is the next day at
    // 01:00:00.
    QTest::newRow("one day and an hour") << qint64(90000) << "2001/1/2 01:00:00";
    // -1 is read as the unsigned 32-bit value 4294967295 seconds after the epoch.
    QTest::newRow("negative taken as unsigned 32-bit") << qint64(-1) << "2137/2/7 06:28:15";
}

void TestCommonTools::deviceDates()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, dateTime);
    // The qint64 overload returns both date and time.
    QCOMPARE(UtilityTool::UTCDateToLocalDate(seconds), dateTime);
    // The std::string overload returns only the date, the text before the first blank. Negative
    // rows pass 0 here instead, so the epoch date is expected.
    QCOMPARE(UtilityTool::UTCDateToLocalDate(std::to_string(seconds < 0 ? 0 : seconds)),
             (seconds < 0 ? QString("2001/1/1") : dateTime.section(' ', 0, 0)));
    // Text that does not parse as a number reads as second 0, which gives the epoch date.
    QCOMPARE(UtilityTool::UTCDateToLocalDate(std::string("not a number")), QString("2001/1/1"));
}

void TestCommonTools::historyRoundTrip()
{
    // The constructor argument becomes the group name, and a new record holds -1 in its size
    // fields.
    DEV_HISTORY_RECORD record("00008030-ABC");
    QCOMPARE(record.strMessengerSpaceSize, QString("-1"));
    record.strKikSpaceSize = "111";
    record.strSpotifySpaceSize = "222";
    record.strLastDevUsedSpaceSize = "333";
    // WriteDevHistoryRecord returns true when the write succeeds. The records go to clean.ini
    // beside the executable.
    QVERIFY(CommonTools::WriteDevHistoryRecord({record}));

    std::vector<DEV_HISTORY_RECORD> read;
    CommonTools::ReadDevHistoryRecord(read);
    QCOMPARE(read.size(), size_t(1));
    QCOMPARE(read[0].strGroupName, QString("00008030-ABC"));
    QCOMPARE(read[0].strKikSpaceSize, QString("111"));
    QCOMPARE(read[0].strSpotifySpaceSize, QString("222"));
    QCOMPARE(read[0].strLastDevUsedSpaceSize, QString("333"));
    // Fields left unset read back as their -1 default, which is written like any other value.
    QCOMPARE(read[0].strWhatsAppSpaceSize, QString("-1"));

    QSettings raw(AppPaths::besideExecutable("clean.ini"), QSettings::IniFormat);
    QCOMPARE(raw.value("00008030-ABC/KikSpaceSize").toString(), QString("111"));
    // The one record wrote 18 keys, unset fields included, so adding or dropping a field changes
    // this count.
    QCOMPARE(raw.allKeys().size(), 18);
}

void TestCommonTools::historyMissingKeyReadsEmpty()
{
    // A hand-written file whose one group, dev1, holds only WhatsAppSpaceSize.
    writeFile(AppPaths::besideExecutable("clean.ini"), "[dev1]\nWhatsAppSpaceSize=5\n");
    std::vector<DEV_HISTORY_RECORD> read;
    CommonTools::ReadDevHistoryRecord(read);
    QCOMPARE(read.size(), size_t(1));
    QCOMPARE(read[0].strWhatsAppSpaceSize, QString("5"));
    // Keys missing from the file read as an empty string, not the -1 that a new record holds.
    QCOMPARE(read[0].strKikSpaceSize, QString());
    QCOMPARE(read[0].strLastDevUsedSpaceSize, QString());
}

void TestCommonTools::historyReadAppendsInGroupOrder()
{
    writeFile(AppPaths::besideExecutable("clean.ini"),
              "[zeta]\nKikSpaceSize=1\n[alpha]\nKikSpaceSize=2\n[Mid]\nKikSpaceSize=3\n");
    // Reading appends to the vector, so the record already in it must stay first.
    std::vector<DEV_HISTORY_RECORD> read{DEV_HISTORY_RECORD("kept")};
    CommonTools::ReadDevHistoryRecord(read);
    QCOMPARE(read.size(), size_t(4));
    QCOMPARE(read[0].strGroupName, QString("kept"));

    QSettings raw(AppPaths::besideExecutable("clean.ini"), QSettings::IniFormat);
    // The expected order is the one QSettings::childGroups reports, not the order of the groups in
    // the file text.
    const QStringList groups = raw.childGroups();
    for (int i = 0; i < groups.size(); ++i) {
        QCOMPARE(read[size_t(i) + 1].strGroupName, groups.at(i));
    }
    // Each value must belong to the group it was read with.
    QCOMPARE(read[1].strKikSpaceSize, raw.value(groups.at(0) + "/KikSpaceSize").toString());
}

void TestCommonTools::historyDuplicateGroups()
{
    DEV_HISTORY_RECORD first("same");
    first.strWeChatSpaceSize = "first";
    DEV_HISTORY_RECORD second("same");
    second.strWeChatSpaceSize = "second";
    QVERIFY(CommonTools::WriteDevHistoryRecord({first, second}));
    std::vector<DEV_HISTORY_RECORD> history;
    CommonTools::ReadDevHistoryRecord(history);
    // Both files end up with one record per name, but the winners differ. The history file keeps
    // the first record's values.
    QCOMPARE(history.size(), size_t(1));
    QCOMPARE(history[0].strWeChatSpaceSize, QString("first"));

    tagLCInfo early("same");
    early.strAllCleanSize = "early";
    tagLCInfo late("same");
    late.strAllCleanSize = "late";
    QVERIFY(CommonTools::WriteTimeConfig({early, late}));
    std::vector<tagLCInfo> times;
    CommonTools::ReadTimeConfig(times);
    // The time file keeps the last record's values.
    QCOMPARE(times.size(), size_t(1));
    QCOMPARE(times[0].strAllCleanSize, QString("late"));
}

void TestCommonTools::historyKeepsGroupsNotWritten()
{
    DEV_HISTORY_RECORD one("one");
    one.strLineSpaceSize = "1";
    QVERIFY(CommonTools::WriteDevHistoryRecord({one}));
    DEV_HISTORY_RECORD two("two");
    two.strLineSpaceSize = "2";
    // This second write lists only two, yet one must survive, so writing merges into the file
    // instead of replacing it.
    QVERIFY(CommonTools::WriteDevHistoryRecord({two}));

    std::vector<DEV_HISTORY_RECORD> read;
    CommonTools::ReadDevHistoryRecord(read);
    QCOMPARE(read.size(), size_t(2));
    QCOMPARE(read[0].strGroupName, QString("one"));
    QCOMPARE(read[0].strLineSpaceSize, QString("1"));
    QCOMPARE(read[1].strLineSpaceSize, QString("2"));
}

void TestCommonTools::historyWriteFailureReported()
{
    // The program's folder is a file: nothing can be written below it.
    const QString blocked = m_dir->filePath("blocked");
    writeFile(blocked, "x");
    // Points the program's folder at that regular file through the environment, so every
    // besideExecutable path lies below a file.
    qputenv("ORLIX_APP_DIR", QFile::encodeName(blocked));
    // Both writers report the failure by returning false.
    QVERIFY(!CommonTools::WriteDevHistoryRecord({DEV_HISTORY_RECORD("dev")}));
    QVERIFY(!CommonTools::WriteTimeConfig({tagLCInfo("dev")}));
    std::vector<tagLCInfo> read;
    // Reading from a folder that cannot exist yields no records and leaves the vector empty.
    CommonTools::ReadTimeConfig(read);
    QVERIFY(read.empty());
}

void TestCommonTools::timeConfigRoundTrip()
{
    // A new tagLCInfo holds 0 in its fields, as the check of strLastAllCleanDate shows.
    tagLCInfo info("DeviceA");
    QCOMPARE(info.strLastAllCleanDate, QString("0"));
    info.strLastAllCleanDate = "12-31-2025 23:59:58";
    info.strAllCleanSize = "4096";
    // 10737418240 bytes is 10 GiB, beyond 32 bits. Values are stored as text and come back
    // unchanged.
    info.strLastDevUsedSpaceSize = "10737418240";
    tagLCInfo other("DeviceB");
    QVERIFY(CommonTools::WriteTimeConfig({info, other}));

    std::vector<tagLCInfo> read;
    CommonTools::ReadTimeConfig(read);
    QCOMPARE(read.size(), size_t(2));
    QCOMPARE(read[0].strDeviceKey, QString("DeviceA"));
    QCOMPARE(read[0].strLastAllCleanDate, QString("12-31-2025 23:59:58"));
    QCOMPARE(read[0].strAllCleanSize, QString("4096"));
    QCOMPARE(read[0].strLastDevUsedSpaceSize, QString("10737418240"));
    QCOMPARE(read[1].strDeviceKey, QString("DeviceB"));
    // The untouched second record reads back with its 0 default.
    QCOMPARE(read[1].strAllCleanSize, QString("0"));
}

void TestCommonTools::deviceKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ownGroup"); // stored under a group of its own name

    // Rows marked true expect the key itself to be used as the group name.
    QTest::newRow("ordinary identifier") << "00008030-001A2B3C4D5E802E" << true;
    QTest::newRow("mixed case") << "a1B2-C3d4" << true;
    QTest::newRow("backslash") << "dev\\1" << true;
    QTest::newRow("percent sign") << "50%-dev" << true;
    QTest::newRow("non-ASCII letters") << "Gerät-1" << true;
    // In QSettings a slash separates nested groups, so keys containing one are expected under some
    // other group name.
    QTest::newRow("slash") << "dev/1" << false;
    QTest::newRow("path of several slashes") << "../../../Dev" << false;
    QTest::newRow("doubled slash") << "a//b" << false;
    QTest::newRow("leading and trailing slash") << "/dev/" << false;
    QTest::newRow("slash and backslash") << "a/b\\c" << false;
    QTest::newRow("slash and non-ASCII letters") << "Gerät/1" << false;
    // The empty key and a key beginning with %id: are likewise not stored under their own text.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("begins like an encoded name") << "%id:dev" << false;
}

// Both history files keep every device under a name that reads back as its identifier: the
// values come back with it, no identifier spills into subgroups, and the connected device finds
// its record whatever the letter case of its identifier.
void TestCommonTools::deviceKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, ownGroup);
    // 1073741824 bytes = 1 GiB.
    const qint64 gib = 1073741824LL;

    tagLCInfo record(key);
    record.strAllCleanSize = "4096";
    record.strLastDevUsedSpaceSize = QString::number(10 * gib);
    // A second device makes the lookup pick the right group and puts two groups in the file.
    tagLCInfo neighbour("dev-2");
    neighbour.strAllCleanSize = "1";
    QVERIFY(CommonTools::WriteTimeConfig({neighbour, record}));
    std::vector<tagLCInfo> times;
    CommonTools::ReadTimeConfig(times);
    QCOMPARE(times.size(), size_t(2));
    // Found by identifier, so the check does not depend on the order the records are read in.
    const auto time = std::find_if(times.cbegin(), times.cend(),
                                   [&key](const tagLCInfo &read) { return read.strDeviceKey == key; });
    QVERIFY(time != times.cend());
    QCOMPARE(time->strAllCleanSize, QString("4096"));
    QCOMPARE(time->strLastDevUsedSpaceSize, QString::number(10 * gib));

    DEV_HISTORY_RECORD sizes(key);
    sizes.strKikSpaceSize = "111";
    QVERIFY(CommonTools::WriteDevHistoryRecord({sizes, DEV_HISTORY_RECORD("dev-2")}));
    std::vector<DEV_HISTORY_RECORD> history;
    CommonTools::ReadDevHistoryRecord(history);
    QCOMPARE(history.size(), size_t(2));
    const auto size = std::find_if(history.cbegin(), history.cend(),
                                   [&key](const DEV_HISTORY_RECORD &read) { return read.strGroupName == key; });
    QVERIFY(size != history.cend());
    QCOMPARE(size->strKikSpaceSize, QString("111"));

    for (const char *file : {"CleanSizeConfig.ini", "clean.ini"}) {
        QSettings raw(AppPaths::besideExecutable(QLatin1String(file)), QSettings::IniFormat);
        const QStringList groups = raw.childGroups();
        // Two top-level groups, one per device, and no keys outside any group.
        QCOMPARE(groups.size(), 2);
        // The stored group equals the key exactly when the row says ownGroup.
        QCOMPARE(groups.contains(key), ownGroup);
        QVERIFY(raw.childKeys().isEmpty());
    }

    // 2 GiB more in use than the record says, looked up in upper case.
    DeviceDetailInfo &device = CGlobalData::GetInstance()->m_obDeviceDetailInfo;
    // The connected device reports its identifier in upper case, and the record must still be
    // found.
    device.strDeviceID = key.toUpper();
    device.nTotalSize = 64 * gib;
    device.nFreeSize = 52 * gib;
    // Used space is 64 - 52 = 12 GiB against a recorded 10 GiB. The 2 GiB gap divided by 40 gives
    // 2147483648 / 40 = 53687091 bytes in integer arithmetic.
    QCOMPARE(CommonTools::getCacheSize(), quint64(2 * gib / 40));
}

// Identifiers that differ only where a group could not hold them, and one written like another's
// stored name, keep records of their own.
void TestCommonTools::deviceKeysStayApart()
{
    // The keys differ only in slashes or backslashes, or are spelled like a stored %id: name, or
    // are the empty key or a lone slash.
    const QStringList keys = {"a/b", "a//b", "a\\b", "ab", "%id:a%2Fb", "%id:", "", "/"};
    std::vector<tagLCInfo> written;
    for (int i = 0; i < keys.size(); ++i) {
        tagLCInfo record(keys.at(i));
        // Each record's size is its index, so any mix-up shows as a wrong number.
        record.strAllCleanSize = QString::number(i);
        written.push_back(record);
    }
    QVERIFY(CommonTools::WriteTimeConfig(written));
    std::vector<tagLCInfo> read;
    CommonTools::ReadTimeConfig(read);
    QMap<QString, QString> sizes;
    for (const tagLCInfo &record : read) {
        sizes.insert(record.strDeviceKey, record.strAllCleanSize);
    }
    // As many records as keys, so none was merged with another.
    QCOMPARE(int(read.size()), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(sizes.value(keys.at(i)), QString::number(i));
    }
}

void TestCommonTools::deviceKeysNamedGeneral_data()
{
    QTest::addColumn<QStringList>("keys");

    // Keys that differ only in letter case from General.
    QTest::newRow("three letter cases") << QStringList{"General", "general", "GENERAL"};
    QTest::newRow("lower case alone") << QStringList{"general"};
    QTest::newRow("upper case alone") << QStringList{"GENERAL"};
    QTest::newRow("mixed case beside an ordinary identifier") << QStringList{"dev-1", "gEnErAl"};
    QTest::newRow("capitalised alone") << QStringList{"General"};
}

// The INI format reads every group named "general" in any letter case back as "General". The
// files are read from a copy in another folder, as after a restart: a file still in this
// process's settings cache would answer with the names it was given.
void TestCommonTools::deviceKeysNamedGeneral()
{
    QFETCH(QStringList, keys);

    std::vector<tagLCInfo> times;
    std::vector<DEV_HISTORY_RECORD> sizes;
    for (int i = 0; i < keys.size(); ++i) {
        tagLCInfo time(keys.at(i));
        // Each record gets values derived from its index, so every value can be matched back to
        // its key.
        time.strLastAllCleanDate = QString("01-0%1-2025 10:00:00").arg(i + 1);
        time.strAllCleanSize = QString::number(100 + i);
        times.push_back(time);
        DEV_HISTORY_RECORD size(keys.at(i));
        size.strKikSpaceSize = QString::number(200 + i);
        sizes.push_back(size);
    }
    QVERIFY(CommonTools::WriteTimeConfig(times));
    QVERIFY(CommonTools::WriteDevHistoryRecord(sizes));

    // The files are copied to a new folder and the program's folder is pointed there. Reads then
    // go to the file on disk, not to settings cached for the old path.
    const QString restarted = m_dir->filePath("restarted");
    QVERIFY(QDir().mkpath(restarted));
    for (const char *file : {"CleanSizeConfig.ini", "clean.ini"}) {
        QVERIFY(QFile::copy(AppPaths::besideExecutable(QLatin1String(file)), QDir(restarted).filePath(file)));
    }
    qputenv("ORLIX_APP_DIR", QFile::encodeName(restarted));

    std::vector<tagLCInfo> readTimes;
    CommonTools::ReadTimeConfig(readTimes);
    std::vector<DEV_HISTORY_RECORD> readSizes;
    CommonTools::ReadDevHistoryRecord(readSizes);
    QMap<QString, QString> dates;
    QMap<QString, QString> released;
    for (const tagLCInfo &record : readTimes) {
        dates.insert(record.strDeviceKey, record.strLastAllCleanDate);
        released.insert(record.strDeviceKey, record.strAllCleanSize);
    }
    QMap<QString, QString> appSizes;
    for (const DEV_HISTORY_RECORD &record : readSizes) {
        appSizes.insert(record.strGroupName, record.strKikSpaceSize);
    }
    QStringList sortedKeys = keys;
    sortedKeys.sort();
    // QMap keys come back in QString order, the same order QStringList::sort uses. Equal lists
    // therefore mean each key came back under its own spelling.
    QCOMPARE(dates.keys(), sortedKeys);
    QCOMPARE(appSizes.keys(), sortedKeys);
    // No two keys were merged into one record.
    QCOMPARE(int(readTimes.size()), keys.size());
    QCOMPARE(int(readSizes.size()), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(dates.value(keys.at(i)), QString("01-0%1-2025 10:00:00").arg(i + 1));
        QCOMPARE(released.value(keys.at(i)), QString::number(100 + i));
        QCOMPARE(appSizes.value(keys.at(i)), QString::number(200 + i));
    }
}

// Files written before keep their meaning: every group reads back as the identifier it names, and
// writing the records back leaves the group names as they were.
void TestCommonTools::existingFilesReadAsBefore()
{
    // Hand-written groups that include percent escapes and %General. Each one is paired in
    // expected with the identifier it must read as.
    const QByteArray times = "[00008030-ABC]\nAllCleanSize=1\n[MixedCase]\nAllCleanSize=2\n"
                             "[50%25]\nAllCleanSize=3\n[dev%5C1]\nAllCleanSize=4\n[%25id]\nAllCleanSize=5\n"
                             "[%General]\nAllCleanSize=6\n";
    writeFile(AppPaths::besideExecutable("CleanSizeConfig.ini"), times);
    writeFile(AppPaths::besideExecutable("clean.ini"), "[00008030-ABC]\nKikSpaceSize=7\n[MixedCase]\nKikSpaceSize=8\n");
    const QMap<QString, QString> expected = {{"00008030-ABC", "1"}, {"MixedCase", "2"}, {"50%", "3"},
                                             {"dev\\1", "4"},       {"%id", "5"},       {"General", "6"}};

    std::vector<tagLCInfo> read;
    CommonTools::ReadTimeConfig(read);
    QMap<QString, QString> sizes;
    for (const tagLCInfo &record : read) {
        sizes.insert(record.strDeviceKey, record.strAllCleanSize);
    }
    QCOMPARE(sizes, expected);
    std::vector<DEV_HISTORY_RECORD> history;
    CommonTools::ReadDevHistoryRecord(history);
    // The history file yields its two groups as two records.
    QCOMPARE(history.size(), size_t(2));
    QCOMPARE(history[0].strGroupName, QString("00008030-ABC"));
    QCOMPARE(history[0].strKikSpaceSize, QString("7"));
    QCOMPARE(history[1].strGroupName, QString("MixedCase"));

    // Opens a fresh QSettings on each call, so the group names come from the file as it is now.
    const auto groups = [](const char *file) {
        return QSettings(AppPaths::besideExecutable(QLatin1String(file)), QSettings::IniFormat).childGroups();
    };
    const QStringList timeGroups = groups("CleanSizeConfig.ini");
    const QStringList historyGroups = groups("clean.ini");
    QCOMPARE(timeGroups.size(), expected.size());
    // Writing back the records just read must leave the group names of both files unchanged.
    QVERIFY(CommonTools::WriteTimeConfig(read));
    QVERIFY(CommonTools::WriteDevHistoryRecord(history));
    QCOMPARE(groups("CleanSizeConfig.ini"), timeGroups);
    QCOMPARE(groups("clean.ini"), historyGroups);
}

void TestCommonTools::cacheSize_data()
{
    QTest::addColumn<QString>("storedGroup"); // empty: no file
    QTest::addColumn<QString>("storedUsed");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<quint64>("estimate");

    const qint64 gib = 1073741824LL;
    // Used space is total minus free. Here that is 64 - 53.5 = 10.5 GiB against a 10 GiB record,
    // and a half GiB gap gives 0.
    QTest::newRow("record, half a GiB more used")
        << "dev-1" << QString::number(10 * gib) << 64 * gib << 64 * gib - (10 * gib + gib / 2) << quint64(0);
    // 12 GiB used against 10 GiB recorded: the 2 GiB gap gives 2 GiB / 40.
    QTest::newRow("record, 2 GiB more used")
        << "dev-1" << QString::number(10 * gib) << 64 * gib << 52 * gib << quint64(2 * gib / 40);
    // The gap counts in either direction. 12 GiB used against 14 GiB recorded also gives 2 GiB /
    // 40.
    QTest::newRow("record, 2 GiB less used")
        << "dev-1" << QString::number(14 * gib) << 64 * gib << 52 * gib << quint64(2 * gib / 40);
    // A record stored as DEV-1 matches the device dev-1 whatever the letter case.
    QTest::newRow("record in other letter case")
        << "DEV-1" << QString::number(10 * gib) << 64 * gib << 52 * gib << quint64(2 * gib / 40);
    // A record that is not a number: 12 GiB used gives 12 GiB / 40.
    QTest::newRow("record not a number reads as 0") << "dev-1"
                                                    << "abc" << 64 * gib << 52 * gib << quint64(12 * gib / 40);
    // A record of 0 follows the same rule as the rows with no record. 13 GiB used gives 11 GiB /
    // 40.
    QTest::newRow("record of 0 uses the share rule") << "dev-1"
                                                     << "0" << 64 * gib << 51 * gib << quint64(11 * gib / 40);
    // With no record, 13 of 64 GiB used (just above a fifth) gives 11 GiB / 40. 12 of 64 GiB
    // (18.75 percent) gives 0.
    QTest::newRow("no record, above 20 percent") << ""
                                                 << "" << 64 * gib << 51 * gib << quint64(11 * gib / 40);
    QTest::newRow("no record, below 20 percent") << ""
                                                 << "" << 64 * gib << 52 * gib << quint64(0);
    // A record stored for dev-2 is not used for dev-1, so 12 GiB used gives 0 as with no record.
    QTest::newRow("other device's record ignored")
        << "dev-2" << QString::number(100 * gib) << 64 * gib << 52 * gib << quint64(0);
    // Half of a 4 GiB device in use still gives 0.
    QTest::newRow("small device, 2 GiB used") << ""
                                              << "" << 4 * gib << 2 * gib << quint64(0);
    // When free exceeds total, the estimate equals the 10 GiB record divided by 40.
    QTest::newRow("free above total") << "dev-1" << QString::number(10 * gib) << 64 * gib << 65 * gib
                                      << quint64(10 * gib / 40);
    // Zero capacity gives 0.
    QTest::newRow("no capacity") << ""
                                 << "" << qint64(0) << qint64(0) << quint64(0);
    // A free size of -1 gives 0 even with a record present.
    QTest::newRow("no device, stale capacity")
        << "dev-1" << QString::number(10 * gib) << 64 * gib << qint64(-1) << quint64(0);
}

void TestCommonTools::cacheSize()
{
    QFETCH(QString, storedGroup);
    QFETCH(QString, storedUsed);
    QFETCH(qint64, total);
    QFETCH(qint64, free);
    QFETCH(quint64, estimate);

    // An empty group means no time file is written for this row.
    if (!storedGroup.isEmpty()) {
        tagLCInfo record(storedGroup);
        record.strLastDevUsedSpaceSize = storedUsed;
        // An unrelated record beside it forces the lookup to choose by device identifier.
        QVERIFY(CommonTools::WriteTimeConfig({tagLCInfo("unrelated"), record}));
    }
    DeviceDetailInfo &device = CGlobalData::GetInstance()->m_obDeviceDetailInfo;
    // The connected device is always dev-1, and the rows vary only the stored group.
    device.strDeviceID = "dev-1";
    device.nTotalSize = total;
    device.nFreeSize = free;
    QCOMPARE(CommonTools::getCacheSize(), estimate);
}

// Runs the tests without a GUI application object. The moc include supplies the meta-object code
// for the QObject class defined in this .cpp.
QTEST_GUILESS_MAIN(TestCommonTools)
#include "tst_commontools.moc"
