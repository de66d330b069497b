/*
 * Starts programs with posix_spawn and reaps them, and adds Linux process, file and system
 * queries. STD_SpawnProcess does the work for every starter: it points an argv array into the
 * caller's strings, spawns the child with the current environment, and then either waits, leaves
 * the reaping to the caller, or hands it to a detached thread. The STD_OBJC_System overloads turn
 * that result into return codes, and the text overload first splits its command with
 * STD_SplitCommandLineA. The other functions read /proc, use std::filesystem or call uname, and
 * share no state.
 */
#include "std_objc_native.h"

#include "std_str.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <dirent.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to each child, so started programs inherit the caller's environment.
extern char **environ;

namespace {

// waitpid is retried when a signal interrupts it, so the child is still reaped; the status goes
// out only for a non-null pointer, and the result is the child's number or -1.
pid_t waitForChild(pid_t child, int *status)
{
    int local = 0;
    pid_t result;
    do {
        result = waitpid(child, &local, 0);
    } while (result < 0 && errno == EINTR);
    if (status) {
        *status = local;
    }
    return result;
}

} // namespace

SpawnResult STD_SpawnProcess(const std::vector<std::string> &arguments, bool searchPath, SpawnWait wait)
{
    SpawnResult result;
    if (arguments.empty() || arguments.front().empty()) {
        return result;
    }
    // The pointers point into the strings of arguments, which live until this call returns; the
    // const_cast is needed because posix_spawn takes non-const char pointers.
    std::vector<char *> argv;
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    // posix_spawn needs a null entry to find the end of argv.
    argv.push_back(nullptr);
    pid_t child = 0;
    // Both calls report failure through their return value rather than errno, so a non-zero error
    // means no child exists and nothing is left to reap.
    const int error = searchPath ? posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ)
                                 : posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        return result;
    }
    result.started = true;
    result.processNumber = child;
    // With SpawnWait::Caller nothing waits here, and the caller must call waitpid on processNumber
    // itself.
    if (wait == SpawnWait::Wait) {
        waitForChild(child, &result.status);
    } else if (wait == SpawnWait::Background) {
        // The thread captures only the child's number by value, so it needs nothing from this call
        // after detaching.
        std::thread([child] { waitForChild(child, nullptr); }).detach();
    }
    return result;
}

int STD_OBJC_System(const std::vector<std::string> &arguments, int *processNumber, bool wait, int *status)
{
    if (arguments.empty() || arguments.front().empty()) {
        return -1;
    }
    // A false wait maps to Caller, so the process number the caller gets can still be waited for.
    const SpawnResult spawned = STD_SpawnProcess(arguments, true, wait ? SpawnWait::Wait : SpawnWait::Caller);
    if (!spawned.started) {
        return -2;
    }
    if (processNumber) {
        *processNumber = spawned.processNumber;
    }
    if (status) {
        *status = spawned.status;
    }
    return 0;
}

int STD_OBJC_System(const char *command, int *processNumber, bool wait, int *status)
{
    if (!command) {
        return -1;
    }
    // For example, `cp "a b" c` becomes {"cp", "a b", "c"}; a blank command splits into nothing
    // and returns -1.
    return STD_OBJC_System(STD_SplitCommandLineA(command), processNumber, wait, status);
}

bool STD_OBJC_CreateProcess(const std::string &program, const std::string &argument)
{
    // The caller does not wait, and a program that does not start is no failure to it.
    STD_SpawnProcess({program, argument}, false, SpawnWait::Background);
    // Always true: this call starts the program but does not check whether it started.
    return true;
}

void STD_OBJC_ExcuteAsyncTask(void (*function)(void *), void *data)
{
    // function and data are copied into the thread, so whatever data points to must outlive the
    // call; a null function makes the thread do nothing.
    std::thread([function, data] {
        if (function) {
            function(data);
        }
    }).detach();
}

void STD_OBJC_KillProcessByPid(int processNumber)
{
    // Zero and negative numbers would signal whole process groups or every process; only one process is meant.
    std::thread([processNumber] {
        if (processNumber > 0) {
            kill(processNumber, SIGTERM);
        }
    }).detach();
}

std::string STD_OBJC_GetCurrentAppPath()
{
    std::error_code error;
    // On Linux, /proc/self/exe is a link to the running executable.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::string();
    }
    return path.string();
}

bool STD_OBJC_ProcessExist(const std::string &name)
{
    DIR *proc = opendir("/proc");
    if (!proc) {
        return false;
    }
    bool found = false;
    while (const dirent *entry = readdir(proc)) {
        const char *digits = entry->d_name;
        // Only names made of digits alone are process folders: "1234" passes, while "self" and "."
        // are skipped.
        if (*digits == '\0' || strspn(digits, "0123456789") != strlen(digits)) {
            continue;
        }
        std::ifstream comm(std::string("/proc/") + digits + "/comm");
        std::string command;
        // getline drops the newline that ends comm; a process that exits before its file opens
        // fails the stream check and is skipped.
        if (comm && std::getline(comm, command) && command == name) {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}

bool STD_OBJC_FILE_CopyFile(const char *source, const char *destination)
{
    if (!source || !destination) {
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status lets a source that is a dangling link count as existing; the destination is
    // removed first so the copy does not fail on an existing target.
    if (fs::exists(fs::symlink_status(source, error))) {
        fs::remove_all(destination, error);
    }
    error.clear();
    // copy_symlinks copies links as links instead of the files they point to.
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return !error;
}

std::string GetOSXVersion()
{
    utsname names{};
    if (uname(&names) != 0 || names.release[0] == '\0') {
        return std::string();
    }
    const std::string system = names.sysname;
    // The release and the system name are joined without a separator.
    return std::string(names.release) + (system.empty() ? std::string(",") : system);
}
