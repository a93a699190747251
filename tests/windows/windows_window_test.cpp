// The window on Windows (run under Wine): the language is Windows' display language, the money
// the user's regional settings as Windows gives them, changes made while the window is open
// included. CORVANTIS_TEST_REGION says which settings the test was started with: "english"
// (United States), "german" (Germany), or "override" (the user's own settings, written here).
#include <windows.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>
#include <thread>

#include "accessible/event_recorder.h"
#include "application.h"
#include "form_controls.h"
#include "modal_catcher.h"
#include "print/print_command.h"
#include "print/regional_paper.h"
#include "schedule_report.h"
#include "when_shown.h"

namespace {

// Sets a regional setting as Windows' own settings do: the user's override, in the registry.
bool setRegional(LCTYPE type, const QString& value) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, type, reinterpret_cast<LPCWSTR>(value.utf16())) != 0;
}

// The user's own settings: a symbol, patterns and separators no country has.
bool writeOwnSettings() {
    return setRegional(LOCALE_SCURRENCY, QStringLiteral("Fr.")) &&
           setRegional(LOCALE_ICURRENCY, QStringLiteral("2")) &&        // "Fr. 1"
           setRegional(LOCALE_INEGCURR, QStringLiteral("12")) &&        // "Fr. -1"
           setRegional(LOCALE_STHOUSAND, QStringLiteral("'")) &&
           setRegional(LOCALE_SDECIMAL, QStringLiteral("\u00b7"));   // a middle dot
}

struct Expected {
    QString calculate, symbol, undo;
    QStringList totals;  // payment, periods, interest, principal
    QStringList firstRow;
    QString typedAmount;  // 150,000 with the decimal separator
    QString otherAmount;  // the same with another decimal separator
};

// 150,000 over 10 years at 7 %, paid monthly.
Expected expectedFor(const QByteArray& region) {
    if (region == "german") {
        return {"Berechnen", QStringLiteral("\u20ac"), QStringLiteral("&R\u00fcckg\u00e4ngig"),
                {QStringLiteral("Rate je Periode: 1.741,63 \u20ac"), "Anzahl Raten: 120",
                 QStringLiteral("Zinsen gesamt: 58.995,26 \u20ac"),
                 QStringLiteral("Tilgung gesamt: 150.000,00 \u20ac")},
                {"1", QStringLiteral("875,00 \u20ac"), QStringLiteral("866,63 \u20ac"),
                 QStringLiteral("149.133,37 \u20ac")},
                "150000,00", "150000.00"};
    }
    if (region == "override") {
        return {"Calculate", "Fr.", "&Undo",
                {"Payment Per Period: Fr. 1'741\u00b763", "Total Periods: 120",
                 "Total Interest: Fr. 58'995\u00b726", "Total Principal: Fr. 150'000\u00b700"},
                {"1", "Fr. 875\u00b700", "Fr. 866\u00b763", "Fr. 149'133\u00b737"},
                "150000\u00b700", "150000.00"};
    }
    return {"Calculate", "$", "&Undo",
            {"Payment Per Period: $1,741.63", "Total Periods: 120", "Total Interest: $58,995.26",
             "Total Principal: $150,000.00"},
            {"1", "$875.00", "$866.63", "$149,133.37"},
            "150000.00", "150000,00"};
}

// What the Windows clipboard holds in FORMAT, as Excel or LibreOffice would read it.
QByteArray clipboardData(UINT format) {
    QByteArray data;
    if (!OpenClipboard(nullptr)) return data;
    if (HANDLE handle = GetClipboardData(format)) {
        if (const void* bytes = GlobalLock(handle)) {
            data = QByteArray(static_cast<const char*>(bytes), static_cast<int>(GlobalSize(handle)));
            GlobalUnlock(handle);
        }
    }
    CloseClipboard();
    return data;
}

