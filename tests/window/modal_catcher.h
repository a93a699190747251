#pragma once

#include <QAccessible>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Watches for the message boxes a command opens (they run their own event loop), records what
// each shows, and dismisses it with a key as a person would.
class ModalCatcher : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool okIsDefault, okIsEscape, applicationModal;
        // How assistive tools see the box: its role and the texts of it and its children.
        QAccessible::Role role;
        QStringList accessibleTexts;
    };

    explicit ModalCatcher(Qt::Key dismissWith = Qt::Key_Return, int pollMilliseconds = 5);
    QList<Seen> seen;

private:
    void Poll();

    QTimer timer_;
    Qt::Key dismissWith_;
};
