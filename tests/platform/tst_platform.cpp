/*
 * Tests the platform layer: path resolution, the move of the old data folder, the settings file
 * reader, stopping and listing processes, and the launcher. Every test gets a fresh TestDirFixture
 * from init(), and the expected paths show that AppPaths and AppSettings resolve into that
 * fixture's folders. cleanup() kills and deletes the children started through startChild(),
 * detaches any ProcessControl double and ProcessLauncher capture, then drops the fixture. Some
 * tests install a double or a capture list so that calls are recorded and nothing runs. Others
 * start real children, such as copies of sleep, to check real signalling.
 */
#include "Platform/AppPaths.h"
#include "Platform/AppSettings.h"
#include "Platform/ProcessControl.h"
#include "Platform/ProcessLauncher.h"

#include "StrangerProcess.h"
#include "TestDirFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <unistd.h>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void appDirFollowsOverride();
    void fromMacHome_data();
    void fromMacHome();
    void xdgDefaultsWhenUnsetOrRelative();
    void appDataDirUsesLowerCaseMakerFolder();
    void legacyAppDataDirMoves_data();
    void legacyAppDataDirMoves();
    void ensureParentDirCreatesFolders();

    void settingsMissingFileGivesDefault();
    void settingsUnsignedValue_data();
    void settingsUnsignedValue();

    void exactNamePattern_data();
    void exactNamePattern();
    void validPid_data();
    void validPid();
    void emptyNameStopsNothing();
    void doubleRecordsStops();
    void stopByNameMatchesWholeNameOnly();
    void stopByNameSparesProcessesItDidNotStart();
    void stopByPidKillsChild();
    void listShowsThisProcess();
    void listFromReadsProcLikeFolder();
    void listFromEndsWhenAsked();

    void launcherCaptureRecordsRequests();
    void launcherSkipsMissingProgram();
    void launcherStartsProgram();

private:
    // Starts the program and waits for it to start. The QProcess goes into m_children before the
    // start, so cleanup() deletes it even when starting fails. On failure the result is nullptr,
    // which the tests check with QVERIFY.
    QProcess *startChild(const QString &program, const QStringList &arguments);

    std::unique_ptr<TestDirFixture> m_dir;
    // Owned here: each entry is killed, waited for and deleted in cleanup().
    QList<QProcess *> m_children;
};

void TestPlatform::init()
{
    m_dir = std::make_unique<TestDirFixture>();
}

void TestPlatform::cleanup()
{
    for (QProcess *child : qAsConst(m_children)) {
        child->kill();
        // Waiting after the kill lets the child end before its QProcess is deleted. Otherwise the
        // object would be destroyed while its process still runs.
        child->waitForFinished();
        delete child;
    }
    m_children.clear();
    // The doubles and capture lists live on a test's stack. Leaving them installed would leave a
    // pointer to freed memory for the next test.
    ProcessControl::setDouble(nullptr);
    ProcessLauncher::setCapture(nullptr);
    m_dir.reset();
}

QProcess *TestPlatform::startChild(const QString &program, const QStringList &arguments)
{
    auto *child = new QProcess;
    m_children.append(child);
    child->start(program, arguments);
    return child->waitForStarted() ? child : nullptr;
}

void TestPlatform::appDirFollowsOverride()
{
    // With the fixture in place, appDir() is the fixture's app folder. Once ORLIX_APP_DIR is unset
    // below, it falls back to the executable's own folder.
    QCOMPARE(AppPaths::appDir(), m_dir->appDir());
    QCOMPARE(AppPaths::besideExecutable("clean.ini"), m_dir->appDir() + "/clean.ini");
    // cleanPath folds the "..", so the result is the Resources folder beside the app folder. For
    // example, if the app folder is <fixture>/bin, the path becomes
    // <fixture>/Resources/language/main.
    QCOMPARE(QDir::cleanPath(AppPaths::besideExecutable("../Resources/language/main")),
             m_dir->path() + "/Resources/language/main");

    qunsetenv("ORLIX_APP_DIR");
    QCOMPARE(AppPaths::appDir(), QCoreApplication::applicationDirPath());
}

