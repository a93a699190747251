#pragma once

#include <QFont>

// The window's font, "MS Sans Serif" at 11 pixels (on Windows its scalable twin), and the
// link's, at 13 pixels. Where the family is absent, the metric-close Liberation Sans stands in.
void registerFontSubstitutes();
// The family of both, as the platform names it (font_family_linux.cpp, font_family_windows.cpp).
QString windowFontFamily();
QFont windowFont();
QFont linkFont();
