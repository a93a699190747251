// A long randomized session at the window, as a restless person would have it: typing and
// pasting anything into the three fields, choosing periodicities, pressing Calculate, copying
// and clicking about the grid. After every Calculate the grid and the totals must show what
// the calculation says, or stay as they were after a rejection, and no message may be left open.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <clocale>
#include <random>

#include "form_controls.h"
#include "modal_catcher.h"
#include "platform.h"

namespace {

// The fixed seed makes a run repeatable: with the same build, every draw falls in the same order,
// so a failing session can be replayed. Another standard library may turn the same engine output
// into different numbers.
constexpr std::uint64_t kSeed = 20261215;
// Counts single keystrokes, clicks and pastes, not turns of the loop. It is tested only between
// actions, so the last action may carry the total past it.
constexpr int kEvents = 20'000;

// The ten digits stand four times, so 40 of the 56 characters are digits and random texts look
// like numbers more often than not. Each character is one UTF-16 unit, which lets RandomText pick
// by index.
const QString kAlphabet = QStringLiteral("0123456789012345678901234567890123456789.,-+ eE$xXaf€é日\t");

// What the user can see of a result. The defaulted comparison covers all four members, so one
// changed cell in the first or last row is enough to make two snapshots differ.
struct Snapshot {
    int rows;
    QStringList labels;
    QStringList firstRow, lastRow;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

class RandomRunTest : public QObject {
    Q_OBJECT

private:
    // All the helpers draw from this one engine, so adding, removing or reordering a draw changes
    // the rest of the session.
    std::mt19937_64 random{kSeed};
    int events = 0;
    int calculations = 0, schedules = 0, rejections = 0;

    // Gives 0 to n - 1, both included. n must be at least 1, since an empty range is undefined for
    // the distribution.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    QString RandomText(int maxLength) {
        QString text;
        // The length is drawn once, when the loop starts, and may be 0: with maxLength 8 the text
        // has 0 to 8 characters.
        for (int i = Below(maxLength + 1); i > 0; --i) text += kAlphabet[Below(kAlphabet.size())];
        return text;
    }

    // Texts that pass more often than random ones, so that schedules of every size appear.
    QString PlausibleText(QLineEdit* edit, const FormControls& ui) {
        if (edit == ui.EditAmount) {
            static const QStringList amounts{"150000", "0", "12.5", "-0.00005", "1e5", " 99 ", "1,000", "250000.75"};
            return amounts[Below(amounts.size())];
        }
        static const QStringList counts{"1", "7", "10", "30", "100", "0", "$64", "+3", "101"};
        return counts[Below(counts.size())];
    }

    // Reads the cells through the model, so rows scrolled out of view count too. The labels' order
    // here must match the list that CalculateAndCheck builds from the summary.
    Snapshot Take(const FormControls& ui) const {
        const auto* model = ui.SGResult->model();
        const auto row = [&](int r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
            return cells;
        };
        return {model->rowCount(),
                {ui.LabelTotalInterest->text(), ui.LabelTotalPrincipal->text(),
                 ui.LabelTotalPeriod->text(), ui.LabelPayment->text()},
                row(0), row(model->rowCount() - 1)};
    }

    // Typing replaces a selection with the first character. An empty text sends no key, so a field
    // selected beforehand keeps its old content.
    void Type(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            // The limit is ASCII, not Latin-1: é would fit in Latin-1 but takes the other branch,
            // along with € and 日.
            if (c.unicode() < 128) {
                QTest::keyClick(target, c.toLatin1());
            } else {  // no key of its own: the text alone, as an input method sends it
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            ++events;
        }
    }

    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
        ++events;
    }

    // Nothing is selected first, so the text joins what the field already holds. The clipboard is
    // filled just before Ctrl+V, so an earlier copy from the grid cannot be what gets pasted.
    // Either branch adds two events, the click's included.
    void Paste(QLineEdit* edit, const QString& text) {
        Click(edit);
        if (platform::hasClipboard()) {
            QGuiApplication::clipboard()->setText(text);
            Key(edit, Qt::Key_V, Qt::ControlModifier);
        } else {  // no clipboard to paste from: the text arrives as a paste inserts it
            edit->insert(text);
            ++events;
        }
    }

