#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "soft_extended.h"

// (−1)^negative × significand × 2^(exponent − 63).
inline extended::SoftExtended Parts(int exponent, std::uint64_t significand,
                                    bool negative = false) {
    return extended::SoftExtended::FromParts(negative, exponent, significand);
}

inline constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

namespace extended {
// What GoogleTest shows of a value: its exact parts.
inline void PrintTo(const SoftExtended& value, std::ostream* out) {
    *out << (value.negative() ? "-" : "+") << "0x" << std::hex << value.significand() << std::dec
         << "p" << value.exponent() - 63;
}
}  // namespace extended

// Each test's random numbers start from its own name (hashed with FNV-1a): a failing run
// fails the same way every time.
inline std::uint64_t SeedFrom(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}
