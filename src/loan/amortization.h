#pragma once

#include "extended_precision.h"
#include "loan.h"

namespace loan {

// Validated loan terms.
struct LoanTerms {
    extended::Extended amount;  // the typed amount, every decimal
    int years;                  // 1..100
    int paymentsPerYear;        // an entry of PeriodsPerYear
    int interestPercent;        // 0..100
};

// The fixed payment and the whole schedule with its totals, as texts; LoanFailed when the
// arithmetic divides by zero, overflows or meets an invalid operation.
LoanOutcome Amortize(const LoanTerms& terms, const CurrencySettings& settings);

// The same with the arithmetic of a chosen back end: SoftExtended, or long double where it is
// the x87 format. Every back end gives the same outcome.
template <typename Real>
LoanOutcome AmortizeWith(const LoanTerms& terms, const CurrencySettings& settings);

}  // namespace loan
