/*
 * Starts the download worker when it is built, stops it within a bounded wait when destroyed, and
 * sets or clears its run flag.
 */
#include "NetworkThread.h"

CNetworkThread::CNetworkThread(QObject *parent)
    : CTaskQueueThread<CNetworkTask>(parent)
{
    start(QThread::InheritPriority);
}

CNetworkThread::~CNetworkThread()
{
    StopForDestruction("download worker");
}

void CNetworkThread::StopTask()
{
    SetRunFlag(false);
}

void CNetworkThread::StartTask()
{
    SetRunFlag(true);
}
