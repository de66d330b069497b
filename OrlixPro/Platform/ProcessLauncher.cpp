/*
 * Starts programs detached through QProcess once they are found installed, with two test seams
 * read atomically: a one-shot failure flag checked first, then a capture list that records the
 * launch instead of starting it.
 */
#include "ProcessLauncher.h"

#include "Platform/AppPaths.h"

#include <QAtomicInt>
#include <QAtomicPointer>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QAtomicPointer<QList<ProcessLauncher::Launch>> installedCapture;
QAtomicInt nextFails;

// A path containing '/' must be an executable file; a bare name must be found on PATH.
bool isInstalled(const QString &program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

QList<ProcessLauncher::Launch> *ProcessLauncher::setCapture(QList<Launch> *capture)
{
    return installedCapture.fetchAndStoreOrdered(capture);
}

void ProcessLauncher::failNext()
{
    nextFails.storeRelease(1);
}

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments, qint64 *pid)
{
    if (pid) {
        *pid = 0;
    }
    if (program.isEmpty()) {
        return false;
    }
    // testAndSet clears the flag as it reads it, so exactly one launch fails; an empty program
    // returns before this and leaves the flag set.
    if (nextFails.testAndSetOrdered(1, 0)) {
        qDebug() << "launch refused by the test hook:" << program;
        return false;
    }
    if (QList<Launch> *capture = installedCapture.loadAcquire()) {
        if (pid) {
            *pid = capturedPidBase + capture->size();
        }
        capture->append({program, arguments});
        return true;
    }
    if (!isInstalled(program)) {
        qDebug() << "not installed, not started:" << program;
        return false;
    }
    if (!QProcess::startDetached(program, arguments, QString(), pid)) {
        qDebug() << "could not start" << program;
        return false;
    }
    return true;
}

bool ProcessLauncher::startBesideExecutable(const QString &name, const QStringList &arguments, qint64 *pid)
{
    return startDetached(AppPaths::besideExecutable(name), arguments, pid);
}
