/*
 * Runs the Deltool binary as a child process against INI lists written into a fresh temporary
 * tree, then checks its exit code, its error output and which files and folders survive. Each test
 * gets a new fixture from init, with a work folder inside it that serves as the child's working
 * directory, so relative list names resolve there. The run helper collects the exit code and both
 * output streams. listFor builds list text in the section, count and numbered-key layout the
 * program reads.
 */
#include "TestDirFixture.h"
#include "std_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// Succeeds only when the file opens for writing, which truncates old content, and every byte goes
// out in one call; a short write counts as failure, so a caller's QVERIFY catches a partial list.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Outcome of one run. exitCode stays -1 when the process failed to start or timed out, and becomes
// -2 after an abnormal end, so neither can pass for a code the program returned itself.
struct RunResult
{
    int exitCode = -1;
    QByteArray errorOutput;
    QByteArray output;
};

} // namespace

// Runs the built Deltool program. Its list path is lower-cased, so the tests hand it a relative path and
// start it inside a folder of the temporary directory.
class TestDeltoolRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exitCodes_data();
    void exitCodes();
    void removesListedFoldersAndList();
    void firstDeleteFileTokenActsOnLowerCasedPath();
    void removesSpecialCharacterPathLiterally();
    void refusesCurrentAndParentFolder();
    void refusesRootAndHomeForms();
    void syntaxErrorRemovesNothingButList();
    void missingListLeavesNoFile();

private:
    RunResult run(const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    QByteArray listFor(const QStringList &folders, const QByteArray &section = "DELETE_DIR") const;

    // Replaced in init and released in cleanup, so every test works in its own tree.
    std::unique_ptr<TestDirFixture> m_dir;
    // Created by init inside the fixture; the child starts here, so names such as list.ini resolve
    // to this folder.
    QString m_work;
};

void TestDeltoolRun::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_work = m_dir->filePath("work");
    QVERIFY(QDir().mkpath(m_work));
}

void TestDeltoolRun::cleanup()
{
    m_dir.reset();
}

RunResult TestDeltoolRun::run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setWorkingDirectory(m_work);
    process.setProcessEnvironment(environment);
    process.start(DELTOOL_BINARY, arguments);
    RunResult result;
    // On a failed start, or a run past 60 seconds, the child is killed and reaped, and the default
    // result with exit code -1 is returned.
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // QProcess's exit code has no meaning after a crash, so -2 stands in for it.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.errorOutput = process.readAllStandardError();
    result.output = process.readAllStandardOutput();
    return result;
}

QByteArray TestDeltoolRun::listFor(const QStringList &folders, const QByteArray &section) const
{
    // For two folders this gives [DELETE_DIR], Counts = 2, temp1 = "/a", temp2 = "/b" on separate
    // lines. Keys are numbered from 1, and values are quoted and put in the local file-name
    // encoding.
    QByteArray text = "[" + section + "]\nCounts = " + QByteArray::number(folders.size()) + "\n";
    for (int i = 0; i < folders.size(); ++i) {
        text += "temp" + QByteArray::number(i + 1) + " = \"" + QFile::encodeName(folders.at(i)) + "\"\n";
    }
    return text;
}

void TestDeltoolRun::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Only the first argument is read. The expected code is 106 when it is absent, empty or holds
    // no bar, and 0 when it has a bar but no exact -deletefile token followed by a path.
    QTest::newRow("no argument") << QStringList() << 106;
    QTest::newRow("empty argument") << QStringList{""} << 106;
    QTest::newRow("token without bar") << QStringList{"-deletefile"} << 106;
    QTest::newRow("no deletefile token") << QStringList{"a|b"} << 0;
    QTest::newRow("deletefile as last token") << QStringList{"x|-deletefile"} << 0;
    QTest::newRow("padded token does not match") << QStringList{" -deletefile|list.ini"} << 0;
    QTest::newRow("second argument ignored") << QStringList{"-deletefile", "-deletefile|list.ini"} << 106;
}

