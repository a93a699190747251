#include "extended_power.h"

#include <bit>
#include <cstdlib>

#include "big_natural.h"

namespace extended {
namespace {

// significand × 2^exponent, the significand's top bit set: a 128-bit approximation.
struct Wide {
    UInt128 significand;
    std::int64_t exponent;
};

// The product truncated to 128 bits: a relative error below 2^−127.
Wide Multiply(const Wide& a, const Wide& b) {
    const auto aHigh = static_cast<std::uint64_t>(a.significand >> 64);
    const auto aLow = static_cast<std::uint64_t>(a.significand);
    const auto bHigh = static_cast<std::uint64_t>(b.significand >> 64);
    const auto bLow = static_cast<std::uint64_t>(b.significand);
    const UInt128 low = UInt128{aLow} * bLow;
    const UInt128 cross1 = UInt128{aHigh} * bLow;
    const UInt128 cross2 = UInt128{aLow} * bHigh;
    const UInt128 middle =
        (low >> 64) + static_cast<std::uint64_t>(cross1) + static_cast<std::uint64_t>(cross2);
    UInt128 high = UInt128{aHigh} * bHigh + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
    std::int64_t exponent = a.exponent + b.exponent + 128;
    if ((high >> 127) == 0) {
        high = (high << 1) | (static_cast<std::uint64_t>(middle) >> 63);
        --exponent;
    }
    return {high, exponent};
}

// floor(2^191 ÷ m) for 2^63 < m < 2^64: 1 ÷ m with a relative error below 2^−127.
UInt128 Reciprocal(std::uint64_t m) {
    UInt128 remainder = std::uint64_t{1} << 63;
    const UInt128 high = (remainder << 64) / m;
    remainder = (remainder << 64) % m;
    const UInt128 low = (remainder << 64) / m;
    return (high << 64) | low;
}

// The base as m × 2^(e − 63) with m's top bit set.
struct Base {
    bool negative;
    std::uint64_t m;
    std::int64_t e;
};

// Above the error of every approximation made here (below 10^5 × 2^−127 < 2^−110 of the
// value), with room to spare; in units of the approximation's last bit (its top bit is 2^127).
constexpr UInt128 kErrorUnits = UInt128{1} << 28;

enum class Decision { Approximation, Exact };

SoftExtended Power(const Base& base, int exponent, Decision decision) {
    if (base.m == std::uint64_t{1} << 63) {  // a power of two: exact
        const bool negative = base.negative && (exponent & 1) != 0;
        return SoftExtended::Round(negative, base.e * exponent, UInt128{1} << 127, false);
    }
    const bool reciprocal = exponent < 0;
    const std::uint32_t count = reciprocal ? 0u - static_cast<std::uint32_t>(exponent)
                                           : static_cast<std::uint32_t>(exponent);
    const bool negative = base.negative && (count & 1) != 0;

    const Wide start = reciprocal ? Wide{Reciprocal(base.m), -128 - base.e}
                                  : Wide{UInt128{base.m} << 64, base.e - 127};
    Wide power = start;
    for (int bit = 30 - std::countl_zero(count); bit >= 0; --bit) {
        power = Multiply(power, power);
        if ((count >> bit) & 1) power = Multiply(power, start);
    }

    // Where the result rounds: 64 bits below its top, fewer for a subnormal.
    const std::int64_t top = power.exponent + 127;
    const std::int64_t kept =
        64 - (top < SoftExtended::kMinExponent ? SoftExtended::kMinExponent - top : 0);
    if (kept < 0) return SoftExtended::FromParts(negative, 0, 0);  // below half the smallest value
    const std::int64_t dropped = 128 - kept;
    std::uint64_t q = dropped >= 128 ? 0 : static_cast<std::uint64_t>(power.significand >> dropped);
    const UInt128 rest =
        dropped >= 128 ? power.significand : power.significand & ((UInt128{1} << dropped) - 1);
    const UInt128 half = UInt128{1} << (dropped - 1);
    const UInt128 distance = rest > half ? rest - half : half - rest;

    bool up = rest > half;
    if (decision == Decision::Exact || distance <= kErrorUnits) {
        // The true value against the midpoint (2q + 1) × 2^(top − kept), in integers:
        // base^count = m^count × 2^(count × (e − 63)), m taken odd.
        const int zeros = std::countr_zero(base.m);
        const BigNatural odd = BigNatural::Power(base.m >> zeros, count);
        const std::int64_t scale = std::int64_t{count} * (base.e - 63 + zeros);
        BigNatural midpoint(UInt128{q} * 2 + 1);
        const std::int64_t midpointScale = top - kept;
        std::strong_ordering order =
            reciprocal ? CompareScaled(BigNatural(1), 0, midpoint * odd, midpointScale + scale)
                       : CompareScaled(odd, scale, midpoint, midpointScale);
        up = order == std::strong_ordering::greater ||
             (order == std::strong_ordering::equal && (q & 1) != 0);
    }
    const UInt128 rounded = UInt128{q} + (up ? 1 : 0);
    return SoftExtended::Round(negative, top - kept + 128, rounded, false);
}

Base Split(const SoftExtended& value) {
    const int shift = std::countl_zero(value.significand());
    return {value.negative(), value.significand() << shift, std::int64_t{value.exponent()} - shift};
}

// The cases that need no approximation first, then the power of the base's parts.
SoftExtended PowerWith(const SoftExtended& base, int exponent, Decision decision) {
    if (exponent == 0) return SoftExtended(1);
    if (std::abs(static_cast<long long>(exponent)) > kMaxPowerExponent) {
        RaiseSoftFault(kSoftInvalid);
        return SoftExtended{};
    }
    if (base.IsZero()) {
        const SoftExtended zero =
            SoftExtended::FromParts(base.negative() && (exponent & 1) != 0, 0, 0);
        return exponent > 0 ? zero : SoftExtended(1) / zero;  // the latter divides by zero
    }
    return Power(Split(base), exponent, decision);
}

}  // namespace

SoftExtended IntegralPower(const SoftExtended& base, int exponent) {
    return PowerWith(base, exponent, Decision::Approximation);
}

SoftExtended IntegralPowerExactly(const SoftExtended& base, int exponent) {
    return PowerWith(base, exponent, Decision::Exact);
}

}  // namespace extended
