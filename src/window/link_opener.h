#pragma once

#include <QObject>
#include <QUrl>

#include "portal_open.h"

class QWidget;

// Opens a web address in the user's browser, as the desktop prefers: through the desktop
// portal's OpenURI where the session bus has one (a sandbox or a full desktop), through
// xdg-open where it has none. Both are told the compositor's activation token, so that the
// browser may come to the front. Nothing waits: the answer comes through the event loop, and
// failed() says that the address could not be opened.
class LinkOpener : public QObject {
    Q_OBJECT

public:
    explicit LinkOpener(QObject* parent = nullptr);

    // Opens URL for the window WINDOW, the one the user clicked in.
    void open(const QUrl& url, QWidget* window);

signals:
    void failed();

private:
    // Where the session has no portal, xdg-open is asked instead.
    void portalAnswered(PortalAnswer answer, const QUrl& url, const QString& token);
};
