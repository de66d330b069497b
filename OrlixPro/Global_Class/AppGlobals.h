#pragma once

#include <QString>

// The key of the installed translation ("English" until the language loader sets it at start-up);
// it names the per-language link file. Set once on the GUI thread before anything reads it.
extern QString g_sAppLanguage;
