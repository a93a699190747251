#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

// An answer that may come from several places (a reply, an error, a time limit): the first one
// that comes is passed on to ANSWERED, the others are dropped, and so is every one that comes
// after CONTEXT has gone. Copies share the one answer.
template <typename Answer>
auto answerOnce(QObject* context, std::function<void(Answer)> answered) {
    auto pending = std::make_shared<std::function<void(Answer)>>(std::move(answered));
    return [pending, context = QPointer<QObject>(context)](Answer answer) {
        if (!*pending || context.isNull()) return;
        auto call = std::move(*pending);
        *pending = nullptr;
        call(std::move(answer));
    };
}
