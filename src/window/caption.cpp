/*
 * Measures the caption in the label's current font and margins, so both must be set before the
 * call.
 */
#include "caption.h"

#include <QLabel>

void setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    const QFontMetrics metrics = label->fontMetrics();
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    const QMargins margins = label->contentsMargins();
    // Read before the resize changes the width: x 50 and width 40, resized to 30, move to x 60.
    const QRect before = label->geometry();
    label->resize(metrics.horizontalAdvance(measured) + margins.left() + margins.right(),
                  metrics.height() + margins.top() + margins.bottom());
    // Laid out right to left, the label keeps its right edge instead.
    if (label->isRightToLeft())
        label->move(before.x() + before.width() - label->width(), before.y());
}
