/*
 * Runs the loan calculation from the texts a user would type to the texts of the finished
 * schedule. CalculateLoan yields one of three outcomes: a computed schedule, a rejected input
 * field, or a failure, and the tests check which one comes back before looking inside it. The
 * schedules are compared as formatted money, with one test tying those texts to the amounts stored
 * beside them. The last tests go to Amortize directly or set the fault flags beforehand, to show
 * how arithmetic faults become an outcome.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <ostream>
#include <tuple>

#include "amortization.h"
#include "loan.h"
#include "us_settings.h"

namespace {

using loan::CalculateLoan;
using loan::InputField;
using loan::LoanComputed;
using loan::LoanFailed;
using loan::LoanRejected;
using loan::LoanRequest;

// Indices into the list of payment frequencies, which runs from 0 to 6. The tests below rely on
// 52, 12, 2 and 1 periods a year for these four.
constexpr int kWeekly = 0, kMonthly = 2, kSemiAnnually = 5, kAnnually = 6;

// Unwraps a successful outcome. Any other outcome records a failure and returns an empty
// LoanComputed, so the calling test carries on; an ASSERT on the count before reading rows keeps
// it from indexing an empty list.
LoanComputed Computed(const LoanRequest& request,
                      const loan::CurrencySettings& settings = UsSettings()) {
    auto outcome = CalculateLoan(request, settings);
    EXPECT_TRUE(std::holds_alternative<LoanComputed>(outcome));
    // The schedule is moved out of the local variant, which spares a copy of up to thousands of
    // rows.
    if (auto* computed = std::get_if<LoanComputed>(&outcome)) return std::move(*computed);
    return {};
}

using Row = std::tuple<std::string, std::string, std::string, std::string>;

// A tuple brings its own comparison, and googletest can print it, so a wrong row shows all four
// texts at once.
Row AsTuple(const loan::ScheduleRow& row) {
    return {row.period, row.interestPaid, row.principalPaid, row.remainingBalance};
}

TEST(CalculateLoan, OneYearMonthlyAtTwelvePercent) {
    const auto result = Computed({"100", "1", "12", kMonthly});
    // One percent a month on 100 gives an unrounded payment of about 8.8849. Each text is rounded
    // on its own from the unrounded amount, so the shown figures need not add up: after period 2,
    // $92.12 less $7.96 would be $84.16, but the balance is 84.151 and shows $84.15.
    const std::vector<Row> expected{
        {"1", "$1.00", "$7.88", "$92.12"}, {"2", "$0.92", "$7.96", "$84.15"},
        {"3", "$0.84", "$8.04", "$76.11"}, {"4", "$0.76", "$8.12", "$67.98"},
        {"5", "$0.68", "$8.21", "$59.78"}, {"6", "$0.60", "$8.29", "$51.49"},
        {"7", "$0.51", "$8.37", "$43.12"}, {"8", "$0.43", "$8.45", "$34.67"},
        {"9", "$0.35", "$8.54", "$26.13"}, {"10", "$0.26", "$8.62", "$17.51"},
        {"11", "$0.18", "$8.71", "$8.80"}, {"12", "$0.09", "$8.80", "$0.00"}};
    ASSERT_EQ(result.n, 12);
    // Stops here on a different length, since the loop below indexes both lists together.
    ASSERT_EQ(result.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(AsTuple(result.rows[i]), expected[i]);
    EXPECT_EQ(result.summary.totalInterest, "Total Interest: $6.62");
    EXPECT_EQ(result.summary.totalPrincipal, "Total Principal: $100.00");
    EXPECT_EQ(result.summary.totalPeriods, "Total Periods: 12");
    EXPECT_EQ(result.summary.payment, "Payment Per Period: $8.88");
    // The same totals without their captions, for a window in another language.
    EXPECT_EQ(result.figures, (loan::SummaryFigures{"$6.62", "$100.00", "12", "$8.88"}));
}

TEST(CalculateLoan, TwoYearsSemiAnnuallyAtFiftyPercent) {
    // 50 percent a year is 25 percent per half year, so the payment is 25 / (1 - 1.25^-4) = 25 /
    // 0.5904, about 42.344.
    const auto result = Computed({"100", "2", "50", kSemiAnnually});
    ASSERT_EQ(result.n, 4);
    EXPECT_EQ(AsTuple(result.rows.front()), Row("1", "$25.00", "$17.34", "$82.66"));
    EXPECT_EQ(AsTuple(result.rows.back()), Row("4", "$8.47", "$33.88", "$0.00"));
    EXPECT_EQ(result.summary.payment, "Payment Per Period: $42.34");
    EXPECT_EQ(result.summary.totalInterest, "Total Interest: $69.38");
    EXPECT_EQ(result.summary.totalPrincipal, "Total Principal: $100.00");
}

TEST(CalculateLoan, StartingValuesOfTheWindow) {
    const auto result = Computed({"150000", "10", "7", kWeekly});
    ASSERT_EQ(result.n, 520);
    ASSERT_EQ(result.rows.size(), 520u);
    EXPECT_EQ(result.summary.payment, "Payment Per Period: $401.29");
    EXPECT_EQ(result.summary.totalPeriods, "Total Periods: 520");
    // The first interest is 150000 * 0.07 / 52, about 201.92, and the rest of the 401.29 payment,
    // 199.37, goes to principal.
    EXPECT_EQ(result.rows.front().interestPaid, "$201.92");
    EXPECT_EQ(result.rows.front().principalPaid, "$199.37");
    EXPECT_EQ(result.rows.back().period, "520");
    EXPECT_EQ(result.rows.back().interestPaid, "$0.54");
    EXPECT_EQ(result.rows.back().remainingBalance, "$0.00");
}

// Each row keeps the amounts its texts were written from: the interest and the principal add up
// to the payment's stored value, and the balance falls by the principal.
TEST(CalculateLoan, RowsKeepTheAmountsBehindTheirTexts) {
    const auto result = Computed({"100", "1", "12", kMonthly});
    double balance = 100;
    for (const auto& row : result.rows) {
        EXPECT_EQ(loan::FormatMoney(row.interestAmount, UsSettings()), row.interestPaid);
        EXPECT_EQ(loan::FormatMoney(row.principalAmount, UsSettings()), row.principalPaid);
        EXPECT_EQ(loan::FormatMoney(row.balanceAmount, UsSettings()), row.remainingBalance);
        // The payment is about 8.88488, which is 0.00488 away from 8.88, so the tolerance of half
        // a cent is only just wide enough and cannot be tightened against this constant.
        EXPECT_NEAR(row.interestAmount + row.principalAmount, 8.88, 0.005);
        // The two sides follow different steps of binary arithmetic, so they are compared within a
        // tiny tolerance and not for equality.
        EXPECT_NEAR(balance - row.principalAmount, row.balanceAmount, 1e-9);
        balance = row.balanceAmount;
    }
    EXPECT_NEAR(result.rows.front().interestAmount, 1.0, 1e-12);
}

TEST(CalculateLoan, RowsAreNumberedInPeriodOrder) {
    // 100 years is the longest term accepted, and weekly payments make it 5200 rows.
    const auto result = Computed({"150000", "100", "7", kWeekly});
    ASSERT_EQ(result.rows.size(), 5200u);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        // ASSERT ends the test at the first wrong number, where EXPECT could report thousands.
        ASSERT_EQ(result.rows[i].period, std::to_string(i + 1));
    }
}

TEST(CalculateLoan, ZeroAndRoundedToZeroAmountsShowZeroEverywhere) {
    // A lone separator reads as zero, and -0.00005 is rounded to zero before the sign is judged;
    // the validation table shows -0.00006 being rejected as negative.
    for (const char* amount : {"0", "-0.00005", "."}) {
        // Adds the amount to any failure message in the loop, which would otherwise not say which
        // input was running.
        SCOPED_TRACE(amount);
        const auto result = Computed({amount, "3", "7", kMonthly});
        // A zero amount still gets its full schedule of 3 * 12 periods, not an empty one.
        ASSERT_EQ(result.n, 36);
        for (const auto& row : result.rows) {
            EXPECT_EQ(row.interestPaid, "$0.00");
            EXPECT_EQ(row.principalPaid, "$0.00");
            EXPECT_EQ(row.remainingBalance, "$0.00");
        }
        EXPECT_EQ(result.summary.totalInterest, "Total Interest: $0.00");
        EXPECT_EQ(result.summary.totalPrincipal, "Total Principal: $0.00");
        EXPECT_EQ(result.summary.totalPeriods, "Total Periods: 36");
        EXPECT_EQ(result.summary.payment, "Payment Per Period: $0.00");
    }
}

TEST(CalculateLoan, FullRateOverACenturyNeverRepaysPrincipal) {
    // (1 + r)^-n is so small that the factor is r itself: the payment only covers interest.
    const auto result = Computed({"100", "100", "100", kAnnually});
    ASSERT_EQ(result.n, 100);
    for (const auto& row : result.rows) {
        EXPECT_EQ(std::get<1>(AsTuple(row)), "$100.00");
        EXPECT_EQ(row.principalPaid, "$0.00");
        EXPECT_EQ(row.remainingBalance, "$100.00");
    }
    EXPECT_EQ(result.summary.payment, "Payment Per Period: $100.00");
    EXPECT_EQ(result.summary.totalPrincipal, "Total Principal: $0.00");
}

TEST(CalculateLoan, ZeroInterestSplitsTheAmountEvenly) {
    // At a zero rate the usual factor r / (1 - (1 + r)^-n) would be 0 / 0. The expected payment is
    // simply 1200 / 12.
    const auto result = Computed({"1200", "1", "0", kMonthly});
    ASSERT_EQ(result.n, 12);
    EXPECT_EQ(result.summary.payment, "Payment Per Period: $100.00");
    for (const auto& row : result.rows) {
        EXPECT_EQ(row.interestPaid, "$0.00");
        EXPECT_EQ(row.principalPaid, "$100.00");
    }
    EXPECT_EQ(result.rows[0].remainingBalance, "$1,100.00");
    EXPECT_EQ(result.rows.back().remainingBalance, "$0.00");
    EXPECT_EQ(result.summary.totalInterest, "Total Interest: $0.00");
    EXPECT_EQ(result.summary.totalPrincipal, "Total Principal: $1,200.00");
}

TEST(CalculateLoan, UsesTheRegionalDecimalSeparatorAndPatterns) {
    // Pattern 3 puts the symbol after the amount with a space, and 8 does the same for negative
    // amounts; the point groups thousands and the comma marks decimals.
    const loan::CurrencySettings german{"€", 3, 8, ".", ","};
    const auto result = Computed({"150000,00", "10", "7", kWeekly}, german);
    EXPECT_EQ(result.summary.payment, "Payment Per Period: 401,29 €");
    EXPECT_EQ(result.rows.front().remainingBalance, "149.800,63 €");
    // The same settings govern reading as well as writing, so here a point is no decimal separator
    // and the amount is rejected.
    EXPECT_TRUE(std::holds_alternative<LoanRejected>(
        CalculateLoan({"150000.00", "10", "7", kWeekly}, german)));
}

struct ValidationCase {
    const char* amount;
    const char* length;
    const char* interest;
    std::optional<InputField> rejected;  // empty: accepted
};

std::ostream& operator<<(std::ostream& out, const ValidationCase& c) {
    return out << c.amount << "|" << c.length << "|" << c.interest;
}

class Validation : public testing::TestWithParam<ValidationCase> {};

// Fields are judged in the order amount, length, interest, and only the first bad one is reported,
// as the cases with several bad fields at the end of the table show.
TEST_P(Validation, RejectsTheFirstFieldAtFault) {
    const auto& c = GetParam();
    const auto outcome = CalculateLoan({c.amount, c.length, c.interest, kMonthly}, UsSettings());
    if (!c.rejected) {
        EXPECT_TRUE(std::holds_alternative<LoanComputed>(outcome));
        return;
    }
    const auto* rejected = std::get_if<LoanRejected>(&outcome);
    // Has to be an ASSERT, as the next line dereferences the pointer.
    ASSERT_NE(rejected, nullptr);
    EXPECT_EQ(rejected->field, *c.rejected);
    const char* message = *c.rejected == InputField::Amount   ? "Loan amount is not valid."
                          : *c.rejected == InputField::Length ? "Loan length is not valid."
                                                              : "Annual interest is not valid.";
    EXPECT_EQ(rejected->message, message);
}

constexpr auto A = InputField::Amount;
constexpr auto L = InputField::Length;
constexpr auto I = InputField::Interest;

// The length may be written in hexadecimal after a dollar sign: $64 is 100 and passes, $65 is 101
// and is over the limit. Spaces around the amount are accepted, but a length may only have them in
// front. Thousands separators are refused in the amount. Zero is a valid interest but not a valid
// length, and both fields end at 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, Validation,
    testing::Values(ValidationCase{"-1", "10", "7", A}, ValidationCase{"abc", "10", "7", A},
                    ValidationCase{"12.5", "10", "7", {}},
                    ValidationCase{"-0.00005", "10", "7", {}},
                    ValidationCase{"-0.00006", "10", "7", A}, ValidationCase{"1,000", "10", "7", A},
                    ValidationCase{"1e20", "10", "7", A}, ValidationCase{"", "10", "7", A},
                    ValidationCase{"$100", "10", "7", A}, ValidationCase{"  1e3  ", "10", "7", {}},
                    ValidationCase{"100", "100", "7", {}}, ValidationCase{"100", "101", "7", L},
                    ValidationCase{"100", "-1", "7", L}, ValidationCase{"100", "5.5", "7", L},
                    ValidationCase{"100", "", "7", L}, ValidationCase{"100", "10 ", "7", L},
                    ValidationCase{"100", " 10", "7", {}}, ValidationCase{"100", "+10", "7", {}},
                    ValidationCase{"100", "$64", "7", {}}, ValidationCase{"100", "$65", "7", L},
                    ValidationCase{"100", "0", "7", L}, ValidationCase{"100", "10", "100", {}},
                    ValidationCase{"100", "10", "101", I}, ValidationCase{"100", "10", "7.5", I},
                    ValidationCase{"100", "10", "", I}, ValidationCase{"100", "10", "-1", I},
                    ValidationCase{"100", "10", "0", {}}, ValidationCase{"abc", "abc", "abc", A},
                    ValidationCase{"abc", "0", "7", A}, ValidationCase{"100", "abc", "abc", L}));

TEST(CalculateLoan, AnImpossiblePeriodicityIsAProgramError) {
    // The two values just outside the valid indices 0 to 6. They are reported as a failure, not as
    // a rejected field, because the user does not type this value.
    for (int index : {-1, 7}) {
        const auto outcome = CalculateLoan({"100", "1", "7", index}, UsSettings());
        const auto* failed = std::get_if<LoanFailed>(&outcome);
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->message, "Program Error");
    }
}

}  // namespace

namespace {

TEST(Amortize, ADivisionByZeroIsAProgramErrorNotAnInfinity) {
    // No validated input divides by zero; terms of zero years would.
    const auto outcome = loan::Amortize({100.0, 0, 12, 7}, UsSettings());
    const auto* failed = std::get_if<loan::LoanFailed>(&outcome);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->message, "Program Error");
}

TEST(Amortize, FaultsRaisedBeforeTheCalculationDoNotCount) {
    std::feraiseexcept(FE_ALL_EXCEPT);  // every flag the machine has, if any
    // The flags of the software type are raised as well as the machine's, so the test holds
    // whichever of the two number types does the calculation.
    extended::RaiseSoftFault(extended::kSoftDivisionByZero | extended::kSoftInvalid |
                             extended::kSoftOverflow);
    // These flags stay set until cleared, so a calculation that judged itself by whatever it found
    // there would fail on this ordinary input.
    EXPECT_TRUE(std::holds_alternative<loan::LoanComputed>(
        loan::CalculateLoan({"100", "1", "12", 2}, UsSettings())));
}

}  // namespace
