// A copy of the grid as a real spreadsheet reads it: LibreOffice Calc, headless, takes the HTML
// table exactly as the program put it on the clipboard through its own HTML import (the one a
// paste of a table goes through), under the locale of each language the window speaks, and
// the cells it made are read back from a flat ODF file. Every period and every amount must
// arrive as a number equal to the one the window shows.
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <clocale>
#include <memory>

#include "form_controls.h"
#include "grid/schedule_copy.h"
#include "grid/schedule_model.h"
#include "language_window.h"
#include "platform.h"
#include "translation.h"

namespace {

struct SheetCell {
    QString type;  // office:value-type: "float", "currency", "string", or empty
    double value = 0;
    QString text;
};

// The first sheet's cells, row by row, from a flat ODF spreadsheet.
QList<QList<SheetCell>> readSheet(const QString& path, QString* error) {
    QFile file(path);
    QList<QList<SheetCell>> rows;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no file %1").arg(path);
        return rows;
    }
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    QXmlStreamReader xml(&file);
    int tables = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == table && xml.name() == u"table") ++tables;
        if (tables != 1 || !xml.isStartElement() || xml.namespaceUri() != table) continue;
        if (xml.name() == u"table-row") {
            rows.append(QList<SheetCell>());
        } else if (xml.name() == u"table-cell" && !rows.isEmpty()) {
            const auto attributes = xml.attributes();
            SheetCell cell;
            cell.type = attributes.value(office, QStringLiteral("value-type")).toString();
            cell.value = attributes.value(office, QStringLiteral("value")).toDouble();
            const int repeated = std::max(
                1, attributes.value(table, QStringLiteral("number-columns-repeated")).toInt());
            cell.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            for (int i = 0; i < std::min(repeated, 16); ++i) rows.last().append(cell);
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    // Trailing empty cells and rows are the sheet's own padding.
    while (!rows.isEmpty() && std::all_of(rows.last().cbegin(), rows.last().cend(),
                                          [](const SheetCell& c) { return c.type.isEmpty(); }))
        rows.removeLast();
    for (auto& row : rows)
        while (!row.isEmpty() && row.last().type.isEmpty()) row.removeLast();
    return rows;
}

struct Language {
    const char* code;  // as the window names it; empty for English
    const char* locale;
};

const Language kLanguages[] = {
    {"", "en_US.UTF-8"},   {"de", "de_DE.UTF-8"},    {"fr", "fr_FR.UTF-8"},
    {"es", "es_ES.UTF-8"}, {"it", "it_IT.UTF-8"},    {"pt_BR", "pt_BR.UTF-8"},
    {"nl", "nl_NL.UTF-8"}, {"pl", "pl_PL.UTF-8"},    {"ru", "ru_RU.UTF-8"},
    {"ja", "ja_JP.UTF-8"}, {"zh_CN", "zh_CN.UTF-8"}, {"he", "he_IL.UTF-8"},
};

}  // namespace

class SpreadsheetPasteTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;
    QTemporaryDir work;
    QString soffice;

    void open(const QString& language, const char* locale) {
        openInLanguage(form, ui, language, locale);
    }

    // Ctrl+C in the grid; the HTML form from the clipboard, as the program put it there.
    QString copiedHtml() {
        ui->SGResult->setFocus();
        QTest::keyClick(ui->SGResult, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data != nullptr && data->hasHtml() ? data->html() : QString();
    }

    // LibreOffice Calc's reading of HTML under LOCALE: the sheet it makes of it.
    QList<QList<SheetCell>> readByCalc(const QString& name, const QString& html,
                                       const char* locale) {
        const QString source = work.filePath(name + QStringLiteral(".html"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(html.toUtf8());
        file.close();
        QProcess calc;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        environment.insert(QStringLiteral("HOME"), work.path());
        calc.setProcessEnvironment(environment);
        calc.setProcessChannelMode(QProcess::MergedChannels);
        calc.start(soffice,
                   {QStringLiteral("-env:UserInstallation=file://") + work.filePath("profile"),
                    QStringLiteral("--headless"), QStringLiteral("--norestore"),
                    QStringLiteral("--infilter=HTML (StarCalc)"), QStringLiteral("--convert-to"),
                    QStringLiteral("fods"), QStringLiteral("--outdir"), work.path(), source});
        if (!calc.waitForFinished(180000) || calc.exitCode() != 0) {
            qWarning("soffice: %s", calc.readAll().constData());
            return {};
        }
        QString error;
        auto sheet = readSheet(work.filePath(name + QStringLiteral(".fods")), &error);
        if (!error.isEmpty()) qWarning("%s", qPrintable(error));
        return sheet;
    }

    // Every cell of the copied rectangle as Calc read it: the header as text; each period and
    // amount a number equal to the one the window shows. Returns the count of amounts so read.
    int compare(const QList<QList<SheetCell>>& sheet, const CopiedCells& cells) {
        const QAbstractItemModel* model = ui->SGResult->model();
        const int header = cells.withHeader ? 1 : 0;
        if (sheet.size() != cells.bottom - cells.top + 1 + header) {
            qWarning("%lld rows in the sheet", qlonglong(sheet.size()));
            return -1;
        }
        int amounts = 0;
        for (int row = 0; row < sheet.size(); ++row) {
            if (sheet[row].size() != cells.right - cells.left + 1) return -1;
            for (int column = 0; column < sheet[row].size(); ++column) {
                const SheetCell& cell = sheet[row][column];
                const int modelColumn = cells.left + column;
                if (row < header) {
                    if (cell.type != u"string" ||
                        cell.text != model->headerData(modelColumn, Qt::Horizontal).toString())
                        return -1;
                    continue;
                }
                const QModelIndex index = model->index(cells.top + row - header, modelColumn);
                const double shown =
                    index.data(ScheduleModel::ShownValueRole).toString().toDouble();
                if ((cell.type != u"float" && cell.type != u"currency") || cell.value != shown) {
                    qWarning("row %d column %d: %s %s, shown %s as %.2f", row, column,
                             qPrintable(cell.type), qPrintable(cell.text),
                             qPrintable(index.data(ScheduleModel::PlainTextRole).toString()),
                             shown);
                    return -1;
                }
                if (modelColumn > 0) ++amounts;
            }
        }
        return amounts;
    }

  private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY2(!soffice.isEmpty(), "LibreOffice (soffice) is not installed");
        QVERIFY2(platform::hasClipboard(), "the test needs a clipboard");
    }

    void cleanupTestCase() {
        closeWindow(form, ui);
        installLanguage({});
    }

    void everyLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const Language& language : kLanguages)
            QTest::newRow(*language.code ? language.code : "en")
                << language.code << language.locale;
    }

    // The starting values' schedule, all of it: 520 periods and 1,560 amounts, all numbers.
    void everyLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        const QByteArray localeName = locale.toLatin1();
        open(language, localeName.constData());
        QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        const QString html = copiedHtml();
        QVERIFY(!html.isEmpty());
        const auto sheet =
            readByCalc(QStringLiteral("all-") + language, html, localeName.constData());
        const int amounts = compare(sheet, ui->SGResult->selectedCells());
        qInfo("%s: %d of 1560 amounts read as numbers", localeName.constData(), amounts);
        QCOMPARE(amounts, 1560);
    }

    // The largest schedule, 5,200 rows, in French, whose grouping Calc reads from no text.
    void theLargestSchedule() {
        open(QStringLiteral("fr"), "fr_FR.UTF-8");
        ui->calculate(QStringLiteral("150000"), QStringLiteral("100"), QStringLiteral("7"), 0);
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        const auto sheet = readByCalc(QStringLiteral("largest"), copiedHtml(), "fr_FR.UTF-8");
        QCOMPARE(compare(sheet, ui->SGResult->selectedCells()), 5200 * 3);
    }

    // A rectangle in the middle, in Hebrew, whose amounts carry the shekel sign.
    void aRectangle() {
        open(QStringLiteral("he"), "he_IL.UTF-8");
        QTest::mouseClick(ui->ButtonCalculate, Qt::LeftButton);
        const QAbstractItemModel* model = ui->SGResult->model();
        ui->SGResult->selectionModel()->select(
            QItemSelection(model->index(10, 1), model->index(29, 3)),
            QItemSelectionModel::ClearAndSelect);
        const auto sheet = readByCalc(QStringLiteral("rectangle"), copiedHtml(), "he_IL.UTF-8");
        QCOMPARE(compare(sheet, ui->SGResult->selectedCells()), 20 * 3);
    }
};

QTEST_MAIN(SpreadsheetPasteTest)
#include "spreadsheet_paste_test.moc"
