// The web address on Windows (run under Wine): a click asks the Windows shell to open it once.
// CORVANTIS_BROWSER_LOG names the file (a Unix path) where the browser that stands in for the
// desktop's records each address it is given (tests/windows/with_standin_browser); with
// CORVANTIS_SHELL_FAILS=1 the shell knows no program for web addresses, and the click says so.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <memory>

#include "form_controls.h"
#include "modal_catcher.h"

namespace {

// The addresses in the stand-in's log, as this program reaches it (Wine's Z: drive is the Unix
// root); the shell writes an address with no path with its root path, "/".
QList<QUrl> opened() {
    QFile log(QStringLiteral("Z:") + QString::fromLocal8Bit(qgetenv("CORVANTIS_BROWSER_LOG")));
    if (!log.open(QIODevice::ReadOnly)) return {};
    QList<QUrl> addresses;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        QUrl address(line);
        if (address.path() == QLatin1String("/")) address.setPath(QString());
        addresses << address;
    }
    return addresses;
}

}  // namespace

class WindowsLinkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

private slots:
    void init() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        openWindow(form, ui);
    }

    void cleanup() { closeWindow(form, ui); }

    void eachClickOpensTheAddressOnce() {
        if (qEnvironmentVariableIsEmpty("CORVANTIS_BROWSER_LOG")) QSKIP("no stand-in browser");
        ModalCatcher catcher;
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QList<QUrl>{QUrl("https://www.corvantis.example")}, 20000);
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(opened().size(), 2, 20000);
        // A third click behind them: the shell starts each click's browser in turn, and a
        // second address from an earlier click, started before the third's by the same short
        // way, is written before it.
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(opened().size() >= 3, 20000);
        QCOMPARE(opened().size(), 3);
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(ui->SGResult->model()->rowCount(), 4);  // the window is as it was
    }

    void aShellThatCannotOpenItSaysLinkError() {
        if (qgetenv("CORVANTIS_SHELL_FAILS") != "1") QSKIP("the shell can open addresses here");
        ModalCatcher catcher;
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.seen.size(), 1, 20000);
        QCOMPARE(catcher.seen[0].title, QStringLiteral("Corvantis"));
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Link Error"));
        QCOMPARE(ui->SGResult->model()->rowCount(), 4);
    }
};

QTEST_MAIN(WindowsLinkTest)
#include "windows_link_test.moc"