void TestDeltoolRun::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString list = m_work + "/list.ini";
    // Every row has a real list and target in place, so a run that did act on list.ini would show
    // up in the checks below.
    QVERIFY(writeFile(list, listFor({m_dir->filePath("victim")})));
    QVERIFY(QDir().mkpath(m_dir->filePath("victim")));
    const RunResult result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(result.output.isEmpty());
    // None of these runs reaches a deletion list, so nothing is touched.
    QVERIFY(QFileInfo::exists(list));
    QVERIFY(QFileInfo::exists(m_dir->filePath("victim")));
}

void TestDeltoolRun::removesListedFoldersAndList()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("One/deep/er"));
    QVERIFY(writeFile(root.filePath("One/deep/er/file"), "x"));
    QVERIFY(root.mkpath("two"));
    QVERIFY(root.mkpath("keep"));
    // Lower-case section and upper-case count key read like the usual spelling; a final slash is dropped.
    QByteArray list = "[delete_dir]\nCOUNTS = 2\ntemp1 = " + QFile::encodeName(root.filePath("One")) + "/\n"
        + "TEMP2 = " + QFile::encodeName(root.filePath("two")) + "\n";
    QVERIFY(writeFile(m_work + "/list.ini", list));
    const RunResult result = run({"-deletefile|list.ini"});
    QCOMPARE(result.exitCode, 0);
    // The file nested under One shows that the removal is recursive.
    QVERIFY(!root.exists("One"));
    QVERIFY(!root.exists("two"));
    QVERIFY(root.exists("keep"));
    QVERIFY(!QFileInfo::exists(m_work + "/list.ini"));
    QVERIFY(result.errorOutput.isEmpty());
}

