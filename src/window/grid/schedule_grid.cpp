/*
 * Sets up a read-only table view and turns its selection, keys and focus into clipboard copies, a
 * context menu, a focus rectangle and screen reader events. Copying starts from a key or the menu
 * and runs through selectedCells, which reduces the selection to one rectangle, with bottom below
 * top meaning empty. Printing is not done here: the menu emits the grid's signals. Focus is shown
 * by painting over the finished cells, so events that change it or move the cells also ask for a
 * repaint.
 */
#include "schedule_grid.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "schedule_copy.h"
#include "schedule_model.h"

namespace {

constexpr int kRowHeight = 24;
// Even, so that half of it in paintEvent is a whole pixel.
constexpr int kFocusLineWidth = 2;

}  // namespace

ScheduleGrid::ScheduleGrid(QWidget* parent) : QTableView(parent) {
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid for the next control
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // A click on a header selects nothing; a whole column is selected through its cells or with
    // Select All.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: palette(button); padding: 2px;"
        " border: none; border-right: 1px solid palette(mid); border-bottom: 1px solid "
        "palette(mid); }");
}

// Returns the default rectangle (top 0, bottom -1) when there is no model or no selection; callers
// test bottom against top to recognise it.
CopiedCells ScheduleGrid::selectedCells() const {
    const auto* model = this->model();
    const auto ranges = selectionModel() ? selectionModel()->selection() : QItemSelection{};
    if (model == nullptr || ranges.isEmpty()) return {};
    // The selection is contiguous: one rectangle.
    CopiedCells cells{ranges.front().top(), ranges.front().bottom(), ranges.front().left(),
                      ranges.front().right(), false};
    // Takes the bounds of the ranges, so one rectangle reported in pieces, such as rows 0 to 1 and
    // 2 to 3, comes out as rows 0 to 3.
    for (const auto& range : ranges) {
        cells.top = std::min(cells.top, range.top());
        cells.bottom = std::max(cells.bottom, range.bottom());
        cells.left = std::min(cells.left, range.left());
        cells.right = std::max(cells.right, range.right());
    }
    // With 4 rows, a selection of rows 0 to 3 takes the header along and one of rows 0 to 2 does
    // not. In a one-row grid every selection does.
    cells.withHeader = cells.top == 0 && cells.bottom == model->rowCount() - 1;
    return cells;
}

QString ScheduleGrid::selectionText() const {
    const CopiedCells cells = selectedCells();
    return model() != nullptr && cells.bottom >= cells.top ? tabSeparatedText(*model(), cells)
                                                           : QString();
}

void ScheduleGrid::copySelection() const {
    const CopiedCells cells = selectedCells();
    // The HTML form needs the rows' amounts, which a ScheduleModel alone provides. With another
    // model the clipboard gets empty text, although selectionText still works.
    const auto* schedule = qobject_cast<const ScheduleModel*>(model());
    if (schedule == nullptr || cells.bottom < cells.top) {
        QGuiApplication::clipboard()->setText({});  // nothing selected, nothing copied
        return;
    }
    // The clipboard takes ownership of the new data object.
    QGuiApplication::clipboard()->setMimeData(copiedCells(*schedule, cells));
}

// Copy is handled before the base class sees it, because QTableView's own handling would put just
// the current cell on the clipboard.
void ScheduleGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        // From the keyboard the menu opens at the current cell, or at the grid's corner.
        const QRect cell = visualRect(currentIndex());
        // An invalid current index gives an invalid rectangle, hence the fallback to the corner.
        // Both points are in viewport coordinates and need mapping to the screen.
        const QPoint at = cell.isValid() ? cell.bottomLeft() : QPoint(0, 0);
        showContextMenu(viewport()->mapToGlobal(at));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ScheduleGrid::contextMenuEvent(QContextMenuEvent* event) {
    showContextMenu(event->globalPos());
    event->accept();
}

// Built anew for each opening, so the enabled states reflect the selection and printable_ at that
// moment. The menu lives on the stack, and exec returns once it has closed.
void ScheduleGrid::showContextMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GridMenu"));
    QAction* copy = menu.addAction(tr("Copy"), this, &ScheduleGrid::copySelection);
    copy->setShortcut(QKeySequence::Copy);
    // Disabled without a selection, since copySelection would then replace the clipboard's content
    // with empty text.
    copy->setEnabled(selectionModel() != nullptr && selectionModel()->hasSelection());
    QAction* selectEverything = menu.addAction(tr("Select All"), this, &ScheduleGrid::selectAll);
    selectEverything->setShortcut(QKeySequence::SelectAll);
    menu.addSeparator();
    QAction* preview =
        menu.addAction(tr("Print Preview…"), this, &ScheduleGrid::printPreviewRequested);
    preview->setShortcut(printPreviewKeys());
    preview->setEnabled(printable_);
    QAction* print = menu.addAction(tr("Print…"), this, &ScheduleGrid::printRequested);
    print->setShortcut(QKeySequence::Print);
    print->setEnabled(printable_);
    // Some platforms hide shortcuts in context menus unless each action asks for them.
    for (QAction* action : menu.actions()) action->setShortcutVisibleInContextMenu(true);
    menu.exec(globalPosition);
}

void ScheduleGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!hasFocus()) return;
    // A scroll area's paint event belongs to its viewport, so the painter must open there and not
    // on the grid itself.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusLineWidth));
    // The pen is centred on the outline, so half its width would fall outside and be clipped. In a
    // viewport 100 pixels wide, an inset of 1 puts the left stroke on 0 to 2 and the right one on
    // 98 to 100.
    const int inset = kFocusLineWidth / 2;
    painter.drawRect(viewport()->rect().adjusted(inset, inset, -inset, -inset));
}

void ScheduleGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
    // The grid's own focus event names the table; the current cell follows it, once that
    // has gone out, so that a screen reader says where in the table the focus stands.
    QMetaObject::invokeMethod(this, &ScheduleGrid::announceCurrentCell, Qt::QueuedConnection);
}

// Runs later from the event loop, so the focus and the current cell are checked again: either may
// have changed since focusInEvent queued the call.
void ScheduleGrid::announceCurrentCell() {
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || !QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (table == nullptr || table->tableInterface() == nullptr) return;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (cell == nullptr) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The event goes out for the grid and names the cell by child number. The table interface
    // supplies that number, because header cells can count as children too.
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

// Repaints everything so that the rectangle drawn while focused disappears.
void ScheduleGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

// Scrolling moves the painted cells, the focus rectangle with them: draw it all anew.
void ScheduleGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (hasFocus()) viewport()->update();
}
