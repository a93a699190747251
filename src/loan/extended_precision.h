#pragma once

#include <limits>

// The schedule is exact to the cent only when every step is evaluated with a 64-bit
// significand, as the x87 extended format of x86-64 provides.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format with a 64-bit significand");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE binary64");
