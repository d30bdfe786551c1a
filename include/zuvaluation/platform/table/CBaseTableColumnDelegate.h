// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QPoint>
#include <QRect>

#include <memory>

class QPainter;

namespace WQ {

class CBaseHighPerformanceTable;

/// Paints one column of a high-performance table in place of its texts and answers clicks in
/// it. A table owns the delegates installed in it (setColumnDelegate).
class ZUVALUATION_PLATFORM_EXPORT CBaseTableColumnDelegate
{
public:
    /// `id` is sent as p1 of the events the delegate delivers.
    explicit CBaseTableColumnDelegate(int id);
    virtual ~CBaseTableColumnDelegate();
    CBaseTableColumnDelegate(const CBaseTableColumnDelegate&) = delete;
    CBaseTableColumnDelegate& operator=(const CBaseTableColumnDelegate&) = delete;

    /// The id given at construction.
    int id() const { return m_nID; }
    /// The table the delegate is installed in; null before.
    CBaseHighPerformanceTable* table() const { return m_pTable; }
    /// The column id it paints; -1 before it is installed.
    int columnId() const { return m_nColumnId; }
    /// A token that expires when the delegate is destroyed. The table owns its delegates and
    /// deletes one it replaces, so whoever else keeps a pointer to a delegate holds this too
    /// and tests it before every use.
    std::weak_ptr<const void> guard() const { return m_guard; }

    /// Called by the table when it installs the delegate for a column.
    virtual void setTable(CBaseHighPerformanceTable* table, int columnId);
    /// Paints the cell of a row over the row's background.
    virtual void paintCell(QPainter* painter, const QRect& cell, int row, bool selected) = 0;
    /// Paints over the column's header cell after its title; nothing here.
    virtual void paintHeader(QPainter* painter, const QRect& cell);
    /// A left-button press in the cell of a row. Returns true when the delegate took the
    /// click, so that the selection stays as it is; false here.
    virtual bool mousePressCell(int row, const QRect& cell, const QPoint& pos);
    /// A left-button press in the header cell. Returns true when the delegate took it; false
    /// here.
    virtual bool mousePressHeader(const QRect& cell, const QPoint& pos);
    /// The user changed the selection (by a click in this column, or anywhere when the table
    /// has TableFlag_CheckFollowsSelection); `row` is the row clicked or moved to, `toggled`
    /// true when it was toggled with Ctrl. Nothing here.
    virtual void userSelectionChanged(int row, bool toggled);
    /// The table's records are about to be replaced and can still be read.
    virtual void modelAboutToReset();
    /// The table's records were replaced (or the table got another model, or none).
    virtual void modelReset();
    /// The rows shown changed (a host's row order was set or cleared); the records stayed.
    /// Nothing here.
    virtual void rowsChanged();
    /// The width the column wants; -1 for none.
    virtual int preferredWidth() const;

private:
    int m_nID;
    CBaseHighPerformanceTable* m_pTable = nullptr;
    int m_nColumnId = -1;
    std::shared_ptr<const int> m_guard = std::make_shared<const int>(0);
};

} // namespace WQ
