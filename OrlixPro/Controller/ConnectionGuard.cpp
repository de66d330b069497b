/*
 * Holds the two notice counters as function-local atomic statics, which are created on first use.
 * A guard saves the handled count when it is made and later compares it with the arrived count.
 */
#include "ConnectionGuard.h"

#include <atomic>

namespace {

std::atomic<int> &arrivedSerial()
{
    static std::atomic<int> serial{0};
    return serial;
}

std::atomic<int> &handledSerial()
{
    static std::atomic<int> serial{0};
    return serial;
}

} // namespace

int ConnectionSerial::Current()
{
    return arrivedSerial().load();
}

void ConnectionSerial::Changed()
{
    arrivedSerial().fetch_add(1);
}

int ConnectionSerial::Handled()
{
    return handledSerial().load();
}

void ConnectionSerial::NoticeHandled()
{
    handledSerial().fetch_add(1);
}

ConnectionGuard::ConnectionGuard()
    : m_nSerial(ConnectionSerial::Handled())
{
}

bool ConnectionGuard::Held() const
{
    // Held only while no notice has arrived beyond those handled when the guard was made: a guard
    // taken at handled 3 while arrived is already 4 is never held.
    return m_nSerial == ConnectionSerial::Current();
}
