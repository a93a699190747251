/*
 * Feeds hard decimal texts to the extended-precision parser and compares the outcome with exact
 * results. The rows sit on rounding ties and at both ends of the format's range. The fault flags
 * are cleared before each conversion and read after it, so a range error has to come back as an
 * empty result and not as a fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "extended_precision.h"
#include "extended_support.h"
#include "number_text.h"

namespace {

struct DecimalCase {
    std::string text;
    std::optional<extended::SoftExtended> expected;  // worked out with exact rational arithmetic
};

std::ostream& operator<<(std::ostream& out, const DecimalCase& c) {
    // Some texts run past 2,000 characters; substr stops early on shorter ones.
    return out << c.text.substr(0, 60);
}

class DecimalConversion : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalConversion, RoundsEveryDigitToNearestTiesToEven) {
    const DecimalCase& c = GetParam();
    extended::ClearFaults();
    const auto value = loan::ParseExtended(c.text, ".");
    // Must stop the test on a mismatch, since the expected value is dereferenced below whenever a
    // value came back.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        EXPECT_EQ(extended::ToSoft(*value), *c.expected);
    }
    EXPECT_FALSE(extended::Faulted());  // not even an overflow escapes the conversion
}

const std::string kZeros(2000, '0');

// Just above 2^64 neighbouring values are 2 apart, so 2^64 + 1 is a tie that only a later nonzero
// digit can break, even one behind 2,000 zeros. The smallest subnormal is about 3.65e-4951:
// 2e-4951 is over half of it and rounds up to it, while 1.8e-4951 is under half and becomes zero.
INSTANTIATE_TEST_SUITE_P(
    HardCases, DecimalConversion,
    testing::Values(
        DecimalCase{"18446744073709551617", Parts(64, kTop)},      // 2^64 + 1: a tie, to even
        DecimalCase{"18446744073709551619", Parts(64, kTop + 2)},  // 2^64 + 3: a tie, up
        DecimalCase{"18446744073709551617.000000000000000000000000000000000000001",
                    Parts(64, kTop + 1)},
        DecimalCase{"18446744073709551617." + kZeros + "1",
                    Parts(64, kTop + 1)},  // the last digit decides
        DecimalCase{"1844674407370955161.7e1", Parts(64, kTop)},
        DecimalCase{"0.1", Parts(-4, 0xcccccccccccccccd)},
        DecimalCase{"1.00005", Parts(0, 0x8001a36e2eb1c433)},
        DecimalCase{"-2.5", Parts(1, 0xa000000000000000, true)},
        DecimalCase{"922337203685477.5807",
                    Parts(49, 0xd1b71758e219652a)},  // the largest currency value
        DecimalCase{"0." + kZeros + "1e2001", Parts(0, kTop)},
        DecimalCase{"1e-4950", Parts(-16382, 3)},  // subnormal
        DecimalCase{"2e-4951", Parts(-16382, 1)},
        DecimalCase{"1.8e-4951", Parts(0, 0)},  // below half the smallest subnormal
        DecimalCase{"1e-99999", Parts(0, 0)},
        DecimalCase{"1.189731495357231765053e4932", Parts(16383, kAllOnes)},  // still the largest
        DecimalCase{"1.189731495357231765054e4932", std::nullopt},            // beyond it
        DecimalCase{"1e5000", std::nullopt}));

}  // namespace
