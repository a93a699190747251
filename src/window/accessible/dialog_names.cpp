#include "dialog_names.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

// A label's text as a name: without its mnemonic's mark and its closing colon.
QString asName(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A))) text.chop(1);
    return text.trimmed();
}

// The label that names WIDGET: its buddy, or else the label beside it on the same line, before
// it in reading order.
QString labelOf(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    if (parent == nullptr) return {};
    const QList<QLabel*> labels = parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        if (label->buddy() == widget) return asName(label->text());
    }
    const QRect place = widget->geometry();
    const bool rightToLeft = widget->isRightToLeft();
    QLabel* nearest = nullptr;
    for (QLabel* label : labels) {
        const QRect at = label->geometry();
        if (label->buddy() != nullptr || asName(label->text()).isEmpty()) continue;
        if (at.center().y() < place.top() || at.center().y() > place.bottom()) continue;
        if (rightToLeft ? at.left() < place.right() : at.right() > place.left()) continue;
        if (nearest == nullptr ||
            (rightToLeft ? at.left() < nearest->geometry().left()
                         : at.right() > nearest->geometry().right()))
            nearest = label;
    }
    return nearest != nullptr ? asName(nearest->text()) : QString();
}

QString groupTitleOf(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* group = qobject_cast<QGroupBox*>(up)) return asName(group->title());
        if (up->isWindow()) break;
    }
    return {};
}

bool hasLetters(const QString& text) {
    for (QChar c : text)
        if (c.isLetterOrNumber()) return true;
    return false;
}

// The name Qt's interface gives now, and whether it says what the control is.
bool isNamedWell(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) return true;
    const QString name = accessible->text(QAccessible::Name);
    if (!hasLetters(name)) return false;
    if (name == accessible->text(QAccessible::Value)) return false;
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && name == combo->currentText())
        return false;
    // A group's title names the group, not each box in it.
    return name != groupTitleOf(widget) || qobject_cast<QAbstractButton*>(widget) != nullptr;
}

// Names of our own for what Qt shows no word for; Qt's print dialog keeps these object names.
QString ownName(QWidget* widget) {
    const QString name = widget->objectName();
    if (name == QLatin1String("printers")) {
        const QString group = groupTitleOf(widget);
        //: The list of printers in the print dialog, as a screen reader names it.
        return group.isEmpty() ? QCoreApplication::translate("DialogNames", "Printer") : group;
    }
    if (name == QLatin1String("fileBrowser")) {
        //: The button beside the output file's name in the print dialog; it opens a file chooser.
        return QCoreApplication::translate("DialogNames", "Choose the output file");
    }
    if (name == QLatin1String("from")) {
        //: The first page of the range to print, in the print dialog.
        return QCoreApplication::translate("DialogNames", "From page");
    }
    if (name == QLatin1String("to")) {
        //: The last page of the range to print, in the print dialog.
        return QCoreApplication::translate("DialogNames", "To page");
    }
    if (name == QLatin1String("unitCombo")) {
        //: The list of units (millimetres, inches, ...) of the paper's size, in the printer's
        //: properties.
        return QCoreApplication::translate("DialogNames", "Units");
    }
    return {};
}

void nameControls(QWidget* top) {
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->accessibleName().isEmpty()) continue;
        if (!qobject_cast<QComboBox*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget) &&
            !qobject_cast<QAbstractButton*>(widget))
            continue;
        if (isNamedWell(widget)) continue;
        QString name = ownName(widget);
        if (name.isEmpty()) name = labelOf(widget);
        if (!name.isEmpty()) widget->setAccessibleName(name);
    }
}

// Names a window's controls each time one of its widgets is shown (the dialog, its options,
// a dialog it opens), once the window is laid out: the labels beside the controls are found by
// where they stand.
class DialogNamer : public QObject {
public:
    explicit DialogNamer(QDialog* dialog) : QObject(dialog) { watch(dialog); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) watch(static_cast<QWidget*>(child));
        } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched)->window();
            QTimer::singleShot(0, this, [window] {
                if (window) nameControls(window);
            });
        }
        return false;
    }

private:
    void watch(QWidget* widget) {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
    }
};

}  // namespace

void nameDialogControls(QDialog* dialog) {
    static const char* kNamed = "corvantisNamed";
    if (dialog == nullptr || dialog->property(kNamed).toBool()) return;
    dialog->setProperty(kNamed, true);
    new DialogNamer(dialog);
}
