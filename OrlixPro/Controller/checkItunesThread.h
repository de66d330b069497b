#pragma once

#include "CtrlDefine.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Keeps iTunes from running beside the program: once a second it looks for the iTunes process, kills
// it, and calls its notice function at most once in every twenty polling cycles.
class CheckItunesThread final : public QThread
{
    Q_OBJECT

public:
    explicit CheckItunesThread(VOID_TASK_CALLBACK notice, QObject *parent = nullptr);
    ~CheckItunesThread() override;

    // One look: kills a running iTunes and gives the notice unless one was given in this window of
    // twenty cycles. Returns whether iTunes was found. Once the loop has been asked to end, a look
    // stops at the next process and finds nothing.
    bool CheckItunesSoftIsRunning();

    // One polling cycle without the one-second pause: advances the cycle counter, then looks.
    void PollCycle();

    // Ends the polling loop (running becomes !terminate) and wakes it from its pause; does not wait.
    void closeThread(bool terminate);

    // Asks the loop to end, wakes it and waits at most waitMs milliseconds; true when it has ended.
    bool StopAndWait(unsigned long waitMs);
    // Waits, after closeThread(true), until the loop has ended or the deadline has passed.
    bool WaitStopped(QDeadlineTimer deadline);

    // Whether a command line ("program arguments...") runs the iTunes program itself: its program
    // path must equal the iTunes path exactly.
    static bool IsItunesCommand(const QString &command);

protected:
    void run() override;

private:
    void AdvanceCycle();

    VOID_TASK_CALLBACK m_pfnNotice;
    std::atomic<bool> m_bRunning{true};
    bool m_bNoticeGiven = false; // watcher thread only
    int m_nCycle = 0;            // watcher thread only
    QMutex m_obSleepMutex;
    QWaitCondition m_obSleepCondition;
};
