/*
 * Gets the token by racing the compositor's signal against a timer, both feeding one shared
 * answerOnce callback. Where Wayland's interfaces or Qt 6.5 are lacking, an empty token is sent
 * instead. Every path goes through the event loop with CONTEXT as its guard, so DONE is dropped if
 * CONTEXT dies first.
 */
#include "activation_token_linux.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "answer_once_linux.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <qpa/qplatformwindow_p.h>
#endif

namespace {

// A compositor that never answers must not swallow the click.
constexpr int kAnswerWithinMs = 2000;

void answerLater(QObject* context, std::function<void(const QString&)> done, QString token) {
    QTimer::singleShot(0, context, [done = std::move(done), token] { done(token); });
}

}  // namespace

void requestActivationToken(QWindow* window, QObject* context,
                            std::function<void(const QString&)> done) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    using QNativeInterface::QWaylandApplication;
    using QNativeInterface::Private::QWaylandWindow;
    auto* wayland = qGuiApp->nativeInterface<QWaylandApplication>();
    auto* native = window != nullptr ? window->nativeInterface<QWaylandWindow>() : nullptr;
    if (wayland == nullptr || native == nullptr) {
        answerLater(context, std::move(done), {});
        return;
    }
    // Whichever comes first, the token or the time limit.
    auto answer = answerOnce<QString>(context, std::move(done));
    // Queued, so that a token arriving while the request is still being made is delivered only
    // after this function has returned.
    QObject::connect(native, &QWaylandWindow::xdgActivationTokenCreated, context, answer,
                     Qt::QueuedConnection);
    QTimer::singleShot(kAnswerWithinMs, context, [answer] { answer({}); });
    // Asked last, once the signal and the time limit are both in place.
    native->requestXdgActivationToken(wayland->lastInputSerial());
#else
    Q_UNUSED(window);
    answerLater(context, std::move(done), {});
#endif
}
