#pragma once

#include <QAccessibleWidget>

#include "text_units.h"

class QComboBox;

// A drop-down list as assistive tools read it: a combo box named by its current item, its list
// as its one child, open and press as its actions, and its current item as a read-only text,
// which is where screen readers look for a combo box's value. Every change of item is sent as
// a change of that text.
class ComboAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ComboAccessible(QComboBox* combo);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // QAccessibleTextInterface: the current item, read only.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override;

protected:
    QString readableText() const override;

private:
    QComboBox* comboBox() const;
};
