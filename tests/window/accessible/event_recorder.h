#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// What the window tells assistive tools, as the platform's bridge would receive it: every event
// that reaches the update handler installed before the window's own. Install it before the
// first window is made.
struct RecordedEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    int child = -1;
    int position = -1;  // caret, or where a text change starts
    QString text;       // inserted or removed text, or what is announced
};

class EventRecorder {
public:
    static void install() {
        QAccessible::installUpdateHandler(&EventRecorder::record);
        QAccessible::setActive(true);
    }

    static QList<RecordedEvent>& events() {
        static QList<RecordedEvent> recorded;
        return recorded;
    }

    static QList<RecordedEvent> of(const QObject* object, QAccessible::Event type) {
        QList<RecordedEvent> found;
        for (const auto& event : events())
            if (event.object == object && event.type == type) found << event;
        return found;
    }

private:
    static void record(QAccessibleEvent* event) {
        RecordedEvent recorded{event->type(), event->object(), event->child(), -1, {}};
        if (event->type() == QAccessible::TextInserted) {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            recorded.position = inserted->changePosition();
            recorded.text = inserted->textInserted();
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            recorded.position = removed->changePosition();
            recorded.text = removed->textRemoved();
        } else if (event->type() == QAccessible::TextCaretMoved) {
            recorded.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            recorded.text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        events() << recorded;
    }
};
