// loan_outcome AMOUNT LENGTH INTEREST PERIODICITY: what the calculation gives for these inputs
// under the process locale, for a test to compare with what the window shows. Prints the four
// summary texts on one line, then each schedule row, cells separated by tabs; or the message.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <variant>

#include "currency_settings.h"
#include "loan.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: loan_outcome AMOUNT LENGTH INTEREST PERIODICITY\n";
        return 2;
    }
    std::setlocale(LC_ALL, "");
    const auto outcome = loan::CalculateLoan({argv[1], argv[2], argv[3], std::atoi(argv[4])},
                                             loan::RegionalCurrencySettings());
    if (const auto* computed = std::get_if<loan::LoanComputed>(&outcome)) {
        const auto& s = computed->summary;
        std::cout << s.totalInterest << '\t' << s.totalPrincipal << '\t' << s.totalPeriods << '\t'
                  << s.payment << '\n';
        for (const auto& row : computed->rows) {
            std::cout << row.period << '\t' << row.interestPaid << '\t' << row.principalPaid << '\t'
                      << row.remainingBalance << '\n';
        }
        return 0;
    }
    if (const auto* rejected = std::get_if<loan::LoanRejected>(&outcome)) {
        std::cout << rejected->message << '\n';
    } else {
        std::cout << std::get<loan::LoanFailed>(outcome).message << '\n';
    }
    return 0;
}
