/*
 * Defines the language key and the scan-over flag with their start values.
 */
#include "AppGlobals.h"

QString g_sAppLanguage = QStringLiteral("English");

bool ScanIsOverFlag = false;
