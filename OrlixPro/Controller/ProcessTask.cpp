/*
 * Holds the loaders' shared cancel generation and runs the body of one library job, or its no-job
 * report when the job was never made.
 */
#include "ProcessTask.h"

#include "CtrlCallback.h"

#include <DeviceCallbacks.h>

std::atomic<unsigned> g_nLoaderCancelGeneration{0};

CProcessTask::CProcessTask()
    : m_nCancelGeneration(g_nLoaderCancelGeneration.load())
{
}

void CProcessTask::CancelTask()
{
    // Bumping the count cancels every loader built before it at once.
    g_nLoaderCancelGeneration.fetch_add(1);
}

bool CProcessTask::IsLoaderCancelled() const
{
    return g_nLoaderCancelGeneration.load() != m_nCancelGeneration;
}

CProcessUniversalTask::~CProcessUniversalTask()
{
    delete m_pCallback;
}

void CProcessUniversalTask::ProcessTask()
{
    if (m_pITask) {
        if (!m_pCallback || m_pCallback->StartsJob()) {
            m_pITask->Run();
        }
    } else if (m_fnNoJobReport) {
        m_fnNoJobReport();
    }
}
