#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <vector>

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

// The schedule's money values, replayed with the same arithmetic the calculation uses.
std::vector<double> LargestScheduleValues() {
    const auto outcome = loan::CalculateLoan(kLargest, kUnitedStates);
    const auto& computed = std::get<loan::LoanComputed>(outcome);
    const int n = computed.n;
    const double r = static_cast<double>(static_cast<long double>(0.07) / 52);
    const long double factor = r / (1 - std::pow(1.0L + r, -n));
    const double payment = static_cast<double>(150000.0L * factor);
    double balance = 150000;
    std::vector<double> values;
    values.reserve(3 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double interest = static_cast<double>(static_cast<long double>(balance) * r);
        const double principal = static_cast<double>(static_cast<long double>(payment) - interest);
        balance = static_cast<double>(static_cast<long double>(balance) - principal);
        values.insert(values.end(), {interest, principal, balance});
    }
    return values;
}

// The floor: only turning the 15,600 values into their eighteen significant digits.
void BM_DigitsFloor(benchmark::State& state) {
    const auto values = LargestScheduleValues();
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
