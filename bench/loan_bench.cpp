/*
 * Times a weekly loan over 100 years at 7% at three depths: from the request's texts to the
 * outcome, the schedule alone in each arithmetic, and just the writing of the digits. The digits
 * benchmark gets its numbers from an untimed replay of the schedule, which takes its row count
 * from a real calculation. The first two kinds count rows as items and the last counts single
 * values, three to a row, so their rates per item do not compare directly.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <vector>

#include "amortization.h"
#include "extended_precision.h"
#include "loan.h"

namespace {

const loan::CurrencySettings kUnitedStates{"$", 0, 0, ",", "."};
const loan::LoanRequest kLargest{"150000", "100", "7", 0};  // 5,200 weekly rows

void BM_CalculateLoan_Largest(benchmark::State& state) {
    for (auto _ : state) {
        auto outcome = loan::CalculateLoan(kLargest, kUnitedStates);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * 5200);
}
BENCHMARK(BM_CalculateLoan_Largest);

// The same schedule with each arithmetic back end, whichever the build uses.
template <typename Real>
void AmortizeLargest(benchmark::State& state) {
    // Terms already in numeric form, built before the loop, keep the reading of texts out of the
    // timing.
    const loan::LoanTerms terms{extended::FromSoft<extended::Extended>(150000.0), 100, 52, 7};
    for (auto _ : state) {
        auto outcome = loan::AmortizeWith<Real>(terms, kUnitedStates);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * 5200);
}
void BM_Amortize_Largest_Portable(benchmark::State& state) {
    AmortizeLargest<extended::SoftExtended>(state);
}
BENCHMARK(BM_Amortize_Largest_Portable);
#ifdef CORVANTIS_HAS_X87
void BM_Amortize_Largest_X87(benchmark::State& state) { AmortizeLargest<long double>(state); }
BENCHMARK(BM_Amortize_Largest_X87);
#endif

// The schedule's money values, replayed with the same arithmetic the calculation uses.
std::vector<double> LargestScheduleValues() {
    // The outcome needs a name of its own because computed refers into it.
    const auto outcome = loan::CalculateLoan(kLargest, kUnitedStates);
    const auto& computed = std::get<loan::LoanComputed>(outcome);
    const int n = computed.n;
    using extended::Extended;
    // Each step is rounded to double before the next one uses it, and dropping a cast would change
    // the digits that are timed.
    const double r = static_cast<double>(Extended{0.07} / Extended{52});
    const Extended factor =
        Extended{r} / (Extended{1} - extended::Power(Extended{1} + Extended{r}, -n));
    const double payment = static_cast<double>(Extended{150000.0} * factor);
    double balance = 150000;
    std::vector<double> values;
    values.reserve(3 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Interest comes from the balance before this payment, so the order matters. In the first
        // row it is 150000 × 0.07 / 52, about 201.92, which leaves about 0.19 of the 202.11
        // payment as principal.
        const double interest = static_cast<double>(Extended{balance} * Extended{r});
        const double principal = static_cast<double>(Extended{payment} - Extended{interest});
        balance = static_cast<double>(Extended{balance} - Extended{principal});
        values.insert(values.end(), {interest, principal, balance});
    }
    return values;
}

// The floor: only turning the 15,600 values into their eighteen significant digits.
void BM_DigitsFloor(benchmark::State& state) {
    const auto values = LargestScheduleValues();
    // The longest text takes 25 characters: sign, digit, point, 17 decimals, and an exponent of up
    // to five.
    char text[32];
    for (auto _ : state) {
        for (const double value : values) {
            auto result = std::to_chars(std::begin(text), std::end(text), value,
                                        std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(result);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_DigitsFloor);

}  // namespace
