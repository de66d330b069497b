#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Starts companion and outside programs detached, always with an argument list (never a shell).
// A program that is not installed is skipped with a debug line. On Linux the macOS ".app" bundles
// the program starts (Sweeplet, crashReport, Feedback) are plain executables beside OrlixPro.
//
// Tests install a capture: while installed, every request is appended to it and nothing starts.
class ProcessLauncher
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
    };

    // Starts program (a path, or a name looked up in PATH) with arguments. True when it started
    // (or was captured). When pid is given it receives the started process's id (0 when nothing
    // started); a captured launch gets capturedPidBase + its position in the capture list, so
    // tests can follow a stop by pid.
    static bool startDetached(const QString &program, const QStringList &arguments = {}, qint64 *pid = nullptr);
    // Starts the executable of that name beside OrlixPro (AppPaths::besideExecutable).
    static bool startBesideExecutable(const QString &name, const QStringList &arguments = {}, qint64 *pid = nullptr);
    static constexpr qint64 capturedPidBase = 100000;

    // Installs a capture list (nullptr removes it). Returns the one installed before.
    static QList<Launch> *setCapture(QList<Launch> *capture);
    // Test seam: the next launch starts (and captures) nothing, as when its program is missing,
    // and returns false. The hook clears after that one use.
    static void failNext();
};
