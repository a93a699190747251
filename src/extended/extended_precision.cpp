#include "extended_precision.h"

#include <cfenv>
#include <cmath>

namespace extended {

#ifdef CORVANTIS_HAS_X87
SoftExtended ToSoft(long double value) {
    if (!std::isfinite(value)) {
        RaiseSoftFault(kSoftInvalid);
        return SoftExtended{};
    }
    if (value == 0) return SoftExtended::FromParts(std::signbit(value), 0, 0);
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    // Round only places a subnormal's bits; nothing is lost.
    return SoftExtended::Round(std::signbit(value), exponent - 1, UInt128{significand} << 64,
                               false);
}

template <>
long double FromSoft<long double>(const SoftExtended& value) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(value.significand()), value.exponent() - 63);
    return value.negative() ? -magnitude : magnitude;
}

long double Power(long double base, int exponent) {
    return FromSoft<long double>(IntegralPower(ToSoft(base), exponent));
}
#endif

// Where the machine has no flags the calculation is SoftExtended's alone, which raises its own
// faults for every division by zero, invalid operation and overflow. The doubles between its
// steps are its finite results, only stored, compared and formatted, which raises none of the
// three: there is no fault that flags would have seen.
#ifdef CORVANTIS_HAS_FAULT_FLAGS
constexpr int kHardwareFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
#else
constexpr int kHardwareFaults = 0;
#endif

void ClearFaults() {
    std::feclearexcept(kHardwareFaults);
    ClearSoftFaults();
}

bool Faulted() { return std::fetestexcept(kHardwareFaults) != 0 || SoftFaults() != 0; }

}  // namespace extended
