// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CHpfTableAccessible.h"

#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <QCoreApplication>
#include <QPointer>

namespace WQ {

namespace {

/// One cell of a high-performance table, or a header cell (row -1). It names its column by id,
/// so a column moved or hidden later leaves it invalid rather than pointing elsewhere.
class CHpfCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface
{
public:
    CHpfCellAccessible(CBaseHighPerformanceTable* table, int row, int columnId)
        : m_pTable(table)
        , m_nRow(row)
        , m_nColumnId(columnId)
    {
    }

    int row() const { return m_nRow; }
    int columnId() const { return m_nColumnId; }

    // Row -1 is the header, so the header cells of a table without rows stay valid. The table
    // pointer is tested first because the later conditions read through it.
    bool isValid() const override
    {
        return m_pTable && m_nRow >= -1 && m_nRow < m_pTable->rowCount()
               && m_pTable->columnVisible(m_nColumnId);
    }
    // A cell is not a QObject of its own, so Qt can't find it by object; it is reached through the
    // id under which child() registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_pTable ? m_pTable->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_pTable.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override
    {
        return m_nRow < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    // Answers for the name only; an invalid cell, or a request for another kind of text, gets an
    // empty string.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        if (m_nRow < 0) {
            const QString title = m_pTable->columnTitle(m_nColumnId);
            // An untitled check column still says what it is for.
            if (title.isEmpty() && checkDelegate())
                return QCoreApplication::translate("WQ::CStandardHpfTable", "选择");
            return title;
        }
        return m_pTable->itemText(m_nRow, m_nColumnId);
    }

    // The table gives cell rectangles in its own coordinates, while accessibility works in screen
    // coordinates. Only the corner needs mapping, since the size stays the same.
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_nRow < 0 ? m_pTable->headerRect(m_nColumnId)
                                       : m_pTable->cellRect(m_nRow, m_nColumnId);
        return QRect(m_pTable->mapToGlobal(local.topLeft()), local.size());
    }

