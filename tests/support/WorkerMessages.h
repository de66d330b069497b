#pragma once

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

// QtTest's message handler names the running test row, which only the test's own thread may read:
// a worker of the program can still be logging while a row ends and the next one starts. Messages
// from other threads are therefore written to stderr directly, without the row's name.
namespace WorkerMessages {

inline QtMessageHandler &testHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        testHandler()(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Call once, from the test's own thread, before any worker starts.
inline void install()
{
    testHandler() = qInstallMessageHandler(handle);
}

} // namespace WorkerMessages
