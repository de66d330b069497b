#pragma once

// Counts the device library's arrival and removal notices. A page reads the count before a dialog
// whose answer leads to device work and compares after it (ConnectionGuard): a different value
// means the phone the dialog was about may be gone or replaced.
namespace ConnectionSerial {

// The notices that came in, bumped on the library's thread as each notice comes in.
int Current();
void Changed();
// The notices the GUI thread has taken in, bumped as each notice's signal reaches it and before any
// screen's slot for that notice runs. Below Current() while a notice is on its way: the screens do
// not yet show what it changed.
int Handled();
void NoticeHandled();

} // namespace ConnectionSerial

// Taken when a question about the connected device is asked, checked when it is answered: the
// answer may be acted on only while the connection it was asked on is still in place. It starts
// from the notices the screens have taken in, so a guard taken while a notice is still on its way
// (the phone the screen shows has already left or been joined by another) is broken from the start.
class ConnectionGuard
{
public:
    ConnectionGuard();
    bool Held() const;

private:
    int m_nSerial;
};
