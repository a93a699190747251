/*
 * Checks how an amount becomes money text and which plain number stands behind that text. One
 * table drives two tests with the same doubles, so the text from FormatMoney and the value from
 * ShownMoneyValue are held to the same rounding, and a random run then compares the two over many
 * sizes. A second table goes through the symbol and sign patterns by their codes. The remaining
 * tests cover infinities and NaN, codes out of range, multi-byte separators and an empty symbol.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "money_format.h"
#include "us_settings.h"

namespace {

using loan::FormatMoney;
using loan::ShownMoneyValue;

struct MoneyCase {
    double value;
    const char* text;
    std::string shown;  // the value the text shows, as a plain decimal
};

std::ostream& operator<<(std::ostream& out, const MoneyCase& c) { return out << c.text; }

class MoneyText : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, UnitedStates) {
    // The hexadecimal form shows the double's exact bits, which matters where the decimal literal
    // is not what is stored.
    EXPECT_EQ(FormatMoney(GetParam().value, UsSettings()), GetParam().text)
        << std::hexfloat << GetParam().value;
}

// The number a spreadsheet is given for the amount is the one the text shows, to the digit.
TEST_P(MoneyText, ShownValueIsTheOneTheTextShows) {
    EXPECT_EQ(ShownMoneyValue(GetParam().value), GetParam().shown) << GetParam().text;
}

// Rounding works on the stored double, not on the literal: 0.995 and 9.995 are held slightly below
// the half and round down, while 999.995 is held slightly above and becomes 1,000.00. Eight
// significant digits are kept, so 123456789 turns into 1.2345679E08 and its shown value is
// 123456790, not the original. The shown value drops trailing zeros, as in 1234.5 for $1,234.50,
// and never uses an exponent, so the largest double needs its 8 digits followed by 301 zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyText,
    testing::Values(
        MoneyCase{401.6744, "$401.67", "401.67"}, MoneyCase{-401.6744, "($401.67)", "-401.67"},
        MoneyCase{0.125, "$0.13", "0.13"},    // an exact half rounds away from zero
        MoneyCase{2.675, "$2.67", "2.67"},    // held just below 2.675
        MoneyCase{0, "$0.00", "0"}, MoneyCase{-0.0, "$0.00", "0"}, MoneyCase{-0.005, "($0.01)", "-0.01"},
        MoneyCase{-0.004, "$0.00", "0"},   // never a negative zero
        MoneyCase{0.005, "$0.01", "0.01"}, MoneyCase{0.0049, "$0.00", "0"}, MoneyCase{0.05, "$0.05", "0.05"},
        MoneyCase{1e-300, "$0.00", "0"}, MoneyCase{-9e-15, "$0.00", "0"},
        MoneyCase{0.995, "$0.99", "0.99"}, MoneyCase{0.9951, "$1.00", "1"}, MoneyCase{9.995, "$9.99", "9.99"},
        MoneyCase{999.995, "$1,000.00", "1000"}, MoneyCase{1234.5, "$1,234.50", "1234.5"},
        MoneyCase{123456.789, "$123,456.79", "123456.79"},
        // Precision 8: a second decimal of 0 from 10^6 on, whole units from 10^7 on.
        MoneyCase{1234567.891, "$1,234,567.90", "1234567.9"}, MoneyCase{12345678.9, "$12,345,679.00", "12345679"},
        MoneyCase{-12345678.4, "($12,345,678.00)", "-12345678"},
        MoneyCase{99999999, "$99,999,999.00", "99999999"}, MoneyCase{1e8 - 1, "$99,999,999.00", "99999999"},
        // The scientific form from 10^8 - 0.5 on.
        MoneyCase{1e8 - 0.5, "1E08", "100000000"}, MoneyCase{5e8, "5E08", "500000000"}, MoneyCase{2.5e8, "2.5E08", "250000000"},
        MoneyCase{-2.5e8, "-2.5E08", "-250000000"}, MoneyCase{123456789, "1.2345679E08", "123456790"},
        MoneyCase{1e15, "1E15", "1000000000000000"}, MoneyCase{1.5e300, "1.5E300", "15" + std::string(299, '0')},
        MoneyCase{std::numeric_limits<double>::max(), "1.7976931E308", "17976931" + std::string(301, '0')}));

TEST(MoneyText, NonFiniteValuesHaveAText) {
    EXPECT_EQ(FormatMoney(std::numeric_limits<double>::infinity(), UsSettings()), "INF");
    EXPECT_EQ(FormatMoney(-std::numeric_limits<double>::infinity(), UsSettings()), "-INF");
    EXPECT_EQ(FormatMoney(std::nan(""), UsSettings()), "NAN");
    // No number stands behind them.
    EXPECT_EQ(ShownMoneyValue(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(ShownMoneyValue(std::nan("")), "");
}

// Over many values of every size, the shown value read back is the text read back: the money
// text without its symbol and separators (a scientific text as it stands).
TEST(MoneyText, ShownValueReadsAsTheText) {
    // A fixed seed makes a failure repeatable.
    std::mt19937_64 random(20261217);
    // Drawing the power of ten evenly, not the value itself, gives small amounts as much weight as
    // large ones. Sizes run from 0.0001 to nearly 10^11, which reaches the scientific form from
    // 10^8 on.
    std::uniform_real_distribution<double> exponent(-4, 10);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 100000; ++i) {
        const double value = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        std::string text = FormatMoney(value, UsSettings());
        std::string plain;
        for (const char c : text) {
            // Turns the text back into something stod can read: ($1,234.50) becomes -1234.50, and
            // 2.5E08 passes through unchanged.
            if (c == '(') plain += '-';
            else if (c != '$' && c != ',' && c != ')') plain += c;
        }
        // Compared as numbers because the spellings differ: 1234.5 against 1234.50, or 250000000
        // against 2.5E08.
        ASSERT_EQ(std::stod(ShownMoneyValue(value)), std::stod(plain)) << text;
    }
}

struct PatternCase {
    int code;
    const char* positive;  // empty where the code has no positive pattern
    const char* negative;
};

std::ostream& operator<<(std::ostream& out, const PatternCase& c) { return out << c.code; }

class MoneyPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(MoneyPattern, PlacesSymbolSignAndSpace) {
    const auto& c = GetParam();
    // The same code goes into both the positive and the negative pattern, so one case covers the
    // two tables.
    loan::CurrencySettings settings{"$", c.code, c.code, ",", "."};
    // Only the codes 0 to 3 have a positive pattern; the negative ones run from 0 to 15.
    if (*c.positive) {
        EXPECT_EQ(FormatMoney(1.1, settings), c.positive);
    }
    EXPECT_EQ(FormatMoney(-1.1, settings), c.negative);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MoneyPattern,
    testing::Values(PatternCase{0, "$1.10", "($1.10)"}, PatternCase{1, "1.10$", "-$1.10"},
                    PatternCase{2, "$ 1.10", "$-1.10"}, PatternCase{3, "1.10 $", "$1.10-"},
                    PatternCase{4, "", "(1.10$)"}, PatternCase{5, "", "-1.10$"},
                    PatternCase{6, "", "1.10-$"}, PatternCase{7, "", "1.10$-"},
                    PatternCase{8, "", "-1.10 $"}, PatternCase{9, "", "-$ 1.10"},
                    PatternCase{10, "", "1.10 $-"}, PatternCase{11, "", "$ 1.10-"},
                    PatternCase{12, "", "$ -1.10"}, PatternCase{13, "", "1.10- $"},
                    PatternCase{14, "", "($ 1.10)"}, PatternCase{15, "", "(1.10 $)"}));

TEST(MoneyPattern, CodesOutOfRangeFallBackToTheFirstPattern) {
    // 4 and 16 are the first codes past the end of their tables; -1 below is the one before the
    // start.
    loan::CurrencySettings settings{"$", 4, 16, ",", "."};
    EXPECT_EQ(FormatMoney(1.1, settings), "$1.10");
    EXPECT_EQ(FormatMoney(-1.1, settings), "($1.10)");
    settings.positivePattern = settings.negativePattern = -1;
    EXPECT_EQ(FormatMoney(-1.1, settings), "($1.10)");
}

TEST(MoneyText, InsertsMultiByteSymbolAndSeparatorsWhole) {
    // French: narrow no-break space between thousands, comma before decimals, euro after.
    const loan::CurrencySettings french{"€", 3, 8, "\u202f", ","};
    EXPECT_EQ(FormatMoney(1234567.891, french), "1\u202f234\u202f567,90 €");
    EXPECT_EQ(FormatMoney(-0.5, french), "-0,50 €");
    // The scientific form takes the decimal comma from the settings but neither the symbol nor the
    // thousands separator.
    EXPECT_EQ(FormatMoney(2.5e8, french), "2,5E08");
    const loan::CurrencySettings swiss{"CHF", 2, 12, "'", "."};
    // Pattern 12 keeps the minus sign next to the digits, after the symbol and its space.
    EXPECT_EQ(FormatMoney(-1234.5, swiss), "CHF -1'234.50");
}

TEST(MoneyText, EmptySymbolLeavesTheBareNumber) {
    // Default settings use pattern 0 with a comma and a point, so the parentheses still mark a
    // negative amount when there is no symbol.
    EXPECT_EQ(FormatMoney(-1234.5, loan::CurrencySettings{}), "(1,234.50)");
    EXPECT_EQ(FormatMoney(1234.5, loan::CurrencySettings{}), "1,234.50");
}

}  // namespace
