#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs STEP with the shown top-level window of class CLASS_NAME once there is one, looking every
// 10 ms for WAIT milliseconds (a modal dialog's own loop runs meanwhile); with none by then,
// STEP is not run.
inline void whenShown(const char* className, std::function<void(QWidget*)> step,
                      int wait = 5000) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto* rounds = new int(wait / 10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* found = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits(className) && window->isVisible()) found = window;
        if (found == nullptr && --*rounds > 0) return;
        timer->stop();
        timer->deleteLater();
        delete rounds;
        if (found != nullptr) step(found);
    });
    timer->start();
}