void TestPlatform::fromMacHome_data()
{
    // Maps home-relative macOS paths. Library/Preferences goes to the config home and
    // Library/Application Support to the data home. Anything else stays below the real home. A
    // leading slash is optional, and a trailing slash is kept in the result.
    QTest::addColumn<QString>("macPath");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("rest");

    QTest::newRow("preferences file") << "/Library/Preferences/com.Corvane.Orlix.language.plist"
                                      << "config"
                                      << "com.Corvane.Orlix.language.plist";
    QTest::newRow("preferences without leading slash") << "Library/Preferences/loop.txt"
                                                       << "config"
                                                       << "loop.txt";
    QTest::newRow("application support folder") << "/Library/Application Support/corvane/backup/"
                                                << "data"
                                                << "corvane/backup/";
    QTest::newRow("other home path stays below home") << "/Documents/x.txt"
                                                      << "home"
                                                      << "Documents/x.txt";
}

void TestPlatform::fromMacHome()
{
    QFETCH(QString, macPath);
    QFETCH(QString, base);
    QFETCH(QString, rest);

    // "home" rows compare against the real home folder; the other rows compare against the fixture
    // folder named in base.
    const QString folder = base == "home" ? QDir::homePath() : m_dir->filePath(base);
    QCOMPARE(AppPaths::fromMacHome(macPath), folder + "/" + rest);
}

void TestPlatform::xdgDefaultsWhenUnsetOrRelative()
{
    // A relative XDG_CONFIG_HOME is treated like an unset one, so both homes fall back to
    // ~/.config and ~/.local/share. The plist then lands directly in the config home.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(AppPaths::configHome(), QDir::homePath() + "/.config");
    QCOMPARE(AppPaths::dataHome(), QDir::homePath() + "/.local/share");
    QCOMPARE(AppPaths::preferencesFile("a.plist"), QDir::homePath() + "/.config/a.plist");
}

void TestPlatform::appDataDirUsesLowerCaseMakerFolder()
{
    // The program's organisation name is spelt with a capital; the folder is not.
    QCoreApplication::setOrganizationName("Corvane");
    QCoreApplication::setApplicationName("OrlixPro");
    // makerDataDir() lower-cases the organisation name: "Corvane" gives ".../corvane", and the
    // application name keeps its case below it.
    QCOMPARE(AppPaths::makerDataDir(), m_dir->filePath("data") + "/corvane");
    QCOMPARE(AppPaths::appDataDir(), m_dir->filePath("data") + "/corvane/OrlixPro");
}

using FileTree = QMap<QString, QByteArray>; // path below the data home -> content

// Registers FileTree so QTest columns and QFETCH can hold it.
Q_DECLARE_METATYPE(FileTree)

void TestPlatform::legacyAppDataDirMoves_data()
{
    QTest::addColumn<FileTree>("before");
    QTest::addColumn<FileTree>("after");

    // The old place uses the capitalised maker folder and the new place the lower-case one. Only
    // this program's folder below them is moved.
    const QString oldCopy = "Corvane/OrlixPro/language/main/";
    const QString newCopy = "corvane/OrlixPro/language/main/";
    QTest::newRow("old place only: moved")
        << FileTree{{oldCopy + "English_URL.xml", "old en"}, {oldCopy + "German_URL.xml", "old de"}}
        << FileTree{{newCopy + "English_URL.xml", "old en"}, {newCopy + "German_URL.xml", "old de"}};
    // The new English file wins. The old English file clashes, so it stays in the old folder and
    // keeps that folder alive. The French file has no clash and moves over.
    QTest::newRow("both places: new copy kept, the old one's extra files join it, clashes stay behind")
        << FileTree{{oldCopy + "English_URL.xml", "old en"},
                    {oldCopy + "French_URL.xml", "old fr"},
                    {newCopy + "English_URL.xml", "new en"},
                    {"corvane/backup/a.jpg", "photo"}}
        << FileTree{{oldCopy + "English_URL.xml", "old en"},
                    {newCopy + "English_URL.xml", "new en"},
                    {newCopy + "French_URL.xml", "old fr"},
                    {"corvane/backup/a.jpg", "photo"}};
    // Once every old file has moved, the emptied old folders must be removed, or the tree
    // comparison would list them with a trailing slash.
    QTest::newRow("both places, no clash: old folder gone")
        << FileTree{{oldCopy + "French_URL.xml", "old fr"}, {newCopy + "English_URL.xml", "new en"}}
        << FileTree{{newCopy + "English_URL.xml", "new en"}, {newCopy + "French_URL.xml", "old fr"}};
    // Corvane/Other belongs to another program, so it and the old maker folder stay.
    QTest::newRow("other programs in the old maker folder stay")
        << FileTree{{oldCopy + "English_URL.xml", "old en"}, {"Corvane/Other/settings", "other"}}
        << FileTree{{newCopy + "English_URL.xml", "old en"}, {"Corvane/Other/settings", "other"}};
    QTest::newRow("new place only: untouched")
        << FileTree{{newCopy + "English_URL.xml", "new en"}} << FileTree{{newCopy + "English_URL.xml", "new en"}};
    // No folder may be created when neither place exists; an empty folder would show up as a
    // leftover.
    QTest::newRow("neither: nothing made") << FileTree{} << FileTree{};
}

