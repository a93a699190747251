#include "print_preview.h"

#include <QAction>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "page_announcer.h"
#include "preview_tool_bar.h"
#include "print_command.h"
#include "schedule_report.h"
#include "screen_fit.h"

namespace {

// A page at a readable size beside the tool bar, and the dialog with its frame (taken to be
// the window's) inside the available area of the window's screen, centred on the window where
// that leaves it inside.
void placePreview(QDialog& dialog, const QWidget* window) {
    QSize size(760, 900);
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        dialog.resize(size);
        return;
    }
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    size = size.boundedTo(available.size().shrunkBy(frame) * 9 / 10);
    dialog.resize(size);
    QRect placed(QPoint(0, 0), size.grownBy(frame));
    placed.moveCenter(window->frameGeometry().center());
    dialog.move(keptInside(placed, available));  // and Qt places it no more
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
    placePreview(dialog, window_);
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
