// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The sorted codes of a load: the keys by which its entries go into the maps in order. Nothing
// here touches a host object, so it may run on worker threads.

#pragma once

#include "LoadMaps.h"

#include <QtGlobal>

#include <cstddef>
#include <string_view>
#include <vector>

namespace zuvaluation {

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
    /// The key after it in code order has the same code: this one is not the last of its code.
    /// Set once the keys are sorted, so that walking the keys compares no code.
    bool repeated = false;
};

/// Whether `a` comes before `b`: in code order, among equal codes in record order.
bool before(const CKey& a, const CKey& b);

/// Whether the two keys are of the same code; the packed units tell most codes apart.
inline bool sameCode(const CKey& a, const CKey& b)
{
    return a.head == b.head && a.next == b.next && a.code == b.code;
}

/// The keys of the valid entries of [begin, end), in code order.
std::vector<CKey> sortedKeys(const CLoadEntries& entries, size_t begin, size_t end);

/// One sorted run of keys of two.
std::vector<CKey> merged(std::vector<CKey> first, std::vector<CKey> second);

/// Sorted runs of keys, each run's keys before the next run's: together, all keys in order.
using CKeyRuns = std::vector<std::vector<CKey>>;

/// Calls `f(key)` for the last key of each code (a later record with the same code wins), in
/// code order, while it returns true; false when it stopped early.
template <class F>
bool forEachLast(const CKeyRuns& runs, const F& f)
{
    for (const std::vector<CKey>& run : runs)
        for (const CKey& key : run) {
            if (!key.repeated && !f(key))
                return false;
        }
    return true;
}

/// The number of keys in the runs.
size_t keyCount(const CKeyRuns& runs);

/// The last key of each code (a later record with the same code wins), one after the other in
/// code order.
class CLastKeys
{
public:
    explicit CLastKeys(const CKeyRuns& runs)
        : m_runs(runs)
    {
    }

    /// The next one; there must be one.
    const CKey& next()
    {
        const CKey* key = step();
        while (key->repeated)
            key = step();
        return *key;
    }

private:
    const CKey* step()
    {
        while (m_run < m_runs.size() && m_pos == m_runs[m_run].size()) {
            ++m_run;
            m_pos = 0;
        }
        return m_run < m_runs.size() ? &m_runs[m_run][m_pos++] : nullptr;
    }

    const CKeyRuns& m_runs;
    size_t m_run = 0;
    size_t m_pos = 0;
};

/// Marks the keys of [begin, end) of a sorted run that the next key repeats; returns how many.
size_t markRepeats(std::vector<CKey>& run, size_t begin, size_t end);

/// Marks the repeated keys of a sorted run; returns how many (its keys less its codes).
size_t repeatsIn(std::vector<CKey>& run);

/// Puts the sorted runs `a` and `b`, which follow each other, in order by merging only the keys
/// where they overlap, as records that are nearly in code order give; `repeatsA` and `repeatsB`
/// follow. False, with nothing changed, when the overlap is too large for that to pay.
bool mendSeam(std::vector<CKey>& a, std::vector<CKey>& b, size_t& repeatsA, size_t& repeatsB);

} // namespace zuvaluation
