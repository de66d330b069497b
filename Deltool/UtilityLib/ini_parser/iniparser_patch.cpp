/*
 * Reads an ini file line by line into an iniparser dictionary and writes such a dictionary back
 * out. iniparser_load strips each line, drops blank and ";" lines, and hands the rest to
 * classifyLine, which lower-cases section and key names and extracts the value; each value is
 * stored as "section:key" under the last section seen. The writer groups those names by section
 * again and quotes values, through writtenValue, in the forms classifyLine accepts, so values with
 * space at the ends, ";" or "#" load back unchanged.
 */
#include "iniparser_patch.h"

#include "std_str.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <map>
#include <vector>

namespace IniPatch {

namespace {

// Every buffer holds 1023 characters plus the terminator, matching the 1023 widths in the sscanf
// patterns.
const int kLineSize = 1024;

enum class LineKind { Comment, Section, Value, Error };

// The library keeps its error hook to itself, so the loader reports through this one, which does what the
// library's default does: the formatted message goes to standard error.
int reportError(const char *format, ...) __attribute__((format(printf, 1, 2)));

int reportError(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = vfprintf(stderr, format, args);
    va_end(args);
    return written;
}

// Classifies one stripped, non-empty line and fills the section or the key and value it holds.
LineKind classifyLine(const char *input, char *section, char *key, char *value)
{
    char line[kLineSize] = {};
    strncpy(line, input, kLineSize - 1);
    const size_t length = strstrip(line);

    if (line[0] == '#' || line[0] == ';') {
        return LineKind::Comment;
    }
    // The line is non-empty here, so length - 1 is in range; "[ Main ]" gives the section "main".
    if (line[0] == '[' && line[length - 1] == ']') {
        // The name runs from after "[" up to the first "]".
        const char *close = strchr(line + 1, ']');
        const size_t nameLength = static_cast<size_t>(close - (line + 1));
        memcpy(section, line + 1, nameLength);
        section[nameLength] = '\0';
        strstrip(section);
        strlwc(section, section, kLineSize);
        return LineKind::Section;
    }
    // The quoted forms are tried first: in name = "a ; b" the value is a ; b, where the bare form
    // would stop at ";".
    if (sscanf(line, "%1023[^=] = \"%1023[^\"]\"", key, value) == 2
        || sscanf(line, "%1023[^=] = '%1023[^']'", key, value) == 2) {
        // A quoted value is kept exactly as written between the quotes.
        strstrip(key);
        strlwc(key, key, kLineSize);
        return LineKind::Value;
    }
    if (sscanf(line, "%1023[^=] = %1023[^;#]", key, value) == 2) {
        strstrip(key);
        strlwc(key, key, kLineSize);
        strstrip(value);
        // A bare value stops before ";" or "#", so "path = /tmp # note" gives "/tmp"; a value of
        // just "" or '' is blanked here, because the quoted patterns need at least one character
        // between the quotes.
        if (strcmp(value, "\"\"") == 0 || strcmp(value, "''") == 0) {
            value[0] = '\0';
        }
        return LineKind::Value;
    }
    if (sscanf(line, "%1023[^=] = %1023[;#]", key, value) == 2 || sscanf(line, "%1023[^=] %1023[=]", key, value) == 2) {
        // key =, key = ; and key = # all give an empty value.
        strstrip(key);
        strlwc(key, key, kLineSize);
        value[0] = '\0';
        return LineKind::Value;
    }
    return LineKind::Error;
}

// A value that would read back differently when written bare goes between quotes the loader understands.
std::string writtenValue(const std::string &value)
{
    // Empty text is written bare, since "key =" reads back as empty; text with a line break is
    // also left as it is.
    if (value.empty() || value.find('\n') != std::string::npos) {
        return value;
    }
    const bool spaceAtEnds = isspace(static_cast<unsigned char>(value.front()))
        || isspace(static_cast<unsigned char>(value.back()));
    const bool needsQuotes = spaceAtEnds || value.find_first_of(";#") != std::string::npos || value.front() == '"'
        || value.front() == '\'';
    if (!needsQuotes) {
        return value;
    }
    if (value.find('"') == std::string::npos) {
        return "\"" + value + "\"";
    }
    if (value.find('\'') == std::string::npos) {
        return "'" + value + "'";
    }
    // With both quote kinds present no quoting fits, so the value is written bare.
    return value;
}

} // namespace

unsigned strstrip(char *text)
{
    if (!text) {
        return 0;
    }
    size_t length = strlen(text);
    // Trailing space goes first, so "  ab  " becomes "  ab" and then "ab", and 2 is returned.
    while (length > 0 && isspace(static_cast<unsigned char>(text[length - 1]))) {
        --length;
    }
    text[length] = '\0';
    size_t first = 0;
    while (first < length && isspace(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    if (first > 0) {
        memmove(text, text + first, length - first + 1);
    }
    return static_cast<unsigned>(length - first);
}

const char *strlwc(const char *in, char *out, unsigned len)
{
    if (!in || !out || len == 0) {
        return nullptr;
    }
    unsigned i = 0;
    // With len 4, "ABCDE" gives "abc": one place stays for the terminator.
    while (in[i] != '\0' && i < len - 1) {
        out[i] = static_cast<char>(tolower(static_cast<unsigned char>(in[i])));
        ++i;
    }
    out[i] = '\0';
    return out;
}

int iniparser_patch_2017_10_13(char *line)
{
    const unsigned length = strstrip(line);
    if (length == 0) {
        return -2;
    }
    if (line[0] == ';') {
        return -3;
    }
    return 0;
}

dictionary *iniparser_load(const char *ininame)
{
    FILE *in = fopen(ininame, "r");
    if (!in) {
        reportError("iniparser: cannot open %s\n", ininame);
        return nullptr;
    }
    dictionary *dict = dictionary_new(0);
    if (!dict) {
        fclose(in);
        return nullptr;
    }

    char line[kLineSize] = {};
    char section[kLineSize] = {};
    char key[kLineSize] = {};
    char value[kLineSize] = {};
    int lineNumber = 0;
    int errors = 0;

    unsigned char mark[3] = {};
    // When the first three bytes are not the mark, or the file is shorter, reading restarts at the
    // start.
    if (fread(mark, 1, 3, in) != 3 || mark[0] != 0xEF || mark[1] != 0xBB || mark[2] != 0xBF) {
        fseek(in, 0, SEEK_SET);
    }

    // A line longer than the buffer arrives in pieces, each handled as a line of its own.
    while (fgets(line, kLineSize, in)) {
        ++lineNumber;
        // Blank and ";" lines are skipped here; "#" comments go on to classifyLine.
        if (iniparser_patch_2017_10_13(line) != 0) {
            continue;
        }
        int stored = 0;
        switch (classifyLine(line, section, key, value)) {
        case LineKind::Comment:
            break;
        case LineKind::Section:
            // A section is stored as its bare name with a null value, which the writer later
            // skips.
            stored = dictionary_set(dict, section, nullptr);
            break;
        case LineKind::Value: {
            // A key before any section is stored with an empty section part, as ":key".
            const std::string name = std::string(section) + ":" + key;
            stored = dictionary_set(dict, name.c_str(), value);
            break;
        }
        case LineKind::Error:
            reportError("iniparser: syntax error in %s (%d):\n-> %s\n", ininame, lineNumber, line);
            ++errors;
            break;
        }
        memset(line, 0, sizeof(line));
        if (stored < 0) {
            reportError("iniparser: memory allocation failure\n");
            break;
        }
    }
    // One syntax error anywhere discards the whole dictionary, so the caller gets no partial file.
    if (errors != 0) {
        dictionary_del(dict);
        dict = nullptr;
    }
    fclose(in);
    return dict;
}

void iniparser_patch_dump_ini(const dictionary *dict, FILE *file)
{
    if (!dict || !file) {
        return;
    }
    std::map<std::string, std::vector<ST_INI_KEY_VALUE>> sections;
    for (ssize_t i = 0; i < dict->size; ++i) {
        if (!dict->key[i]) {
            continue;
        }
        std::vector<std::string> parts;
        STD_SplitA(dict->key[i], ":", parts);
        // Section entries have no ":" and keys holding a ":" split into more parts; both are left
        // out, so a section without keys is not written.
        if (parts.size() != 2) {
            continue;
        }
        sections[parts[0]].push_back({parts[1], dict->val[i] ? dict->val[i] : ""});
    }
    // std::map orders the sections by name; entries keep the dictionary's order within a section.
    for (const auto &[name, entries] : sections) {
        fprintf(file, "[%s]\n", name.c_str());
        for (const ST_INI_KEY_VALUE &entry : entries) {
            fprintf(file, "%s = %s\n", entry.strKey.c_str(), writtenValue(entry.strValue).c_str());
        }
        fprintf(file, "\n");
    }
}

} // namespace IniPatch