    // The state is worked out anew on each call, so a cached cell needs no update when checks,
    // selection or focus change. An invalid cell returns early, before anything is read through
    // the table pointer.
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QRect local = m_nRow < 0 ? m_pTable->headerRect(m_nColumnId)
                                       : m_pTable->cellRect(m_nRow, m_nColumnId);
        // Both rectangles are in the table's coordinates, so a cell scrolled wholly out of view
        // shares no area with the table and is reported as off screen.
        if (!m_pTable->rect().intersects(local) || !m_pTable->isVisible())
            st.invisible = st.offscreen = true;
        if (CBaseTableColumnCheckBoxDelegate* check = checkDelegate()) {
            const IBaseHpfTableModel* model = m_pTable->dataModel();
            if (m_nRow < 0) {
                const int keys = model ? model->keyCount() : 0;
                st.checkable = true;
                // The header box sums up the column by comparing checked keys with all keys: 5 of
                // 5 is checked, 3 of 5 is mixed and 0 of 5 is neither. The test for keys above
                // zero keeps an empty model from counting as fully checked.
                st.checked = keys > 0 && check->checkedCount() == keys;
                st.checkStateMixed = !st.checked && check->checkedCount() > 0;
            } else {
                // The delegate works with model records, not with rows, and the two differ once
                // the host has ordered the rows, so the row is translated first.
                const int record = m_pTable->rowID(m_nRow);
                // A record without a key slot, or one whose box is not shown, stays without
                // checkable, and actionNames then offers no toggle for it.
                if (model && model->keySlot(record) >= 0 && check->recordVisible(record)) {
                    st.checkable = true;
                    st.checked = check->recordChecked(record);
                    st.disabled = !check->recordEnabled(record);
                }
            }
        }
        if (m_nRow >= 0) {
            st.selectable = true;
            st.multiSelectable = m_pTable->flag().testFlag(TableFlag_MultiSelect);
            st.selected = m_pTable->isRowSelected(m_nRow);
            st.focusable = true;
            // Focus needs both the row and the column to match, so at most one cell of a row
            // claims it, although the whole row is selected.
            st.focused = m_pTable->hasFocus() && m_pTable->currentRow() == m_nRow
                         && m_pTable->currentColumnId() == m_nColumnId;
        }
        return st;
    }

    // The cast to the exact base class matters: with several bases each lies at its own address,
    // and the void pointer returned loses the type that would correct it.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // A column's header has its accessible column as child index, so columnIndex() can be
        // passed to child() directly. For a hidden column it is -1, child() returns null and the
        // list stays empty. A header cell has no header of its own.
        if (m_nRow >= 0)
            if (CHpfTableAccessible* iface = tableInterface())
                if (QAccessibleInterface* header = iface->child(columnIndex()))
                    cells.append(header);
        return cells;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Looked up on each call from the stored id, so the index follows the column when it is moved;
    // -1 when the column is hidden or the table is gone.
    int columnIndex() const override
    {
        CHpfTableAccessible* iface = tableInterface();
        return iface ? iface->columnOf(m_nColumnId) : -1;
    }
    int rowIndex() const override { return m_nRow; }
    bool isSelected() const override
    {
        return isValid() && m_nRow >= 0 && m_pTable->isRowSelected(m_nRow);
    }
    QAccessibleInterface* table() const override
    {
        return QAccessible::queryAccessibleInterface(m_pTable.data());
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override
    {
        QStringList names;
        if (state().checkable && !state().disabled)
            names << toggleAction();
        if (m_nRow >= 0 && isValid())
            names << setFocusAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        // With the focus set before the row is selected, the selection handler connected in
        // attach() can announce the new current cell; notifyCurrentCell does nothing while the
        // table lacks the focus. For a header this name falls through to the toggle test below and
        // is refused there.
        if (name == setFocusAction() && m_nRow >= 0) {
            m_pTable->setFocus(Qt::OtherFocusReason);
            m_pTable->selectRow(m_nRow);
            m_pTable->scrollToRow(m_nRow);
            return;
        }
        CBaseTableColumnCheckBoxDelegate* check = checkDelegate();
        if (name != toggleAction() || !check)
            return;
        // The same road as a click on the box, so the host hears of it as of a click.
        if (m_nRow < 0) {
            // The press is placed at the centre of the box as the delegate itself computes it for
            // this cell, so it follows the box wherever the delegate puts it.
            const QRect cell = m_pTable->headerRect(m_nColumnId);
            check->mousePressHeader(cell, check->boxRect(cell).center());
        } else {
            const QRect cell = m_pTable->cellRect(m_nRow, m_nColumnId);
            check->mousePressCell(m_nRow, cell, check->boxRect(cell).center());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    CHpfTableAccessible* tableInterface() const
    {
        // The static cast relies on tableFactory having made the table's interface. A null
        // interface stays null through the cast, so callers test the result.
        return static_cast<CHpfTableAccessible*>(
            QAccessible::queryAccessibleInterface(m_pTable.data()));
    }
    CBaseTableColumnCheckBoxDelegate* checkDelegate() const
    {
        // Null for a column with another kind of delegate, which is how the callers tell check
        // columns from the rest.
        return m_pTable ? dynamic_cast<CBaseTableColumnCheckBoxDelegate*>(
                   m_pTable->columnDelegate(m_nColumnId))
                        : nullptr;
    }

    // Becomes null by itself when the table is destroyed, so a cell that outlives its table turns
    // invalid instead of reading a dead widget.
    QPointer<CBaseHighPerformanceTable> m_pTable;
    int m_nRow;
    int m_nColumnId;
};

QAccessibleInterface* tableFactory(const QString& key, QObject* object)
{
    // Qt asks the factories for the object's class name and then for those of its base classes, so
    // a subclass of the table is served here as well. Null leaves other objects to other
    // factories.
    if (key == QLatin1String("WQ::CBaseHighPerformanceTable"))
        if (auto* table = qobject_cast<CBaseHighPerformanceTable*>(object))
            return new CHpfTableAccessible(table);
    return nullptr;
}

} // namespace

CHpfTableAccessible::CHpfTableAccessible(CBaseHighPerformanceTable* table)
    : QAccessibleWidget(table, QAccessible::Table)
{
}

CHpfTableAccessible::~CHpfTableAccessible()
{
    // The cells are held by Qt's accessibility cache under their ids, not as children of this
    // object, so they have to be deleted here or they would outlive the table's interface.
    forgetCells();
}

// Call it once for a table: the factory is installed a single time through the static, but each
// call adds another connection, and a second one would report every selection change twice. With
// the table as context, the connection ends when the table is destroyed.
void CHpfTableAccessible::attach(CBaseHighPerformanceTable* table)
{
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    Q_UNUSED(installed)
    QObject::connect(table, &IBaseTable::sigSelectionChanged, table, [table] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent selection(table, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&selection);
        notifyCurrentCell(table);
    });
}

