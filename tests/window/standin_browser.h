#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <unistd.h>

// Stands in for the desktop's xdg-open, first on PATH while it lives: each run records the
// address and the activation token it was given ("ADDRESS token=TOKEN"), then ends with STATUS.
// With Kind::None there is no xdg-open on PATH at all.
class StandInBrowser {
public:
    enum class Kind { Opens, Fails, None, WaitsForRelease };

    explicit StandInBrowser(Kind kind) : oldPath(qgetenv("PATH")), before(children()) {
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
                // Ends only once the test has created the release file (or has ended, its
                // folder gone): a window that waited for it would never get there. Ten minutes
                // without either is a fault.
                body += record + "for i in $(seq 6000); do [ -e '" + release().toUtf8() +
                        "' ] && exit 0; [ -d '" + folder.path().toUtf8() +
                        "' ] || exit 0; sleep 0.1; done\nexit 1\n";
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
    // Whether every xdg-open the program started has ended and the program has taken its end:
    // no child of this process that came after the stand-in is left, running or unreaped (the
    // program reaps a run as it hears of its end, in the same turn of the event loop). A run
    // started after another is started after it: once a later request's run has ended too, an
    // earlier request has started all it was going to.
    bool everyRunHasEnded() const {
        const QSet<QByteArray> now = children();
        return std::all_of(now.begin(), now.end(),
                           [this](const QByteArray& pid) { return before.contains(pid); });
    }
    void letItEnd() const {
        QFile file(release());
        file.open(QIODevice::WriteOnly);
    }

private:
    // The processes this one has started (the error output's tee, say), by their ids.
    static QSet<QByteArray> children() {
        const QByteArray parent = QByteArray::number(getpid());
        QSet<QByteArray> found;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
            if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly)) continue;
            // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1] == parent) found.insert(entry.toLatin1());
        }
        return found;
    }

    QString log() const { return folder.filePath(QStringLiteral("opened")); }
    QString release() const { return folder.filePath(QStringLiteral("release")); }

    QTemporaryDir folder;
    QByteArray oldPath;
    QSet<QByteArray> before;  // the children there were before any run
};
