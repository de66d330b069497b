/*
 * Wraps an iniparser dictionary that is loaded from one file, read and changed through
 * "section:key" names, and written back to that same file. Until a load succeeds, getters give
 * their defaults and setters and save do nothing. The object alone owns the dictionary and frees
 * it on a later successful load and on destruction.
 */
#include "IniObj.h"

#include "iniparser_patch.h"
#include "std_file.h"
#include "std_path.h"
#include "std_str.h"

CIniObj::CIniObj() = default;

CIniObj::~CIniObj()
{
    unload();
}

bool CIniObj::load(std::string path)
{
    STD_PATH_FormatA(path);
    if (!STD_PATH_ExistA(path)) {
        STD_PATH_FormatA(path);
        if (FILE *created = STD_FILE_OpenA(path, "w")) {
            fclose(created);
        }
    }
    dictionary *dict = IniPatch::iniparser_load(path.c_str());
    // On failure the earlier dictionary and path stay as they were.
    if (!dict) {
        return false;
    }
    // A second load replaces the first dictionary, which is released rather than lost.
    unload();
    m_pDict = dict;
    m_strPath = path;
    return true;
}

void CIniObj::unload()
{
    if (m_pDict) {
        iniparser_freedict(m_pDict);
        m_pDict = nullptr;
    }
}

void CIniObj::save()
{
    if (!m_pDict) {
        return;
    }
    // Opening with "w" empties the file before the dump writes it again.
    if (FILE *file = STD_FILE_OpenA(m_strPath, "w")) {
        IniPatch::iniparser_patch_dump_ini(m_pDict, file);
        fclose(file);
    }
}

bool CIniObj::formatIniKey(const char *section, const char *key, std::string &name)
{
    if (!section || *section == '\0') {
        return false;
    }
    if (!key) {
        name = section;
        return true;
    }
    // Section "Main" and key "Size" give "Main:Size"; an empty key gives "Main:".
    name = STD_FormatA("%s:%s", section, key);
    return true;
}

int CIniObj::getIni_int(const std::string &section, const std::string &key, int defaultValue)
{
    std::string name;
    if (!m_pDict || !formatIniKey(section.c_str(), key.c_str(), name)) {
        return defaultValue;
    }
    return iniparser_getint(m_pDict, name.c_str(), defaultValue);
}

std::string CIniObj::getIni_string(const std::string &section, const std::string &key, const std::string &defaultValue)
{
    std::string name;
    if (!m_pDict || !formatIniKey(section.c_str(), key.c_str(), name)) {
        return defaultValue;
    }
    const char *value = iniparser_getstring(m_pDict, name.c_str(), defaultValue.c_str());
    return value ? std::string(value) : defaultValue;
}

bool CIniObj::setIni_int(const std::string &section, const std::string &key, int value)
{
    // 42 is stored as the text "42".
    return setIni_string(section, key, STD_FormatA("%d", value));
}

bool CIniObj::setIni_string(const std::string &section, const std::string &key, const std::string &value)
{
    std::string name;
    if (!m_pDict || !formatIniKey(section.c_str(), key.c_str(), name)) {
        return false;
    }
    // iniparser_set reports success with 0.
    return iniparser_set(m_pDict, name.c_str(), value.c_str()) == 0;
}
