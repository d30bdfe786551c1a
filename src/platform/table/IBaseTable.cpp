// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/IBaseTable.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace WQ {

IBaseTable::IBaseTable(int id, QWidget* parent)
    : CBaseWidget(QStringLiteral("WQTable"), false, parent)
    , m_nID(id)
    , m_flags(TableFlag_MultiSelect | TableFlag_AlternateRows | TableFlag_GridLines
              | TableFlag_ResizeColumns | TableFlag_DragSelect)
    , m_menuFlags(TableMenu_HostActions)
{
    setFocusPolicy(Qt::StrongFocus);
}

IBaseTable::~IBaseTable() = default;

void IBaseTable::setFlag(EBaseTableFlags flags)
{
    m_flags = flags;
    // Leaving multi-select must not leave several rows selected, so one survives: the current row
    // if it is selected, else the selection's first.
    if (!(m_flags & TableFlag_MultiSelect) && m_selection.count() > 1) {
        const int keep = selectedRow();
        m_selection.selectOnly(keep);
        selectionTouched();
    }
    update();
}

void IBaseTable::setMenuFlag(EBaseTableMenuFlags flags)
{
    m_menuFlags = flags;
}

QAction* IBaseTable::addMenuAction(const QString& text)
{
    auto* action = new QAction(text, this);
    // The action belongs to the table and is reused in each menu, so deleting a menu leaves it
    // alive.
    m_menuActions.append(action);
    return action;
}

// The caller must delete the returned menu; its parent would otherwise keep it until the table
// goes.
QMenu* IBaseTable::createContextMenu(const QPoint& pos)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("tableContextMenu"));
    fillStandardMenu(menu, rowAt(pos), columnAt(pos));
    if ((m_menuFlags & TableMenu_HostActions) && !m_menuActions.isEmpty()) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addActions(m_menuActions);
    }
    return menu;
}

void IBaseTable::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    if (!menu->isEmpty())
        menu->exec(event->globalPos());
    delete menu;
    event->accept();
}

void IBaseTable::fillStandardMenu(QMenu*, int, int) {}

void IBaseTable::userChangedSelection(int, bool, int) {}

int IBaseTable::selectedRow() const
{
    // The current row can be unselected, for instance after Ctrl+click toggled it off.
    if (m_nCurrentRow >= 0 && m_selection.contains(m_nCurrentRow))
        return m_nCurrentRow;
    return m_selection.first();
}

void IBaseTable::selectionTouched()
{
    // Call this after the selection and current row are set, since directly connected slots read
    // them during the signal.
    update();
    Q_EMIT sigSelectionChanged();
}

void IBaseTable::selectRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        // An invalid row clears the selection but leaves the current and anchor rows as they were.
        clearSelection();
        return;
    }
    m_selection.selectOnly(row);
    m_nCurrentRow = m_nAnchorRow = row;
    selectionTouched();
}

void IBaseTable::selectRows(int first, int last, bool add)
{
    const int rows = rowCount();
    if (first > last)
        std::swap(first, last);
    first = std::max(first, 0);
    // With 10 rows, 7..20 becomes 7..9. A range wholly outside ends with first > last and selects
    // nothing, though without `add` the old selection is still cleared.
    last = std::min(last, rows - 1);
    if (!add)
        m_selection.clear();
    if (first <= last)
        m_selection.addRange(first, last);
    // Single selection keeps just the end of the range, so 2..5 selects row 5, even with `add`.
    if (!(m_flags & TableFlag_MultiSelect) && m_selection.count() > 1)
        m_selection.selectOnly(last);
    if (first <= last)
        m_nCurrentRow = m_nAnchorRow = last;
    selectionTouched();
}

void IBaseTable::selectAll()
{
    if (rowCount() == 0)
        return;
    if (!(m_flags & TableFlag_MultiSelect)) {
        // In single selection this picks the current row, or row 0 when there is none.
        selectRow(m_nCurrentRow >= 0 ? m_nCurrentRow : 0);
        return;
    }
    m_selection.setRange(0, rowCount() - 1);
    selectionTouched();
}

