#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <clocale>

#include "form_main.h"
#include "print/print_command.h"
#include "sample_report.h"
#include "schedule_report.h"

namespace {

const loan::CurrencySettings kUnitedStates{"$", 0, 0, ",", "."};

const loan::LoanComputed& largest() {
    static const auto computed =
        std::get<loan::LoanComputed>(loan::CalculateLoan({"150000", "100", "7", 0}, kUnitedStates));
    return computed;
}

QString outputPath() { return QDir::temp().filePath(QStringLiteral("corvantis-report-bench.pdf")); }

void setA4(QPdfWriter& pdf) {
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

// The whole report of the largest schedule (5,200 rows) to a PDF file: head, picture, table
// and page foot.
void BM_PrintLargestSchedule(benchmark::State& state) {
    const auto content = sampleReport(largest(), kUnitedStates, "$150,000.00", 100, "7", "Weekly");
    for (auto _ : state) {
        QPdfWriter pdf(outputPath());
        setA4(pdf);
        if (report::paintReport(pdf, content) != report::ReportOutcome::Printed)
            state.SkipWithError("the report failed");
    }
}
BENCHMARK(BM_PrintLargestSchedule)->Unit(benchmark::kMillisecond);

// The floor: the same 20,800 cell texts drawn at fixed positions with plain drawText, as many
// rows a page as the report's pages hold, with no layout and no picture.
void BM_PrintFloor(benchmark::State& state) {
    const auto& rows = largest().rows;
    for (auto _ : state) {
        QPdfWriter pdf(outputPath());
        setA4(pdf);
        QPainter painter(&pdf);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(qRound(10 * pdf.logicalDpiY() / 72.0));
        painter.setFont(font);
        const double rowHeight = font.pixelSize() * 1.5;
        const int perPage = 55;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0 && i % perPage == 0) pdf.newPage();
            const double y = rowHeight * double(i % perPage + 1);
            const std::string* texts[] = {&rows[i].period, &rows[i].interestPaid,
                                          &rows[i].principalPaid, &rows[i].remainingBalance};
            for (int column = 0; column < 4; ++column)
                painter.drawText(QPointF(column * 2000.0, y),
                                 QString::fromStdString(*texts[column]));
        }
    }
}
BENCHMARK(BM_PrintFloor)->Unit(benchmark::kMillisecond);

// The window after Calculate of the largest schedule, its printer writing a PDF file.
struct LargestInTheWindow {
    TFormMain form;
    LargestInTheWindow() {
        form.findChild<QLineEdit*>(QStringLiteral("EditAmount"))->setText(QStringLiteral("150000"));
        form.findChild<QLineEdit*>(QStringLiteral("EditLength"))->setText(QStringLiteral("100"));
        form.findChild<QLineEdit*>(QStringLiteral("EditInterest"))->setText(QStringLiteral("7"));
        form.findChild<QComboBox*>(QStringLiteral("ComboPeriod"))->setCurrentIndex(0);
        form.ButtonCalculateClick();
        QPrinter& printer = form.printCommand().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputPath());
    }
};

// Printing it from the window to a PDF file, as Print in the print dialog does: the same
// printer, resolution and paper as the preview's.
void BM_PrintLargestScheduleFromTheWindow(benchmark::State& state) {
    LargestInTheWindow window;
    PrintCommand& command = window.form.printCommand();
    for (auto _ : state)
        if (command.print(command.printer()) != PrintCommand::Outcome::Printed)
            state.SkipWithError("the print failed");
}
BENCHMARK(BM_PrintLargestScheduleFromTheWindow)->Unit(benchmark::kMillisecond);

// Opening the preview of it, as Ctrl+Shift+P does, until its first page has been drawn on the
// screen; then it is closed.
void BM_OpenThePreviewOfTheLargestSchedule(benchmark::State& state) {
    LargestInTheWindow window;
    for (auto _ : state) {
        bool drawn = false;
        // From within the preview's own loop, once it is shown.
        QTimer::singleShot(0, [&drawn] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(shown);
                if (preview == nullptr || !preview->isVisible()) continue;
                preview->repaint();
                drawn = true;
                preview->reject();
            }
        });
        window.form.PrintPreviewClick();
        if (!drawn) state.SkipWithError("the preview did not open");
    }
}
BENCHMARK(BM_OpenThePreviewOfTheLargestSchedule)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "en_US.UTF-8");  // the window's money; the others set their own
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(outputPath());
    return 0;
}
