#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Asks the connected device, on a thread of its own, whether it waits for its passcode, and reports
// each answer (1 locked, 0 unlocked) after a pause of one interval. The poll ends by itself after
// the first 0; a device that is gone answers 0 as well. The device library has no notification for
// an unlock, so the main window runs this while an erase waits for a restarted, locked device.
//
// stopImmediately() ends the poll early: a pause in progress is cut short and nothing more is
// reported; a query already running in the library is waited for. The owner stops it and waits for
// it with a bounded wait before the program exits.
class ThreadForLockState : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(ThreadForLockState)
public:
    static const int kDefaultIntervalMs = 2000;

    // parent is not used: the thread object is built without a parent; its owner deletes it once it
    // has finished. intervalMs is the pause after each query (tests use a few milliseconds).
    explicit ThreadForLockState(QObject *parent = nullptr, int intervalMs = kDefaultIntervalMs);
    ~ThreadForLockState() override;

signals:
    // The state just measured: 1 locked, 0 unlocked.
    void SignalLockState(int state);
    // Declared for diagnostics; the poll does not emit them.
    void message(QString info);
    void progress(int present);

public slots:
    // Safe from any thread.
    void stopImmediately();

protected:
    void run() override;

private:
    // Waits one interval; false when a stop was requested before or during the pause.
    bool PauseUnlessStopped();

    const int m_nIntervalMs;
    QMutex m_mutex;
    QWaitCondition m_stopCondition;
    // Written and read by run() only.
    int m_nLockState = -1;
};
