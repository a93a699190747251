/*
 * Builds the window's two fonts from one family, sized in pixels like the window's layout, and
 * names other families for Qt to use where that one is not installed.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

QFont FontOfPixels(int pixels) {
    QFont font(kFamily);
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

void RegisterFontSubstitutes() {
    // The font database needs a QGuiApplication, so create that first.
    if (!QFontDatabase::hasFamily(kFamily)) {
        const QStringList substitutes{QString::fromLatin1("Liberation Sans"),
                                      QString::fromLatin1("Arial"), QString::fromLatin1("DejaVu Sans")};
        QFont::insertSubstitutions(kFamily, substitutes);
    }
}

QFont WindowFont() { return FontOfPixels(11); }

QFont LinkFont() {
    QFont font = FontOfPixels(13);
    font.setUnderline(true);
    return font;
}
