/*
 * Presents a QTableView to assistive tools as a table whose cells, header cells and corner are
 * objects made on first request and then reused. A request by child number, by row and column or
 * by screen point ends in cached(), which registers a new object with QAccessible and notes it in
 * two maps: children_ from place to id, places_ from id to place. The two maps must change
 * together. The objects hold no copied data but ask the view and its model each time. When the
 * model changes, dropStaleCells() discards the objects that no longer match their place.
 */
#include "table_accessible.h"

#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

namespace {

// Children look their table up by its view each time instead of keeping a pointer to it, so a view
// that is gone gives null here, not a dangling parent.
QAccessibleInterface* tableOf(QTableView* view) {
    return view != nullptr ? QAccessible::queryAccessibleInterface(view) : nullptr;
}

// The part of the view's viewport that it shows, in screen coordinates.
QRect shownArea(const QTableView* view) {
    // The viewport leaves out the headers and scroll bars, so a cell scrolled beneath a header
    // doesn't count as shown.
    const QWidget* viewport = view->viewport();
    return QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
}

// One header cell: a column's, or a row's (the grid hides its row headers, but the view counts
// them when it numbers its children), at the place its header draws it.
class HeaderCellAccessible : public QAccessibleInterface {
  public:
    // The section is the model's column or row number, not its drawn position, so the cell follows
    // its column when the user drags it elsewhere.
    HeaderCellAccessible(QTableView* view, Qt::Orientation orientation, int section)
        : view_(view), orientation_(orientation), section_(section) {}

