#include "announcement.h"

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Announcement::announce(const QString& message) {
    // A notification is spoken when it appears, so the same message twice appears twice.
    hide();
    setAccessibleName(message);
    show();
    raiseForPlatform(message);
}

void Announcement::withdraw() {
    hide();
    setAccessibleName({});
}