void IBaseTable::clearSelection()
{
    m_selection.clear();
    selectionTouched();
}

void IBaseTable::rowsChanged()
{
    const int rows = rowCount();
    // rowCount() must already give the new count. Row numbers below it stay selected, whatever
    // records they now show.
    m_selection.truncate(rows);
    if (m_nCurrentRow >= rows)
        m_nCurrentRow = -1;
    if (m_nAnchorRow >= rows)
        m_nAnchorRow = -1;
    selectionTouched();
}

void IBaseTable::clickRow(int row, Qt::KeyboardModifiers modifiers, int columnId)
{
    if (row < 0 || row >= rowCount())
        return;
    const bool multi = m_flags & TableFlag_MultiSelect;
    const bool ctrl = multi && (modifiers & Qt::ControlModifier);
    // Without an anchor, Shift is ignored and the click acts as a plain or Ctrl click.
    const bool shift = multi && (modifiers & Qt::ShiftModifier) && m_nAnchorRow >= 0;
    // The anchor stays put here, so repeated Shift clicks pivot on it: a click on 3, then Shift on
    // 7 and on 1, selects 3..7 and then 1..3.
    if (shift) {
        // Ctrl+Shift adds the range to what is selected; Shift alone replaces it.
        if (ctrl)
            m_selection.addRange(m_nAnchorRow, row);
        else
            m_selection.setRange(m_nAnchorRow, row);
    } else if (ctrl) {
        m_selection.toggle(row);
        m_nAnchorRow = row;
    } else {
        m_selection.selectOnly(row);
        m_nAnchorRow = row;
    }
    m_nCurrentRow = row;
    selectionTouched();
    // The flag is true just for a pure Ctrl toggle, not for Ctrl+Shift.
    userChangedSelection(row, ctrl && !shift, columnId);
}

void IBaseTable::moveCurrent(int row, bool extend)
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // Clamping here lets the key handler pass overshooting targets: Up on row 0 asks for -1 and
    // stays on 0.
    row = std::max(0, std::min(row, rows - 1));
    extend = extend && (m_flags & TableFlag_MultiSelect) && m_nAnchorRow >= 0;
    if (extend) {
        m_selection.setRange(m_nAnchorRow, row);
    } else {
        m_selection.selectOnly(row);
        m_nAnchorRow = row;
    }
    m_nCurrentRow = row;
    scrollToRow(row);
    selectionTouched();
    // A keyboard move has no clicked column, hence -1.
    userChangedSelection(row, false, -1);
}

void IBaseTable::keyPressEvent(QKeyEvent* event)
{
    // The keypad bit is dropped because Ctrl+A is compared exactly below; Ctrl+Shift+A still goes
    // to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int from = m_nCurrentRow;
    switch (event->key()) {
    case Qt::Key_Up:
        // With no current row, the first arrow or page key lands on row 0.
        moveCurrent(from < 0 ? 0 : from - 1, shift);
        break;
    case Qt::Key_Down:
        moveCurrent(from < 0 ? 0 : from + 1, shift);
        break;
    case Qt::Key_PageUp:
        moveCurrent(from < 0 ? 0 : from - pageRowCount(), shift);
        break;
    case Qt::Key_PageDown:
        moveCurrent(from < 0 ? 0 : from + pageRowCount(), shift);
        break;
    case Qt::Key_Home:
        moveCurrent(0, shift);
        break;
    case Qt::Key_End:
        moveCurrent(rowCount() - 1, shift);
        break;
    case Qt::Key_A:
        if (mods != Qt::ControlModifier) {
            CBaseWidget::keyPressEvent(event);
            return;
        }
        selectAll();
        break;
    default:
        CBaseWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace WQ