    bool isValid() const override {
        // The view's pointer clears itself when the view is destroyed, and the model can shrink
        // after the cell was made: section 4 is valid among 5 columns and no longer among 4.
        // dropStaleCells() relies on this answer to discard header cells.
        if (view_ == nullptr || view_->model() == nullptr || section_ < 0) return false;
        const QAbstractItemModel* model = view_->model();
        return section_ < (orientation_ == Qt::Horizontal ? model->columnCount(view_->rootIndex())
                                                          : model->rowCount(view_->rootIndex()));
    }
    // No QObject stands behind the cell, so no object's destruction disposes of it; the table
    // deletes it by its id.
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        const QAbstractItemModel* model = view_->model();
        if (kind == QAccessible::Name) {
            const QVariant name = model->headerData(section_, orientation_, Qt::AccessibleTextRole);
            // A valid value counts even if its text is empty; the title on display is used only
            // when the model gives no accessible text.
            return name.isValid() ? name.toString()
                                  : model->headerData(section_, orientation_).toString();
        }
        if (kind == QAccessible::Description)
            return model->headerData(section_, orientation_, Qt::AccessibleDescriptionRole)
                .toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QHeaderView* header = this->header();
        // The viewport position is the drawn one: mirrored in a right-to-left header.
        const int start = header->sectionViewportPosition(section_);
        const int size = header->sectionSize(section_);
        const QWidget* area = header->viewport();
        // The header's viewport supplies the other dimension: a column's cell takes its full
        // height, a row's its full width.
        const QRect local = orientation_ == Qt::Horizontal ? QRect(start, 0, size, area->height())
                                                           : QRect(0, start, area->width(), size);
        return QRect(area->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QWidget* area = header()->viewport();
        // Two separate cases: the whole header is hidden, or the section is scrolled out of the
        // header's viewport. A section that shows in part still counts as visible.
        if (!area->isVisible() ||
            !QRect(area->mapToGlobal(QPoint(0, 0)), area->size()).intersects(rect()))
            state.invisible = true;
        return state;
    }
    QAccessibleInterface* parent() const override { return tableOf(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QWindow* window() const override {
        return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
    }

    int section() const { return section_; }

  private:
    QHeaderView* header() const {
        return orientation_ == Qt::Horizontal ? view_->horizontalHeader() : view_->verticalHeader();
    }

    // Clears itself when the view is destroyed, as assistive tools may ask about the cell after
    // that.
    QPointer<QTableView> view_;
    Qt::Orientation orientation_;
    int section_;
};

// The button in the corner between the two headers, which selects every cell.
class CornerAccessible : public QAccessibleInterface {
  public:
    explicit CornerAccessible(QTableView* view) : view_(view) {}

    // Valid even while there is no corner to see: the corner is child 0 of the table, and the
    // numbers of the other children count on it. A corner that can't be seen is reported through
    // state() instead.
    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QHeaderView* rows = view_->verticalHeader();
        const QHeaderView* columns = view_->horizontalHeader();
        if (rows->isHidden() || columns->isHidden()) return {};
        // The left edge and width come from the row header, the top and height from the column
        // header. A row header 30 wide and a column header 24 high give a corner of 30 × 24, on
        // whichever side the row header stands.
        return QRect(view_->mapToGlobal(QPoint(rows->x(), columns->y())),
                     QSize(rows->width(), columns->height()));
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid() || !view_->isCornerButtonEnabled() || view_->verticalHeader()->isHidden() ||
            view_->horizontalHeader()->isHidden())
            state.invisible = true;
        return state;
    }
    QAccessibleInterface* parent() const override { return tableOf(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  private:
    QPointer<QTableView> view_;
};

// One cell of the table.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
  public:
    // The index is kept as a persistent one, which the model updates as rows come and go. The cell
    // thus stays with its data, not with the place it was made for, and the table compares the two
    // to find stale cells.
    CellAccessible(QTableView* view, const QModelIndex& index) : view_(view), index_(index) {}

    bool isValid() const override {
        return view_ != nullptr && view_->model() != nullptr && index_.isValid();
    }
    QObject* object() const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts matter: each base class lies at its own address in the object, and the caller
        // turns the untyped pointer straight into the interface it asked for.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) {
            // A model that gives an accessible text, even an empty one, has said what is read.
            const QVariant name = index_.data(Qt::AccessibleTextRole);
            return name.isValid() ? name.toString() : index_.data(Qt::DisplayRole).toString();
        }
        if (kind == QAccessible::Description)
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The view gives this in its viewport's coordinates, so it must be mapped through the
        // viewport; mapping through the view would be off by the headers' size.
        const QRect cell = view_->visualRect(index_);
        if (cell.isNull()) return {};
        return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        // A cell in a hidden row or column has a null rectangle, which intersects nothing, so it
        // comes out as invisible too.
        if (!shownArea(view_).intersects(rect())) state.invisible = true;
        const QItemSelectionModel* selection = view_->selectionModel();
        if (selection != nullptr && selection->isSelected(index_)) state.selected = true;
        // Marks the view's current cell, whether or not the view itself has the keyboard focus.
        if (selection != nullptr && selection->currentIndex() == index_) state.focused = true;
        if (index_.flags() & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            if (view_->selectionMode() == QAbstractItemView::MultiSelection)
                state.multiSelectable = true;
            if (view_->selectionMode() == QAbstractItemView::ExtendedSelection)
                state.extSelectable = true;
        }
        return state;
    }
    QAccessibleInterface* parent() const override { return tableOf(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QWindow* window() const override {
        return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
    }

    // QAccessibleTableCellInterface
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The cast isn't checked: the interface registered for the view has to be a
        // TableAccessible. Going through its columnHeader() returns the same object that child()
        // gives for that header, not a second one.
        auto* table = static_cast<TableAccessible*>(tableOf(view_));
        QAccessibleInterface* header =
            table != nullptr ? table->columnHeader(columnIndex()) : nullptr;
        return header != nullptr ? QList<QAccessibleInterface*>{header}
                                 : QList<QAccessibleInterface*>{};
    }
    // A cell names no row header, although child() does make objects for the row headers to keep
    // the numbering whole.
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    bool isSelected() const override {
        return isValid() && view_->selectionModel() != nullptr &&
               view_->selectionModel()->isSelected(index_);
    }
    QAccessibleInterface* table() const override { return tableOf(view_); }

    // QAccessibleActionInterface: selecting the cell, as a click would.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override {
        // A tool may hold the cell for long, so the action is checked against the present view and
        // model; an unknown action does nothing.
        if (action != toggleAction() || !isValid() || view_->selectionModel() == nullptr) return;
        // A selected cell is taken out and the others stay; an unselected one replaces the whole
        // selection. With three cells selected, acting on one of them leaves two, and acting on a
        // fourth leaves only that one.
        view_->selectionModel()->select(index_, isSelected() ? QItemSelectionModel::Deselect
                                                             : QItemSelectionModel::ClearAndSelect);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Where the cell's data stands now; invalid once its row or column was removed.
    QModelIndex index() const { return index_; }

  private:
    QPointer<QTableView> view_;
    QPersistentModelIndex index_;
};

// The view numbers its children row by row, the header row first, each row beginning with its
// row header: (row + 1) × (columns + 1) + column + 1, with -1 for the header row and column.
constexpr int kHeaders = -1;

}  // namespace

