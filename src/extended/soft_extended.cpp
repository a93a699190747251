#include "soft_extended.h"

#include <bit>
#include <cmath>
#include <limits>

namespace extended {
namespace {

thread_local unsigned faults = 0;

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

SoftExtended Largest(bool negative) {
    return SoftExtended::FromParts(negative, SoftExtended::kMaxExponent, ~std::uint64_t{0});
}

// The significand with its top bit set, and the exponent that keeps the value.
struct Normalized {
    std::uint64_t significand;
    int exponent;
};
Normalized Normalize(const SoftExtended& value) {
    const int shift = std::countl_zero(value.significand());
    return {value.significand() << shift, value.exponent() - shift};
}

}  // namespace

void ClearSoftFaults() { faults = 0; }
unsigned SoftFaults() { return faults; }
void RaiseSoftFault(unsigned raised) { faults |= raised; }

SoftExtended SoftExtended::RoundOutsideRange(bool negative, std::int64_t exponent, UInt128 wide,
                                             bool sticky) {
    if (exponent > kMaxExponent) {
        RaiseSoftFault(kSoftOverflow);
        return Largest(negative);
    }
    // Gradual underflow: fewer bits are kept, at the position of the smallest exponent.
    const std::int64_t down = kMinExponent - exponent;
    if (down >= 128) {
        sticky = true;
        wide = 0;
    } else {
        sticky |= (wide & ((UInt128{1} << down) - 1)) != 0;
        wide >>= down;
    }
    auto significand = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    // A carry out of a subnormal makes the smallest normal value, which has the same exponent.
    significand += RoundingIncrement(significand, rest, sticky);
    return FromParts(negative, kMinExponent, significand);
}

double SoftExtended::DoubleOutsideRange() const {
    const std::uint64_t sign = negative_ ? kTopBit : 0;
    if (significand_ == 0) return std::bit_cast<double>(sign);
    const auto [significand, exponent] = Normalize(*this);
    // Bits dropped from the 64: eleven for a normal double, more below its smallest exponent.
    const int drop = 11 + (exponent < -1022 ? -1022 - exponent : 0);
    if (drop > 64) return std::bit_cast<double>(sign);  // below half the smallest subnormal
    const UInt128 wide = UInt128{significand} << 1;     // room to drop all 64 bits
    auto kept = static_cast<std::uint64_t>(wide >> (drop + 1));
    const UInt128 rest = wide & ((UInt128{1} << (drop + 1)) - 1);
    const UInt128 half = UInt128{1} << drop;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    if (drop > 11) return std::bit_cast<double>(sign | kept);  // a carry gives the smallest normal
    int biased = exponent + 1023;
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++biased;
    }
    if (biased >= 0x7ff) {
        RaiseSoftFault(kSoftOverflow);
        return negative_ ? std::numeric_limits<double>::lowest()
                         : std::numeric_limits<double>::max();
    }
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                                 (kept & ((std::uint64_t{1} << 52) - 1)));
}

SoftExtended::SoftExtended(std::int32_t value) {
    if (value == 0) return;
    negative_ = value < 0;
    const std::uint64_t magnitude =
        negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    exponent_ = 63 - shift;
    significand_ = magnitude << shift;
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    const bool negative = a.negative_ != b.negative_;
    if (b.IsZero()) {
        RaiseSoftFault(a.IsZero() ? kSoftInvalid : kSoftDivisionByZero);
        return a.IsZero() ? SoftExtended{} : Largest(negative);
    }
    if (a.IsZero()) return SoftExtended::FromParts(negative, 0, 0);
    const Normalized dividend = Normalize(a);
    const Normalized divisor = Normalize(b);
    // A quotient of exactly 64 bits, its top bit set, and what the remainder says of the rest.
    const bool atLeastOne = dividend.significand >= divisor.significand;
    const UInt128 numerator = UInt128{dividend.significand} << (atLeastOne ? 63 : 64);
    const auto quotient = static_cast<std::uint64_t>(numerator / divisor.significand);
    const UInt128 twiceRemainder = (numerator % divisor.significand) << 1;
    std::uint64_t fraction = 0;  // bit 63: at least half; bit 0: neither zero nor exactly half
    if (twiceRemainder >= divisor.significand) fraction |= kTopBit;
    if (twiceRemainder != 0 && twiceRemainder != divisor.significand) fraction |= 1;
    const std::int64_t exponent =
        std::int64_t{dividend.exponent} - divisor.exponent - (atLeastOne ? 0 : 1);
    return SoftExtended::Round(negative, exponent, (UInt128{quotient} << 64) | fraction, false);
}

bool operator==(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsZero() || b.IsZero()) return a.IsZero() && b.IsZero();
    return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ &&
           a.significand_ == b.significand_;
}

std::weak_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) {
    if (a == b) return std::weak_ordering::equivalent;
    const bool aBelowZero = a.negative_ && !a.IsZero();
    const bool bBelowZero = b.negative_ && !b.IsZero();
    if (aBelowZero != bBelowZero) {
        return aBelowZero ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    const bool smaller = a.IsZero() || (!b.IsZero() && SoftExtended::SmallerMagnitude(a, b));
    return smaller != aBelowZero ? std::weak_ordering::less : std::weak_ordering::greater;
}

}  // namespace extended
