// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LoadMaps.h"

#include "BackgroundWork.h"

#include <QHash>
#include <mutex>

#include <algorithm>
#include <atomic>
#include <string_view>

namespace zuvaluation {

namespace {

/// An entry's code as a sort key. The keys are compared as UTF-16 code units, as QString's
/// operator< does, through views kept beside the indices: a comparison then reads no entry and
/// calls nothing. The first eight units, packed, decide most comparisons in one or two steps;
/// codes of one client share long prefixes, which a unit-by-unit comparison reads again every
/// time. Among equal codes the record order decides, so the last record comes last.
struct CKey
{
    quint64 head; ///< units 0-3, the first one highest, missing ones 0
    quint64 next; ///< units 4-7 the same way
    std::u16string_view code;
    int index;
};

quint64 pack(std::u16string_view view, size_t from)
{
    quint64 packed = 0;
    for (size_t u = from; u < from + 4; ++u)
        packed = (packed << 16) | (u < view.size() ? view[u] : 0);
    return packed;
}

// A missing unit packs as 0, below or equal to any unit, so the packed units order as the
// codes do, and equal ones leave the decision to the whole codes.
bool before(const CKey& a, const CKey& b)
{
    if (a.head != b.head)
        return a.head < b.head;
    if (a.next != b.next)
        return a.next < b.next;
    const int order = a.code.compare(b.code);
    return order != 0 ? order < 0 : a.index < b.index;
}

/// The keys of the valid entries in code order.
std::vector<CKey> sortedKeys(const std::vector<CLoadEntry>& entries)
{
    std::vector<CKey> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].valid)
            continue;
        const QString& code = entries[i].code;
        const std::u16string_view view(reinterpret_cast<const char16_t*>(code.utf16()),
                                       static_cast<size_t>(code.size()));
        keys.push_back({pack(view, 0), pack(view, 4), view, static_cast<int>(i)});
    }
    // Records often come in code order already. Otherwise slices are sorted side by side and
    // merged.
    if (std::is_sorted(keys.begin(), keys.end(), before))
        return keys;
    std::vector<size_t> bounds;
    std::mutex boundsMutex; // std's, which ThreadSanitizer sees
    forEachSlice(keys.size(), [&](size_t begin, size_t end) {
        std::sort(keys.begin() + static_cast<std::ptrdiff_t>(begin),
                  keys.begin() + static_cast<std::ptrdiff_t>(end), before);
        const std::lock_guard<std::mutex> lock(boundsMutex);
        bounds.push_back(end);
    });
    std::sort(bounds.begin(), bounds.end());
    // Neighbouring sorted runs are merged pairwise until one is left.
    bounds.insert(bounds.begin(), 0);
    const auto at = [&keys](size_t i) { return keys.begin() + static_cast<std::ptrdiff_t>(i); };
    while (bounds.size() > 2) {
        std::vector<size_t> merged = {0};
        for (size_t r = 1; r < bounds.size(); r += 2) {
            if (r + 1 < bounds.size()) {
                std::inplace_merge(at(bounds[r - 1]), at(bounds[r]), at(bounds[r + 1]), before);
                merged.push_back(bounds[r + 1]);
            } else {
                merged.push_back(bounds[r]);
            }
        }
        bounds.swap(merged);
    }
    return keys;
}

/// Whether key k is the last of its code (a later record with the same code wins).
bool isLast(const std::vector<CKey>& keys, size_t k)
{
    return k + 1 == keys.size() || keys[k + 1].code != keys[k].code;
}

/// Whether the entries, through their sorted keys, give exactly `map` of the last load, in
/// order; `same(entry, it)` compares one entry with one map entry.
template <class Map, class Same>
bool sameAsBefore(const std::vector<CLoadEntry>& entries, const std::vector<CKey>& keys,
                  const Map& map, const Same& same)
{
    auto it = map.cbegin();
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!isLast(keys, k))
            continue;
        if (it == map.cend() || !same(entries[static_cast<size_t>(keys[k].index)], it))
            return false;
        ++it;
    }
    return it == map.cend();
}

