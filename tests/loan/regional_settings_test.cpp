/*
 * Switches the process to each of five locales and checks the currency settings read from it. The
 * same settings then format a positive and a negative amount, which ties the pattern codes to
 * visible text. A guard object holds the locale for the length of a test and restores the old one
 * however the test ends.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <clocale>
#include <string>
#include <tuple>

#include "currency_settings.h"
#include "money_format.h"

namespace {

// Switches the whole process locale for one test, and back.
class ProcessLocale {
public:
    // The current name is copied before the switch, since the next setlocale call may overwrite
    // the buffer it points to.
    explicit ProcessLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        // On failure setlocale returns null and leaves the locale as it was, so restoring is
        // harmless.
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

struct LocaleCase {
    const char* name;
    loan::CurrencySettings expected;
    const char* positive;  // FormatMoney(1234.5)
    const char* negative;  // FormatMoney(-1234.5)
};

std::ostream& operator<<(std::ostream& out, const LocaleCase& c) { return out << c.name; }

class RegionalSettings : public testing::TestWithParam<LocaleCase> {};

TEST_P(RegionalSettings, MapsTheLocaleOntoSymbolPatternsAndSeparators) {
    const auto& c = GetParam();
    ProcessLocale locale(c.name);
    ASSERT_TRUE(locale.ok()) << c.name << " is not installed";
    const auto s = loan::RegionalCurrencySettings();
    const auto& e = c.expected;
    // Tying the fields compares all five at once, so one failure shows every value.
    EXPECT_EQ(std::tie(s.symbol, s.positivePattern, s.negativePattern, s.thousandsSeparator,
                       s.decimalSeparator),
              std::tie(e.symbol, e.positivePattern, e.negativePattern, e.thousandsSeparator,
                       e.decimalSeparator));
    EXPECT_EQ(loan::FormatMoney(1234.5, s), c.positive);
    EXPECT_EQ(loan::FormatMoney(-1234.5, s), c.negative);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalSettings,
    testing::Values(
        LocaleCase{"C", {"", 0, 0, ",", "."}, "1,234.50", "(1,234.50)"},
        LocaleCase{"POSIX", {"", 0, 0, ",", "."}, "1,234.50", "(1,234.50)"},
        LocaleCase{"en_US.UTF-8", {"$", 0, 1, ",", "."}, "$1,234.50", "-$1,234.50"},
        LocaleCase{"de_DE.UTF-8", {"€", 3, 8, ".", ","}, "1.234,50 €", "-1.234,50 €"},
        LocaleCase{"fr_FR.UTF-8", {"€", 3, 8, "\u202f", ","}, "1\u202f234,50 €",
                   "-1\u202f234,50 €"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // GoogleTest accepts only letters, digits and underscores in a test name:
            // "en_US.UTF-8" becomes "en_US_UTF_8".
            if (ch == '.' || ch == '-') ch = '_';
        }
        return name;
    });

}  // namespace
