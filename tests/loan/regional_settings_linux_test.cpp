/*
 * Switches the process to installed Linux locales and checks the currency settings read from them,
 * then the money texts made with those settings. Further tests mix character sets between locale
 * categories, type an amount with a legacy locale's separator, and call the UTF-8 converter
 * directly. The locale is shared by the whole process, so each test that changes it holds a guard
 * object that restores it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <cctype>
#include <clocale>
#include <string>
#include <tuple>

#include "currency_settings.h"
#include "loan.h"
#include "locale_text_linux.h"
#include "money_format.h"

namespace {

// Switches the whole process locale for one test, and back.
class ProcessLocale {
public:
    // A null name only asks for the current locale. The answer is copied into a string because the
    // next setlocale call may overwrite the C library's buffer.
    explicit ProcessLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Restoring LC_ALL also undoes a single category that the test changed afterwards.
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
    // A missing locale fails the test here, before the settings of the previous locale could be
    // compared by mistake.
    ASSERT_TRUE(locale.ok()) << c.name << " is not installed";
    const auto s = loan::RegionalCurrencySettings();
    const auto& e = c.expected;
    EXPECT_EQ(std::tie(s.symbol, s.positivePattern, s.negativePattern, s.thousandsSeparator,
                       s.decimalSeparator),
              std::tie(e.symbol, e.positivePattern, e.negativePattern, e.thousandsSeparator,
                       e.decimalSeparator));
    EXPECT_EQ(loan::FormatMoney(1234.5, s), c.positive);
    EXPECT_EQ(loan::FormatMoney(-1234.5, s), c.negative);
}

// Codes 3 and 8 put the symbol after the number behind a space, with a leading minus for
// negatives. The C and POSIX locales define no monetary symbol or separators, so their rows expect
// an empty symbol with "," and ".", and code 0 puts negatives in parentheses.
INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalSettings,
    testing::Values(
        LocaleCase{"C", {"", 0, 0, ",", "."}, "1,234.50", "(1,234.50)"},
        LocaleCase{"POSIX", {"", 0, 0, ",", "."}, "1,234.50", "(1,234.50)"},
        LocaleCase{"en_US.UTF-8", {"$", 0, 1, ",", "."}, "$1,234.50", "-$1,234.50"},
        LocaleCase{"de_DE.UTF-8", {"€", 3, 8, ".", ","}, "1.234,50 €", "-1.234,50 €"},
        LocaleCase{"fr_FR.UTF-8", {"€", 3, 8, "\u202f", ","}, "1\u202f234,50 €",
                   "-1\u202f234,50 €"},
        // Legacy character sets: the locale's bytes come out as UTF-8.
        LocaleCase{"de_DE.ISO-8859-15@euro", {"€", 3, 8, ".", ","}, "1.234,50 €", "-1.234,50 €"},
        LocaleCase{"ru_RU.KOI8-R", {"руб", 3, 8, "\u00a0", ","}, "1\u00a0234,50 руб",
                   "-1\u00a0234,50 руб"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            // Test names may hold only letters, digits and underscores, so the "@" has to go too.
            // The cast keeps a negative char out of isalnum, where it would be undefined.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(RegionalSettingsCharacterSet, FollowsTheMonetaryLocaleWhereTheCharacterTypesDiffer) {
    ProcessLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.ok());
    // Must follow the guard, whose LC_ALL would overwrite it. The euro sign is now the single byte
    // A4, which is not valid UTF-8 by itself, so converting by the character-type locale would
    // fail.
    ASSERT_NE(std::setlocale(LC_MONETARY, "de_DE.ISO-8859-15@euro"), nullptr);
    EXPECT_EQ(loan::RegionalCurrencySettings().symbol, "€");
}

TEST(RegionalSettingsCharacterSet, TakesTheLegacyDecimalSeparatorInTypedAmounts) {
    ProcessLocale locale("de_DE.ISO-8859-15@euro");
    ASSERT_TRUE(locale.ok()) << "de_DE.ISO-8859-15@euro is not installed";
    const auto outcome =
        loan::CalculateLoan({"1234,5", "1", "12", 6}, loan::RegionalCurrencySettings());
    const auto* computed = std::get_if<loan::LoanComputed>(&outcome);
    ASSERT_NE(computed, nullptr);
    EXPECT_EQ(computed->summary.totalPrincipal, "Total Principal: 1.234,50 €");
}

TEST(LocaleText, ConvertsOrRefuses) {
    EXPECT_EQ(loan::Utf8Converter("ISO-8859-15")("\xa4"), "€");
    EXPECT_EQ(loan::Utf8Converter("KOI8-R")("\xd2\xd5\xc2"), "руб");
    EXPECT_EQ(loan::Utf8Converter("UTF-8")("\xe2\x82\xac"), "€");
    // Empty text converts to empty text, which differs from the empty optional of a refusal.
    EXPECT_EQ(loan::Utf8Converter("KOI8-R")(""), "");
    EXPECT_EQ(loan::Utf8Converter("ANSI_X3.4-1968")("\x80"), std::nullopt);  // not ASCII
    EXPECT_EQ(loan::Utf8Converter("NO-SUCH-CHARSET")("\xa4"), std::nullopt);
}

// Inputs of one, two and three bytes grow to two, five and six bytes of UTF-8; nothing of one
// conversion may leak into the next.
TEST(LocaleText, OneConverterServesTextAfterText) {
    const loan::Utf8Converter toUtf8("KOI8-R");
    EXPECT_EQ(toUtf8("\x9a"), "\u00a0");
    EXPECT_EQ(toUtf8("\xff\x80"), "Ъ\u2500");
    EXPECT_EQ(toUtf8("\xd2\xd5\xc2"), "руб");
}

}  // namespace
