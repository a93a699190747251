#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");

QFont fontOfPixels(int pixels) {
    QFont font(kFamily);
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

void registerFontSubstitutes() {
    if (!QFontDatabase::hasFamily(kFamily)) {
        const QStringList substitutes{QString::fromLatin1("Liberation Sans"),
                                      QString::fromLatin1("Arial"), QString::fromLatin1("DejaVu Sans")};
        QFont::insertSubstitutions(kFamily, substitutes);
    }
}

QFont windowFont() { return fontOfPixels(11); }

QFont linkFont() {
    QFont font = fontOfPixels(13);
    font.setUnderline(true);
    return font;
}
