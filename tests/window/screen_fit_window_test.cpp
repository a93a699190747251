#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <memory>

#include "form_controls.h"
#include "translation.h"
#include "platform.h"
#include "screen_fit.h"
#include "when_shown.h"

// The window on the screen it is given (its size and scale set by the test's command): its
// frame inside the screen's available area, every control and each total in sight, the grid
// showing rows, and the layout as drawn wherever the screen holds it.
class ScreenFitWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    QList<QWidget*> controls() const {
        return {ui->GroupBox1,    ui->LabelAmount,     ui->LabelLength,        ui->LabelInterest,
                ui->LabelPeriodicity, ui->Label1,      ui->Label2,             ui->Label3,
                ui->Label4,       ui->EditAmount,      ui->EditLength,         ui->EditInterest,
                ui->ComboPeriod,  ui->ButtonCalculate, ui->BtnClose,           ui->SGResult,
                ui->LabelTotalPeriod, ui->LabelTotalInterest, ui->LabelPayment,
                ui->LabelTotalPrincipal};
    }

    // Where CONTROL stands in WINDOW's content (the page that scrolls, where there is one).
    static QRect placeIn(const QWidget* window, const QWidget* control) {
        const auto* scroller = window->findChild<QScrollArea*>();
        const QWidget* content = scroller != nullptr ? scroller->widget() : window;
        return {control->mapTo(content, QPoint(0, 0)), control->size()};
    }

    // Scrolls SCROLLER as a user would to see PLACE in its content: whole where it fits, else
    // from its top and its leading edge. A right-to-left scroll bar counts from the right.
    static void scrollTo(QScrollArea* scroller, const QRect& place) {
        const QSize page = scroller->widget()->size();
        const QSize view = scroller->viewport()->size();
        const auto start = [](int begin, int length, int visible, int shown) {
            if (begin + length > shown + visible) shown = begin + length - visible;
            return std::min(shown, begin);
        };
        QScrollBar* across = scroller->horizontalScrollBar();
        QScrollBar* down = scroller->verticalScrollBar();
        down->setValue(start(place.top(), place.height(), view.height(), down->value()));
        const bool mirrored = scroller->isRightToLeft();
        const int shown = mirrored ? page.width() - view.width() - across->value() : across->value();
        int left = start(place.left(), place.width(), view.width(), shown);
        if (mirrored && place.width() > view.width())
            left = place.left() + place.width() - view.width();
        across->setValue(mirrored ? page.width() - view.width() - left : left);
    }

    // The window in LANGUAGE (empty: English), shown. The money keeps the regional settings the
    // test starts with: its texts do not matter here, and Windows names locales its own way.
    void open(const QString& language) {
        closeWindow(form, ui);
        installLanguage(language);
        openWindow(form, ui);
        QCOMPARE(form->isRightToLeft(), language == QLatin1String("he"));
    }

    static QString describe(const QRect& rect) {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }

    // WINDOW's frame lies inside the available area of the window's screen, in the screen's
    // own pixels too: at a fractional scale Qt's device-independent ones round, and a frame
    // inside the area in those may still stand a pixel outside it (as under Wine at 150 %, a
    // window's foot at 769 on a screen of 768 while Qt said 512 of 512). On Wayland, where the
    // compositor places windows, the frame is no larger than that area.
    void checkFrameInside(const QWidget* window = nullptr) const {
        if (window == nullptr) window = form.get();
        const QRect available = form->windowHandle()->screen()->availableGeometry();
        if (platform::placesWindows()) {
            QTRY_VERIFY2(available.contains(window->frameGeometry()),
                         qPrintable(describe(window->frameGeometry()) + " in " + describe(available)));
            const QPlatformWindow* native = window->windowHandle()->handle();
            const auto framePixels = [native] {
                return native->geometry().marginsAdded(native->frameMargins());
            };
            const QRect availablePixels =
                window->windowHandle()->screen()->handle()->availableGeometry();
            QTRY_VERIFY2(availablePixels.contains(framePixels()),
                         qPrintable("in pixels " + describe(framePixels()) + " in " +
                                    describe(availablePixels)));
        } else {
            // The client's decoration, and so the frame, may come a moment after the window.
            QTRY_VERIFY2(window->frameGeometry().width() <= available.width() &&
                             window->frameGeometry().height() <= available.height(),
                         qPrintable(describe(window->frameGeometry()) + " in " + describe(available)));
        }
    }

    // Runs COMMAND, which opens a dialog of class CLASS_NAME, and checks that the dialog fits
    // the screen as the window does; then closes it.
    void checkDialogFits(const char* className, const std::function<void()>& command) {
        bool checked = false;
        whenShown(className, [&](QWidget* dialog) {
            const bool exposed = QTest::qWaitForWindowExposed(dialog);
            checkFrameInside(dialog);
            checked = exposed && !QTest::currentTestFailed();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        command();
        QTRY_VERIFY2(checked, className);
    }

  private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Corvantis")); }

    void cleanup() { closeWindow(form, ui); }

    void fitsItsScreen_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << "de";
        QTest::newRow("Hebrew") << "he";
    }
    void fitsItsScreen() {
        QFETCH(QString, language);
        open(language);
        // The same window never shown: its layout as drawn.
        const TFormMain drawnForm;
        const FormControls drawn(drawnForm);

        checkFrameInside();
        const QScreen* screen = form->windowHandle()->screen();
        const QRect available = screen->availableGeometry();
        const QMargins frame = form->windowHandle()->frameMargins();
        const QPlatformWindow* native = form->windowHandle()->handle();
        const QMargins nativeFrame = native->frameMargins();
        qInfo("screen %s, available %s, scale %g, frame %d %d %d %d: window %dx%d at %d,%d; "
              "in pixels available %s, frame %d %d %d %d, window %s",
              qPrintable(describe(screen->geometry())), qPrintable(describe(available)),
              screen->devicePixelRatio(), frame.left(), frame.top(), frame.right(),
              frame.bottom(), form->width(), form->height(), form->x(), form->y(),
              qPrintable(describe(screen->handle()->availableGeometry())), nativeFrame.left(),
              nativeFrame.top(), nativeFrame.right(), nativeFrame.bottom(),
              qPrintable(describe(native->geometry())));

        ui->calculate(QStringLiteral("150000"), QStringLiteral("10"), QStringLiteral("7"), 0);
        QTRY_VERIFY(!ui->LabelPayment->text().isEmpty());
        QCOMPARE(ui->SGResult->model()->rowCount(), 520);

        // Every control and total is shown inside the window: whole, at once or scrolled to;
        // one wider or taller than the room there is, as much of it as the room holds.
        auto* scroller = form->findChild<QScrollArea*>();
        for (QWidget* control : controls()) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QRect sight = form->rect();
            if (scroller != nullptr) {
                const QRect place = placeIn(form.get(), control);
                scrollTo(scroller, place);
                sight = QRect(scroller->viewport()->mapTo(form.get(), QPoint(0, 0)),
                              scroller->viewport()->size());
            }
            const QRect shown(control->mapTo(form.get(), QPoint(0, 0)), control->size());
            QVERIFY2(shown.intersected(sight).size() == shown.size().boundedTo(sight.size()),
                     qPrintable(control->objectName() + ' ' + describe(shown) + " in " + describe(sight)));
        }
        // The keyboard order is the window's, scrolling or not.
        QList<QWidget*> order;
        for (QWidget* next = ui->EditAmount->nextInFocusChain(); next != ui->EditAmount && order.size() < 50;
             next = next->nextInFocusChain()) {
            if (next->window() == form.get() && (next->focusPolicy() & Qt::TabFocus) &&
                next->isVisibleTo(form.get()) && next->isEnabled())
                order << next;
        }
        QCOMPARE(order, (QList<QWidget*>{ui->EditLength, ui->EditInterest, ui->ComboPeriod,
                                         ui->ButtonCalculate, ui->BtnClose, ui->SGResult, ui->Label4}));
        // The grid shows its header and at least three whole rows.
        const QRect rows = ui->SGResult->viewport()->rect();
        for (int row = 0; row < 3; ++row) {
            QVERIFY2(rows.contains(ui->SGResult->visualRect(ui->SGResult->model()->index(row, 3))),
                     qPrintable(QString::number(row)));
        }

        // Where the available area holds the window and its frame, the layout is as drawn.
        // Elsewhere the window takes the height there is (but, at a fractional scale, a pixel
        // round its frame for their rounding), and only the grid is shorter, the totals keeping
        // their place below it.
        const QSize room =
            available.size().shrunkBy(countedFrame(frame, screen->devicePixelRatio()));
        if (room.width() >= drawnForm.width() && room.height() >= drawnForm.height()) {
            QCOMPARE(form->size(), QSize(402, 664));
        } else if (scroller == nullptr) {
            QCOMPARE(form->height(), room.height());
            QCOMPARE(form->width(), 402);
        } else {
            QVERIFY(form->width() <= room.width() && form->height() <= room.height());
        }
        const int shortBy = drawnForm.height() - (scroller != nullptr ? room.height() : form->height());
        const int gridShorter = drawn.SGResult->height() - ui->SGResult->height();
        QVERIFY2(scroller != nullptr ? gridShorter <= shortBy : gridShorter == shortBy,
                 qPrintable(QString::number(gridShorter)));
        const QList<QWidget*> totals{ui->LabelTotalPeriod, ui->LabelTotalInterest,
                                     ui->LabelPayment, ui->LabelTotalPrincipal};
        const QList<QWidget*> drawnControls{
            drawn.GroupBox1, drawn.LabelAmount, drawn.LabelLength, drawn.LabelInterest,
            drawn.LabelPeriodicity, drawn.Label1, drawn.Label2, drawn.Label3, drawn.Label4,
            drawn.EditAmount, drawn.EditLength, drawn.EditInterest, drawn.ComboPeriod,
            drawn.ButtonCalculate, drawn.BtnClose, drawn.SGResult, drawn.LabelTotalPeriod,
            drawn.LabelTotalInterest, drawn.LabelPayment, drawn.LabelTotalPrincipal};
        for (qsizetype i = 0; i < drawnControls.size(); ++i) {
            QWidget* control = controls()[i];
            QRect expected = placeIn(&drawnForm, drawnControls[i]);
            if (control == ui->SGResult) expected.setHeight(expected.height() - gridShorter);
            if (totals.contains(control)) {
                expected.translate(0, -gridShorter);
                expected.setWidth(control->width());  // sized to the totals' texts since
                if (form->isRightToLeft()) expected.moveRight(placeIn(&drawnForm, drawnControls[i]).right());
            }
            QCOMPARE(describe(placeIn(form.get(), control)), describe(expected));
        }
    }

    // The message box and the print preview fit the screen too.
    void itsDialogsFitToo() {
        open({});
        checkDialogFits("QMessageBox", [this] {
            ui->calculate(QStringLiteral("none"), QStringLiteral("10"), QStringLiteral("7"), 0);
        });
        ui->calculate(QStringLiteral("150000"), QStringLiteral("10"), QStringLiteral("7"), 0);
        QTRY_VERIFY(!ui->LabelPayment->text().isEmpty());
        checkDialogFits("QPrintPreviewDialog", [this] { form->PrintPreviewClick(); });
    }

    // The screen's available area changes while the window is open (a panel comes, the
    // resolution or the scale changes), as the platform tells it: the window fits the new area,
    // and the layout as drawn again once the area holds it.
    void fitsAgainWhenItsScreenChanges() {
        open({});
        QScreen* screen = form->windowHandle()->screen();
        QPlatformScreen* platformScreen = screen->handle();
        const QRect geometry = platformScreen->geometry();
        const QRect available = platformScreen->availableGeometry();
        QVERIFY2(screen->availableGeometry().height() >= 900, "the test's command gives a large screen");
        QCOMPARE(form->size(), QSize(402, 664));
        const int drawnGrid = ui->SGResult->height();

        // A panel takes the lower half of the screen.
        const QRect halved = available.adjusted(0, 0, 0, -available.height() / 2);
        QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, halved);
        QTRY_COMPARE(screen->availableGeometry().height(), halved.height());  // at a scale of 1
        const QSize room = screen->availableGeometry().size().shrunkBy(form->windowHandle()->frameMargins());
        QTRY_VERIFY2(form->height() <= room.height() && form->height() >= room.height() - 1,
                     qPrintable(QString::number(form->height())));
        QCOMPARE(ui->SGResult->height(), drawnGrid - (664 - form->height()));
        checkFrameInside();

        QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
        QTRY_COMPARE(form->size(), QSize(402, 664));
        QCOMPARE(ui->SGResult->height(), drawnGrid);
        checkFrameInside();
    }

    // Moved to a screen of another size or scale, the window fits that one; back, it has its
    // layout again.
    void fitsAgainOnAnotherScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QVERIFY2(screens.size() == 2, "the test's command gives two screens: a large one first");
        open({});
        QWindow* window = form->windowHandle();
        QCOMPARE(window->screen(), screens[0]);
        QCOMPARE(form->size(), QSize(402, 664));
        const int drawnGrid = ui->SGResult->height();

        window->setScreen(screens[1]);
        const QSize room = screens[1]->availableGeometry().size().shrunkBy(window->frameMargins());
        QTRY_COMPARE(form->height(), room.height());
        QCOMPARE(ui->SGResult->height(), drawnGrid - (664 - room.height()));
        checkFrameInside();
        QVERIFY(screens[1]->availableGeometry().contains(form->frameGeometry()));

        window->setScreen(screens[0]);
        QTRY_COMPARE(form->size(), QSize(402, 664));
        QCOMPARE(ui->SGResult->height(), drawnGrid);
        checkFrameInside();
    }
};

QTEST_MAIN(ScreenFitWindowTest)
#include "screen_fit_window_test.moc"
