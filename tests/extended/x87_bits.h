#pragma once

// The x87 extended format's bits beside the portable type's, for tests that compare the two
// on a machine that has the format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>

#include "extended_precision.h"
#include "extended_support.h"

// Where the machine has no x87 format its suite has no comparison with it; on an x86 machine,
// which has it, a build that lost it is an error rather than a suite without them.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(CORVANTIS_HAS_X87)
#error "an x86 machine computes in the x87 extended format: CORVANTIS_HAS_X87 must be defined"
#endif

#ifdef CORVANTIS_HAS_X87

// Each test's random numbers, from its own name.
inline std::mt19937_64 RandomForThisTest() {
    return std::mt19937_64(SeedFrom(testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// The x87 format's bits: the 64-bit significand, then sign and biased exponent.
struct X87Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    bool operator==(const X87Bits&) const = default;
};

inline X87Bits BitsOf(long double value) {
    X87Bits bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

inline X87Bits BitsOf(const extended::SoftExtended& value) {
    const bool normal = (value.significand() >> 63) != 0;
    const auto biased = static_cast<std::uint16_t>(normal ? value.exponent() + 16383 : 0);
    return {value.significand(),
            static_cast<std::uint16_t>((value.negative() ? 0x8000 : 0) | biased)};
}

inline long double X87From(const extended::SoftExtended& value) {
    const X87Bits bits = BitsOf(value);
    long double result = 0;
    std::memcpy(&result, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &bits.signAndExponent, 2);
    return result;
}

inline std::ostream& operator<<(std::ostream& out, const X87Bits& bits) {
    return out << std::hex << bits.signAndExponent << ":" << bits.significand << std::dec;
}

#endif
