#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "soft_extended.h"

namespace extended {

// An unbounded natural number, for the few exact comparisons and divisions that decide how a
// power or a long decimal text rounds. Small and plain: schoolbook arithmetic on 64-bit words.
class BigNatural {
  public:
    BigNatural() = default;
    explicit BigNatural(UInt128 value);

    static BigNatural Power(std::uint64_t base, std::uint32_t exponent);

    bool IsZero() const { return words_.empty(); }
    std::int64_t BitLength() const;

    // The top 128 bits (all of them for a shorter number, unshifted), and whether any bit below
    // them is set.
    UInt128 TopBits(bool& sticky) const;

    BigNatural& MultiplyAdd(std::uint64_t factor, std::uint64_t addend);
    BigNatural& ShiftLeft(std::int64_t bits);
    BigNatural& ShiftRightOne();
    BigNatural& Subtract(const BigNatural& smaller);  // smaller ≤ *this
    friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

  private:
    void Trim();
    std::vector<std::uint64_t> words_;  // least significant first, no zero at the top
};

// a × 2^aShift against b × 2^bShift, exactly.
std::strong_ordering CompareScaled(const BigNatural& a, std::int64_t aShift, const BigNatural& b,
                                   std::int64_t bShift);

}  // namespace extended
