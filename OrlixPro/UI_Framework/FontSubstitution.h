#pragma once

// The screens name the families "Avenir", "Segoe UI", "Lucida Grande" and "Tahoma", which Linux does
// not have; each is substituted with DejaVu Sans so text keeps one consistent look.
void InstallFontSubstitutions();
