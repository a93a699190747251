#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

class QObject;

// Hands URL to the desktop's xdg-open, with the activation token (if any) in its environment
// as XDG_ACTIVATION_TOKEN. ANSWERED gets whether it worked, from xdg-open's exit status: false
// when there is no xdg-open, it cannot be started or it ends in failure; true when it still
// runs after ANSWER_LIMIT (without a desktop of its own, xdg-open runs the browser itself and
// ends only with it). Nothing waits: the answer comes through the event loop.
void openWithXdgOpen(const QUrl& url, const QString& activationToken,
                     std::chrono::milliseconds answerLimit, QObject* context,
                     std::function<void(bool opened)> answered);
