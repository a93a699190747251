/*
 * Gives assistive tools their view of the main window and its links through a factory that Qt asks
 * by class name. Qt starts with the object's own class and goes on to its bases, so a null answer
 * leaves the object to another factory or a base class. LinkAccessible reads the live label and
 * turns a press into LinkLabel::activate.
 */
#include "window_accessibility.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "link_label.h"

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // A name set with setAccessibleName takes precedence over the label's text.
    QString text(QAccessible::Text kind) const override {
        // Its own words name it, not the group box around it.
        if (kind == QAccessible::Name && link()->accessibleName().isEmpty()) return link()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Unknown actions are ignored, and a queued press is dropped if the link is deleted before it
    // runs.
    void doAction(const QString& action) override {
        // Later, from the event loop, as a button's press is: a message the click may show
        // must not hold up the assistive tool's call.
        if (action == pressAction())
            QMetaObject::invokeMethod(link(), &LinkLabel::activate, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction()
                   ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")}
                   : QStringList{};
    }

private:
    // The cast holds because the constructor accepts nothing but a LinkLabel.
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("LinkLabel"))
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    if (className == QLatin1String("TFormMain")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installWindowAccessibility() {
    // A local static is initialised once, even across threads, so further calls add no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}
