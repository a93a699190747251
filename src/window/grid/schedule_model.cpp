/*
 * Keeps the schedule's rows and header texts and serves them to views and copies by role. The
 * static functions fix what each column means, and data builds its answers on them, so the drawn
 * text, the copied text and the numeric value come from the same row. Changes enter through the
 * setters, which signal them to attached views.
 */
#include "schedule_model.h"

#include "bidi_text.h"

// Returns a reference into the row, valid as long as the row is. Any column other than 0 to 2
// gives the balance.
const std::string& ScheduleModel::cellText(const loan::ScheduleRow& row, int column) {
    switch (column) {
        case 0:
            return row.period;
        case 1:
            return row.interestPaid;
        case 2:
            return row.principalPaid;
        default:
            return row.remainingBalance;
    }
}

// Column 0 has no amount and would fall through to the balance, so shownValue deals with the
// period before calling this.
double ScheduleModel::cellAmount(const loan::ScheduleRow& row, int column) {
    switch (column) {
        case 1:
            return row.interestAmount;
        case 2:
            return row.principalAmount;
        default:
            return row.balanceAmount;
    }
}

std::string ScheduleModel::shownValue(const loan::ScheduleRow& row, int column) {
    if (row.period.empty()) return {};  // a row of the empty grid before any Calculate
    if (column == 0) return row.period;
    return loan::ShownMoneyValue(cellAmount(row, column));
}

// Starts with four blank rows and four empty headers.
ScheduleModel::ScheduleModel(QObject* parent)
    : QAbstractTableModel(parent), header_(kColumns), rows_(kStartingRows) {}

void ScheduleModel::setHeader(const QStringList& header) {
    header_ = header;
    // Pads or cuts the list to four entries, which lets headerData index it after checking the
    // section alone.
    header_.resize(kColumns);
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

void ScheduleModel::setIsolatedCells(bool isolated) {
    if (isolated == isolated_) return;
    isolated_ = isolated;
    // Without rows there is no valid index to report, hence the check.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

// Going from 4 rows to 360 inserts rows 4 to 359 and reports 0 to 3 as changed; going from 360 to
// 120 removes rows 120 to 359 and reports 0 to 119.
void ScheduleModel::setRows(std::vector<loan::ScheduleRow> rows) {
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        // The move stays between the begin and end calls, because rowCount reads rows_ and must
        // change exactly there.
        rows_ = std::move(rows);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows_ = std::move(rows);
        endInsertRows();
    } else {
        rows_ = std::move(rows);
    }
    const int kept = std::min(before, after);  // rows that stood before and still stand
    if (kept > 0) emit dataChanged(index(0, 0), index(kept - 1, kColumns - 1), {Qt::DisplayRole});
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns) return {};
    if (role == Qt::DisplayRole || role == PlainTextRole || role == Qt::AccessibleTextRole) {
        const QString text = QString::fromStdString(cellText(row(index.row()), index.column()));
        return role == Qt::DisplayRole && isolated_ ? isolatedLeftToRight(text) : text;
    }
    if (role == ShownValueRole) {
        const std::string value = shownValue(row(index.row()), index.column());
        // An invalid variant, not an empty string, marks a cell without a number.
        return value.empty() ? QVariant() : QVariant(QString::fromStdString(value));
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
    if (role == Qt::DisplayRole) return header_[section];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const {
    // Cells can be selected but carry no editable flag.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
