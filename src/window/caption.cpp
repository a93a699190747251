#include "caption.h"

#include <QLabel>

void setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    const QFontMetrics metrics = label->fontMetrics();
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    const QMargins margins = label->contentsMargins();
    label->resize(metrics.horizontalAdvance(measured) + margins.left() + margins.right(),
                  metrics.height() + margins.top() + margins.bottom());
}
