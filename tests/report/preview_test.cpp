// The print preview's page shows the report's words where the print puts them: in Japanese,
// whose glyphs come from a fallback font taller than the report's own, the title, a caption,
// the picture's legend, a column header and a figure of the table with its full-width yen sign
// stand on the preview's first page (played back from a picture) as on the printed one, whole,
// neither cut at the bottom nor dropped below their line.
#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "sample_report.h"
#include "schedule_report.h"

namespace {

constexpr int kDotsPerInch = 150;  // the resolution both pages are compared at

// The regional settings of ja_JP: a full-width yen sign, which the report's font lacks.
const loan::CurrencySettings kJapan{"￥", 0, 0, ",", "."};

report::ReportContent japanese(const loan::LoanComputed& loan) {
    auto content = sampleReport(loan, kJapan, "￥150,000.00", 10, "7", "毎週");
    content.title = QStringLiteral("返済予定表");
    content.parameters = {{"借入金額：", "￥150,000.00"},
                          {"返済期間：", "10 年"},
                          {"年利：", "7 %"},
                          {"返済周期：", "毎週"}};
    content.headers = {"回", "利息", "元金", "残高"};
    content.balanceLegend = QStringLiteral("残高");
    content.interestLegend = QStringLiteral("利息");
    content.principalLegend = QStringLiteral("元金");
    content.pageFoot = QStringLiteral("%1 / %2 ページ");
    return content;
}

void setPaper(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

// The first page as the preview draws it, at kDotsPerInch.
QImage previewedFirstPage(const report::ReportContent& content) {
    QPrinter printer(QPrinter::HighResolution);
    setPaper(printer);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&content](QPrinter* device) { report::paintReport(*device, content); });
    preview.updatePreview();
    QList<QGraphicsItem*> pages = preview.findChild<QGraphicsView*>()->scene()->items();
    if (pages.isEmpty()) return {};
    const QGraphicsItem* first = *std::min_element(
        pages.cbegin(), pages.cend(),
        [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
    const QSizeF paper = printer.pageLayout().fullRectPoints().size() * kDotsPerInch / 72.0;
    QImage image(paper.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double scale = double(kDotsPerInch) / printer.resolution();
    painter.scale(scale, scale);
    QStyleOptionGraphicsItem option;
    option.exposedRect = first->boundingRect();
    const_cast<QGraphicsItem*>(first)->paint(&painter, &option, nullptr);
    return image;
}

// A word of a PDF page and its box, in points.
struct Word {
    QString text;
    QRectF box;
};

QList<Word> wordsOfFirstPage(const QString& pdf) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    if (!reader.waitForFinished(60000)) return {};
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    QList<Word> words;
    for (const auto& m : word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())))
        // The PDF's glyphs may read back as their compatibility forms (Kangxi radicals).
        words.append({m.captured(5).normalized(QString::NormalizationForm_KC),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    return words;
}

// The first and last rows with ink in AREA of IMAGE; none when it holds no ink.
std::optional<std::pair<int, int>> inkRows(const QImage& image, const QRect& area) {
    std::optional<std::pair<int, int>> rows;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                rows = std::pair(rows ? rows->first : y, y);
                break;
            }
    return rows;
}

}  // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT

    QTemporaryDir work{qEnvironmentVariable("REPORT_TEST_DIR", QDir::tempPath()) +
                       "/report-preview-XXXXXX"};
    std::optional<loan::LoanComputed> loan;
    QImage printed, previewed;
    QList<Word> words;

  private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        work.setAutoRemove(!qEnvironmentVariableIsSet("REPORT_TEST_DIR"));
        loan = std::get<loan::LoanComputed>(loan::CalculateLoan({"150000", "10", "7", 0}, kJapan));
        const auto content = japanese(*loan);
        // What the pages are compared for: Japanese glyphs from a fallback font (fonts-noto-cjk)
        // that stands taller than the report's own.
        QTextLayout title(content.title, QFont(QStringLiteral("Liberation Sans")));
        title.beginLayout();
        const QTextLine line = title.createLine();
        title.endLayout();
        QVERIFY2(line.ascent() > QFontMetricsF(title.font()).ascent() + 1,
                 "no fallback font for Japanese taller than Liberation Sans");

        QPrinter printer(QPrinter::HighResolution);
        setPaper(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = work.filePath("japanese.pdf");
        printer.setOutputFileName(pdf);
        QCOMPARE(report::paintReport(printer, content), report::ReportOutcome::Printed);
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {"-png", "-r", QString::number(kDotsPerInch), "-f", "1", "-l", "1",
                      "-singlefile", pdf, work.filePath("printed")});
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        QVERIFY(printed.load(work.filePath("printed.png")));
        words = wordsOfFirstPage(pdf);
        QVERIFY(!words.isEmpty());

        previewed = previewedFirstPage(content);
        QVERIFY(!previewed.isNull());
        if (qEnvironmentVariableIsSet("REPORT_TEST_DIR"))
            previewed.save(work.filePath("previewed.png"));
    }

    void wordsStandAsPrinted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("occurrence");  // which of the same words, from the top
        QTest::newRow("the title") << "返済予定表" << 0;
        QTest::newRow("a caption") << "返済期間：" << 0;
        QTest::newRow("the legend") << "残高" << 0;
        QTest::newRow("a column header") << "残高" << 1;
        QTest::newRow("a figure of the table") << "￥201.92" << 0;  // the first interest
    }

    // Within the band of the word's printed line (its box less its leading and its neighbours'
    // ink), the preview's ink starts and ends on the rows the print's does.
    void wordsStandAsPrinted() {
        QFETCH(QString, text);
        QFETCH(int, occurrence);
        const Word* found = nullptr;
        for (const Word& word : words)
            if (word.text == text.normalized(QString::NormalizationForm_KC) && occurrence-- == 0) {
                found = &word;
                break;
            }
        QVERIFY2(found != nullptr, qPrintable(text));
        const QRectF box = found->box;
        const QRectF band = box.adjusted(0, box.height() / 10, 0, -box.height() / 10);
        const double pixels = kDotsPerInch / 72.0;
        const QRect area(QRectF(band.topLeft() * pixels, band.bottomRight() * pixels).toRect());
        const auto print = inkRows(printed, area);
        const auto preview = inkRows(previewed, area);
        QVERIFY2(print.has_value(), qPrintable(text));
        QVERIFY2(preview.has_value(), qPrintable(text));
        const QString rows = QStringLiteral("printed on rows %1 to %2, previewed on %3 to %4")
                                 .arg(print->first)
                                 .arg(print->second)
                                 .arg(preview->first)
                                 .arg(preview->second);
        QVERIFY2(qAbs(preview->first - print->first) <= 1, qPrintable(rows));
        QVERIFY2(qAbs(preview->second - print->second) <= 1, qPrintable(rows));
    }
};

QTEST_MAIN(ReportPreviewTest)
#include "preview_test.moc"
