#pragma once

#include <compare>
#include <cstdint>

namespace loan {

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
    static SoftExtended FromParts(bool negative, int exponent, std::uint64_t significand);

    // (−1)^negative × (wide + a fraction of one unit when sticky) × 2^(exponent − 127), rounded.
    static SoftExtended Round(bool negative, std::int64_t exponent, UInt128 wide, bool sticky);

    SoftExtended operator-() const;
    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend std::weak_ordering operator<=>(const SoftExtended& a, const SoftExtended& b);

private:
    bool negative_ = false;
    int exponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace loan
