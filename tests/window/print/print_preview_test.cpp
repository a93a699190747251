// The print preview from the window: Print Preview… in the grid's menu and Ctrl+Shift+P anywhere
// in the window, after Calculate only; the pages it shows are the pages a print sends (the same
// count, each page's text the same as the printed PDF's), in English on Letter and in German on
// A4, for a short and for the largest schedule; its Print opens the print dialog and prints
// those pages, and a cancelled print dialog leaves the preview open.
#include <QAbstractPrintDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "form_controls.h"
#include "language_window.h"
#include "platform.h"
#include "preview_driver.h"
#include "print/print_command.h"

namespace {

// The largest schedule a user can ask for: 100 years, weekly (5,200 rows).
struct Loan {
    const char* amount;
    const char* years;
    const char* interest;
    int periodicity;
};
constexpr Loan kShort{"100", "1", "12", 2};
constexpr Loan kLargest{"150000", "100", "7", 0};

}  // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;
    QTemporaryDir work;

    QString output(const QString& name) const { return work.filePath(name); }

    void calculate(const Loan& loan) {
        ui->calculate(loan.amount, loan.years, loan.interest, loan.periodicity);
    }

    // Sets the window's printer to write a PDF file at PATH.
    void printTo(const QString& path) {
        QPrinter& printer = form->printCommand().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    // Opens the grid's menu as a right click does and runs STEP with it; STEP closes it.
    void withMenu(std::function<void(QMenu*)> step) {
        std::function<void()> find = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                QTimer::singleShot(5, find);
                return;
            }
            step(menu);
        };
        QTimer::singleShot(0, find);
        const QPoint at(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                ui->SGResult->viewport()->mapToGlobal(at));
        QApplication::sendEvent(ui->SGResult->viewport(), &click);
    }

    static QAction* menuAction(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

    // Opens the preview as OPENING says, and whether it opened.
    bool openPreview(const QString& opening) {
        bool opened = false;
        QPointer<QTimer> looking = preview::whenOpen([&](QPrintPreviewDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        if (opening == QLatin1String("Ctrl+Shift+P in a field")) {
            QTest::keyClick(ui->EditInterest, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (opening == QLatin1String("Ctrl+Shift+P in the grid")) {
            ui->SGResult->setFocus();
            QTest::keyClick(ui->SGResult, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            withMenu([](QMenu* menu) {
                QAction* item = menuAction(menu, QStringLiteral("Print Preview…"));
                if (item != nullptr && item->isEnabled()) {
                    menu->setActiveAction(item);
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    menu->close();
                }
            });
        }
        // The preview runs in its own loop inside the key's or the item's handling, which are
        // done by now: a preview that opened has been seen and closed, one that did not is not
        // coming.
        delete looking.data();
        return opened;
    }

  private slots:
    void initTestCase() { QVERIFY(work.isValid()); }

    void init() { openInLanguage(form, ui, {}, "en_US.UTF-8"); }

    void cleanup() { closeWindow(form, ui); }

    void cleanupTestCase() { installLanguage({}); }

    void opensOnlyAfterCalculate_data() {
        QTest::addColumn<QString>("opening");
        for (const char* opening :
             {"Ctrl+Shift+P in a field", "Ctrl+Shift+P in the grid", "the grid's menu"})
            QTest::newRow(opening) << opening;
    }

    // Before the first Calculate there is nothing to preview: the menu's item cannot be chosen
    // and the keys open nothing. After it, each way opens the preview.
    void opensOnlyAfterCalculate() {
        QFETCH(QString, opening);
        QString shortcut;
        bool enabled = true;
        withMenu([&](QMenu* menu) {
            if (QAction* item = menuAction(menu, QStringLiteral("Print Preview…"))) {
                shortcut = item->shortcut().toString();
                enabled = item->isEnabled();
            }
            menu->close();
        });
        QCOMPARE(shortcut, QStringLiteral("Ctrl+Shift+P"));
        QVERIFY(!enabled);
        // Offscreen, the window is not given back its activation when a popup closes.
        QVERIFY(platform::showWindow(form.get()));
        QVERIFY(!openPreview(opening));
        calculate(kShort);
        QVERIFY(platform::showWindow(form.get()));
        QVERIFY(openPreview(opening));
    }

    void showsThePrintedPages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("largest");
        // en_US's paper is Letter, de_DE's A4.
        for (const auto& [language, locale] :
             {std::pair("", "en_US.UTF-8"), std::pair("de", "de_DE.UTF-8")}) {
            const QString name = *language ? QString::fromLatin1(language) : QStringLiteral("en");
            QTest::newRow(qPrintable(name + ", one year")) << language << locale << false;
            QTest::newRow(qPrintable(name + ", 5,200 rows")) << language << locale << true;
        }
    }

    // The preview holds the pages that a print sends: as many, each with the same text.
    void showsThePrintedPages() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(bool, largest);
        openInLanguage(form, ui, language, locale.toLatin1().constData());
        calculate(largest ? kLargest : kShort);
        const QString printed = output(QStringLiteral("printed.pdf"));
        printTo(printed);
        QCOMPARE(form->printCommand().print(form->printCommand().printer()),
                 PrintCommand::Outcome::Printed);
        const QStringList printedPages = preview::pdfPages(printed);
        QVERIFY(printedPages.size() >= (largest ? 90 : 1));
        // In the window's language: the foot of the first page says so.
        QVERIFY2(
            printedPages[0].contains(PrintCommand::pageOfPages().arg(1).arg(printedPages.size())),
            qPrintable(printedPages[0]));

        int count = -1;
        QStringList shownPages;
        preview::whenOpen([&](QPrintPreviewDialog* dialog) {
            count = preview::pages(dialog)->pageCount();
            const QString shown = output(QStringLiteral("shown.pdf"));
            if (preview::drawShownPages(dialog, form->printCommand().printer(), shown))
                shownPages = preview::pdfPages(shown);
            dialog->reject();
        });
        form->PrintPreviewClick();
        QCOMPARE(count, printedPages.size());
        QCOMPARE(shownPages.size(), printedPages.size());
        for (int page = 0; page < printedPages.size(); ++page)
            QVERIFY2(shownPages[page] == printedPages[page],
                     qPrintable(QStringLiteral("page %1 differs:\n%2\n---\n%3")
                                    .arg(page + 1)
                                    .arg(shownPages[page], printedPages[page])));
    }

    void printFromThePreview_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Print in the print dialog") << true;
        QTest::newRow("Cancel in the print dialog") << false;
    }

    // The preview's Print opens the print dialog; its Print closes the preview and prints the
    // pages shown; its Cancel goes back to the preview, which Escape then closes, nothing
    // printed.
    void printFromThePreview() {
        QFETCH(bool, accept);
        calculate(kShort);
        const QString path = output(QStringLiteral("from-preview.pdf"));
        QFile::remove(path);
        printTo(path);
        QStringList shownPages;
        bool dialogSeen = false;
        bool previewOpenAfter = false;
        preview::whenOpen([&](QPrintPreviewDialog* dialog) {
            const QString shown = output(QStringLiteral("shown-before-print.pdf"));
            if (preview::drawShownPages(dialog, form->printCommand().printer(), shown))
                shownPages = preview::pdfPages(shown);
            whenShown("QAbstractPrintDialog", [&, dialog](QWidget* window) {
                dialogSeen = true;
                auto* print = static_cast<QDialog*>(window);
                // Once the print dialog's loop has ended.
                whenLoopEnded(dialog, [&, dialog] {
                    previewOpenAfter = dialog->isVisible();
                    if (previewOpenAfter) QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                });
                accept ? print->accept() : print->reject();
            });
            QTest::keyClick(dialog->focusWidget(), Qt::Key_P, Qt::ControlModifier);
        });
        form->PrintPreviewClick();
        QVERIFY(dialogSeen);
        QCOMPARE(previewOpenAfter, !accept);
        QCOMPARE(QFile::exists(path), accept);
        if (accept) QCOMPARE(preview::pdfPages(path), shownPages);
    }
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
