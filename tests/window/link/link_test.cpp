#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <clocale>
#include <memory>

#include "form_controls.h"
#include "link/link_opener.h"
#include "modal_catcher.h"
#include "platform.h"
#include "standin_browser.h"
#include "standin_portal.h"

// The web address in the window: clicked, it goes to the desktop portal where the session bus
// has one, else to xdg-open (a stand-in for each), and "Link Error" where neither opens it.
class LinkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    int ScheduleRows() const { return ui->SGResult->model()->rowCount(); }
    // The four result texts as one list, so that a copy taken before a click can be compared with
    // the window afterwards.
    QStringList Labels() const {
        return {ui->LabelTotalInterest->text(), ui->LabelTotalPrincipal->text(),
                ui->LabelTotalPeriod->text(), ui->LabelPayment->text()};
    }

private slots:
    // The locale belongs to the whole process, so it is set once, before init opens the first
    // window.
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        // Money texts below are those of United States English.
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
    }

    void init() {
        openWindow(form, ui);
        // xdg-open's own end is the answer each test waits for, however slow the machine: the
        // time after which the window takes its silence for an address opened is far off.
        LinkOpener* opener = form->findChild<LinkOpener*>();
        QVERIFY(opener != nullptr);
        opener->setAnswerLimit(std::chrono::minutes(10));
    }

    void cleanup() {
        closeWindow(form, ui);
    }

    void eachLinkClickMakesOneRequest() {
        StandInBrowser browser(StandInBrowser::Kind::Opens);
        ModalCatcher catcher;
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE(browser.opened().size(), 1);
        QVERIFY(browser.opened()[0].startsWith(QStringLiteral("https://www.corvantis.example token=")));
        // The token is the compositor's, where it gives one (weston gives none).
        qInfo("xdg-open was asked for: %s", qPrintable(browser.opened()[0]));
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE(browser.opened().size(), 2);
        // A third click behind them: once its xdg-open has run and ended, whatever the first
        // two asked for has run too, and the window has heard each end.
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_VERIFY(browser.opened().size() >= 3 && browser.everyRunHasEnded());
        QCoreApplication::processEvents();
        QCOMPARE(browser.opened().size(), 3);
        QVERIFY(catcher.seen.isEmpty());
        QCOMPARE(ScheduleRows(), 4);
        QCOMPARE(ui->Label4->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(ui->Label4->font().underline());
        QCOMPARE(ui->Label4->textColour(), QColor(Qt::blue));
    }

    void aLinkThatCannotBeOpenedShowsLinkError_data() {
        QTest::addColumn<StandInBrowser::Kind>("browser");
        QTest::newRow("no xdg-open at all") << StandInBrowser::Kind::None;
        QTest::newRow("xdg-open fails") << StandInBrowser::Kind::Fails;
    }

    void aLinkThatCannotBeOpenedShowsLinkError() {
        QFETCH(StandInBrowser::Kind, browser);
        StandInBrowser standIn(browser);
        ModalCatcher catcher;
        const QStringList labels = Labels();
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Link Error"));
        QCOMPARE(Labels(), labels);
        QCOMPARE(ScheduleRows(), 4);
    }

    void theWindowGoesOnWhileTheAddressIsOpened() {
        StandInBrowser browser(StandInBrowser::Kind::WaitsForRelease);
        ModalCatcher catcher;
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE(browser.opened().size(), 1);
        // xdg-open still runs: the window calculates meanwhile.
        ui->calculate("1200", "1", "0", 2);
        QCOMPARE(ui->LabelPayment->text(), QStringLiteral("Payment Per Period: $100.00"));
        browser.letItEnd();
        // Its end, heard: a box it brought would be open now, and the catcher sees it.
        QTRY_VERIFY(browser.everyRunHasEnded());
        QCoreApplication::processEvents();
        QVERIFY(catcher.seen.isEmpty());
    }

    // Where the session bus has the desktop portal, the address goes there and not to
    // xdg-open; the portal's answer decides.
    void theDesktopPortalOpensTheAddressWhereThereIsOne_data() {
        QTest::addColumn<uint>("response");
        QTest::addColumn<bool>("linkError");
        QTest::newRow("opened") << 0u << false;
        // Cancelling is the user's own choice and no failure, so it brings no message.
        QTest::newRow("the user cancelled the chooser") << 1u << false;
        QTest::newRow("failed") << 2u << true;
    }

    void theDesktopPortalOpensTheAddressWhereThereIsOne() {
        QFETCH(uint, response);
        QFETCH(bool, linkError);
        StandInPortal portal(response);
        if (!portal.registered) QSKIP("no session bus on this platform");
        StandInBrowser browser(StandInBrowser::Kind::Opens);
        ModalCatcher catcher;
        QTest::mouseClick(ui->Label4, Qt::LeftButton);
        QTRY_COMPARE(portal.requests.size(), 1);
        QCOMPARE(portal.requests[0].uri, QStringLiteral("https://www.corvantis.example"));
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            QCOMPARE(portal.requests[0].parent,
                     QStringLiteral("x11:%1").arg(form->windowHandle()->winId(), 0, 16));
        }
        QTRY_COMPARE(catcher.seen.size(), linkError ? 1 : 0);
        // The stand-in's mark, sent after its answer: the window has taken the answer.
        QTRY_COMPARE(portal.answersHeard, 1);
        QCoreApplication::processEvents();
        QCOMPARE(catcher.seen.size(), linkError ? 1 : 0);
        if (linkError) QCOMPARE(catcher.seen[0].text, QStringLiteral("Link Error"));
        QVERIFY(browser.opened().isEmpty());
    }
};

QTEST_MAIN(LinkTest)
#include "link_test.moc"
