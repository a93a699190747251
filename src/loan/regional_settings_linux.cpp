#include <clocale>
#include <climits>
#include <string>
#include <utility>

#include "currency_settings.h"
#include "locale_text_linux.h"

namespace loan {
namespace {

// The locale says where the symbol stands (before or after the amount), whether a space
// separates them, and where a negative sign goes. The nearest pattern codes are:
//
//   positive:         no space   space
//     symbol before       0        2      $1.1   $ 1.1
//     symbol after        1        3      1.1$   1.1 $
//
//   negative, by n_sign_posn (0 parentheses, 1 sign before all, 2 sign after all,
//   3 sign just before the symbol, 4 sign just after it):
//                        0    1    2    3    4
//     before, no space   0    1    3    1    2     ($1.1) -$1.1 $1.1- -$1.1 $-1.1
//     after,  no space   4    5    7    6    7     (1.1$) -1.1$ 1.1$- 1.1-$ 1.1$-
//     before, space     14    9   11    9   12     ($ 1.1) -$ 1.1 $ 1.1- -$ 1.1 $ -1.1
//     after,  space     15    8   10   13   10     (1.1 $) -1.1 $ 1.1 $- 1.1- $ 1.1 $-
//
// Either kind of separating space (sep_by_space 1 or 2) counts as a space.
constexpr int kPositive[2][2] = {{0, 2}, {1, 3}};
constexpr int kNegative[4][5] = {
    {0, 1, 3, 1, 2}, {4, 5, 7, 6, 7}, {14, 9, 11, 9, 12}, {15, 8, 10, 13, 10}};

bool Defined(char value) { return value != CHAR_MAX; }

// A locale text in UTF-8, or `fallback` when it is missing, empty (where empty means
// undefined) or not convertible from the locale's character set.
std::string Text(const char* text, const Utf8Converter& toUtf8, bool emptyIsUndefined,
                 std::string fallback) {
    if (text == nullptr || (emptyIsUndefined && *text == '\0')) return fallback;
    auto converted = toUtf8(text);
    return converted ? std::move(*converted) : fallback;
}

int Row(char csPrecedes, char sepBySpace) {
    return (csPrecedes ? 0 : 1) + (sepBySpace ? 2 : 0);
}

}  // namespace

CurrencySettings RegionalCurrencySettings() {
    CurrencySettings settings;
    const std::lconv* conv = std::localeconv();
    if (conv == nullptr) return settings;

    // The locale's texts are in its own character set; money texts are UTF-8 whatever it is.
    const Utf8Converter toUtf8(MonetaryCodeset());
    settings.symbol = Text(conv->currency_symbol, toUtf8, false, std::move(settings.symbol));
    settings.thousandsSeparator =
        Text(conv->mon_thousands_sep, toUtf8, true, std::move(settings.thousandsSeparator));
    settings.decimalSeparator =
        Text(conv->mon_decimal_point, toUtf8, true, std::move(settings.decimalSeparator));
    if (Defined(conv->p_cs_precedes) && Defined(conv->p_sep_by_space)) {
        const int row = Row(conv->p_cs_precedes, conv->p_sep_by_space);
        settings.positivePattern = kPositive[row % 2][row / 2];
    }
    // char is signed on some machines and unsigned on others.
    const int signPosition = static_cast<int>(conv->n_sign_posn);
    if (Defined(conv->n_cs_precedes) && Defined(conv->n_sep_by_space) &&
        Defined(conv->n_sign_posn) && signPosition >= 0 && signPosition <= 4) {
        settings.negativePattern =
            kNegative[Row(conv->n_cs_precedes, conv->n_sep_by_space)][signPosition];
    }
    return settings;
}

}  // namespace loan
