#include "decimal_to_extended.h"

#include <algorithm>

#include "big_natural.h"

namespace extended {
namespace {

// Beyond these the value is above the largest extended one (about 1.19 × 10^4932) or below
// half the smallest (about 1.82 × 10^−4951), whatever the digits.
constexpr std::int64_t kOverflowPointExponent = 4934;
constexpr std::int64_t kZeroPointExponent = -4951;

BigNatural DigitsValue(std::string_view digits) {
    BigNatural value;
    constexpr std::size_t kChunk = 19;  // 10^19 < 2^64
    for (std::size_t at = 0; at < digits.size(); at += kChunk) {
        const std::string_view chunk = digits.substr(at, kChunk);
        std::uint64_t scale = 1, part = 0;
        for (const char c : chunk) {
            scale *= 10;
            part = part * 10 + static_cast<std::uint64_t>(c - '0');
        }
        value.MultiplyAdd(scale, part);
    }
    return value;
}

// numerator ÷ denominator, both nonzero, when the quotient lies in [2^126, 2^128): its 128 bits
// and whether a remainder is left.
UInt128 Divide(BigNatural numerator, const BigNatural& denominator, bool& sticky) {
    BigNatural step = denominator;
    step.ShiftLeft(127);
    UInt128 quotient = 0;
    for (int bit = 127; bit >= 0; --bit) {
        if (numerator >= step) {
            numerator.Subtract(step);
            quotient |= UInt128{1} << bit;
        }
        step.ShiftRightOne();
    }
    sticky = !numerator.IsZero();
    return quotient;
}

}  // namespace

std::optional<SoftExtended> DecimalToExtended(bool negative, std::string_view digits,
                                              std::int64_t pointExponent) {
    if (digits.empty() || pointExponent <= kZeroPointExponent) {
        return SoftExtended::FromParts(negative, 0, 0);
    }
    if (pointExponent >= kOverflowPointExponent) return std::nullopt;

    // value = digits × 10^scale
    const std::int64_t scale = pointExponent - static_cast<std::int64_t>(digits.size());
    BigNatural value = DigitsValue(digits);
    const unsigned faultsBefore = SoftFaults();
    SoftExtended result;
    if (scale >= 0) {
        value = value * BigNatural::Power(10, static_cast<std::uint32_t>(scale));
        bool sticky = false;
        const UInt128 top = value.TopBits(sticky);
        result = SoftExtended::Round(negative, std::max<std::int64_t>(value.BitLength(), 128) - 1,
                                     top, sticky);
    } else {
        BigNatural divisor = BigNatural::Power(10, static_cast<std::uint32_t>(-scale));
        // value × 2^shift ÷ divisor in [2^126, 2^128)
        const std::int64_t shift = 127 + divisor.BitLength() - value.BitLength();
        if (shift >= 0) {
            value.ShiftLeft(shift);
        } else {
            divisor.ShiftLeft(-shift);
        }
        bool sticky = false;
        const UInt128 quotient = Divide(value, divisor, sticky);
        result = SoftExtended::Round(negative, 127 - shift, quotient, sticky);
    }
    // An overflow is this conversion's answer, not a fault of the caller's arithmetic.
    const bool overflow = (SoftFaults() & ~faultsBefore & kSoftOverflow) != 0;
    ClearSoftFaults();
    RaiseSoftFault(faultsBefore);
    if (overflow) return std::nullopt;
    return result;
}

}  // namespace extended
