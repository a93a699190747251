#pragma once

#include <QAccessible>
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

// The same, as the text interface answers: the unit's text, its bounds through the pointers.
QString textUnit(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                 UnitPlace place, int* startOffset, int* endOffset);
