// The page's one way into the calculation: the four texts as typed, the money settings the page
// read from the browser, and back the outcome as the window gets it, as texts. Fields are
// separated by the unit separator (0x1F) and records by the record separator (0x1E), which no
// money text, message or period number holds:
//   rejected US amount|length|interest US message
//   failed US message
//   computed US n US total interest US total principal US total periods US payment
//     US amount US its shown value US years US interest percent US the amount as a plain
//     decimal (the loan as the calculation read it), then per row: RS period US interest US
//     principal US balance US the three amounts as the texts show them (plain decimals, for a
//     spreadsheet's copy)
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <variant>

#include "loan.h"

namespace {

constexpr char kField = '\x1f';
constexpr char kRecord = '\x1e';

// The settings of the last calculation, for the money texts of the page's picture.
loan::CurrencySettings lastSettings;
// The last answer, kept until the next call: the page reads it through the pointer it gets.
std::string answer;

const char* FieldName(loan::InputField field) {
    switch (field) {
        case loan::InputField::Amount: return "amount";
        case loan::InputField::Length: return "length";
        case loan::InputField::Interest: break;
    }
    return "interest";
}

// Ten-thousandths as a plain decimal with a point and no trailing zero ("150000", "150000.5"):
// the amount as the calculation read it, in the same words in every language.
std::string PlainDecimal(loan::CurrencyValue tenThousandths) {
    const bool negative = tenThousandths < 0;
    const auto count = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                : static_cast<std::uint64_t>(tenThousandths);
    std::string text = (negative ? "-" : "") + std::to_string(count / 10000);
    std::string fraction = std::to_string(10000 + count % 10000).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

void Put(std::string_view text) {
    answer += kField;
    answer += text;
}

void PutComputed(const loan::LoanComputed& computed, const loan::LoanRequest& request) {
    answer = "computed";
    const loan::SummaryFigures& figures = computed.figures;
    Put(std::to_string(computed.n));
    Put(figures.totalInterest);
    Put(figures.totalPrincipal);
    Put(figures.totalPeriods);
    Put(figures.payment);
    // The amount as the printed report's head shows it: read as the calculation read it.
    const auto amount = loan::ParseCurrency(request.amountText, lastSettings.decimalSeparator);
    const double amountValue = amount ? double(*amount) / 10000.0 : 0.0;
    Put(loan::FormatMoney(amountValue, lastSettings));
    Put(loan::ShownMoneyValue(amountValue));
    Put(std::to_string(loan::ParseInteger(request.lengthText).value_or(0)));
    Put(std::to_string(loan::ParseInteger(request.interestText).value_or(0)));
    Put(PlainDecimal(amount.value_or(0)));
    answer.reserve(answer.size() + computed.rows.size() * 96);
    for (const loan::ScheduleRow& row : computed.rows) {
        answer += kRecord;
        answer += row.period;
        Put(row.interestPaid);
        Put(row.principalPaid);
        Put(row.remainingBalance);
        Put(loan::ShownMoneyValue(row.interestAmount));
        Put(loan::ShownMoneyValue(row.principalAmount));
        Put(loan::ShownMoneyValue(row.balanceAmount));
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* corvantis_calculate(const char* amount, const char* length,
                                                     const char* interest, int periodicity,
                                                     const char* symbol, int positivePattern,
                                                     int negativePattern, const char* thousands,
                                                     const char* decimal) {
    try {
        lastSettings = {symbol, positivePattern, negativePattern, thousands, decimal};
        const loan::LoanRequest request{amount, length, interest, periodicity};
        const loan::LoanOutcome outcome = loan::CalculateLoan(request, lastSettings);
        if (const auto* computed = std::get_if<loan::LoanComputed>(&outcome)) {
            PutComputed(*computed, request);
        } else if (const auto* rejected = std::get_if<loan::LoanRejected>(&outcome)) {
            answer = "rejected";
            Put(FieldName(rejected->field));
            Put(rejected->message);
        } else {
            answer = "failed";
            Put(std::get<loan::LoanFailed>(outcome).message);
        }
    } catch (...) {
        answer = "failed";
        Put("Program Error");
    }
    return answer.c_str();
}

// The money text of VALUE with the last calculation's settings: the picture's axis values.
EMSCRIPTEN_KEEPALIVE const char* corvantis_money(double value) {
    try {
        answer = loan::FormatMoney(value, lastSettings);
    } catch (...) {
        answer.clear();
    }
    return answer.c_str();
}

}  // extern "C"
