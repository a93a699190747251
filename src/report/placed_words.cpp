#include "placed_words.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

namespace report {
namespace {

// TEXT laid out on one line in the painter's font and direction, as drawText lays it out.
struct LaidOut {
    LaidOut(QPainter& painter, const QString& text, Qt::Alignment alignment, double width)
        : layout(text, painter.font(), painter.device()) {
        QTextOption option(alignment);
        option.setTextDirection(painter.layoutDirection());
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(width);
        layout.endLayout();
    }

    QTextLayout layout;
    QTextLine line;
};

// As drawText takes FLAGS: left and right are the leading and trailing edges.
Qt::Alignment leadingAlignment(const QPainter& painter, int flags) {
    Qt::Alignment alignment = Qt::Alignment(flags & Qt::AlignHorizontal_Mask);
    if (!(alignment & (Qt::AlignRight | Qt::AlignHCenter))) alignment |= Qt::AlignLeft;
    if (painter.layoutDirection() == Qt::RightToLeft && !(alignment & Qt::AlignAbsolute) &&
        (alignment & (Qt::AlignLeft | Qt::AlignRight)))
        alignment ^= Qt::AlignLeft | Qt::AlignRight;
    return alignment;
}

// Whether a run of TEXT comes from a font whose ascent is not that of the painter's font: a
// picture would place that run by the wrong ascent.
bool takesAnotherAscent(const LaidOut& text, QPainter& painter) {
    const double ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
    const QList<QGlyphRun> runs = text.layout.glyphRuns();
    return std::any_of(runs.cbegin(), runs.cend(), [ascent](const QGlyphRun& run) {
        return qAbs(run.rawFont().ascent() - ascent) > 0.5;
    });
}

void drawOutlines(QPainter& painter, const QRectF& area, const LaidOut& text) {
    const double top = area.top() + (area.height() - text.line.height()) / 2;
    for (const QGlyphRun& run : text.layout.glyphRuns())
        painter.drawGlyphRun(QPointF(area.left(), top), run);
}

}  // namespace

void drawPlacedWords(QPainter& painter, const QRectF& area, int flags, const QString& text) {
    if (painter.paintEngine()->type() == QPaintEngine::Picture) {
        const LaidOut laidOut(painter, text, leadingAlignment(painter, flags), area.width());
        if (painter.layoutDirection() == Qt::RightToLeft || takesAnotherAscent(laidOut, painter)) {
            drawOutlines(painter, area, laidOut);
            return;
        }
    }
    painter.drawText(area, flags | Qt::AlignVCenter | Qt::TextDontClip, text);
}

}  // namespace report
