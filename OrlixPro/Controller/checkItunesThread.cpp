#include "checkItunesThread.h"

#include "Platform/ProcessControl.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

const char kItunesPath[] = "/Applications/iTunes.app/Contents/MacOS/iTunes";
const int kCyclesPerNotice = 20;
const unsigned long kPollIntervalMs = 1000;

// A space, tab, line feed, vertical tab, form feed or carriage return.
bool IsAsciiBlank(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

} // namespace

CheckItunesThread::CheckItunesThread(VOID_TASK_CALLBACK notice, QObject *parent)
    : QThread(parent)
    , m_pfnNotice(notice)
{
}

CheckItunesThread::~CheckItunesThread()
{
    if (isRunning()) {
        StopAndWait(ULONG_MAX);
    }
}

bool CheckItunesThread::IsItunesCommand(const QString &command)
{
    // The first field of the trimmed command, up to an ASCII blank, found without a regular
    // expression: a look tests every process on the machine, and building one for each made a
    // long process table slow to walk.
    const QString trimmed = command.trimmed();
    int end = 0;
    while (end < trimmed.size() && !IsAsciiBlank(trimmed.at(end))) {
        ++end;
    }
    return trimmed.leftRef(end) == QLatin1String(kItunesPath);
}

bool CheckItunesThread::CheckItunesSoftIsRunning()
{
    // The process table is read directly: no shell and no scratch file. The stop request is read
    // between the process folders while the table is read, then between the processes while they
    // are tested, so that a stop asked during either ends the look at once.
    bool found = false;
    const QList<ProcessControl::Process> processes = ProcessControl::list([this] { return !m_bRunning.load(); });
    for (const ProcessControl::Process &process : processes) {
        if (!m_bRunning.load()) {
            return false;
        }
        if (IsItunesCommand(process.commandLine.join(QLatin1Char(' ')))) {
            found = true;
            ProcessControl::stopByPid(process.pid);
            break;
        }
    }
    if (found && !m_bNoticeGiven) {
        m_bNoticeGiven = true;
        if (m_pfnNotice) {
            m_pfnNotice();
        }
    }
    return found;
}

void CheckItunesThread::AdvanceCycle()
{
    // A new window of twenty cycles allows a new notice.
    if (++m_nCycle >= kCyclesPerNotice) {
        m_nCycle = 0;
        m_bNoticeGiven = false;
    }
}

void CheckItunesThread::PollCycle()
{
    AdvanceCycle();
    CheckItunesSoftIsRunning();
}

void CheckItunesThread::closeThread(bool terminate)
{
    qDebug() << "closeThread"
             << "20181019called!";
    {
        QMutexLocker locker(&m_obSleepMutex);
        m_bRunning.store(!terminate);
    }
    m_obSleepCondition.wakeAll();
}

bool CheckItunesThread::StopAndWait(unsigned long waitMs)
{
    closeThread(true);
    // QDeadlineTimer counts a negative time, as ULONG_MAX becomes here, as no limit, like QThread::wait.
    return WaitStopped(QDeadlineTimer(qint64(waitMs)));
}

bool CheckItunesThread::WaitStopped(QDeadlineTimer deadline)
{
    if (!wait(deadline)) {
        qWarning() << "iTunes watcher did not end in time";
        return false;
    }
    return true;
}

void CheckItunesThread::run()
{
    while (m_bRunning.load()) {
        AdvanceCycle();
        {
            QMutexLocker locker(&m_obSleepMutex);
            if (m_bRunning.load()) {
                m_obSleepCondition.wait(&m_obSleepMutex, kPollIntervalMs);
            }
        }
        if (!m_bRunning.load()) {
            break;
        }
        CheckItunesSoftIsRunning();
    }
}
