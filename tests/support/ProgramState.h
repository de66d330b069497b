#pragma once

#include "CoreState.h"

class QString;

// Every piece of program state a test can change, back to what a fresh process holds: the core's
// (ResetCoreState) and that of the screens: scripted dialog answers and the dialogs recorded, the
// erase level, the restart flag, the tab lock of a window still open, the translation a test
// installed, the scan flags, the export folder's hooks, the captures of the picture downloads and of
// the web links opened.
// A test calls it before each case and after it; a new global of the program is reset here, once.
void ResetProgramState(Phone phone = Phone::Reset);

// Installs the translation file as the start-up does for language, with Qt's own translation for
// that language beside it, and sets g_sAppLanguage to it; false when the file does not load.
// ResetProgramState removes both translations again.
bool InstallTranslation(const QString &file, const QString &language);