/// Whether the entries give the previous load's maps; the two are compared side by side.
bool givesPrevious(const std::vector<CLoadEntry>& entries, const std::vector<CKey>& keys,
                   const CPreviousLoad& previous)
{
    if (!previous.names || !previous.ids || previous.names->size() != previous.ids->size())
        return false;
    bool sameNames = false;
    bool sameIds = false;
    inParallel(
        [&] {
            sameNames =
                sameAsBefore(entries, keys, *previous.names, [](const CLoadEntry& e, auto it) {
                    return it.key() == e.code && it.value() == e.name;
                });
        },
        [&] {
            sameIds = sameAsBefore(entries, keys, *previous.ids, [](const CLoadEntry& e, auto it) {
                return it.key() == e.code && it.value() == e.id;
            });
        },
        keys.size());
    return sameNames && sameIds;
}

/// Empty maps are filled in key order, each by its own thread for large loads: the names from
/// the last key back (a map takes a new first node without looking for its place), the
/// identifiers from the first key on, so that the two threads do not take turns at the same
/// strings' reference counts.
void fillEmpty(const std::vector<CLoadEntry>& entries, const std::vector<CKey>& keys,
               QMap<QString, QString>& names, QMap<QString, long long>& ids)
{
    inParallel(
        [&] {
            for (size_t k = keys.size(); k-- > 0;)
                if (isLast(keys, k)) {
                    const CLoadEntry& entry = entries[static_cast<size_t>(keys[k].index)];
                    names.insert(names.cbegin(), entry.code, entry.name);
                }
        },
        [&] {
            for (size_t k = 0; k < keys.size(); ++k)
                if (isLast(keys, k)) {
                    const CLoadEntry& entry = entries[static_cast<size_t>(keys[k].index)];
                    ids.insert(ids.cend(), entry.code, entry.id);
                }
        },
        keys.size());
}

} // namespace

quint64 digestOfEntries(const std::vector<CLoadEntry>& entries)
{
    std::atomic<quint64> digest{0};
    forEachSlice(entries.size(), [&](size_t begin, size_t end) {
        quint64 sum = 0;
        for (size_t i = begin; i < end; ++i) {
            const CLoadEntry& entry = entries[i];
            if (!entry.valid)
                continue;
            quint64 h = qHash(entry.code, 0x5bd1e995u);
            h = h * 0x100000001b3ULL ^ qHash(entry.name, 0x27d4eb2fu);
            h = h * 0x100000001b3ULL ^ static_cast<quint64>(entry.id);
            h ^= (static_cast<quint64>(i) + 1) * 0x9e3779b97f4a7c15ULL;
            // A finalizer, so that a sum of digests says something of every bit.
            h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
            h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
            sum += h ^ (h >> 31);
        }
        digest += sum;
    });
    return digest;
}

void insertAll(const std::vector<CLoadEntry>& entries, QMap<QString, QString>& names,
               QMap<QString, long long>& ids, const CPreviousLoad& previous, bool sameDigest)
{
    // Sorting once and appending in order is far cheaper for large loads than a tree insert per
    // record into each map.
    const std::vector<CKey> keys = sortedKeys(entries);
    const bool empty = names.isEmpty() && ids.isEmpty();
    if (empty && sameDigest && givesPrevious(entries, keys, previous)) {
        // A reload of unchanged records keeps the maps, and the list its prepared candidates.
        names = *previous.names;
        ids = *previous.ids;
        return;
    }
    if (empty) {
        fillEmpty(entries, keys, names, ids);
        return;
    }
    // A direct hand-in adds to the maps it finds.
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!isLast(keys, k))
            continue;
        const CLoadEntry& entry = entries[static_cast<size_t>(keys[k].index)];
        names.insert(entry.code, entry.name);
        ids.insert(entry.code, entry.id);
    }
}

} // namespace zuvaluation
