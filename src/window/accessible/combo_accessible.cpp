#include "combo_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QMetaObject>

#include "text_units.h"

namespace {

// Tells assistive tools of each new item as a change of the combo's text. The new text goes in
// before the old one goes out: in this order a screen reader hears the new item (which stands
// selected) and takes the removal for what it is, not for the deletion of a selection. A choice
// made in the open list is heard there, and again as the focus comes back when it closes, so
// it is not told a third time.
class ItemChangeNotifier : public QObject {
public:
    static constexpr const char* kName = "ItemChangeNotifier";

    explicit ItemChangeNotifier(QComboBox* combo)
        : QObject(combo), combo(combo), shown(combo->currentText()) {
        setObjectName(kName);
        combo->view()->window()->installEventFilter(this);
        connect(combo, &QComboBox::currentTextChanged, this, &ItemChangeNotifier::itemChanged);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == combo->view()->window()) {
            listClosing = true;
            QMetaObject::invokeMethod(
                this, [this] { listClosing = false; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void itemChanged(const QString& text) {
        if (!listClosing && !combo->view()->isVisible()) {
            QAccessibleTextInsertEvent inserted(combo, 0, text);
            QAccessible::updateAccessibility(&inserted);
            QAccessibleTextRemoveEvent removed(combo, int(text.size()), shown);
            QAccessible::updateAccessibility(&removed);
        }
        shown = text;
    }

    QComboBox* combo;
    QString shown;  // the text assistive tools were last told of
    bool listClosing = false;
};

}  // namespace

ComboAccessible::ComboAccessible(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {
    const QString notifier = QString::fromLatin1(ItemChangeNotifier::kName);
    if (combo->findChild<QObject*>(notifier, Qt::FindDirectChildrenOnly) == nullptr)
        new ItemChangeNotifier(combo);
}

QComboBox* ComboAccessible::comboBox() const { return static_cast<QComboBox*>(widget()); }

QString ComboAccessible::readableText() const { return comboBox()->currentText(); }

void* ComboAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ComboAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = comboBox()->view()->isVisible();
    state.readOnly = true;
    return state;
}

QString ComboAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return comboBox()->currentText();
    if (kind == QAccessible::Name && comboBox()->accessibleName().isEmpty())
        return comboBox()->currentText();
    return QAccessibleWidget::text(kind);
}

int ComboAccessible::childCount() const { return 1; }

QAccessibleInterface* ComboAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == comboBox()->view() ? 0 : -1;
}

QStringList ComboAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void ComboAccessible::doAction(const QString& action) {
    if (action != showMenuAction() && action != pressAction()) return;
    // From the event loop, so that the assistive tool's call returns before the list opens.
    QComboBox* combo = comboBox();
    QMetaObject::invokeMethod(
        combo,
        [combo] {
            if (combo->view()->isVisible())
                combo->hidePopup();
            else
                combo->showPopup();
        },
        Qt::QueuedConnection);
}

void ComboAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int ComboAccessible::selectionCount() const { return 1; }

int ComboAccessible::cursorPosition() const { return characterCount(); }
