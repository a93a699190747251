// The printed report as a reader of the PDF finds it: real text that pdftotext reads back,
// every row once and in order under the column headers of its page, the head and the totals
// on the first page, the page foot on every page, and a right-to-left report mirrored.
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "loan_chart.h"
#include "sample_report.h"
#include "schedule_report.h"

namespace {

loan::LoanComputed computed(const char* amount, const char* years, const char* rate,
                            int periodicity, const loan::CurrencySettings& money) {
    auto outcome = loan::CalculateLoan({amount, years, rate, periodicity}, money);
    return std::get<loan::LoanComputed>(outcome);
}

// Writes CONTENT to a PDF file on A4 with 15 mm margins.
bool writePdf(const QString& path, const report::ReportContent& content, int* pages = nullptr) {
    QPdfWriter pdf(path);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    if (pages != nullptr) *pages = report::reportPageCount(pdf, content);
    return report::paintReport(pdf, content) == report::ReportOutcome::Printed;
}

// The text of each page, as pdftotext reads it with the layout kept.
QStringList pagesOf(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The schedule's rows found on a page: lines that begin with a period number followed by three
// amounts, as "1|$875.00|$866.63|$149,133.37".
QStringList rowsOn(const QString& page) {
    // An amount holds digits with two decimals, whatever its symbol and grouping.
    static const QString amount =
        QStringLiteral("(\\S*\\d[^\\s]*[.,]\\d\\d(?: \\S+)?|\\S+ \\d[^\\s]*[.,]\\d\\d)");
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s{2,}") + amount + QStringLiteral("\\s{2,}") + amount +
        QStringLiteral("\\s{2,}") + amount + QStringLiteral("\\s*$"));
    QStringList rows;
    for (const QString& line : page.split(u'\n')) {
        const auto match = row.match(line);
        if (match.hasMatch())
            rows << QStringList{match.captured(1), match.captured(2), match.captured(3),
                                match.captured(4)}
                        .join(u'|');
    }
    return rows;
}

QString rowText(const loan::ScheduleRow& row) {
    return QStringList{QString::fromStdString(row.period), QString::fromStdString(row.interestPaid),
                       QString::fromStdString(row.principalPaid),
                       QString::fromStdString(row.remainingBalance)}
        .join(u'|');
}

const loan::CurrencySettings kUnitedStates{"$", 0, 0, ",", "."};

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

    QTemporaryDir work{qEnvironmentVariable("REPORT_TEST_DIR", QDir::tempPath()) +
                       "/report-XXXXXX"};

