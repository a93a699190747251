// CalculateLoan over any four inputs: exactly one outcome, and a computed one holds n rows
// numbered 1 to n with every money text well formed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "loan.h"

namespace {

// IsMoney accepts the shapes of just these settings, so a new symbol, pattern code or separator
// has to be followed there.
const loan::CurrencySettings kUnitedStates{"$", 0, 0, ",", "."};

// True for an empty text as well, so the callers check lengths themselves.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// -?d(.d*[1-9])?Edd[d]
bool IsScientific(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto e = text.find('E');
    // With an E found past position 0 the text is not empty, which makes text[0] valid to read.
    if (e == std::string_view::npos || e == 0 || text[0] == '0') return false;
    const std::string_view mantissa = text.substr(0, e), exponent = text.substr(e + 1);
    // The exponent has two or three digits and no sign: 1E10 passes, 1E5 and 1E+10 do not.
    if (exponent.size() < 2 || exponent.size() > 3 || !AllDigits(exponent)) return false;
    if (mantissa.size() == 1) return AllDigits(mantissa);
    // Decimals may not end in zero, so 1.5E10 passes while 1.50E10 and 1.E10 are refused.
    return mantissa[1] == '.' && mantissa.size() > 2 && mantissa.back() != '0' &&
           AllDigits(mantissa.substr(0, 1)) && AllDigits(mantissa.substr(2));
}

// $1,234.56 or ($1,234.56), or the scientific form.
bool IsMoney(std::string_view text) {
    if (IsScientific(text)) return true;
    // Parentheses count only as a pair, and what they enclose must then pass as a plain amount.
    if (text.starts_with('(')) {
        if (!text.ends_with(')')) return false;
        text = text.substr(1, text.size() - 2);
    }
    if (!text.starts_with('$')) return false;
    text.remove_prefix(1);
    const auto point = text.find('.');
    // The first point must be followed by exactly two characters, both digits, so a second point
    // fails too.
    if (point == std::string_view::npos || text.size() - point != 3 ||
        !AllDigits(text.substr(point + 1))) {
        return false;
    }
    std::string_view integer = text.substr(0, point);
    // Without a comma the head is the whole integer part, and the limit of three digits then
    // refuses 1234.56.
    const auto comma = integer.find(',');
    const std::string_view head = integer.substr(0, comma);
    // A leading zero is allowed only when it stands alone: 0.50 passes, 01.50 and 0,123.00 do not.
    if (head.empty() || head.size() > 3 || !AllDigits(head) || (head[0] == '0' && integer.size() > 1)) {
        return false;
    }
    // Each step covers a comma and three digits. For 1,234,567 the commas are met at 1 and 5, and
    // the loop ends at 9; in 1,23 only three characters remain, so it fails.
    for (std::size_t i = head.size(); i < integer.size(); i += 4) {
        if (integer[i] != ',' || integer.size() - i < 4 || !AllDigits(integer.substr(i + 1, 3))) return false;
    }
    return true;
}

bool EndsWithMoney(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix) && IsMoney(text.substr(prefix.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    loan::LoanRequest request;
    // The range goes one past each end of the valid 0 to 6, so that the failure outcome is reached
    // too.
    request.periodicityIndex = input.ConsumeIntegralInRange(-1, 7);
    request.amountText = input.ConsumeRandomLengthString(40);
    request.lengthText = input.ConsumeRandomLengthString(16);
    // Takes whatever is left, so it has to be the last read from the input.
    request.interestText = input.ConsumeRemainingBytesAsString();

    const auto outcome = loan::CalculateLoan(request, kUnitedStates);
    // Rules out a variant that holds nothing, so after the two branches below only the computed
    // outcome remains.
    FUZZ_CHECK(!outcome.valueless_by_exception());
    if (const auto* rejected = std::get_if<loan::LoanRejected>(&outcome)) {
        using loan::InputField;
        const char* expected = rejected->field == InputField::Amount ? "Loan amount is not valid."
                               : rejected->field == InputField::Length ? "Loan length is not valid."
                                                                        : "Annual interest is not valid.";
        FUZZ_CHECK(rejected->message == expected);
        return 0;
    }
    if (const auto* failed = std::get_if<loan::LoanFailed>(&outcome)) {
        FUZZ_CHECK(failed->message == "Program Error");
        // Valid texts fail only with a periodicity outside the list.
        FUZZ_CHECK(request.periodicityIndex < 0 || request.periodicityIndex > 6);
        return 0;
    }
    const auto& computed = std::get<loan::LoanComputed>(outcome);
    // Checked before the index is used as a subscript into PeriodsPerYear.
    FUZZ_CHECK(request.periodicityIndex >= 0 && request.periodicityIndex <= 6);
    const int years = *loan::ParseInteger(request.lengthText);
    // The row count is worked out again from the request's own text: 100 years at 52 periods must
    // give 5200.
    FUZZ_CHECK(computed.n == years * loan::PeriodsPerYear[request.periodicityIndex]);
    // The loop below subscripts rows up to n, so the size has to agree first.
    FUZZ_CHECK(computed.rows.size() == static_cast<std::size_t>(computed.n));
    for (int i = 0; i < computed.n; ++i) {
        const auto& row = computed.rows[static_cast<std::size_t>(i)];
        FUZZ_CHECK(row.period == std::to_string(i + 1));
        FUZZ_CHECK(IsMoney(row.interestPaid) && IsMoney(row.principalPaid) && IsMoney(row.remainingBalance));
    }
    FUZZ_CHECK(EndsWithMoney(computed.summary.totalInterest, "Total Interest: "));
    FUZZ_CHECK(EndsWithMoney(computed.summary.totalPrincipal, "Total Principal: "));
    FUZZ_CHECK(computed.summary.totalPeriods == "Total Periods: " + std::to_string(computed.n));
    FUZZ_CHECK(EndsWithMoney(computed.summary.payment, "Payment Per Period: "));
    return 0;
}
