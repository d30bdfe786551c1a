// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/table/IBaseHpfTableData.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QList>
#include <QStringList>

#include <memory>

// Small models for the table tests: each record is a CHpfTextTableData whose key is its code;
// column 0 is the (empty) check column, then code, name and amount.

/// The text that stands for a null record in key lists.
inline const QString kNull = QStringLiteral("<null>");

/// A record with key `code`; its name is "名称" + code and its amount is `amount`.
inline WQ::IBaseHpfTableDataPtr makeRecord(const QString& code,
                                           const QString& amount = QStringLiteral("1.00"))
{
    return WQ::IBaseHpfTableDataPtr(
        new WQ::CHpfTextTableData(code, {QString(), code, QStringLiteral("名称") + code, amount}));
}

/// A model of records with these codes; kNull makes a null entry.
inline std::unique_ptr<WQ::IBaseHpfTableModel> makeModel(const QStringList& codes)
{
    auto model = std::make_unique<WQ::IBaseHpfTableModel>();
    model->setColumns({QString(), QStringLiteral("编号"), QStringLiteral("名称"),
                       QStringLiteral("金额")},
                      {10, 10, 10, 6});
    std::vector<WQ::IBaseHpfTableDataPtr> datas;
    for (const QString& code : codes)
        datas.push_back(code == kNull ? WQ::IBaseHpfTableDataPtr() : makeRecord(code));
    model->setDatas(std::move(datas));
    return model;
}

/// The keys of records, kNull for null entries.
inline QStringList keysOf(const QList<WQ::IBaseHpfTableDataPtr>& datas)
{
    QStringList keys;
    for (const WQ::IBaseHpfTableDataPtr& d : datas)
        keys.append(d ? d->keyText() : kNull);
    return keys;
}

/// The key of one record, kNull for null.
inline QString keyOf(const WQ::IBaseHpfTableDataPtr& data)
{
    return data ? data->keyText() : kNull;
}
