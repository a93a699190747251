/*
 * Lets assistive tools read and edit a QLineEdit, with each answer taken from the widget at the
 * moment of the request. Reading goes through readableText(), which yields nothing unless the echo
 * mode is Normal, so the value, the text and the character extents are withheld together. The
 * edits all end in replaceText(), which works through the widget's own selection and therefore
 * moves the caret.
 */
#include "line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "text_units.h"

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

// The cast needs no check, as the constructor accepts nothing but a QLineEdit.
QLineEdit* LineEditAccessible::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::readableText() const {
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Asked anew at each request, so a field that turns read-only stops offering the editing
    // interface while its text stays readable.
    if (type == QAccessible::EditableTextInterface && !lineEdit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = lineEdit()->isReadOnly();
    state.editable = !state.readOnly;
    // Any echo mode but Normal counts, the same test by which readableText() withholds the text.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return readableText();
    return QAccessibleWidget::text(kind);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, numbered 0; for another number, or with nothing
    // selected, both offsets stay 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return lineEdit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    // QLineEdit takes a start and a length, not an end: offsets 2 and 5 become start 2, length 3.
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return lineEdit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

// QLineEdit tells which caret position lies nearest a point, not where a character stands.
// The caret moves from one position to the next halfway across a character, so the first x
// that gives position offset + 1 lies half the character's width past its left edge.
QRect LineEditAccessible::characterRect(int offset) const {
    const QString text = readableText();
    if (offset < 0 || offset >= text.size()) return {};
    QLineEdit* edit = lineEdit();
    const QFontMetrics metrics(edit->font());
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    const int middle = edit->height() / 2;
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, middle)) > offset) {
            const int top = (edit->height() - metrics.height()) / 2;
            // For a character 8 pixels wide with its left edge at 20, the caret position changes
            // at x = 24, and 24 - 8 / 2 gives 20 back.
            const QRect rect(x - width / 2, top, width, metrics.height());
            return QRect(edit->mapToGlobal(rect.topLeft()), rect.size());
        }
    }
    return {};  // scrolled out of sight
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = lineEdit()->mapFromGlobal(point);
    // Inside the field the result is a caret position, so a point past the last character gives
    // the text's length.
    if (!lineEdit()->rect().contains(local)) return -1;
    return lineEdit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The end comes first and the start last, so the start is the one in sight when the two don't
    // fit together, and the caret stays there.
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* edit = lineEdit();
    if (edit->isReadOnly()) return;
    const int length = int(edit->text().size());
    // The start is clamped first because it is the lower bound for the end. In a text of 5,
    // offsets 3 and 9 become 3 and 5, while 4 and 2 become 4 and 4, a plain insertion.
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    // Through the selection, as typing would: the validator, the undo stack and the change
    // signals all take part.
    edit->setSelection(startOffset, endOffset - startOffset);
    // Replaces what is selected; with an empty text it only deletes, which is how deleteText()
    // works.
    edit->insert(text);
}
