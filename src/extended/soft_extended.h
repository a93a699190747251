#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace extended {

__extension__ typedef unsigned __int128 UInt128;

// The faults that end a calculation. Like the flags of IEEE arithmetic they are sticky: an
// operation sets them and only ClearSoftFaults takes them away. Underflow and inexact results
// are no faults.
enum SoftFault : unsigned {
    kSoftDivisionByZero = 1,
    kSoftInvalid = 2,
    kSoftOverflow = 4,
};
void ClearSoftFaults();
unsigned SoftFaults();
void RaiseSoftFault(unsigned faults);

// A binary floating-point value with a 64-bit significand and the exponent range of the x87
// extended format, computed in integer arithmetic, so that it rounds the same on every machine.
// Every operation is correctly rounded: to nearest, ties to even, with gradual underflow.
// There are no infinities and no NaNs: what would make one raises a fault instead and gives a
// finite stand-in (the largest value for an overflow, zero for an invalid operation).
// The schedule's operations are defined here, inline, for they run thousands of times a call.
class SoftExtended {
  public:
    static constexpr int kDigits = 64;
    static constexpr int kMinExponent = -16382;  // of the smallest normal value, 2^kMinExponent
    static constexpr int kMaxExponent = 16383;

    constexpr SoftExtended() = default;
    SoftExtended(double value);        // exact; a non-finite value is invalid
    SoftExtended(std::int32_t value);  // exact

    // Nearest double, ties to even; beyond the double range, an overflow.
    explicit operator double() const;

    // (−1)^negative × significand × 2^(exponent − 63), exactly; the significand's top bit is set
    // for a normal value, and a subnormal one has kMinExponent.
    bool negative() const { return negative_; }
    int exponent() const { return exponent_; }
    std::uint64_t significand() const { return significand_; }
    bool IsZero() const { return significand_ == 0; }

    // The value of the three parts above; the caller keeps them in range.
    static SoftExtended FromParts(bool negative, int exponent, std::uint64_t significand) {
        SoftExtended value;
        value.negative_ = negative;
        value.exponent_ = significand == 0 ? 0 : exponent;
        value.significand_ = significand;
        return value;
    }

    // (−1)^negative × (wide + a fraction of one unit when sticky) × 2^(exponent − 127), rounded.
    static SoftExtended Round(bool negative, std::int64_t exponent, UInt128 wide, bool sticky);

    SoftExtended operator-() const { return FromParts(!negative_, exponent_, significand_); }
    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend std::weak_ordering operator<=>(const SoftExtended& a, const SoftExtended& b);

  private:
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

    // Round's rare cases: an exponent outside the normal range.
    static SoftExtended RoundOutsideRange(bool negative, std::int64_t exponent, UInt128 wide,
                                          bool sticky);
    // The conversion's rare cases: a subnormal double, zero, or an overflow.
    double DoubleOutsideRange() const;
    // 1 when the bits kept round up: the rest (below them, with sticky below that) is above
    // half, or exactly half and the kept bits odd. Without a branch, for which way it goes is
    // anyone's guess.
    static std::uint64_t RoundingIncrement(std::uint64_t kept, std::uint64_t rest, bool sticky) {
        const std::uint64_t beyondHalf = ((rest << 1) != 0) | static_cast<std::uint64_t>(sticky);
        return (rest >> 63) & (beyondHalf | kept);
    }
    static int LeadingZeros(UInt128 value) {
        const auto high = static_cast<std::uint64_t>(value >> 64);
        return high != 0 ? std::countl_zero(high)
                         : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
    }
    // |a| < |b|, both nonzero; the parts compare as a pair because a subnormal value has the
    // smallest exponent and no top bit.
    static bool SmallerMagnitude(const SoftExtended& a, const SoftExtended& b) {
        if (a.exponent_ != b.exponent_) return a.exponent_ < b.exponent_;
        return a.significand_ < b.significand_;
    }

    bool negative_ = false;
    int exponent_ = 0;
    std::uint64_t significand_ = 0;
};

