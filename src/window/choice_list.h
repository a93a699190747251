#pragma once

#include <QComboBox>

// A selection-only drop-down list whose list always opens on the item chosen: one left with
// Escape keeps its highlighted item in Qt's list, which Qt 6.8 would open on again, and which a
// screen reader that reads the list's selection (Orca 48) would then give as the box's value.
class ChoiceList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
};
