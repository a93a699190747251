#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>

#include "currency_settings.h"
#include "loan.h"
#include "money_format.h"

namespace {

// Every regional setting a test here overrides: the five the program reads, and the monetary
// separators it does not.
constexpr std::array<LCTYPE, 7> kOverridden{LOCALE_SCURRENCY,      LOCALE_ICURRENCY,
                                            LOCALE_INEGCURR,       LOCALE_STHOUSAND,
                                            LOCALE_SDECIMAL,       LOCALE_SMONTHOUSANDSEP,
                                            LOCALE_SMONDECIMALSEP};

std::wstring UserSetting(LCTYPE type) {
    wchar_t text[128] = {};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 128) > 0 ? std::wstring(text)
                                                                     : std::wstring();
}

// Sets one of the user's regional settings, as the Control Panel does.
bool SetUserSetting(LCTYPE type, const wchar_t* value) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value) != 0;
}

// Keeps the user's regional settings as they were before the test and puts them back after it.
class UserRegionalSettings : public testing::Test {
protected:
    UserRegionalSettings() {
        for (std::size_t i = 0; i < kOverridden.size(); ++i) saved_[i] = UserSetting(kOverridden[i]);
    }
    ~UserRegionalSettings() override {
        for (std::size_t i = 0; i < kOverridden.size(); ++i) {
            SetUserSetting(kOverridden[i], saved_[i].c_str());
        }
    }

    // The settings that the program reads, in one go.
    static void SetAll(const wchar_t* symbol, const wchar_t* positive, const wchar_t* negative,
                       const wchar_t* thousands, const wchar_t* decimal) {
        ASSERT_TRUE(SetUserSetting(LOCALE_SCURRENCY, symbol));
        ASSERT_TRUE(SetUserSetting(LOCALE_ICURRENCY, positive));
        ASSERT_TRUE(SetUserSetting(LOCALE_INEGCURR, negative));
        ASSERT_TRUE(SetUserSetting(LOCALE_STHOUSAND, thousands));
        ASSERT_TRUE(SetUserSetting(LOCALE_SDECIMAL, decimal));
    }

private:
    std::array<std::wstring, kOverridden.size()> saved_;
};

auto Fields(const loan::CurrencySettings& s) {
    return std::tie(s.symbol, s.positivePattern, s.negativePattern, s.thousandsSeparator,
                    s.decimalSeparator);
}

// The total principal of a loan of the typed amount, or the field that was rejected.
std::string TotalPrincipal(const std::string& amountText, const loan::CurrencySettings& settings) {
    const auto outcome = loan::CalculateLoan({amountText, "1", "12", 6}, settings);
    if (const auto* computed = std::get_if<loan::LoanComputed>(&outcome)) {
        return computed->summary.totalPrincipal;
    }
    if (std::holds_alternative<loan::LoanRejected>(outcome)) return "rejected";
    return "failed";
}

struct OverrideCase {
    const char* name;
    // As written into the user's settings, UTF-16.
    const wchar_t *symbol, *positive, *negative, *thousands, *decimal;
    loan::CurrencySettings expected;  // as read, UTF-8
    const char* positiveText;         // FormatMoney(1234.5)
    const char* negativeText;         // FormatMoney(-1234567)
    const char* typed;                // 1234.5 as typed with the regional decimal separator
    const char* otherSeparator;       // 1234.5 with another separator: not an amount
    const char* grouped;              // 1234.5 with the thousands separator: not an amount
};

std::ostream& operator<<(std::ostream& out, const OverrideCase& c) { return out << c.name; }

class RegionalOverrides : public UserRegionalSettings,
                          public testing::WithParamInterface<OverrideCase> {};

