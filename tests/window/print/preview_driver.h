#pragma once

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "when_shown.h"

// Drives the print preview as a person sees it: its dialog, its pages as drawn, its buttons.
namespace preview {

// Runs STEP with the preview once it is open and active, as a window manager makes it (it runs
// its own loop meanwhile); STEP closes it.
inline QPointer<QTimer> whenOpen(std::function<void(QPrintPreviewDialog*)> step,
                                 int wait = 20000) {
    return whenShown(
        "QPrintPreviewDialog",
        [step](QWidget* window) {
            window->activateWindow();
            if (!QTest::qWaitFor(
                    [window] { return QGuiApplication::focusWindow() == window->windowHandle(); },
                    3000)) {
                qWarning("the preview did not become active");
                window->close();
                return;
            }
            step(static_cast<QPrintPreviewDialog*>(window));
        },
        wait);
}

inline QPrintPreviewWidget* pages(const QPrintPreviewDialog* dialog) {
    return dialog->findChild<QPrintPreviewWidget*>();
}

inline QGraphicsView* view(const QPrintPreviewDialog* dialog) {
    return pages(dialog)->findChild<QGraphicsView*>();
}

// The text of each page of the PDF file at PATH, as pdftotext reads it.
inline QStringList pdfPages(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(120000)) return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The pages the preview holds, each drawn as it draws them on the screen (at the screen's
// resolution, which its fonts are measured in), into a PDF file at PATH on PRINTER's paper, one
// page of the file a page of the preview.
inline bool drawShownPages(const QPrintPreviewDialog* dialog, const QPrinter& printer,
                           const QString& path) {
    QList<QGraphicsItem*> items = view(dialog)->scene()->items();
    // In the preview's order: top to bottom, left to right.
    std::sort(items.begin(), items.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return std::pair(a->pos().y(), a->pos().x()) < std::pair(b->pos().y(), b->pos().x());
    });
    QPdfWriter pdf(path);
    pdf.setResolution(view(dialog)->logicalDpiX());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    // The pages are laid out in the printer's pixels.
    const double scale = double(pdf.resolution()) / printer.resolution();
    painter.scale(scale, scale);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) pdf.newPage();
        QStyleOptionGraphicsItem option;
        option.exposedRect = items[i]->boundingRect();
        items[i]->paint(&painter, &option, nullptr);
    }
    return painter.end();
}

// Qt's words for a command of the preview ("Next page"), in the application's language.
inline QString qtWords(const char* source) {
    return QCoreApplication::translate("QPrintPreviewDialog", source);
}

// The tool bar's button for the command Qt names SOURCE; null when there is none.
inline QToolButton* button(const QPrintPreviewDialog* dialog, const char* source) {
    for (QToolBar* bar : dialog->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == qtWords(source))
                return qobject_cast<QToolButton*>(bar->widgetForAction(action));
    return nullptr;
}

}  // namespace preview
