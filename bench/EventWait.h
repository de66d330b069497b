#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// Processes events until done() holds; false after timeoutMs.
template <typename Done>
bool WaitFor(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
