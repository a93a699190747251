#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

// The units of a one-line text as assistive tools ask for them (characters, words, sentences,
// lines, paragraphs, or the whole text), answered from the text alone. A word runs from the
// start of one run of non-space characters to the start of the next, as AT-SPI's word-start
// boundary has it, so that a screen reader moving by word hears the word it crossed; a
// sentence, a line and a paragraph are the whole text. Offsets run from 0 to the text's
// length; any other offset has no unit.
struct TextUnit {
    QString text;
    int start = -1;  // -1, -1 with an empty text where there is no such unit
    int end = -1;
};

enum class UnitPlace { At, Before, After };

TextUnit textUnit(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  UnitPlace place);

// The reading half of a one-line text's accessible interface, answered from its text alone:
// the units above, and one attribute run without attributes over the whole text, wherever it
// is asked for (a screen reader builds the spoken line from those runs).
class SingleLineText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    // The text as a reader may hear it.
    virtual QString readableText() const = 0;

private:
    QString answer(int offset, QAccessible::TextBoundaryType boundaryType, UnitPlace place,
                   int* startOffset, int* endOffset) const;
};

// A one-line text that a reader reads but cannot change, point into or scroll: the parts of the
// interface that only an editable, drawn text has answer nothing.
class ReadOnlyText : public SingleLineText {
public:
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};
