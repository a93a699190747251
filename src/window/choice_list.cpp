#include "choice_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTimer>

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    // Before the list's own handling of the key, which closes it.
    view()->installEventFilter(this);
}

bool ChoiceList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelling = true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ChoiceList::showPopup() {
    followChoice();
    QComboBox::showPopup();
}

void ChoiceList::hidePopup() {
    QComboBox::hidePopup();
    if (cancelling) {
        // Nothing is chosen: at once, before a screen reader asks the box it is back on.
        cancelling = false;
        followChoice();
        return;
    }
    // An item chosen in the list becomes the box's only after the list has closed.
    QTimer::singleShot(0, this, &ChoiceList::followChoice);
}

void ChoiceList::followChoice() {
    QItemSelectionModel* selection = view()->selectionModel();
    if (selection == nullptr || currentIndex() < 0) return;
    selection->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()),
                               QItemSelectionModel::ClearAndSelect);
}
