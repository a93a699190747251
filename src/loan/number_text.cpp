/*
 * Reads typed texts as currency, extended and integer values, with an empty result for a text that
 * is refused. ScanDecimalText splits a decimal text into sign, significant digits and point
 * position; ParseCurrency rounds those parts in integer arithmetic, while ParseExtended passes
 * them on unrounded, so both accept the same form. ParseInteger follows a grammar of its own. The
 * two yes-or-no checks at the end run the same parsers, so they cannot disagree with them about a
 * text.
 */
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "decimal_to_extended.h"

namespace loan {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Exponents beyond this are all the same to a value that must fit the currency range, and
// saturating keeps the arithmetic below far from overflow.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

// A decimal text split into its parts: value = ±0.<significant> × 10^pointExponent.
struct DecimalText {
    bool negative = false;
    std::string significant;  // without leading zeros; empty for a zero value
    std::int64_t pointExponent = 0;
};

std::optional<DecimalText> ScanDecimalText(std::string_view text, std::string_view separator) {
    std::size_t i = SkipSpaces(text, 0);
    DecimalText result;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        ++i;
    }
    const std::size_t intBegin = i;
    i = SkipDigits(text, i);
    const std::string_view intDigits = text.substr(intBegin, i - intBegin);
    std::string_view fracDigits;
    bool hasSeparator = false;
    // Every text starts with an empty separator, so without the first test a text with no digits
    // at all would count as having one.
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        hasSeparator = true;
        i += separator.size();
        const std::size_t fracBegin = i;
        i = SkipDigits(text, i);
        fracDigits = text.substr(fracBegin, i - fracBegin);
    }
    // A separator alone is enough: "." reads as zero, while "", "-" and "E5" are refused.
    if (intDigits.empty() && !hasSeparator) return std::nullopt;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // No digit is required here, so "5E" reads as 5.
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        }
        if (negativeExponent) exponent = -exponent;
    }
    // Whatever is left must be spaces. Thousands separators are not skipped, so "1,234.50" is
    // refused when the decimal separator is a point.
    if (SkipSpaces(text, i) != text.size()) return std::nullopt;

    result.significant.reserve(intDigits.size() + fracDigits.size());
    result.significant.append(intDigits).append(fracDigits);
    const auto firstNonZero = result.significant.find_first_not_of('0');
    // A zero drops its exponent, so "0E99" is plain zero and not out of range. The sign is kept.
    if (firstNonZero == std::string::npos) {
        result.significant.clear();
        return result;
    }
    result.significant.erase(0, firstNonZero);
    // Each leading zero removed moves the point one place left. "12.5E3" gives "125" and 3 + 2 - 0
    // = 5, or 0.125 × 10^5; "0.05" gives "5" and 0 + 1 - 2 = -1.
    result.pointExponent = exponent + static_cast<std::int64_t>(intDigits.size()) -
                           static_cast<std::int64_t>(firstNonZero);
    return result;
}

constexpr std::uint64_t kMaxPositiveCount = 9'223'372'036'854'775'807ULL;
// The negative side reaches one count further, as in any two's complement integer.
constexpr std::uint64_t kMaxNegativeCount = 9'223'372'036'854'775'808ULL;
// Any 19-digit number is below 2^64, so a count of this length cannot overflow before it is
// compared with the limits above.
constexpr std::int64_t kMaxCountDigits = 19;