TEST_P(RegionalOverrides, ShapeMoneyAndTypedAmountsAtOnce) {
    const auto& c = GetParam();
    SetAll(c.symbol, c.positive, c.negative, c.thousands, c.decimal);
    const auto settings = loan::RegionalCurrencySettings();
    EXPECT_EQ(Fields(settings), Fields(c.expected));
    EXPECT_EQ(loan::FormatMoney(1234.5, settings), c.positiveText);
    EXPECT_EQ(loan::FormatMoney(-1234567, settings), c.negativeText);
    // A typed amount reads with the decimal separator that the amounts show, and only with it.
    EXPECT_EQ(TotalPrincipal(c.typed, settings), std::string("Total Principal: ") + c.positiveText);
    EXPECT_EQ(TotalPrincipal(c.otherSeparator, settings), "rejected");
    EXPECT_EQ(TotalPrincipal(c.grouped, settings), "rejected");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RegionalOverrides,
    testing::Values(
        // The last codes of both ranges; a no-break space between thousands.
        OverrideCase{"Koruna", L"K\u010d", L"3", L"15", L"\u00a0", L",",
                     {"K\u010d", 3, 15, "\u00a0", ","},
                     "1\u00a0234,50 K\u010d", "(1\u00a0234\u00a0567,00 K\u010d)",
                     "1234,5", "1234.5", "1\u00a0234,5"},
        // The first codes of both ranges; a right single quotation mark between thousands.
        OverrideCase{"Shekel", L"\u20aa", L"0", L"0", L"\u2019", L".",
                     {"\u20aa", 0, 0, "\u2019", "."},
                     "\u20aa1\u2019234.50", "(\u20aa1\u2019234\u2019567.00)",
                     "1234.5", "1234,5", "1\u2019234.5"},
        // A symbol beyond the Basic Multilingual Plane (a surrogate pair in UTF-16), a
        // thousands separator of two characters, an Arabic decimal separator.
        OverrideCase{"Banknote", L"\U0001F4B6", L"2", L"12", L"\u00b7\u00b7", L"\u066b",
                     {"\U0001F4B6", 2, 12, "\u00b7\u00b7", "\u066b"},
                     "\U0001F4B6 1\u00b7\u00b7234\u066b50",
                     "\U0001F4B6 -1\u00b7\u00b7234\u00b7\u00b7567\u066b00",
                     "1234\u066b5", "1234.5", "1\u00b7\u00b7234\u066b5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserRegionalSettings, EveryPatternCodeIsReadAsItStands) {
    for (int code = 0; code <= 3; ++code) {
        ASSERT_TRUE(SetUserSetting(LOCALE_ICURRENCY, std::to_wstring(code).c_str()));
        EXPECT_EQ(loan::RegionalCurrencySettings().positivePattern, code);
    }
    for (int code = 0; code <= 15; ++code) {
        ASSERT_TRUE(SetUserSetting(LOCALE_INEGCURR, std::to_wstring(code).c_str()));
        EXPECT_EQ(loan::RegionalCurrencySettings().negativePattern, code);
    }
}

// Money and typed amounts take the number separators, whatever the monetary ones say.
TEST_F(UserRegionalSettings, TakesTheNumberSeparatorsNotTheMonetaryOnes) {
    SetAll(L"\u20ac", L"3", L"8", L".", L",");
    ASSERT_TRUE(SetUserSetting(LOCALE_SMONTHOUSANDSEP, L"\u00a0"));
    ASSERT_TRUE(SetUserSetting(LOCALE_SMONDECIMALSEP, L"'"));
    const auto settings = loan::RegionalCurrencySettings();
    EXPECT_EQ(loan::FormatMoney(-1234.5, settings), "-1.234,50 \u20ac");
    EXPECT_EQ(TotalPrincipal("1234,5", settings), "Total Principal: 1.234,50 \u20ac");
    EXPECT_EQ(TotalPrincipal("1234'5", settings), "rejected");
}

// Read at each call: a change made while the program runs shows in the next amount.
TEST_F(UserRegionalSettings, FollowsAChangeAtOnce) {
    SetAll(L"$", L"0", L"1", L",", L".");
    EXPECT_EQ(loan::FormatMoney(-1234.5, loan::RegionalCurrencySettings()), "-$1,234.50");
    EXPECT_EQ(TotalPrincipal("1234.5", loan::RegionalCurrencySettings()),
              "Total Principal: $1,234.50");
    SetAll(L"\u20ac", L"3", L"8", L".", L",");
    EXPECT_EQ(loan::FormatMoney(-1234.5, loan::RegionalCurrencySettings()), "-1.234,50 \u20ac");
    EXPECT_EQ(TotalPrincipal("1234.5", loan::RegionalCurrencySettings()), "rejected");
    EXPECT_EQ(TotalPrincipal("1234,5", loan::RegionalCurrencySettings()),
              "Total Principal: 1.234,50 \u20ac");
}

// An empty symbol is a symbol; empty separators and codes out of range are not settings, and
// leave the defaults: pattern 0, "," and ".". (Where the system refuses such a value, there
// is nothing to read back.)
TEST_F(UserRegionalSettings, KeepsTheDefaultsForWhatIsNotASetting) {
    SetAll(L"\u20ac", L"3", L"8", L".", L",");
    const bool refused = !SetUserSetting(LOCALE_SCURRENCY, L"") ||
                         !SetUserSetting(LOCALE_ICURRENCY, L"4") ||
                         !SetUserSetting(LOCALE_INEGCURR, L"16") ||
                         !SetUserSetting(LOCALE_STHOUSAND, L"") ||
                         !SetUserSetting(LOCALE_SDECIMAL, L"");
    if (refused) GTEST_SKIP() << "the system refuses an empty or out-of-range setting";
    const auto settings = loan::RegionalCurrencySettings();
    EXPECT_EQ(Fields(settings), Fields(loan::CurrencySettings{"", 0, 0, ",", "."}));
    EXPECT_EQ(loan::FormatMoney(-1234.5, settings), "(1,234.50)");
}

}  // namespace