// The whole data home is compared after the move, and after a second start, which must change nothing.
void TestPlatform::legacyAppDataDirMoves()
{
    QFETCH(FileTree, before);
    QFETCH(FileTree, after);
    QCoreApplication::setApplicationName("OrlixPro");
    const QString data = m_dir->filePath("data");
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // Creates the file's missing parent folders first, because QFile::open does not create
        // folders.
        QVERIFY(AppPaths::ensureParentDir(data + '/' + it.key()));
        QFile file(data + '/' + it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), qint64(it.value().size()));
    }

    // Maps each file's path below the data home to its content, with "?" for a file that cannot be
    // read. Empty folders are added as "path/" with empty content, so leftovers fail the
    // comparison.
    const auto tree = [&data] {
        FileTree found;
        QStringList folders;
        QDirIterator it(data, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().isDir()) {
                folders << path;
                continue;
            }
            QFile file(path);
            found.insert(QDir(data).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
        // A folder left without files counts as a leftover.
        for (const QString &folder : qAsConst(folders)) {
            if (QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                found.insert(QDir(data).relativeFilePath(folder) + '/', "");
            }
        }
        return found;
    };
    // The second run must be a no-op. In the clash row, for example, the old English file still
    // left behind must not replace the new one.
    for (int start = 1; start <= 2; ++start) {
        AppPaths::moveLegacyAppDataDir();
        QCOMPARE(tree(), after);
    }
}

void TestPlatform::ensureParentDirCreatesFolders()
{
    const QString file = m_dir->filePath("config/deep/er/file.plist");
    QVERIFY(AppPaths::ensureParentDir(file));
    QVERIFY(QFileInfo(m_dir->filePath("config/deep/er")).isDir());
    // Only the parent folders are made; the file itself is not created.
    QVERIFY(!QFileInfo::exists(file));
}

void TestPlatform::settingsMissingFileGivesDefault()
{
    QCOMPARE(AppSettings::fileName(), m_dir->appDir() + "/orlix.conf");
    // With no settings file, the key reads as an invalid QVariant. ok starts true, so the false
    // below proves that unsignedValue() wrote it.
    QVERIFY(!AppSettings::value(AppSettings::LinkKey).isValid());
    bool ok = true;
    QCOMPARE(AppSettings::unsignedValue(AppSettings::LinkKey, &ok), quint64(0));
    QVERIFY(!ok);
    QCOMPARE(AppSettings::keyName(AppSettings::LinkKey), QString("LinkKey"));
}

void TestPlatform::settingsUnsignedValue_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint64>("value");

    // A 0x prefix is read as hexadecimal, so "0x1234" gives 4660, the same as the decimal row. A
    // negative number, text, or a missing key gives 0 with ok false.
    QTest::newRow("decimal") << QByteArray("LinkKey=4660") << true << quint64(4660);
    QTest::newRow("hexadecimal") << QByteArray("LinkKey=0x1234") << true << quint64(0x1234);
    QTest::newRow("not a number") << QByteArray("LinkKey=abc") << false << quint64(0);
    QTest::newRow("negative") << QByteArray("LinkKey=-5") << false << quint64(0);
    QTest::newRow("other key only") << QByteArray("Other=7") << false << quint64(0);
}

