#pragma once

#include <string>
#include <vector>

// Process members of the utility library. Processes are started with argument lists, never through a shell,
// or signalled directly.

void ps_sleep(int milliseconds);

// Starts the command text, split into a program and its arguments as STD_SplitCommandLineA does.
bool ps_createProcess(const char *command, int *processNumber, bool wait);
bool ps_killProcess(int processNumber);
bool ps_killAllProcess(const char *name);
bool ps_ExistProcess(const char *name);

void *ps_loadLibrary(const char *path);
void *ps_getProcAddress(void *library, const char *symbol);
void *ps_getProcAddress(const char *libraryPath, int number);

bool ps_getAllProcessID(std::vector<int> &processNumbers);
bool ps_getProcessNameByID(int processNumber, std::string &name);
bool ps_getEnv(const std::string &name, std::string &value);
bool ps_addEnv(const std::string &name, const std::string &value);
int ps_GetParentPID(int processNumber);
bool ps_killProcessWhenPathInFolder(const std::vector<std::string> &names, const std::vector<std::string> &folders);
