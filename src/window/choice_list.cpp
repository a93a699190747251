#include "choice_list.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTimer>

void ChoiceList::showPopup() {
    followChoice();
    QComboBox::showPopup();
}

void ChoiceList::hidePopup() {
    QComboBox::hidePopup();
    // Once the box has taken the item chosen in the list, if one was.
    QTimer::singleShot(0, this, &ChoiceList::followChoice);
}

void ChoiceList::followChoice() {
    QItemSelectionModel* selection = view()->selectionModel();
    if (selection == nullptr || currentIndex() < 0) return;
    selection->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()),
                               QItemSelectionModel::ClearAndSelect);
}
