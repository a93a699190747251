#include "fonts.h"

// The family the window was laid out in; where it is absent (as on most desktops), Liberation
// Sans stands in with the same widths.
QString windowFontFamily() { return QStringLiteral("MS Sans Serif"); }
