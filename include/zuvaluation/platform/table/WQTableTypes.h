// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QFlags>

namespace WQ {

/// Entries of a table's context menu. A table shows the built-in entries whose flags it was
/// built with, then, under TableMenu_HostActions, the actions the host added.
enum EBaseTableMenuFlag {
    TableMenu_None = 0,
    TableMenu_CopyCell = 0x001,       ///< "复制单元格": the cell under the mouse
    TableMenu_SelectAll = 0x002,      ///< "全选"
    TableMenu_ClearSelection = 0x004, ///< "取消选择"
    TableMenu_ScrollTop = 0x008,      ///< "回到顶部"
    TableMenu_ScrollBottom = 0x010,   ///< "跳到底部"
    TableMenu_HideColumn = 0x020,     ///< "隐藏此列": the column under the mouse
    TableMenu_ShowAllColumns = 0x040, ///< "显示全部列"
    TableMenu_FitColumn = 0x080,      ///< "自适应列宽": fits the column to the rows on screen
    TableMenu_HostActions = 0x100,    ///< the entries added with addMenuAction
    TableMenu_All = 0x1FF,
};
Q_DECLARE_FLAGS(EBaseTableMenuFlags, EBaseTableMenuFlag)

/// Behaviour switches of a table.
enum EBaseTableFlag {
    TableFlag_None = 0,
    TableFlag_MultiSelect = 0x0001,   ///< Ctrl and Shift (mouse and keys) select many rows
    TableFlag_AlternateRows = 0x0002, ///< every other row on a slightly darker ground
    TableFlag_GridLines = 0x0004,     ///< lines between cells
    TableFlag_ResizeColumns = 0x0008, ///< header edges can be dragged
    TableFlag_DragSelect = 0x0010,    ///< dragging with the left button extends the selection
    /// Every selection change the user makes in the rows, not only clicks in the check column,
    /// is reported to the column delegates (the check column answers with event 48).
    TableFlag_CheckFollowsSelection = 0x2000,
};
Q_DECLARE_FLAGS(EBaseTableFlags, EBaseTableFlag)

} // namespace WQ

Q_DECLARE_OPERATORS_FOR_FLAGS(WQ::EBaseTableMenuFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(WQ::EBaseTableFlags)
