/*
 * Measures the caption in the label's current font, so the font must be set before the call.
 */
#include "caption.h"

#include <QLabel>

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    const QFontMetrics metrics = label->fontMetrics();
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    label->resize(metrics.horizontalAdvance(measured), metrics.height());
}
