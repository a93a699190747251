#include "preview_tool_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QGraphicsView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace {

// A command of the preview's tool bar, as Qt names it, and its keys.
struct Command {
    const char* source;  // Qt's English words for it
    QKeySequence keys;
    bool arrow;  // points the way the pages go
};

// Made when asked for: the standard keys come from the platform, which must be up.
std::vector<Command> commands() {
    return {
        {"Fit width", QKeySequence(Qt::CTRL | Qt::Key_9), false},
        {"Fit page", QKeySequence(Qt::CTRL | Qt::Key_0), false},
        {"Zoom out", QKeySequence(QKeySequence::ZoomOut), false},
        {"Zoom in", QKeySequence(QKeySequence::ZoomIn), false},
        {"First page", QKeySequence(QKeySequence::MoveToStartOfDocument), true},
        {"Previous page", QKeySequence(QKeySequence::MoveToPreviousPage), true},
        {"Next page", QKeySequence(QKeySequence::MoveToNextPage), true},
        {"Last page", QKeySequence(QKeySequence::MoveToEndOfDocument), true},
        {"Show single page", QKeySequence(Qt::CTRL | Qt::Key_1), false},
        {"Show facing pages", QKeySequence(Qt::CTRL | Qt::Key_2), false},
        {"Show overview of all pages", QKeySequence(Qt::CTRL | Qt::Key_3), false},
        {"Print", QKeySequence(QKeySequence::Print), false},
    };
}

// What the preview leaves out: the paper and the orientation are the print's.
constexpr const char* kLeftOut[] = {"Portrait", "Landscape", "Page setup"};

// A button's shortcut presses it where the focus stands: the button's own handling of its
// shortcut would take the focus to it first.
class PressInPlace : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

// ICON turned left to right.
QIcon mirrored(const QIcon& icon) {
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) sizes = {QSize(24, 24), QSize(32, 32)};
    QIcon turned;
    for (const QSize& size : sizes)
        turned.addPixmap(QPixmap::fromImage(icon.pixmap(size).toImage().mirrored(true, false)));
    return turned;
}

// The widgets of BAR that the keyboard reaches, in the order shown: its buttons, and the
// fields that stand among them.
QList<QWidget*> keyboardStops(QToolBar* bar) {
    QList<QWidget*> stops;
    for (QAction* action : bar->actions()) {
        QWidget* widget = bar->widgetForAction(action);
        if (widget == nullptr || action->isSeparator() || !action->isVisible()) continue;
        if (qobject_cast<QToolButton*>(widget) != nullptr ||
            (widget->focusPolicy() & Qt::TabFocus)) {
            stops << widget;
            continue;
        }
        for (QWidget* field : widget->findChildren<QWidget*>())
            if (field->focusPolicy() & Qt::TabFocus) stops << field;
    }
    return stops;
}

// Two separators side by side, where what stood between them is left out, become one.
void dropDoubleSeparators(QToolBar* bar) {
    bool afterSeparator = true;  // none at the start either
    for (QAction* action : bar->actions()) {
        if (!action->isVisible()) continue;
        if (action->isSeparator() && afterSeparator) action->setVisible(false);
        afterSeparator = action->isSeparator() && action->isVisible();
    }
}

void giveKeys(QToolBar* bar, QAction* action, const Command& command, bool rightToLeft) {
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    if (button == nullptr) return;
    // Pressed through the button, as a click does: the zoom buttons act on their clicks alone.
    button->setShortcut(command.keys);
    button->installEventFilter(new PressInPlace(button));
    action->setToolTip(QStringLiteral("%1 (%2)").arg(
        action->iconText(), command.keys.toString(QKeySequence::NativeText)));
    if (command.arrow && rightToLeft) action->setIcon(mirrored(action->icon()));
}

void nameFields(QPrintPreviewDialog* dialog, QToolBar* bar) {
    auto* zoom = bar->findChild<QComboBox*>();
    if (zoom != nullptr)
        //: The print preview's list of zoom factors ("100%", ...), as a screen reader names it.
        zoom->setAccessibleName(QCoreApplication::translate("PrintPreview", "Zoom factor"));
    for (auto* field : bar->findChildren<QLineEdit*>()) {
        if (zoom != nullptr && field == zoom->lineEdit()) continue;
        //: The print preview's field with the number of the page shown, as a screen reader
        //: names it.
        field->setAccessibleName(QCoreApplication::translate("PrintPreview", "Current page"));
        // Go to page.
        auto* go = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), dialog);
        QObject::connect(go, &QShortcut::activated, field, [field] {
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll();
        });
    }
}

// Qt's styles mark a tool button that has the focus as they mark a checked one, or not at all:
// a frame goes round it, in the colour of the text.
void frameTheFocusedButton(QPrintPreviewDialog* dialog) {
    // The frame stands just outside the button: the page count beside Next page keeps clear of
    // it.
    for (QLabel* count : dialog->findChildren<QLabel*>()) {
        const int room = count->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, count);
        count->setContentsMargins(dialog->isRightToLeft() ? QMargins(room + 1, 0, 0, 0)
                                                          : QMargins(0, 0, room + 1, 0));
    }
    auto* frame = new QFocusFrame(dialog);
    QObject::connect(
        qApp, &QApplication::focusChanged, frame, [frame, dialog](QWidget*, QWidget* now) {
            auto* button = qobject_cast<QToolButton*>(now);
            frame->setWidget(button != nullptr && button->window() == dialog ? button : nullptr);
        });
}

}  // namespace

QGraphicsView* pagesView(const QPrintPreviewDialog* dialog) {
    const auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    return preview != nullptr ? preview->findChild<QGraphicsView*>() : nullptr;
}

QAction* previewCommand(const QPrintPreviewDialog* dialog, const char* source) {
    const QString words = QCoreApplication::translate("QPrintPreviewDialog", source);
    for (QAction* action : dialog->findChildren<QAction*>())
        if (action->text() == words) return action;
    return nullptr;
}

void adaptPreviewToolBar(QPrintPreviewDialog* dialog) {
    const bool rightToLeft = dialog->isRightToLeft();
    for (const char* source : kLeftOut)
        if (QAction* action = previewCommand(dialog, source)) action->setVisible(false);
    QWidget* previous = pagesView(dialog);
    if (previous != nullptr)
        //: What a screen reader calls the print preview's area that shows the pages.
        previous->setAccessibleName(
            QCoreApplication::translate("PrintPreview", "Preview of the pages"));
    for (QToolBar* bar : dialog->findChildren<QToolBar*>()) {
        dropDoubleSeparators(bar);
        for (const Command& command : commands())
            if (QAction* action = previewCommand(dialog, command.source))
                giveKeys(bar, action, command, rightToLeft);
        nameFields(dialog, bar);
        for (QWidget* stop : keyboardStops(bar)) {
            if (qobject_cast<QToolButton*>(stop) != nullptr) stop->setFocusPolicy(Qt::TabFocus);
            if (previous != nullptr) QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
    frameTheFocusedButton(dialog);
}
