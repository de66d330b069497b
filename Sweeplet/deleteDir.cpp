/*
 * Removes the backup cache in the user's home and reports the result. deleteDir gets the home from
 * userHomeFolder and the local time from localtime_r. sweepBackupCache renames the cache folder
 * with a time stamp appended, removes the renamed path and fills the report line. deleteDir then
 * prints that line and exits with 0 whatever happened.
 */
#include "deleteDir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kCacheFolderName[] = "Corvane_backup_cache";

std::string reportLine(const std::string &command, int renameResult)
{
    return "cmd=========================" + command + "=======execValue====" + std::to_string(renameResult) + "\n";
}

} // namespace

std::string formatTimeStamp(const std::tm &localTime)
{
    char stamp[32] = {};
    // tm_year counts from 1900 and tm_mon from 0, so 14 March 2024, 09:26:53 gives
    // "20240314092653"; the 14 digits and the terminator fit the 32-byte buffer.
    snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
             localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return stamp;
}

int sweepBackupCache(const std::string &home, const std::tm &localTime, std::string &line)
{
    std::string folder = home;
    // A slash is added only when missing, so "/home/u" becomes "/home/u/Corvane_backup_cache".
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    folder += kCacheFolderName;
    const std::string stamped = folder + formatTimeStamp(localTime);

    // Any rename failure, such as a missing cache folder, becomes -1, yet the removal below is
    // still attempted on the stamped path.
    const int renamed = rename(folder.c_str(), stamped.c_str()) == 0 ? 0 : -1;
    // The removal names the renamed path directly (no shell), so blanks, quotes and "$" in it are plain
    // characters; a symbolic link is removed itself, never what it points to.
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing; its outcome is in neither the
    // returned value nor the report.
    std::filesystem::remove_all(stamped, error);

    line = reportLine("rm -rf " + stamped, renamed);
    return renamed;
}

std::string userHomeFolder()
{
    const char *home = getenv("HOME");
    if (home && home[0] != '\0') {
        return home;
    }
    const passwd *entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

void deleteDir()
{
    std::string line;
    const std::string home = userHomeFolder();
    if (!home.empty()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // localtime_r fills local itself rather than returning shared static storage.
        localtime_r(&now, &local);
        sweepBackupCache(home, local, line);
    } else {
        // Without a home folder there is no cache to name: nothing is removed.
        line = reportLine("rm -rf ", -1);
    }
    fputs(line.c_str(), stdout);
    fflush(stdout);
    exit(0);
}

bool is_dir(const char *path)
{
    struct stat info
    {
    };
    // lstat describes a symbolic link itself, so a link is neither a folder nor a file here and
    // delete_file leaves it alone.
    return path && lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_file(const char *path)
{
    struct stat info
    {
    };
    return path && lstat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool is_special_dir(const char *name)
{
    return name && (strcmp(name, ".") == 0 || strcmp(name, "..") == 0);
}

void get_file_path(const char *path, const char *name, std::string &filePath)
{
    filePath = path ? path : "";
    if (filePath.empty() || filePath.back() != '/') {
        filePath += '/';
    }
    filePath += name ? name : "";
}

void delete_file(const char *path)
{
    if (is_file(path)) {
        remove(path);
        return;
    }
    if (!is_dir(path)) {
        return;
    }
    DIR *dir = opendir(path);
    if (!dir) {
        return;
    }
    while (const dirent *entry = readdir(dir)) {
        if (is_special_dir(entry->d_name)) {
            continue;
        }
        std::string child;
        get_file_path(path, entry->d_name, child);
        // The recursion empties a child folder first, so rmdir can then remove it.
        delete_file(child.c_str());
        rmdir(child.c_str());
    }
    closedir(dir);
}

int test()
{
    return -1;
}

void closeProgram() {}
