/*
 * Implements the library's file helpers on POSIX calls and std::filesystem: opening, reading and
 * writing whole files, listing and sizing folders, creating, copying, moving and removing folders,
 * and SHA-1 digests of buffers, strings and files. Paths pass through STD_PATH_FormatA or
 * STD_PATH_RemoveSlashA before use. Recursive removal first asks STD_FILE_IsRemovalRefusedA, which
 * compares lexically normal paths with the root and the home folders; results of folder operations
 * are judged by whether the path exists afterwards.
 */
#include "std_file.h"

#include "std_path.h"
#include "std_str.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// SHA-1 as FIPS 180-4 defines it.
class Sha1
{
public:
    // Bytes collect in m_block and each full 64 is compressed into m_state; m_bits counts every
    // byte added, padding included.
    void add(const unsigned char *data, size_t length)
    {
        for (size_t i = 0; i < length; ++i) {
            m_block[m_used++] = data[i];
            if (m_used == 64) {
                compress();
                m_used = 0;
            }
        }
        m_bits += static_cast<uint64_t>(length) * 8;
    }

    std::array<unsigned char, 20> finish()
    {
        // The bit count is taken before padding because add counts the padding bytes too. For 3
        // input bytes: bits = 24, the marker byte lands at index 3, zeros fill up to index 56, and
        // the 8-byte big-endian count completes one 64-byte block.
        const uint64_t bits = m_bits;
        const unsigned char marker = 0x80;
        add(&marker, 1);
        const unsigned char zero = 0;
        while (m_used != 56) {
            add(&zero, 1);
        }
        unsigned char length[8];
        for (int i = 0; i < 8; ++i) {
            length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
        }
        add(length, 8);
        std::array<unsigned char, 20> digest{};
        // Each state word gives four digest bytes, most significant first.
        for (int i = 0; i < 20; ++i) {
            digest[i] = static_cast<unsigned char>(m_state[i / 4] >> (24 - 8 * (i % 4)));
        }
        return digest;
    }

private:
    static uint32_t rotate(uint32_t value, int count) { return (value << count) | (value >> (32 - count)); }

