// schedule_texts AMOUNT LENGTH INTEREST PERIODICITY [SYMBOL POSITIVE NEGATIVE THOUSANDS DECIMAL]:
// what the calculation gives for these inputs and money settings (United States dollars when
// none are given), for the page's tests to compare with what the page shows. Lines of fields
// separated by tabs:
//   computed
//   the four summary texts (interest, principal, periods, payment)
//   the four figures alone, without their captions (the same order)
//   one line per row: period, interest, principal, balance as shown, then the three amounts as
//   plain decimals (what a spreadsheet's copy carries)
// or "rejected", the field (amount, length, interest) and its message; or "failed" and its message.
#include <cstdlib>
#include <iostream>
#include <variant>

#include "currency_settings.h"
#include "loan.h"

namespace {

const char* FieldName(loan::InputField field) {
    switch (field) {
        case loan::InputField::Amount: return "amount";
        case loan::InputField::Length: return "length";
        case loan::InputField::Interest: break;
    }
    return "interest";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 10) {
        std::cerr << "usage: schedule_texts AMOUNT LENGTH INTEREST PERIODICITY"
                     " [SYMBOL POSITIVE NEGATIVE THOUSANDS DECIMAL]\n";
        return 2;
    }
    loan::CurrencySettings settings{"$", 0, 0, ",", "."};
    if (argc == 10) {
        settings = {argv[5], std::atoi(argv[6]), std::atoi(argv[7]), argv[8], argv[9]};
    }
    const auto outcome =
        loan::CalculateLoan({argv[1], argv[2], argv[3], std::atoi(argv[4])}, settings);
    if (const auto* computed = std::get_if<loan::LoanComputed>(&outcome)) {
        const auto& s = computed->summary;
        const auto& f = computed->figures;
        std::cout << "computed\n"
                  << s.totalInterest << '\t' << s.totalPrincipal << '\t' << s.totalPeriods << '\t'
                  << s.payment << '\n'
                  << f.totalInterest << '\t' << f.totalPrincipal << '\t' << f.totalPeriods << '\t'
                  << f.payment << '\n';
        for (const auto& row : computed->rows) {
            std::cout << row.period << '\t' << row.interestPaid << '\t' << row.principalPaid << '\t'
                      << row.remainingBalance << '\t' << loan::ShownMoneyValue(row.interestAmount)
                      << '\t' << loan::ShownMoneyValue(row.principalAmount) << '\t'
                      << loan::ShownMoneyValue(row.balanceAmount) << '\n';
        }
    } else if (const auto* rejected = std::get_if<loan::LoanRejected>(&outcome)) {
        std::cout << "rejected\t" << FieldName(rejected->field) << '\t' << rejected->message << '\n';
    } else {
        std::cout << "failed\t" << std::get<loan::LoanFailed>(outcome).message << '\n';
    }
    return 0;
}
