#include "fonts.h"

// "MS Sans Serif" is a bitmap font on Windows: it does not grow with the display's scale, and
// DirectWrite, Qt's font engine there, does not draw bitmap fonts at all. Microsoft Sans Serif,
// which every Windows 10 and 11 has, is its scalable twin, with the widths the window was laid
// out in.
QString windowFontFamily() { return QStringLiteral("Microsoft Sans Serif"); }
