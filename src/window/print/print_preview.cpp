#include "print_preview.h"

#include <QAction>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include "page_announcer.h"
#include "preview_tool_bar.h"
#include "print_command.h"
#include "schedule_report.h"

namespace {

// A page at a readable size beside the tool bar, within the screen the window is on.
QSize previewSize(const QWidget* window) {
    QSize size(760, 900);
    if (const QScreen* screen = window->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size;
}

}  // namespace

PrintPreview::PrintPreview(PrintCommand& command, QWidget* window)
    : QObject(window), command_(command), window_(window) {}

void PrintPreview::run() {
    if (!command_.available()) return;
    QPrinter& printer = command_.printer();
    // The dialog's title names the document.
    printer.setDocName(PrintCommand::documentName());
    QPrintPreviewDialog dialog(&printer, window_);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.resize(previewSize(window_));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &PrintPreview::paint);
    // Its Print asks for a printer as the window's Print… does, with the same pages.
    if (QAction* print = previewCommand(&dialog, "Print")) {
        disconnect(print, &QAction::triggered, &dialog, nullptr);
        connect(print, &QAction::triggered, this, [this, &dialog] { choosePrinter(&dialog); });
    }
    adaptPreviewToolBar(&dialog);
    // The dialog owns the announcer through its pages' widget.
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) new PageAnnouncer(preview);
    if (QGraphicsView* pages = pagesView(&dialog)) pages->setFocus();
    printChosen_ = false;
    dialog.exec();
    if (printChosen_) command_.print(printer);
}

void PrintPreview::paint(QPrinter* printer) const {
    report::paintReport(*printer, command_.report());
}

void PrintPreview::choosePrinter(QPrintPreviewDialog* dialog) {
    if (!command_.choosePrinter(dialog)) return;
    printChosen_ = true;
    dialog->accept();
}
