#pragma once

#include <QComboBox>

// A selection-only drop-down list whose open list always stands on the item chosen: one left
// with Escape keeps its highlighted item in Qt's list, which a screen reader that reads the
// list's selection (Orca 48) would then give as the box's value, and which Qt would open on.
class ChoiceList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
    void hidePopup() override;

private:
    // The list's current and selected item made the box's own.
    void followChoice();
};
