#include "money_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace loan {
namespace {

// The currency patterns by code: '$' stands for the symbol, '1' for the number body, '-' for
// the minus sign. Codes out of range fall back to pattern 0.
constexpr std::array<std::string_view, 4> kPositivePatterns{"$1", "1$", "$ 1", "1 $"};
constexpr std::array<std::string_view, 16> kNegativePatterns{
    "($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

constexpr int kSignificantDigits = 18;
constexpr int kPrecision = 8;
constexpr int kDecimals = 2;

// A magnitude as 0.d1d2...dcount × 10^k, rounded for money; count 0 is zero. Only the digits
// that can be shown are kept: at most kPrecision, then '0's.
struct RoundedMagnitude {
    std::array<char, kPrecision + 2> digits;
    int count = 0;
    int k = 0;

    char DigitAt(int position) const { return position >= 0 ? digits[position] : '0'; }
};

constexpr RoundedMagnitude kZero{{'0', '0', '0', '0', '0', '0', '0', '0', '0', '0'}, 0, 0};

RoundedMagnitude RoundForMoney(double magnitude) {
    if (magnitude == 0) return kZero;

    // "d.ddddddddddddddddde±XX[X]": eighteen significant digits, correctly rounded.
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    const char* exponentText = text + 2 + kSignificantDigits;  // the sign after 'e'
    int exponent = 0;
    for (const char* c = exponentText + 1; c < end; ++c) exponent = exponent * 10 + (*c - '0');
    RoundedMagnitude result = kZero;
    result.k = (*exponentText == '-' ? -exponent : exponent) + 1;

    const int keep = std::min(result.k + kDecimals, kPrecision);
    if (keep < 0) return kZero;
    // Digit i + 1 of the expansion stands at text[i + 1] past the point, text[0] before it.
    const auto digit = [&text](int i) { return i == 0 ? text[0] : text[i + 1]; };
    bool carry = digit(keep) >= '5';  // half away from zero
    for (int i = keep - 1; i >= 0; --i) {
        const char d = digit(i);
        if (carry) {
            carry = d == '9';
            result.digits[i] = carry ? '0' : static_cast<char>(d + 1);
        } else {
            result.digits[i] = d;
        }
    }
    result.count = keep;
    if (carry) {
        result.digits[0] = '1';
        result.count = 1;
        result.k += 1;
    }
    while (result.count > 0 && result.digits[result.count - 1] == '0') --result.count;
    if (result.count == 0) return kZero;
    return result;
}

// Short texts are copied byte by byte: separators and symbols are a few bytes long.
char* Put(char* out, std::string_view text) {
    for (const char c : text) *out++ = c;
    return out;
}

char* PutScientific(char* out, const RoundedMagnitude& m, bool negative,
                    const CurrencySettings& settings) {
    if (negative) *out++ = '-';
    *out++ = m.digits[0];
    if (m.count > 1) {
        out = Put(out, settings.decimalSeparator);
        out = Put(out, std::string_view(m.digits.data() + 1, static_cast<std::size_t>(m.count - 1)));
    }
    *out++ = 'E';
    if (m.k - 1 < 10) *out++ = '0';
    return std::to_chars(out, out + 8, m.k - 1).ptr;
}

char* PutBody(char* out, const RoundedMagnitude& m, const CurrencySettings& settings) {
    if (m.k <= 0) {
        *out++ = '0';
    } else {
        for (int i = 0; i < m.k; ++i) {
            if (i > 0 && (m.k - i) % 3 == 0) out = Put(out, settings.thousandsSeparator);
            *out++ = m.digits[i];
        }
    }
    out = Put(out, settings.decimalSeparator);
    *out++ = m.DigitAt(m.k);
    *out++ = m.DigitAt(m.k + 1);
    return out;
}

std::string_view PatternFor(bool negative, const CurrencySettings& settings) {
    if (negative) {
        const int code = settings.negativePattern;
        return code >= 0 && code < static_cast<int>(kNegativePatterns.size())
                   ? kNegativePatterns[code]
                   : kNegativePatterns[0];
    }
    const int code = settings.positivePattern;
    return code >= 0 && code < static_cast<int>(kPositivePatterns.size()) ? kPositivePatterns[code]
                                                                         : kPositivePatterns[0];
}

char* PutMoney(char* out, const RoundedMagnitude& m, bool negative,
               const CurrencySettings& settings) {
    if (m.k > kPrecision) return PutScientific(out, m, negative, settings);
    for (const char c : PatternFor(negative, settings)) {
        switch (c) {
            case '$': out = Put(out, settings.symbol); break;
            case '1': out = PutBody(out, m, settings); break;
            default: *out++ = c; break;
        }
    }
    return out;
}

// The longest text the settings can produce: eight digits with two thousands separators, the
// decimal separator and two decimals, the symbol and up to three pattern characters; or the
// scientific form, never longer than that.
std::size_t LongestText(const CurrencySettings& settings) {
    return settings.symbol.size() + 2 * settings.thousandsSeparator.size() +
           settings.decimalSeparator.size() + 16;
}

}  // namespace

std::string FormatMoney(double value, const CurrencySettings& settings) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const RoundedMagnitude m = RoundForMoney(std::fabs(value));
    const bool negative = value < 0 && m.count > 0;  // a zero result is never negative
    const std::size_t longest = LongestText(settings);
    char buffer[64];
    if (longest <= sizeof buffer) {
        return std::string(buffer, PutMoney(buffer, m, negative, settings));
    }
    std::string text(longest, '\0');
    text.resize(static_cast<std::size_t>(PutMoney(text.data(), m, negative, settings) - text.data()));
    return text;
}

}  // namespace loan
