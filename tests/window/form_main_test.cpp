#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <memory>

#include "form_main.h"
#include "link_label.h"
#include "modal_catcher.h"
#include "schedule_grid.h"

// Stands in for the desktop's browser: counts what it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

class FormMainTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;

    int ScheduleRows() const { return form->SGResult->model()->rowCount(); }
    QString Cell(int row, int column) const {
        return form->SGResult->model()->index(row, column).data().toString();
    }
    void Calculate(const QString& amount, const QString& length, const QString& interest,
                   int periodicity) {
        form->EditAmount->setText(amount);
        form->EditLength->setText(length);
        form->EditInterest->setText(interest);
        form->ComboPeriod->setCurrentIndex(periodicity);
        QTest::mouseClick(form->ButtonCalculate, Qt::LeftButton);
    }
    QStringList Labels() const {
        return {form->LabelTotalInterest->text(), form->LabelTotalPrincipal->text(),
                form->LabelTotalPeriod->text(), form->LabelPayment->text()};
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        // Money texts below are those of United States English.
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
    }

    void init() {
        form = std::make_unique<TFormMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void startsWithTheDefaultsAndAnEmptyGrid() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvantis - www.corvantis.example"));
        QCOMPARE(form->EditAmount->text(), QStringLiteral("150000"));
        QCOMPARE(form->EditLength->text(), QStringLiteral("10"));
        QCOMPARE(form->EditInterest->text(), QStringLiteral("7"));
        QCOMPARE(form->ComboPeriod->currentText(), QStringLiteral("Weekly"));
        QStringList items;
        for (int i = 0; i < form->ComboPeriod->count(); ++i) items << form->ComboPeriod->itemText(i);
        QCOMPARE(items, (QStringList{"Weekly", "Bi-weekly", "Monthly", "Bi-monthy", "Quarterly",
                                     "Semi-annually", "Annually"}));
        QVERIFY(!form->ComboPeriod->isEditable());
        QCOMPARE(form->GroupBox1->title(), QStringLiteral("Loan Parameters"));
        QCOMPARE(form->Label4->text(), QStringLiteral("www.corvantis.example"));

        const auto* model = form->SGResult->model();
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->columnCount(), 4);
        QStringList header;
        for (int c = 0; c < 4; ++c) header << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(header, (QStringList{"Period", "Interest Paid", "Principal Paid", "Remaining Balance"}));
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) QCOMPARE(Cell(r, c), QString());
        }
        const QList<int> widths{form->SGResult->columnWidth(0), form->SGResult->columnWidth(1),
                                form->SGResult->columnWidth(2), form->SGResult->columnWidth(3)};
        QCOMPARE(widths, (QList<int>{45, 100, 100, 105}));
        QCOMPARE(form->SGResult->rowHeight(0), 24);
        QCOMPARE(form->SGResult->currentIndex(), model->index(0, 0));
        QCOMPARE(Labels(), QStringList(4));
    }

    void isAFixedSizeWindowWithoutMinimiseOrMaximise() {
        QCOMPARE(form->size(), QSize(402, 664));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void startsWithTheAmountSelectedAndTabsThroughTheControlsInOrder() {
        QCOMPARE(QApplication::focusWidget(), form->EditAmount);
        QCOMPARE(form->EditAmount->selectedText(), QStringLiteral("150000"));
        const QList<QWidget*> order{form->EditLength, form->EditInterest, form->ComboPeriod,
                                    form->ButtonCalculate, form->BtnClose, form->SGResult,
                                    form->EditAmount};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void enterAndEscapePressNothing() {
        ModalCatcher catcher;
        for (QWidget* target : QList<QWidget*>{form->EditAmount, form->ButtonCalculate, form->BtnClose}) {
            target->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(target, key);
            }
        }
        QTest::qWait(30);
        QVERIFY(catcher.seen.isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(ScheduleRows(), 4);
    }

    void calculateShowsTheScheduleAndTotals() {
        Calculate("150000", "10", "7", 0);
        QCOMPARE(ScheduleRows(), 520);
        QCOMPARE(Cell(0, 0), QStringLiteral("1"));
        QCOMPARE(Cell(0, 1), QStringLiteral("$201.92"));
        QCOMPARE(Cell(0, 2), QStringLiteral("$199.37"));
        QCOMPARE(Cell(519, 0), QStringLiteral("520"));
        QCOMPARE(Cell(519, 3), QStringLiteral("$0.00"));
        QCOMPARE(form->LabelTotalPeriod->text(), QStringLiteral("Total Periods: 520"));
        QCOMPARE(form->LabelPayment->text(), QStringLiteral("Payment Per Period: $401.29"));
        QVERIFY(form->LabelTotalInterest->text().startsWith("Total Interest: $"));
        QCOMPARE(form->LabelTotalPrincipal->text(), QStringLiteral("Total Principal: $150,000.00"));
        // The labels keep their left edges and fit their captions.
        for (QLabel* label : {form->LabelTotalInterest, form->LabelTotalPrincipal,
                              form->LabelTotalPeriod, form->LabelPayment}) {
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        QCOMPARE(form->LabelTotalPeriod->pos(), QPoint(11, 616));
        QCOMPARE(form->LabelPayment->pos(), QPoint(11, 640));
        QCOMPARE(form->LabelTotalInterest->pos(), QPoint(219, 616));
        QCOMPARE(form->LabelTotalPrincipal->pos(), QPoint(219, 640));
    }

    void aShorterScheduleReplacesTheRowsAndKeepsTheCurrentCellInside() {
        Calculate("150000", "10", "7", 0);
        form->SGResult->setCurrentIndex(form->SGResult->model()->index(300, 2));
        form->SGResult->verticalScrollBar()->setValue(250);
        Calculate("150000", "5", "7", 0);  // 260 rows: the scroll position survives
        QCOMPARE(ScheduleRows(), 260);
        QCOMPARE(form->SGResult->currentIndex().row(), 259);
        Calculate("1000", "1", "7", 2);
        QCOMPARE(ScheduleRows(), 12);
        QCOMPARE(Cell(11, 0), QStringLiteral("12"));
        QCOMPARE(form->SGResult->currentIndex().row(), 11);
        QCOMPARE(form->LabelTotalPeriod->text(), QStringLiteral("Total Periods: 12"));

        Calculate("150000", "10", "7", 0);
        form->SGResult->verticalScrollBar()->setValue(100);
        const int scrolled = form->SGResult->verticalScrollBar()->value();
        Calculate("150000", "9", "7", 0);
        QCOMPARE(form->SGResult->verticalScrollBar()->value(), scrolled);
    }

    void rejectionShowsTheMessageAndSelectsTheField_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("amount") << "abc" << "10" << "7" << "Loan amount is not valid." << "EditAmount";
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
        Calculate("100", "1", "12", 2);
        const QStringList labels = Labels();
        const QString firstBalance = Cell(0, 3);
        form->ButtonCalculate->setFocus();

        ModalCatcher catcher;
        Calculate(amount, length, interest, 0);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, message);
        auto* edit = form->findChild<QLineEdit*>(field);
        QCOMPARE(form->focusWidget(), edit);
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
        QCOMPARE(ScheduleRows(), 12);
        QCOMPARE(Cell(0, 3), firstBalance);
        QCOMPARE(Labels(), labels);
        QCOMPARE(form->EditAmount->text(), amount);  // the inputs stay as typed
    }

    void theMessageBoxIsAModalCorvantisBoxWithOneOkButton() {
        ModalCatcher catcher(Qt::Key_Escape);
        Calculate("abc", "10", "7", 0);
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
        Calculate("100", "1", "12", 2);
        const QStringList labels = Labels();
        form->EditLength->setFocus();
        ModalCatcher catcher;
        form->ShowOutcome(loan::LoanFailed{"Program Error"});
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Program Error"));
        QCOMPARE(form->focusWidget(), form->EditLength);
        QTRY_COMPARE(QApplication::focusWidget(), form->EditLength);
        QCOMPARE(ScheduleRows(), 12);
        QCOMPARE(Labels(), labels);
    }

    void zeroInterestIsALoanLikeAnyOther() {
        ModalCatcher catcher;
        Calculate("1200", "1", "0", 2);
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(form->LabelPayment->text(), QStringLiteral("Payment Per Period: $100.00"));
    }

    void eachLinkClickMakesOneRequest() {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
        ModalCatcher catcher;
        QTest::mouseClick(form->Label4, Qt::LeftButton);
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl("https://www.corvantis.example")});
        QTest::mouseClick(form->Label4, Qt::LeftButton);
        QCOMPARE(recorder.opened.size(), 2);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(ScheduleRows(), 4);
        QCOMPARE(form->Label4->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(form->Label4->font().underline());
        QCOMPARE(form->Label4->palette().color(form->Label4->foregroundRole()), QColor(Qt::blue));
    }

    void aLinkThatCannotBeOpenedShowsLinkError() {
        // The offscreen platform has no browser to hand the address to.
        ModalCatcher catcher;
        QTest::mouseClick(form->Label4, Qt::LeftButton);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Link Error"));
    }

    void copyPutsTheSelectionOnTheClipboardAsTabSeparatedLines() {
        Calculate("100", "1", "12", 2);
        form->SGResult->setFocus();
        QTest::keyClick(form->SGResult, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->SGResult, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], QStringLiteral("Period\tInterest Paid\tPrincipal Paid\tRemaining Balance"));
        QCOMPARE(lines[1], QStringLiteral("1\t$1.00\t$7.88\t$92.12"));
        QCOMPARE(lines[12], QStringLiteral("12\t$0.09\t$8.80\t$0.00"));

        const auto* model = form->SGResult->model();
        form->SGResult->selectionModel()->select(
            QItemSelection(model->index(1, 1), model->index(2, 2)), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(form->SGResult, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("$0.92\t$7.96\n$0.84\t$8.04\n"));
    }

    void closeEndsTheWindow() {
        QTest::mouseClick(form->BtnClose, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(FormMainTest)
#include "form_main_test.moc"
