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

/// How the records of a test model give their keys.
enum class Keys {
    Kept,    ///< CHpfTextTableData: views into the record
    Built,   ///< BuiltKeyRecord: a new string on each call
    Written, ///< BuiltKeyRecord that writes its key into the caller's scratch, in place
};

/// A host's record that keeps its texts apart and builds its key anew on each call, as records
/// that compose their key from fields do: nothing outlives the call but the caller's copy. With
/// `inPlace` it reads the key into the caller's scratch string, reusing its memory, so that a
/// view of an earlier key in that scratch shows this one.
class BuiltKeyRecord : public WQ::IBaseHpfTableData
{
public:
    BuiltKeyRecord(const QString& code, bool inPlace)
        : m_code(code)
        , m_inPlace(inPlace)
    {
    }
    QString keyText() const override { return QString(m_code.constData(), m_code.size()); }
    QStringView keyView(QString& scratch) const override
    {
        if (!m_inPlace)
            return WQ::IBaseHpfTableData::keyView(scratch);
        scratch.resize(0);
        scratch.append(m_code);
        return scratch;
    }
    QString columnText(int column) const override
    {
        switch (column) {
        case 1:
            return m_code;
        case 2:
            return QStringLiteral("名称") + m_code;
        case 3:
            return QStringLiteral("1.00");
        default:
            return QString();
        }
    }

private:
    QString m_code;
    bool m_inPlace;
};

/// A model of records with these codes; kNull makes a null entry. `keys` says which records.
inline std::unique_ptr<WQ::IBaseHpfTableModel> makeModel(const QStringList& codes,
                                                         Keys keys = Keys::Kept)
{
    auto model = std::make_unique<WQ::IBaseHpfTableModel>();
    model->setColumns({QString(), QStringLiteral("编号"), QStringLiteral("名称"),
                       QStringLiteral("金额")},
                      {10, 10, 10, 6});
    std::vector<WQ::IBaseHpfTableDataPtr> datas;
    for (const QString& code : codes) {
        if (code == kNull)
            datas.emplace_back();
        else if (keys == Keys::Kept)
            datas.push_back(makeRecord(code));
        else
            datas.emplace_back(new BuiltKeyRecord(code, keys == Keys::Written));
    }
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
