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
    // (or was captured).
    static bool startDetached(const QString &program, const QStringList &arguments = {});
    // Starts the executable of that name beside OrlixPro (AppPaths::besideExecutable).
    static bool startBesideExecutable(const QString &name, const QStringList &arguments = {});

    // Installs a capture list (nullptr removes it). Returns the one installed before.
    static QList<Launch> *setCapture(QList<Launch> *capture);
};
