/*
 * Measures short texts as the sum of cached character advances and draws them, splitting a text
 * into runs only where a picture would misplace some of its characters. The advances are filled in
 * on first use for the font given at construction, so mixed runs move on by the same widths that
 * widthOf reports. Drawing sets neither font nor pen: the painter must already carry that same
 * font.
 */
#include "figure_writer.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

namespace report {

FigureWriter::FigureWriter(const QFont& font)
    : font(font), metrics(font), own(QRawFont::fromFont(font)) {}

double FigureWriter::advanceOf(QChar c) {
    auto found = advances.constFind(c.unicode());
    if (found == advances.cend())
        found = advances.insert(c.unicode(), metrics.horizontalAdvance(c));
    return *found;
}

bool FigureWriter::lacks(QChar c) { return !own.supportsCharacter(c); }

double FigureWriter::widthOf(const QString& figure) {
    double width = 0;
    for (const QChar c : figure) width += advanceOf(c);
    return width;
}

void FigureWriter::draw(QPainter& painter, const QPointF& origin, const QString& figure) {
    const bool picture = painter.paintEngine()->type() == QPaintEngine::Picture;
    if (!picture ||
        std::none_of(figure.cbegin(), figure.cend(), [this](QChar c) { return lacks(c); })) {
        painter.drawText(origin, figure);
        return;
    }
    // Runs of the font's own characters as text, the others as outlines, each at its advance.
    double x = origin.x();
    // With "￥12" in a font without "￥", the first pass fills "￥" as an outline and the second
    // writes "12" one advance further right. A run holds at least one character, so the loop ends.
    for (qsizetype start = 0; start < figure.size();) {
        const bool foreign = lacks(figure[start]);
        qsizetype end = start + 1;
        while (end < figure.size() && lacks(figure[end]) == foreign) ++end;
        const QString run = figure.mid(start, end - start);
        if (foreign) {
            for (const QChar c : run) {
                auto found = outlines.constFind(c.unicode());
                if (found == outlines.cend()) {
                    QPainterPath outline;
                    outline.addText(QPointF(0, 0), font, QString(c));
                    found = outlines.insert(c.unicode(), outline);
                }
                // The cached outline sits at the origin and is moved for each use; the pen's brush
                // gives it the colour of the text beside it.
                painter.fillPath(found->translated(x, origin.y()), painter.pen().brush());
                x += advanceOf(c);
            }
        } else {
            painter.drawText(QPointF(x, origin.y()), run);
            x += widthOf(run);
        }
        start = end;
    }
}

}  // namespace report
