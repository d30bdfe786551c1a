// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CBaseTableColumnDelegate.h>

namespace WQ {

CBaseTableColumnDelegate::CBaseTableColumnDelegate(int id)
    : m_nID(id)
{
}

CBaseTableColumnDelegate::~CBaseTableColumnDelegate() = default;

void CBaseTableColumnDelegate::setTable(CBaseHighPerformanceTable* table, int columnId)
{
    m_pTable = table;
    m_nColumnId = columnId;
}

void CBaseTableColumnDelegate::paintHeader(QPainter*, const QRect&) {}

bool CBaseTableColumnDelegate::mousePressCell(int, const QRect&, const QPoint&)
{
    // Leaves the press to the table, which then treats it as a click on the row.
    return false;
}

bool CBaseTableColumnDelegate::mousePressHeader(const QRect&, const QPoint&)
{
    return false;
}

void CBaseTableColumnDelegate::userSelectionChanged(int, bool) {}

void CBaseTableColumnDelegate::modelAboutToReset() {}

void CBaseTableColumnDelegate::modelReset() {}

void CBaseTableColumnDelegate::rowsChanged() {}

int CBaseTableColumnDelegate::preferredWidth() const
{
    return -1;
}

} // namespace WQ
