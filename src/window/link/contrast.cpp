/*
 * Chooses a legible link colour by measuring luminance contrast. Channels are made linear,
 * weighted into a luminance and compared as a ratio; linkColourOn then tries ever stronger mixes
 * of the palette's colour until one passes.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; equal colours
    // give 1, and the 0.05 keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor linkColourOn(const QColor& window, const QColor& paletteLink) {
    if (window.lightnessF() >= 0.5) return QColor(Qt::blue);
    if (contrastRatio(paletteLink, window) >= kMinimumTextContrast) return paletteLink;
    // One of white and black always reaches 4.5 : 1 against any colour.
    const QColor toward = contrastRatio(Qt::white, window) >= kMinimumTextContrast
                              ? QColor(Qt::white)
                              : QColor(Qt::black);
    // The smallest passing step wins, to stay near the palette's hue. Pure blue on black starts at
    // about 2.4; step 7 (35% white) gives about 4.3, step 8 (40%) about 4.9 and is returned.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(paletteLink, toward, step / 20.0);
        if (contrastRatio(candidate, window) >= kMinimumTextContrast) return candidate;
    }
    return toward;
}