// Does not check for overflow: callers pass at most 19 characters, all of them digits.
std::uint64_t DigitsValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// Rounds |value| × 10^4 to an integer, ties to even; empty when it has more than 19 digits.
std::optional<std::uint64_t> TenThousandths(const DecimalText& decimal) {
    const std::string& digits = decimal.significant;
    if (digits.empty()) return 0;
    // Digits of the count before its decimal point.
    const std::int64_t intCount = decimal.pointExponent + 4;
    if (intCount > kMaxCountDigits) return std::nullopt;
    // A count of exactly 0 must go on, since it can still round up: "0.00006" has intCount 0,
    // keeps no digit, and its 6 makes the result 1.
    if (intCount < 0) return 0;  // below 0.1 ten-thousandths
    const auto size = static_cast<std::int64_t>(digits.size());
    if (intCount >= size) {
        std::uint64_t value = DigitsValue(digits);
        // Fills the places the text did not write: "12.5" has digits 125 and intCount 6, so three
        // zeros make 125000.
        for (std::int64_t z = size; z < intCount; ++z) value *= 10;
        return value;
    }
    const auto keep = static_cast<std::size_t>(intCount);
    std::uint64_t value = DigitsValue(std::string_view(digits).substr(0, keep));
    const char first = digits[keep];
    const bool beyondHalf = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    // At exactly half, the even neighbour wins: "0.12345" gives 1234 and "0.12355" gives 1236. Any
    // nonzero digit after the 5 breaks the tie, so "0.123451" gives 1235.
    if (first > '5' || (first == '5' && (beyondHalf || value % 2 == 1))) ++value;
    return value;
}

}  // namespace

std::optional<CurrencyValue> ParseCurrency(std::string_view text,
                                           std::string_view decimalSeparator) {
    const auto decimal = ScanDecimalText(text, decimalSeparator);
    if (!decimal) return std::nullopt;
    const auto count = TenThousandths(*decimal);
    if (!count) return std::nullopt;
    if (decimal->negative) {
        if (*count > kMaxNegativeCount) return std::nullopt;
        // Negating while still unsigned lets the lowest value through, whose magnitude has no
        // positive signed counterpart.
        return static_cast<CurrencyValue>(0 - *count);
    }
    if (*count > kMaxPositiveCount) return std::nullopt;
    return static_cast<CurrencyValue>(*count);
}

// Does not apply the currency limits, so a caller that needs them runs ParseCurrency on the text
// first, as CalculateLoan does.
std::optional<extended::Extended> ParseExtended(std::string_view text,
                                                std::string_view decimalSeparator) {
    const auto decimal = ScanDecimalText(text, decimalSeparator);
    if (!decimal) return std::nullopt;
    const auto value = extended::DecimalToExtended(decimal->negative, decimal->significant,
                                                   decimal->pointExponent);
    if (!value) return std::nullopt;
    return extended::FromSoft<extended::Extended>(*value);
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = SkipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string_view rest = text.substr(i);
    std::size_t prefix = 0;
    // Tested before the decimal form, which would stop at the x and refuse the text.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        prefix = 2;
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        prefix = 1;
    }

    if (prefix > 0) {
        std::string_view digits = rest.substr(prefix);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) {
            return std::nullopt;
        }
        // With nothing but zeros the search returns npos, which min turns into the full length.
        // The digits are then empty, from_chars stores nothing and pattern stays 0.
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.size() > 8) return std::nullopt;
        std::uint32_t pattern = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
        if (negative) pattern = 0u - pattern;
        // Hexadecimal digits are a 32-bit pattern, not a magnitude: "$FFFFFFFF" is -1, and so is
        // "-$1".
        return static_cast<std::int32_t>(pattern);
    }

    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), IsDigit)) return std::nullopt;
    rest.remove_prefix(std::min(rest.find_first_not_of('0'), rest.size()));
    // Ten digits fit easily in 64 bits, so the exact limits can be compared afterwards. Leading
    // zeros are already gone and do not count.
    if (rest.size() > 10) return std::nullopt;
    const std::uint64_t magnitude = DigitsValue(rest);
    if (magnitude > (negative ? 2'147'483'648ULL : 2'147'483'647ULL)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

// Tells only whether the text parses: "-5" passes here, though CalculateLoan rejects a negative
// amount.
bool IsCurrencyText(std::string_view text, const CurrencySettings& settings) {
    return ParseCurrency(text, settings.decimalSeparator).has_value();
}

// Likewise knows nothing of a field's range: "500" passes, though it is too long for a loan.
bool IsIntegerText(std::string_view text) { return ParseInteger(text).has_value(); }

}  // namespace loan
