#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

// Benches that time a first start run this program again, once per run, with "--run": every run is
// then a fresh process.

// Writes a simulated-device fixture to path; false, with a message, when that fails.
inline bool WriteFixture(const QString &path, const QByteArray &fixture)
{
    QFile file(path);
    if (fixture.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(fixture) != fixture.size()) {
        std::fprintf(stderr, "the fixture could not be written\n");
        return false;
    }
    return true;
}

// Runs this program with "--run" against the fixture at fixturePath, the simulated device at full
// speed and offscreen unless a platform is set; env adds to the system environment. Returns the
// figures the run printed on one line, or an empty list when it failed.
inline QList<QByteArray> RunChild(const QString &fixturePath, QProcessEnvironment env)
{
    env.insert(QStringLiteral("ORLIX_SIM_FIXTURE"), fixturePath);
    env.insert(QStringLiteral("ORLIX_SIM_SPEED"), QStringLiteral("0"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run")});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        return {};
    }
    return child.readAllStandardOutput().trimmed().split(' ');
}
