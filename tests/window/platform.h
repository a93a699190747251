#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

// What the platform under test lets a client do. The window tests run on Qt's offscreen
// platform, on an X server and on a Wayland compositor; where one cannot offer a behaviour,
// the tests check what it offers instead.
namespace platform {

inline bool isWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// Says once per run why a check is replaced by what the platform offers instead.
inline void explain(const char* why) {
    static QSet<const char*> said;
    if (said.contains(why)) return;
    said.insert(why);
    qInfo("%s: %s", qPrintable(QGuiApplication::platformName()), why);
}

// A Wayland client cannot activate its own window (the compositor gives the keyboard focus,
// and a headless one has no keyboard), so there the focus is the window's focus widget.
inline bool activatesWindows() {
    if (isWayland()) {
        explain("a client cannot activate its window; the focus checked is the window's focus widget");
    }
    return !isWayland();
}

// Events reach assistive tools only through Qt's bridge to the accessibility bus, which
// offscreen lacks; on a display server the test's registration brings the bus up, and the
// bridge comes on shortly after start.
inline bool sendsAccessibilityEvents() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        explain("no accessibility bridge: the events are checked on X11 and Wayland");
        return false;
    }
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        QTest::qFail("the accessibility bridge did not come on", __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Wayland's clipboard belongs to a seat, and a headless compositor has none.
inline bool hasClipboard() {
    if (isWayland()) explain("no seat, so no clipboard; the text that a copy would put there is checked");
    return !isWayland();
}

// A Wayland client cannot place its own window: the compositor does.
inline bool placesWindows() {
    if (isWayland()) explain("the compositor places the window; its fixed size is checked instead");
    return !isWayland();
}

// Shows the window and waits until it is active, or exposed where it cannot be activated.
inline bool showWindow(QWidget* window) {
    window->show();
    if (!activatesWindows()) return QTest::qWaitForWindowExposed(window);
    window->activateWindow();  // no window manager on a bare X server does it for us
    return QTest::qWaitForWindowActive(window);
}

// Qt 6.4's Wayland client destroys a window's frame callback on two threads when the window
// goes while the compositor answers its last frame, and libwayland aborts. Before a test lets
// a window go, what is left to paint goes out at once, and the test waits for an update
// request: Qt delivers one only when no frame is awaited.
inline void settleFrames(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!isWayland() || handle == nullptr || !handle->isExposed()) return;
    struct UpdateWatcher : QObject {
        bool delivered = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::UpdateRequest) delivered = true;
            return false;
        }
    } watcher;
    window->repaint();
    handle->installEventFilter(&watcher);
    handle->requestUpdate();
    if (!QTest::qWaitFor([&] { return watcher.delivered; }, 20000))
        qWarning("wayland: no update request within twenty seconds; the window goes with a frame "
                 "awaited");
    handle->removeEventFilter(&watcher);
}

// The widget that has the keyboard focus in `window`.
inline QWidget* focused(const QWidget* window) {
    return activatesWindows() ? QApplication::focusWidget() : window->focusWidget();
}

}  // namespace platform
