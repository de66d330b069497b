#include "Task.h"

#include "ProcessTask.h"

#include <QDebug>

CTask::~CTask()
{
    delete m_pProcessTask;
    m_pProcessTask = nullptr;
}

void CTask::ProcessTask()
{
    if (!m_pProcessTask) {
        return;
    }
    m_pProcessTask->ProcessTask();
    qDebug() << "---------------------- TaskType is :" << m_pProcessTask->m_strTaskName;
}
