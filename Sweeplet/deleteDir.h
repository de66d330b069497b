#pragma once

#include <ctime>
#include <string>

// Removal of the user's device backup cache folder ("Corvane_backup_cache" in the home folder). The folder
// is first renamed with a time stamp, so a cache created again under the usual name is never touched, and
// the renamed folder is then removed.

// The local time as 14 digits, year to second.
std::string formatTimeStamp(const std::tm &localTime);

// Renames <home>/Corvane_backup_cache to the same path with the time stamp appended and removes the renamed
// folder. Returns the rename's result (0 or -1); line receives the report line, line break included.
int sweepBackupCache(const std::string &home, const std::tm &localTime, std::string &line);

// The user's home folder: $HOME when it is set, otherwise the password database's entry; empty when
// neither names one. The simulated device finds the home the same way, and OrlixPro starts this
// program with its own environment, so the sweep looks where the backup wrote.
std::string userHomeFolder();

// Sweeps the cache in the user's home folder (userHomeFolder), prints the report line and ends the
// process with exit code 0.
[[noreturn]] void deleteDir();

// Helpers kept beside deleteDir; the launch path does not use them.
bool is_dir(const char *path);
bool is_file(const char *path);
bool is_special_dir(const char *name);
void get_file_path(const char *path, const char *name, std::string &filePath);
// Removes a file, or everything inside a folder (the folder itself stays). Symbolic links are not followed.
void delete_file(const char *path);
int test();
void closeProgram();
