#include "ProcessTask.h"

#include <DeviceCallbacks.h>

std::atomic<bool> g_bLoaderCancel{false};

void CProcessTask::CancelTask()
{
    g_bLoaderCancel.store(true);
}

void CProcessUniversalTask::ProcessTask()
{
    if (m_pITask) {
        m_pITask->Run();
    }
}
