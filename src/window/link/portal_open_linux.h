#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

// What the desktop portal said of an address handed to its OpenURI.
enum class PortalAnswer {
    Opened,     // shown in the application that the desktop chose
    Cancelled,  // the user closed the desktop's chooser: nothing to tell them
    Failed,     // the portal could not open it
    Absent,     // no portal on the session bus, or one without OpenURI
};

// Hands URL to org.freedesktop.portal.OpenURI on the session bus, for the window PARENT
// ("x11:…", or empty) with the activation token, and waits for its Response through the event
// loop. ANSWERED is called once.
void openThroughPortal(const QUrl& url, const QString& parent, const QString& activationToken,
                       QObject* context, std::function<void(PortalAnswer)> answered);

// One request to the portal: the object that receives its Response signal.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    PortalRequest(QObject* context, std::function<void(PortalAnswer)> answered);
    void answer(PortalAnswer answer);

public slots:
    void Response(uint response, const QVariantMap& results);

private:
    std::function<void(PortalAnswer)> answered;
};
