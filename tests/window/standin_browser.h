#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Stands in for the desktop's xdg-open, first on PATH while it lives: each run records the
// address and the activation token it was given ("ADDRESS token=TOKEN"), then ends with STATUS.
// With Kind::None there is no xdg-open on PATH at all.
class StandInBrowser {
public:
    enum class Kind { Opens, Fails, None, WaitsForRelease };

    explicit StandInBrowser(Kind kind) : oldPath(qgetenv("PATH")) {
        const QString script = folder.filePath(QStringLiteral("xdg-open"));
        const QByteArray record = "printf '%s token=%s\\n' \"$1\" \"$XDG_ACTIVATION_TOKEN\" >>'" +
                                  log().toUtf8() + "'\n";
        QByteArray body = "#!/bin/sh\n";
        switch (kind) {
            case Kind::Opens:
                body += record + "exit 0\n";
                break;
            case Kind::Fails:
                body += record + "exit 4\n";  // xdg-open's "the action failed"
                break;
            case Kind::WaitsForRelease:
                // Ends only once the test has created the release file: a window that waited
                // for it would never get there.
                body += record + "for i in $(seq 100); do [ -e '" + release().toUtf8() +
                        "' ] && exit 0; sleep 0.1; done\nexit 1\n";
                break;
            case Kind::None:
                break;
        }
        if (kind != Kind::None) {
            QFile file(script);
            file.open(QIODevice::WriteOnly);
            file.write(body);
            file.close();
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner);
        }
        // With None, only the empty folder: no xdg-open anywhere on PATH.
        qputenv("PATH", kind == Kind::None ? folder.path().toUtf8()
                                           : folder.path().toUtf8() + ':' + oldPath);
    }
    ~StandInBrowser() { qputenv("PATH", oldPath); }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // One line for each run: "ADDRESS token=TOKEN".
    QStringList opened() const {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void letItEnd() const {
        QFile file(release());
        file.open(QIODevice::WriteOnly);
    }

private:
    QString log() const { return folder.filePath(QStringLiteral("opened")); }
    QString release() const { return folder.filePath(QStringLiteral("release")); }

    QTemporaryDir folder;
    QByteArray oldPath;
};
