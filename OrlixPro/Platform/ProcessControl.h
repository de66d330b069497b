#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Stopping and listing processes without a shell.
//
// stopByName runs "pkill -x -P <this process's id> -- NAME" as an argument list: it stops only
// this program's own children of that exact name, never a process of another program or of another
// copy of this one that happens to carry the same name. NAME never reaches a shell; characters that
// pkill would read as pattern syntax are escaped. stopByPid sends SIGKILL with kill(2) to a
// validated process id. list reads /proc.
//
// Tests install a Double: while installed, stops are recorded in it instead of being done, and
// list() returns its processes.
class ProcessControl
{
public:
    struct Process
    {
        qint64 pid = 0;
        QString name;            // the kernel's process name (/proc/PID/comm)
        QString executable;      // the program file (/proc/PID/exe), empty when not readable
        QStringList commandLine; // the arguments, program first (/proc/PID/cmdline)
    };

    // Says whether a read of the process table is to end; asked before each process folder is read.
    using StopCheck = std::function<bool()>;

    struct Double
    {
        QStringList stoppedNames;
        QList<qint64> stoppedPids;
        QList<Process> processes;
        bool stopResult = true; // what the stop calls return
        // Called by list(), on its thread, with the caller's stop check, before it returns the
        // processes: a test learns that a look is under way, can act before the look goes on, and
        // sees what the check says.
        std::function<void(const StopCheck &stopped)> listed;
    };

    // Stops every child process of this program whose name is exactly name, and waits for pkill.
    // True when one matched. An empty name does nothing and returns false.
    static bool stopByName(const QString &name);
    // Sends SIGKILL to pid. Ids below 2 (which would address process groups or init) and ids
    // outside the range of a process id are refused. True when the signal was sent.
    static bool stopByPid(qint64 pid);
    static bool isValidPid(qint64 pid);
    // The processes of /proc. When stopped turns true, the read ends there and returns the
    // processes read so far.
    static QList<Process> list(const StopCheck &stopped = {});

    // The pattern handed to pkill for an exact name: regular-expression characters escaped.
    static QString exactNamePattern(const QString &name);

    // Installs a test double (nullptr removes it). Returns the one installed before.
    static Double *setDouble(Double *testDouble);

    // Reads the processes below a /proc-like folder, as list() reads "/proc".
    static QList<Process> listFrom(const QString &procRoot, const StopCheck &stopped = {});
};
