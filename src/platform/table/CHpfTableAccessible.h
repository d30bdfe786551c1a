// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace WQ {

class CBaseHighPerformanceTable;
class CBaseTableColumnCheckBoxDelegate;

/// What a screen reader sees of a high-performance table: a table of the visible columns with
/// one header row (the column titles) above the rows. A cell's name is its text; a cell of a
/// check column is checkable, checked as its box is, and toggles by its action as a click on
/// the box would.
///
/// Children are numbered row by row, the header row first: child `c` is the header of visible
/// column `c`, child `(row + 1) * columns + c` the cell of `row` in that column.
class CHpfTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CHpfTableAccessible(CBaseHighPerformanceTable* table);
    ~CHpfTableAccessible() override;

    /// Installs the factory that gives every high-performance table this interface (once per
    /// process) and connects the table's selection to the accessibility events.
    static void attach(CBaseHighPerformanceTable* table);
    /// The table's rows or columns were replaced: tells the screen reader (nothing when
    /// accessibility is off).
    static void notifyModelReset(CBaseHighPerformanceTable* table);
    /// Tells the screen reader that the current cell (current row, current column) has the
    /// focus, when the table has it; nothing when accessibility is off.
    static void notifyCurrentCell(CBaseHighPerformanceTable* table);
    /// The box of a model record in a check column changed; `record` -1 for every record.
    static void notifyCheckChanged(CBaseHighPerformanceTable* table, int columnId, int record);

    CBaseHighPerformanceTable* table() const;

    // QAccessibleInterface
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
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

    /// The id of the visible column at accessible column `column`; -1 outside.
    int columnIdAt(int column) const;
    /// The accessible column of a column id; -1 for a hidden or unknown column.
    int columnOf(int columnId) const;
    /// The check delegate of a column id; null when the column has none.
    CBaseTableColumnCheckBoxDelegate* checkDelegate(int columnId) const;

private:
    int childIndex(int row, int column) const { return (row + 1) * columnCount() + column; }
    void forgetCells();

    mutable QHash<int, QAccessible::Id> m_cells; ///< child index -> cached cell interface
};

} // namespace WQ