void TestPlatform::settingsUnsignedValue()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, ok);
    QFETCH(quint64, value);

    QFile conf(AppSettings::fileName());
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The [General] section header makes the line a top-level key, which is what the LinkKey
    // lookup reads.
    conf.write("[General]\n" + line + "\n");
    conf.close();

    // The flag starts as the opposite of the expected result, so the comparison proves
    // unsignedValue() set it in both the success and the failure rows.
    bool converted = !ok;
    QCOMPARE(AppSettings::unsignedValue(AppSettings::LinkKey, &converted), value);
    QCOMPARE(converted, ok);
}

void TestPlatform::exactNamePattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("plain name unchanged") << "ZureroRireduZed"
                                          << "ZureroRireduZed";
    // Regular-expression characters are escaped with a backslash. Plain letters and a leading dash
    // are returned unchanged.
    QTest::newRow("dot escaped") << "a.b"
                                 << "a\\.b";
    QTest::newRow("pattern characters escaped") << "x*(y)|z"
                                                << "x\\*\\(y\\)\\|z";
    QTest::newRow("leading dash kept, pkill gets --") << "-9"
                                                      << "-9";
}

void TestPlatform::exactNamePattern()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QCOMPARE(ProcessControl::exactNamePattern(name), pattern);
}

void TestPlatform::validPid_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<bool>("valid");

    // -1 and 0 address every process and the caller's own process group in kill(), and 1 is init,
    // so all three are rejected. A value one past pid_t's maximum is rejected because it does not
    // fit in a pid_t.
    QTest::newRow("all processes") << qint64(-1) << false;
    QTest::newRow("own process group") << qint64(0) << false;
    QTest::newRow("init") << qint64(1) << false;
    QTest::newRow("ordinary") << qint64(4242) << true;
    QTest::newRow("beyond pid range") << qint64(1) + std::numeric_limits<pid_t>::max() << false;
}

void TestPlatform::validPid()
{
    QFETCH(qint64, pid);
    QFETCH(bool, valid);

    ProcessControl::Double testDouble;
    // With the double installed, stopByPid() records the pid instead of sending a signal. An
    // invalid pid returns false and records nothing.
    ProcessControl::setDouble(&testDouble);
    QCOMPARE(ProcessControl::isValidPid(pid), valid);
    QCOMPARE(ProcessControl::stopByPid(pid), valid);
    QCOMPARE(testDouble.stoppedPids.size(), valid ? 1 : 0);
}

void TestPlatform::emptyNameStopsNothing()
{
    ProcessControl::Double testDouble;
    ProcessControl::setDouble(&testDouble);
    QVERIFY(!ProcessControl::stopByName(QString()));
    QVERIFY(testDouble.stoppedNames.isEmpty());
}

void TestPlatform::doubleRecordsStops()
{
    ProcessControl::Double testDouble;
    // stopResult false makes the double report failure. setDouble() returns the previously
    // installed double, which is none here.
    testDouble.stopResult = false;
    testDouble.processes.append({77, "iTunes", "/x/iTunes", {"/x/iTunes"}});
    QVERIFY(!ProcessControl::setDouble(&testDouble));

    QVERIFY(!ProcessControl::stopByName("crashReport"));
    QCOMPARE(testDouble.stoppedNames, QStringList{"crashReport"});
    // list() reports the double's processes instead of reading the system.
    QCOMPARE(ProcessControl::list().size(), 1);
    QCOMPARE(ProcessControl::list().first().name, QString("iTunes"));
    // Detaching returns the double that was installed, so a caller can restore it later.
    QCOMPARE(ProcessControl::setDouble(nullptr), &testDouble);
}

