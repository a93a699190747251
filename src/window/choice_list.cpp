#include "choice_list.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

void ChoiceList::showPopup() {
    // The list's current and selected item made the box's own, before the list is shown.
    QItemSelectionModel* selection = view()->selectionModel();
    if (selection != nullptr && currentIndex() >= 0) {
        selection->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()),
                                   QItemSelectionModel::ClearAndSelect);
    }
    QComboBox::showPopup();
}
