#pragma once

#include <QWidget>

// A message that screen readers speak as a notification the moment it is shown, without taking
// the focus. It has no pixels of its own: the window looks the same with it.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent = nullptr);

    void announce(const QString& message);
    // Hidden and emptied, so that nothing stale is read later.
    void withdraw();

private:
    // What the platform's screen readers need besides the notification shown (by platform).
    void raiseForPlatform(const QString& message);
};

// The area that holds the totals, which screen readers know as the window's status bar, so
// that they read it again on request.
class StatusArea : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