TableAccessible::TableAccessible(QTableView* view) : QAccessibleObject(view) {}

TableAccessible::~TableAccessible() {
    // The children have no QObject whose end would dispose of them, so the table deletes them
    // itself. An id that no longer leads to an interface was deleted already and is passed over.
    for (const QAccessible::Id id : std::as_const(children_)) {
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
    }
}

QTableView* TableAccessible::view() const { return static_cast<QTableView*>(object()); }

// The object is tested first, since view() is null once the table view is gone. A view without a
// model isn't valid either, and the counts below then give 0.
bool TableAccessible::isValid() const {
    return QAccessibleObject::isValid() && view()->model() != nullptr;
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

QAccessible::Role TableAccessible::role() const { return QAccessible::Table; }

QAccessible::State TableAccessible::state() const {
    QAccessible::State state;
    const QTableView* table = view();
    if (!table->isVisible()) state.invisible = true;
    if (table->focusPolicy() != Qt::NoFocus) state.focusable = true;
    if (table->hasFocus()) state.focused = true;
    if (!table->isEnabled()) state.disabled = true;
    return state;
}

QString TableAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) return view()->accessibleName();
    if (kind == QAccessible::Description) return view()->accessibleDescription();
    return {};
}

QRect TableAccessible::rect() const {
    return QRect(view()->mapToGlobal(QPoint(0, 0)), view()->size());
}

QAccessibleInterface* TableAccessible::parent() const {
    QObject* owner = view()->parent();
    // A view without a parent hangs directly under the application, so the tree has no loose end.
    return owner != nullptr ? QAccessible::queryAccessibleInterface(owner)
                            : QAccessible::queryAccessibleInterface(qApp);
}

// Returns the live object for a place, or calls MAKE, registers the result and notes it in both
// maps. MAKE runs only when nothing usable is there, so repeated requests get the same object and
// id. QAccessible holds the object from then on; callers must not delete it. Whether a cell still
// matches its place isn't checked here: cellAt() does that beforehand.
template <typename Make>
QAccessibleInterface* TableAccessible::cached(int row, int column, Make make) const {
    const QPair<int, int> key(row, column);
    if (const auto found = children_.constFind(key); found != children_.cend()) {
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(*found)) return known;
        // The id outlived its object. Its entry in places_ goes first, because the erase below
        // ends the iterator the id is read from.
        places_.remove(*found);
        children_.erase(found);
    }
    QAccessibleInterface* made = make();
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    children_.insert(key, id);
    places_.insert(id, key);
    return made;
}