void TestDeltoolRun::firstDeleteFileTokenActsOnLowerCasedPath()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("gone"));
    QVERIFY(root.mkpath("stays"));
    QVERIFY(QDir(m_work).mkpath("sub"));
    QVERIFY(writeFile(m_work + "/sub/l.ini", listFor({root.filePath("gone")})));
    QVERIFY(writeFile(m_work + "/other.ini", listFor({root.filePath("stays")})));
    const RunResult result = run({"x|-DELETEFILE|Sub/L.INI|y|-deletefile|other.ini"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(!root.exists("gone"));
    QVERIFY(!QFileInfo::exists(m_work + "/sub/l.ini"));
    QVERIFY(root.exists("stays"));
    QVERIFY(QFileInfo::exists(m_work + "/other.ini"));
}

void TestDeltoolRun::removesSpecialCharacterPathLiterally()
{
    QDir root(m_dir->path());
    // The name mixes quotes, a variable reference and both command-substitution forms. Going
    // through a shell would create pwned or pwned2, or hit the decoy folders $HOME and "a ", which
    // must all survive.
    const QString odd = "a \"b\" $HOME `touch pwned` $(touch pwned2) c";
    QVERIFY(root.mkpath(odd + "/inner"));
    QVERIFY(root.mkpath("$HOME"));
    QVERIFY(root.mkpath("a "));
    QByteArray list = "[DELETE_DIR]\nCounts = 1\ntemp1 = " + QFile::encodeName(root.filePath(odd)) + "\n";
    QVERIFY(writeFile(m_work + "/list.ini", list));
    const RunResult result = run({"-deletefile|list.ini"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(!root.exists(odd));
    QVERIFY(root.exists("$HOME"));
    QVERIFY(root.exists("a "));
    QVERIFY(!root.exists("pwned"));
    QVERIFY(!QFileInfo::exists(m_work + "/pwned"));
    QVERIFY(!QFileInfo::exists(m_work + "/pwned2"));
}

void TestDeltoolRun::refusesCurrentAndParentFolder()
{
    QVERIFY(writeFile(m_work + "/precious", "x"));
    QVERIFY(writeFile(m_dir->filePath("precious"), "x"));
    // Dot, dot-dot and an empty value would point at the work folder or its parent. Each is
    // skipped, yet the run still exits 0 and removes the list.
    QVERIFY(writeFile(m_work + "/list.ini", listFor({".", "..", ""})));
    const RunResult result = run({"-deletefile|list.ini"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo::exists(m_work + "/precious"));
    QVERIFY(QFileInfo::exists(m_dir->filePath("precious")));
    QVERIFY(!QFileInfo::exists(m_work + "/list.ini"));
}

void TestDeltoolRun::refusesRootAndHomeForms()
{
    // Lines whose normal form is the root. A program that took one of them would start removing at "/", so the
    // library's refusal is checked here first and the program is not started at all unless every line is refused.
    const QStringList rootLines = {QString(11, '/'), QString(12, '\\'), "/./////", "///..///", "//./", "/tmp/..//"};
    for (const QString &line : rootLines) {
        if (!STD_FILE_IsRemovalRefusedA(line.toStdString())) {
            QFAIL(qPrintable("not run: the removal of " + line + " would start at the root"));
        }
    }
    const QString home = m_dir->filePath("home");
    QVERIFY(QDir().mkpath(home + "/inner"));
    QVERIFY(writeFile(home + "/inner/precious", "x"));
    QVERIFY(writeFile(m_work + "/precious", "x"));
    QVERIFY(writeFile(m_dir->filePath("precious"), "x"));
    QVERIFY(QDir().mkpath(m_dir->filePath("removed")));
    // Besides the root forms, both a trailing double slash and inner/.. normalise to the fake home
    // and must be refused; the last entry is an ordinary folder.
    const QStringList lines = rootLines + QStringList{home + "//", home + "/inner/..", m_dir->filePath("removed")};
    QVERIFY(writeFile(m_work + "/list.ini", listFor(lines)));

    // Only the child's environment gets the fake HOME; the test process keeps its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    const RunResult result = run({"-deletefile|list.ini"}, environment);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo::exists(home + "/inner/precious"));
    QVERIFY(QFileInfo::exists(m_work + "/precious"));
    QVERIFY(QFileInfo::exists(m_dir->filePath("precious")));
    // The list is read to its end: the ordinary folder after the refused lines is removed, then the list.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("removed")));
    QVERIFY(!QFileInfo::exists(m_work + "/list.ini"));
}

void TestDeltoolRun::syntaxErrorRemovesNothingButList()
{
    QVERIFY(QDir().mkpath(m_dir->filePath("victim")));
    QByteArray list = listFor({m_dir->filePath("victim")}) + "value\n";
    QVERIFY(writeFile(m_work + "/list.ini", list));
    const RunResult result = run({"-deletefile|list.ini"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo::exists(m_dir->filePath("victim")));
    QVERIFY(!QFileInfo::exists(m_work + "/list.ini"));
    QCOMPARE(result.errorOutput, QByteArray("iniparser: syntax error in list.ini (4):\n-> value\n"));
}

void TestDeltoolRun::missingListLeavesNoFile()
{
    // A missing list in the work folder is silent and exits 0. The existence check also shows the
    // program does not create the file.
    RunResult result = run({"-deletefile|absent.ini"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(!QFileInfo::exists(m_work + "/absent.ini"));
    QVERIFY(result.errorOutput.isEmpty());

    // When a folder in the path is missing, the open fails with a message naming the path as
    // given.
    result = run({"-deletefile|no/folder/absent.ini"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.errorOutput, QByteArray("iniparser: cannot open no/folder/absent.ini\n"));

    // An empty path fails the same way, leaving nothing after "open " in the message.
    result = run({"-deletefile|"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.errorOutput, QByteArray("iniparser: cannot open \n"));
}

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TestDeltoolRun)
#include "tst_deltool_run.moc"