inline SoftExtended SoftExtended::Round(bool negative, std::int64_t exponent, UInt128 wide,
                                        bool sticky) {
    if (wide == 0) return FromParts(negative, 0, 0);  // what sticky holds is below every subnormal
    const int shift = LeadingZeros(wide);
    wide <<= shift;
    exponent -= shift;
    if (exponent < kMinExponent || exponent > kMaxExponent) {
        return RoundOutsideRange(negative, exponent, wide, sticky);
    }
    auto significand = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    significand += RoundingIncrement(significand, rest, sticky);
    if (significand == 0) [[unlikely]] {  // the carry made it 2^64
        if (exponent == kMaxExponent) {
            return RoundOutsideRange(negative, exponent + 1, UInt128{1} << 127, false);
        }
        significand = kTopBit;
        ++exponent;
    }
    return FromParts(negative, static_cast<int>(exponent), significand);
}

inline SoftExtended::SoftExtended(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0 && biased != 0x7ff) {  // normal
        negative_ = (bits >> 63) != 0;
        exponent_ = biased - 1023;
        significand_ = kTopBit | (fraction << 11);
    } else {
        *this = FromParts(false, 0, 0);
        if (biased == 0x7ff) {
            RaiseSoftFault(kSoftInvalid);
        } else if (fraction != 0) {  // subnormal
            const int shift = std::countl_zero(fraction);
            *this = FromParts((bits >> 63) != 0, -1022 - (shift - 11), fraction << shift);
        } else {
            negative_ = (bits >> 63) != 0;
        }
    }
}

[[gnu::always_inline]] inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
    if (a.IsZero() || b.IsZero()) {
        if (!b.IsZero()) return b;
        if (!a.IsZero()) return a;
        return SoftExtended::FromParts(a.negative_ && b.negative_, 0, 0);
    }
    const bool swap = SoftExtended::SmallerMagnitude(a, b);
    const SoftExtended large = swap ? b : a;
    const SoftExtended small = swap ? a : b;
    // Both at bit 126 and below; what the smaller loses to the right is jammed into bit 0,
    // which keeps every rounding boundary on the side it was.
    const UInt128 x = UInt128{large.significand_} << 63;
    const int distance = large.exponent_ - small.exponent_;
    const std::uint64_t lower = small.significand_;
    UInt128 y = 1;
    if (distance < 64) [[likely]] {
        y = UInt128{lower} << (63 - distance);
    } else if (distance < 127) {
        const int down = distance - 63;
        y = (lower >> down) | ((lower << (64 - down)) != 0 ? 1 : 0);
    }
    if (large.negative_ == small.negative_) {
        return SoftExtended::Round(large.negative_, large.exponent_ + 1, x + y, false);
    }
    // An exact zero is positive when rounding to nearest.
    return SoftExtended::Round(x == y ? false : large.negative_, large.exponent_ + 1, x - y, false);
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero() || b.IsZero()) return SoftExtended::FromParts(negative, 0, 0);
    const UInt128 product = UInt128{a.significand_} * b.significand_;
    return SoftExtended::Round(negative, std::int64_t{a.exponent_} + b.exponent_ + 1, product,
                               false);
}

inline SoftExtended::operator double() const {
    const std::uint64_t sign = negative_ ? kTopBit : 0;
    if (significand_ == 0) return std::bit_cast<double>(sign);
    const int shift = std::countl_zero(significand_);
    const std::uint64_t significand = significand_ << shift;
    const int exponent = exponent_ - shift;
    if (exponent < -1022 || exponent > 1023) return DoubleOutsideRange();
    std::uint64_t kept = significand >> 11;
    const std::uint64_t rest = significand & 0x7ff;
    kept += static_cast<std::uint64_t>(rest > 0x400) |
            (static_cast<std::uint64_t>(rest == 0x400) & kept);
    // A carry out of 53 bits lands in the exponent field, which is then one higher, as it must.
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) + kept;
    if (bits >= std::uint64_t{0x7ff} << 52) return DoubleOutsideRange();
    return std::bit_cast<double>(sign | bits);
}

}  // namespace extended
