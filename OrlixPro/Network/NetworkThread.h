#pragma once

#include "Network/NetworkTask.h"
#include "Network/TaskQueueThread.h"

// The download worker: runs the queued tasks one at a time, first in first out, and deletes each
// after running it. It starts itself when constructed. AddTaskToQueue and Shutdown are the shared
// queue's; a shutdown also aborts a transfer in progress, since the tasks watch for interruption.
class CNetworkThread final : public CTaskQueueThread<CNetworkTask>
{
    Q_OBJECT

public:
    explicit CNetworkThread(QObject *parent = nullptr);
    ~CNetworkThread() override;

    // Clears or sets the run flag. A cleared flag takes effect after the task in hand: the tasks
    // still queued are then deleted without running and the thread ends.
    void StopTask();
    void StartTask();
    bool IsRunFlagSet() const { return RunFlag(); }

private:
    Q_DISABLE_COPY(CNetworkThread)
};
