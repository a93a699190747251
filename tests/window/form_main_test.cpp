/*
 * Drives the loan window as a user would, by typed fields, keys and clicks, and checks what it
 * then shows: the schedule grid, the totals, message boxes, focus and clipboard. Each test gets
 * its own window, opened in init and dropped in cleanup, so nothing typed or scrolled carries
 * over. Most tests calculate first, then read the result back through the small readers at the top
 * of the class. Anything that may run a loop of its own needs its answer arranged beforehand: a
 * ModalCatcher is built before a box can open, and a timer is armed before the context menu opens.
 * Checks that depend on the windowing system ask platform first.
 */
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <memory>

#include "form_controls.h"
#include "modal_catcher.h"
#include "platform.h"

// QTest runs the private slots as tests, apart from initTestCase, init, cleanup and the slots
// ending in _data, which supply rows to the test of the same name. A failed QCOMPARE or QVERIFY
// returns from the function it stands in, so the lines after it do not run.
class FormMainTest : public QObject {
    Q_OBJECT

private:
    // Filled by openWindow before each test and given back to closeWindow after it. The readers
    // below dereference both members unchecked, so they work only between those two calls.
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    // Counts model rows, so the header is left out. An empty grid still has 4 blank rows: 4 means
    // no schedule has been shown, not a schedule of four periods.
    int ScheduleRows() const { return ui->SGResult->model()->rowCount(); }
    QString Cell(int row, int column) const {
        return ui->SGResult->model()->index(row, column).data().toString();
    }
    // What Ctrl+C put on the clipboard; without one (Wayland with no seat), what it would copy.
    QString Copied() const {
        return platform::hasClipboard() ? QGuiApplication::clipboard()->text()
                                        : ui->SGResult->selectionText();
    }
    // The order is interest, principal, periods, payment. Tests take this list before an action
    // and compare it afterwards to show that no total changed.
    QStringList Labels() const {
        return {ui->LabelTotalInterest->text(), ui->LabelTotalPrincipal->text(),
                ui->LabelTotalPeriod->text(), ui->LabelPayment->text()};
    }

