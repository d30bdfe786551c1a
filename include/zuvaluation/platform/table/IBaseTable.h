// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/table/CRowSelection.h>
#include <zuvaluation/platform/table/WQTableTypes.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QList>
#include <QString>

#include <set>

class QAction;
class QMenu;

namespace WQ {

/// What every table of the toolkit has: an id, behaviour flags, a context menu made of
/// built-in entries and the host's actions, and the selected rows with the keyboard that moves
/// them. The shape of the table (rows, columns, texts, geometry) comes from the derived class.
///
/// Keys: Up, Down, Page Up, Page Down, Home and End move the current row and select it alone,
/// or, with Shift, select from the anchor row to it; Ctrl+A selects every row. Multiple
/// selection needs TableFlag_MultiSelect.
class ZUVALUATION_PLATFORM_EXPORT IBaseTable : public CBaseWidget
{
    Q_OBJECT
public:
    /// `id` is the table's toolkit id.
    IBaseTable(int id, QWidget* parent);
    ~IBaseTable() override;

    /// The toolkit id given at construction.
    int id() const { return m_nID; }

    /// The behaviour flags.
    EBaseTableFlags flag() const { return m_flags; }
    /// Replaces the behaviour flags and repaints.
    void setFlag(EBaseTableFlags flags);
    /// The context-menu flags.
    EBaseTableMenuFlags menuFlag() const { return m_menuFlags; }
    /// Replaces the context-menu flags.
    void setMenuFlag(EBaseTableMenuFlags flags);

    /// Adds an entry for the host to the context menu and returns its action (owned by the
    /// table); its `triggered` signal tells the host. Shown under TableMenu_HostActions.
    QAction* addMenuAction(const QString& text);
    /// The actions added with addMenuAction, in order.
    QList<QAction*> menuActions() const { return m_menuActions; }
    /// Builds the context menu the user gets at `pos` (widget coordinates); the caller owns it.
    QMenu* createContextMenu(const QPoint& pos);

    /// The number of rows.
    virtual int rowCount() const = 0;
    /// The number of columns, hidden ones included.
    virtual int columnCount() const = 0;
    /// The id of the column at a display position; -1 outside.
    virtual int columnID(int position) const = 0;
    /// Whether a column is shown; false for an unknown id.
    virtual bool columnVisible(int columnId) const = 0;
    /// The text of a cell; empty for a row or column outside the table.
    virtual QString itemText(int row, int columnId) const = 0;

    /// The selected row the user acted on last (the current row) when it is selected, else
    /// the lowest selected row; -1 when no row is selected.
    int selectedRow() const;
    /// Every selected row, ascending.
    std::set<int> selectedRows() const { return m_selection.rows(); }
    /// Whether a row is selected.
    bool isRowSelected(int row) const { return m_selection.contains(row); }
    /// How many rows are selected.
    long long selectedCount() const { return m_selection.count(); }
    /// The selection itself, as ranges of rows.
    const CRowSelection& selection() const { return m_selection; }
    /// The current row (where the keyboard moves from); -1 for none.
    int currentRow() const { return m_nCurrentRow; }
    /// Selects one row alone and makes it current; -1 or a row outside clears the selection.
    void selectRow(int row);
    /// Selects the rows from `first` to `last` (within the table), keeping others when `add`.
    void selectRows(int first, int last, bool add);
    /// Selects every row.
    void selectAll();
    /// Selects nothing.
    void clearSelection();

Q_SIGNALS:
    /// The selection changed, by the user or by a call.
    void sigSelectionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    /// Adds the built-in entries the menu flags ask for, for the cell at `row` and
    /// `columnId` (either may be -1); nothing here.
    virtual void fillStandardMenu(QMenu* menu, int row, int columnId);
    /// The row at a point in widget coordinates; -1 for none.
    virtual int rowAt(const QPoint& pos) const = 0;
    /// The column id at a point in widget coordinates; -1 for none.
    virtual int columnAt(const QPoint& pos) const = 0;
    /// Scrolls so that a row is on screen.
    virtual void scrollToRow(int row) = 0;
    /// How many rows a page holds.
    virtual int pageRowCount() const = 0;
    /// The user changed the selection; `row` is the row clicked or moved to, `toggled` true
    /// when Ctrl toggled it, `columnId` the column clicked (-1 for keys). Nothing here.
    virtual void userChangedSelection(int row, bool toggled, int columnId);

    /// Applies a click on `row` with the given modifiers as the user's selection change.
    void clickRow(int row, Qt::KeyboardModifiers modifiers, int columnId);
    /// Makes `row` current; `extend` selects from the anchor to it, otherwise it alone.
    void moveCurrent(int row, bool extend);
    /// Forgets the selection of rows that no longer exist, after the rows changed.
    void rowsChanged();
    /// Marks the selection changed: repaints and tells the host.
    void selectionTouched();

    CRowSelection m_selection;
    int m_nCurrentRow = -1;
    int m_nAnchorRow = -1;

private:
    int m_nID;
    EBaseTableFlags m_flags;
    EBaseTableMenuFlags m_menuFlags;
    QList<QAction*> m_menuActions;
};

} // namespace WQ
