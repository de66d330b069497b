/*
 * Provides the file helpers of the simulated device: it finds the home and data folders, reduces
 * device-supplied names to one path component, writes files without replacing existing ones, and
 * runs a helper process for the length of a backup or restore. SimBackupProcess starts the helper
 * in its constructor. Callers poll stopped() to learn whether it has exited. The destructor kills
 * and reaps the helper if it is still running.
 */
#include "SimFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

QString simHomeFolder()
{
    const QByteArray home = qgetenv("HOME");
    // An empty HOME counts as unset. When the password entry gives no folder either, the result is
    // an empty text.
    if (!home.isEmpty()) {
        return QFile::decodeName(home);
    }
    const passwd *entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

QString simDataHome()
{
    const QString value = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    // A relative XDG_DATA_HOME is ignored just like an empty one, so "data" falls back to the home
    // folder's .local/share.
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return simHomeFolder() + QStringLiteral("/.local/share");
}

QString simSafeFileName(const std::string &deviceName)
{
    QString name = QString::fromStdString(deviceName);
    // lastIndexOf gives -1 when neither separator occurs, so mid(0) keeps the whole name;
    // "a/b\\c.txt" becomes "c.txt".
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    QString safe;
    for (const QChar c : qAsConst(name)) {
        safe += (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char(':')) ? QChar(QLatin1Char('_')) : c;
    }
    safe = safe.trimmed();
    // Stripping leading dots turns "." and ".." into an empty text, which the next step replaces
    // with "file".
    while (safe.startsWith(QLatin1Char('.'))) {
        safe.remove(0, 1);
    }
    if (safe.isEmpty()) {
        safe = QStringLiteral("file");
    }
    return safe.left(200);
}

QString simWriteUniqueFile(const QString &folder, const QString &name, const QByteArray &data)
{
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return {};
    }
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString path = QDir(folder).filePath(name);
    // If "photo.jpg" exists, this tries "photo (2).jpg", then "photo (3).jpg", and so on. The
    // search gives up after n = 9999.
    for (int n = 2; QFileInfo::exists(path) && n < 10000; ++n) {
        path = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    }
    QFile file(path);
    // NewOnly refuses a file that appeared after the existence check. A short write also ends in
    // an empty result.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(data) != data.size()) {
        file.remove();
        return {};
    }
    return path;
}

SimBackupProcess::SimBackupProcess(const QString &program)
{
    if (program.isEmpty()) {
        return;
    }
    const QByteArray path = QFile::encodeName(program);
    char *const argv[] = {const_cast<char *>("ZureroRireduZed"), nullptr};
    pid_t pid = 0;
    // The child inherits this environment and gets a fixed argv[0] and no arguments. When spawning
    // fails, m_pid stays 0, so stopped() answers false and the destructor does nothing.
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) == 0) {
        m_pid = pid;
    }
}

SimBackupProcess::~SimBackupProcess()
{
    if (m_pid > 0 && !m_ended) {
        kill(static_cast<pid_t>(m_pid), SIGKILL);
        while (waitpid(static_cast<pid_t>(m_pid), nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

bool SimBackupProcess::stopped()
{
    if (m_pid <= 0) {
        return false;
    }
    // WNOHANG polls without blocking. Once the child is reaped, m_ended latches, so the pid is
    // never waited on again.
    if (!m_ended && waitpid(static_cast<pid_t>(m_pid), nullptr, WNOHANG) == static_cast<pid_t>(m_pid)) {
        m_ended = true;
    }
    return m_ended;
}
