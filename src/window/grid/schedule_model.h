#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "loan.h"

// The schedule grid's rows: four texts each, converted for display only when a cell is drawn.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kColumns = 4;
    static constexpr int kStartingRows = 4;
    // A cell's text as the calculation gave it, without any marks for display: what a copy
    // takes (and what assistive tools read, as Qt::AccessibleTextRole).
    static constexpr int PlainTextRole = Qt::UserRole;
    // The number a cell shows, as a plain decimal text ("149800.63"): the period, or the amount
    // rounded as its text rounds it. None for a cell that shows no number.
    static constexpr int ShownValueRole = Qt::UserRole + 1;

    explicit ScheduleModel(QObject* parent = nullptr);

    void setHeader(const QStringList& header);
    // Shows every cell as left-to-right text, for a window laid out right to left.
    void setIsolatedCells(bool isolated);
    // Replaces the rows. Rows are inserted or removed only at the end and the rest reported as
    // changed, so a view keeps its scroll position and current cell where they still exist.
    void setRows(std::vector<loan::ScheduleRow> rows);
    const loan::ScheduleRow& row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const std::vector<loan::ScheduleRow>& rows() const { return rows_; }
    // A row's text in COLUMN (0 the period, 1 to 3 the amounts), and the amount behind it.
    static const std::string& cellText(const loan::ScheduleRow& row, int column);
    static double cellAmount(const loan::ScheduleRow& row, int column);
    // The number that cell shows, as ShownValueRole gives it; "" where it shows none.
    static std::string shownValue(const loan::ScheduleRow& row, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    QStringList header_;
    std::vector<loan::ScheduleRow> rows_;
    bool isolated_ = false;
};
