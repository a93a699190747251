#include "text_units.h"

#include <vector>

namespace {

struct Span {
    int start;
    int end;
};

std::vector<Span> unitsOf(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = int(text.size());
    std::vector<Span> units;
    switch (boundary) {
        case QAccessible::CharBoundary:
            for (int i = 0; i < length; ++i) units.push_back({i, i + 1});
            break;
        case QAccessible::WordBoundary:
            // From the start of one word to the start of the next: a run of non-space
            // characters with the spaces after it. Spaces before the first word are in none.
            for (int i = 0; i < length;) {
                if (text.at(i).isSpace()) {
                    ++i;
                    continue;
                }
                const int start = i;
                while (i < length && !text.at(i).isSpace()) ++i;
                while (i < length && text.at(i).isSpace()) ++i;
                units.push_back({start, i});
            }
            break;
        default:  // a sentence: the whole text, when there is any
            if (length > 0) units.push_back({0, length});
            break;
    }
    return units;
}

// A line (and its like) is the whole text wherever the caret may stand, the end included,
// even in an empty field; characters, words and sentences hold only the offsets inside them.
bool isWholeText(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

}  // namespace

TextUnit textUnit(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  UnitPlace place) {
    const int length = int(text.size());
    if (offset < 0 || offset > length) return {};
    if (isWholeText(boundary)) {
        if (place != UnitPlace::At) return {};  // a one-line text has nothing before or after
        return {text, 0, length};
    }
    const Span* found = nullptr;
    const auto units = unitsOf(text, boundary);
    for (const Span& unit : units) {
        if (place == UnitPlace::At && unit.start <= offset && offset < unit.end) found = &unit;
        if (place == UnitPlace::Before && unit.end <= offset) found = &unit;  // the last one
        if (place == UnitPlace::After && unit.start > offset && found == nullptr) found = &unit;
    }
    if (found == nullptr) return {};
    return {text.mid(found->start, found->end - found->start), found->start, found->end};
}

QString SingleLineText::answer(int offset, QAccessible::TextBoundaryType boundaryType,
                               UnitPlace place, int* startOffset, int* endOffset) const {
    const TextUnit unit = textUnit(readableText(), offset, boundaryType, place);
    *startOffset = unit.start;
    *endOffset = unit.end;
    return unit.text;
}

QString SingleLineText::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    return readableText().mid(startOffset, endOffset - startOffset);
}

QString SingleLineText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return answer(offset, boundaryType, UnitPlace::Before, startOffset, endOffset);
}

QString SingleLineText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return answer(offset, boundaryType, UnitPlace::After, startOffset, endOffset);
}

QString SingleLineText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    return answer(offset, boundaryType, UnitPlace::At, startOffset, endOffset);
}

int SingleLineText::characterCount() const { return int(readableText().size()); }

QString SingleLineText::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