    void compress()
    {
        // The block's 16 big-endian words are expanded to the 80 words the rounds use.
        uint32_t w[80];
        for (int t = 0; t < 16; ++t) {
            w[t] = (uint32_t(m_block[4 * t]) << 24) | (uint32_t(m_block[4 * t + 1]) << 16)
                | (uint32_t(m_block[4 * t + 2]) << 8) | uint32_t(m_block[4 * t + 3]);
        }
        for (int t = 16; t < 80; ++t) {
            w[t] = rotate(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        }
        uint32_t a = m_state[0];
        uint32_t b = m_state[1];
        uint32_t c = m_state[2];
        uint32_t d = m_state[3];
        uint32_t e = m_state[4];
        for (int t = 0; t < 80; ++t) {
            uint32_t f;
            uint32_t k;
            if (t < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (t < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (t < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const uint32_t next = rotate(a, 5) + f + e + k + w[t];
            e = d;
            d = c;
            c = rotate(b, 30);
            b = a;
            a = next;
        }
        // The block's result is added to the running state, so blocks chain in order.
        m_state[0] += a;
        m_state[1] += b;
        m_state[2] += c;
        m_state[3] += d;
        m_state[4] += e;
    }

    uint32_t m_state[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    unsigned char m_block[64] = {};
    // Bytes waiting in m_block; below 64 whenever add returns.
    size_t m_used = 0;
    uint64_t m_bits = 0;
};

std::string normalised(std::string path)
{
    STD_PATH_FormatA(path);
    return path;
}

std::string withoutSlash(std::string path)
{
    STD_PATH_RemoveSlashA(path);
    return path;
}

// The path with both separators read as "/", runs of them as one, "." parts dropped and ".." parts taking away
// the part before them (at the root they stay at the root), without a trailing separator. Only the text is looked
// at, never the file system.
std::string lexicallyNormal(std::string path)
{
    // Example: "\home//u/./a/../" becomes "/home//u/./a/../", then "/home/u/" through
    // lexically_normal and then "/home/u"; "a/.." normalises to "." and gives empty text, while
    // "/" keeps its single separator.
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string normal = fs::path(path).lexically_normal().string();
    if (normal == ".") {
        return std::string();
    }
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

// The user's home folder as the environment names it and as the password database has it; the two can differ.
std::vector<std::string> homeFolders()
{
    std::vector<std::string> homes;
    // Empty values are left out; both entries may name the same folder.
    if (const char *home = getenv("HOME")) {
        if (*home != '\0') {
            homes.emplace_back(home);
        }
    }
    // getpwuid's record is copied into the vector at once.
    if (const passwd *entry = getpwuid(getuid())) {
        if (entry->pw_dir && *entry->pw_dir != '\0') {
            homes.emplace_back(entry->pw_dir);
        }
    }
    return homes;
}

int sizeOfFile(const std::string &path, const char *mode)
{
    FILE *file = fopen(path.c_str(), mode);
    if (!file) {
        // A missing or unreadable file counts as size 0.
        return 0;
    }
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fclose(file);
    return size < 0 ? 0 : static_cast<int>(size);
}

bool isDirectory(const std::string &path)
{
    struct stat info
    {
    };
    // lstat does not follow links, so a link to a folder is not a folder here.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Where "cp -r" and "mv" put a source: inside the destination when that is an existing folder.
fs::path placedTarget(const fs::path &source, const fs::path &destination)
{
    std::error_code error;
    // Example: copying /src/a to the existing folder /dst targets /dst/a; to a missing /dst it
    // targets /dst itself.
    if (fs::is_directory(destination, error)) {
        return destination / source.filename();
    }
    return destination;
}

} // namespace

FILE *STD_FILE_OpenA(const std::string &path, const char *mode)
{
    return fopen(path.c_str(), mode);
}

FILE *STD_FILE_OpenW(const std::wstring &, const wchar_t *)
{
    return nullptr;
}

bool STD_FILE_DeleteFileA(const std::string &path)
{
    return remove(normalised(path).c_str()) == 0;
}

bool STD_FILE_DeleteFileW(const std::wstring &)
{
    return false;
}

bool STD_FILE_IsRemovalRefusedA(const std::string &folder)
{
    const std::string path = withoutSlash(folder);
    // Refused examples: empty text, "/tmp/.." (last part ".."), "//" (normal form "/") and, with
    // HOME=/home/u, "/home/u/x/..".
    if (path.empty()) {
        return true;
    }
    const size_t last = path.rfind('/');
    const std::string name = last == std::string::npos ? path : path.substr(last + 1);
    if (name == "." || name == "..") {
        return true;
    }
    // The formatter halves runs of separators only once, so the comparisons use the lexical normal form.
    const std::string normal = lexicallyNormal(path);
    if (normal.empty() || normal == "/") {
        return true;
    }
    for (const std::string &home : homeFolders()) {
        if (normal == lexicallyNormal(home)) {
            return true;
        }
    }
    return false;
}

bool STD_FILE_DeleteDirA(const std::string &folder)
{
    const std::string path = withoutSlash(folder);
    // remove_all errors are kept in error and dropped; the result is whether the path is gone
    // afterwards, so a refused folder that exists gives false and one that never existed gives
    // true.
    if (!STD_FILE_IsRemovalRefusedA(path)) {
        // remove_all removes a symbolic link itself and never what it points to.
        std::error_code error;
        fs::remove_all(path, error);
    }
    return !STD_PATH_ExistA(path);
}

bool STD_FILE_DeleteDirW(const std::wstring &)
{
    return false;
}

bool STD_FILE_DeleteEmptyDirA(const std::string &folder)
{
    const std::string path = normalised(folder);
    // A folder that does not exist already counts as removed.
    if (!STD_PATH_ExistA(path)) {
        return true;
    }
    // rmdir removes only an empty folder; one with entries stays and the call returns false.
    rmdir(path.c_str());
    return !STD_PATH_ExistA(path);
}

bool STD_FILE_DeleteEmptyDirW(const std::wstring &)
{
    return true;
}

bool STD_FILE_EnsureDirExistA(const std::string &folder)
{
    const std::string path = withoutSlash(folder);
    if (path.empty()) {
        return false;
    }
    if (STD_PATH_ExistA(path)) {
        return true;
    }
    // Each "/" after the first character ends an ancestor: for "/a/b/c" the loop creates "/a" and
    // then "/a/b" when missing, and stops at the first that cannot be made.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/') {
            continue;
        }
        const std::string parent = path.substr(0, i);
        if (!STD_PATH_ExistA(parent) && mkdir(parent.c_str(), 0755) != 0) {
            break;
        }
    }
    // Success is judged by existence, so a folder that already appeared by other means also
    // counts.
    mkdir(path.c_str(), 0755);
    return STD_PATH_ExistA(path);
}

bool STD_FILE_EnsureDirExistW(const std::wstring &)
{
    return false;
}

bool STD_FILE_GetDirInfoA(const std::string &folder, std::vector<std::string> &files, std::vector<std::string> &folders,
                          int64_t &totalSize, bool recursive)
{
    if (!STD_PATH_ExistA(folder)) {
        return false;
    }
    const std::string path = withoutSlash(folder);
    DIR *dir = opendir(path.c_str());
    if (!dir) {
        return false;
    }
    // Results are appended; the vectors and the total are never cleared, so a recursive walk adds
    // to the caller's values.
    const std::string separator = STD_PATH_GetDefaultSeparatorA();
    while (const dirent *entry = readdir(dir)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        const std::string child = STD_FormatA("%s%s%s", path.c_str(), separator.c_str(), entry->d_name);
        // Only real folders are walked; sockets, devices and links to folders are entries like files.
        const bool folderEntry = entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && isDirectory(child));
        if (folderEntry) {
            folders.push_back(child);
            if (recursive) {
                // A subfolder walk's result is not checked; an unreadable subfolder adds nothing.
                STD_FILE_GetDirInfoA(child, files, folders, totalSize, true);
            }
            continue;
        }
        struct stat info
        {
        };
        files.push_back(child);
        if (lstat(child.c_str(), &info) == 0) {
            // Only files add to the total; a link counts with its own size, not its target's.
            totalSize += info.st_size;
        }
    }
    closedir(dir);
    return true;
}

bool STD_FILE_GetDirInfoW(const std::wstring &, std::vector<std::wstring> &, std::vector<std::wstring> &, int64_t &,
                          bool)
{
    return false;
}

int64_t STD_FILE_GetDirSizeA(const std::string &folder)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    // A missing or unreadable folder gives 0.
    STD_FILE_GetDirInfoA(folder, files, folders, total, true);
    return total;
}

int64_t STD_FILE_GetDirSizeW(const std::wstring &)
{
    return 0;
}

bool STD_FILE_GetDirFileListA(const std::string &folder, std::vector<std::string> &files)
{
    std::vector<std::string> folders;
    int64_t total = 0;
    return STD_FILE_GetDirInfoA(folder, files, folders, total, true);
}

bool STD_FILE_GetDirFileListW(const std::wstring &, std::vector<std::wstring> &)
{
    return false;
}

bool STD_FILE_IsDirEmptyA(const std::string &folder)
{
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    // A folder that cannot be read counts as empty.
    if (!STD_FILE_GetDirInfoA(folder, files, folders, total, false)) {
        return true;
    }
    return files.empty() && folders.empty();
}

bool STD_FILE_IsDirEmptyW(const std::wstring &)
{
    return true;
}

int STD_FILE_GetFileSizeA(const std::string &path)
{
    return sizeOfFile(path, "r");
}

int STD_FILE_GetFileSizeW(const std::wstring &)
{
    return 0;
}

int STD_FILE_CalcSizeA(const std::string &path)
{
    // On POSIX text and binary modes read alike, so this matches STD_FILE_GetFileSizeA.
    return sizeOfFile(path, "rb");
}

int STD_FILE_CalcSizeW(const std::wstring &)
{
    return 0;
}

char *STD_FILE_ReadBufA(const std::string &path, int *length)
{
    FILE *file = fopen(normalised(path).c_str(), "rb");
    if (!file) {
        return nullptr;
    }
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    if (size <= 0) {
        fclose(file);
        return nullptr;
    }
    fseek(file, 0, SEEK_SET);
    // The extra zero byte ends the text for callers that use the block as a C string; a short read
    // gives a length below the file size.
    auto *block = static_cast<char *>(calloc(static_cast<size_t>(size) + 1, 1));
    if (!block) {
        fclose(file);
        return nullptr;
    }
    const size_t read = fread(block, 1, static_cast<size_t>(size), file);
    fclose(file);
    if (length) {
        *length = static_cast<int>(read);
    }
    return block;
}

char *STD_FILE_ReadBufW(const std::wstring &, int *)
{
    return nullptr;
}

bool STD_FILE_WriteBufA(const std::string &path, const void *data, int length)
{
    FILE *file = fopen(normalised(path).c_str(), "wb");
    if (!file) {
        return false;
    }
    // A length of zero or less truncates the file to empty and counts as success.
    const size_t wanted = length > 0 ? static_cast<size_t>(length) : 0;
    const bool written = wanted == 0 || fwrite(data, 1, wanted, file) == wanted;
    // A short write or a failed flush on close is a failed write, never a success.
    const bool closed = fclose(file) == 0;
    return written && closed;
}

bool STD_FILE_WriteBufW(const std::wstring &, const void *, int)
{
    return false;
}

bool STD_FILE_CopyFileA(const std::string &source, const std::string &destination, bool)
{
    FILE *in = fopen(normalised(source).c_str(), "r");
    if (!in) {
        // The destination is opened only once the source is open, so a missing source empties nothing.
        return false;
    }
    FILE *out = fopen(normalised(destination).c_str(), "w");
    if (!out) {
        fclose(in);
        return false;
    }
    bool complete = true;
    char block[4096];
    for (;;) {
        const size_t read = fread(block, 1, sizeof(block), in);
        if (read == 0) {
            complete = !ferror(in);
            break;
        }
        if (fwrite(block, 1, read, out) != read) {
            complete = false;
            break;
        }
    }
    fclose(in);
    const bool flushed = fflush(out) == 0;
    const bool closed = fclose(out) == 0;
    return complete && flushed && closed;
}

bool STD_FILE_CopyFileW(const std::wstring &, const std::wstring &, bool)
{
    return false;
}

bool STD_FILE_CopyDirA(const std::string &source, const std::string &destination, int *processNumber)
{
    const std::string from = withoutSlash(source);
    const std::string to = withoutSlash(destination);
    std::error_code error;
    // Copied in this process, so the process number reported is our own.
    fs::copy(from, placedTarget(from, to), fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (processNumber) {
        *processNumber = static_cast<int>(getpid());
    }
    return !error && STD_PATH_ExistA(to);
}

bool STD_FILE_CopyDirW(const std::wstring &, const std::wstring &, int *)
{
    return false;
}

bool STD_FILE_RenameDirA(const std::string &oldPath, const std::string &newPath)
{
    const std::string from = withoutSlash(oldPath);
    const std::string to = withoutSlash(newPath);
    // Texts equal once trailing separators are gone are not moved and count as success.
    if (from == to) {
        return true;
    }
    const fs::path target = placedTarget(from, to);
    std::error_code error;
    fs::rename(from, target, error);
    if (error == std::errc::cross_device_link) {
        // Across file systems a move is a copy followed by the removal of the source, as mv does it.
        error.clear();
        fs::copy(from, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (!error) {
            fs::remove_all(from, error);
        }
    }
    // The result is whether the destination path exists afterwards.
    return STD_PATH_ExistA(to);
}

bool STD_FILE_RenameDirW(const std::wstring &oldPath, const std::wstring &newPath)
{
    std::wstring from = oldPath;
    std::wstring to = newPath;
    STD_RemoveLastCharIfExistW(from, L'/');
    STD_RemoveLastCharIfExistW(to, L'/');
    return from == to;
}

int STD_FILE_SHFileOperationA(int, const std::string &, const std::string &)
{
    return 0;
}

int STD_FILE_SHFileOperationW(int, const std::wstring &, const std::wstring &)
{
    return 0;
}

std::string STD_FILE_CalcSha1A(const void *data, size_t length, unsigned char **digest, int *digestLength)
{
    Sha1 sha;
    // Empty input skips add, so data may be null when length is 0.
    if (length > 0) {
        sha.add(static_cast<const unsigned char *>(data), length);
    }
    const std::array<unsigned char, 20> bytes = sha.finish();
    if (digest) {
        *digest = new unsigned char[20];
        memcpy(*digest, bytes.data(), bytes.size());
        if (digestLength) {
            *digestLength = 20;
        }
    }
    std::string text;
    // Two lower-case hex digits per byte give 40 characters.
    for (const unsigned char byte : bytes) {
        text += STD_FormatA("%02x", byte);
    }
    return text;
}

std::wstring STD_FILE_CalcSha1W(const void *data, size_t length, unsigned char **digest, int *digestLength)
{
    STD_FILE_CalcSha1A(data, length, digest, digestLength);
    return std::wstring();
}

std::string STD_FILE_CalcStringSha1A(const std::string &text)
{
    return STD_FILE_CalcSha1A(text.data(), text.size(), nullptr, nullptr);
}

std::string STD_FILE_CalcDomainPathSha1A(const std::string &domain, const std::string &relativePath)
{
    // The hashed text is domain, "-" and the path: "docs" and "x/y" hash "docs-x/y".
    return STD_FILE_CalcStringSha1A(domain + "-" + relativePath);
}

bool STD_FILE_CalcFileSha1A(const std::string &path, unsigned char **digest, int *digestLength)
{
    int length = 0;
    char *block = STD_FILE_ReadBufA(path, &length);
    // An empty file yields no block from STD_FILE_ReadBufA and so returns false; the digest's hex
    // text is not kept.
    if (!block) {
        return false;
    }
    STD_FILE_CalcSha1A(block, static_cast<size_t>(length), digest, digestLength);
    free(block);
    return true;
}

bool STD_FILE_CalcFileSha1W(const std::wstring &, unsigned char **, int *)
{
    return false;
}

std::string STD_FILE_LoadTextTempleteA(const std::string &folder, const std::string &name, int count, ...)
{
    const std::string path = normalised(folder + "/" + name);
    if (!STD_PATH_ExistA(path)) {
        return std::string();
    }
    int length = 0;
    char *block = STD_FILE_ReadBufA(path, &length);
    if (!block) {
        return std::string();
    }
    std::string text(block, static_cast<size_t>(length));
    free(block);
    va_list args;
    va_start(args, count);
    // With count 2 and the texts "a" and "b", "$$1 to $$2" becomes "a to b"; a null text replaces
    // its marker with nothing.
    for (int i = 1; i <= count; ++i) {
        const char *value = va_arg(args, const char *);
        STD_ReplaceAllA(text, STD_FormatA("$$%d", i), value ? value : "");
    }
    va_end(args);
    return text;
}

std::wstring STD_FILE_LoadTextTempleteW(const std::wstring &, const std::wstring &, int, ...)
{
    return std::wstring();
}
