#include "ThreadForLockState.h"

#include "Controller/Controller.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

ThreadForLockState::ThreadForLockState(QObject *parent, int intervalMs)
    : QThread(nullptr)
    , m_nIntervalMs(qMax(0, intervalMs))
{
    Q_UNUSED(parent)
}

ThreadForLockState::~ThreadForLockState()
{
    qDebug() << "ThreadForLockState::~ThreadForLockState()";
    // Destroying a running QThread aborts the program. The pause ends at once on the stop request,
    // so this waits at most for the query in progress.
    stopImmediately();
    wait();
}

void ThreadForLockState::stopImmediately()
{
    QMutexLocker locker(&m_mutex);
    requestInterruption();
    m_stopCondition.wakeAll();
}

void ThreadForLockState::run()
{
    m_nLockState = -1;
    while (m_nLockState != 0) {
        if (isInterruptionRequested()) {
            return;
        }
        qDebug() << "before:sonLockState=" << m_nLockState;
        m_nLockState = CController::GetInstance()->TestDevLockState() ? 1 : 0;
        if (!PauseUnlessStopped()) {
            qDebug() << "ThreadForLockState: stopped, last state" << m_nLockState << "not reported";
            return;
        }
        qDebug() << "after:sonLockState=" << m_nLockState;
        emit SignalLockState(m_nLockState);
    }
}

bool ThreadForLockState::PauseUnlessStopped()
{
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(m_nIntervalMs);
    // The stop request is checked under the mutex that stopImmediately() holds while it wakes us,
    // so a stop between the check and the wait cannot be missed. A wake without a stop request
    // (spurious) waits on for the rest of the interval.
    while (!isInterruptionRequested()) {
        if (!m_stopCondition.wait(&m_mutex, deadline)) {
            return !isInterruptionRequested();
        }
    }
    return false;
}
