#pragma once

#include <QString>

// The key of the installed translation ("English" until the language loader sets it at start-up);
// it names the per-language link file. Set once on the GUI thread before anything reads it.
extern QString g_sAppLanguage;

// False while a scan of Erase Deleted Files or Erase Private Data runs, true once the result browser
// has presented the scan's result. Category boxes and viewers refuse ticks while it is false.
extern bool ScanIsOverFlag;
