// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>

namespace WQ {

/// The standard high-performance table of the client's list panels: the high-performance
/// table with the built-in context-menu entries that its menu flags choose (copy the cell,
/// select all or none, jump to the top or bottom, hide, show and fit columns) above the host's
/// own entries.
class ZUVALUATION_PLATFORM_EXPORT CStandardHpfTable : public CBaseHighPerformanceTable
{
    Q_OBJECT
public:
    /// `id` is the table's toolkit id; `menuFlags` chooses the context-menu entries.
    CStandardHpfTable(int id, QWidget* parent, EBaseTableMenuFlags menuFlags);
    ~CStandardHpfTable() override;

protected:
    void fillStandardMenu(QMenu* menu, int row, int columnId) override;

private:
    void fitColumn(int columnId);
};

} // namespace WQ
