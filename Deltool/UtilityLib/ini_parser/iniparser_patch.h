#pragma once

#include <cstdio>
#include <string>

#include <iniparser.h>

// One key and its value, as the writer groups them per section.
struct ST_INI_KEY_VALUE
{
    std::string strKey;
    std::string strValue;
};

// Our own ini loader and writer on iniparser's dictionary. They live in a namespace so that the loader never
// clashes with the library's own iniparser_load symbol.
namespace IniPatch {

// Reads an ini file into a new dictionary (released with iniparser_freedict); null when the file cannot be
// opened or holds a syntax error. Skips a UTF-8 byte-order mark and splits over-long lines.
dictionary *iniparser_load(const char *ininame);

// Strips the line in place; -2 when it is then empty, -3 when it begins with ";", else 0.
int iniparser_patch_2017_10_13(char *line);

// Writes every "section:key" entry, grouped per section in byte order of the section names.
void iniparser_patch_dump_ini(const dictionary *dict, FILE *file);

// White space (C library's space class) removed at both ends in place; returns the new length.
unsigned strstrip(char *text);

// Copies the text lower-cased into out (at most len - 1 characters) and terminates it; returns out.
const char *strlwc(const char *in, char *out, unsigned len);

} // namespace IniPatch
