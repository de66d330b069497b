#pragma once

#include <string>
#include <vector>

// Platform members of the utility library, built on POSIX and Linux's /proc.

// What happens to a started process's end: the call waits for it, the caller gets its number to wait for it
// itself, or a background thread collects it so that it is never left a zombie.
enum class SpawnWait { Wait, Caller, Background };

struct SpawnResult
{
    bool started = false;
    int processNumber = 0;
    int status = 0; // the wait status when the call waited, else 0
};

// Starts the program arguments[0] with these arguments in a new process, without a shell. With searchPath a
// program without "/" is looked up in PATH; without it the program is taken as the path it is. Nothing starts
// for an empty list or an empty program.
SpawnResult STD_SpawnProcess(const std::vector<std::string> &arguments, bool searchPath, SpawnWait wait);

// Starts the program arguments[0] (looked up in PATH when it has no "/") with these arguments in a new process,
// without a shell. Returns -1 when there is no program, -2 when no process could be made, else 0; the process
// number and (when waited for) the wait status go to the outputs.
int STD_OBJC_System(const std::vector<std::string> &arguments, int *processNumber, bool wait, int *status);
// The same for a command text, split into arguments by STD_SplitCommandLineA; -1 also for a null command.
int STD_OBJC_System(const char *command, int *processNumber, bool wait, int *status);

// Starts the program with exactly one argument and does not wait for it.
bool STD_OBJC_CreateProcess(const std::string &program, const std::string &argument);

// Runs function(data) on a background thread and returns at once.
void STD_OBJC_ExcuteAsyncTask(void (*function)(void *), void *data);

// Asks the process to end (SIGTERM) from a background thread and returns at once.
void STD_OBJC_KillProcessByPid(int processNumber);

// Full path of the running executable, empty when the system gives none.
std::string STD_OBJC_GetCurrentAppPath();

// True when a running process has exactly this command name as the kernel keeps it (Linux keeps the
// first 15 bytes of the executable's name).
bool STD_OBJC_ProcessExist(const std::string &name);

// Copies a file or folder, replacing the destination when the source exists.
bool STD_OBJC_FILE_CopyFile(const char *source, const char *destination);

// The kernel's release text followed by the system's name (for example "6.1.0-18-amd64Linux").
std::string GetOSXVersion();
