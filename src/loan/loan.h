#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "currency_settings.h"
#include "money_format.h"
#include "number_text.h"

namespace loan {

// Payments per year, indexed by the position of the periodicity in the window's list:
// weekly, bi-weekly, monthly, bi-monthly, quarterly, semi-annually, annually.
inline constexpr std::array<int, 7> PeriodsPerYear{52, 26, 12, 6, 4, 2, 1};

struct LoanRequest {
    std::string amountText, lengthText, interestText;
    int periodicityIndex = 0;
};

enum class InputField { Amount, Length, Interest };

struct ScheduleRow {
    std::string period, interestPaid, principalPaid, remainingBalance;
    // The amounts behind the three money texts, as the calculation stored them.
    double interestAmount = 0, principalAmount = 0, balanceAmount = 0;
    bool operator==(const ScheduleRow&) const = default;
};

struct LoanSummary {
    std::string totalInterest, totalPrincipal, totalPeriods, payment;
    bool operator==(const LoanSummary&) const = default;
};

// The same four totals as figures alone, without their English captions, for a display that
// words its captions in the user's language.
struct SummaryFigures {
    std::string totalInterest, totalPrincipal, totalPeriods, payment;
    bool operator==(const SummaryFigures&) const = default;
};

struct LoanRejected {
    InputField field;
    std::string message;
};

struct LoanFailed {
    std::string message;
};

struct LoanComputed {
    int n;
    std::vector<ScheduleRow> rows;
    LoanSummary summary;
    SummaryFigures figures;
};

using LoanOutcome = std::variant<LoanRejected, LoanFailed, LoanComputed>;

// Validates amount, length and interest in that order, then computes the schedule.
// Never throws: every failure inside becomes LoanFailed ("Program Error").
LoanOutcome CalculateLoan(const LoanRequest& request, const CurrencySettings& settings);

}  // namespace loan
