/*
 * Turns typed text into currency counts, extended-precision values and 32-bit integers, and
 * compares the results with worked-out answers. Two tables drive parameterised tests; each row
 * goes both to the parser and to the matching yes-or-no check, so the two must agree on which
 * texts are refused. Plain tests take the other decimal separators and the extended values, which
 * are compared down to the last bit.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using loan::ParseCurrency;
using loan::ParseExtended;
using loan::ParseInteger;

struct CurrencyCase {
    const char* text;
    // Empty where the text must be refused; otherwise the amount times 10,000, so 12.5 is 125,000.
    std::optional<std::int64_t> tenThousandths;
};

// GoogleTest finds this through the argument's namespace and names a failing row by its text.
std::ostream& operator<<(std::ostream& out, const CurrencyCase& c) { return out << c.text; }

class CurrencyConversion : public testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrencyConversion, FollowsTheGrammar) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseCurrency(c.text, "."), c.tenThousandths) << '"' << c.text << '"';
    // Range counts as well as spelling: "1e20" is well formed, yet the answer must be no because
    // the amount does not fit.
    EXPECT_EQ(loan::IsCurrencyText(c.text, {}), c.tenThousandths.has_value());
}

// In ten-thousandths, 0.00005 is half a unit and goes to the even 0, 0.00015 is one and a half and
// goes to 2, and 0.000050001 is just over half and goes to 1. The int64 limits make
// 922337203685477.5808 pass with a minus and fail without. Blanks may surround a number but not
// split it, and an exponent mark without digits counts as zero, so "1e-" is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyConversion,
    testing::Values(
        CurrencyCase{"150000", 1'500'000'000}, CurrencyCase{"12.5", 125'000},
        CurrencyCase{"   7", 70'000}, CurrencyCase{"7   ", 70'000}, CurrencyCase{"+7", 70'000},
        CurrencyCase{"-7", -70'000}, CurrencyCase{".", 0}, CurrencyCase{"-.", 0},
        CurrencyCase{"5.", 50'000}, CurrencyCase{".5", 5'000}, CurrencyCase{"1e3", 10'000'000},
        CurrencyCase{"1E+3", 10'000'000}, CurrencyCase{"1e", 10'000}, CurrencyCase{"1e-", 10'000},
        CurrencyCase{"25e-1", 25'000}, CurrencyCase{".e5", 0},
        // Four decimals, ties to even.
        CurrencyCase{"0.00005", 0}, CurrencyCase{"0.00015", 2}, CurrencyCase{"0.000050001", 1},
        CurrencyCase{"-0.00006", -1}, CurrencyCase{"1.23456", 12'346},
        CurrencyCase{"0.00004999999999999999999", 0}, CurrencyCase{"1e-999999999999999", 0},
        // The currency range.
        CurrencyCase{"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        CurrencyCase{"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        CurrencyCase{"922337203685477.5808", std::nullopt},
        CurrencyCase{"922337203685477.58075", std::nullopt}, CurrencyCase{"1e20", std::nullopt},
        CurrencyCase{"0e999999", 0}, CurrencyCase{"00000000000000000000000001", 10'000},
        // Not currency texts.
        CurrencyCase{"", std::nullopt}, CurrencyCase{"   ", std::nullopt},
        CurrencyCase{"+", std::nullopt}, CurrencyCase{"--1", std::nullopt},
        CurrencyCase{"e5", std::nullopt}, CurrencyCase{"1,000", std::nullopt},
        CurrencyCase{"$100", std::nullopt}, CurrencyCase{"100$", std::nullopt},
        CurrencyCase{"1 000", std::nullopt}, CurrencyCase{"\t1", std::nullopt},
        CurrencyCase{"1.2.3", std::nullopt}, CurrencyCase{"1e5.5", std::nullopt},
        CurrencyCase{"0x10", std::nullopt}, CurrencyCase{"abc", std::nullopt},
        CurrencyCase{"- 1", std::nullopt}));

// The table runs as Cases/CurrencyConversion, so this plain test can take the bare suite name
// without clashing with the fixture.
TEST(CurrencyConversion, ReadsTheRegionalDecimalSeparatorOnly) {
    EXPECT_EQ(ParseCurrency("12,5", ","), 125'000);
    EXPECT_EQ(ParseCurrency("12.5", ","), std::nullopt);
    EXPECT_EQ(ParseCurrency("12\u066b5", "\u066b"), 125'000);    // a two-byte separator
    // U+066B is D9 AB in UTF-8, and the separator must match whole: a lone D9 spoils the text.
    EXPECT_EQ(ParseCurrency("12\xd9", "\u066b"), std::nullopt);  // half of it
}

// (−1)^negative × significand × 2^(exponent − 63) in the build's extended type.
extended::Extended Parts(bool negative, int exponent, std::uint64_t significand) {
    return extended::FromSoft<extended::Extended>(
        extended::SoftExtended::FromParts(negative, exponent, significand));
}

TEST(FloatingConversion, KeepsEveryDecimalAtExtendedPrecision) {
    // 0.1 is 1.6 × 2^−4, and 1.6 × 2^63 is the repeating cccc… pattern with its last digit rounded
    // up.
    EXPECT_EQ(ParseExtended("0.1", "."), Parts(false, -4, 0xcccccccccccccccd));
    // A double keeps 53 significant bits, so a detour through double would show here.
    EXPECT_NE(ParseExtended("0.1", "."), extended::Extended{0.1});
    // not rounded to four decimals
    EXPECT_EQ(ParseExtended("1.00005", "."), Parts(false, 0, 0x8001a36e2eb1c433));
    EXPECT_EQ(ParseExtended("  -2,5e2 ", ","), extended::Extended{-250.0});
    EXPECT_EQ(ParseExtended(".", "."), extended::Extended{0.0});
    // With 39 zeros after the point this is 1.23 × 10^−40 × 10^40 = 1.23; leading zeros must not
    // use up precision.
    EXPECT_EQ(ParseExtended("0.000000000000000000000000000000000000000123e40", "."),
              Parts(false, 0, 0x9d70a3d70a3d70a4));
    EXPECT_EQ(ParseExtended("1,5", "."), std::nullopt);
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) { return out << c.text; }

class IntegerConversion : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerConversion, FollowsTheGrammar) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(loan::IsIntegerText(c.text), c.value.has_value());
}

// Hexadecimal is read as a 32-bit pattern: $FFFFFFFF is −1, a minus before it gives 1, and
// -$80000000 wraps to itself. $100000000 needs a 33rd bit and is refused, while leading zeros do
// not count. Unlike in currency texts, a trailing blank is refused. The lowest value is written as
// a subtraction because the literal 2147483648 is too large for int.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerConversion,
    testing::Values(IntegerCase{"10", 10}, IntegerCase{"  10", 10}, IntegerCase{"+10", 10},
                    IntegerCase{"-10", -10}, IntegerCase{"0010", 10}, IntegerCase{"0", 0},
                    IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", -2147483647 - 1},
                    IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt},
                    IntegerCase{"000000000000002147483647", 2147483647},
                    IntegerCase{"99999999999999999999", std::nullopt},
                    // Hexadecimal behind each prefix.
                    IntegerCase{"$64", 100}, IntegerCase{"x64", 100}, IntegerCase{"X64", 100},
                    IntegerCase{"0x64", 100}, IntegerCase{"0X64", 100}, IntegerCase{"$aB", 171},
                    IntegerCase{"-$64", -100}, IntegerCase{" +0x10", 16},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", -2147483647 - 1},
                    IntegerCase{"-$80000000", -2147483647 - 1}, IntegerCase{"-$FFFFFFFF", 1},
                    IntegerCase{"$00000000064", 100}, IntegerCase{"$100000000", std::nullopt},
                    IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt},
                    IntegerCase{"$g", std::nullopt}, IntegerCase{"0$64", std::nullopt},
                    // Nothing else.
                    IntegerCase{"", std::nullopt}, IntegerCase{" ", std::nullopt},
                    IntegerCase{"10 ", std::nullopt}, IntegerCase{"5.5", std::nullopt},
                    IntegerCase{"1e2", std::nullopt}, IntegerCase{"+", std::nullopt},
                    IntegerCase{"+-1", std::nullopt}, IntegerCase{"- 1", std::nullopt},
                    IntegerCase{"1,000", std::nullopt}, IntegerCase{"abc", std::nullopt},
                    IntegerCase{"\t1", std::nullopt}));

}  // namespace
