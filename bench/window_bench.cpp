#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <memory>

#include "form_main.h"
#include "grid/schedule_grid.h"

namespace {

const loan::CurrencySettings kUnitedStates{"$", 0, 0, ",", "."};

// Showing an already computed 5,200-row schedule: the grid's rows and the four totals,
// without painting.
void BM_ShowLargestSchedule(benchmark::State& state) {
    TFormMain form;
    const auto outcome = loan::CalculateLoan({"150000", "100", "7", 0}, kUnitedStates);
    const auto& largest = std::get<loan::LoanComputed>(outcome);
    const auto shorter = std::get<loan::LoanComputed>(
        loan::CalculateLoan({"150000", "1", "7", 2}, kUnitedStates));
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = largest;
        form.showSchedule(shorter);  // so that every round inserts the rows again
        state.ResumeTiming();
        form.showSchedule(std::move(copy));
    }
}
BENCHMARK(BM_ShowLargestSchedule)->Unit(benchmark::kMicrosecond);

// The window with the largest schedule shown and all of it selected, as Ctrl+A leaves it.
struct AllSelected {
    TFormMain form;
    ScheduleGrid* grid;
    AllSelected() : grid(form.findChild<ScheduleGrid*>(QStringLiteral("SGResult"))) {
        form.showSchedule(std::get<loan::LoanComputed>(
            loan::CalculateLoan({"150000", "100", "7", 0}, kUnitedStates)));
        grid->selectAll();
    }
};

// Copying all 5,200 rows as the tab-separated text alone, as a copy took it before the table.
void BM_CopyLargestScheduleAsText(benchmark::State& state) {
    AllSelected window;
    for (auto _ : state) QGuiApplication::clipboard()->setText(window.grid->selectionText());
}
BENCHMARK(BM_CopyLargestScheduleAsText)->Unit(benchmark::kMicrosecond);

// Copying them as Ctrl+C does: the text and the HTML table of numbers.
void BM_CopyLargestSchedule(benchmark::State& state) {
    AllSelected window;
    for (auto _ : state) window.grid->copySelection();
}
BENCHMARK(BM_CopyLargestSchedule)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Measured without a display unless one is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
