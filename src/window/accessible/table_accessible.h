#pragma once

#include <QAccessibleObject>
#include <QHash>
#include <QItemSelectionModel>
#include <QPair>

class QTableView;

// A table view with a row of column headers, as assistive tools read it: the table, its
// header cells and its cells, each where it is drawn, in screen coordinates, in either layout
// direction (Qt 6.4's own table reports the headers of a right-to-left table at unmirrored
// places). Children are numbered as the view numbers them in its focus and selection events:
// the corner and the column headers first, then each row, its row header first. A cell is
// named by the model's accessible text, or by its display text where it gives none.
class TableAccessible : public QAccessibleObject, public QAccessibleTableInterface {
  public:
    explicit TableAccessible(QTableView* view);
    ~TableAccessible() override;

    // QAccessibleInterface
    bool isValid() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The header cell of COLUMN, or nullptr.
    QAccessibleInterface* columnHeader(int column) const;

  private:
    QTableView* view() const;
    // The child at ROW and COLUMN (-1 for the headers), made by MAKE the first time.
    template <typename Make>
    QAccessibleInterface* cached(int row, int column, Make make) const;
    // Deletes the child IT names and moves IT on.
    void forget(QHash<QPair<int, int>, QAccessible::Id>::iterator& it) const;
    // Forgets every child whose place has moved or gone.
    void dropStaleCells() const;
    // Selects or deselects a whole row (Horizontal) or column (Vertical) INDEX, where the view
    // lets the user select at all.
    bool selectLine(Qt::Orientation line, int index, QItemSelectionModel::SelectionFlags how);

    // The children made so far, both ways round.
    mutable QHash<QPair<int, int>, QAccessible::Id> children_;
    mutable QHash<QAccessible::Id, QPair<int, int>> places_;
};
