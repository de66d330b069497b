#pragma once

#include <QByteArray>
#include <QtGlobal>

// The simulated phone runs its jobs and timed events at once, as the waits of the test program
// expect, whatever pace the environment sets. Called before the program first uses the simulated
// library, which reads its pace when it starts.
inline void runSimulatedJobsAtOnce()
{
    qputenv("ORLIX_SIM_SPEED", "0");
}
