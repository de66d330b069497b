/*
 * Normalises and splits paths that use "/" as separator, for narrow and wide text alike. Each
 * public A/W pair forwards to one template, which calls a format overload that picks
 * STD_PATH_FormatA or STD_PATH_FormatW by type. As a result, every path operation first turns
 * backslashes into "/" and collapses doubled separators. The doubled separator strings are built
 * once and kept as function statics. Existence checks go through access and the executable path
 * comes from STD_OBJC_GetCurrentAppPath.
 */
#include "std_path.h"

#include "std_objc_native.h"
#include "std_str.h"

#include <unistd.h>

namespace {

// The doubled separator, made once on first use and never changed (static initialisation is thread-safe).
const std::string &strRepeat()
{
    // Built from the separator function, so the doubled form always matches the separator.
    static const std::string repeat = STD_PATH_GetDefaultSeparatorA() + STD_PATH_GetDefaultSeparatorA();
    return repeat;
}

const std::wstring &strRepeatW()
{
    static const std::wstring repeat = STD_PATH_GetDefaultSeparatorW() + STD_PATH_GetDefaultSeparatorW();
    return repeat;
}

// These overloads let the templates reach the right normaliser from the string type alone.
void format(std::string &path)
{
    STD_PATH_FormatA(path);
}

void format(std::wstring &path)
{
    STD_PATH_FormatW(path);
}

template <typename S>
void removeSlash(S &path)
{
    // An empty path stays empty without being normalised.
    if (path.empty()) {
        return;
    }
    format(path);
    // Paths shorter than two characters are left as they are, so the root "/" keeps its slash.
    if (path.size() < 2) {
        return;
    }
    if (path.back() == '/') {
        path.pop_back();
    }
}

template <typename S>
void addSlash(S &path)
{
    if (path.empty()) {
        return;
    }
    format(path);
    // The same length rule as removeSlash applies, so a one-character path gets no slash added.
    if (path.size() < 2) {
        return;
    }
    if (path.back() != '/') {
        path.push_back('/');
    }
}

template <typename S>
bool getUpFolder(S path, S &parent)
{
    // The path is taken by copy, so normalising does not change the caller's text. For example,
    // "/a/b/" gives "/a/b" and "/a" gives "" with true, while "a" gives false and parent is left
    // untouched.
    format(path);
    const size_t last = path.rfind('/');
    if (last == S::npos) {
        return false;
    }
    parent = path.substr(0, last);
    return true;
}

template <typename S>
S getName(S path)
{
    // "/a/b.txt" gives "b.txt", while "b.txt" (no slash) and "/a/" (trailing slash) both give an
    // empty name.
    format(path);
    const size_t last = path.rfind('/');
    if (last == S::npos) {
        return S();
    }
    return path.substr(last + 1);
}

} // namespace

std::string STD_PATH_GetDefaultSeparatorA()
{
    return "/";
}

std::wstring STD_PATH_GetDefaultSeparatorW()
{
    return L"/";
}

void STD_PATH_FormatA(std::string &path)
{
    // Backslashes are replaced before doubles are collapsed, so a backslash next to "/" becomes
    // "//" and then a single "/".
    if (path.find('\\') != std::string::npos) {
        STD_ReplaceAllA(path, "\\", STD_PATH_GetDefaultSeparatorA());
    }
    // The search resumes after each inserted separator, so this is one pass: "a///b" becomes
    // "a//b".
    if (path.find(strRepeat()) != std::string::npos) {
        STD_ReplaceAllA(path, strRepeat(), STD_PATH_GetDefaultSeparatorA());
    }
}

void STD_PATH_FormatW(std::wstring &path)
{
    if (path.find(L'\\') != std::wstring::npos) {
        STD_ReplaceAllW(path, L"\\", STD_PATH_GetDefaultSeparatorW());
    }
    if (path.find(strRepeatW()) != std::wstring::npos) {
        STD_ReplaceAllW(path, strRepeatW(), STD_PATH_GetDefaultSeparatorW());
    }
}

bool STD_PATH_ExistA(const std::string &path)
{
    std::string normalised = path;
    STD_PATH_FormatA(normalised);
    // F_OK tests only that the path exists, not any permission; a link is followed, so a dangling
    // link counts as absent.
    return access(normalised.c_str(), F_OK) == 0;
}

bool STD_PATH_ExistW(const std::wstring &)
{
    return false;
}

void STD_PATH_RemoveSlashA(std::string &path)
{
    removeSlash(path);
}

void STD_PATH_RemoveSlashW(std::wstring &path)
{
    removeSlash(path);
}

void STD_PATH_AddSlashA(std::string &path)
{
    addSlash(path);
}

void STD_PATH_AddSlashW(std::wstring &path)
{
    addSlash(path);
}

bool STD_PATH_GetUpFolderA(const std::string &path, std::string &parent)
{
    return getUpFolder(path, parent);
}

bool STD_PATH_GetUpFolderW(const std::wstring &path, std::wstring &parent)
{
    return getUpFolder(path, parent);
}

std::string STD_PATH_GetNameA(const std::string &path)
{
    return getName(path);
}

std::wstring STD_PATH_GetNameW(const std::wstring &path)
{
    return getName(path);
}

std::string STD_PATH_CombinedA(const std::string &folder, const std::string &name)
{
    // The backslash is turned into "/" and doubles are collapsed, so "/tmp/" and "a" give
    // "/tmp/\a", then "/tmp//a", then "/tmp/a".
    std::string combined = folder + "\\" + name;
    STD_PATH_FormatA(combined);
    return combined;
}

std::wstring STD_PATH_CombinedW(const std::wstring &folder, const std::wstring &name)
{
    std::wstring combined = folder + L"\\" + name;
    STD_PATH_FormatW(combined);
    return combined;
}

std::string STD_PATH_GetExeDirA()
{
    // This is the executable's own full path after normalising, or empty when it cannot be read.
    std::string path = STD_OBJC_GetCurrentAppPath();
    STD_PATH_FormatA(path);
    return path;
}

std::wstring STD_PATH_GetExeDirW()
{
    return std::wstring();
}

std::string STD_PATH_InitConfigFileA(const std::string &path)
{
    return path;
}

std::wstring STD_PATH_InitConfigFileW(const std::wstring &path)
{
    return path;
}

int STD_PATH_GetAllDriverPathA(std::vector<std::string> &)
{
    return 0;
}

int STD_PATH_GetAllDriverPathW(std::vector<std::wstring> &)
{
    return 0;
}

int64_t STD_PATH_GetDriverByteSizeA(const std::string &)
{
    return 0;
}

int64_t STD_PATH_GetDriverByteSizeW(const std::wstring &)
{
    return 0;
}

bool STD_PATH_GetMaximumFreeSpaceDiskA(std::string &)
{
    return false;
}

bool STD_PATH_GetMaximumFreeSpaceDiskW(std::wstring &)
{
    return false;
}

void STD_PATH_SplitA(const std::string &, std::string &, std::string &, std::string &, std::string &) {}

void STD_PATH_SplitW(const std::wstring &, std::wstring &, std::wstring &, std::wstring &, std::wstring &) {}
