// Printing the schedule from the window, to a PDF file: the grid's Print… and Ctrl+P, what is
// printed (the schedule shown, with the inputs that produced it), the print dialog's Cancel, the
// state before the first Calculate, a printer that fails, and a window that printing leaves as
// it was.
#include <QAbstractPrintDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <functional>
#include <memory>

#include "form_controls.h"
#include "modal_catcher.h"
#include "platform.h"
#include "print/print_command.h"
#include "schedule_report.h"
#include "when_shown.h"

namespace {

// The text of a PDF file as pdftotext reads it.
QString pdfText(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000)) return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Answers the print dialog once it is open, within WAIT milliseconds: accepts it, or rejects it
// as Cancel or Escape does. Deleting the timer returned ends the looking.
QPointer<QTimer> answerPrintDialog(bool accept, bool* seen, int wait = 5000) {
    return whenShown("QAbstractPrintDialog", [=](QWidget* window) {
        *seen = true;
        auto* dialog = static_cast<QDialog*>(window);
        accept ? dialog->accept() : dialog->reject();
    }, wait);
}

}  // namespace

// Calls ON_SHOWN with the print progress as soon as it is shown.
class ProgressWatcher : public QObject {
  public:
    explicit ProgressWatcher(std::function<void(QProgressDialog*)> onShown)
        : onShown_(std::move(onShown)) {
        qApp->installEventFilter(this);
    }
    bool shown = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* progress = qobject_cast<QProgressDialog*>(watched);
        if (progress != nullptr && event->type() == QEvent::Show && !shown) {
            shown = true;
            onShown_(progress);
        }
        return false;
    }

  private:
    std::function<void(QProgressDialog*)> onShown_;
};

class PrintTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;
    QTemporaryDir work;

    QString output(const char* name) const { return work.filePath(QString::fromLatin1(name)); }

    // Sets the window's printer to write a PDF file at PATH.
    void printTo(const QString& path) {
        QPrinter& printer = form->printCommand().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    // The grid's menu items, as a right click shows them: text and whether it can be chosen.
    QStringList menuItems() {
        QStringList items;
        std::function<void()> read = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                QTimer::singleShot(5, read);
                return;
            }
            for (const QAction* action : menu->actions()) {
                items << (action->isSeparator()
                              ? QStringLiteral("-")
                              : action->text() + (action->isEnabled() ? "" : " (disabled)"));
            }
            menu->close();
        };
        QTimer::singleShot(0, read);
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                ui->SGResult->viewport()->mapToGlobal(at));
        QApplication::sendEvent(ui->SGResult->viewport(), &click);
        return items;
    }

  private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
    }

    void init() {
        openWindow(form, ui);
    }

    void cleanup() {
        closeWindow(form, ui);
    }

    // Before the first Calculate there is nothing to print: the item cannot be chosen, and
    // Ctrl+P opens no dialog.
    void nothingToPrintBeforeCalculate() {
        const QStringList items = menuItems();
        QCOMPARE(items.mid(1), QStringList({"Select All", "-", "Print Preview… (disabled)",
                                            "Print… (disabled)"}));
        // The menu leaves no window active, as there is no window manager to give it back:
        // without this, Ctrl+P would reach no shortcut whatever the window did with it.
        QVERIFY(platform::showWindow(form.get()));
        bool seen = false;
        QPointer<QTimer> looking = answerPrintDialog(false, &seen);
        // Ctrl+P is handled inside the key, and so is a dialog it opens: its loop runs the
        // looking, which answers it before the key returns. Events the key queued run too.
        QTest::keyClick(ui->EditAmount, Qt::Key_P, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!seen);
        delete looking;
        QVERIFY(!form->printCommand().available());
        ui->calculate("100", "1", "12", 2);
        QCOMPARE(menuItems().last(), QStringLiteral("Print…"));
    }

    // Print in the dialog writes the schedule shown with the loan that produced it; a field
    // edited since, or a rejected Calculate, changes nothing of it.
    void printsTheScheduleShown() {
        ui->calculate("150000", "10", "7", 2);
        ui->EditAmount->setText(QStringLiteral("99999"));  // edited after Calculate
        ui->EditLength->setText(QStringLiteral("abc"));
        {
            ModalCatcher catcher;  // the rejected length's message
            QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);
            QCOMPARE(catcher.seen.size(), 1);
        }
        QVERIFY(platform::showWindow(form.get()));  // active again once the message is gone
        const QString path = output("shown.pdf");
        printTo(path);
        bool seen = false;
        answerPrintDialog(true, &seen);
        QTest::keyClick(ui->EditAmount, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
        const QString text = pdfText(path);
        for (const char* part :
             {"Repayment schedule", "$150,000.00", "10 years", "Monthly", "Total Periods: 120",
              "Payment Per Period: $1,741.63", "$149,133.37", "Page 1 of"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        QVERIFY(!text.contains(QStringLiteral("99,999")));
        QCOMPARE(form->printCommand().printer().docName(),
                 QStringLiteral("Corvantis - Repayment schedule"));
    }

    // Cancel prints nothing and changes nothing.
    void cancelPrintsNothing() {
        ui->calculate("100", "1", "12", 2);
        const QString path = output("cancelled.pdf");
        printTo(path);
        bool seen = false;
        answerPrintDialog(false, &seen);
        QTest::keyClick(ui->SGResult, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
        QVERIFY(!QFile::exists(path));
    }

    // The dialog's range goes from the first page to the last; a range chosen there prints
    // those pages alone, numbered as in the whole report, and the next print is whole again.
    void aRangeChosenPrintsThosePagesAlone() {
        ui->calculate("150000", "10", "7", 0);  // 520 rows
        const int pages = report::reportPageCount(form->printCommand().printer(),
                                                  form->printCommand().report());
        QVERIFY2(pages > 3, qPrintable(QString::number(pages)));
        const QString part = output("part.pdf");
        printTo(part);
        QList<int> offered;  // the lowest and highest page, and the range shown
        whenShown("QAbstractPrintDialog", [&](QWidget* window) {
            auto* dialog = static_cast<QAbstractPrintDialog*>(window);
            auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
            offered = {from->minimum(), to->maximum(), from->value(), to->value()};
            dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            from->setValue(2);
            to->setValue(3);
            dialog->accept();
        });
        form->PrintClick();
        QCOMPARE(offered, QList<int>({1, pages, 1, pages}));
        const QStringList printed = pdfText(part).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(printed.size(), 2);
        for (int page : {2, 3})
            QVERIFY2(printed[page - 2].contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                     qPrintable(printed[page - 2].right(200)));
        const QString whole = output("whole.pdf");
        printTo(whole);
        bool seen = false;
        answerPrintDialog(true, &seen);
        form->PrintClick();
        QVERIFY(seen);
        QCOMPARE(pdfText(whole).split(u'\f', Qt::SkipEmptyParts).size(), pages);
    }

    // Printing to a file as the dialog offers it: a file in the home folder named after the
    // schedule, on every platform (Qt's own offer, on all but X11, is the folder alone, which
    // its Print then refuses).
    void theDialogOffersAFileNamedAfterTheSchedule() {
        const QByteArray home = qgetenv("HOME");
        QTemporaryDir folder;
        qputenv("HOME", folder.path().toUtf8());
        ui->calculate("100", "1", "12", 2);
        bool seen = false;
        answerPrintDialog(true, &seen);
        ModalCatcher catcher;
        form->PrintClick();
        qputenv("HOME", home);
        QVERIFY(seen);
        QVERIFY2(catcher.seen.isEmpty(), qPrintable(catcher.seen.value(0).text));
        const QString expected = folder.filePath(QStringLiteral("Corvantis - Repayment schedule.pdf"));
        QVERIFY2(QFile::exists(expected), qPrintable(QDir(folder.path()).entryList().join(", ")));
        QVERIFY(pdfText(expected).contains(QStringLiteral("Remaining Balance")));
    }

    // The grid's Print… prints, and the window stands as it stood: rows, selection, current
    // cell, scroll position, totals, the focus.
    void printingLeavesTheWindowAsItWas() {
        ui->calculate("150000", "10", "7", 0);
        ui->SGResult->setFocus();
        ui->SGResult->setCurrentIndex(ui->SGResult->model()->index(200, 2));
        ui->SGResult->selectionModel()->select(QItemSelection(ui->SGResult->model()->index(198, 1),
                                                              ui->SGResult->model()->index(201, 2)),
                                               QItemSelectionModel::ClearAndSelect);
        const auto selection = ui->SGResult->selectionModel()->selection();
        const int scroll = ui->SGResult->verticalScrollBar()->value();
        const QString totals = ui->LabelPayment->text() + ui->LabelTotalInterest->text();
        const QString path = output("menu.pdf");
        printTo(path);
        bool seen = false;
        answerPrintDialog(true, &seen);
        emit ui->SGResult->printRequested();  // what the menu's item does
        QVERIFY(seen);
        QVERIFY(QFile::exists(path));
        QCOMPARE(ui->SGResult->model()->rowCount(), 520);
        QCOMPARE(ui->SGResult->selectionModel()->selection(), selection);
        QCOMPARE(ui->SGResult->currentIndex(), ui->SGResult->model()->index(200, 2));
        QCOMPARE(ui->SGResult->verticalScrollBar()->value(), scroll);
        QCOMPARE(ui->LabelPayment->text() + ui->LabelTotalInterest->text(), totals);
        QTRY_COMPARE(platform::focused(form.get()), static_cast<QWidget*>(ui->SGResult));
    }

    // A long job shows its progress; its Cancel stops it, and no half file is left. The job
    // shows its progress at once here, so that a fast machine has a job in progress to cancel
    // as a slow one does; the progress is cancelled from its own first round of events, the
    // job then being under way.
    void cancellingALongJobLeavesNoHalfFile() {
        ui->calculate("150000", "100", "7", 0);
        const QString path = output("stopped.pdf");
        printTo(path);
        int maximumWhenShown = 0;
        ProgressWatcher watcher([&](QProgressDialog* progress) {
            maximumWhenShown = progress->maximum();
            QTimer::singleShot(0, progress, &QProgressDialog::cancel);
        });
        form->printCommand().setProgressDelay(std::chrono::milliseconds(0));
        QCOMPARE(form->printCommand().print(form->printCommand().printer()),
                 PrintCommand::Outcome::Cancelled);
        QVERIFY(watcher.shown);
        QVERIFY(maximumWhenShown > 100);  // the pages, about a hundred
        QVERIFY(!QFile::exists(path));
    }

    // A printer that cannot be written to gives "Print Error", never a crash.
    void aFailingPrinterSaysSo() {
        ui->calculate("100", "1", "12", 2);
        QPrinter& printer = form->printCommand().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(work.filePath("no such folder/out.pdf"));
        ModalCatcher catcher;
        QCOMPARE(form->printCommand().print(printer), PrintCommand::Outcome::Failed);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Print Error"));
        QCOMPARE(ui->SGResult->model()->rowCount(), 12);
    }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
