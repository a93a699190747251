#pragma once

#include <QAccessibleWidget>

#include "text_units.h"

class QLabel;

// A label of the totals' status area as assistive tools read it: a label named by what it
// shows, with that name as its read-only text too. A screen reader that reads a status bar
// from its labels' texts (Orca 48) passes over a label without one, and would read out only
// the area's name.
class StatusLabelAccessible : public QAccessibleWidget, public SingleLineText {
public:
    explicit StatusLabelAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the label's name, read only, without a caret or selection.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

protected:
    QString readableText() const override;
};
