/*
 * Runs scripts/build-and-run from a copy placed in a temporary tree and checks which
 * QT_LOGGING_RULES value the started program receives. Scripts that exit 0 take the place of the
 * dependency installer and cmake; the cmake stub is reached through a stubs folder put first on
 * PATH. The program at build/bin prints the variable it saw, so standard output shows what the
 * script passed on, for the unset, set and empty cases.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns false on a folder that cannot be made, a failed open or a short write. The file is
// closed before its permissions change, so the script is complete on disk before it can be run.
bool writeExecutable(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        return false;
    }
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// scripts/build-and-run as a user starts it: Qt's debug lines are off unless the user chose logging
// rules. The script runs from a copy of the tree in which installing and building do nothing and
// the program prints the rules it was started with.
class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void loggingRules_data();
    void loggingRules();
};

void TestRunScript::loggingRules_data()
{
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<QString>("userRules");
    QTest::addColumn<QString>("seen");
    // With the variable unset, the script must supply a rule that turns debug lines off.
    QTest::newRow("not set: debug lines off") << false << QString() << "*.debug=false";
    QTest::newRow("user rules kept") << true << "orlix.*.debug=true"
                                     << "orlix.*.debug=true";
    // An empty value must reach the program as empty. The stub's ${QT_LOGGING_RULES-unset} prints
    // "unset" only when the variable is absent, so an empty value prints nothing after "rules=".
    QTest::newRow("empty rules kept") << true << QString() << QString();
}

void TestRunScript::loggingRules()
{
    QFETCH(bool, userSet);
    QFETCH(QString, userRules);
    QFETCH(QString, seen);

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString script = tree.filePath(QStringLiteral("scripts/build-and-run"));
    QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("scripts"))));
    QVERIFY(QFile::copy(QStringLiteral(ORLIX_RUN_SCRIPT), script));
    QVERIFY(writeExecutable(tree.filePath(QStringLiteral("scripts/install-deps")), "#!/bin/sh\nexit 0\n"));
    QVERIFY(writeExecutable(tree.filePath(QStringLiteral("stubs/cmake")), "#!/bin/sh\nexit 0\n"));
    QVERIFY(writeExecutable(tree.filePath(QStringLiteral("build/bin/OrlixPro")),
                            "#!/bin/sh\nprintf 'rules=%s|' \"${QT_LOGGING_RULES-unset}\"\n"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Putting stubs first on PATH makes the script's cmake calls reach the stub.
    env.insert(QStringLiteral("PATH"), tree.filePath(QStringLiteral("stubs")) + QLatin1Char(':') + env.value("PATH"));
    // The caller's own rules are removed, so only the row decides whether the variable exists.
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (userSet) {
        env.insert(QStringLiteral("QT_LOGGING_RULES"), userRules);
    }
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("bash"), {script});
    QVERIFY2(run.waitForFinished(-1), qPrintable(run.errorString()));
    QCOMPARE(run.exitCode(), 0);
    // The trailing "|" marks where the value ends, so an empty value and a missing one give
    // different output.
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), QStringLiteral("rules=%1|").arg(seen));
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