    // Reads the open context menu (its items, and what assistive tools see of it), then works
    // it with the keys.
    static void onMenu(const QList<Qt::Key>& keys, QStringList& items, QString& role) {
        // There is no popup until the menu has opened, so the function tries again every 5 ms
        // until it finds one. The keys are copied into the timer's lambda because the parameter
        // refers to a list that may be gone by then; items and role stay references to the test's
        // own variables, which must outlive the menu.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            QTimer::singleShot(5, [&, keys] { onMenu(keys, items, role); });
            return;
        }
        // One test opens the menu several times with the same list, and without this the entries
        // would pile up. The role needs no clearing, being assigned whole.
        items.clear();
        for (const QAction* action : menu->actions()) {
            items << action->text() + '\t' + action->shortcut().toString() + '\t' +
                         (action->isEnabled() ? "enabled" : "disabled");
        }
        // Only children with the menu item role are gathered, so the separator drops out here
        // although it has an entry in items: the grid's menu gives five items but four names.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QStringList children;
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (accessible->child(i)->role() == QAccessible::MenuItem)
                children << accessible->child(i)->text(QAccessible::Name);
        }
        role = (accessible->role() == QAccessible::PopupMenu ? "popup menu: " : "other: ") +
               children.join(QStringLiteral(", "));
        // The last key has to be the one that closes the menu, since any key after it would go to
        // a menu no longer open.
        for (const Qt::Key key : keys) QTest::keyClick(menu, key);
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        // Money texts below are those of United States English.
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
    }

    void init() {
        openWindow(form, ui);
    }

    // Runs after a failed test too, so a window left halfway through a check does not reach the
    // next one.
    void cleanup() {
        closeWindow(form, ui);
    }

    void startsWithTheDefaultsAndAnEmptyGrid() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvantis - www.corvantis.example"));
        QCOMPARE(ui->EditAmount->text(), QStringLiteral("150000"));
        QCOMPARE(ui->EditLength->text(), QStringLiteral("10"));
        QCOMPARE(ui->EditInterest->text(), QStringLiteral("7"));
        QCOMPARE(ui->ComboPeriod->currentText(), QStringLiteral("Weekly"));
        QStringList items;
        for (int i = 0; i < ui->ComboPeriod->count(); ++i) items << ui->ComboPeriod->itemText(i);
        // The order counts, not just the wording: other tests choose the period by its index, as
        // the last argument of calculate. Index 0 is weekly, so 10 years make 10 × 52 = 520 rows;
        // index 2 is monthly, so 1 year makes 12.
        QCOMPARE(items, (QStringList{"Weekly", "Bi-weekly", "Monthly", "Bi-monthy", "Quarterly",
                                     "Semi-annually", "Annually"}));
        QVERIFY(!ui->ComboPeriod->isEditable());
        QCOMPARE(ui->GroupBox1->title(), QStringLiteral("Loan Parameters"));
        QCOMPARE(ui->Label4->text(), QStringLiteral("www.corvantis.example"));

        const auto* model = ui->SGResult->model();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->columnCount(), 4);
        QStringList header;
        for (int c = 0; c < 4; ++c) header << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(header, (QStringList{"Period", "Interest Paid", "Principal Paid", "Remaining Balance"}));
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) QCOMPARE(Cell(r, c), QString());
        }
        const QList<int> widths{ui->SGResult->columnWidth(0), ui->SGResult->columnWidth(1),
                                ui->SGResult->columnWidth(2), ui->SGResult->columnWidth(3)};
        QCOMPARE(widths, (QList<int>{45, 100, 100, 105}));
        QCOMPARE(ui->SGResult->rowHeight(0), 24);
        QCOMPARE(ui->SGResult->currentIndex(), model->index(0, 0));
        // QStringList(4) is a list of four empty strings, one for each label.
        QCOMPARE(Labels(), QStringList(4));
    }

    void isAFixedSizeWindowWithoutMinimiseOrMaximise() {
        QCOMPARE(form->size(), QSize(402, 664));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void isCentredOnTheDesktopAtItsFirstShowing() {
        QCOMPARE(form->size(), QSize(402, 664));
        if (!platform::placesWindows()) return;
        const QRect desktop = form->screen()->virtualGeometry();
        // Half the spare room goes on each side, and max holds the window at the desktop's edge
        // when there is none. On a 1920 × 1080 desktop the offset is (1920 - 402) / 2 = 759 and
        // (1080 - 664) / 2 = 208; at a height of 480 the half would be -92, so 0 is used.
        const QPoint centred(desktop.left() + std::max(0, (desktop.width() - 402) / 2),
                             desktop.top() + std::max(0, (desktop.height() - 664) / 2));
        // Polled, because a window manager may move the window some time after it is shown.
        QTRY_COMPARE(form->pos(), centred);
    }

    void startsWithTheAmountSelectedAndTabsThroughTheControlsInOrder() {
        QCOMPARE(platform::focused(form.get()), ui->EditAmount);
        QCOMPARE(ui->EditAmount->selectedText(), QStringLiteral("150000"));
        const QList<QWidget*> order{ui->EditLength, ui->EditInterest, ui->ComboPeriod,
                                    ui->ButtonCalculate, ui->BtnClose, ui->SGResult,
                                    ui->Label4, ui->EditAmount};
        // Each Tab goes to whatever holds the focus at that moment, so one wrong stop fails at
        // once. The grid must let Tab leave it instead of stepping through its cells, and the last
        // stop is the first field again, which closes the circle.
        for (QWidget* next : order) {
            QTest::keyClick(platform::focused(form.get()), Qt::Key_Tab);
            QCOMPARE(platform::focused(form.get()), next);
        }
    }

    void enterAndEscapePressNothing() {
        ModalCatcher catcher;
        for (QWidget* target : QList<QWidget*>{ui->EditAmount, ui->ButtonCalculate, ui->BtnClose}) {
            target->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(target, key);
            }
        }
        // Each key is handled as it is sent, and a box it opened would have run its own loop
        // there (where the catcher answers it); what a key left queued is handled here.
        QCoreApplication::processEvents();
        // Three signs that no button was pressed: no message box, the window still open, and the
        // grid still at its 4 blank rows. The default inputs are valid, so a calculation would
        // have shown as 520 rows.
        QVERIFY(catcher.seen.isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(ScheduleRows(), 4);
    }

    void calculateShowsTheScheduleAndTotals() {
        ui->calculate("150000", "10", "7", 0);
        QCOMPARE(ScheduleRows(), 520);
        QCOMPARE(Cell(0, 0), QStringLiteral("1"));
        // The first week's interest is 150000 × 0.07 / 52 = 201.92, and the payment of 401.29 less
        // that leaves 199.37 of principal.
        QCOMPARE(Cell(0, 1), QStringLiteral("$201.92"));
        QCOMPARE(Cell(0, 2), QStringLiteral("$199.37"));
        QCOMPARE(Cell(519, 0), QStringLiteral("520"));
        QCOMPARE(Cell(519, 3), QStringLiteral("$0.00"));
        QCOMPARE(ui->LabelTotalPeriod->text(), QStringLiteral("Total Periods: 520"));
        QCOMPARE(ui->LabelPayment->text(), QStringLiteral("Payment Per Period: $401.29"));
        QVERIFY(ui->LabelTotalInterest->text().startsWith("Total Interest: $"));
        QCOMPARE(ui->LabelTotalPrincipal->text(), QStringLiteral("Total Principal: $150,000.00"));
        // The labels keep their left edges and fit their captions.
        for (QLabel* label : {ui->LabelTotalInterest, ui->LabelTotalPrincipal,
                              ui->LabelTotalPeriod, ui->LabelPayment}) {
            // The width must equal the advance of the text exactly, so a label has to be resized
            // whenever its caption changes.
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        // Where they stand in the window (they share an area of their own).
        const auto inWindow = [&](QLabel* label) { return label->mapTo(form.get(), QPoint()); };
        QCOMPARE(inWindow(ui->LabelTotalPeriod), QPoint(11, 616));
        QCOMPARE(inWindow(ui->LabelPayment), QPoint(11, 640));
        QCOMPARE(inWindow(ui->LabelTotalInterest), QPoint(219, 616));
        QCOMPARE(inWindow(ui->LabelTotalPrincipal), QPoint(219, 640));
    }

    void aShorterScheduleReplacesTheRowsAndKeepsTheCurrentCellInside() {
        ui->calculate("150000", "10", "7", 0);
        // Row 300 is gone once the schedule shrinks to 5 × 52 = 260 rows, so the current cell
        // moves to the last row, 259, and then to 11 when 12 rows remain.
        ui->SGResult->setCurrentIndex(ui->SGResult->model()->index(300, 2));
        ui->SGResult->verticalScrollBar()->setValue(250);
        ui->calculate("150000", "5", "7", 0);  // 260 rows: the scroll position survives
        QCOMPARE(ScheduleRows(), 260);
        QCOMPARE(ui->SGResult->currentIndex().row(), 259);
        ui->calculate("1000", "1", "7", 2);
        QCOMPARE(ScheduleRows(), 12);
        QCOMPARE(Cell(11, 0), QStringLiteral("12"));
        QCOMPARE(ui->SGResult->currentIndex().row(), 11);
        QCOMPARE(ui->LabelTotalPeriod->text(), QStringLiteral("Total Periods: 12"));

        ui->calculate("150000", "10", "7", 0);
        ui->SGResult->verticalScrollBar()->setValue(100);
        // Read back rather than assumed to be 100, as a scroll bar limits what it is given to its
        // range. Nine years still make 468 rows, so the position remains valid and must not move.
        const int scrolled = ui->SGResult->verticalScrollBar()->value();
        ui->calculate("150000", "9", "7", 0);
        QCOMPARE(ui->SGResult->verticalScrollBar()->value(), scrolled);
    }

    void rejectionShowsTheMessageAndSelectsTheField_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("amount") << "abc" << "10" << "7" << "Loan amount is not valid." << "EditAmount";
        // Both the amount and the length are wrong here, and only the amount is reported: the
        // fields are judged in that order and the first bad one ends it.
        QTest::newRow("amount before length") << "-1" << "abc" << "7" << "Loan amount is not valid." << "EditAmount";
        QTest::newRow("length") << "100" << "101" << "7" << "Loan length is not valid." << "EditLength";
        QTest::newRow("length zero") << "100" << "0" << "7" << "Loan length is not valid." << "EditLength";
        QTest::newRow("interest") << "100" << "10" << "7.5" << "Annual interest is not valid." << "EditInterest";
    }

    void rejectionShowsTheMessageAndSelectsTheField() {
        QFETCH(QString, amount);
        QFETCH(QString, length);
        QFETCH(QString, interest);
        QFETCH(QString, message);
        QFETCH(QString, field);
        // A good schedule comes first so that there is something to preserve. The rejected call
        // asks for weekly periods, so a grid that was refilled would not keep these 12 monthly
        // rows.
        ui->calculate("100", "1", "12", 2);
        const QStringList labels = Labels();
        const QString firstBalance = Cell(0, 3);
        // Focus starts away from the three fields, so finding it in the rejected one proves that
        // the rejection moved it.
        ui->ButtonCalculate->setFocus();

        ModalCatcher catcher;
        ui->calculate(amount, length, interest, 0);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, message);
        auto* edit = form->findChild<QLineEdit*>(field);
        // focusWidget is the window's own record and holds even while the window is inactive. The
        // focus as the platform has it may come back only some time after the box closes, hence
        // the polling on the next line.
        QCOMPARE(form->focusWidget(), edit);
        QTRY_COMPARE(platform::focused(form.get()), edit);
        QCOMPARE(edit->selectedText(), edit->text());
        QCOMPARE(ScheduleRows(), 12);
        QCOMPARE(Cell(0, 3), firstBalance);
        QCOMPARE(Labels(), labels);
        QCOMPARE(ui->EditAmount->text(), amount);  // the inputs stay as typed
    }

    void theMessageBoxIsAModalCorvantisBoxWithOneOkButton() {
        ModalCatcher catcher(Qt::Key_Escape);
        ui->calculate("abc", "10", "7", 0);
        QCOMPARE(catcher.seen.size(), 1);
        const auto& seen = catcher.seen[0];
        QCOMPARE(seen.title, QStringLiteral("Corvantis"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(seen.okIsDefault);
        QVERIFY(seen.okIsEscape);
        QVERIFY(seen.applicationModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aFailedOutcomeShowsProgramErrorAndChangesNothing() {
        ui->calculate("100", "1", "12", 2);
        const QStringList labels = Labels();
        ui->EditLength->setFocus();
        ModalCatcher catcher;
        // Hands the window a failure directly, without going through the inputs. Unlike a
        // rejection, it names no field, so the focus must stay where it was.
        form->showOutcome(loan::LoanFailed{"Program Error"});
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Program Error"));
        QCOMPARE(form->focusWidget(), ui->EditLength);
        QTRY_COMPARE(platform::focused(form.get()), ui->EditLength);
        QCOMPARE(ScheduleRows(), 12);
        QCOMPARE(Labels(), labels);
    }

    void zeroInterestIsALoanLikeAnyOther() {
        ModalCatcher catcher;
        // With no interest the payment is simply the amount over the periods, 1200 / 12 = 100, a
        // case the usual annuity formula cannot take because it would divide by zero.
        ui->calculate("1200", "1", "0", 2);
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(ui->LabelPayment->text(), QStringLiteral("Payment Per Period: $100.00"));
    }

    void copyPutsTheSelectionOnTheClipboardAsTabSeparatedLines() {
        ui->calculate("100", "1", "12", 2);
        ui->SGResult->setFocus();
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->SGResult, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = Copied().split('\n', Qt::SkipEmptyParts);
        // The header line and 12 periods. Splitting with SkipEmptyParts drops the empty piece
        // after the final newline, which would otherwise make 14.
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], QStringLiteral("Period\tInterest Paid\tPrincipal Paid\tRemaining Balance"));
        QCOMPARE(lines[1], QStringLiteral("1\t$1.00\t$7.88\t$92.12"));
        QCOMPARE(lines[12], QStringLiteral("12\t$0.09\t$8.80\t$0.00"));

        const auto* model = ui->SGResult->model();
        ui->SGResult->selectionModel()->select(
            QItemSelection(model->index(1, 1), model->index(2, 2)), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(ui->SGResult, Qt::Key_C, Qt::ControlModifier);
        // A block of cells is copied without the header, which came along when the whole grid was
        // selected. Rows 1 and 2 of columns 1 and 2 give two lines, each ended by a newline.
        QCOMPARE(Copied(), QStringLiteral("$0.92\t$7.96\n$0.84\t$8.04\n"));
    }

    // The grid's context menu, opened by a right click, the Menu key or Shift+F10: Copy (with
    // something selected) and Select All, then Print Preview… and Print…, their shortcuts beside
    // them; each does what its shortcut does.
    void theGridsContextMenuCopiesAndSelectsAll_data() {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("selected");
        for (const char* opening : {"right click", "Menu key", "Shift+F10"}) {
            QTest::addRow("%s, nothing selected", opening) << opening << false;
            QTest::addRow("%s, a cell selected", opening) << opening << true;
        }
    }

    void theGridsContextMenuCopiesAndSelectsAll() {
        QFETCH(QString, opening);
        QFETCH(bool, selected);
        ui->calculate("100", "1", "12", 2);
        ui->SGResult->setFocus();
        ui->SGResult->clearSelection();
        // Clearing the selection leaves the current cell in place, so Copy depends on what is
        // selected, not on there being a current cell. Setting the current index selects that cell
        // as well.
        if (selected) ui->SGResult->setCurrentIndex(ui->SGResult->model()->index(1, 1));

        QStringList items;
        QString role;
        const auto open = [&](const QList<Qt::Key>& keys) {
            // Armed before the menu is opened, because the opening event returns only once the
            // menu has closed. That is also why the checks after open can read items and role
            // without waiting.
            QTimer::singleShot(0, [&, keys] { onMenu(keys, items, role); });
            if (opening == "right click") {
                // The click lands on a cell other than the selected one at (1, 1). Copy must still
                // give that cell's $0.92, so a right click may not change the selection.
                const QModelIndex cell = ui->SGResult->model()->index(2, 2);
                const QPoint at = ui->SGResult->visualRect(cell).center();
                QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                        ui->SGResult->viewport()->mapToGlobal(at));
                QApplication::sendEvent(ui->SGResult->viewport(), &click);
            } else if (opening == "Menu key") {
                QTest::keyClick(ui->SGResult, Qt::Key_Menu);
            } else {
                QTest::keyClick(ui->SGResult, Qt::Key_F10, Qt::ShiftModifier);
            }
        };
        open({Qt::Key_Escape});  // read, then closed with nothing done
        QCOMPARE(items, QStringList({QStringLiteral("Copy\tCtrl+C\t") +
                                         (selected ? "enabled" : "disabled"),
                                     QStringLiteral("Select All\tCtrl+A\tenabled"),
                                     QStringLiteral("\t\tenabled"),  // the separator
                                     QStringLiteral("Print Preview…\tCtrl+Shift+P\tenabled"),
                                     QStringLiteral("Print…\tCtrl+P\tenabled")}));
        QCOMPARE(role, QStringLiteral("popup menu: Copy, Select All, Print Preview…, Print…"));
        if (selected) {
            open({Qt::Key_Down, Qt::Key_Return});  // Copy
            QCOMPARE(Copied(), QStringLiteral("$0.92\n"));
            open({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});  // Select All
        } else {
            // With Copy disabled the first Down lands on Select All, so one key does here what
            // takes two in the other branch. Both leave 12 × 4 = 48 cells selected.
            open({Qt::Key_Down, Qt::Key_Return});  // Down passes over the disabled Copy
        }
        QCOMPARE(ui->SGResult->selectionModel()->selectedIndexes().size(), 12 * 4);
        open({Qt::Key_Down, Qt::Key_Return});  // Copy, now that there is a selection
        QCOMPARE(Copied().split('\n', Qt::SkipEmptyParts).size(), 13);
        // The focus is back on the grid; offscreen does not give the window back its activation
        // when a popup closes, and a Wayland client cannot take it.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) QTRY_VERIFY(ui->SGResult->hasFocus());
    }

    void closeEndsTheWindow() {
        QTest::mouseClick(ui->BtnClose, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }
};

// Builds the QApplication that widgets need and runs the slots. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(FormMainTest)
#include "form_main_test.moc"
