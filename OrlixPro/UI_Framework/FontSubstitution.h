#pragma once

#include <QString>

// The family that stands in for the screens' fonts on Linux.
QString SubstituteFontFamily();

// The screens name the families "Avenir", "Segoe UI", "Lucida Grande" and "Tahoma", which Linux does
// not have; each is substituted with Liberation Sans, whose glyph widths are close to theirs, so labels
// sized for those fonts keep their room (the wider DejaVu Sans overflowed the tabs).
void InstallFontSubstitutions();
