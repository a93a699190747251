#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

// Stands in for the desktop portal's OpenURI on the session bus, on a connection of its own:
// records each address and its options, and answers each request with RESPONSE (0 opened,
// 1 cancelled, 2 failed). Only where the test has a session bus (not offscreen).
class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")

public:
    struct Request {
        QString parent;
        QString uri;
        QVariantMap options;
    };

    explicit StandInPortal(uint response)
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                            QStringLiteral("stand-in portal"))),
          response(response) {
        // The mark, heard on the program's own connection, behind the answer it follows.
        QDBusConnection::sessionBus().connect(QString(), QLatin1String(kMarkPath),
                                              QLatin1String(kMarkInterface),
                                              QStringLiteral("Answered"), this, SLOT(markHeard()));
        registered = bus.isConnected() &&
                     bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                        QDBusConnection::ExportAllSlots) &&
                     bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~StandInPortal() override {
        QDBusConnection::sessionBus().disconnect(
            QString(), QLatin1String(kMarkPath), QLatin1String(kMarkInterface),
            QStringLiteral("Answered"), this, SLOT(markHeard()));
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in portal"));
    }

    bool registered = false;
    QList<Request> requests;
    // How many answers the program's connection has been given, with all that came before each.
    int answersHeard = 0;

public slots:
    QDBusObjectPath OpenURI(const QString& parent, const QString& uri, const QVariantMap& options,
                            const QDBusMessage& message) {
        requests.append({parent, uri, options});
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
        // The answer follows the reply, as the real portal's does.
        QTimer::singleShot(0, this, [this, path] {
            QDBusMessage signal = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << QVariantMap();
            bus.send(signal);
            bus.send(QDBusMessage::createSignal(QLatin1String(kMarkPath),
                                                QLatin1String(kMarkInterface),
                                                QStringLiteral("Answered")));
        });
        return QDBusObjectPath(path);
    }

private slots:
    void markHeard() { ++answersHeard; }

private:
    static constexpr const char* kMarkPath = "/org/corvantis/test/StandInPortal";
    static constexpr const char* kMarkInterface = "org.corvantis.test.StandInPortal";
    QDBusConnection bus;
    uint response;
};
