#include "xdg_open_linux.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

#include "answer_once_linux.h"

void openWithXdgOpen(const QUrl& url, const QString& activationToken,
                     std::chrono::milliseconds answerLimit, QObject* context,
                     std::function<void(bool opened)> answered) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        QTimer::singleShot(0, context, [answered] { answered(false); });
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));  // one token, used once
    if (!activationToken.isEmpty()) {
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), activationToken);
    }
    // Owned by no one: it deletes itself when xdg-open ends, and a browser that xdg-open still
    // runs when the program ends is left running, not killed with it.
    auto* process = new QProcess;
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Whichever comes first: its end, its failure to start, or the time limit (a browser that
    // still runs then has started, and its end is no answer any more).
    auto answer = answerOnce<bool>(context, std::move(answered));
    QObject::connect(process, &QProcess::finished, process,
                     [answer, process](int code, QProcess::ExitStatus status) {
                         answer(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [answer, process](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         answer(false);
                         process->deleteLater();
                     });
    QTimer::singleShot(answerLimit, context, [answer] { answer(true); });
    process->start(program, {url.toString(QUrl::FullyEncoded)});
}
