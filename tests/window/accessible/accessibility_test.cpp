/*
 * Opens the loan window afresh for each test or data row, drives it with keys, palette changes and
 * direct calls, and compares what Qt's accessibility interfaces report with fixed expectations.
 * The setup installs a process-wide event recorder before any window exists; tests then act on the
 * window and look up recorded events by object and type. Recorded events, the locale and the
 * application palette are shared state, so the events are cleared after opening and the palette is
 * reset after closing. Some checks need a platform that sends accessibility events or activates
 * windows, and are passed over elsewhere. The contrast and link colour functions are also tested
 * alone, on plain colours.
 */
#include <QAbstractItemView>
// How assistive tools see the window, read in process through Qt's accessibility interfaces
// (the same ones the AT-SPI bridge serves on the bus): names, roles, relations, the table,
// the link's action, change events, the keyboard, and text contrast under light and dark
// palettes.
#include <QAccessible>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <memory>

#include "event_recorder.h"
#include "form_controls.h"
#include "grid/schedule_model.h"
#include "link/contrast.h"
#include "modal_catcher.h"
#include "platform.h"
#include "standin_browser.h"

namespace {

// The interface belongs to Qt, so callers don't delete it. A null object gives null, which is how
// a control that wasn't found shows up in a test.
QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A dark theme as a desktop might set it; its link colour is the default blue on purpose.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x2d, 0x2d, 0x2d), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    // Active and Inactive get the same colours, so measured contrasts don't depend on whether the
    // platform activates the window. The Disabled group keeps the values of a default palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Link, QColor(Qt::blue));
    }
    return dark;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    // Both are filled by openWindow() and given up through closeWindow(), so they belong to one
    // test run and pointers taken from them mustn't be kept beyond it.
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    // Shared by init() and by the dark palette case, which has to open a second window in the
    // middle of a test.
    void Open() {
        openWindow(form, ui);
    }

  private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        // The expected money texts, such as $1,741.63, are in United States form. setlocale()
        // returns null for a locale that isn't installed, and a failure here stops Qt Test from
        // running the tests at all, rather than letting them fail one by one on their texts.
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
        EventRecorder::install();
    }

    void init() {
        Open();
        // Opening the window may itself send events. Clearing them here lets tests expect exact
        // counts, such as one insertion and one removal.
        EventRecorder::events().clear();
    }

    void cleanup() {
        closeWindow(form, ui);
        // The palette belongs to the application, not to the window: without this reset a dark
        // palette would carry over into the next test. A default QPalette brings the default
        // colours back.
        QApplication::setPalette(QPalette());
    }

    // An empty object name stands for the window itself, and an empty labelledBy means that the
    // label isn't checked, not that there must be none.
    void eachControlHasItsRoleNameDescriptionAndLabel_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("labelledBy");
        QTest::newRow("window") << "" << QAccessible::Window << "Corvantis - www.corvantis.example"
                                << ""
                                << "";
        QTest::newRow("amount") << "EditAmount" << QAccessible::EditableText << "Loan amount"
                                << "$"
                                << "LabelAmount";
        QTest::newRow("length") << "EditLength" << QAccessible::EditableText << "Loan length"
                                << "years"
                                << "LabelLength";
        QTest::newRow("interest") << "EditInterest" << QAccessible::EditableText
                                  << "Annual interest"
                                  << "%"
                                  << "LabelInterest";
        // The name here is the chosen item, not the caption: the caption reaches the reader
        // through the label relation instead. Choosing another item therefore changes the name.
        QTest::newRow("periodicity") << "ComboPeriod" << QAccessible::ComboBox << "Weekly"
                                     << ""
                                     << "LabelPeriodicity";
        QTest::newRow("calculate") << "ButtonCalculate" << QAccessible::Button << "Calculate"
                                   << ""
                                   << "";
        QTest::newRow("close") << "BtnClose" << QAccessible::Button << "Close"
                               << ""
                               << "";
        QTest::newRow("grid") << "SGResult" << QAccessible::Table << "Repayment schedule"
                              << ""
                              << "";
        QTest::newRow("link") << "Label4" << QAccessible::Link << "www.corvantis.example"
                              << ""
                              << "";
    }

    void eachControlHasItsRoleNameDescriptionAndLabel() {
        QFETCH(QString, object);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, labelledBy);
        // A misspelt or renamed object gives a null widget and then a null interface, so the row
        // fails at the check below instead of crashing.
        QWidget* widget = object.isEmpty() ? form.get() : form->findChild<QWidget*>(object);
        QAccessibleInterface* accessible = accessibleOf(widget);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
        // Qt's relations name what the other object is to this one: its label. The group box
        // around every control is one too; a field's own label comes first.
        QStringList labels;
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
            labels << label->object()->objectName();
        }
        // value(0) gives an empty string when there are no labels, so a missing relation is
        // reported as a mismatch and not as an index out of range.
        if (!labelledBy.isEmpty()) QCOMPARE(labels.value(0), labelledBy);
    }

    void theGridIsReadThroughTheTableInterface() {
        QAccessibleTableInterface* table = accessibleOf(ui->SGResult)->tableInterface();
        QVERIFY(table != nullptr);
        // The empty grid has 4 rows. The same interface is used again after the calculation and
        // must report the new size by itself, without being asked for anew.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 4);
        // 100 over 1 year at 12 %, with item 2 (Monthly), gives 12 rows at 1 % a month. The first
        // row's interest is 100 x 0.01 = 1.00; the payment is about 8.88, so 7.88 goes to
        // principal and 92.12 remains.
        ui->calculate("100", "1", "12", 2);
        QCOMPARE(table->rowCount(), 12);
        const QStringList header{"Period", "Interest Paid", "Principal Paid", "Remaining Balance"};
        const QStringList firstRow{"1", "$1.00", "$7.88", "$92.12"};
        for (int column = 0; column < 4; ++column) {
            QAccessibleTableCellInterface* cell = table->cellAt(0, column)->tableCellInterface();
            QVERIFY(cell != nullptr);
            const auto headers = cell->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->text(QAccessible::Name), header[column]);
            QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
            // The header is the table's own child, a row of children above its column's cells.
            QAccessibleInterface* grid = accessibleOf(ui->SGResult);
            // Children are numbered row by row, the header row first. A row takes 5 places: the 4
            // columns and one that Qt's table keeps for the row header. The first column's header
            // is thus child 1 and the cell below it child 6, which is the step of 5 checked here.
            const int at = grid->indexOfChild(headers.front());
            QCOMPARE(grid->child(at), headers.front());
            QCOMPARE(grid->indexOfChild(table->cellAt(0, column)), at + 5);
            QCOMPARE(headers.front()->parent(), grid);
            QCOMPARE(table->cellAt(0, column)->text(QAccessible::Name), firstRow[column]);
        }
        QCOMPARE(table->cellAt(11, 3)->text(QAccessible::Name), QStringLiteral("$0.00"));
        // A whole row selected and unselected through the table, as a reader may ask.
        QVERIFY(table->selectRow(2));
        QVERIFY(table->isRowSelected(2) && !table->isRowSelected(1));
        QCOMPARE(table->selectedRowCount(), 1);
        // Selected cells are counted one by one: 1 row x 4 columns.
        QCOMPARE(table->selectedCellCount(), 4);
        QVERIFY(table->unselectRow(2));
        QCOMPARE(table->selectedCellCount(), 0);
        QVERIFY(!table->selectRow(12));  // past the last row
    }

    void theLinksActionMakesTheRequestOfAClick() {
        // Made before the first action so that it's in place when the link asks for a browser.
        StandInBrowser browser(StandInBrowser::Kind::Opens);
        QAccessibleActionInterface* action = accessibleOf(ui->Label4)->actionInterface();
        QVERIFY(action != nullptr);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        // The request is carried out by another process, so its record appears some time after
        // doAction() returns; hence the waiting comparison.
        QTRY_COMPARE(browser.opened().size(), 1);
        // The space closing the prefix marks the end of the address: a longer one that merely
        // begins the same way doesn't match.
        QVERIFY(browser.opened()[0].startsWith(QStringLiteral("https://www.corvantis.example ")));
        // A second action behind the first: once its xdg-open has run and ended, whatever the
        // first asked for has run too.
        action->doAction(QAccessibleActionInterface::pressAction());
        // The wait accepts 2 or more so that a surplus request ends it too; the exact comparison
        // after it then fails. If one action made two requests, the count would go past 2 here.
        QTRY_VERIFY(browser.opened().size() >= 2 && browser.everyRunHasEnded());
        QCOMPARE(browser.opened().size(), 2);  // one request for one action

        ui->Label4->setFocus();
        QTest::keyClick(ui->Label4, Qt::Key_Return);
        QTest::keyClick(ui->Label4, Qt::Key_Space);
        QTest::keyClick(ui->Label4, Qt::Key_A);  // any other key opens nothing
        // Return and Space add one request each to the 2 already there, making 4. A request
        // wrongly made by the A key could still be on its way at this moment, which is why another
        // Return follows and the final count must be exactly 5.
        QTRY_COMPARE(browser.opened().size(), 4);
        QTest::keyClick(ui->Label4, Qt::Key_Return);  // behind them, as above
        QTRY_VERIFY(browser.opened().size() >= 5 && browser.everyRunHasEnded());
        QCOMPARE(browser.opened().size(), 5);
    }

    void everyStopShowsTheKeyboardFocus() {
        // The list is in Tab order and closes with EditAmount, so the last Tab also checks that
        // the focus goes from the link back round to the first field.
        const QList<QWidget*> stops{ui->EditLength,      ui->EditInterest, ui->ComboPeriod,
                                    ui->ButtonCalculate, ui->BtnClose,     ui->SGResult,
                                    ui->Label4,          ui->EditAmount};
        for (QWidget* next : stops) {
            // The picture must be taken before the key press, while the control is still without
            // focus; the later one is compared with it.
            const QImage before = next->grab().toImage();
            // The key goes to whatever has the focus now, so a stop is reached from the one before
            // it, and one wrong step fails the test at once.
            QTest::keyClick(platform::focused(form.get()), Qt::Key_Tab);
            QCOMPARE(platform::focused(form.get()), next);
            // Where windows aren't activated, the order of stops is still checked, but the focused
            // state and the drawn focus are not.
            if (!platform::activatesWindows()) continue;
            QVERIFY(accessibleOf(next)->state().focused);
            QVERIFY2(next->grab().toImage() != before,
                     qPrintable(next->objectName() + " shows no focus"));
            // The grid's rectangle runs round its cells, below the last row too.
            if (next == ui->SGResult) {
                QWidget* cells = ui->SGResult->viewport();
                // One pixel in from the left edge and one up from the bottom edge of the viewport:
                // a point on the drawn rectangle that a frame around the current cell alone would
                // miss.
                const QPoint corner(1, cells->height() - 2);
                QCOMPARE(cells->grab().toImage().pixelColor(corner),
                         cells->palette().color(QPalette::Highlight));
            }
        }
        // The link's rectangle lies in the margin around its text: the text stays where it was.
        QCOMPARE(ui->Label4->contentsRect().topLeft() + ui->Label4->pos(), QPoint(232, 104));
    }

    void messagesAreAlertsWithTheirText() {
        // The catcher has to exist before calculate(), which brings up the message during the
        // call. Length and interest are valid, so the amount is what the message must be about.
        ModalCatcher catcher;
        ui->calculate("abc", "10", "7", 0);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].role, QAccessible::AlertMessage);
        QVERIFY2(
            catcher.seen[0].accessibleTexts.contains(QStringLiteral("Loan amount is not valid.")),
            qPrintable(catcher.seen[0].accessibleTexts.join(" | ")));
    }

    // Screen readers find a combo box's value in its text, and hear a change of item there.
    void thePeriodicityListReadsItsItemAsText() {
        QAccessibleInterface* combo = accessibleOf(ui->ComboPeriod);
        QAccessibleTextInterface* text = combo->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Weekly"));
        // The caret stands behind the last of the 6 letters. The line query below uses that same
        // offset, one past the last character, and must still find the whole line.
        QCOMPARE(text->cursorPosition(), 6);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Weekly"));
        QCOMPARE(text->selectionCount(), 1);  // the item stands chosen
        // start and end are written by the call. Putting them into a QPoint compares both in one
        // check and prints both when it fails.
        text->selection(0, &start, &end);
        QCOMPARE(QPoint(start, end), QPoint(0, 6));
        QCOMPARE(text->attributes(3, &start, &end), QString());
        QCOMPARE(QPoint(start, end), QPoint(0, 6));
        // The text can be read but not edited: offering an editing interface would tell readers
        // that they may type here.
        QVERIFY(combo->editableTextInterface() == nullptr);

        ui->ComboPeriod->setCurrentIndex(2);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Monthly"));
        QCOMPARE(combo->text(QAccessible::Name), QStringLiteral("Monthly"));
        if (!platform::sendsAccessibilityEvents()) return;
        const auto inserted = EventRecorder::of(ui->ComboPeriod, QAccessible::TextInserted);
        const auto removed = EventRecorder::of(ui->ComboPeriod, QAccessible::TextRemoved);
        // The two events describe one change: "Monthly" goes in at 0, making "MonthlyWeekly", and
        // then "Weekly" is taken out at 7, the length of the new text. A recorder that saw another
        // order of changes would show other positions.
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted[0].position, 0);
        QCOMPARE(inserted[0].text, QStringLiteral("Monthly"));
        QCOMPARE(removed[0].position, 7);  // after the new text: the old one goes out last
        QCOMPARE(removed[0].text, QStringLiteral("Weekly"));
    }

    // After a computed outcome a notification carries the result, seen by no one and heard at
    // once; nothing is left of it after a rejection.
    void theResultIsAnnouncedAndNothingStaleStays() {
        auto* announcement = form->findChild<QWidget*>(QStringLiteral("ResultAnnouncement"));
        QVERIFY(announcement != nullptr);
        QAccessibleInterface* accessible = accessibleOf(announcement);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QVERIFY(!announcement->isVisible());
        QWidget* focusBefore = platform::focused(form.get());

        // Amount and length are left as the window opens with them: 150,000 over 10 years. With 7
        // % and monthly payments that gives 120 periods of $1,741.63.
        ui->EditInterest->setText(QStringLiteral("7"));
        ui->ComboPeriod->setCurrentIndex(2);
        form->ButtonCalculateClick();
        QVERIFY(announcement->isVisible());
        // Visible for assistive tools, yet of no size, so that nothing appears on the screen.
        QCOMPARE(announcement->size(), QSize(0, 0));
        QCOMPARE(accessible->text(QAccessible::Name),
                 QStringLiteral("Payment Per Period: $1,741.63, Total Periods: 120, ") +
                     ui->LabelTotalInterest->text() +
                     QStringLiteral(", Total Principal: $150,000.00."));
        QCOMPARE(platform::focused(form.get()), focusBefore);
        // The text doesn't change the second time, so a change of name couldn't carry the news.
        // The widget has to be shown anew, which the count of 2 show events proves.
        form->ButtonCalculateClick();  // the same result again is heard again
        if (platform::sendsAccessibilityEvents())
            QCOMPARE(EventRecorder::of(announcement, QAccessible::ObjectShow).size(), 2);

        ModalCatcher catcher;
        ui->EditAmount->setText(QStringLiteral("abc"));
        form->ButtonCalculateClick();
        QCOMPARE(catcher.seen.size(), 1);
        // Hiding it isn't enough: the name must be emptied too, or a reader that still looks at
        // the object would find the earlier result.
        QVERIFY(!announcement->isVisible());
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }

    void theTotalsAreTheWindowsStatusBar() {
        ui->calculate("100", "1", "12", 2);
        // The status bar is reached as the parent of one total, and its children must be exactly
        // the 4 totals. Their order is left open, as the texts are looked up by content.
        QAccessibleInterface* totals = accessibleOf(ui->LabelPayment)->parent();
        QCOMPARE(totals->role(), QAccessible::StatusBar);
        QStringList texts;
        for (int i = 0; i < totals->childCount(); ++i)
            texts << totals->child(i)->text(QAccessible::Name);
        QCOMPARE(texts.size(), 4);
        for (QLabel* label : {ui->LabelPayment, ui->LabelTotalPeriod, ui->LabelTotalInterest,
                              ui->LabelTotalPrincipal})
            QVERIFY2(texts.contains(label->text()), qPrintable(texts.join(" | ")));
        // Each total is a text too: a reader that reads a status bar from its labels' texts
        // passes over a label without one.
        for (int i = 0; i < totals->childCount(); ++i) {
            QAccessibleTextInterface* text = totals->child(i)->textInterface();
            QVERIFY(text != nullptr);
            QCOMPARE(text->text(0, text->characterCount()), texts[i]);
            QCOMPARE(totals->child(i)->role(), QAccessible::StaticText);
        }
    }

    // An item left with Escape in the open list is no item of the list's: the list opens again
    // on the item chosen, its current and only selected item.
    void theOpenListStandsOnTheItemChosen() {
        ui->ComboPeriod->setCurrentIndex(1);
        ui->ComboPeriod->setFocus();
        ui->ComboPeriod->showPopup();
        QAbstractItemView* list = ui->ComboPeriod->view();
        // A popup may appear or go a little after the call, so its visibility is waited for before
        // keys are sent to the list.
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->currentIndex().row(), 1);
        // Down moves the list's own current item to 2 but chooses nothing; the combo box is still
        // on 1 after Escape. That difference is what reopening the list must clear away.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 2);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(ui->ComboPeriod->currentIndex(), 1);
        ui->ComboPeriod->showPopup();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(list->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(list->selectionModel()->selectedIndexes()[0].row(), 1);
        // Up from the restored item 1 leads to 0. Had the list reopened on item 2, Return would
        // have chosen 1.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(ui->ComboPeriod->currentIndex(), 0);
    }

    // Arriving on the grid, a screen reader hears the table and then the current cell.
    void arrivingOnTheGridNamesTheCurrentCell() {
        if (!platform::sendsAccessibilityEvents() || !platform::activatesWindows()) return;
        ui->calculate("100", "1", "12", 2);
        // The current cell is set while the grid is not yet being tested, and the focus is then
        // put elsewhere. Clearing the events after both leaves those of the arrival itself.
        ui->SGResult->setCurrentIndex(ui->SGResult->model()->index(3, 1));
        ui->EditAmount->setFocus(Qt::TabFocusReason);
        EventRecorder::events().clear();
        ui->SGResult->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* grid = accessibleOf(ui->SGResult);
        const int cell = grid->indexOfChild(grid->tableInterface()->cellAt(3, 1));
        // Two events are needed, the table's and the cell's, and the second may come later than
        // the call. The list is copied after the wait so that it holds both.
        QTRY_VERIFY(EventRecorder::of(ui->SGResult, QAccessible::Focus).size() >= 2);
        const auto focus = EventRecorder::of(ui->SGResult, QAccessible::Focus);
        QCOMPARE(focus[0].child, -1);  // the table itself first
        QCOMPARE(focus.last().child, cell);
    }

    // Each move in the grid names the new current cell, by the number the view gives it among
    // the table's children.
    void movingInTheGridNamesEachCell() {
        if (!platform::sendsAccessibilityEvents() || !platform::activatesWindows()) return;
        ui->calculate("100", "1", "12", 2);
        ui->SGResult->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* grid = accessibleOf(ui->SGResult);
        const QList<std::pair<Qt::Key, QModelIndex>> moves{
            {Qt::Key_Down, ui->SGResult->model()->index(1, 0)},
            {Qt::Key_Right, ui->SGResult->model()->index(1, 1)},
            {Qt::Key_End, ui->SGResult->model()->index(11, 3)},
        };
        // Events are cleared before each key so that the last focus event belongs to this move.
        for (const auto& [key, expected] : moves) {
            EventRecorder::events().clear();
            // End alone goes to the end of the row; with Control it goes to the last cell of the
            // table, here row 11, column 3.
            QTest::keyClick(ui->SGResult, key,
                            key == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier);
            QCOMPARE(ui->SGResult->currentIndex(), expected);
            const auto focus = EventRecorder::of(ui->SGResult, QAccessible::Focus);
            QVERIFY(!focus.isEmpty());
            // A reader gets a child number and asks the table for that child. The same way is
            // taken here, so a number that is off by a header or a row leads to another cell and
            // fails.
            QAccessibleInterface* named = grid->child(focus.last().child);
            QVERIFY(named != nullptr);
            QCOMPARE(named, grid->tableInterface()->cellAt(expected.row(), expected.column()));
            QCOMPARE(named->text(QAccessible::Name),
                     expected.data(ScheduleModel::PlainTextRole).toString());
        }
    }

    void everyTextIsLegible_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void everyTextIsLegible() {
        QFETCH(bool, dark);
        if (dark) {
            // The order matters: cleanup() closes the window that init() opened and also resets
            // the palette, so the dark one must be set after it, and the new window opened after
            // that.
            cleanup();
            QApplication::setPalette(darkPalette());
            Open();
        }
        ui->calculate("100", "1", "12", 2);
        // A failed check inside the lambda is recorded but leaves only the lambda, so the
        // remaining texts are still measured and logged in the same run.
        const auto check = [](const QString& what, const QColor& text, const QColor& background) {
            const double ratio = contrastRatio(text, background);
            qInfo("%s: %.2f : 1", qPrintable(what), ratio);
            QVERIFY2(ratio >= kMinimumTextContrast, qPrintable(what));
        };
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label == ui->Label4) continue;  // below
            const QPalette p = label->palette();
            check(label->objectName(), p.color(label->foregroundRole()),
                  p.color(label->backgroundRole()));
        }
        for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
            const QPalette p = edit->palette();
            check(edit->objectName(), p.color(QPalette::Text), p.color(QPalette::Base));
        }
        // The header is measured with the button colours, unlike the cells, which use the text and
        // base colours.
        const QHeaderView* header = ui->SGResult->horizontalHeader();
        check(QStringLiteral("header"), header->palette().color(QPalette::ButtonText),
              header->palette().color(QPalette::Button));
        const QPalette cells = ui->SGResult->palette();
        check(QStringLiteral("cells"), cells.color(QPalette::Text), cells.color(QPalette::Base));

        // The link's colour is asked from the label itself, because it may differ from the
        // palette's link colour. In the dark palette that one is blue, with only about 1.6 : 1 on
        // the window colour, so another must have been taken.
        const QColor link = ui->Label4->textColour();
        check(QStringLiteral("link"), link,
              ui->Label4->palette().color(ui->Label4->backgroundRole()));
        if (dark) {
            QVERIFY(link != QColor(Qt::blue));
        } else {
            QCOMPARE(link, QColor(Qt::blue));  // the link's own blue where it is legible
        }
    }

    // Here the window stays open while the palette changes, unlike the legibility test, which
    // opens it under the dark palette. The new colours are waited for, and going back must restore
    // the plain blue.
    void theLinkColourFollowsAPaletteChange() {
        QCOMPARE(ui->Label4->textColour(), QColor(Qt::blue));
        QApplication::setPalette(darkPalette());
        QTRY_COMPARE(ui->Label4->palette().color(QPalette::Window), QColor(0x2d, 0x2d, 0x2d));
        QVERIFY(contrastRatio(ui->Label4->textColour(), QColor(0x2d, 0x2d, 0x2d)) >=
                kMinimumTextContrast);
        QApplication::setPalette(QPalette());
        QTRY_COMPARE(ui->Label4->textColour(), QColor(Qt::blue));
    }

    // The ratio is (lighter + 0.05) / (darker + 0.05) of the relative luminances. White is 1 and
    // blue 0.0722, so blue on white is 1.05 / 0.1222 = 8.59; black on white is 1.05 / 0.05 = 21.
    void contrastFollowsWcag_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x2d, 0x2d, 0x2d) << QColor(0x2d, 0x2d, 0x2d) << 1.0;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("blue on dark grey") << QColor(Qt::blue) << QColor(0x2d, 0x2d, 0x2d) << 1.60;
        QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }

    void contrastFollowsWcag() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance of 0.01. The
        // comparison after it requires the same result whichever colour comes first.
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b))));
        QCOMPARE(contrastRatio(a, b), contrastRatio(b, a));
    }

    void theLinkColourKeepsItsContrast_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("paletteLink");
        QTest::addColumn<QColor>("expected");  // invalid: any colour of enough contrast
        // Blue has about 7.5 : 1 on this window, so it is kept even though the palette offers
        // another link colour.
        QTest::newRow("light window: blue")
            << QColor(0xef, 0xef, 0xef) << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::blue);
        QTest::newRow("dark, legible palette link")
            << QColor(0x2d, 0x2d, 0x2d) << QColor(0x8a, 0xb4, 0xf8) << QColor(0x8a, 0xb4, 0xf8);
        QTest::newRow("dark, blue palette link")
            << QColor(0x2d, 0x2d, 0x2d) << QColor(Qt::blue) << QColor();
        QTest::newRow("black window") << QColor(Qt::black) << QColor(0x00, 0x00, 0x80) << QColor();
        // On this yellow white reaches only about 3.0 : 1 while black reaches about 6.9 : 1, so
        // making the link lighter doesn't lead to a high contrast as it does on the dark grey and
        // black windows.
        QTest::newRow("dark but bright yellow")
            << QColor(0x99, 0x99, 0x00) << QColor(Qt::blue) << QColor();
    }

    void theLinkColourKeepsItsContrast() {
        QFETCH(QColor, window);
        QFETCH(QColor, paletteLink);
        QFETCH(QColor, expected);
        const QColor link = linkColourOn(window, paletteLink);
        // A default QColor is invalid, so rows without an expected colour skip this comparison;
        // the contrast check below holds for all rows.
        if (expected.isValid()) QCOMPARE(link, expected);
        QVERIFY(contrastRatio(link, window) >= kMinimumTextContrast);
    }
};

// Makes the application object and runs the private slots as tests, apart from the setup, cleanup
// and _data ones, which Qt Test calls around them. The class is declared in a source file, so its
// generated moc code has to be included after it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
