/*
 * Builds a fixed-payment loan schedule, formatted as texts. Amortize picks the build's default
 * back end and AmortizeWith does the work: it derives the periodic rate and payment, then walks
 * the periods, carrying the balance and totals from one to the next as doubles. Faults collect in
 * sticky flags shared by the whole calculation, so they are cleared first and tested after the
 * loop.
 */
#include "amortization.h"

#include <charconv>

namespace loan {

// The arithmetic of either back end, named as the formulas read.
using extended::ClearFaults;
using extended::Extended;
using extended::Faulted;
using extended::FromSoft;
using extended::Power;
using extended::SoftExtended;
using extended::ToSoft;

namespace {

// Every step is evaluated at extended precision and its result stored as a double, so each
// stored value is rounded twice: to 64 bits of significand, then to 53.
template <typename Real>
double Stored(const Real& value) {
    return static_cast<double>(value);
}

std::string PlainDigits(int value) {
    char text[16];
    return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

// r ÷ (1 − (1 + r)^−n); for a zero rate its limit, 1 ÷ n.
template <typename Real>
Real PaymentFactor(double r, int n) {
    // At a zero rate the formula below would divide by 1 − 1 = 0 and raise a fault.
    if (r == 0) return Real{1} / static_cast<Real>(n);
    return Real{r} / (Real{1} - Power(Real{1} + Real{r}, -n));
}

}  // namespace

template <typename Real>
LoanOutcome AmortizeWith(const LoanTerms& terms, const CurrencySettings& settings) {
    ClearFaults();

    const int n = terms.years * terms.paymentsPerYear;
    // At 12 percent and 12 payments a year, annualRate is the double nearest 0.12 and r about
    // 0.01.
    const double annualRate = Stored(static_cast<Real>(terms.interestPercent) / Real{100});
    const double r = Stored(Real{annualRate} / static_cast<Real>(terms.paymentsPerYear));
    // Going through SoftExtended gives the exact amount in Real, whichever type Extended is.
    const Real amount = FromSoft<Real>(ToSoft(terms.amount));
    const double payment = Stored(amount * PaymentFactor<Real>(r, n));

    LoanComputed computed{n, {}, {}, {}};
    computed.rows.reserve(static_cast<std::size_t>(n));
    double balance = Stored(amount);
    double totalInterest = 0;
    double totalPrincipal = 0;
    for (int i = 1; i <= n; ++i) {
        const double interest = Stored(Real{balance} * Real{r});
        // Uses the interest as already stored, so the order of these steps affects the last bits.
        // The final balance is not forced to zero and may keep a rounding residue.
        const double principal = Stored(Real{payment} - Real{interest});
        balance = Stored(Real{balance} - Real{principal});
        totalInterest = Stored(Real{totalInterest} + Real{interest});
        totalPrincipal = Stored(Real{totalPrincipal} + Real{principal});
        computed.rows.push_back({PlainDigits(i), FormatMoney(interest, settings),
                                 FormatMoney(principal, settings), FormatMoney(balance, settings),
                                 interest, principal, balance});
    }

    // One test covers every step above, since a fault stays set until ClearFaults.
    if (Faulted()) return LoanFailed{"Program Error"};
    computed.figures = {FormatMoney(totalInterest, settings), FormatMoney(totalPrincipal, settings),
                        PlainDigits(n), FormatMoney(payment, settings)};
    computed.summary = {"Total Interest: " + computed.figures.totalInterest,
                        "Total Principal: " + computed.figures.totalPrincipal,
                        "Total Periods: " + computed.figures.totalPeriods,
                        "Payment Per Period: " + computed.figures.payment};
    return computed;
}

// The template's body is visible only here, so other sources link against these instantiations.
template LoanOutcome AmortizeWith<SoftExtended>(const LoanTerms&, const CurrencySettings&);
#ifdef CORVANTIS_HAS_X87
template LoanOutcome AmortizeWith<long double>(const LoanTerms&, const CurrencySettings&);
#endif

LoanOutcome Amortize(const LoanTerms& terms, const CurrencySettings& settings) {
    return AmortizeWith<Extended>(terms, settings);
}

}  // namespace loan
