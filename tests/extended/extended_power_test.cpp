#include "extended_power.h"

#include <gtest/gtest.h>

#include <random>

#include "extended_support.h"

namespace {

using extended::IntegralPower;
using extended::IntegralPowerExactly;
using extended::SoftExtended;

struct PowerCase {
    SoftExtended base;
    int exponent;
    SoftExtended expected;  // worked out separately, with exact rational arithmetic
};

std::ostream& operator<<(std::ostream& out, const PowerCase& c) {
    extended::PrintTo(c.base, &out);
    return out << "^" << c.exponent;
}

class Power : public testing::TestWithParam<PowerCase> {};

TEST_P(Power, IsCorrectlyRoundedByBothDecisions) {
    const PowerCase& c = GetParam();
    extended::ClearSoftFaults();
    EXPECT_EQ(IntegralPower(c.base, c.exponent), c.expected);
    EXPECT_EQ(IntegralPowerExactly(c.base, c.exponent), c.expected);
    EXPECT_EQ(extended::SoftFaults(), 0u);
}

// The bases 1 + r of weekly 7 %, monthly 100 %, weekly 1 % and annual 100 %, 50 %: each
// rounded to 64 bits from 1 + the double r, as the calculation forms it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Power,
    testing::Values(
        PowerCase{Parts(0, 0x802c1c5b5f4f8e94), -520, Parts(-2, 0xfe5f13483e9f9960)},
        PowerCase{Parts(0, 0x802c1c5b5f4f8e94), -5200, Parts(-11, 0xf02c1b92132fe2e3)},
        PowerCase{Parts(0, 0x8aaaaaaaaaaaaa80), -1200, Parts(-139, 0xac20cd43d1ab1346)},
        PowerCase{Parts(0, 0x80064d319fe6cb3a), -5200, Parts(-2, 0xbc5f548503d3b4ff)},
        PowerCase{Parts(1, kTop), -100, Parts(-100, kTop)},
        PowerCase{Parts(0, 0xc000000000000000), -7, Parts(-5, 0xefbab407f5b2fa44)},
        PowerCase{Parts(0, 0xc000000000000000), 37, Parts(21, 0xc7f75a7456aa8e60)},
        PowerCase{Parts(0, 0xc000000000000000, true), 3, Parts(1, 0xd800000000000000, true)},
        PowerCase{Parts(-1, 0xc000000000000000), -100, Parts(41, 0xb57d8ef977fc4961)},
        PowerCase{Parts(-1, 0xc000000000000000, true), -101, Parts(41, 0xf1fcbea1f55061d7, true)}));

TEST(PowerLimits, OneIsExactAndFaultsAreFlagged) {
    extended::ClearSoftFaults();
    EXPECT_EQ(IntegralPower(Parts(0, 0x802c1c5b5f4f8e94), 0), SoftExtended(1));
    EXPECT_EQ(IntegralPower(SoftExtended{}, 0), SoftExtended(1));
    EXPECT_EQ(IntegralPower(SoftExtended(1), -5200), SoftExtended(1));
    EXPECT_EQ(IntegralPower(SoftExtended(1), extended::kMaxPowerExponent), SoftExtended(1));
    EXPECT_EQ(IntegralPower(SoftExtended{}, 3), SoftExtended{});
    // Far below the smallest value: zero, which is no fault.
    EXPECT_EQ(IntegralPower(Parts(-16000, kTop), 2), SoftExtended{});
    EXPECT_EQ(extended::SoftFaults(), 0u);

    EXPECT_EQ((IntegralPower(SoftExtended{}, -1), extended::SoftFaults()),
              unsigned{extended::kSoftDivisionByZero});
    extended::ClearSoftFaults();
    EXPECT_EQ((IntegralPower(Parts(16000, kTop), 2), extended::SoftFaults()),
              unsigned{extended::kSoftOverflow});
    extended::ClearSoftFaults();
    EXPECT_EQ((IntegralPower(Parts(0, kTop + 1), -(extended::kMaxPowerExponent + 1)),
               extended::SoftFaults()),
              unsigned{extended::kSoftInvalid});
    extended::ClearSoftFaults();
}

// The fast decision, which trusts its 128-bit approximation away from midpoints, against the
// exact one, on bases and exponents of the calculation's kind: 1 + r for a double r, n up to
// a few thousand (the exact decision's cost grows with n squared).
TEST(PowerDecisions, AgreeOnRandomBasesAndExponents) {
    std::mt19937_64 random(SeedFrom(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::uniform_int_distribution<int> percent(1, 100);
    std::uniform_int_distribution<int> periodicity(0, 6);
    std::uniform_int_distribution<int> count(1, 2000);
    constexpr int kPerYear[] = {52, 26, 12, 6, 4, 2, 1};
    for (int i = 0; i < 200; ++i) {
        const double r = static_cast<double>(SoftExtended(percent(random)) / SoftExtended(100)) /
                         kPerYear[periodicity(random)];
        const SoftExtended base = SoftExtended(1) + SoftExtended(r);
        const int n = -count(random);
        ASSERT_EQ(IntegralPower(base, n), IntegralPowerExactly(base, n)) << r << " " << n;
    }
}

}  // namespace
