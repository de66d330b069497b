#include "std_ps.h"

#include "std_objc_native.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <dlfcn.h>

void ps_sleep(int milliseconds)
{
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

bool ps_createProcess(const char *command, int *processNumber, bool wait)
{
    int child = 0;
    if (STD_OBJC_System(command, &child, wait, nullptr) != 0 || child <= 0) {
        return false;
    }
    if (processNumber) {
        *processNumber = child;
    }
    return true;
}

bool ps_killProcess(int processNumber)
{
    // kill(2) with 0 or a negative number would reach a process group or every process of the user.
    if (processNumber > 0) {
        kill(processNumber, SIGKILL);
    }
    return true;
}

bool ps_killAllProcess(const char *name)
{
    if (!name || *name == '\0') {
        return false;
    }
    // pkill gets the name as one argument after "--", so it is never read as an option or shell text.
    const std::vector<std::string> arguments = {"pkill", "--", name};
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (STD_SpawnProcess(arguments, true, SpawnWait::Wait).started) {
            break;
        }
    }
    return true;
}

bool ps_ExistProcess(const char *name)
{
    if (!name || *name == '\0') {
        return false;
    }
    return STD_OBJC_ProcessExist(name);
}

void *ps_loadLibrary(const char *path)
{
    return dlopen(path, RTLD_LAZY);
}

void *ps_getProcAddress(void *library, const char *symbol)
{
    if (!library) {
        return nullptr;
    }
    return dlsym(library, symbol);
}

void *ps_getProcAddress(const char *libraryPath, int)
{
    // An ordinal has no meaning for ELF libraries: the library is opened and closed, and no address is found.
    if (void *library = dlopen(libraryPath, RTLD_LAZY)) {
        dlclose(library);
    }
    return nullptr;
}

bool ps_getAllProcessID(std::vector<int> &processNumbers)
{
    processNumbers.clear();
    return true;
}

bool ps_getProcessNameByID(int, std::string &)
{
    return false;
}

bool ps_getEnv(const std::string &, std::string &)
{
    return false;
}

bool ps_addEnv(const std::string &, const std::string &)
{
    return false;
}

int ps_GetParentPID(int)
{
    return -1;
}

bool ps_killProcessWhenPathInFolder(const std::vector<std::string> &, const std::vector<std::string> &)
{
    return false;
}
