/*
 * Asks the desktop portal over D-Bus to open an address and turns what comes back into one
 * PortalAnswer. There are two stages: the method reply only names a request object, and that
 * object's later Response signal carries the result. A PortalRequest lives through both, ending at
 * the first answer or with its context. An error in the first stage settles the matter at once, as
 * no Response will follow.
 */
#include "portal_open_linux.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// kPath is both the object called and the start of each request object's path.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Errors that say the session has no portal to ask, rather than that the portal failed.
bool meansAbsent(const QString& error) {
    static const QStringList absent = {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ServiceNotFound"),
    };
    // An error not listed here counts as Failed, and LinkOpener then reports it without trying
    // xdg-open.
    return absent.contains(error);
}

// The portal's request object for TOKEN, known before the call so that its Response cannot
// come before we listen for it.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    // The unique name loses its colon and its dots become underscores: ":1.42" gives
    // ".../request/1_42/TOKEN".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

bool listen(QDBusConnection& bus, const QString& path, PortalRequest* request) {
    // The signature in SLOT is matched as text at run time, so it must change together with the
    // slot's declaration.
    return bus.connect(kService, path, kRequest, QStringLiteral("Response"), request,
                       SLOT(Response(uint, QVariantMap)));
}

}  // namespace

// CONTEXT is the parent, so destroying it destroys the request and ANSWERED is never called.
PortalRequest::PortalRequest(QObject* context, std::function<void(PortalAnswer)> answered)
    : QObject(context), answered(std::move(answered)) {}

void PortalRequest::answer(PortalAnswer answer) {
    if (!answered) return;
    auto call = std::move(answered);
    // Emptied before the call, so a second answer finds nothing to do. The callback runs last,
    // from a local copy, because it may destroy the context and this object with it.
    answered = nullptr;
    deleteLater();
    call(answer);
}

void PortalRequest::Response(uint response, const QVariantMap&) {
    // 0: done, 1: the user cancelled, anything else: it failed.
    answer(response == 0   ? PortalAnswer::Opened
           : response == 1 ? PortalAnswer::Cancelled
                           : PortalAnswer::Failed);
}

void openThroughPortal(const QUrl& url, const QString& parent, const QString& activationToken,
                       QObject* context, std::function<void(PortalAnswer)> answered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Even this answer waits for the event loop, so callers never see ANSWERED run inside
        // their own call.
        QTimer::singleShot(0, context, [answered] { answered(PortalAnswer::Absent); });
        return;
    }
    auto* request = new PortalRequest(context, std::move(answered));
    // A fresh number for each request keeps their paths apart; letters and digits alone are valid
    // in an object path.
    const QString token =
        QStringLiteral("corvantis%1").arg(QRandomGenerator::global()->generate());
    const QString expected = requestPath(bus, token);
    listen(bus, expected, request);

    QVariantMap options{{QStringLiteral("handle_token"), token}};
    if (!activationToken.isEmpty()) {
        options.insert(QStringLiteral("activation_token"), activationToken);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath,
                                                       QStringLiteral("org.freedesktop.portal.OpenURI"),
                                                       QStringLiteral("OpenURI"));
    call << parent << url.toString(QUrl::FullyEncoded) << options;
    // The watcher is the request's child: if a Response settles the request first, the watcher
    // goes with it and its handler cannot touch a dead object.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, request,
                     [request, expected, watcher]() mutable {
                         watcher->deleteLater();
                         QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                         if (reply.isError()) {
                             // Absent sends the caller on to xdg-open, while Failed ends the
                             // attempt.
                             request->answer(meansAbsent(reply.error().name())
                                                 ? PortalAnswer::Absent
                                                 : PortalAnswer::Failed);
                             return;
                         }
                         // An older portal names its request object itself.
                         const QString path = reply.value().path();
                         // When the paths match, the subscription made before the call already
                         // serves, and a second would be redundant.
                         if (path != expected) {
                             QDBusConnection bus = QDBusConnection::sessionBus();
                             listen(bus, path, request);
                         }
                     });
}
