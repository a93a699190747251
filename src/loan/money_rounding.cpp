#include "money_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace loan::money_rounding {
namespace {

constexpr RoundedMagnitude kZero{{'0', '0', '0', '0', '0', '0', '0', '0', '0', '0'}, 0, 0};

// Below this every magnitude has at most six integer digits, so it keeps two decimals.
constexpr double kCentsLimit = 999'999;

// Digits d1..dn of an integer of at most kPrecision digits, with k the count of its digits
// before the decimal point when it counts cents.
RoundedMagnitude FromCents(std::uint64_t cents) {
    if (cents == 0) return kZero;
    RoundedMagnitude result = kZero;
    const char* end = std::to_chars(result.digits.data(), result.digits.data() + kPrecision, cents).ptr;
    result.count = static_cast<int>(end - result.digits.data());
    result.k = result.count - kDecimals;
    while (result.digits[result.count - 1] == '0') {
        --result.count;
    }
    return result;
}

}  // namespace

RoundedMagnitude RoundByDigits(double magnitude) {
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

std::optional<RoundedMagnitude> RoundByCents(double magnitude) {
    if (!(magnitude >= 0 && magnitude < kCentsLimit)) return std::nullopt;
    if (magnitude == 0) return kZero;
    // magnitude = mantissa × 2^-shift exactly.
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;  // at least 33 below kCentsLimit
    if (shift >= 64) return kZero;    // below 2^-11: far below half a cent
    // cents = mantissa × 100 ÷ 2^shift, its fraction compared with one half.
    const std::uint64_t scaled = mantissa * 100;  // below 2^60
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t fractionPart = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t distance = fractionPart >= half ? fractionPart - half : half - fractionPart;
    // The eighteen-digit expansion of a magnitude below 10^6 is within 0.5 × 10^-12 of it:
    // 0.5 × 10^-10 cents, or 2^shift ÷ (2 × 10^10) in units of the fraction.
    const std::uint64_t uncertainty = (std::uint64_t{1} << shift) / 20'000'000'000ULL + 1;
    if (distance <= uncertainty) return std::nullopt;
    return FromCents(whole + (fractionPart >= half ? 1 : 0));
}

RoundedMagnitude RoundForMoney(double magnitude) {
    if (const auto rounded = RoundByCents(magnitude)) return *rounded;
    return RoundByDigits(magnitude);
}

}  // namespace loan::money_rounding
