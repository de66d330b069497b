#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Returns true only when the process finished without being killed by a signal; the exit code is
// left for the caller to compare. waitForFinished(-1) has no time limit, so a script that hangs
// also hangs the test.
bool run(const QString &program, const QStringList &arguments, const QString &folder, QProcess &process)
{
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
}

} // namespace

// scripts/check-format in a small git tree of its own: the status says whether every source follows
// .clang-format, the files that differ are listed, and a clang-format that cannot check says why.
class TestCheckFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
};

void TestCheckFormat::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) {
        QSKIP("git is not installed");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("clang-format-14")).isEmpty()
        && QStandardPaths::findExecutable(QStringLiteral("clang-format")).isEmpty()) {
        QSKIP("clang-format is not installed");
    }
}

void TestCheckFormat::check_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<QList<int>>("unformatted"); // the files written unformatted
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("named");      // in the messages
    QTest::addColumn<QByteArray>("standIn"); // a script run as clang-format; empty: the installed one

    const QByteArray config = "BasedOnStyle: LLVM\n";
    const QByteArray crashing = "#!/bin/sh\n"
                                "if [ \"$1\" = --version ]; then echo 'clang-format version 14.0.6'; exit 0; fi\n"
                                "echo 'Stack dump:' >&2\n"
                                "kill -SEGV $$\n";
    QTest::newRow("formatted file passes")
        << config << 1 << QList<int>{} << 0 << QString() << QString() << QByteArray();
    QTest::newRow("unformatted file fails") << config << 2 << QList<int>{1} << 1 << "src/file1.cpp\n"
                                            << "1 file(s) differ" << QByteArray();
    // 120 files with three unformatted ones spread through the set. The expected listing is in
    // text order, so file119 comes before file60 and file7.
    QTest::newRow("files differing in several batches")
        << config << 120 << QList<int>{7, 60, 119} << 1 << "src/file119.cpp\nsrc/file60.cpp\nsrc/file7.cpp\n"
        << "3 file(s) differ" << QByteArray();
    QTest::newRow("unknown key in the config")
        << config + "NoSuchKey: true\n"
        << 1 << QList<int>{} << 2 << QString() << "unknown key 'NoSuchKey'" << QByteArray();
    // A config error outweighs a differing file: the status is 2 and nothing is listed on stdout.
    QTest::newRow("unknown key beside an unformatted file")
        << config + "NoSuchKey: true\n"
        << 2 << QList<int>{1} << 2 << QString() << "unknown key 'NoSuchKey'" << QByteArray();
    QTest::newRow("clang-format crashes") << config << 1 << QList<int>{} << 2 << QString() << "Stack dump:" << crashing;
}

void TestCheckFormat::check()
{
    QFETCH(QByteArray, config);
    QFETCH(int, fileCount);
    QFETCH(QList<int>, unformatted);
    QFETCH(int, status);
    QFETCH(QString, listed);
    QFETCH(QString, named);
    QFETCH(QByteArray, standIn);

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("scripts"))));
    QVERIFY(
        QFile::copy(QStringLiteral(ORLIX_CHECK_FORMAT_SCRIPT), tree.filePath(QStringLiteral("scripts/check-format"))));
    QVERIFY(writeFile(tree.filePath(QStringLiteral(".clang-format")), config));
    for (int i = 0; i < fileCount; ++i) {
        // The double space is the only difference between an unformatted file and the formatted
        // text.
        const QByteArray text = unformatted.contains(i) ? "int  value;\n" : "int value;\n";
        QVERIFY(writeFile(tree.filePath(QStringLiteral("src/file%1.cpp").arg(i)), text));
    }
    QProcess git;
    // The tree is made a git repository with every file staged. Each exit code is compared
    // separately, because run only checks for a normal exit.
    QVERIFY(run(QStringLiteral("git"), {"init", "-q"}, tree.path(), git));
    QCOMPARE(git.exitCode(), 0);
    QVERIFY(run(QStringLiteral("git"), {"add", "-A"}, tree.path(), git));
    QCOMPARE(git.exitCode(), 0);

    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Any CLANG_FORMAT inherited from the caller is dropped, so the row alone decides which binary
    // runs.
    env.remove(QStringLiteral("CLANG_FORMAT"));
    if (!standIn.isEmpty()) {
        const QString program = tree.filePath(QStringLiteral("stand-in/clang-format"));
        QVERIFY(writeFile(program, standIn));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
        env.insert(QStringLiteral("CLANG_FORMAT"), program);
    }
    check.setProcessEnvironment(env);
    // The script is started through bash with the tree's root as its working directory.
    QVERIFY(run(QStringLiteral("bash"), {tree.filePath(QStringLiteral("scripts/check-format"))}, tree.path(), check));
    const QString messages = QString::fromUtf8(check.readAllStandardError());
    // The stderr text is attached to the status check, so a failing row shows what the script
    // said.
    QVERIFY2(check.exitCode() == status,
             qPrintable(QStringLiteral("status %1: %2").arg(check.exitCode()).arg(messages)));
    QCOMPARE(QString::fromUtf8(check.readAllStandardOutput()), listed);
    QVERIFY2(messages.contains(named), qPrintable(messages));
}

QTEST_GUILESS_MAIN(TestCheckFormat)
#include "tst_checkformat.moc"
