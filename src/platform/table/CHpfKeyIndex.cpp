// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CHpfKeyIndex.h>

#include <QHash>

namespace WQ {

uint32_t CHpfKeyIndex::hashOf(QStringView key)
{
    // qHash of similar keys ("QS000001", "QS000002") differs in the low bits only; the
    // finaliser spreads them over the whole word before they pick a place. Qt 6's qHash is a
    // size_t; its low word is used, which on Qt 5 is the whole hash.
    uint32_t h = uint32_t(qHash(key));
    h ^= h >> 16;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}

std::size_t CHpfKeyIndex::home(uint32_t hash) const
{
    return std::size_t((uint64_t(hash) * uint64_t(m_entries.size())) >> 32);
}

void CHpfKeyIndex::clear()
{
    std::vector<Entry>().swap(m_entries);
    m_keyCount = 0;
}

void CHpfKeyIndex::build(const std::vector<IBaseHpfTableDataPtr>& datas,
                         std::vector<int32_t>* keySlots, bool* identity)
{
    clear();
    keySlots->clear();
    *identity = true;
    const std::size_t count = datas.size();
    // The keys are read in place where the records allow it: no key is copied.
    QString scratch;
    QString otherScratch;
    // Two thirds full at most keeps linear probing short.
    m_entries.assign(std::max<std::size_t>(16, count + count / 2 + 1), Entry{-1, 0});
    for (std::size_t i = 0; i < count; ++i) {
        const IBaseHpfTableData* data = datas[i].get();
        int32_t slot = -1;
        if (data) {
            const QStringView key = data->keyView(scratch);
            const uint32_t hash = hashOf(key);
            std::size_t pos = home(hash);
            while (true) {
                Entry& e = m_entries[pos];
                if (e.index < 0) {
                    e = Entry{int32_t(i), hash};
                    slot = int32_t(i);
                    ++m_keyCount;
                    break;
                }
                if (e.hash == hash && datas[std::size_t(e.index)]->keyView(otherScratch) == key) {
                    slot = e.index;
                    break;
                }
                if (++pos == m_entries.size())
                    pos = 0;
            }
        }
        if (*identity && slot != int32_t(i)) {
            // The first record that is not its own slot: from here on every slot is kept.
            *identity = false;
            keySlots->reserve(count);
            for (std::size_t j = 0; j < i; ++j)
                keySlots->push_back(int32_t(j));
        }
        if (!*identity)
            keySlots->push_back(slot);
    }
}

int CHpfKeyIndex::find(const QString& key, const std::vector<IBaseHpfTableDataPtr>& datas) const
{
    if (m_entries.empty())
        return -1;
    const uint32_t hash = hashOf(key);
    std::size_t pos = home(hash);
    QString scratch;
    while (true) {
        const Entry& e = m_entries[pos];
        if (e.index < 0)
            return -1;
        if (e.hash == hash && std::size_t(e.index) < datas.size() && datas[std::size_t(e.index)]
            && datas[std::size_t(e.index)]->keyView(scratch) == key)
            return e.index;
        if (++pos == m_entries.size())
            pos = 0;
    }
}

} // namespace WQ
