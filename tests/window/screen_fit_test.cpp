#include <QTest>

#include "screen_fit.h"

Q_DECLARE_METATYPE(QMargins)

// The window's fit on the screens and scales people use. Sizes are the screens' available
// areas in device-independent pixels: the screen's pixels divided by the scale, less the
// panels or the task bar.
class ScreenFitTest : public QObject {
    Q_OBJECT

    static constexpr WindowLayout kLayout{{402, 664}, 361, 98};

private slots:
    void fitsTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("gridHeight");
        QTest::addColumn<QSize>("content");
        const QMargins none;
        // A Windows frame at 150 %: the title bar 31 pixels, the borders 8.
        const QMargins windows150(8, 31, 8, 8);
        QTest::newRow("1920x1080 at 100 %, room to spare")
            << QSize(1920, 1080) << none << QSize(402, 664) << 361 << QSize(402, 664);
        QTest::newRow("exactly the layout's size")
            << QSize(402, 664) << none << QSize(402, 664) << 361 << QSize(402, 664);
        QTest::newRow("exactly the layout and its frame")
            << QSize(418, 703) << windows150 << QSize(402, 664) << 361 << QSize(402, 664);
        QTest::newRow("one pixel short")
            << QSize(402, 663) << none << QSize(402, 663) << 360 << QSize(402, 663);
        QTest::newRow("1920x1080 at 150 %, no panel")
            << QSize(1280, 720) << none << QSize(402, 664) << 361 << QSize(402, 664);
        QTest::newRow("1920x1080 at 150 %, task bar of 48 and a frame")
            << QSize(1280, 672) << windows150 << QSize(402, 633) << 330 << QSize(402, 633);
        QTest::newRow("1920x1080 at 200 %")
            << QSize(960, 540) << none << QSize(402, 540) << 237 << QSize(402, 540);
        QTest::newRow("1366x768 at 125 %")
            << QSize(1093, 614) << none << QSize(402, 614) << 311 << QSize(402, 614);
        QTest::newRow("1280x800 at 150 %")
            << QSize(853, 533) << none << QSize(402, 533) << 230 << QSize(402, 533);
        QTest::newRow("1024x600 at 100 %")
            << QSize(1024, 600) << none << QSize(402, 600) << 297 << QSize(402, 600);
        QTest::newRow("1366x768 at 150 %, task bar and frame")
            << QSize(911, 464) << windows150 << QSize(402, 425) << 122 << QSize(402, 425);
        // Below the smallest grid the content keeps its size and scrolls in the room there is.
        QTest::newRow("800x600 at 200 %: scrolls")
            << QSize(400, 300) << none << QSize(400, 300) << 98 << QSize(402, 401);
        QTest::newRow("the smallest grid exactly")
            << QSize(402, 401) << none << QSize(402, 401) << 98 << QSize(402, 401);
        QTest::newRow("narrower than the layout: scrolls across")
            << QSize(320, 800) << none << QSize(320, 664) << 361 << QSize(402, 664);
        QTest::newRow("no room at all")
            << QSize(0, 0) << windows150 << QSize(1, 1) << 98 << QSize(402, 401);
    }
    void fitsTheScreen() {
        QFETCH(QSize, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, client);
        QFETCH(int, gridHeight);
        QFETCH(QSize, content);
        const WindowFit fit = fitWindow(kLayout, available, frame);
        QCOMPARE(fit.client, client);
        QCOMPARE(fit.gridHeight, gridHeight);
        QCOMPARE(fit.content, content);
        QCOMPARE(fit.scrolls(), content != client);
        // The window and its frame lie inside the available area wherever that can be.
        if (available.width() >= 1 + frame.left() + frame.right() &&
            available.height() >= 1 + frame.top() + frame.bottom()) {
            QVERIFY(fit.client.grownBy(frame).width() <= available.width());
            QVERIFY(fit.client.grownBy(frame).height() <= available.height());
        }
    }

    void placesTheWindowInsideTheAvailableArea_data() {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("centred on a desktop that holds it")
            << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QSize(402, 664)
            << QMargins() << QPoint(439, 180);
        QTest::newRow("centred, and the frame too is inside")
            << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 984) << QSize(402, 664)
            << QMargins(8, 31, 8, 8) << QPoint(439, 180);
        QTest::newRow("a panel at the top pushes it down")
            << QRect(0, 0, 1024, 600) << QRect(0, 40, 1024, 560) << QSize(402, 521)
            << QMargins(0, 30, 0, 0) << QPoint(311, 40);
        QTest::newRow("a task bar at the foot pushes it up")
            << QRect(0, 0, 960, 540) << QRect(0, 0, 960, 516) << QSize(402, 477)
            << QMargins(8, 31, 8, 8) << QPoint(279, 0);
        // Centred on two screens side by side it would stand across both; it moves onto its own.
        QTest::newRow("two screens: onto the one it is on")
            << QRect(0, 0, 2944, 1080) << QRect(1920, 0, 1024, 600) << QSize(402, 600)
            << QMargins() << QPoint(1920, 0);
        QTest::newRow("larger than the area: its top left corner on it")
            << QRect(0, 0, 400, 300) << QRect(0, 20, 400, 280) << QSize(400, 300)
            << QMargins(2, 2, 2, 2) << QPoint(0, 20);
    }
    void placesTheWindowInsideTheAvailableArea() {
        QFETCH(QRect, desktop);
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, position);
        QCOMPARE(windowPosition(desktop, available, client, frame), position);
    }

    // Under Wine at 150 % the window's foot stood one pixel below a screen of 768: its fit
    // kept a pixel, its place did not. Here the screen's pixels, and the frame's as the platform
    // draws it, become device-independent ones as Qt rounds them; the window is fitted and
    // placed, and Qt rounds its place and size back to pixels. Its frame lies inside the
    // available area in pixels, at its first showing and wherever it is moved to, for every
    // title bar and border that a platform may draw.
    void itsFrameStaysOnTheScreensPixels_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("available");  // in pixels
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1366x768 at 150 %, as under Wine: no task bar")
            << QSize(1366, 768) << QRect(0, 0, 1366, 768) << 1.5;
        QTest::newRow("1366x768 at 150 %, task bar of 60")
            << QSize(1366, 768) << QRect(0, 0, 1366, 708) << 1.5;
        QTest::newRow("1366x768 at 125 %, task bar of 50")
            << QSize(1366, 768) << QRect(0, 0, 1366, 718) << 1.25;
        QTest::newRow("1920x1080 at 175 %, task bar of 84")
            << QSize(1920, 1080) << QRect(0, 0, 1920, 996) << 1.75;
        QTest::newRow("1280x800 at 150 %, no task bar")
            << QSize(1280, 800) << QRect(0, 0, 1280, 800) << 1.5;
        QTest::newRow("1600x900 at 112.5 %, no task bar")
            << QSize(1600, 900) << QRect(0, 0, 1600, 900) << 1.125;
        QTest::newRow("2560x1440 at 225 %, task bar of 108")
            << QSize(2560, 1440) << QRect(0, 0, 2560, 1332) << 2.25;
        QTest::newRow("1920x1080 at 250 %, no task bar")
            << QSize(1920, 1080) << QRect(0, 0, 1920, 1080) << 2.5;
    }
    void itsFrameStaysOnTheScreensPixels() {
        QFETCH(QSize, screen);
        QFETCH(QRect, available);
        QFETCH(qreal, ratio);
        // Qt's device-independent size of a screen's length or a frame's margin.
        const auto independent = [ratio](int pixels) { return qRound(pixels / ratio); };
        const WindowScreen room{
            QRect(0, 0, independent(screen.width()), independent(screen.height())),
            QRect(independent(available.x()), independent(available.y()),
                  independent(available.width()), independent(available.height())),
            ratio};
        for (int titleBar = 0; titleBar <= 70; ++titleBar) {
            for (int border = 0; border <= 12; ++border) {
                const QMargins frame(border, titleBar, border, border);
                const QMargins frameAsQtSaysIt(independent(border), independent(titleBar),
                                               independent(border), independent(border));
                // The frame in pixels round the window's client area, which Qt places and sizes
                // from its device-independent place and size.
                const auto framePixels = [&](const WindowPlace& place) {
                    const QPoint client =
                        place.position + QPoint(frameAsQtSaysIt.left(), frameAsQtSaysIt.top());
                    return QRect(qRound(client.x() * ratio), qRound(client.y() * ratio),
                                 qRound(place.fit.client.width() * ratio),
                                 qRound(place.fit.client.height() * ratio))
                        .marginsAdded(frame);
                };
                const auto describe = [&](const char* when, const QRect& pixels) {
                    return QStringLiteral("%1, frame %2 %3: %4,%5 %6x%7 in %8x%9")
                        .arg(QLatin1String(when)).arg(titleBar).arg(border).arg(pixels.x())
                        .arg(pixels.y()).arg(pixels.width()).arg(pixels.height())
                        .arg(available.width()).arg(available.height());
                };
                const WindowPlace first = placeWindow(kLayout, room, frameAsQtSaysIt);
                QVERIFY2(available.contains(framePixels(first)),
                         qPrintable(describe("at its first showing", framePixels(first))));
                // Moved to the foot and the right of the screen, or above its top, and fitted
                // again there.
                for (const QPoint at : {QPoint(room.available.right(), room.available.bottom()),
                                        QPoint(-40, -40), QPoint(300, 30)}) {
                    const WindowPlace moved = placeWindow(kLayout, room, frameAsQtSaysIt, at);
                    QVERIFY2(available.contains(framePixels(moved)),
                             qPrintable(describe("moved", framePixels(moved))));
                }
            }
        }
    }

    void aWindowInsideStaysWhereItIs() {
        const QRect area(0, 0, 1366, 728);
        QCOMPARE(keptInside(QRect(100, 50, 418, 650), area), QPoint(100, 50));
        QCOMPARE(keptInside(QRect(1200, 600, 418, 650), area), QPoint(948, 78));
        QCOMPARE(keptInside(QRect(-30, -10, 418, 650), area), QPoint(0, 0));
    }
};

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