  private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        // With REPORT_TEST_DIR set, the PDFs stay there to be looked at.
        work.setAutoRemove(!qEnvironmentVariableIsSet("REPORT_TEST_DIR"));
    }

    // The largest schedule: every row once and in order, each page with its headers and foot.
    void everyRowOnceUnderItsHeaders() {
        const auto loan = computed("150000", "100", "7", 0, kUnitedStates);
        const auto content = sampleReport(loan, kUnitedStates, "$150,000.00", 100, "7", "Weekly");
        const QString path = work.filePath("largest.pdf");
        int pageCount = 0;
        QVERIFY(writePdf(path, content, &pageCount));
        const QStringList pages = pagesOf(path);
        QCOMPARE(pages.size(), pageCount);
        QVERIFY2(pageCount > 50, qPrintable(QString::number(pageCount)));
        QStringList printed;
        for (int i = 0; i < pages.size(); ++i) {
            const QStringList rows = rowsOn(pages[i]);
            if (!rows.isEmpty()) {
                // The headers above the rows.
                const int header = pages[i].indexOf(QStringLiteral("Remaining Balance"));
                QVERIFY2(header >= 0 && header < pages[i].indexOf(rows.front().section(u'|', 1, 1)),
                         qPrintable(QStringLiteral("page %1").arg(i + 1)));
                QVERIFY(pages[i].contains(QStringLiteral("Period")));
            }
            printed << rows;
            QVERIFY2(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pageCount)),
                     qPrintable(QStringLiteral("the foot of page %1").arg(i + 1)));
        }
        QCOMPARE(printed.size(), int(loan.rows.size()));
        for (std::size_t i = 0; i < loan.rows.size(); ++i)
            QCOMPARE(printed[int(i)], rowText(loan.rows[i]));
    }

    // The first page: the product, the title, the loan as it was calculated and the four totals.
    void theHeadOfTheFirstPage() {
        const auto loan = computed("150000", "10", "7", 2, kUnitedStates);
        const auto content = sampleReport(loan, kUnitedStates, "$150,000.00", 10, "7", "Monthly");
        const QString path = work.filePath("head.pdf");
        QVERIFY(writePdf(path, content));
        const QStringList pages = pagesOf(path);
        QVERIFY(!pages.isEmpty());
        const QString& first = pages.front();
        for (const QString& text :
             {QStringLiteral("Corvantis"), QStringLiteral("Repayment schedule"),
              QStringLiteral("$150,000.00"), QStringLiteral("10 years"), QStringLiteral("Monthly"),
              QStringLiteral("Total Interest: $58,995.26"),
              QStringLiteral("Total Principal: $150,000.00"), QStringLiteral("Total Periods: 120"),
              QStringLiteral("Payment Per Period: $1,741.63"), QStringLiteral("Remaining balance"),
              QStringLiteral("Interest"), QStringLiteral("Principal")})
            QVERIFY2(first.contains(text), qPrintable(text));
        QVERIFY(first.contains(QRegularExpression(QStringLiteral("Annual interest:\\s+7 ?%"))));
        // The picture's axes carry round money values and period numbers.
        QVERIFY2(first.contains(QStringLiteral("$50,000.00")), qPrintable(first.left(3000)));
        QVERIFY(first.contains(QStringLiteral("$0.00")));
        QCOMPARE(rowsOn(first).front(), rowText(loan.rows.front()));
        // A second page begins where the first ended, with no row twice.
        QCOMPARE(rowsOn(pages[1]).front(), rowText(loan.rows[std::size_t(rowsOn(first).size())]));
    }

    // German money, German words: what the window gives the report is what is printed.
    void anotherLanguage() {
        const loan::CurrencySettings germany{"€", 3, 8, ".", ","};
        const auto loan = computed("150000", "10", "7", 2, germany);
        auto content = sampleReport(loan, germany, "150.000,00 €", 10, "7", "Monatlich");
        content.title = QStringLiteral("Tilgungsplan");
        content.headers = {"Periode", "Zinsen", "Tilgung", "Restschuld"};
        content.pageFoot = QStringLiteral("Seite %1 von %2");
        const QString path = work.filePath("german.pdf");
        QVERIFY(writePdf(path, content));
        const QStringList pages = pagesOf(path);
        QVERIFY(pages.front().contains(QStringLiteral("Tilgungsplan")));
        QVERIFY(pages.front().contains(QStringLiteral("875,00 €")));
        QVERIFY(pages.last().contains(QStringLiteral("Seite %1 von %1").arg(pages.size())));
        QCOMPARE(rowsOn(pages.front()).front(), rowText(loan.rows.front()));
    }

    // Right to left: the first column at the right, amounts reading as written.
    void rightToLeftIsMirrored() {
        const loan::CurrencySettings israel{"₪", 2, 2, ",", "."};
        const auto loan = computed("150000", "10", "7", 2, israel);
        // The window hands the report its amounts isolated, as it draws them.
        auto content = sampleReport(loan, israel, "\u2066₪ 150,000.00\u2069", 10, "7", "חודשי");
        content.headers = {"תקופה", "ריבית", "קרן", "יתרה"};
        content.rightToLeft = true;
        const QString path = work.filePath("hebrew.pdf");
        QVERIFY(writePdf(path, content));
        QProcess reader;
        reader.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
        QVERIFY(reader.waitForFinished(60000));
        // Every word with where it starts: its left edge and its line's top.
        struct Word {
            QString text;
            double left, top;
        };
        QList<Word> words;
        const QRegularExpression box(
            R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
        for (const auto& match : box.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())))
            words.append(
                {match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
        const auto find = [&words](const QString& text, double top = -1) -> const Word* {
            for (const Word& word : words)
                if (word.text == text && (top < 0 || qAbs(word.top - top) < 1)) return &word;
            return nullptr;
        };
        // The first row: its period at the right, its balance at the left.
        const Word* balance = find("149,133.37");
        QVERIFY(balance != nullptr);
        const Word* period = find("1", balance->top);
        const Word* interest = find("875.00", balance->top);
        QVERIFY(period != nullptr && interest != nullptr);
        QVERIFY(period->left > interest->left && interest->left > balance->left);
        // Each amount as written, its symbol before its figure.
        const Word* symbol = nullptr;
        for (const Word& word : words)
            if (word.text == u"₪" && qAbs(word.top - balance->top) < 1 &&
                word.left < interest->left && (symbol == nullptr || word.left > symbol->left))
                symbol = &word;
        QVERIFY(symbol != nullptr && symbol->left < interest->left);
        QVERIFY(interest->left - symbol->left < 20);  // "₪ 875.00": the symbol just before
        // The head's amount too.
        const Word* amount = find("150,000.00");
        QVERIFY(amount != nullptr);
        const Word* amountSymbol = nullptr;
        for (const Word& word : words)
            if (word.text == u"₪" && qAbs(word.top - amount->top) < 1) amountSymbol = &word;
        QVERIFY(amountSymbol != nullptr && amountSymbol->left < amount->left);
    }

    void roundSteps_data() {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("step");
        QTest::newRow("150,000 in four") << 150000.0 << 50000.0;
        QTest::newRow("1,741.63 in four") << 1741.63 << 500.0;
        QTest::newRow("5,200 periods in five") << 5200.0 << 2000.0;
        QTest::newRow("12 periods in five") << 12.0 << 5.0;
        QTest::newRow("a cent") << 0.01 << 0.005;
    }

    void roundSteps() {
        QFETCH(double, top);
        QFETCH(double, step);
        QCOMPARE(report::roundStep(top, top > 1000 && top < 6000 ? 5 : (top == 12 ? 5 : 4)), step);
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
