// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>

namespace zuvaluation {

/// Event ids that the library's widgets deliver to the host panel (handleEvent's id). The
/// parameters of each event are described with the widget that sends it.
namespace Event {
/// The library's event ids.
enum Id : int {
    /// CDataItemLineEdit passes on an event 235 of its line edit: p2 = its argument, data = the edit.
    DataItemPassedOn = WQ::Event::LineEditLabel,
    ToolQuery = 3001,        ///< CTitleToolWidget: query button or Return in the filter box
    ToolAdd = 3002,          ///< CTitleToolWidget: add button (p1, p2 = a point below it)
    ToolCopy = 3003,         ///< CTitleToolWidget: copy button
    ToolModify = 3004,       ///< CTitleToolWidget: modify button
    ToolDelete = 3005,       ///< CTitleToolWidget: delete button
    ToolAudit = 3006,        ///< CTitleToolWidget: audit button
    ToolReverseAudit = 3007, ///< CTitleToolWidget: reverse audit button
    ToolDataSource = 3008,   ///< CTitleToolWidget: data source button
    ToolPrint = 3009,        ///< CTitleToolWidget: print button
    ToolExport = 3010,       ///< CTitleToolWidget: export button
    ToolSort = 3011,         ///< CTitleToolWidget: sort button
    ToolSave = 3012,         ///< CTitleToolWidget: save button
    ToolLastVoucher = 3013,  ///< CTitleToolWidget: previous voucher button
    ToolNextVoucher = 3014,  ///< CTitleToolWidget: next voucher button
    /// CDataItemLineEdit: items loaded (p2 = 0), an item chosen or a typed code refused (p2 = 1).
    DataItemChanged = 3017,
    DataItemEmptied = 3018, ///< CDataItemLineEdit: the user emptied the edit (p2 = 1)
};
} // namespace Event

/// The data types of CDataItemLineEdit: which records a picker loads.
namespace DataType {
/// The data type ids.
enum Id : int {
    ClearConfig = 2601,     ///< clearing configurations, handed in by the host
    ClearSubConfig = 2602,  ///< clearing sub-configurations, handed in by the host
    ClearTable = 2605,      ///< clearing tables, from the configuration center
    ClearTableField = 2606, ///< clearing table fields, from the configuration center
    ClearDesTable = 2607,   ///< des-tables, from the configuration center, narrowed by the key
};
} // namespace DataType

} // namespace zuvaluation
