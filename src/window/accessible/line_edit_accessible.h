#pragma once

#include <QAccessibleWidget>

#include "text_units.h"

class QLineEdit;

// A line edit as assistive tools read and edit it, answered from QLineEdit's public API: its
// text by character, word and line at every offset (each request answers at once), one
// attribute run over the whole text, caret, selection, character extents and typing.
class LineEditAccessible : public QAccessibleWidget,
                           public SingleLineText,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    // The text, or nothing for a password.
    QString readableText() const override;

private:
    QLineEdit* lineEdit() const;
};
