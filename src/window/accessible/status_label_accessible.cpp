#include "status_label_accessible.h"

#include <QLabel>

StatusLabelAccessible::StatusLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

void* StatusLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void StatusLabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

// The name the window gives it: the shown text without the marks that only steer drawing.
QString StatusLabelAccessible::readableText() const {
    return QAccessibleWidget::text(QAccessible::Name);
}
