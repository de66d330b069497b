#pragma once

#include <QString>

#include <atomic>

class ITask;

// Raised to make every loader stop at its next check; lowered by the constructor of every loader.
extern std::atomic<bool> g_bLoaderCancel;

// The body of a task: what runs on the worker thread.
class CProcessTask
{
public:
    CProcessTask() = default;
    virtual ~CProcessTask() = default;

    virtual void ProcessTask() = 0;

    // The library's job object; the body refers to it and never frees it.
    void SetITask(ITask *task) { m_pITask = task; }

    // Asks every loader to stop.
    static void CancelTask();

    QString m_strTaskName; // written to the diagnostic line after the body has run

protected:
    ITask *m_pITask = nullptr;

private:
    CProcessTask(const CProcessTask &) = delete;
    CProcessTask &operator=(const CProcessTask &) = delete;
};

// The body of every task that runs one library job.
class CProcessUniversalTask : public CProcessTask
{
public:
    void ProcessTask() override;
};
