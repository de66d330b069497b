/*
 * Tests sweeplet's cache sweep: formatTimeStamp, sweepBackupCache on homes with and without a
 * cache, with odd names and with a linked cache, the deleteDir helpers, the home-folder rule
 * shared with the simulated device, and the built program run as a child process. init gives every
 * case and data row a fresh TestDirFixture and cleanup drops it, so HOME and the XDG variables are
 * restored between rows. Tests that compare the sweep's log line pass fixedTime rather than the
 * clock, so the renamed cache path is known in advance as the cache path followed by kStamp.
 */
#include "SimFiles.h"
#include "TestDirFixture.h"
#include "deleteDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

// Succeeds only when the file opens and every byte is written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// tm_year counts from 1900 and tm_mon from zero, so each field holds the calendar value less that
// offset; kStamp is this time as formatTimeStamp should print it.
std::tm fixedTime()
{
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 2;
    time.tm_hour = 3;
    time.tm_min = 4;
    time.tm_sec = 5;
    return time;
}

// Fourteen digits: a four-digit year, then month, day, hour, minute and second, each padded to two
// digits.
const char kStamp[] = "20260102030405";

} // namespace

class TestSweeplet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeStamp_data();
    void timeStamp();
    void sweep_data();
    void sweep();
    void secondRunInSameSecondFindsNothing();
    void linkedCacheKeepsItsTarget();
    void deleteFileEmptiesFolderButKeepsIt();
    void homeFolderRule_data();
    void homeFolderRule();
    void programSweepsTheCacheInHome();

private:
    // Made anew by init for each test function and data row.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestSweeplet::init()
{
    m_dir = std::make_unique<TestDirFixture>();
}

void TestSweeplet::cleanup()
{
    m_dir.reset();
}

void TestSweeplet::timeStamp_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("single digits padded") << 2026 << 1 << 2 << 3 << 4 << 5 << "20260102030405";
    QTest::newRow("last second of the year") << 1999 << 12 << 31 << 23 << 59 << 59 << "19991231235959";
}

void TestSweeplet::timeStamp()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, stamp);
    // Value-initialised so the fields the stamp does not print are zero; the month is lowered by
    // one because tm_mon counts from zero.
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    QCOMPARE(QString::fromStdString(formatTimeStamp(time)), stamp);
}

void TestSweeplet::sweep_data()
{
    QTest::addColumn<QString>("homeName");
    QTest::addColumn<bool>("cachePresent");
    QTest::addColumn<int>("result");
    QTest::newRow("cache present") << "user1" << true << 0;
    QTest::newRow("cache absent") << "user1" << false << -1;
    // The home name must reach the removal as plain text: a shell reading it would expand $HOME or
    // run the substitution and create a file named pwned beside the homes, which sweep checks is
    // absent.
    QTest::newRow("blanks, quotes and dollar in home") << "my \"odd\" 'home' $HOME `x`" << true << 0;
    QTest::newRow("odd home without cache") << "a b $(touch pwned)" << false << -1;
}

void TestSweeplet::sweep()
{
    QFETCH(QString, homeName);
    QFETCH(bool, cachePresent);
    QFETCH(int, result);
    QDir root(m_dir->path());
    QVERIFY(root.mkpath(homeName));
    const QString home = root.filePath(homeName);
    const QString cache = home + "/Corvane_backup_cache";
    // Neighbours that must survive: the home's other content and folders named like shell text.
    QVERIFY(writeFile(home + "/notes.txt", "keep"));
    // Made in root, not in home, so it does not count among home's two remaining entries.
    QVERIFY(root.mkpath("$HOME"));
    // Its name begins with the cache's name; the sweep must match the whole name and leave it.
    QVERIFY(root.mkpath(homeName + "/Corvane_backup_cache_export"));
    if (cachePresent) {
        QVERIFY(root.mkpath(homeName + "/Corvane_backup_cache/device/Snapshot"));
        QVERIFY(writeFile(cache + "/device/Snapshot/Manifest.db", QByteArray(5000, 'm')));
    }

    // The sweep fills this with its log line, compared whole below.
    std::string line;
    QCOMPARE(sweepBackupCache(home.toStdString(), fixedTime(), line), result);

    // The log line names the stamped path and the result even when there was no cache, where the
    // result is -1; neither the cache nor its stamped name may remain.
    const QString stamped = cache + kStamp;
    QCOMPARE(QString::fromStdString(line),
             "cmd=========================rm -rf " + stamped + "=======execValue====" + QString::number(result) + "\n");
    QVERIFY(!QFileInfo::exists(cache));
    QVERIFY(!QFileInfo::exists(stamped));
    QVERIFY(QFileInfo::exists(home + "/notes.txt"));
    QVERIFY(QFileInfo::exists(home + "/Corvane_backup_cache_export"));
    QVERIFY(root.exists("$HOME"));
    // Only notes.txt and the export folder may remain, hidden entries included.
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    QVERIFY(!root.exists("pwned"));
}

