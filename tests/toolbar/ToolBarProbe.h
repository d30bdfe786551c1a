// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// What the tool bar's tests share: a bar that shows its map and containers, and the table of
// its buttons.

#include "RecordingPanel.h"

#include <zuvaluation/CTitleToolWidget.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <QtTest>

namespace toolbartest {

using namespace zuvaluation;

// Gives both tool bar tests a bar whose inner state can be read and a table with one row per
// button. A test builds a ProbeBar from an int of flags through toFlags, acts on it, then compares
// its map, its disabled flags or the lines that describeEvents makes of the recorded events.
// addButtonTable defines its own columns, so a data function that calls it needs no addColumn of
// its own. The constant sets the low fourteen bits, one for each row of that table.
const int kAllFlags = 0x3FFF;

/// Reads the bar's map and containers.
class ProbeBar : public CTitleToolWidget
{
public:
    using CTitleToolWidget::CTitleToolWidget;
    // Returns a copy: a kept result still holds the old pointers after a rebuild, so ask again
    // after setFlag.
    QMap<EToolFlag, WQ::CPushButton*> buttons() const { return m_btnMap; }
    WQ::CLineEdit* filterEdit() const { return m_pFilterEdit; }
    WQ::CWidgetList* mainList() const { return m_pMainList; }
    // Gives null for a flag that has no button on the bar.
    WQ::CPushButton* button(int flag) const { return m_btnMap.value(EToolFlag(flag), nullptr); }
    /// The flags whose buttons are disabled.
    int disabledFlags() const
    {
        // Each map key is a single flag, so OR-ing the keys gives a mask that compares directly
        // with an int of flags. It stays 0 when no button is disabled.
        int result = 0;
        for (auto it = m_btnMap.cbegin(); it != m_btnMap.cend(); ++it) {
            if (!it.value()->isEnabled())
                result |= it.key();
        }
        return result;
    }
};

inline QFlags<EToolFlag> toFlags(int flags)
{
    // QFlag carries the int over without masking it, so bits that name no button survive; a layout
    // row with 0x4000 relies on that.
    return QFlags<EToolFlag>(QFlag(flags));
}

/// "id p1 p2 text" per event.
inline QStringList describeEvents(const QVector<RecordedEvent>& events)
{
    QStringList result;
    // The text goes in last, so a percent marker inside it is not filled by a later value. An
    // empty text still leaves the space before it, which expected lines must end with.
    for (const RecordedEvent& e : events)
        result << QStringLiteral("%1 %2 %3 %4").arg(e.id).arg(e.p1).arg(e.p2).arg(e.text);
    return result;
}

/// Deletes the widgets a rebuild dropped.
inline void deleteDropped()
{
    // A deferred delete normally waits for the event loop. Naming its event type with no receiver
    // delivers those of every object at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Columns flag, objectName, id, image, text and event: one row per button.
inline void addButtonTable()
{
    // Rows must stream their values in this order and with these types, which is why flags and
    // events are cast to int.
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("event");

    // The image is empty because buttons() returns before its image checks for the query button.
    QTest::newRow("query") << int(ToolQuery) << "btnQuery" << 201 << ""
                           << "查询" << int(zuvaluation::Event::ToolQuery);
    QTest::newRow("add") << int(ToolAdd) << "btnAdd" << 202 << "img_tool_add_icon"
                         << "新增" << int(zuvaluation::Event::ToolAdd);
    QTest::newRow("copy") << int(ToolCopy) << "btnCopy" << 203 << "img_tool_btn_copy"
                          << "复制" << int(zuvaluation::Event::ToolCopy);
    // Image names are keys that buttons() compares and looks up exactly as written, so their
    // spelling has to match the resources.
    QTest::newRow("modify") << int(ToolModify) << "btnModify" << 204 << "img_tool_btn_modifi"
                            << "修改" << int(zuvaluation::Event::ToolModify);
    QTest::newRow("delete") << int(ToolDelete) << "btnDelete" << 205 << "img_tool_btn_delete"
                            << "删除" << int(zuvaluation::Event::ToolDelete);
    QTest::newRow("audit") << int(ToolAudit) << "btnAudit" << 206 << "img_tool_btn_audit"
                           << "审核" << int(zuvaluation::Event::ToolAudit);
    QTest::newRow("reverse audit")
        << int(ToolReverseAudit) << "btnReverseAudit" << 207 << "img_tool_btn_reverse_audit"
        << "反审核" << int(zuvaluation::Event::ToolReverseAudit);
    QTest::newRow("data source") << int(ToolDataSource) << "btnDataSource" << 208
                                 << "img_tool_btn_data_souce"
                                 << "数据源配置" << int(zuvaluation::Event::ToolDataSource);
    QTest::newRow("print") << int(ToolPrint) << "btnPrint" << 209 << "img_tool_btn_print"
                           << "打印" << int(zuvaluation::Event::ToolPrint);
    QTest::newRow("export") << int(ToolExport) << "btnExport" << 210 << "img_tool_btn_export"
                            << "导出" << int(zuvaluation::Event::ToolExport);
    QTest::newRow("sort") << int(ToolSort) << "btnSort" << 211 << "img_tool_btn_sort"
                          << "排序" << int(zuvaluation::Event::ToolSort);
    QTest::newRow("save") << int(ToolSave) << "btnSave" << 212 << "img_tool_btn_save"
                          << "保存" << int(zuvaluation::Event::ToolSave);
    QTest::newRow("last voucher") << int(ToolLastVoucher) << "btnLastVoucher" << 213
                                  << "img_tool_btn_last"
                                  << "上一张凭证" << int(zuvaluation::Event::ToolLastVoucher);
    // 214 is the highest id in the table; incomingEvents uses the next one, 215, for a control
    // without a button.
    QTest::newRow("next voucher") << int(ToolNextVoucher) << "btnNextVoucher" << 214
                                  << "img_tool_btn_next"
                                  << "下一张凭证" << int(zuvaluation::Event::ToolNextVoucher);
}

} // namespace toolbartest