void TestPlatform::stopByNameMatchesWholeNameOnly()
{
    // A copy of sleep under its own name gives the child a process name that no other process on
    // the machine is likely to share.
    const QString program = copyProgramAs("sleep", m_dir->filePath("orlixXsleep"));
    QVERIFY(!program.isEmpty());
    QProcess *child = startChild(program, {"60"});
    QVERIFY(child);

    // pkill reports through its exit code whether any process matched, so false means none was signalled.
    QVERIFY(!ProcessControl::stopByName("orlixXslee"));    // a prefix is not the name
    QVERIFY(!ProcessControl::stopByName("orlix.sleep"));   // pattern characters are literal
    QVERIFY(!ProcessControl::stopByName("orlixXsleep.*")); // no pattern either
    QCOMPARE(child->state(), QProcess::Running);

    QVERIFY(ProcessControl::stopByName("orlixXsleep"));
    QTRY_COMPARE(child->state(), QProcess::NotRunning);
    // CrashExit shows the child was ended by a signal and did not run its 60 seconds.
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);
}

// A process of the same name that this program did not start (another program's, or another copy
// of this one's) keeps running, while this program's own child of that name is stopped.
void TestPlatform::stopByNameSparesProcessesItDidNotStart()
{
    const QString strangerFolder = m_dir->filePath("stranger");
    QVERIFY(QDir().mkpath(strangerFolder));
    // The stranger runs apart from this program. startedApart() is checked so the test does not go
    // on with a process that failed to start that way.
    const StrangerProcess stranger(strangerFolder, "orlixXsleep");
    QVERIFY(stranger.startedApart());

    // The name matches a running process, but not one of this program's children, so nothing is
    // stopped.
    QVERIFY(!ProcessControl::stopByName("orlixXsleep")); // no child of that name yet
    QVERIFY(stranger.running());

    const QString program = copyProgramAs("sleep", m_dir->filePath("orlixXsleep"));
    QVERIFY(!program.isEmpty());
    QProcess *child = startChild(program, {"60"});
    QVERIFY(child);
    QVERIFY(ProcessControl::stopByName("orlixXsleep"));
    QTRY_COMPARE(child->state(), QProcess::NotRunning);
    QVERIFY(stranger.running());
    // stopByPid() does reach the stranger, so the sparing applies only to stopByName(). This also
    // ends the stranger before the test leaves.
    QVERIFY(ProcessControl::stopByPid(stranger.pid()));
    QTRY_VERIFY(!stranger.running());
}

void TestPlatform::stopByPidKillsChild()
{
    QProcess *child = startChild(QStandardPaths::findExecutable("sleep"), {"60"});
    QVERIFY(child);
    QVERIFY(ProcessControl::stopByPid(child->processId()));
    QTRY_COMPARE(child->state(), QProcess::NotRunning);
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);
}

void TestPlatform::listShowsThisProcess()
{
    const QList<ProcessControl::Process> processes = ProcessControl::list();
    const qint64 self = QCoreApplication::applicationPid();
    auto it = std::find_if(processes.cbegin(), processes.cend(),
                           [self](const ProcessControl::Process &p) { return p.pid == self; });
    QVERIFY(it != processes.cend());
    // Process names are cut to 15 characters, the kernel's limit for a process's comm name. The
    // executable is the full path.
    QCOMPARE(it->name, QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15));
    QCOMPARE(it->executable, QCoreApplication::applicationFilePath());
    QVERIFY(!it->commandLine.isEmpty());
}

void TestPlatform::listFromReadsProcLikeFolder()
{
    const QString root = m_dir->filePath("proc");
    QDir().mkpath(root + "/12");
    QDir().mkpath(root + "/34");
    QDir().mkpath(root + "/self");
    // The "self" folder, whose name is no number and whose comm file is empty, and folder 56,
    // which has no comm file, must both be left out. Only 12 and 34 are listed.
    QDir().mkpath(root + "/56"); // no comm: gone or unreadable
    QFile comm12(root + "/12/comm");
    QVERIFY(comm12.open(QIODevice::WriteOnly));
    // Only the final newline is stripped; the inner space and the trailing space survive as "with
    // space ".
    comm12.write("with space \n");
    comm12.close();
    QFile cmd12(root + "/12/cmdline");
    QVERIFY(cmd12.open(QIODevice::WriteOnly));
    // The explicit length of 17 keeps the embedded NULs. The arguments are NUL-separated, so the
    // final NUL adds no empty argument, and "b c" stays one argument.
    cmd12.write(QByteArray("/bin/prog\0-a\0b c\0", 17));
    cmd12.close();
    QFile comm34(root + "/34/comm");
    QVERIFY(comm34.open(QIODevice::WriteOnly));
    comm34.write("kworker\n");
    comm34.close();
    QFile commSelf(root + "/self/comm");
    QVERIFY(commSelf.open(QIODevice::WriteOnly));
    commSelf.close();

    QList<ProcessControl::Process> processes = ProcessControl::listFrom(root);
    std::sort(processes.begin(), processes.end(),
              [](const ProcessControl::Process &a, const ProcessControl::Process &b) { return a.pid < b.pid; });
    QCOMPARE(processes.size(), 2);
    QCOMPARE(processes[0].pid, qint64(12));
    QCOMPARE(processes[0].name, QString("with space "));
    QCOMPARE(processes[0].commandLine, (QStringList{"/bin/prog", "-a", "b c"}));
    QCOMPARE(processes[1].name, QString("kworker"));
    // Folder 34 has no cmdline file and no executable entry, so both come back empty rather than
    // making the process fail.
    QVERIFY(processes[1].commandLine.isEmpty());
    QVERIFY(processes[1].executable.isEmpty());
}

