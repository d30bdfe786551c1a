// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/table/CHpfKeyIndex.h>
#include <zuvaluation/platform/table/IBaseHpfTableData.h>

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <vector>

namespace WQ {

/// The model of a high-performance table: the host fills it with records (null entries are
/// allowed) and describes its columns. The model keeps an index of the records' keys, built
/// once per filling, with which the table and its check column find a record's check box
/// without searching.
///
/// Record indexes run from 0 to dataCount() - 1; asked for any other index, the model answers
/// a null record.
class ZUVALUATION_PLATFORM_EXPORT IBaseHpfTableModel : public QObject
{
    Q_OBJECT
public:
    /// An empty model.
    explicit IBaseHpfTableModel(QObject* parent = nullptr);
    ~IBaseHpfTableModel() override;

    /// Replaces every record. Tables and their columns are told before and after.
    void setDatas(std::vector<IBaseHpfTableDataPtr> datas);
    /// As above, from a QList.
    void setDatas(const QList<IBaseHpfTableDataPtr>& datas);
    /// Removes every record.
    void clearDatas();
    /// Tells the tables that the texts of records changed in place (keys must stay).
    void notifyDataChanged();

    /// The number of records, null entries included.
    int dataCount() const { return int(m_datas.size()); }
    /// One record; null for a null entry or an index outside the model.
    IBaseHpfTableDataPtr getData(int index) const;
    /// Every record in the model's order, null entries included.
    QList<IBaseHpfTableDataPtr> getAllDatas() const;
    /// The records themselves, for loops that must not copy them.
    const std::vector<IBaseHpfTableDataPtr>& datas() const { return m_datas; }

    /// Sets the columns' titles and value types (QMetaType type ids; a missing type is
    /// String). Tables rebuild their columns.
    void setColumns(const QStringList& titles, const QVector<int>& types = QVector<int>());
    /// The number of model columns.
    virtual int dataColumnCount() const;
    /// The value type of a column as a QMetaType type id (QString 10, int 2, qlonglong 4,
    /// double 6); 0 outside the model.
    virtual int dataColumnType(int column) const;
    /// The title of a column; empty outside the model.
    virtual QString dataColumnTitle(int column) const;

    /// The index of the first record whose key is `key`; -1 when none has it.
    int indexOfKey(const QString& key) const { return m_keyIndex.find(key, m_datas); }
    /// The index of the first record that has the same key as record `index`: the place of
    /// their common check box. -1 for a null record or an index outside the model.
    int keySlot(int index) const
    {
        if (index < 0 || std::size_t(index) >= m_datas.size())
            return -1;
        return m_identitySlots ? index : m_slots[std::size_t(index)];
    }
    /// Whether every record is non-null and the first of its key, so that keySlot(i) is i.
    bool keySlotsAreOwn() const { return m_identitySlots; }
    /// How many different keys the non-null records carry.
    int keyCount() const { return m_keyIndex.keyCount(); }

Q_SIGNALS:
    /// The records are about to be replaced; they can still be read.
    void sigAboutToReset();
    /// The records were replaced.
    void sigReset();
    /// The texts of records changed in place.
    void sigDataChanged();
    /// The column descriptions changed.
    void sigColumnsChanged();

private:
    std::vector<IBaseHpfTableDataPtr> m_datas;
    CHpfKeyIndex m_keyIndex;
    std::vector<int32_t> m_slots;
    bool m_identitySlots = true;
    QStringList m_titles;
    QVector<int> m_types;
};

} // namespace WQ
