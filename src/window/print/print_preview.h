#pragma once

#include <QObject>

class PrintCommand;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

// The print preview: Qt's preview dialog, modal to the window, showing the pages that a print
// of COMMAND would send, on its printer as the print sets it up (its paper, A4 or Letter, and
// its orientation). Its tool bar is for the keyboard and a screen reader too
// (preview_tool_bar.h), and the page shown is announced as it changes (page_announcer.h). Its
// Print asks for a printer as Print… does and prints once the preview has closed; Escape
// closes it.
class PrintPreview : public QObject {
    Q_OBJECT

  public:
    PrintPreview(PrintCommand& command, QWidget* window);

    // Shows the preview until it is closed. Does nothing while there is nothing to print.
    void run();

  private:
    void paint(QPrinter* printer) const;
    // The preview's Print: the print dialog over the preview, which closes if Print is pressed.
    void choosePrinter(QPrintPreviewDialog* dialog);

    PrintCommand& command_;
    QWidget* window_;
    bool printChosen_ = false;
};