void CHpfTableAccessible::notifyCurrentCell(CBaseHighPerformanceTable* table)
{
    if (!table || !QAccessible::isActive() || !table->hasFocus())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    // The event is built from the cell's interface, as there is no object behind a cell to name.
    // focusChild() gives null when there is no current cell in a visible column, and nothing is
    // sent.
    if (QAccessibleInterface* cell = iface ? iface->focusChild() : nullptr) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void CHpfTableAccessible::notifyModelReset(CBaseHighPerformanceTable* table)
{
    if (!table || !QAccessible::isActive())
        return;
    // Qt hands this event to the table interface's modelChange() too, which drops the cached
    // cells, so a reset must be told through here and not merely by a repaint.
    QAccessibleTableModelChangeEvent event(table, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void CHpfTableAccessible::notifyCheckChanged(CBaseHighPerformanceTable* table, int columnId,
                                             int record)
{
    if (!table || !QAccessible::isActive())
        return;
    auto* iface = static_cast<CHpfTableAccessible*>(QAccessible::queryAccessibleInterface(table));
    // A hidden or unknown column has no accessible index, so its changes are not reported.
    const int column = iface ? iface->columnOf(columnId) : -1;
    if (column < 0)
        return;
    // A record shows in the row of its own index unless the host ordered the rows; a change
    // whose rows are not known at once is told as a change of the whole column.
    const int row = record >= 0 && table->rowID(record) == record ? record : -1;
    if (row < 0) {
        QAccessibleTableModelChangeEvent event(table,
                                               QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(0);
        event.setLastRow(table->rowCount() - 1);
        event.setFirstColumn(column);
        event.setLastColumn(column);
        QAccessible::updateAccessibility(&event);
        return;
    }
    // In a state change event the set flags name what changed, not the new value; the reader then
    // asks the cell, whose state() reads the box live.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(table, changed);
    // The child number must follow the same layout child() decodes: with 4 visible columns, row 2
    // and column 1 give (2 + 1) * 4 + 1 = 13.
    event.setChild(iface->childIndex(row, column));
    QAccessible::updateAccessibility(&event);
}

CBaseHighPerformanceTable* CHpfTableAccessible::table() const
{
    // The constructor accepts no other kind of widget, which makes the static cast valid.
    return static_cast<CBaseHighPerformanceTable*>(widget());
}

QAccessible::Role CHpfTableAccessible::role() const
{
    return QAccessible::Table;
}

QAccessible::State CHpfTableAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.focusable = true;
    return st;
}

QString CHpfTableAccessible::text(QAccessible::Text t) const
{
    return QAccessibleWidget::text(t);
}

// Walks the columns in display order and counts the visible ones. With ids 7, 3, 5 in that order
// and 3 hidden, column 0 is id 7 and column 1 is id 5. A negative column matches nothing and ends
// at -1.
int CHpfTableAccessible::columnIdAt(int column) const
{
    const CBaseHighPerformanceTable* t = table();
    int seen = 0;
    for (int position = 0; position < t->columnCount(); ++position) {
        const int id = t->columnID(position);
        if (!t->columnVisible(id))
            continue;
        if (seen++ == column)
            return id;
    }
    return -1;
}

// The inverse of columnIdAt: counts the visible columns before the id's position. With ids 7, 3, 5
// and 3 hidden, id 5 stands at position 2 with one visible column before it, so the result is 1.
int CHpfTableAccessible::columnOf(int columnId) const
{
    const CBaseHighPerformanceTable* t = table();
    if (!t->columnVisible(columnId))
        return -1;
    int column = 0;
    const int position = t->columnPosition(columnId);
    for (int p = 0; p < position; ++p)
        column += t->columnVisible(t->columnID(p)) ? 1 : 0;
    return column;
}

CBaseTableColumnCheckBoxDelegate* CHpfTableAccessible::checkDelegate(int columnId) const
{
    return dynamic_cast<CBaseTableColumnCheckBoxDelegate*>(table()->columnDelegate(columnId));
}

// The extra row is the header, so a table with 4 visible columns and no rows still has 4 children.
int CHpfTableAccessible::childCount() const
{
    return (rowCount() + 1) * columnCount();
}

// Returns the cached cell or makes one on demand. With no visible column childCount() is 0, so the
// guard returns before the divisions below.
QAccessibleInterface* CHpfTableAccessible::child(int index) const
{
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount())
        return nullptr;
    // Undoes childIndex: with 4 columns, index 13 gives row 13 / 4 - 1 = 2 and column 13 % 4 = 1,
    // while indexes 0 to 3 give row -1, the header.
    const int row = index / columns - 1;
    const int columnId = columnIdAt(index % columns);
    // The same index can come to mean another cell: 9 is row 1, column 1 with 4 columns, but row
    // 2, column 0 with 3. A hit therefore counts only if both row and column id agree.
    auto it = m_cells.constFind(index);
    if (it != m_cells.constEnd()) {
        auto* cell = static_cast<CHpfCellAccessible*>(QAccessible::accessibleInterface(*it));
        if (cell && cell->row() == row && cell->columnId() == columnId)
            return cell;
        // Columns moved or were hidden since: the cached cell names another place.
        QAccessible::deleteAccessibleInterface(*it);
        m_cells.erase(it);
    }
    auto* cell = new CHpfCellAccessible(table(), row, columnId);
    // Registering hands the cell to Qt's cache, which owns it from then on; the hash keeps just
    // the id, and the cell must be deleted through that id.
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int CHpfTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // An interface that is not one of these cells, or a cell that has become invalid, is answered
    // with -1.
    const auto* cell = dynamic_cast<const CHpfCellAccessible*>(child);
    if (!cell || !cell->isValid())
        return -1;
    const int column = columnOf(cell->columnId());
    return column < 0 ? -1 : childIndex(cell->row(), column);
}

QAccessibleInterface* CHpfTableAccessible::childAt(int x, int y) const
{
    // Takes a screen position. The header is tested before the rows, and its child index is simply
    // the column because the header row comes first.
    const CBaseHighPerformanceTable* t = table();
    const QPoint local = t->mapFromGlobal(QPoint(x, y));
    const int columnId = t->columnAt(local);
    const int column = columnOf(columnId);
    if (column < 0)
        return nullptr;
    if (t->headerRect(columnId).contains(local))
        return child(column);
    const int row = t->rowAt(local);
    return row < 0 ? nullptr : cellAt(row, column);
}

QAccessibleInterface* CHpfTableAccessible::focusChild() const
{
    const int row = table()->currentRow();
    const int column = columnOf(table()->currentColumnId());
    // While the table lacks the focus no cell is given, even if there is a current one.
    return row >= 0 && column >= 0 && table()->hasFocus() ? cellAt(row, column) : nullptr;
}

void* CHpfTableAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* CHpfTableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* CHpfTableAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* CHpfTableAccessible::cellAt(int row, int column) const
{
    // The column has to be checked as well as the row: with 4 columns, row 0 and column 4 would
    // give index 8, which is row 1, column 0. Row -1 is refused, so headers are reached through
    // child().
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(childIndex(row, column));
}

int CHpfTableAccessible::columnCount() const
{
    const CBaseHighPerformanceTable* t = table();
    int count = 0;
    for (int position = 0; position < t->columnCount(); ++position)
        count += t->columnVisible(t->columnID(position)) ? 1 : 0;
    return count;
}

int CHpfTableAccessible::rowCount() const
{
    return table()->rowCount();
}

int CHpfTableAccessible::selectedCellCount() const
{
    // Selection goes by whole rows, so 3 selected rows with 4 visible columns make 12 cells.
    return selectedRowCount() * columnCount();
}

int CHpfTableAccessible::selectedColumnCount() const
{
    return 0;
}

int CHpfTableAccessible::selectedRowCount() const
{
    return int(table()->selectedCount());
}

QString CHpfTableAccessible::columnDescription(int column) const
{
    const int id = columnIdAt(column);
    return id < 0 ? QString() : table()->columnTitle(id);
}

QString CHpfTableAccessible::rowDescription(int) const
{
    return QString();
}

QList<QAccessibleInterface*> CHpfTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    // Each cell is created and cached through cellAt, so the cost grows with selected rows times
    // visible columns.
    const int columns = columnCount();
    for (int row : table()->selectedRows())
        for (int column = 0; column < columns; ++column)
            cells.append(cellAt(row, column));
    return cells;
}

QList<int> CHpfTableAccessible::selectedColumns() const
{
    return {};
}

QList<int> CHpfTableAccessible::selectedRows() const
{
    QList<int> rows;
    for (int row : table()->selectedRows())
        rows.append(row);
    return rows;
}

bool CHpfTableAccessible::isColumnSelected(int) const
{
    return false;
}

bool CHpfTableAccessible::isRowSelected(int row) const
{
    return table()->isRowSelected(row);
}

bool CHpfTableAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    CBaseHighPerformanceTable* t = table();
    // A multi-select table takes the row through selectRows with the same flag that unselectRow
    // uses to put its kept rows back.
    if (t->flag().testFlag(TableFlag_MultiSelect))
        t->selectRows(row, row, true);
    else
        t->selectRow(row);
    return true;
}

bool CHpfTableAccessible::selectColumn(int)
{
    return false;
}

bool CHpfTableAccessible::unselectRow(int row)
{
    CBaseHighPerformanceTable* t = table();
    if (!t->isRowSelected(row))
        return false;
    // The toolkit selects ranges; taking one row out is keeping the others.
    const std::set<int> rows = t->selectedRows();
    // The rows were copied before this call because it empties the selection they came from. With
    // 2, 5 and 6 selected, taking out 5 clears all three and then selects 2 and 6 again.
    t->clearSelection();
    for (int kept : rows)
        if (kept != row)
            t->selectRows(kept, kept, true);
    return true;
}

bool CHpfTableAccessible::unselectColumn(int)
{
    return false;
}

void CHpfTableAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // A cell reads its texts and states live, so changed data leaves it standing: a screen
    // reader may still be asking the cell it was just told of (a check that follows the
    // selection changes data on every arrow key). Rows or columns that came or went move the
    // places the cells name.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetCells();
}

// Deleting by id destroys the cells, so cell pointers handed out earlier must not be used
// afterwards. The hash is emptied with them, as its ids no longer name live cells.
void CHpfTableAccessible::forgetCells()
{
    for (QAccessible::Id id : qAsConst(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

} // namespace WQ
