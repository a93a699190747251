/*
 * Makes a label work as a link for mouse and keyboard alike: each way of pressing it ends in
 * activate, which emits clicked, and a frame shows when it has the focus. Its colour is worked out
 * from the parent's palette and again whenever the label's palette changes.
 */
#include "link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "contrast.h"
#include "link_accessible.h"

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    installLinkAccessibility();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setForegroundRole(QPalette::Link);
    setAutoFillBackground(true);
    applyLinkColour();
}

void LinkLabel::activate() { emit clicked(); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside it does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A key held down activates once; its repeats are still accepted, so they do not
            // travel on to the parent.
            if (!event->isAutoRepeat()) activate();
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applyingColour) applyLinkColour();
}

// The colour follows the palette that the label would inherit: the surroundings decide.
void LinkLabel::applyLinkColour() {
    const QPalette around = parentWidget() != nullptr ? parentWidget()->palette() : QPalette();
    QPalette own = palette();
    own.setColor(QPalette::Link,
                 linkColourOn(around.color(QPalette::Window), around.color(QPalette::Link)));
    // setPalette delivers PaletteChange before it returns; without the flag, changeEvent would
    // call this method again from inside itself.
    applyingColour = true;
    setPalette(own);
    applyingColour = false;
}
