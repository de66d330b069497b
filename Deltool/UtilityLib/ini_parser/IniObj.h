#pragma once

#include <string>

#include <iniparser.h>

// One ini file read into an iniparser dictionary. Section and key names are matched without regard to
// case; values keep theirs.
class CIniObj
{
public:
    CIniObj();
    ~CIniObj();
    CIniObj(const CIniObj &) = delete;
    CIniObj &operator=(const CIniObj &) = delete;

    // Reads the file, creating it empty first when it does not exist. False when nothing could be read.
    bool load(std::string path);
    void unload();
    // Writes the dictionary back to the loaded path; a file that cannot be opened is not reported.
    void save();

    static bool formatIniKey(const char *section, const char *key, std::string &name);

    int getIni_int(const std::string &section, const std::string &key, int defaultValue);
    std::string getIni_string(const std::string &section, const std::string &key, const std::string &defaultValue);
    bool setIni_int(const std::string &section, const std::string &key, int value);
    bool setIni_string(const std::string &section, const std::string &key, const std::string &value);

private:
    std::string m_strPath;
    dictionary *m_pDict = nullptr;
};
