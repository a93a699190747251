// The web address on Linux: the desktop portal where the session has one, xdg-open elsewhere,
// both told the compositor's activation token so that the browser may come to the front.
#include "link_opener.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "activation_token_linux.h"
#include "portal_open_linux.h"
#include "xdg_open_linux.h"

namespace {

// How the portal knows which window asks: an X11 window by its id; a Wayland surface would need
// exporting first, and the portal does without.
QString portalParent(QWindow* window) {
    if (window != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    }
    return {};
}

// Where the session has no portal, xdg-open is asked instead.
void portalAnswered(LinkOpener* opener, PortalAnswer answer, const QUrl& url,
                    const QString& token, std::chrono::milliseconds answerLimit) {
    switch (answer) {
        case PortalAnswer::Opened:
        case PortalAnswer::Cancelled:
            return;
        case PortalAnswer::Failed:
            emit opener->failed();
            return;
        case PortalAnswer::Absent:
            break;
    }
    openWithXdgOpen(url, token, answerLimit, opener, [opener](bool opened) {
        if (!opened) emit opener->failed();
    });
}

}  // namespace

LinkOpener::LinkOpener(QObject* parent) : QObject(parent) {}

void LinkOpener::open(const QUrl& url, QWidget* window) {
    QPointer<QWindow> handle = window != nullptr ? window->window()->windowHandle() : nullptr;
    const std::chrono::milliseconds answerLimit = answerLimit_;
    requestActivationToken(handle, this, [this, url, handle, answerLimit](const QString& token) {
        openThroughPortal(url, portalParent(handle), token, this,
                          [this, url, token, answerLimit](PortalAnswer answer) {
                              portalAnswered(this, answer, url, token, answerLimit);
                          });
    });
}
