#pragma once

#include "soft_extended.h"

namespace extended {

// The largest exponent magnitude taken; a longer loan is not asked for (100 years × 52).
constexpr int kMaxPowerExponent = 10'000;

// base^exponent, correctly rounded: to nearest, ties to even. Exactly 1 when the exponent is 0
// or the base is 1. A zero base with a negative exponent divides by zero; an exponent beyond
// kMaxPowerExponent is invalid.
SoftExtended IntegralPower(const SoftExtended& base, int exponent);

// The same value with the rounding always decided by exact integer arithmetic, which the
// routine above only falls back on when its 128-bit approximation lies too near a midpoint.
// Slow (milliseconds for the largest exponents); there to check the fast decision.
SoftExtended IntegralPowerExactly(const SoftExtended& base, int exponent);

}  // namespace extended
