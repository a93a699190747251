// What a copy of the grid puts on the clipboard: the tab-separated text that editors and mail
// take, and beside it an HTML table whose periods and amounts spreadsheets read as numbers,
// each number the one its cell shows.
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <clocale>
#include <memory>

#include "copied_table.h"
#include "form_controls.h"
#include "grid/schedule_copy.h"
#include "grid/schedule_model.h"
#include "platform.h"
#include "translation.h"

namespace {

// A United States money text read as a number: no symbol, no grouping, parentheses negative.
double usAmount(QString text) {
    const bool negative = text.startsWith(u'(');
    text.remove(u'$').remove(u',').remove(u'(').remove(u')');
    return (negative ? -1 : 1) * text.toDouble();
}

}  // namespace

class CopyTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    // What Ctrl+C in the grid put on the clipboard; without one (Wayland with no seat), what it
    // would put there.
    std::unique_ptr<QMimeData> copy() {
        ui->SGResult->setFocus();
        QTest::keyClick(ui->SGResult, Qt::Key_C, Qt::ControlModifier);
        std::unique_ptr<QMimeData> data(
            copiedCells(*qobject_cast<const ScheduleModel*>(ui->SGResult->model()),
                        ui->SGResult->selectedCells()));
        if (platform::hasClipboard()) {
            const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
            if (clipboard == nullptr) return nullptr;
            auto* copied = new QMimeData;
            copied->setText(clipboard->text());
            copied->setHtml(clipboard->html());
            data.reset(copied);
        }
        return data;
    }

  private slots:
    void initTestCase() {
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
    }

    void init() {
        openWindow(form, ui);
    }

    void cleanup() {
        closeWindow(form, ui);
        installLanguage({});
    }

    // The whole schedule: the header row and every row, as text and as a table of numbers.
    void theWholeScheduleInBothForms() {
        ui->calculate("100", "1", "12", 2);
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        const auto data = copy();
        QVERIFY(data != nullptr);
        const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0],
                 QStringLiteral("Period\tInterest Paid\tPrincipal Paid\tRemaining Balance"));
        QCOMPARE(lines[1], QStringLiteral("1\t$1.00\t$7.88\t$92.12"));
        QCOMPARE(lines[12], QStringLiteral("12\t$0.09\t$8.80\t$0.00"));

        QVERIFY(data->hasHtml());
        QString error;
        const auto table = readCopiedTable(data->html(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(table.size(), lines.size());
        for (int row = 0; row < table.size(); ++row) {
            const QStringList texts = lines[row].split(u'\t');
            QCOMPARE(table[row].size(), texts.size());
            for (int column = 0; column < texts.size(); ++column) {
                const CopiedCell& cell = table[row][column];
                QCOMPARE(cell.text, texts[column]);  // the shown text, as the plain form has it
                QCOMPARE(cell.header, row == 0);
                if (row == 0) {
                    QVERIFY(cell.sdval.isEmpty() && cell.sdnum.isEmpty() && cell.xnum.isEmpty());
                    continue;
                }
                // The number the cell shows, to the cent, in both spreadsheets' attributes.
                const double shown =
                    column == 0 ? texts[column].toDouble() : usAmount(texts[column]);
                QCOMPARE(cell.sdval.toDouble(), shown);
                QCOMPARE(cell.xnum, cell.sdval);
                QCOMPARE(cell.sdnum, column == 0 ? QStringLiteral("1033;0;0")
                                                 : QStringLiteral("1033;0;#,##0.00"));
            }
        }
    }

    // A rectangle inside the schedule copies as that rectangle, without the header row.
    void aRectangleCopiesAsItIs() {
        ui->calculate("100", "1", "12", 2);
        auto* model = ui->SGResult->model();
        ui->SGResult->selectionModel()->select(
            QItemSelection(model->index(1, 1), model->index(3, 2)),
            QItemSelectionModel::ClearAndSelect);
        const auto data = copy();
        QVERIFY(data != nullptr);
        QCOMPARE(data->text(), QStringLiteral("$0.92\t$7.96\n$0.84\t$8.04\n$0.76\t$8.12\n"));
        const auto table = readCopiedTable(data->html());
        QCOMPARE(table.size(), 3);
        QCOMPARE(table[0].size(), 2);
        QCOMPARE(table[0][0].header, false);
        QCOMPARE(table[0][0].sdval, QStringLiteral("0.92"));
        QCOMPARE(table[2][1].sdval, QStringLiteral("8.12"));
    }

    // Before the first Calculate the grid's rows are empty: nothing in them is a number.
    void emptyCellsHaveNoNumber() {
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        const auto data = copy();
        QVERIFY(data != nullptr);
        const auto table = readCopiedTable(data->html());
        QCOMPARE(table.size(), 5);
        for (int row = 1; row < table.size(); ++row)
            for (const CopiedCell& cell : table[row])
                QVERIFY(cell.sdval.isEmpty() && cell.text.isEmpty());
    }

    // In a right-to-left window the drawn amounts are isolated; neither form carries the marks.
    void noMarksInARightToLeftWindow() {
        closeWindow(form, ui);
        QVERIFY(std::setlocale(LC_ALL, "he_IL.UTF-8") != nullptr);
        installLanguage(QStringLiteral("he"));
        init();
        ui->calculate("150000", "10", "7", 2);
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        const auto data = copy();
        std::setlocale(LC_ALL, "en_US.UTF-8");
        QVERIFY(data != nullptr);
        for (const QString& form : {data->text(), data->html()}) {
            QVERIFY(!form.contains(QChar(0x2066)) && !form.contains(QChar(0x2069)));
            QVERIFY(form.contains(QStringLiteral("₪")));
        }
        const auto table = readCopiedTable(data->html());
        QCOMPARE(table.size(), 121);
        QCOMPARE(table[1][1].sdval, QStringLiteral("875"));
    }

    // A header or a text from the regional settings is data: every one is escaped, and the
    // number stays the one the text shows, however the text is shaped.
    void everyTextIsData() {
        ScheduleModel model;
        model.setHeader({"<b>Period</b>", "Interest & Co", "\"Principal\"", "<script>x</script>"});
        loan::ScheduleRow row{
            "1", "<i>1,234,567.90</i>", "&amp;", "</td></tr>", 1234567.891, -0.004, 2.5e8};
        model.setRows({row});
        const QString html = htmlTable(model, {0, 0, 0, 3, true});
        QVERIFY(!html.contains(QStringLiteral("<script>")) &&
                !html.contains(QStringLiteral("<i>")));
        QString error;
        const auto table = readCopiedTable(html, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(table.size(), 2);
        const QStringList header{"<b>Period</b>", "Interest & Co", "\"Principal\"",
                                 "<script>x</script>"};
        const QStringList texts{"1", "<i>1,234,567.90</i>", "&amp;", "</td></tr>"};
        const QStringList numbers{"1", "1234567.9", "0", "250000000"};
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(table[0][column].text, header[column]);
            QCOMPARE(table[1][column].text, texts[column]);
            QCOMPARE(table[1][column].sdval, numbers[column]);
        }
        QCOMPARE(tabSeparatedText(model, {0, 0, 0, 3, true}),
                 header.join(u'\t') + u'\n' + texts.join(u'\t') + u'\n');
    }
};

QTEST_MAIN(CopyTest)
#include "copy_test.moc"