    // A null point means the centre. QPoint(0, 0) is null as well, so a random click that lands on
    // the corner goes to the centre instead.
    void Click(QWidget* target, QPoint at = {}) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at.isNull() ? target->rect().center() : at);
        ++events;
    }

    // The expectation comes from calling the calculation directly with the texts in the fields.
    // The snapshot, the request and the message count must all be taken before the click, which
    // may change what they are compared with.
    void CalculateAndCheck(const FormControls& ui, ModalCatcher& catcher) {
        const Snapshot before = Take(ui);
        const loan::LoanRequest request{ui.EditAmount->text().toStdString(),
                                        ui.EditLength->text().toStdString(),
                                        ui.EditInterest->text().toStdString(),
                                        ui.ComboPeriod->currentIndex()};
        const auto expected = loan::CalculateLoan(request, loan::RegionalCurrencySettings());
        const int messagesBefore = catcher.seen.size();
        Click(ui.ButtonCalculate);
        ++calculations;
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        if (const auto* computed = std::get_if<loan::LoanComputed>(&expected)) {
            ++schedules;
            QCOMPARE(catcher.seen.size(), messagesBefore);
            const Snapshot after = Take(ui);
            QCOMPARE(after.rows, computed->n);
            const auto& s = computed->summary;
            QCOMPARE(after.labels, (QStringList{QString::fromStdString(s.totalInterest),
                                                QString::fromStdString(s.totalPrincipal),
                                                QString::fromStdString(s.totalPeriods),
                                                QString::fromStdString(s.payment)}));
            // Only the last row is compared cell by cell. Its remaining balance depends on the
            // periods before it, and the row count was checked above.
            const auto& last = computed->rows.back();
            QCOMPARE(after.lastRow, (QStringList{QString::fromStdString(last.period),
                                                 QString::fromStdString(last.interestPaid),
                                                 QString::fromStdString(last.principalPaid),
                                                 QString::fromStdString(last.remainingBalance)}));
            return;
        }
        ++rejections;
        // Exactly one new message: none would hide the rejection, and two would mean it was
        // reported twice.
        QCOMPARE(catcher.seen.size(), messagesBefore + 1);
        const auto& rejected = std::get<loan::LoanRejected>(expected);
        QCOMPARE(catcher.seen.back().text, QString::fromStdString(rejected.message));
        QVERIFY(Take(ui) == before);
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
    }

    void aLongRandomSessionKeepsTheWindowTruthful() {
        // The form is declared first and so destroyed last, after the controls' wrapper and the
        // catcher that work with it.
        TFormMain form;
        const FormControls ui(form);
        QVERIFY(platform::showWindow(&form));
        // One catcher serves the whole session and its list keeps growing, which is why
        // CalculateAndCheck compares against the count before its click.
        ModalCatcher catcher(Qt::Key_Return, 1);
        const QList<QLineEdit*> edits{ui.EditAmount, ui.EditLength, ui.EditInterest};

        // A turn may add no events, as when a rare case is skipped. The loop still ends because
        // the other cases keep counting.
        while (events < kEvents) {
            QLineEdit* edit = edits[Below(edits.size())];
            // Twelve equal chances: 3 in 12 type a plausible text, 2 in 12 calculate, and default
            // stands for 11 alone. The field is drawn even for cases that don't use it.
            switch (Below(12)) {
                case 0:  // retype a field with anything
                    Click(edit);
                    Key(edit, Qt::Key_A, Qt::ControlModifier);
                    Type(edit, RandomText(8));
                    break;
                case 1:
                case 2:
                case 3:  // retype a field with something likely to pass
                    Click(edit);
                    Key(edit, Qt::Key_A, Qt::ControlModifier);
                    Type(edit, PlausibleText(edit, ui));
                    break;
                case 4:  // paste a very long text, now and then
                    // Skips on 1 and 2, so a paste comes in one of three such turns, or 1 in 36
                    // overall.
                    if (Below(3)) break;
                    Paste(edit, Below(2) ? QString(5000 + Below(5000), QChar('9')) : RandomText(4000));
                    break;
                case 5:  // edit in place, now and then
                    if (Below(3)) break;
                    Click(edit);
                    // No Ctrl+A here: Backspace deletes beside the cursor, while Home makes the
                    // new characters go in front of the old text.
                    Key(edit, Below(2) ? Qt::Key_Backspace : Qt::Key_Home);
                    Type(edit, RandomText(2));
                    break;
                case 6:  // another periodicity
                    // Focus is set directly because a click would open the drop-down list; the
                    // arrow keys then change the choice in place.
                    ui.ComboPeriod->setFocus();
                    Key(ui.ComboPeriod, Below(2) ? Qt::Key_Down : Qt::Key_Up);
                    QVERIFY(ui.ComboPeriod->currentIndex() >= 0);
                    break;
                case 7:
                case 8:
                    CalculateAndCheck(ui, catcher);
                    break;
                case 9:  // copy all or part of the grid
                    // The viewport receives the mouse, while the keys below go to the grid itself.
                    // Without Ctrl+A, the copy takes whatever the click left selected.
                    Click(ui.SGResult->viewport(),
                          QPoint(Below(ui.SGResult->viewport()->width()), Below(ui.SGResult->viewport()->height())));
                    if (Below(2)) Key(ui.SGResult, Qt::Key_A, Qt::ControlModifier);
                    Key(ui.SGResult, Qt::Key_C, Qt::ControlModifier);
                    break;
                case 10:  // scroll about
                    Key(ui.SGResult, Below(2) ? Qt::Key_PageDown : Qt::Key_End);
                    break;
                default:  // Enter or Escape, which press nothing
                    Key(platform::focused(&form) ? platform::focused(&form) : &form,
                        Below(2) ? Qt::Key_Return : Qt::Key_Escape);
                    break;
            }
            // Checked after every action, so a message opened by typing, pasting or copying is
            // caught too, as is a window that Escape has closed.
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QVERIFY(form.isVisible());
        }
        qInfo("%d events: %d calculations, %d schedules, %d rejections", events, calculations,
              schedules, rejections);
        // Guards against an empty success: without enough of both outcomes, the session would pass
        // while hardly testing one branch of CalculateAndCheck.
        QVERIFY(schedules > 50);
        QVERIFY(rejections > 50);
        platform::settleFrames(&form);  // the window goes at the end of the scope
    }
};

QTEST_MAIN(RandomRunTest)
#include "random_run_test.moc"
