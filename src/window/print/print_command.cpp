#include "print_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include "accessible/dialog_names.h"
#include "bidi_text.h"
#include "message_box.h"
#include "product.h"
#include "regional_paper.h"
#include "schedule_report.h"

namespace {

// A word the window already says, in the user's language.
QString windowWord(const char* text) { return QCoreApplication::translate("TFormMain", text); }

// A caption without its trailing spaces ("Loan amount: ").
QString caption(const char* text) { return windowWord(text).trimmed(); }

// A range chosen in the print dialog is that job's: the preview and the next print show every
// page again.
void everyPage(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
}

// Qt's dialog offers a file named after the document only on X11; elsewhere it offers the
// folder alone, which Print then refuses ("… is a directory"). There it gets the same name.
void offerOutputFile(QPrintDialog* dialog, const QString& document) {
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file == nullptr || !QFileInfo(file->text()).isDir()) return;
    QString name = document;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    file->setText(QDir(file->text()).filePath(name + QStringLiteral(".pdf")));
}

}  // namespace

PrintedLoan printedLoan(const loan::LoanRequest& request, const QString& periodicity,
                        const QStringList& totals) {
    const loan::CurrencySettings money = loan::RegionalCurrencySettings();
    PrintedLoan loan;
    // The calculation accepted these texts, so they read as it read them.
    if (const auto amount = loan::ParseCurrency(request.amountText, money.decimalSeparator))
        loan.amount = QString::fromStdString(loan::FormatMoney(double(*amount) / 10000.0, money));
    loan.years = loan::ParseInteger(request.lengthText).value_or(0);
    loan.interestPercent = loan::ParseInteger(request.interestText).value_or(0);
    loan.periodicity = periodicity;
    loan.totals = totals;
    return loan;
}

PrintCommand::PrintCommand(QWidget* window) : QObject(window), window_(window) {}

PrintCommand::~PrintCommand() = default;

void PrintCommand::setLoan(PrintedLoan loan, const std::vector<loan::ScheduleRow>* rows) {
    loan_ = std::move(loan);
    rows_ = rows;
}

QPrinter& PrintCommand::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(startingPaper(*printer_));
        printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printer_->setCreator(QStringLiteral("Corvantis"));
    }
    return *printer_;
}

QString PrintCommand::documentName() {
    return QStringLiteral("Corvantis - ") + windowWord("Repayment schedule");
}

QString PrintCommand::pageOfPages() {
    //: The foot of every printed page: %1 is its number, %2 the number of pages.
    return tr("Page %1 of %2");
}

PrintCommand::Outcome PrintCommand::run() {
    if (!available() || !choosePrinter(window_)) return Outcome::Cancelled;
    return print(printer());
}

bool PrintCommand::choosePrinter(QWidget* parent) {
    // Named before the dialog, which offers a file of that name.
    printer().setDocName(documentName());
    QPrintDialog dialog(&printer(), parent);
    dialog.setWindowModality(Qt::WindowModal);
    // Nothing to choose but the printer, its settings and the pages.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Its page range goes from the first page to the last, on the paper the printer has now.
    const int pages = report::reportPageCount(printer(), report());
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    nameDialogControls(&dialog);
    // Once the dialog has shown the printer's file, from within its own loop.
    QTimer::singleShot(0, &dialog, [&dialog] { offerOutputFile(&dialog, documentName()); });
    if (dialog.exec() == QDialog::Accepted) return true;
    everyPage(printer());
    return false;
}

report::ReportContent PrintCommand::report() const {
    const bool rightToLeft = window_->isRightToLeft();
    // Amounts among right-to-left words keep the order the regional settings gave them.
    const auto figure = [rightToLeft](const QString& text) {
        return rightToLeft ? isolatedLeftToRight(text) : text;
    };
    report::ReportContent content;
    content.product = QStringLiteral("Corvantis");
    content.title = windowWord("Repayment schedule");
    content.parameters = {
        {caption("Loan amount: "), figure(loan_.amount)},
        //: %1 is the loan's length in whole years.
        {caption("Loan length:"), tr("%1 years").arg(loan_.years)},
        //: %1 is the annual interest rate in whole percent.
        {caption("Annual interest:"), tr("%1 %").arg(loan_.interestPercent)},
        {caption("Pay periodicity:"), loan_.periodicity},
    };
    content.totals = loan_.totals;
    content.headers = {windowWord("Period"), windowWord("Interest Paid"),
                       windowWord("Principal Paid"), windowWord("Remaining Balance")};
    //: The picture's legend: the debt left after each period.
    content.balanceLegend = tr("Remaining balance");
    //: The picture's legend: the part of a payment that is interest.
    content.interestLegend = tr("Interest");
    //: The picture's legend: the part of a payment that repays the loan.
    content.principalLegend = tr("Principal");
    content.pageFoot = pageOfPages();
    content.rows = rows_;
    content.money = loan::RegionalCurrencySettings();
    content.rightToLeft = rightToLeft;
    return content;
}

PrintCommand::Outcome PrintCommand::print(QPrinter& printer) {
    if (!available()) return Outcome::Cancelled;
    const report::ReportContent content = report();
    // The job's and the PDF's title.
    printer.setDocName(documentName());
    QProgressDialog progress(window_);  // with Qt's own Cancel button
    progress.setLabelText(tr("Printing the repayment schedule…"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(int(progressDelay_.count()));
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Qt's print engines cannot take back a job once it has begun (abort() does nothing for a
    // printer or a PDF file): a printer's job runs to its end, so it offers no Cancel; a file
    // begun is removed, so no half report is left.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!toFile) progress.setCancelButton(nullptr);
    const report::ReportOutcome outcome =
        report::paintReport(printer, content, [&](int done, int pages) {
            progress.setMaximum(pages);  // the pages this job asked for, as the report laid them out
            progress.setValue(done);  // shows itself once the job outlasts the moment
            if (!progress.wasCanceled()) return true;
            printer.abort();
            return false;
        });
    progress.close();
    everyPage(printer);
    if (outcome == report::ReportOutcome::Stopped) {
        QFile::remove(printer.outputFileName());
        return Outcome::Cancelled;
    }
    if (outcome == report::ReportOutcome::Failed || printer.printerState() == QPrinter::Error) {
        //: The one message for a printer or a file that could not be printed to.
        showMessage(window_, tr("Print Error"));
        return Outcome::Failed;
    }
    return Outcome::Printed;
}
