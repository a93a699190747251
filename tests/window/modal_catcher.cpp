/*
 * A timer polls for the active modal message box, copies what it shows into seen and presses the
 * dismissing key, while the code that opened the box is still waiting for it.
 */
#include "modal_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

ModalCatcher::ModalCatcher(Qt::Key dismissWith, int pollMilliseconds) : dismissWith_(dismissWith) {
    connect(&timer_, &QTimer::timeout, this, &ModalCatcher::Poll);
    timer_.start(pollMilliseconds);
}

void ModalCatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Other modal dialogs are left alone, and a box not yet visible waits for the next tick.
    if (box == nullptr || !box->isVisible()) return;
    Seen s{box->windowTitle(), box->text(), box->icon(), {}, false, false, false,
           QAccessible::NoRole, {}};
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box)) {
        s.role = accessible->role();
        s.accessibleTexts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Value)
                          << accessible->text(QAccessible::Description);
        for (int i = 0; i < accessible->childCount(); ++i) {
            s.accessibleTexts << accessible->child(i)->text(QAccessible::Name);
        }
    }
    for (QAbstractButton* button : box->buttons()) s.buttons << button->text().remove('&');
    // With several buttons both flags stay false.
    if (box->buttons().size() == 1) {
        s.okIsDefault = box->defaultButton() == box->buttons().front();
        s.okIsEscape = box->escapeButton() == box->buttons().front();
    }
    s.applicationModal = box->windowModality() == Qt::ApplicationModal;
    // Recorded before the key press, which may close the box.
    seen << s;
    QTest::keyClick(box, dismissWith_);
}
