#pragma once

#include <QObject>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "loan.h"
#include "report_content.h"

class QPrinter;
class QWidget;

// The loan a printed report shows: what the last successful Calculate computed, with the words
// of its parameters as they stood then, so that a field edited afterwards changes nothing.
struct PrintedLoan {
    QString amount;  // the amount as a money text of the regional settings
    int years = 0;
    int interestPercent = 0;
    QString periodicity;  // as the list names it
    QStringList totals;   // the four totals as the window shows them
};

// The printed loan of a Calculate's REQUEST, whose periodicity the list names PERIODICITY.
PrintedLoan printedLoan(const loan::LoanRequest& request, const QString& periodicity,
                        const QStringList& totals);

// Printing the schedule: Qt's print dialog, modal to the window, then the report on the chosen
// printer (or PDF file), with its progress shown when it takes more than a moment and a
// message when the printer fails. One job a print; a cancelled dialog prints nothing.
class PrintCommand : public QObject {
    Q_OBJECT

  public:
    enum class Outcome { Printed, Cancelled, Failed };

    explicit PrintCommand(QWidget* window);
    ~PrintCommand() override;

    // Keeps what the next print shows; the rows are the window's, which must outlive it.
    void setLoan(PrintedLoan loan, const std::vector<loan::ScheduleRow>* rows);
    bool available() const { return rows_ != nullptr; }

    // How long a job runs before its progress shows: a short job is over before a dialog
    // would be read, a long one tells that it is under way (and, to a file, can be cancelled).
    void setProgressDelay(std::chrono::milliseconds delay) { progressDelay_ = delay; }
    static constexpr std::chrono::milliseconds kDefaultProgressDelay{400};

    // The printer the dialog sets up, kept from one print to the next.
    QPrinter& printer();

    // Asks for a printer and prints. Does nothing while there is nothing to print.
    Outcome run();
    // Qt's print dialog for the printer, modal to PARENT: whether its Print was pressed.
    bool choosePrinter(QWidget* parent);
    // Prints on PRINTER as it is set up, without asking.
    Outcome print(QPrinter& printer);

    // The report that a print shows, in the window's language and direction.
    report::ReportContent report() const;
    // The job's and the PDF's title, and the name of the file offered.
    static QString documentName();
    // "Page %1 of %2", as the foot of every printed page says it.
    static QString pageOfPages();

  private:
    QWidget* window_;
    std::unique_ptr<QPrinter> printer_;
    PrintedLoan loan_;
    const std::vector<loan::ScheduleRow>* rows_ = nullptr;
    std::chrono::milliseconds progressDelay_ = kDefaultProgressDelay;
};
