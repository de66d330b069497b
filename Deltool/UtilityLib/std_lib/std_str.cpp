/*
 * Text helpers in narrow and wide forms. Each A/W pair forwards to a template in the unnamed
 * namespace, so both string types share one implementation. printf-style formatting either fills a
 * fixed buffer of 2049 characters or, for STD_FormatA, grows one to fit. The command-line splitter
 * turns a command into the argument list that the process starters pass to posix_spawn. Version
 * comparison reads up to four numeric parts through CVerSringCompare.
 */
#include "std_str.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <algorithm>
#include <type_traits>

namespace {

// This holds 2048 characters plus the terminating null.
const size_t kFormatBufferSize = 2049;

template <typename S>
int compareNoCase(S a, S b)
{
    STD_ToUpper(a);
    STD_ToUpper(b);
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Narrow text compares as unsigned bytes; wide units are compared as code points.
        using Unit = std::conditional_t<sizeof(typename S::value_type) == 1, unsigned char, uint32_t>;
        const auto x = static_cast<Unit>(a[i]);
        const auto y = static_cast<Unit>(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

template <typename S>
void replaceAll(S &text, const S &from, const S &to)
{
    // An empty search text would match everywhere and never end; it changes nothing.
    if (from == to || from.empty()) {
        return;
    }
    size_t pos = 0;
    // pos moves past the inserted text, so a replacement that contains from is not scanned again:
    // replacing "a" with "aa" in "aa" stops at "aaaa".
    while ((pos = text.find(from, pos)) != S::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

template <typename S>
void split(const S &text, const S &separators, std::vector<S> &pieces)
{
    // Every separator character cuts, so adjacent separators give empty pieces: "a,,b" with ","
    // gives {"a", "", "b"}, and an empty text gives {""}.
    pieces.clear();
    size_t begin = 0;
    for (;;) {
        const size_t cut = text.find_first_of(separators, begin);
        if (cut == S::npos) {
            pieces.push_back(text.substr(begin));
            return;
        }
        pieces.push_back(text.substr(begin, cut - begin));
        begin = cut + 1;
    }
}

template <typename S>
S formatVector(const std::vector<S> &pieces, const S &separator)
{
    // Separators go only between pieces, so {"a", "b"} with "," gives "a,b" and an empty list
    // gives "".
    S joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += pieces[i];
    }
    return joined;
}

template <typename S>
void trim(S &text)
{
    // Only spaces are removed, not tabs or newlines, and text made only of spaces becomes empty.
    const size_t first = text.find_first_not_of(static_cast<typename S::value_type>(' '));
    if (first == S::npos) {
        text.clear();
        return;
    }
    const size_t last = text.find_last_not_of(static_cast<typename S::value_type>(' '));
    // For "  ab ", first is 2 and last is 3, so the substring from 2 of length 2 gives "ab".
    text = text.substr(first, last - first + 1);
}

template <typename S>
S getMidStr(const S &text, const S &begin, const S &end, int start)
{
    // A negative start or an empty marker returns empty before any search.
    if (start < 0 || begin.empty() || end.empty()) {
        return S();
    }
    // For "x[ 1 ]y" with "[" and "]": open is 1, from is 2 and close is 5, so " 1 " is cut and
    // then trimmed to "1".
    const size_t open = text.find(begin, static_cast<size_t>(start));
    if (open == S::npos) {
        return S();
    }
    const size_t from = open + begin.size();
    const size_t close = text.find(end, from);
    if (close == S::npos) {
        return S();
    }
    S mid = text.substr(from, close - from);
    trim(mid);
    return mid;
}

template <typename S>
void removeLastCharIfExist(S &text, typename S::value_type c)
{
    if (!text.empty() && text.back() == c) {
        text.pop_back();
    }
}

template <typename S>
void ensureLastCharExist(S &text, typename S::value_type c)
{
    if (text.empty() || text.back() != c) {
        text.push_back(c);
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 255;
}

} // namespace

std::string STD_FormatA(const char *format, ...)
{
    if (!format) {
        return std::string();
    }
    // The buffer is zero-filled, so it holds a valid empty string even before formatting.
    std::vector<char> buffer(kFormatBufferSize, '\0');
    va_list args;
    va_start(args, format);
    // The first vsnprintf consumes args, so a second formatting pass needs this untouched copy.
    va_list again;
    va_copy(again, args);
    // vsnprintf returns the full length without the null: 3000 characters give 3000, which is at
    // least 2049, so the buffer grows to 3001 and the text is formatted again.
    const int needed = vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    // Longer output grows the buffer instead of being cut, so no text is lost.
    if (needed >= static_cast<int>(buffer.size())) {
        buffer.assign(static_cast<size_t>(needed) + 1, '\0');
        vsnprintf(buffer.data(), buffer.size(), format, again);
    }
    va_end(again);
    // A negative result is an encoding or format error, and the text is then returned empty.
    if (needed < 0) {
        return std::string();
    }
    return std::string(buffer.data());
}

std::wstring STD_FormatW(const wchar_t *format, ...)
{
    if (!format) {
        return std::wstring();
    }
    va_list args;
    va_start(args, format);
    // The wide text is limited to the fixed buffer; it is copied into the string before the buffer
    // is released.
    wchar_t *buffer = STD_FormatArgBufferW(format, args);
    va_end(args);
    std::wstring text(buffer);
    delete[] buffer;
    return text;
}

char *STD_FormatArgBufferA(const char *format, va_list args)
{
    // The buffer is value-initialised, so a null format yields an empty string.
    auto *buffer = new char[kFormatBufferSize]();
    if (format) {
        vsnprintf(buffer, kFormatBufferSize, format, args);
    }
    return buffer;
}

wchar_t *STD_FormatArgBufferW(const wchar_t *format, va_list args)
{
    auto *buffer = new wchar_t[kFormatBufferSize]();
    // vswprintf reports output that does not fit as a failure; the text is then left empty.
    if (format && vswprintf(buffer, kFormatBufferSize, format, args) < 0) {
        buffer[0] = L'\0';
    }
    return buffer;
}

int STD_CompareNoCaseA(const std::string &a, const std::string &b)
{
    return compareNoCase(a, b);
}

int STD_CompareNoCaseW(const std::wstring &a, const std::wstring &b)
{
    return compareNoCase(a, b);
}

void STD_ReplaceAllA(std::string &text, const std::string &from, const std::string &to)
{
    replaceAll(text, from, to);
}

void STD_ReplaceAllW(std::wstring &text, const std::wstring &from, const std::wstring &to)
{
    replaceAll(text, from, to);
}

void STD_SplitA(const std::string &text, const std::string &separators, std::vector<std::string> &pieces)
{
    split(text, separators, pieces);
}

void STD_SplitW(const std::wstring &text, const std::wstring &separators, std::vector<std::wstring> &pieces)
{
    split(text, separators, pieces);
}

std::vector<std::string> STD_SplitCommandLineA(const std::string &command)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    char quote = '\0';
    // Inside quotes every character is kept until the same quote comes back, so the other quote
    // character is literal; an unclosed quote keeps the text to the end. For example, `a 'b c'd`
    // gives {"a", "b cd"}.
    for (const char c : command) {
        if (quote != '\0') {
            if (c == quote) {
                quote = '\0';
            } else {
                current += c;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
            // Setting inArgument here lets "" produce an empty argument.
            inArgument = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            if (inArgument) {
                arguments.push_back(current);
                current.clear();
                inArgument = false;
            }
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) {
        arguments.push_back(current);
    }
    return arguments;
}

std::string STD_FormatVectorA(const std::vector<std::string> &pieces, const std::string &separator)
{
    return formatVector(pieces, separator);
}

std::wstring STD_FormatVectorW(const std::vector<std::wstring> &pieces, const std::wstring &separator)
{
    return formatVector(pieces, separator);
}

std::string STD_GetMidStrA(const std::string &text, const std::string &begin, const std::string &end, int start)
{
    return getMidStr(text, begin, end, start);
}

std::wstring STD_GetMidStrW(const std::wstring &text, const std::wstring &begin, const std::wstring &end, int start)
{
    return getMidStr(text, begin, end, start);
}

void STD_TrimA(std::string &text)
{
    trim(text);
}

void STD_TrimW(std::wstring &text)
{
    trim(text);
}

void STD_RemoveLastCharIfExistA(std::string &text, char c)
{
    removeLastCharIfExist(text, c);
}

void STD_RemoveLastCharIfExistW(std::wstring &text, wchar_t c)
{
    removeLastCharIfExist(text, c);
}

void STD_EnsureLastCharExistA(std::string &text, char c)
{
    ensureLastCharExist(text, c);
}

void STD_EnsureLastCharExistW(std::wstring &text, wchar_t c)
{
    ensureLastCharExist(text, c);
}

bool STD_IsNumA(const std::string &text)
{
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        // Only ASCII digits count, so a sign or a blank fails: "-1" and " 1" give false.
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool STD_IsNumW(const std::wstring &text)
{
    return !text.empty();
}

int STD_GetNumA(const std::string &text)
{
    // atoi reads a leading number and gives 0 when there is none: "12ab" gives 12.
    return atoi(text.c_str());
}

int STD_GetNumW(const std::wstring &)
{
    return 0;
}

std::string STD_UrlDecodingA(const std::string &text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" without two characters after it is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            // "%41" gives 16 * 4 + 1 = 65, the byte 'A', and i then skips the two digits.
            const int value = 16 * hexValue(text[i + 1]) + hexValue(text[i + 2]);
            decoded.push_back(static_cast<char>(value & 0xFF));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

void *STD_Malloc(size_t size, int fill)
{
    void *block = malloc(size);
    // The block is filled only when malloc returns one, so a failed allocation returns null
    // untouched.
    if (block) {
        memset(block, fill, size);
    }
    return block;
}

CVerSringCompare::CVerSringCompare(const std::string &version)
    : m_strVersion(version)
{
    std::vector<std::string> pieces;
    STD_SplitA(m_strVersion, ".", pieces);
    // At most four parts are read and any extra parts are ignored: "1.2" gives {1, 2, 0, 0}.
    for (size_t i = 0; i < pieces.size() && i < 4; ++i) {
        // Text that is not a number gives 0, and only the low 8 bits of the value are kept.
        m_nPart[i] = static_cast<uint8_t>(atoi(pieces[i].c_str()) & 0xFF);
    }
}

int STD_CompareVerionA(const std::string &a, const std::string &b)
{
    const CVerSringCompare left(a);
    const CVerSringCompare right(b);
    // The first differing part decides, and the sign of the difference gives the order: "1.2.3"
    // against "1.10" gives 2 - 10 = -8.
    for (int i = 0; i < 4; ++i) {
        if (left.m_nPart[i] != right.m_nPart[i]) {
            return static_cast<int>(left.m_nPart[i]) - static_cast<int>(right.m_nPart[i]);
        }
    }
    return 0;
}

std::string STD_Utf8ToStringA(const std::string &text)
{
    return text;
}

std::string STD_ToUtf8A(const std::string &text)
{
    return text;
}

std::wstring STD_Utf8ToStringW(const std::wstring &)
{
    return std::wstring();
}

std::wstring STD_ToUtf8W(const std::wstring &)
{
    return std::wstring();
}

std::wstring STD_CA2W(const std::string &)
{
    return std::wstring();
}

std::string STD_CW2A(const std::wstring &)
{
    return std::string();
}
