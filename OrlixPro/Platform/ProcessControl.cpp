/*
 * Stops and lists processes. Stop and list calls consult an atomically installed test Double
 * which, when set, records the request or serves its canned processes instead of touching the
 * system. Stopping by name runs pkill as an argument list limited to this process's children and
 * reads its exit code; stopping by id sends SIGKILL after a range check. Listing walks the
 * numbered folders of a /proc-like tree, reading comm, exe and cmdline for each.
 */
#include "ProcessControl.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <limits>

#include <sys/types.h>

namespace {

// The test double, swapped by setDouble and read with acquire ordering by every stop and list
// call.
QAtomicPointer<ProcessControl::Double> installedDouble;

const int pkillTimeoutMs = 10000;

// Reads at most 64 KiB; true means the file opened, even when it was empty.
bool readSmallFile(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    *content = file.read(64 * 1024);
    return true;
}

} // namespace

ProcessControl::Double *ProcessControl::setDouble(Double *testDouble)
{
    return installedDouble.fetchAndStoreOrdered(testDouble);
}

// Backslash-escapes each regular-expression character, e.g. "a.b(1)" becomes a\.b\(1\); the
// reserve covers the case where every character is escaped.
QString ProcessControl::exactNamePattern(const QString &name)
{
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QString pattern;
    pattern.reserve(name.size() * 2);
    for (const QChar c : name) {
        if (special.contains(c)) {
            pattern += QLatin1Char('\\');
        }
        pattern += c;
    }
    return pattern;
}

bool ProcessControl::stopByName(const QString &name)
{
    if (name.isEmpty()) {
        return false;
    }
    if (Double *testDouble = installedDouble.loadAcquire()) {
        testDouble->stoppedNames.append(name);
        return testDouble->stopResult;
    }
    QProcess pkill;
    // -x matches the whole name, -P keeps the match to this process's children, and -- stops a
    // name that begins with '-' from being read as an option.
    pkill.start(QStringLiteral("pkill"),
                {QStringLiteral("-x"), QStringLiteral("-P"), QString::number(QCoreApplication::applicationPid()),
                 QStringLiteral("--"), exactNamePattern(name)});
    if (!pkill.waitForStarted()) {
        qDebug() << "pkill could not be started:" << pkill.errorString();
        return false;
    }
    if (!pkill.waitForFinished(pkillTimeoutMs)) {
        qDebug() << "pkill did not finish in time";
        // A pkill that overran is killed and waited for before the call reports failure.
        pkill.kill();
        pkill.waitForFinished();
        return false;
    }
    // pkill exits with 0 only when it matched at least one process.
    return pkill.exitStatus() == QProcess::NormalExit && pkill.exitCode() == 0;
}

bool ProcessControl::isValidPid(qint64 pid)
{
    // Ids 0, 1 and negatives are refused, and the upper bound keeps the cast to pid_t in stopByPid
    // from wrapping.
    return pid > 1 && pid <= std::numeric_limits<pid_t>::max();
}

bool ProcessControl::stopByPid(qint64 pid)
{
    if (!isValidPid(pid)) {
        qDebug() << "refusing to stop process id" << pid;
        return false;
    }
    if (Double *testDouble = installedDouble.loadAcquire()) {
        testDouble->stoppedPids.append(pid);
        return testDouble->stopResult;
    }
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

QList<ProcessControl::Process> ProcessControl::list(const StopCheck &stopped)
{
    if (Double *testDouble = installedDouble.loadAcquire()) {
        if (testDouble->listed) {
            testDouble->listed(stopped);
        }
        return testDouble->processes;
    }
    return listFrom(QStringLiteral("/proc"), stopped);
}

QList<ProcessControl::Process> ProcessControl::listFrom(const QString &procRoot, const StopCheck &stopped)
{
    QList<Process> processes;
    const QDir root(procRoot);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber || pid <= 0) {
            continue;
        }
        // Reading a process folder takes a few file reads: on a loaded machine the whole table can
        // take seconds, so a reader that is asked to end can end between two folders.
        if (stopped && stopped()) {
            break;
        }
        const QString folder = root.filePath(entry);
        Process process;
        process.pid = pid;
        QByteArray name;
        if (!readSmallFile(folder + QStringLiteral("/comm"), &name)) {
            continue; // not a process folder, or the process ended while we were looking
        }
        if (name.endsWith('\n')) {
            name.chop(1);
        }
        process.name = QString::fromLocal8Bit(name);
        // symLinkTarget gives an empty string when the link cannot be read.
        process.executable = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        // The arguments are separated (and ended) by NUL bytes.
        QByteArray commandLine;
        readSmallFile(folder + QStringLiteral("/cmdline"), &commandLine);
        // Dropping the last NUL keeps split from adding an empty final argument: "a\0-b\0" gives
        // ["a", "-b"]; an empty file gives no arguments.
        if (commandLine.endsWith('\0')) {
            commandLine.chop(1);
        }
        if (!commandLine.isEmpty()) {
            const QList<QByteArray> arguments = commandLine.split('\0');
            for (const QByteArray &argument : arguments) {
                process.commandLine.append(QString::fromLocal8Bit(argument));
            }
        }
        processes.append(process);
    }
    return processes;
}
