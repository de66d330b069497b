#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Text helpers of the utility library. A-members work on narrow UTF-8 text (std::string), W-members on
// wide text with one 32-bit code unit per character (std::wstring). Nothing throws and nothing is printed.

// Per-character case change in the C locale: only A-Z and a-z change, other bytes stay as they are.
template <typename S>
void STD_ToLower(S &text)
{
    for (auto &c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<typename S::value_type>(c - 'A' + 'a');
        }
    }
}

template <typename S>
void STD_ToUpper(S &text)
{
    for (auto &c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<typename S::value_type>(c - 'a' + 'A');
        }
    }
}

std::string STD_FormatA(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::wstring STD_FormatW(const wchar_t *format, ...);
// Returns a new buffer of 2049 characters (released with delete[]); output longer than 2048 characters is cut.
char *STD_FormatArgBufferA(const char *format, va_list args);
wchar_t *STD_FormatArgBufferW(const wchar_t *format, va_list args);

int STD_CompareNoCaseA(const std::string &a, const std::string &b);
int STD_CompareNoCaseW(const std::wstring &a, const std::wstring &b);

void STD_ReplaceAllA(std::string &text, const std::string &from, const std::string &to);
void STD_ReplaceAllW(std::wstring &text, const std::wstring &from, const std::wstring &to);

void STD_SplitA(const std::string &text, const std::string &separators, std::vector<std::string> &pieces);
void STD_SplitW(const std::wstring &text, const std::wstring &separators, std::vector<std::wstring> &pieces);

// Splits a command text into a program's arguments: blanks separate them, and text within single or double
// quotes is taken as it is (blanks included, the quotes dropped; "" gives an empty argument). Nothing else has a
// meaning: no escapes, variables, globs or command separators.
std::vector<std::string> STD_SplitCommandLineA(const std::string &command);

std::string STD_FormatVectorA(const std::vector<std::string> &pieces, const std::string &separator);
std::wstring STD_FormatVectorW(const std::vector<std::wstring> &pieces, const std::wstring &separator);

std::string STD_GetMidStrA(const std::string &text, const std::string &begin, const std::string &end, int start);
std::wstring STD_GetMidStrW(const std::wstring &text, const std::wstring &begin, const std::wstring &end, int start);

void STD_TrimA(std::string &text);
void STD_TrimW(std::wstring &text);

void STD_RemoveLastCharIfExistA(std::string &text, char c);
void STD_RemoveLastCharIfExistW(std::wstring &text, wchar_t c);
void STD_EnsureLastCharExistA(std::string &text, char c);
void STD_EnsureLastCharExistW(std::wstring &text, wchar_t c);

bool STD_IsNumA(const std::string &text);
bool STD_IsNumW(const std::wstring &text);
int STD_GetNumA(const std::string &text);
int STD_GetNumW(const std::wstring &text);

std::string STD_UrlDecodingA(const std::string &text);

// Allocated with malloc and filled with the given byte; the caller releases it with free.
void *STD_Malloc(size_t size, int fill);

int STD_CompareVerionA(const std::string &a, const std::string &b);

std::string STD_Utf8ToStringA(const std::string &text);
std::string STD_ToUtf8A(const std::string &text);
std::wstring STD_Utf8ToStringW(const std::wstring &text);
std::wstring STD_ToUtf8W(const std::wstring &text);
std::wstring STD_CA2W(const std::string &text);
std::string STD_CW2A(const std::wstring &text);

// A version text split at "." into four 8-bit parts, read with atoi; missing parts stay 0.
class CVerSringCompare
{
public:
    explicit CVerSringCompare(const std::string &version);

    std::string m_strVersion;
    uint8_t m_nPart[4] = {0, 0, 0, 0};
};
