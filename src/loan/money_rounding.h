#pragma once

#include <array>
#include <cstdint>
#include <optional>

// How a money value is rounded before it is written: the decimal expansion of its magnitude to
// eighteen significant digits, then at most eight significant digits and never more than two
// decimals, half away from zero.
namespace loan::money_rounding {

constexpr int kSignificantDigits = 18;
constexpr int kPrecision = 8;
constexpr int kDecimals = 2;

// A magnitude as 0.d1d2...dcount × 10^k; count 0 is zero. Only the digits that can be shown
// are kept: at most kPrecision, then '0's.
struct RoundedMagnitude {
    std::array<char, kPrecision + 2> digits;
    int count = 0;
    int k = 0;

    char DigitAt(int position) const { return position >= 0 ? digits[position] : '0'; }
    bool operator==(const RoundedMagnitude&) const = default;
};

// From the eighteen-digit expansion itself.
RoundedMagnitude RoundByDigits(double magnitude);

// The same rounding for magnitudes below 999,999 read from the exact binary value, when that
// value lies far enough from a half cent that its eighteen-digit expansion cannot round the
// other way; empty otherwise.
std::optional<RoundedMagnitude> RoundByCents(double magnitude);

// RoundByCents where it decides, RoundByDigits elsewhere.
RoundedMagnitude RoundForMoney(double magnitude);

}  // namespace loan::money_rounding
