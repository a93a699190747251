#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "soft_extended.h"

namespace extended {

// ±0.<digits> × 10^pointExponent, every digit counted, correctly rounded: to nearest, ties to
// even, gradually underflowing to zero. Empty when the value is beyond the largest one. The
// digits are '0' to '9' without leading zeros; none is zero.
std::optional<SoftExtended> DecimalToExtended(bool negative, std::string_view digits,
                                              std::int64_t pointExponent);

}  // namespace extended
