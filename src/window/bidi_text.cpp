#include "bidi_text.h"

namespace {

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

}  // namespace

QString isolatedLeftToRight(const QString& text) {
    if (text.isEmpty()) return text;  // nothing to keep in order, and no marks left alone
    return QChar(kLeftToRightIsolate) + text + QChar(kPopDirectionalIsolate);
}
