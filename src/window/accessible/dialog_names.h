#pragma once

class QDialog;

// Names the controls of a dialog of Qt's own (the print dialog, its options and the printer's
// properties) for what they are, where Qt leaves one unnamed, named by its value (a list named
// by its item) or by a mark ("..."), or names two alike (the page range's two boxes): by the
// label that Qt shows for it, or by a name of our own. A control that Qt names well keeps its
// name. Covers the dialogs that DIALOG opens later too, as each is shown.
void nameDialogControls(QDialog* dialog);
