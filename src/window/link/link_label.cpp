/*
 * Paints a label's text itself and turns mouse and keyboard input into clicked(). Both kinds of
 * input go through activate(), the one place that emits the signal. The colour is computed while
 * painting, against the same background role that Qt fills in beforehand.
 */
#include "link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "contrast.h"

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

// Worked out at each painting from the palette in force, so that it follows a change of theme.
QColor LinkLabel::textColour() const {
    return linkColourOn(palette().color(backgroundRole()), palette().color(QPalette::Link));
}

void LinkLabel::activate() { emit clicked(); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Letting go outside the label calls the click off.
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

void LinkLabel::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(textColour());
    // NoRole makes the style keep the pen set above; a real role would replace it with the
    // palette's colour.
    painter.drawItemText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                         palette(), isEnabled(), text(), QPalette::NoRole);
    if (!hasFocus()) return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
