#include "money_format.h"

#include "money_rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace loan {
namespace {

using money_rounding::kPrecision;
using money_rounding::RoundedMagnitude;
using money_rounding::RoundForMoney;

// The currency patterns by code: '$' stands for the symbol, '1' for the number body, '-' for
// the minus sign. Codes out of range fall back to pattern 0.
constexpr std::array<std::string_view, 4> kPositivePatterns{"$1", "1$", "$ 1", "1 $"};
constexpr std::array<std::string_view, 16> kNegativePatterns{
    "($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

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

template <std::size_t N>
std::string_view PatternOf(const std::array<std::string_view, N>& patterns, int code) {
    return code >= 0 && code < static_cast<int>(N) ? patterns[static_cast<std::size_t>(code)]
                                                   : patterns[0];
}

std::string_view PatternFor(bool negative, const CurrencySettings& settings) {
    return negative ? PatternOf(kNegativePatterns, settings.negativePattern)
                    : PatternOf(kPositivePatterns, settings.positivePattern);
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

std::string ShownMoneyValue(double value) {
    if (!std::isfinite(value)) return {};
    // The text shows every digit the rounding kept: 0.d1...dcount × 10^k.
    const RoundedMagnitude m = RoundForMoney(std::fabs(value));
    if (m.count == 0) return "0";
    const std::string_view digits(m.digits.data(), static_cast<std::size_t>(m.count));
    std::string text = value < 0 ? "-" : "";
    if (m.k <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-m.k), '0');
        text += digits;
    } else if (m.k >= m.count) {
        text += digits;
        text.append(static_cast<std::size_t>(m.k - m.count), '0');
    } else {
        const auto whole = static_cast<std::size_t>(m.k);
        text += digits.substr(0, whole);
        text += '.';
        text += digits.substr(whole);
    }
    return text;
}

}  // namespace loan
