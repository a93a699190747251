#include "amortization.h"

#include <cfenv>
#include <charconv>
#include <cmath>

#include "extended_precision.h"

namespace loan {
namespace {

// Every step is evaluated at extended precision and its result stored as a double, so each
// stored value is rounded twice: to 64 bits of significand, then to 53.
using Extended = long double;

double Stored(Extended value) { return static_cast<double>(value); }

std::string PlainDigits(int value) {
    char text[16];
    return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

// r ÷ (1 − (1 + r)^−n); for a zero rate its limit, 1 ÷ n.
Extended PaymentFactor(double r, int n) {
    if (r == 0) return Extended{1} / n;
    return r / (Extended{1} - std::pow(Extended{1} + r, -n));
}

}  // namespace

LoanOutcome Amortize(const LoanTerms& terms, const CurrencySettings& settings) {
    std::feclearexcept(FE_ALL_EXCEPT);

    const int n = terms.years * terms.paymentsPerYear;
    const double annualRate = Stored(static_cast<Extended>(terms.interestPercent) / 100);
    const double r = Stored(Extended{annualRate} / terms.paymentsPerYear);
    const double payment = Stored(terms.amount * PaymentFactor(r, n));

    LoanComputed computed{n, {}, {}};
    computed.rows.reserve(static_cast<std::size_t>(n));
    double balance = Stored(terms.amount);
    double totalInterest = 0;
    double totalPrincipal = 0;
    for (int i = 1; i <= n; ++i) {
        const double interest = Stored(Extended{balance} * r);
        const double principal = Stored(Extended{payment} - interest);
        balance = Stored(Extended{balance} - principal);
        totalInterest = Stored(Extended{totalInterest} + interest);
        totalPrincipal = Stored(Extended{totalPrincipal} + principal);
        computed.rows.push_back({PlainDigits(i), FormatMoney(interest, settings),
                                 FormatMoney(principal, settings), FormatMoney(balance, settings)});
    }

    if (std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW)) {
        return LoanFailed{"Program Error"};
    }
    computed.summary = {"Total Interest: " + FormatMoney(totalInterest, settings),
                        "Total Principal: " + FormatMoney(totalPrincipal, settings),
                        "Total Periods: " + PlainDigits(n),
                        "Payment Per Period: " + FormatMoney(payment, settings)};
    return computed;
}

}  // namespace loan
