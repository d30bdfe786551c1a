// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CStandardHpfTable.h>

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseTableColumnDelegate.h>

#include <QAbstractSlider>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace WQ {

CStandardHpfTable::CStandardHpfTable(int id, QWidget* parent, EBaseTableMenuFlags menuFlags)
    : CBaseHighPerformanceTable(id, parent)
{
    setObjectName(QStringLiteral("WQStandardHpfTable"));
    setMenuFlag(menuFlags);
}

CStandardHpfTable::~CStandardHpfTable() = default;

void CStandardHpfTable::fillStandardMenu(QMenu* menu, int row, int columnId)
{
    const EBaseTableMenuFlags flags = menuFlag();
    auto add = [&](EBaseTableMenuFlag flag, const QString& text, bool enabled, auto&& act) {
        if (!(flags & flag))
            return;
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, this, act);
    };
    const bool onCell = row >= 0 && columnId >= 0;
    add(TableMenu_CopyCell, tr("复制单元格"), onCell, [this, row, columnId] {
        QGuiApplication::clipboard()->setText(itemText(row, columnId), QClipboard::Clipboard);
    });
    add(TableMenu_SelectAll, tr("全选"), rowCount() > 0, [this] { selectAll(); });
    add(TableMenu_ClearSelection, tr("取消选择"), !selection().isEmpty(),
        [this] { clearSelection(); });
    add(TableMenu_ScrollTop, tr("回到顶部"), rowCount() > 0,
        [this] { m_pScrollBar->setValue(m_pScrollBar->minimum()); });
    add(TableMenu_ScrollBottom, tr("跳到底部"), rowCount() > 0,
        [this] { m_pScrollBar->setValue(m_pScrollBar->maximum()); });
    add(TableMenu_HideColumn, tr("隐藏此列"), columnId >= 0,
        [this, columnId] { setColumnVisible(columnId, false); });
    bool hidden = false;
    for (int position = 0; position < columnCount(); ++position)
        hidden = hidden || !columnVisible(columnID(position));
    add(TableMenu_ShowAllColumns, tr("显示全部列"), hidden, [this] {
        for (int position = 0; position < columnCount(); ++position)
            setColumnVisible(columnID(position), true);
    });
    add(TableMenu_FitColumn, tr("自适应列宽"), columnId >= 0 && !columnDelegate(columnId),
        [this, columnId] { fitColumn(columnId); });
}

void CStandardHpfTable::fitColumn(int columnId)
{
    // Only the rows on screen are measured: a million rows must not be laid out for this.
    const QFontMetrics cell(
        *utils::CSingletonT<CUiResource>::instance()->getFont("fnt_table_cell"));
    const QFontMetrics header(
        *utils::CSingletonT<CUiResource>::instance()->getFont("fnt_table_header"));
    // The title sets the minimum, so a table with no visible row is still fitted to its header.
    int widest = header.horizontalAdvance(columnTitle(columnId));
    const int first = firstVisibleRow();
    if (first >= 0) {
        // The bound is inclusive: with first 10, a page of 20 and 100 rows, rows 10 to 30 are
        // measured. Near the end it stops at the last row.
        const int last = std::min(rowCount() - 1, first + pageRowCount());
        for (int row = first; row <= last; ++row)
            widest = std::max(widest, cell.horizontalAdvance(itemText(row, columnId)));
    }
    // Adds 14 to the widest text: a 40 wide title over a 90 wide cell gives 104.
    setColumnWidth(columnId, widest + 14);
}

} // namespace WQ
