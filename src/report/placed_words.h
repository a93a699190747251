#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace report {

// Draws TEXT in AREA with the painter's font and direction, aligned by FLAGS (drawText's
// alignment flags), centred on the area's height and not cut at its edges: an area only places
// its text, and a fallback font (Japanese, Chinese) stands taller than the report's own.
//
// On a picture (a print preview's page) the text goes as the outlines of its glyphs where it
// would be played back away from where it was laid out: a picture plays each run of text back
// left to right, which moves the spaces and marks at the ends of right-to-left runs, and places
// a run by the ascent of the painter's font, which drops a run of a taller fallback font below
// its line and under the words beneath it.
void drawPlacedWords(QPainter& painter, const QRectF& area, int flags, const QString& text);

}  // namespace report
