#pragma once

#include <QKeySequence>
#include <QTableView>

#include "schedule_copy.h"

// The schedule as a read-only grid: a header row, fixed row heights and column widths, a
// contiguous selection that Ctrl+C copies as tab-separated lines and as an HTML table whose
// periods and amounts spreadsheets read as numbers. Its menu offers Print Preview… and Print…
// too, once there is a schedule to print. While it has the keyboard
// focus, a rectangle in the highlight colour runs around its cells. Its context menu (right
// click, the Menu key or Shift+F10) offers Copy and Select All.
class ScheduleGrid : public QTableView {
    Q_OBJECT

public:
    explicit ScheduleGrid(QWidget* parent = nullptr);

    // The selection as lines of tab-separated cells; a header line first when the selection
    // spans whole columns.
    QString selectionText() const;
    // The selection as a copy takes it (empty where nothing is selected).
    CopiedCells selectedCells() const;
    // Puts the selection on the clipboard in both forms.
    void copySelection() const;
    // The keys of Print Preview…, which the window takes anywhere in it (Print's are Ctrl+P).
    static QKeySequence printPreviewKeys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P); }
    // Whether the menu's Print Preview… and Print… can be chosen.
    void setPrintable(bool printable) { printable_ = printable; }

signals:
    void printPreviewRequested();
    void printRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void announceCurrentCell();
    void showContextMenu(const QPoint& globalPosition);

    bool printable_ = false;
};
