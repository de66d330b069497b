#pragma once

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

// The skin as start-up fills it, for widget tests.
inline void SetUpTestSkin()
{
    InstallFontSubstitutions();
    g_bIsCurrent4k = false;
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
}
