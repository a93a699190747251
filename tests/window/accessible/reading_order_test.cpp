// What assistive tools read of the window in either direction of writing: every column header
// where it is drawn, above its own column's cells, and no bidirectional mark in any name,
// description or text, whether the grid is empty or filled.
#include <QAccessible>
#include <QHeaderView>
#include <QTest>
#include <clocale>
#include <memory>

#include "application.h"
#include "form_controls.h"
#include "language_window.h"
#include "platform.h"
#include "translation.h"

namespace {

// The marks that steer the bidirectional algorithm: LRM, RLM, ALM, the embeddings and
// overrides, and the isolates.
bool hasBidiMark(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

// The first mark found in what INTERFACE or any of its descendants says, with where it was.
QString firstMarkBelow(QAccessibleInterface* interface, const QString& path = {}) {
    if (interface == nullptr) return {};
    const QString here = path + QLatin1Char('/') + interface->text(QAccessible::Name);
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        if (hasBidiMark(interface->text(kind)))
            return here + QStringLiteral(" (text kind %1)").arg(kind);
    }
    if (QAccessibleTextInterface* text = interface->textInterface()) {
        if (hasBidiMark(text->text(0, text->characterCount())))
            return here + QStringLiteral(" (its text)");
    }
    for (int i = 0; i < interface->childCount(); ++i) {
        const QString found = firstMarkBelow(interface->child(i), here);
        if (!found.isEmpty()) return found;
    }
    return {};
}

}  // namespace

class ReadingOrderTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    void open(const QString& language, const char* locale) {
        openInLanguage(form, ui, language, locale);
    }

    QAccessibleInterface* grid() const {
        return QAccessible::queryAccessibleInterface(ui->SGResult);
    }

  private slots:
    void initTestCase() { setUpApplication(); }

    void cleanup() {
        closeWindow(form, ui);
        installLanguage({});
    }

    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << QString() << "en_US.UTF-8";
        QTest::newRow("Hebrew") << "he"
                                << "he_IL.UTF-8";
    }

    void eachHeaderStandsAboveItsColumn_data() { languages_data(); }

    // Each header reports the rectangle it is drawn in, which is its column's: the column's
    // cells right below it, edge to edge.
    void eachHeaderStandsAboveItsColumn() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        open(language, locale.toLatin1().constData());
        ui->calculate("100", "1", "12", 2);
        QAccessibleTableInterface* table = grid()->tableInterface();
        QVERIFY(table != nullptr);
        QList<int> lefts;
        for (int column = 0; column < table->columnCount(); ++column) {
            const auto headers =
                table->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            const QRect header = headers.front()->rect();
            // The same header as the table's child.
            QCOMPARE(grid()->child(grid()->indexOfChild(headers.front())), headers.front());
            for (int row : {0, 1}) {
                const QRect cell = table->cellAt(row, column)->rect();
                // The cell leaves out the grid's line; the header's section takes it in.
                const bool underIt = header.left() <= cell.left() &&
                                     cell.right() <= header.right() &&
                                     header.width() - cell.width() <= 1;
                QVERIFY2(underIt, qPrintable(QStringLiteral("column %1: header %2..%3, cell %4..%5")
                                                 .arg(column)
                                                 .arg(header.left())
                                                 .arg(header.right())
                                                 .arg(cell.left())
                                                 .arg(cell.right())));
                QVERIFY(header.bottom() < cell.top());
            }
            // What lies under the header's middle is that header.
            QCOMPARE(grid()->childAt(header.center().x(), header.center().y()), headers.front());
            lefts << header.left();
        }
        // The first column at the right in a right-to-left window, at the left otherwise.
        QCOMPARE(lefts.front() > lefts.back(), form->isRightToLeft());
    }

    void nothingReadCarriesAMark_data() {
        languages_data();
        QTest::newRow("Hebrew, the money of Germany") << "he"
                                                      << "de_DE.UTF-8";
    }

    // Empty cells, filled cells, headers, labels, the totals: none read with marks, though a
    // right-to-left window draws its amounts isolated.
    void nothingReadCarriesAMark() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        open(language, locale.toLatin1().constData());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QString found = firstMarkBelow(window);
        QVERIFY2(found.isEmpty(), qPrintable("before Calculate: " + found));
        ui->calculate("150000", "10", "7", 2);
        found = firstMarkBelow(window);
        QVERIFY2(found.isEmpty(), qPrintable("after Calculate: " + found));
        // The drawn texts keep their isolation where the window is mirrored, so the check
        // above looked at texts that hold marks when drawn.
        const QString drawn = ui->SGResult->model()->index(0, 1).data().toString();
        QCOMPARE(hasBidiMark(drawn), form->isRightToLeft());
        QCOMPARE(hasBidiMark(ui->LabelTotalInterest->text()), form->isRightToLeft());
    }
};

QTEST_MAIN(ReadingOrderTest)
#include "reading_order_test.moc"
