/*
 * Builds both fonts from one family name, under which the substitutes are also registered, so that
 * a request for the missing family reaches them.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QFont fontOfPixels(int pixels) {
    QFont font(windowFontFamily());
    // Pixels, unlike points, do not vary with the screen's DPI.
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

void registerFontSubstitutes() {
    const QString family = windowFontFamily();
    if (!QFontDatabase::hasFamily(family)) {
        // Tried in this order.
        const QStringList substitutes{QString::fromLatin1("Liberation Sans"),
                                      QString::fromLatin1("Arial"), QString::fromLatin1("DejaVu Sans")};
        QFont::insertSubstitutions(family, substitutes);
    }
}

QFont windowFont() { return fontOfPixels(11); }

QFont linkFont() {
    QFont font = fontOfPixels(13);
    font.setUnderline(true);
    return font;
}
