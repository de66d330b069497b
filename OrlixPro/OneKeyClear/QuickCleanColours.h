#pragma once

#include <QColor>

// The quick-cleanup pages' button text colours: the skin's blue at rest, white on hover and press.
namespace QuickCleanColours {
inline const QColor kBlue(41, 144, 255);
inline const QColor kWhite(255, 255, 255);
} // namespace QuickCleanColours
