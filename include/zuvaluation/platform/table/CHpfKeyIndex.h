// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/table/IBaseHpfTableData.h>

#include <cstdint>
#include <vector>

namespace WQ {

/// Finds the first record that carries a key, for a fixed list of records.
///
/// An open-addressing table of record indexes with their key hashes (8 bytes per entry, about
/// 12 bytes per record); keys are compared through the records themselves, so nothing of the
/// keys is copied. Built once per list of records.
class ZUVALUATION_PLATFORM_EXPORT CHpfKeyIndex
{
public:
    /// Indexes `datas`. For every record, `keySlots` receives the index of the first record with
    /// the same key (-1 for a null record). `identity` is true when every record is non-null
    /// and its own first, so that `keySlots` is the identity and left empty.
    void build(const std::vector<IBaseHpfTableDataPtr>& datas, std::vector<int32_t>* keySlots,
               bool* identity);
    /// The index of the first record of `datas` (the list it was built from) whose key is
    /// `key`; -1 when none has it.
    int find(const QString& key, const std::vector<IBaseHpfTableDataPtr>& datas) const;
    /// How many different keys the records carry.
    int keyCount() const { return m_keyCount; }
    /// Forgets every record.
    void clear();

private:
    struct Entry
    {
        int32_t index; ///< -1: empty
        uint32_t hash;
    };
    static uint32_t hashOf(QStringView key);
    std::size_t home(uint32_t hash) const;

    std::vector<Entry> m_entries;
    int m_keyCount = 0;
};

} // namespace WQ
