#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "money_rounding.h"

namespace {

using loan::money_rounding::RoundByCents;
using loan::money_rounding::RoundByDigits;
using loan::money_rounding::RoundForMoney;

// The fast reading of the binary value must round exactly as the eighteen-digit expansion.
void ExpectSameRounding(double value) {
    const auto byCents = RoundByCents(value);
    if (byCents) {
        ASSERT_EQ(*byCents, RoundByDigits(value)) << std::hexfloat << value;
    }
}

TEST(MoneyRounding, CentsAgreeWithTheDigitsAcrossMagnitudes) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-12, 6);
    for (int i = 0; i < 400'000; ++i) ExpectSameRounding(std::pow(10.0, exponent(random)));
}

TEST(MoneyRounding, CentsAgreeWithTheDigitsNextToEveryHalfCent) {
    // The doubles nearest each half cent up to 2,000 and around a few larger amounts, and
    // values ever closer to it on both sides, across the distance where the fast reading
    // stops deciding.
    int decided = 0;
    const auto around = [&](double halfCent) {
        double value = halfCent;
        for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0);
        for (int step = 0; step < 7; ++step) {
            ExpectSameRounding(value);
            value = std::nextafter(value, 1e9);
        }
        for (int power = 30; power <= 52; ++power) {
            for (const double side : {-1.0, 1.0}) {
                const double near = halfCent + side * std::ldexp(std::max(halfCent, 0.01), -power);
                ExpectSameRounding(near);
                decided += RoundByCents(near).has_value();
            }
        }
    };
    for (int cents = 0; cents < 200'000; ++cents) around((cents + 0.5) / 100);
    for (double base : {12345.0, 150000.0, 999990.0}) {
        for (int cents = 0; cents < 1000; ++cents) around(base + (cents + 0.5) / 100);
    }
    EXPECT_GT(decided, 0);
}

TEST(MoneyRounding, LeavesTiesAndLargeValuesToTheDigits) {
    EXPECT_FALSE(RoundByCents(0.125).has_value());  // an exact half cent
    EXPECT_FALSE(RoundByCents(999'999.0).has_value());
    EXPECT_FALSE(RoundByCents(1e8).has_value());
    EXPECT_FALSE(RoundByCents(std::nan("")).has_value());
    EXPECT_EQ(RoundForMoney(0.125), RoundByDigits(0.125));
    EXPECT_EQ(RoundForMoney(2.675), RoundByDigits(2.675));
}

}  // namespace
