/*
 * Declares the path helpers as pairs, with A-members taking std::string and W-members taking
 * std::wstring. In std_path.cpp, most pairs forward to one shared template for both string types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Path helpers of the utility library. The separator is "/"; normalising turns backslashes into "/" and
// reduces doubled separators in one pass.

std::string STD_PATH_GetDefaultSeparatorA();
// Returned by value on each call, and callers concatenate it into new strings.
std::wstring STD_PATH_GetDefaultSeparatorW();

// Normalises the path in place and changes nothing when no backslash or doubled separator is
// found.
void STD_PATH_FormatA(std::string &path);
void STD_PATH_FormatW(std::wstring &path);

bool STD_PATH_ExistA(const std::string &path);
bool STD_PATH_ExistW(const std::wstring &path);

// These remove or add at most one trailing "/", after normalising, and leave empty paths and paths
// under two characters as they are.
void STD_PATH_RemoveSlashA(std::string &path);
void STD_PATH_RemoveSlashW(std::wstring &path);
void STD_PATH_AddSlashA(std::string &path);
void STD_PATH_AddSlashW(std::wstring &path);

// parent is written only when the result is true, which includes an empty parent, as for "/a".
bool STD_PATH_GetUpFolderA(const std::string &path, std::string &parent);
bool STD_PATH_GetUpFolderW(const std::wstring &path, std::wstring &parent);

// Returns the text after the last "/", or empty when the path has no "/".
std::string STD_PATH_GetNameA(const std::string &path);
std::wstring STD_PATH_GetNameW(const std::wstring &path);

// Joins with exactly one separator, whether or not folder already ends with one.
std::string STD_PATH_CombinedA(const std::string &folder, const std::string &name);
std::wstring STD_PATH_CombinedW(const std::wstring &folder, const std::wstring &name);

std::string STD_PATH_GetExeDirA();
std::wstring STD_PATH_GetExeDirW();

std::string STD_PATH_InitConfigFileA(const std::string &path);
std::wstring STD_PATH_InitConfigFileW(const std::wstring &path);

int STD_PATH_GetAllDriverPathA(std::vector<std::string> &drivers);
int STD_PATH_GetAllDriverPathW(std::vector<std::wstring> &drivers);
int64_t STD_PATH_GetDriverByteSizeA(const std::string &path);
int64_t STD_PATH_GetDriverByteSizeW(const std::wstring &path);
bool STD_PATH_GetMaximumFreeSpaceDiskA(std::string &path);
bool STD_PATH_GetMaximumFreeSpaceDiskW(std::wstring &path);

void STD_PATH_SplitA(const std::string &path, std::string &drive, std::string &folder, std::string &name,
                     std::string &extension);
void STD_PATH_SplitW(const std::wstring &path, std::wstring &drive, std::wstring &folder, std::wstring &name,
                     std::wstring &extension);
