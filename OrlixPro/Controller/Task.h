#pragma once

class CProcessTask;

// One device job in the worker's queue. Built on the GUI thread by a posting function, run once on
// the worker thread and deleted there right after its body has returned.
class CTask
{
public:
    CTask() = default;
    virtual ~CTask();

    // Runs the body, if the task has one.
    void ProcessTask();

protected:
    CProcessTask *m_pProcessTask = nullptr; // owned

private:
    CTask(const CTask &) = delete;
    CTask &operator=(const CTask &) = delete;
};
