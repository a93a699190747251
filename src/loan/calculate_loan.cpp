/*
 * Turns a request's three typed texts and periodicity position into a schedule, a rejection naming
 * the first bad field, or a general failure. The amount is parsed twice: rounded to a currency
 * count to decide whether it is accepted, then at full precision as the figure handed to Amortize.
 */
#include "amortization.h"
#include "loan.h"

namespace loan {
namespace {

constexpr int kMaxYears = 100;
constexpr int kMaxInterestPercent = 100;

LoanRejected Rejected(InputField field) {
    switch (field) {
        case InputField::Amount: return {field, "Loan amount is not valid."};
        case InputField::Length: return {field, "Loan length is not valid."};
        case InputField::Interest: break;
    }
    return {InputField::Interest, "Annual interest is not valid."};
}

// Both ends are inclusive. An empty value fails too, so a length of "abc" and one of "101" get the
// same rejection.
bool InRange(const std::optional<std::int32_t>& value, int low, int high) {
    return value && *value >= low && *value <= high;
}

}  // namespace

LoanOutcome CalculateLoan(const LoanRequest& request, const CurrencySettings& settings) {
    try {
        const auto amount = ParseCurrency(request.amountText, settings.decimalSeparator);
        if (!amount || *amount < 0) return Rejected(InputField::Amount);
        // A loan of no years is no loan at all.
        const auto years = ParseInteger(request.lengthText);
        if (!InRange(years, 1, kMaxYears)) return Rejected(InputField::Length);
        const auto interest = ParseInteger(request.interestText);
        if (!InRange(interest, 0, kMaxInterestPercent)) return Rejected(InputField::Interest);

        const int index = request.periodicityIndex;
        const auto exactAmount = ParseExtended(request.amountText, settings.decimalSeparator);
        // A position outside 0..6 comes from none of the typed texts, so it is a failure and not a
        // field's rejection. It must be caught before the lookup below, which does not check
        // bounds.
        if (index < 0 || index >= static_cast<int>(PeriodsPerYear.size()) || !exactAmount) {
            return LoanFailed{"Program Error"};
        }
        return Amortize({*exactAmount, *years, PeriodsPerYear[static_cast<std::size_t>(index)],
                         *interest},
                        settings);
    } catch (...) {
        return LoanFailed{"Program Error"};
    }
}

}  // namespace loan