// Drops one child from both maps and then deletes its object, so that neither map names a deleted
// object. IT moves on to the next entry, which lets a loop over children_ go on after the removal.
void TableAccessible::forget(QHash<QPair<int, int>, QAccessible::Id>::iterator& it) const {
    // Copied, as the id is still needed after the erase.
    const QAccessible::Id id = *it;
    places_.remove(id);
    it = children_.erase(it);
    if (QAccessible::accessibleInterface(id) != nullptr) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TableAccessible::columnHeader(int column) const {
    if (!isValid() || column < 0 || column >= columnCount()) return nullptr;
    // No check for staleness is needed: a header cell is tied to its section's number and reads
    // whatever column has that number now.
    return cached(kHeaders, column,
                  [&] { return new HeaderCellAccessible(view(), Qt::Horizontal, column); });
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
    if (!isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // Built under the view's root index, the same parent by which the rows and columns are
    // counted.
    const QModelIndex index = view()->model()->index(row, column, view()->rootIndex());
    // A cell made before the rows changed may stand for another place now.
    if (auto found = children_.find(QPair<int, int>(row, column)); found != children_.end()) {
        // The cast holds because both numbers are 0 or more here, and only cells are stored under
        // such keys; headers and the corner have a -1 in theirs. If a row is inserted above a cell
        // made for row 3, its index says row 4, so a request for row 3 discards it and makes
        // another.
        const auto* known = static_cast<CellAccessible*>(QAccessible::accessibleInterface(*found));
        if (known == nullptr || known->index() != index) forget(found);
    }
    return cached(row, column, [&] { return new CellAccessible(view(), index); });
}

// Turns a child's number back into its place, the reverse of indexOfChild(). With 3 columns each
// row takes 4 numbers: 0 is the corner, 2 the header of column 1 (2 / 4 - 1 = -1, 2 % 4 - 1 = 1),
// and 9 the cell in row 1, column 0 (9 / 4 - 1 = 1, 9 % 4 - 1 = 0).
QAccessibleInterface* TableAccessible::child(int index) const {
    if (!isValid() || index < 0 || index >= childCount()) return nullptr;
    const int perRow = columnCount() + 1;
    const int row = index / perRow - 1;
    const int column = index % perRow - 1;
    // Must come before the test for the header row, since columnHeader() refuses column -1.
    if (row == kHeaders && column == kHeaders)
        return cached(kHeaders, kHeaders, [&] { return new CornerAccessible(view()); });
    if (row == kHeaders) return columnHeader(column);
    if (column == kHeaders)
        return cached(row, kHeaders,
                      [&] { return new HeaderCellAccessible(view(), Qt::Vertical, row); });
    return cellAt(row, column);
}

int TableAccessible::childCount() const {
    // The header row and the row headers count even when they are hidden: 2 rows of 3 columns make
    // 3 × 4 = 12 children.
    return isValid() ? (rowCount() + 1) * (columnCount() + 1) : 0;
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || !isValid()) return -1;
    const auto found =
        places_.constFind(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
    // Not a child that this table made, or one that it has dropped since.
    if (found == places_.cend()) return -1;
    // Copied out of the map, not referred to: cellAt() below may change places_, after which FOUND
    // must not be used.
    const auto [row, column] = *found;
    // The model may have shrunk since the child was noted.
    if (row >= rowCount() || column >= columnCount()) return -1;
    // A cell stands where its model index is now.
    if (row != kHeaders && column != kHeaders && cellAt(row, column) != child) return -1;
    // Row 1, column 0 of 3 columns gives 2 × 4 + 0 + 1 = 9, which child() resolves to the same
    // cell.
    return (row + 1) * (columnCount() + 1) + column + 1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    if (!isValid()) return nullptr;
    const QPoint global(x, y);
    const QHeaderView* header = view()->horizontalHeader();
    // The column header is tried first, in its own viewport's coordinates; points elsewhere are
    // looked up among the cells.
    if (header->isVisible()) {
        const QPoint inHeader = header->viewport()->mapFromGlobal(global);
        if (header->viewport()->rect().contains(inHeader)) {
            const int column = header->logicalIndexAt(inHeader);
            // Beyond the last column the header has no section and answers -1.
            return column >= 0 ? columnHeader(column) : nullptr;
        }
    }
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(global));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

// Counts under the view's root index. The 0 for an invalid table makes the range checks elsewhere
// refuse every index.
int TableAccessible::columnCount() const {
    return isValid() ? view()->model()->columnCount(view()->rootIndex()) : 0;
}

int TableAccessible::rowCount() const {
    return isValid() ? view()->model()->rowCount(view()->rootIndex()) : 0;
}

QString TableAccessible::columnDescription(int column) const {
    // The title on display, whereas a header cell's name prefers the model's accessible text.
    return isValid() ? view()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString TableAccessible::rowDescription(int row) const {
    return isValid() ? view()->model()->headerData(row, Qt::Vertical).toString() : QString();
}

int TableAccessible::selectedCellCount() const {
    return isValid() && view()->selectionModel() != nullptr
               ? int(view()->selectionModel()->selectedIndexes().size())
               : 0;
}

// Counts only columns selected from top to bottom: three selected cells in a column of ten rows
// add nothing here, though they add 3 to selectedCellCount().
int TableAccessible::selectedColumnCount() const { return int(selectedColumns().size()); }

int TableAccessible::selectedRowCount() const { return int(selectedRows().size()); }

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    if (!isValid() || view()->selectionModel() == nullptr) return cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
        if (QAccessibleInterface* cell = cellAt(index.row(), index.column())) cells << cell;
    return cells;
}

QList<int> TableAccessible::selectedColumns() const {
    QList<int> columns;
    if (!isValid() || view()->selectionModel() == nullptr) return columns;
    // There is one index for each fully selected column, and only its column number matters.
    for (const QModelIndex& index : view()->selectionModel()->selectedColumns())
        columns << index.column();
    return columns;
}

QList<int> TableAccessible::selectedRows() const {
    QList<int> rows;
    if (!isValid() || view()->selectionModel() == nullptr) return rows;
    for (const QModelIndex& index : view()->selectionModel()->selectedRows()) rows << index.row();
    return rows;
}

bool TableAccessible::isColumnSelected(int column) const {
    return isValid() && view()->selectionModel() != nullptr &&
           view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
}

bool TableAccessible::isRowSelected(int row) const {
    return isValid() && view()->selectionModel() != nullptr &&
           view()->selectionModel()->isRowSelected(row, view()->rootIndex());
}

// Serves the four row and column requests: LINE is Horizontal for a row and Vertical for a column,
// HOW says whether to select or deselect. The result tells whether the request was passed on, not
// whether anything changed, so deselecting a row that wasn't selected gives true as well.
bool TableAccessible::selectLine(Qt::Orientation line, int index,
                                 QItemSelectionModel::SelectionFlags how) {
    QTableView* table = view();
    if (!isValid() || table->selectionModel() == nullptr ||
        table->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    const bool row = line == Qt::Horizontal;
    if (index < 0 || index >= (row ? rowCount() : columnCount())) return false;
    const QAbstractItemModel* model = table->model();
    const QModelIndex first = row ? model->index(index, 0) : model->index(0, index);
    const QModelIndex last =
        row ? model->index(index, columnCount() - 1) : model->index(rowCount() - 1, index);
    // The whole line goes in as one range from its first cell to its last, in one call instead of
    // one for each cell.
    table->selectionModel()->select(QItemSelection(first, last), how);
    return true;
}

bool TableAccessible::selectRow(int row) {
    // Replaces the selection rather than adding to it, so rows selected earlier are lost.
    return selectLine(Qt::Horizontal, row, QItemSelectionModel::ClearAndSelect);
}

bool TableAccessible::selectColumn(int column) {
    return selectLine(Qt::Vertical, column, QItemSelectionModel::ClearAndSelect);
}

bool TableAccessible::unselectRow(int row) {
    // Takes out this row alone; what is selected elsewhere stays.
    return selectLine(Qt::Horizontal, row, QItemSelectionModel::Deselect);
}

bool TableAccessible::unselectColumn(int column) {
    return selectLine(Qt::Vertical, column, QItemSelectionModel::Deselect);
}

// What the event says is not used: after any kind of change the whole cache is gone through.
void TableAccessible::modelChange(QAccessibleTableModelChangeEvent*) { dropStaleCells(); }

// Removes the children whose object is gone, whose section or index is no longer valid, or whose
// data moved. When row 2 is removed, its cells become invalid, and a cell made for row 3 now has
// an index in row 2, so it goes too. Nothing is made in exchange; cellAt() does that when next
// asked.
void TableAccessible::dropStaleCells() const {
    for (auto it = children_.begin(); it != children_.end();) {
        const auto [row, column] = it.key();
        const auto* known = QAccessible::accessibleInterface(*it);
        bool stale = known == nullptr || !known->isValid();
        // Header cells and the corner carry no model index, so for them being valid is enough. The
        // test also guards the cast below, which is right for cells only.
        if (!stale && row != kHeaders && column != kHeaders) {
            const QModelIndex index = static_cast<const CellAccessible*>(known)->index();
            stale = index.row() != row || index.column() != column;
        }
        if (stale) {
            // Moves the iterator on by itself; a further step here would skip an entry or run past
            // the end.
            forget(it);
        } else {
            ++it;
        }
    }
}
