#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// File members of the utility library. Paths are normalised with STD_PATH_FormatA. Folder removal, copy and
// rename are direct file-system calls: a path is never placed into shell text, so quotes, "$" and backquotes
// in it are just characters of the name.

FILE *STD_FILE_OpenA(const std::string &path, const char *mode);
FILE *STD_FILE_OpenW(const std::wstring &path, const wchar_t *mode);

bool STD_FILE_DeleteFileA(const std::string &path);
bool STD_FILE_DeleteFileW(const std::wstring &path);

// True for the folder texts a recursive removal refuses: empty, a last component "." or "..", and every text
// whose lexical normal form (either separator, runs of them, "." and ".." parts resolved) is the root or the
// user's home folder ($HOME or the password database's entry).
bool STD_FILE_IsRemovalRefusedA(const std::string &folder);

bool STD_FILE_DeleteDirA(const std::string &folder);
bool STD_FILE_DeleteDirW(const std::wstring &folder);
bool STD_FILE_DeleteEmptyDirA(const std::string &folder);
bool STD_FILE_DeleteEmptyDirW(const std::wstring &folder);
bool STD_FILE_EnsureDirExistA(const std::string &folder);
bool STD_FILE_EnsureDirExistW(const std::wstring &folder);

bool STD_FILE_GetDirInfoA(const std::string &folder, std::vector<std::string> &files, std::vector<std::string> &folders,
                          int64_t &totalSize, bool recursive);
bool STD_FILE_GetDirInfoW(const std::wstring &folder, std::vector<std::wstring> &files,
                          std::vector<std::wstring> &folders, int64_t &totalSize, bool recursive);
int64_t STD_FILE_GetDirSizeA(const std::string &folder);
int64_t STD_FILE_GetDirSizeW(const std::wstring &folder);
bool STD_FILE_GetDirFileListA(const std::string &folder, std::vector<std::string> &files);
bool STD_FILE_GetDirFileListW(const std::wstring &folder, std::vector<std::wstring> &files);
bool STD_FILE_IsDirEmptyA(const std::string &folder);
bool STD_FILE_IsDirEmptyW(const std::wstring &folder);

int STD_FILE_GetFileSizeA(const std::string &path);
int STD_FILE_GetFileSizeW(const std::wstring &path);
int STD_FILE_CalcSizeA(const std::string &path);
int STD_FILE_CalcSizeW(const std::wstring &path);

// The whole file in a new block of its size plus one zero byte (released with free); null for a missing or
// empty file, which leaves the length output alone.
char *STD_FILE_ReadBufA(const std::string &path, int *length);
char *STD_FILE_ReadBufW(const std::wstring &path, int *length);
bool STD_FILE_WriteBufA(const std::string &path, const void *data, int length);
bool STD_FILE_WriteBufW(const std::wstring &path, const void *data, int length);

bool STD_FILE_CopyFileA(const std::string &source, const std::string &destination, bool flag);
bool STD_FILE_CopyFileW(const std::wstring &source, const std::wstring &destination, bool flag);
bool STD_FILE_CopyDirA(const std::string &source, const std::string &destination, int *processNumber);
bool STD_FILE_CopyDirW(const std::wstring &source, const std::wstring &destination, int *processNumber);
bool STD_FILE_RenameDirA(const std::string &oldPath, const std::string &newPath);
bool STD_FILE_RenameDirW(const std::wstring &oldPath, const std::wstring &newPath);

int STD_FILE_SHFileOperationA(int operation, const std::string &from, const std::string &to);
int STD_FILE_SHFileOperationW(int operation, const std::wstring &from, const std::wstring &to);

// SHA-1 digests. A digest output receives a new array of 20 bytes (released with delete[]).
std::string STD_FILE_CalcSha1A(const void *data, size_t length, unsigned char **digest, int *digestLength);
std::wstring STD_FILE_CalcSha1W(const void *data, size_t length, unsigned char **digest, int *digestLength);
std::string STD_FILE_CalcStringSha1A(const std::string &text);
std::string STD_FILE_CalcDomainPathSha1A(const std::string &domain, const std::string &relativePath);
bool STD_FILE_CalcFileSha1A(const std::string &path, unsigned char **digest, int *digestLength);
bool STD_FILE_CalcFileSha1W(const std::wstring &path, unsigned char **digest, int *digestLength);

// Reads folder/name and replaces "$$1", "$$2", ... with the count texts that follow (const char * each).
std::string STD_FILE_LoadTextTempleteA(const std::string &folder, const std::string &name, int count, ...);
std::wstring STD_FILE_LoadTextTempleteW(const std::wstring &folder, const std::wstring &name, int count, ...);
