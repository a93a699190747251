#pragma once

class QAction;
class QGraphicsView;
class QPrintPreviewDialog;

// Makes Qt's print preview usable from the keyboard and by a screen reader: every button of its
// tool bar in the Tab order (Qt leaves a tool bar's buttons out of it), the pages first, then
// the tool bar in the order shown; each button with a shortcut of its own, shown in its tool tip
// and reported to assistive tools, that presses it without taking the focus; the page field,
// the zoom list and the pages named; the page arrows pointing the way the pages go in a
// right-to-left window. The orientation and the page set-up are left out: the preview shows
// the pages on the paper and in the orientation that the print has.
void adaptPreviewToolBar(QPrintPreviewDialog* dialog);

// The preview's command that Qt names SOURCE ("Print", "Next page", …, in Qt's English),
// found by the words Qt gives it in the application's language; null when there is none.
QAction* previewCommand(const QPrintPreviewDialog* dialog, const char* source);

// Where the preview shows its pages.
QGraphicsView* pagesView(const QPrintPreviewDialog* dialog);