// The system's print dialog (comdlg32's, no Qt window) of this process: a dialog holding the
// page range's first box (edt1).
HWND systemPrintDialog() {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (process != GetCurrentProcessId() || !IsWindowVisible(window) ||
                std::wstring_view(className) != L"#32770")
                return TRUE;
            const bool hasPageRange =
                !EnumChildWindows(
                    window,
                    [](HWND child, LPARAM) -> BOOL { return GetDlgCtrlID(child) != 0x480; }, 0);
            if (!hasPageRange) return TRUE;
            reinterpret_cast<Search*>(parameter)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The page range's first and last page in the system's print dialog.
constexpr int kFirstPage = 0x480;  // edt1
constexpr int kLastPage = 0x481;   // edt2

// The number in a control of the system's print dialog.
int dialogNumber(HWND dialog, int control) {
    BOOL read = FALSE;
    const UINT number = GetDlgItemInt(dialog, control, &read, FALSE);
    return read ? int(number) : -1;
}

// Looks, from a thread of its own (the system's dialog runs its own loop in the test's
// thread), for the system's print dialog, and answers it as its Cancel or Print (OK) button
// does. What the dialog offered as its range is kept.
class PrintDialogAnswerer {
public:
    explicit PrintDialogAnswerer(int answer = IDCANCEL)
        : thread_([this, answer] {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
              while (!stop_ && std::chrono::steady_clock::now() < until) {
                  if (HWND dialog = systemPrintDialog()) {
                      offeredFirst_ = dialogNumber(dialog, kFirstPage);
                      offeredLast_ = dialogNumber(dialog, kLastPage);
                      seen_ = true;
                      PostMessageW(dialog, WM_COMMAND, answer, 0);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~PrintDialogAnswerer() { finish(); }
    int offeredFirst() const { return offeredFirst_; }
    int offeredLast() const { return offeredLast_; }
    // Whether the dialog was seen (and answered), once the search is over.
    bool finish() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return seen_;
    }

private:
    std::atomic<bool> stop_{false}, seen_{false};
    std::atomic<int> offeredFirst_{-1}, offeredLast_{-1};
    std::thread thread_;
};

// The jobs that the test's CUPS queue has received (tests/printing/with_cups_queue).
QDir receivedJobs() {
    return QDir(QStringLiteral("Z:") + qEnvironmentVariable("CORVANTIS_PRINT_JOBS"));
}

// The job that reaches the queue within 30 seconds, other than those in BEFORE: its bytes
// (PostScript, as Wine's printer driver writes it), or nothing.
QByteArray nextJob(const QStringList& before) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        for (const QString& name : receivedJobs().entryList(QDir::Files)) {
            // A job still arriving is written under another name, then renamed.
            if (before.contains(name) || name.endsWith(QLatin1String(".part"))) continue;
            QFile job(receivedJobs().filePath(name));
            if (job.open(QIODevice::ReadOnly)) return job.readAll();
        }
        QTest::qWait(100);
    }
    return {};
}

// The pages of a PostScript job, by its page comments.
int postScriptPages(const QByteArray& job) {
    int pages = 0;
    for (const QByteArray& line : job.split('\n'))
        if (line.startsWith("%%Page:")) ++pages;
    return pages;
}

}  // namespace

class WindowsWindowTest : public QObject {
    Q_OBJECT

private:
    QByteArray region = qgetenv("CORVANTIS_TEST_REGION");
    Expected expected;
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    QStringList Totals() const {
        return {ui->LabelPayment->text(), ui->LabelTotalPeriod->text(),
                ui->LabelTotalInterest->text(), ui->LabelTotalPrincipal->text()};
    }
    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << ui->SGResult->model()->index(row, column).data().toString();
        return cells;
    }

    // What the window shows, in UTF-8: the periodicity chosen, the four totals, then each row
    // of the schedule, a line each, a tab between the texts.
    bool writeShown(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        QStringList lines{ui->ComboPeriod->currentText(), Totals().join(u'\t')};
        for (int row = 0; row < ui->SGResult->model()->rowCount(); ++row)
            lines << Row(row).join(u'\t');
        return file.write((lines.join(u'\n') + u'\n').toUtf8()) > 0;
    }

private slots:
    void initTestCase() {
        QVERIFY2(!region.isEmpty(), "CORVANTIS_TEST_REGION names the regional settings");
        if (region == "override") QVERIFY(writeOwnSettings());
        expected = expectedFor(region);
        setUpApplication();  // as the program starts: Windows' display language
        EventRecorder::install();
    }

    void init() {
        openWindow(form, ui);
        EventRecorder::events().clear();
    }

    void cleanup() { closeWindow(form, ui); }

    void speaksTheDisplayLanguageWithQtsOwnTexts() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvantis - www.corvantis.example"));
        QCOMPARE(ui->ButtonCalculate->text(), expected.calculate);
        QCOMPARE(ui->Label1->text(), expected.symbol);
        const std::unique_ptr<QMenu> menu(ui->EditAmount->createStandardContextMenu());
        // The menu's text, without the shortcut that Windows shows beside it.
        QCOMPARE(menu->actions().value(0)->text().section(u'\t', 0, 0), expected.undo);
    }

    void calculateShowsTheTotalsAndTheScheduleInTheRegionalMoney() {
        ModalCatcher catcher;
        ui->calculate(expected.typedAmount, "10", "7", 2);
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(Totals(), expected.totals);
        QCOMPARE(ui->SGResult->model()->rowCount(), 120);
        QCOMPARE(Row(0), expected.firstRow);
    }

    // Narrator and NVDA speak the result as UI Automation's notification event, which Qt raises
    // for an announcement: once, with the four totals.
    void calculateAnnouncesTheResult() {
        ui->calculate(expected.typedAmount, "10", "7", 2);
        QStringList announced;
        for (const RecordedEvent& event : EventRecorder::events())
            if (event.type == QAccessible::Announcement) announced << event.text;
        QCOMPARE(announced.size(), 1);
        for (const QString& total : expected.totals)
            QVERIFY2(announced[0].contains(total), qPrintable(announced[0] + " lacks " + total));
    }

    void anAmountWithAnotherDecimalSeparatorIsRejected() {
        ModalCatcher catcher;
        ui->calculate(expected.otherAmount, "10", "7", 2);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(form->focusWidget(), ui->EditAmount);
    }

    void aCopyIsTextAndAnHtmlTableOnTheWindowsClipboard() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("the Windows clipboard is the windows platform's");
        ui->calculate(expected.typedAmount, "10", "7", 2);
        ui->SGResult->setFocus();
        QTest::keyClick(ui->SGResult, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->SGResult, Qt::Key_C, Qt::ControlModifier);
        const QByteArray unicode = clipboardData(CF_UNICODETEXT);
        const QStringList lines =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(unicode.constData()),
                               unicode.size() / 2)
                .section(QChar(u'\0'), 0, 0)
                .remove(u'\r')
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 121);
        QCOMPARE(lines[1], expected.firstRow.join(u'\t'));
        // "HTML Format": a fragment with its offsets, the table within it.
        const QByteArray html = clipboardData(RegisterClipboardFormatW(L"HTML Format"));
        QVERIFY2(html.startsWith("Version:"), html.left(80).constData());
        QVERIFY(html.contains("StartFragment:"));
        QVERIFY(html.contains("<table"));
        QVERIFY(html.contains(expected.firstRow[3].toUtf8()));
    }

    // The preview opens, and its Print (Ctrl+P) opens the system's print dialog for the printer
    // that Wine's spooler finds (a CUPS queue of the test's own); Cancel there goes back to the
    // preview, with nothing printed.
    void thePreviewsPrintOpensTheSystemsPrintDialog() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("the system's print dialog is the windows platform's");
        QVERIFY2(qEnvironmentVariableIsSet("CORVANTIS_PRINT_JOBS"),
                 "run with a printer (tests/printing/with_cups_queue)");
        ui->calculate(expected.typedAmount, "10", "7", 2);
        const QPrinter& printer = form->printCommand().printer();
        // Without a printer Qt's print dialog refuses a PDF printer and shows nothing.
        QVERIFY2(printer.outputFormat() == QPrinter::NativeFormat, "Wine lists no printer");
        QCOMPARE(printer.printerName(), QStringLiteral("Corvantis-Test"));
        bool previewOpened = false, dialogSeen = false, previewOpenAfter = false;
        whenShown(
            "QPrintPreviewDialog",
            [&](QWidget* window) {
                previewOpened = true;
                auto* preview = static_cast<QPrintPreviewDialog*>(window);
                preview->activateWindow();
                if (!QTest::qWaitFor(
                        [preview] {
                            return QGuiApplication::focusWindow() == preview->windowHandle();
                        },
                        20000))
                    qWarning("the preview did not become active");
                PrintDialogAnswerer canceller;
                // Returns once the system's dialog has closed.
                QTest::keyClick(preview->focusWidget() ? preview->focusWidget() : preview,
                                Qt::Key_P, Qt::ControlModifier);
                dialogSeen = canceller.finish();
                previewOpenAfter = preview->isVisible() && systemPrintDialog() == nullptr;
                preview->reject();
            },
            20000);
        form->PrintPreviewClick();
        QVERIFY(previewOpened);
        QVERIFY2(dialogSeen, "the system's print dialog did not open");
        QVERIFY(previewOpenAfter);
        // Nothing marks a job that was never made: the print would have been handed to Wine's
        // spooler before PrintPreviewClick returned, and the queue's backend keeps it within
        // this wait, which only this absence of a job rests on.
        QTest::qWait(1000);
        QVERIFY(receivedJobs().exists());
        QCOMPARE(receivedJobs().entryList(QDir::Files), QStringList());
    }

    // Ctrl+P, and Print in the system's dialog: the job goes through Wine's spooler to the
    // test's CUPS queue, every page of the report; the dialog's range offers 1 to the last
    // page. (Wine's dialog gives back every page whatever range is chosen in it: a range is
    // printed as the Linux tests print it.) The loan is 150,000 at 7 % over
    // CORVANTIS_PRINT_YEARS (10 when not set), paid as CORVANTIS_PRINT_PERIODICITY says (its
    // place in the list; monthly when not set). With CORVANTIS_PRINT_SHOWN, what the window
    // shows is written there for read_back_windows_print to compare the job's text with.
    void printsThroughTheSpooler() {
        QVERIFY2(qEnvironmentVariableIsSet("CORVANTIS_PRINT_JOBS"),
                 "run with a printer (tests/printing/with_cups_queue)");
        const QString years = qEnvironmentVariable("CORVANTIS_PRINT_YEARS", QStringLiteral("10"));
        const int periodicity =
            qEnvironmentVariable("CORVANTIS_PRINT_PERIODICITY", QStringLiteral("2")).toInt();
        ui->calculate(expected.typedAmount, years, "7", periodicity);
        PrintCommand& command = form->printCommand();
        const int pages = report::reportPageCount(command.printer(), command.report());
        const QStringList before = receivedJobs().entryList(QDir::Files);
        PrintDialogAnswerer answerer(IDOK);
        QTest::keyClick(ui->SGResult, Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(answerer.finish(), "the system's print dialog did not open");
        QCOMPARE(answerer.offeredFirst(), 1);
        QCOMPARE(answerer.offeredLast(), pages);
        const QByteArray job = nextJob(before);
        QVERIFY2(job.startsWith("%!PS"), job.left(40).constData());
        QCOMPARE(postScriptPages(job), pages);
        if (qEnvironmentVariableIsSet("CORVANTIS_PRINT_SHOWN"))
            QVERIFY(writeShown(qEnvironmentVariable("CORVANTIS_PRINT_SHOWN")));
    }

    // A job starts on the printer's own paper, as its driver gives it, not on the regional
    // settings' paper: where the test owns the settings, their paper is made the other one.
    void aJobStartsOnThePrintersOwnPaper() {
        QVERIFY2(qEnvironmentVariableIsSet("CORVANTIS_PRINT_JOBS"),
                 "run with a printer (tests/printing/with_cups_queue)");
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        QCOMPARE(info.printerName(), QStringLiteral("Corvantis-Test"));
        const QPageSize own = info.defaultPageSize();
        QVERIFY(own.isValid());
        if (region == "override") {
            const bool letter = own.id() == QPageSize::Letter;
            QVERIFY(setRegional(LOCALE_IPAPERSIZE, letter ? QStringLiteral("9") : QStringLiteral("1")));
            QCOMPARE(regionalPaper().id(), letter ? QPageSize::A4 : QPageSize::Letter);
        }
        qInfo() << "the printer's own paper:" << own.name() << "the regional paper:"
                << regionalPaper().name();
        QCOMPARE(form->printCommand().printer().pageLayout().pageSize().id(), own.id());
    }

    void aChangeOfTheRegionalSettingsCountsAtTheNextCalculate() {
        if (region != "override") QSKIP("changes the user's settings: run with the override");
        ui->calculate(expected.typedAmount, "10", "7", 2);
        QCOMPARE(ui->LabelPayment->text(), expected.totals[0]);
        QVERIFY(setRegional(LOCALE_SCURRENCY, QStringLiteral("K\u010d")));
        QVERIFY(setRegional(LOCALE_ICURRENCY, QStringLiteral("3")));  // "1 Kč"
        ui->calculate(expected.typedAmount, "10", "7", 2);
        QCOMPARE(ui->LabelPayment->text(), QStringLiteral("Payment Per Period: 1'741\u00b763 K\u010d"));
        QVERIFY(setRegional(LOCALE_SCURRENCY, QStringLiteral("Fr.")));
        QVERIFY(setRegional(LOCALE_ICURRENCY, QStringLiteral("2")));
    }
};

QTEST_MAIN(WindowsWindowTest)
#include "windows_window_test.moc"
