#pragma once

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs STEP with the shown top-level window of class CLASS_NAME once there is one, looking every
// 10 ms for WAIT milliseconds (a modal dialog's own loop runs meanwhile); with none by then,
// STEP is not run. The looking can be ended sooner by deleting the timer returned (it deletes
// itself once it is done).
inline QPointer<QTimer> whenShown(const char* className, std::function<void(QWidget*)> step,
                                  int wait = 5000) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=, rounds = wait / 10]() mutable {
        QWidget* found = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits(className) && window->isVisible()) found = window;
        if (found == nullptr && --rounds > 0) return;
        timer->stop();
        timer->deleteLater();
        if (found != nullptr) step(found);
    });
    timer->start();
    return timer;
}

// Runs STEP once the event loop that this is called in has ended (a dialog's exec has returned
// to the loop below it), looking every 10 ms while CONTEXT lives.
inline void whenLoopEnded(QObject* context, std::function<void()> step) {
    const int level = QThread::currentThread()->loopLevel();
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (QThread::currentThread()->loopLevel() >= level) return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}
