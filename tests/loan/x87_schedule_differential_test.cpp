// Whole calculations against the x87 extended format, where the machine has it: the amount
// text's value and every row and total of a schedule the same with either arithmetic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "amortization.h"
#include "number_text.h"
#include "us_settings.h"
#include "x87_bits.h"

namespace {

#ifdef CORVANTIS_HAS_X87

using extended::SoftExtended;

// The decimal conversion against the C library's strtold (in the C locale, which the tests keep),
// which rounds correctly too: glibc's, and MinGW-w64's own. (MinGW's libstdc++ reads a long
// double by from_chars through a double, to 53 bits.)
TEST(AgainstX87, DecimalConversion) {
    auto random = RandomForThisTest();
    std::uniform_int_distribution<int> length(1, 40), point(0, 40), exponent(-30, 30);
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        const int digits = length(random);
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        text.insert(static_cast<std::size_t>(std::min(point(random), digits)), ".");
        text += "e" + std::to_string(exponent(random));
        const long double expected = std::strtold(text.c_str(), nullptr);
        const auto value = loan::ParseExtended(text, ".");
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(BitsOf(extended::ToSoft(*value)), BitsOf(expected)) << text;
    }
}

// Whole schedules for random loans: every row and total the same with either arithmetic.
TEST(AgainstX87, WholeSchedules) {
    auto random = RandomForThisTest();
    std::uniform_int_distribution<long long> cents(0, 99'999'999'999);
    std::uniform_int_distribution<int> years(1, 100), percent(0, 100), periodicity(0, 6);
    for (int i = 0; i < 3'000; ++i) {
        const std::string amount = std::to_string(cents(random)) + "e-2";
        const auto parsed = loan::ParseExtended(amount, ".");
        ASSERT_TRUE(parsed.has_value());
        const loan::LoanTerms terms{
            *parsed, years(random),
            loan::PeriodsPerYear[static_cast<std::size_t>(periodicity(random))], percent(random)};
        const auto soft = loan::AmortizeWith<SoftExtended>(terms, UsSettings());
        const auto x87 = loan::AmortizeWith<long double>(terms, UsSettings());
        ASSERT_EQ(soft.index(), x87.index());
        const auto* computed = std::get_if<loan::LoanComputed>(&soft);
        ASSERT_NE(computed, nullptr) << amount;
        const auto& other = std::get<loan::LoanComputed>(x87);
        ASSERT_EQ(computed->rows, other.rows)
            << amount << " " << terms.years << " " << terms.paymentsPerYear << " "
            << terms.interestPercent;
        ASSERT_EQ(computed->summary, other.summary) << amount;
    }
}

#endif

}  // namespace
