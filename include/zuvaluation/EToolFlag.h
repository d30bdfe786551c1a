// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <QFlags>
#include <QObject>

namespace zuvaluation {

// The flags are known to the meta-object system, so that Qt Designer edits a tool bar's flags
// by name and .ui files store them as names.
Q_NAMESPACE_EXPORT(ZUVALUATION_EXPORT)

/// The groups of the title tool bar, one bit each. The bar lays its buttons out in ascending
/// flag order; bits above ToolNextVoucher mean nothing to it.
enum EToolFlag {
    ToolQuery = 0x0001,        ///< label, filter box and query button
    ToolAdd = 0x0002,          ///< "新增"
    ToolCopy = 0x0004,         ///< "复制"
    ToolModify = 0x0008,       ///< "修改"
    ToolDelete = 0x0010,       ///< "删除"
    ToolAudit = 0x0020,        ///< "审核"
    ToolReverseAudit = 0x0040, ///< "反审核"
    ToolDataSource = 0x0080,   ///< "数据源配置"
    ToolPrint = 0x0100,        ///< "打印"
    ToolExport = 0x0200,       ///< "导出"
    ToolSort = 0x0400,         ///< "排序"
    ToolSave = 0x0800,         ///< "保存", hidden until the host shows it
    ToolLastVoucher = 0x1000,  ///< "上一张凭证"
    ToolNextVoucher = 0x2000,  ///< "下一张凭证"
};
Q_DECLARE_FLAGS(EToolFlags, EToolFlag)
Q_FLAG_NS(EToolFlags)

} // namespace zuvaluation

Q_DECLARE_OPERATORS_FOR_FLAGS(zuvaluation::EToolFlags)