void TestSweeplet::secondRunInSameSecondFindsNothing()
{
    const QString home = m_dir->path();
    // The fixture's folder itself serves as home here.
    QVERIFY(QDir(home).mkpath("Corvane_backup_cache/x"));
    std::string line;
    QCOMPARE(sweepBackupCache(home.toStdString(), fixedTime(), line), 0);
    // Same stamp and the cache already gone, so the second call finds nothing, returns -1 and logs
    // it.
    QCOMPARE(sweepBackupCache(home.toStdString(), fixedTime(), line), -1);
    QVERIFY(QString::fromStdString(line).endsWith("=======execValue====-1\n"));
    QVERIFY(!QFileInfo::exists(home + "/Corvane_backup_cache"));
}

void TestSweeplet::linkedCacheKeepsItsTarget()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("home"));
    QVERIFY(root.mkpath("exports"));
    QVERIFY(writeFile(root.filePath("exports/photo.jpg"), "jpeg"));
    // The cache is a symbolic link to a folder outside home.
    QVERIFY(QFile::link(root.filePath("exports"), root.filePath("home/Corvane_backup_cache")));
    std::string line;
    // The trailing slash checks that a home ending in '/' still yields the cache path with one
    // separator, as the log line check below expects.
    QCOMPARE(sweepBackupCache(root.filePath("home").toStdString() + "/", fixedTime(), line), 0);
    QVERIFY(!QFileInfo(root.filePath("home/Corvane_backup_cache")).isSymLink());
    QVERIFY(QDir(root.filePath("home")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    // The link is gone but the file it led to keeps its four bytes.
    QCOMPARE(QFileInfo(root.filePath("exports/photo.jpg")).size(), qint64(4));
    QVERIFY(QString::fromStdString(line).contains("rm -rf " + root.filePath("home/Corvane_backup_cache") + kStamp));
}

void TestSweeplet::deleteFileEmptiesFolderButKeepsIt()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("top/a/b"));
    QVERIFY(writeFile(root.filePath("top/a/b/f"), "x"));
    QVERIFY(writeFile(root.filePath("top/g"), "y"));
    QVERIFY(root.mkpath("outside"));
    QVERIFY(writeFile(root.filePath("outside/kept"), "z"));
    // A link inside the folder being emptied that leads to a folder outside it.
    QVERIFY(QFile::link(root.filePath("outside"), root.filePath("top/link")));
    delete_file(root.filePath("top").toLocal8Bit().constData());
    QVERIFY(root.exists("top"));
    QVERIFY(!root.exists("top/a"));
    QVERIFY(!root.exists("top/g"));
    QVERIFY(root.exists("outside/kept"));
    // ".." counts as special, "..." does not.
    QVERIFY(is_special_dir(".."));
    QVERIFY(!is_special_dir("..."));
    std::string path;
    // Folder and name are joined by exactly one slash, whether or not the folder ends in one.
    get_file_path("/x", "y", path);
    QCOMPARE(path, std::string("/x/y"));
    get_file_path("/x/", "y", path);
    QCOMPARE(path, std::string("/x/y"));
}

void TestSweeplet::homeFolderRule_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<bool>("fromPasswordDatabase");

    QTest::newRow("HOME set") << true << QByteArray("/tmp/some home") << false;
    // An empty HOME counts as unset: the home then comes from the password database.
    QTest::newRow("HOME empty") << true << QByteArray() << true;
    QTest::newRow("HOME unset") << false << QByteArray() << true;
}

// Sweeplet and the simulated device find the home by one rule, so the sweep looks where a backup
// wrote the cache.
void TestSweeplet::homeFolderRule()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, home);
    QFETCH(bool, fromPasswordDatabase);
    if (set) {
        // The fixture restores HOME when the row ends.
        qputenv("HOME", home);
    } else {
        qunsetenv("HOME");
    }
    // The running user's password database entry gives the expected home whenever HOME names none.
    const passwd *entry = getpwuid(getuid());
    QVERIFY(entry && entry->pw_dir);
    const std::string expected = fromPasswordDatabase ? std::string(entry->pw_dir) : home.toStdString();
    QCOMPARE(userHomeFolder(), expected);
    QCOMPARE(simHomeFolder().toStdString(), expected);
}

// The program as OrlixPro starts it: with the environment of the program, whose HOME names the
// folder the backup cache was written to.
void TestSweeplet::programSweepsTheCacheInHome()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("home/Corvane_backup_cache/device"));
    QVERIFY(writeFile(root.filePath("home/Corvane_backup_cache/device/Manifest.json"), "{}"));
    QProcess sweeplet;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", root.filePath("home"));
    sweeplet.setProcessEnvironment(environment);
    // The program runs with no arguments; only HOME, pointed at the fixture's home, tells it where
    // the cache lies.
    sweeplet.start(QStringLiteral(SWEEPLET_PROGRAM), QStringList());
    // The bound makes a hung program fail the test instead of blocking it.
    QVERIFY(sweeplet.waitForFinished(30000));
    QCOMPARE(sweeplet.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(sweeplet.readAllStandardOutput())
                .startsWith("cmd=========================rm -rf " + root.filePath("home/Corvane_backup_cache")));
    QVERIFY(!QFileInfo::exists(root.filePath("home/Corvane_backup_cache")));
    QVERIFY(QDir(root.filePath("home")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Creates a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestSweeplet)
#include "tst_sweeplet.moc"
