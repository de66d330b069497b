#pragma once

#include <QString>

#include <atomic>
#include <functional>

class ITask;

class CCtrlCallback;

// Cancel-everything for the loaders is a generation count: CProcessTask::CancelTask starts a new
// generation, and a loader stops at its next check once the generation has moved on since it was
// built. Loaders queued before a cancel stay cancelled; loaders posted after it run.
extern std::atomic<unsigned> g_nLoaderCancelGeneration;

// The body of a task: what runs on the worker thread.
class CProcessTask
{
public:
    CProcessTask();
    virtual ~CProcessTask() = default;

    virtual void ProcessTask() = 0;

    // The library's job object; the body refers to it and never frees it.
    void SetITask(ITask *task) { m_pITask = task; }

    // Asks every loader to stop.
    static void CancelTask();

    QString m_strTaskName; // written to the diagnostic line after the body has run

protected:
    // For loaders: whether CancelTask was called after this body was built.
    bool IsLoaderCancelled() const;

    ITask *m_pITask = nullptr;

private:
    CProcessTask(const CProcessTask &) = delete;
    CProcessTask &operator=(const CProcessTask &) = delete;

    unsigned m_nCancelGeneration;
};

// The body of every task that runs one library job. It owns the job's callback and frees it after
// the job has run; a job its callback does not start (CCtrlCallback::StartsJob) is not run. When
// no job could be made, it reports that at run time instead, on the job's usual signal, so that no
// screen waits for a report that never comes.
class CProcessUniversalTask : public CProcessTask
{
public:
    CProcessUniversalTask() = default;
    ~CProcessUniversalTask() override;

    void ProcessTask() override;

    void SetCallback(CCtrlCallback *callback) { m_pCallback = callback; }
    void SetNoJobReport(std::function<void()> report) { m_fnNoJobReport = std::move(report); }

private:
    CCtrlCallback *m_pCallback = nullptr; // owned
    std::function<void()> m_fnNoJobReport;
};
