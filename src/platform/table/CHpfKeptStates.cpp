// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CHpfKeptStates.h"

#include <QHash>

#include <algorithm>

namespace WQ {

uint32_t CHpfKeptStates::hashOf(QStringView key)
{
    // Similar keys differ in qHash's low bits only: the finaliser spreads them.
    uint32_t h = uint32_t(qHash(key));
    h ^= h >> 16;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}

int CHpfKeptStates::find(QStringView key, uint32_t hash, std::size_t* stop) const
{
    if (m_table.empty())
        return -1;
    std::size_t pos = home(hash);
    while (true) {
        const Slot& slot = m_table[pos];
        if (slot.item < 0) {
            *stop = pos;
            return -1;
        }
        if (slot.hash == hash && keyOf(m_items[std::size_t(slot.item)]) == key) {
            *stop = pos;
            return slot.item;
        }
        if (++pos == m_table.size())
            pos = 0;
    }
}

uint8_t CHpfKeptStates::value(QStringView key, uint8_t fallback) const
{
    if (m_nLive == 0)
        return fallback;
    std::size_t pos = 0;
    const int index = find(key, hashOf(key), &pos);
    if (index < 0 || m_items[std::size_t(index)].state == kGone)
        return fallback;
    return m_items[std::size_t(index)].state;
}

void CHpfKeptStates::set(QStringView key, uint32_t hash, uint8_t state)
{
    std::size_t pos = 0;
    int index = find(key, hash, &pos);
    if (index >= 0) {
        Item& item = m_items[std::size_t(index)];
        if (item.state == kGone)
            ++m_nLive;
        item.state = state;
        return;
    }
    // At most half full keeps the probes short.
    if ((m_items.size() + 1) * 2 > m_table.size()) {
        rebuild(m_items.size() + 1);
        find(key, hash, &pos);
    }
    m_table[pos] = Slot{int32_t(m_items.size()), hash};
    m_items.push_back(Item{int32_t(m_chars.size()), int32_t(key.size()), hash, state});
    m_chars.append(key);
    ++m_nLive;
}

void CHpfKeptStates::remove(QStringView key)
{
    uint8_t state = 0;
    take(key, &state);
}

bool CHpfKeptStates::take(QStringView key, uint32_t hash, uint8_t* state)
{
    if (m_nLive == 0)
        return false;
    std::size_t pos = 0;
    const int index = find(key, hash, &pos);
    if (index < 0 || m_items[std::size_t(index)].state == kGone)
        return false;
    Item& item = m_items[std::size_t(index)];
    *state = item.state;
    item.state = kGone;
    --m_nLive;
    return true;
}

void CHpfKeptStates::reserveMore(int more)
{
    const std::size_t items = std::size_t(m_nLive) + std::size_t(std::max(0, more));
    if ((m_items.size() + std::size_t(std::max(0, more))) * 2 > m_table.size())
        rebuild(items);
}

// Drops the gaps and makes room for `items` items at a quarter full, so that the table grows
// again only when the items have doubled.
void CHpfKeptStates::rebuild(std::size_t items)
{
    std::vector<Item> live;
    QString chars;
    live.reserve(std::max(items, std::size_t(m_nLive)));
    if (std::size_t(m_nLive) == m_items.size()) {
        live = std::move(m_items);
        chars = std::move(m_chars);
    } else {
        for (const Item& item : m_items) {
            if (item.state == kGone)
                continue;
            live.push_back(Item{int32_t(chars.size()), item.length, item.hash, item.state});
            chars.append(keyOf(item));
        }
    }
    m_items = std::move(live);
    m_chars = std::move(chars);
    m_table.assign(std::max<std::size_t>(16, std::max(items, m_items.size()) * 4), Slot{-1, 0});
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const uint32_t hash = m_items[i].hash;
        std::size_t pos = home(hash);
        while (m_table[pos].item >= 0) {
            if (++pos == m_table.size())
                pos = 0;
        }
        m_table[pos] = Slot{int32_t(i), hash};
    }
}

void CHpfKeptStates::clear()
{
    std::vector<Slot>().swap(m_table);
    std::vector<Item>().swap(m_items);
    m_chars = QString();
    m_nLive = 0;
}

} // namespace WQ
