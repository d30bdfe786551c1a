// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace WQ {

/// The check column's states of keys that no record of the model carries now, by key.
///
/// An open-addressing table of items; the keys' characters sit in one block. An item taken
/// back (its key came with a refill) stays as a gap until the table next grows, so that
/// taking costs no move; items are never looked up by scanning, so a refill that asks for its
/// own keys costs the same however many keys are kept.
class CHpfKeptStates
{
public:
    /// How many keys are kept.
    int size() const { return m_nLive; }
    bool isEmpty() const { return m_nLive == 0; }
    /// How many items takeEach walks: the kept keys and the gaps of keys taken out.
    int itemCount() const { return int(m_items.size()); }
    /// The state kept for `key`, or `fallback` when none is.
    uint8_t value(QStringView key, uint8_t fallback) const;
    /// Keeps `state` for `key`, replacing what was kept.
    void set(QStringView key, uint8_t state) { set(key, hashOf(key), state); }
    /// As above, with the key's hashOf.
    void set(QStringView key, uint32_t hash, uint8_t state);
    /// Forgets `key`.
    void remove(QStringView key);
    /// Takes the state kept for `key` out: true and `*state` when one was kept.
    bool take(QStringView key, uint8_t* state) { return take(key, hashOf(key), state); }
    /// As above, with the key's hashOf.
    bool take(QStringView key, uint32_t hash, uint8_t* state);
    /// The hash by which a key is kept.
    static uint32_t hashOf(QStringView key);
    /// Asks the processor for the place of a key with this hash: a loop over many keys that
    /// asks a few keys ahead finds their places in the cache, however large the table is.
    void prefetch(uint32_t hash) const
    {
#if defined(__GNUC__) || defined(__clang__)
        if (!m_table.empty())
            __builtin_prefetch(&m_table[home(hash)]);
#else
        Q_UNUSED(hash);
#endif
    }
    /// Room for `more` keys beyond those kept, so that adding them grows the table once.
    void reserveMore(int more);
    /// Calls `visit(key, state)` for every key kept; a visit that returns true takes that
    /// key out.
    template <class Visit>
    void takeEach(Visit visit)
    {
        for (Item& item : m_items) {
            if (item.state != kGone && visit(keyOf(item), item.state)) {
                item.state = kGone;
                --m_nLive;
            }
        }
    }
    /// Forgets every key.
    void clear();

private:
    static constexpr uint8_t kGone = 0xFF;
    struct Item
    {
        int32_t offset;
        int32_t length;
        uint32_t hash;
        uint8_t state; ///< kGone: taken out, a gap until the next growth
    };
    std::size_t home(uint32_t hash) const
    {
        return std::size_t((uint64_t(hash) * uint64_t(m_table.size())) >> 32);
    }
    QStringView keyOf(const Item& item) const
    {
        return QStringView(m_chars).mid(item.offset, item.length);
    }
    /// The item of `key`, or -1; `*stop` receives where probing for it stopped.
    int find(QStringView key, uint32_t hash, std::size_t* stop) const;
    void rebuild(std::size_t items);

    struct Slot
    {
        int32_t item; ///< -1: empty
        uint32_t hash;
    };
    std::vector<Slot> m_table; ///< with the hashes, so that a probe reads no item it passes
    std::vector<Item> m_items;
    QString m_chars;
    int m_nLive = 0;
};

} // namespace WQ
