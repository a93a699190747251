#pragma once

#include <QColor>

// WCAG 2.1's contrast ratio of two colours, 1 to 21, from their relative luminances.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast WCAG 2.1 asks of normal text (criterion 1.4.3).
inline constexpr double kMinimumTextContrast = 4.5;

// The link's text colour on `window`: pure blue on a light window (lightness one half or
// more); on a dark one the palette's own link colour where it keeps the minimum contrast,
// else that colour lightened (or, where white cannot reach it, darkened) until it does.
QColor linkColourOn(const QColor& window, const QColor& paletteLink);
