#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

// What /proc says of a process: its parent and its state letter ('S' sleeping, 'Z' a zombie); a
// process that is gone reads as parent 0 and state 0.
struct ProcStat
{
    qint64 parent = 0;
    char state = 0;
};

inline ProcStat procStat(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so read after the last ')'.
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2 || fields.at(0).isEmpty()) {
        return {};
    }
    return {fields.at(1).toLongLong(), fields.at(0).at(0)};
}

inline QByteArray procName(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// A copy of the system program at target, so that a process started from it carries the copy's
// name; empty when the program is missing or cannot be copied.
inline QString copyProgramAs(const QString &program, const QString &target)
{
    const QString source = QStandardPaths::findExecutable(program);
    if (source.isEmpty() || !QFile::copy(source, target)
        || !QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return {};
    }
    return target;
}

// A "sleep" running under another name, started detached: it is not a child of the test, as the
// helper of another program or of another copy of this one would not be. The copy of the program
// lives in folder. The process is stopped by its id when this object goes.
class StrangerProcess
{
public:
    StrangerProcess(const QString &folder, const QString &name)
        : m_name(name.toLocal8Bit().left(15))
    {
        const QString program = copyProgramAs(QStringLiteral("sleep"), QDir(folder).filePath(name));
        if (program.isEmpty() || !QProcess::startDetached(program, {QStringLiteral("120")}, folder, &m_pid)) {
            m_pid = 0;
            return;
        }
        // The id is known before the program runs: wait until it carries its name.
        const QDeadlineTimer deadline(10000);
        while (procName(m_pid) != m_name && !deadline.hasExpired()) {
            QThread::msleep(5);
        }
    }
    // A process already stopped is left alone: its id may have gone to another process since.
    ~StrangerProcess()
    {
        if (running()) {
            ::kill(static_cast<pid_t>(m_pid), SIGKILL);
        }
    }
    StrangerProcess(const StrangerProcess &) = delete;
    StrangerProcess &operator=(const StrangerProcess &) = delete;

    qint64 pid() const { return m_pid; }
    // Started under its name, and its parent is not the test.
    bool startedApart() const { return running() && procStat(m_pid).parent != qint64(::getpid()); }
    // Still running under its name (a killed process would be gone or a zombie).
    bool running() const
    {
        if (m_pid <= 1 || procName(m_pid) != m_name) {
            return false;
        }
        const char state = procStat(m_pid).state;
        return state != 0 && state != 'Z' && state != 'X';
    }

private:
    const QByteArray m_name; // the kernel's process name: the first 15 bytes of the file name
    qint64 m_pid = 0;
};
