/*
 * Turns the program's single argument, a "|"-separated text such as "-deleteFile|/tmp/list.ini",
 * into the removal of each folder an ini list names and then of the list itself. runDeltool checks
 * and splits the argument, exeCommand dispatches by name, and deleteFile reads the list through
 * CIniObj.
 */
#include "CommandExecute.h"

#include "IniObj.h"
#include "std_file.h"
#include "std_path.h"
#include "std_ps.h"
#include "std_str.h"

#include <vector>

namespace {

const int kExitBadArgument = 106;

} // namespace

int CCommandExecute::exeCommand(const char *name, const std::string &argument)
{
    if (name && STD_CompareNoCaseA(name, "deleteFile") == 0) {
        deleteFile(argument);
    }
    return 0;
}

void CCommandExecute::deleteFile(const std::string &listPath)
{
    CIniObj ini;
    // An unreadable list leaves the object without a dictionary; every lookup then gives its default.
    ini.load(listPath);
    // Entries are numbered from 1 up to Counts: with Counts = 2 the keys temp1 and temp2 are read,
    // and a missing or zero count removes no folder.
    const int count = ini.getIni_int("DELETE_DIR", "Counts", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string key = STD_FormatA("temp%d", i);
        const std::string folder = ini.getIni_string("DELETE_DIR", key, "");
        STD_FILE_DeleteDirA(folder);
        ps_sleep(1000);
    }
    // The list goes only after every folder entry has been tried, whatever each removal returned.
    std::string normalisedList = listPath;
    STD_PATH_FormatA(normalisedList);
    STD_FILE_DeleteFileA(normalisedList);
}

int runDeltool(int argc, char *argv[])
{
    if (argc < 2 || !argv[1]) {
        return kExitBadArgument;
    }
    const std::string argument = argv[1];
    if (argument.empty() || argument.find('|') == std::string::npos) {
        return kExitBadArgument;
    }
    std::vector<std::string> tokens;
    STD_SplitA(argument, "|", tokens);
    for (size_t i = 0; i < tokens.size(); ++i) {
        std::string token = tokens[i];
        STD_ToLower(token);
        // The text after the flag is lower-cased as well, so "-DeleteFile|/tmp/List.ini" opens
        // "/tmp/list.ini"; a flag in last place passes empty text, and only the first flag acts.
        std::string following = i + 1 < tokens.size() ? tokens[i + 1] : std::string();
        STD_ToLower(following);
        if (token == "-deletefile") {
            CCommandExecute command;
            command.exeCommand("deleteFile", following);
            break;
        }
    }
    return 0;
}
