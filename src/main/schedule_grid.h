#pragma once

#include <QTableView>

// The schedule as a read-only grid: a header row, fixed row heights and column widths, a
// contiguous selection that Ctrl+C copies as tab-separated lines.
class ScheduleGrid : public QTableView {
    Q_OBJECT

public:
    explicit ScheduleGrid(QWidget* parent = nullptr);

    // The selection as lines of tab-separated cells; a header line first when the selection
    // spans whole columns.
    QString selectionText() const;
    void copySelection() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