// A read asked to end stops between two process folders and returns the processes read so far,
// however many folders are left.
void TestPlatform::listFromEndsWhenAsked()
{
    const QString root = m_dir->filePath("proc");
    // The folder count is large so that stopping after three folders cannot be confused with
    // having read them all.
    const int folders = 3000;
    for (int pid = 1; pid <= folders; ++pid) {
        const QString folder = root + QLatin1Char('/') + QString::number(pid);
        QVERIFY(QDir().mkpath(folder));
        QFile comm(folder + "/comm");
        QVERIFY(comm.open(QIODevice::WriteOnly));
        QCOMPARE(comm.write("sleeper\n"), qint64(8));
    }
    QCOMPARE(ProcessControl::listFrom(root).size(), folders);

    int asked = 0;
    // The callback is asked before each folder and returns true on its fourth call. Three
    // processes are read, and asked == 4 shows the read ends at the first true answer.
    const QList<ProcessControl::Process> processes = ProcessControl::listFrom(root, [&asked] { return ++asked > 3; });
    QCOMPARE(asked, 4);
    QCOMPARE(processes.size(), 3);
    for (const ProcessControl::Process &process : processes) {
        QCOMPARE(process.name, QString("sleeper"));
    }
}

void TestPlatform::launcherCaptureRecordsRequests()
{
    QList<ProcessLauncher::Launch> launched;
    // setCapture() returns the previous capture list, which is none. While capturing, a program is
    // recorded even though no such file exists beside the executable.
    QVERIFY(!ProcessLauncher::setCapture(&launched));
    QVERIFY(ProcessLauncher::startBesideExecutable("Sweeplet"));
    // Arguments are recorded exactly as given, including the empty string and the quotes.
    QVERIFY(ProcessLauncher::startDetached("crashReport", {"a b", "", "'quoted'"}));
    // An empty program name is refused and is not recorded, which is why only two launches appear.
    QVERIFY(!ProcessLauncher::startDetached(QString()));
    QCOMPARE(launched.size(), 2);
    QCOMPARE(launched[0].program, m_dir->appDir() + "/Sweeplet");
    QVERIFY(launched[0].arguments.isEmpty());
    QCOMPARE(launched[1].arguments, (QStringList{"a b", "", "'quoted'"}));
}

void TestPlatform::launcherSkipsMissingProgram()
{
    // Without a capture list, a program missing beside the executable or from the search path
    // gives false.
    QVERIFY(!ProcessLauncher::startBesideExecutable("Sweeplet"));
    QVERIFY(!ProcessLauncher::startDetached("orlix-no-such-program-here"));
}

void TestPlatform::launcherStartsProgram()
{
    // The marker's name holds shell characters. The file appearing under exactly that name shows
    // the arguments reach touch unchanged and are not read by a shell.
    const QString marker = m_dir->filePath("started; rm -rf x");
    QVERIFY(ProcessLauncher::startDetached(QStandardPaths::findExecutable("touch"), {marker}));
    // A detached start returns before touch has run, so the check retries until the file appears.
    QTRY_VERIFY(QFileInfo::exists(marker));
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
