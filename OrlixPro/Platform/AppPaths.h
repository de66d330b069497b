#pragma once

#include <QString>

// Where the program's files live on Linux.
//
// "Beside the executable" is the program's own folder, or the folder named by the environment
// variable ORLIX_APP_DIR (tests, read-only installs). Bundle-relative paths such as
// "../Resources/..." and "../Info.plist" resolve against that folder; the build lays out bin/ and
// Resources/ so they resolve unchanged.
//
// Files that live in the user's macOS Library folder keep their names and move to the XDG folders:
// "Library/Preferences/X" goes to $XDG_CONFIG_HOME/X (default ~/.config/X) and
// "Library/Application Support/X" to $XDG_DATA_HOME/X (default ~/.local/share/X).
class AppPaths
{
public:
    // The folder beside the executable, without a trailing separator.
    static QString appDir();
    // appDir() joined with a relative name such as "clean.ini" or "../Resources/language/main".
    static QString besideExecutable(const QString &relative);

    static QString configHome();
    static QString dataHome();

    // A path below the user's macOS home folder ("/Library/Preferences/x.plist" or
    // "Library/Application Support/corvane/backup/") mapped to its Linux place. Paths outside the
    // two Library folders stay below the home folder.
    static QString fromMacHome(const QString &homeRelative);
    // $XDG_CONFIG_HOME/fileName: the place of a file of the macOS Preferences folder.
    static QString preferencesFile(const QString &fileName);
    // The maker's data folder, $XDG_DATA_HOME/corvane: lower case, as the backup and temporary
    // folders below it are spelt.
    static QString makerDataDir();
    // The application's data folder, makerDataDir()/<application name>, following XDG_DATA_HOME
    // also in tests.
    static QString appDataDir();
    // Earlier versions kept the application's data folder below "Corvane" (the organisation name).
    // Moves what is found there to appDataDir(), without overwriting: a file that already exists at
    // the new place stays as it is, and its old copy stays behind in the old folder. Old folders
    // left empty are removed, so the move happens once. Call before anything reads appDataDir().
    static void moveLegacyAppDataDir();

    // Creates the folder that will hold filePath (with its parents). True when it exists afterwards.
    static bool ensureParentDir(const QString &filePath);
};
