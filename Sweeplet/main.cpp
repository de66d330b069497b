#include "ZmAppDelegate.h"

// Sweeplet has no window and reads neither its arguments nor standard input.
int main()
{
    ZmAppDelegate delegate;
    delegate.applicationDidFinishLaunching();
}
