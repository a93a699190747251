#pragma once

#include <QFont>

// The window's font, "MS Sans Serif" at 11 pixels, and the link's, at 13 pixels. Where the
// family is absent, the metric-close Liberation Sans stands in.
void registerFontSubstitutes();
QFont windowFont();
QFont linkFont();
