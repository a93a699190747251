#pragma once

#include <cfenv>
#include <cfloat>
#include <limits>

#include "extended_power.h"
#include "soft_extended.h"

// The hardware's floating-point exception flags for the three faults. The C library defines
// their macros only where the machine has them; WebAssembly has none.
#if defined(FE_DIVBYZERO) && defined(FE_INVALID) && defined(FE_OVERFLOW)
#define CORVANTIS_HAS_FAULT_FLAGS 1
#endif

// The schedule is exact to the cent only when every step is evaluated with a 64-bit
// significand. x86-64 has that format in hardware, the x87 long double; every other machine
// (and a build with CORVANTIS_PORTABLE_EXTENDED) gets it from SoftExtended, which rounds the
// same way in integer arithmetic. The x87 format reports its faults only in the hardware's
// flags, so it is taken only where they exist.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && \
    defined(CORVANTIS_HAS_FAULT_FLAGS)
#define CORVANTIS_HAS_X87 1
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the x87 extended format");
#endif

namespace extended {

#if defined(CORVANTIS_PORTABLE_EXTENDED) || !defined(CORVANTIS_HAS_X87)
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE binary64");

// Exact conversions between the two back ends (the same value in both).
inline SoftExtended ToSoft(const SoftExtended& value) { return value; }
template <typename Real>
Real FromSoft(const SoftExtended& value);
template <>
inline SoftExtended FromSoft<SoftExtended>(const SoftExtended& value) {
    return value;
}

// base^exponent, correctly rounded, with the same value in both back ends.
inline SoftExtended Power(const SoftExtended& base, int exponent) {
    return IntegralPower(base, exponent);
}

#ifdef CORVANTIS_HAS_X87
SoftExtended ToSoft(long double value);
template <>
long double FromSoft<long double>(const SoftExtended& value);
// The portable routine, for powl is not promised to round correctly.
long double Power(long double base, int exponent);
#endif

// The faults of both back ends since ClearFaults: division by zero, invalid, overflow.
void ClearFaults();
bool Faulted();

}  // namespace extended
