#pragma once

#include <string>

// Runs the one command Deltool knows: removing the folders named in a deletion list, then the list.
class CCommandExecute
{
public:
    CCommandExecute() = default;
    ~CCommandExecute() = default;

    // Calls deleteFile(argument) when the name is "deleteFile" in any case; always returns 0.
    int exeCommand(const char *name, const std::string &argument);
    void deleteFile(const std::string &listPath);
};

// The program's exit code for its argument vector (106 when the argument is missing, empty or has no "|").
int runDeltool(int argc, char *argv[]);
