#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;

namespace report {

// Figures in one font (kerning off, so that a figure is as wide as the sum of its characters),
// measured and drawn from the advances of their characters, each measured once: cheaper than
// laying out every cell's text.
//
// On a picture (a print preview's page) the characters the font lacks (the regional "￥",
// which comes from a fallback font) go as their outlines: a picture places a run of another
// font by the ascent of the painter's, which would drop them below the baseline.
class FigureWriter {
  public:
    explicit FigureWriter(const QFont& font);

    double widthOf(const QString& figure);
    // Draws FIGURE left to right from ORIGIN on its baseline, in the painter's pen, as
    // drawText draws it at a point.
    void draw(QPainter& painter, const QPointF& origin, const QString& figure);

  private:
    double advanceOf(QChar c);
    bool lacks(QChar c);

    QFont font;
    QFontMetricsF metrics;
    QRawFont own;  // the font itself, without its fallbacks
    QHash<char16_t, double> advances;
    QHash<char16_t, QPainterPath> outlines;  // of the characters it lacks, on a baseline at 0
};

}  // namespace report
