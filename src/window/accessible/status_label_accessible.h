#pragma once

#include <QAccessibleWidget>

#include "text_units.h"

class QLabel;

// A label of the totals' status area as assistive tools read it: a label named by what it
// shows, with that name as its read-only text too. A screen reader that reads a status bar
// from its labels' texts (Orca 48) passes over a label without one, and would read out only
// the area's name.
class StatusLabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit StatusLabelAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the label's name, read only, without a caret or selection.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    int cursorPosition() const override { return 0; }

protected:
    QString readableText() const override;
};
