#pragma once

// Sweeplet's start-up: the work that runs once the program has started. It ends the process.
class ZmAppDelegate
{
public:
    [[noreturn]] void applicationDidFinishLaunching();
    [[noreturn]] void initEnv();
};
