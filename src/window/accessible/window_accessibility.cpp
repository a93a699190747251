#include "window_accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QTableView>

#include "combo_accessible.h"
#include "line_edit_accessible.h"
#include "status_label_accessible.h"
#include "table_accessible.h"

namespace {

class LinkAccessible : public QAccessibleWidget {
  public:
    // The window's link label: a QLabel with an activate() slot that does what a click does.
    explicit LinkAccessible(QLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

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

    void doAction(const QString& action) override {
        // Later, from the event loop, as a button's press is: a message the click may show
        // must not hold up the assistive tool's call.
        if (action == pressAction())
            QMetaObject::invokeMethod(link(), "activate", Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction()
                   ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")}
                   : QStringList{};
    }

  private:
    QLabel* link() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("LinkLabel"))
        return new LinkAccessible(static_cast<QLabel*>(object));
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TFormMain"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("Announcement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("StatusArea"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("QLabel") && widget->parentWidget() != nullptr &&
        widget->parentWidget()->inherits("StatusArea"))
        return new StatusLabelAccessible(static_cast<QLabel*>(widget));
    // Qt's own line edit and combo box interfaces hang on some text requests and leave out
    // the value a screen reader speaks.
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QComboBox") || className == QLatin1String("ChoiceList"))
        return new ComboAccessible(static_cast<QComboBox*>(widget));
    // Qt's own table reports the column headers of a right-to-left table where they are not.
    if (className == QLatin1String("ScheduleGrid"))
        return new TableAccessible(static_cast<QTableView*>(widget));
    return nullptr;
}

// The object that assistive tools were last told has the focus.
QPointer<QObject> announcedFocus;

// A line edit deselects its text when it loses the focus and selects it all when it gains it by
// Tab, and Qt sends both before it names the new focus. A screen reader then hears "unselected"
// for the field being left and the new field's value before the field itself. Neither tells a
// user anything: the focus event that follows says it all.
bool isStraySelection(const QAccessibleEvent* event) {
    if (event->type() != QAccessible::TextSelectionChanged &&
        event->type() != QAccessible::TextCaretMoved)
        return false;
    const auto* edit = qobject_cast<const QLineEdit*>(event->object());
    return edit != nullptr && (!edit->hasFocus() || edit != announcedFocus);
}

// Whoever handled the updates before us (a test's recorder, say); none is Qt's own delivery.
QAccessible::UpdateHandler nextUpdateHandler = nullptr;

void deliverAccessibilityUpdate(QAccessibleEvent* event) {
    if (isStraySelection(event)) return;
    if (event->type() == QAccessible::Focus) announcedFocus = event->object();
    if (nextUpdateHandler != nullptr) {
        nextUpdateHandler(event);
        return;
    }
    // Qt delivers to the platform's bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(deliverAccessibilityUpdate);
}

}  // namespace

void installWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        nextUpdateHandler = QAccessible::installUpdateHandler(deliverAccessibilityUpdate);
        return true;
    }();
    (void)installed;
}
