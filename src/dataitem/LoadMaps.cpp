// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LoadMaps.h"

#include "BackgroundWork.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <new>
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

/// The keys of the valid entries of [begin, end), in code order.
std::vector<CKey> sortedKeys(const CLoadEntries& entries, size_t begin, size_t end)
{
    std::vector<CKey> keys;
    keys.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        if (!entries[i].valid)
            continue;
        const QString& code = entries[i].code;
        const std::u16string_view view(reinterpret_cast<const char16_t*>(code.utf16()),
                                       static_cast<size_t>(code.size()));
        keys.push_back({pack(view, 0), pack(view, 4), view, static_cast<int>(i)});
    }
    // Records often come in code order already.
    if (!std::is_sorted(keys.begin(), keys.end(), before))
        std::sort(keys.begin(), keys.end(), before);
    return keys;
}

/// One sorted run of keys of two.
std::vector<CKey> merged(std::vector<CKey> first, std::vector<CKey> second)
{
    if (first.empty() || second.empty() || before(first.back(), second.front())) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
    std::vector<CKey> both(first.size() + second.size());
    std::merge(first.begin(), first.end(), second.begin(), second.end(), both.begin(), before);
    return both;
}

/// Sorted runs of keys, each run's keys before the next run's: together, all keys in order.
using CKeyRuns = std::vector<std::vector<CKey>>;

/// Calls `f(key)` for the last key of each code (a later record with the same code wins), in
/// code order, while it returns true; false when it stopped early.
template <class F>
bool forEachLast(const CKeyRuns& runs, const F& f)
{
    const CKey* pending = nullptr;
    for (const std::vector<CKey>& run : runs)
        for (const CKey& key : run) {
            if (pending && pending->code != key.code && !f(*pending))
                return false;
            pending = &key;
        }
    return !pending || f(*pending);
}

/// Calls `f(key)` for the last key of each code, from the last code back to the first.
template <class F>
void forEachLastBackwards(const CKeyRuns& runs, const F& f)
{
    const CKey* later = nullptr;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        for (auto key = run->rbegin(); key != run->rend(); ++key) {
            if (!later || later->code != key->code)
                f(*key);
            later = &*key;
        }
}

size_t keyCount(const CKeyRuns& runs)
{
    size_t count = 0;
    for (const std::vector<CKey>& run : runs)
        count += run.size();
    return count;
}

/// Whether the entries, through their sorted keys, give exactly `map` of the last load, in
/// order; `same(entry, it)` compares one entry with one map entry.
template <class Map, class Same>
bool sameAsBefore(const CLoadEntries& entries, const CKeyRuns& keys, const Map& map,
                  const Same& same)
{
    auto it = map.cbegin();
    const bool all = forEachLast(keys, [&](const CKey& key) {
        if (it == map.cend() || !same(entries[static_cast<size_t>(key.index)], it))
            return false;
        ++it;
        return true;
    });
    return all && it == map.cend();
}

/// Whether the entries give the previous load's maps; the two are compared side by side.
bool givesPrevious(const CLoadEntries& entries, const CKeyRuns& keys, const CPreviousLoad& previous)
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
        keyCount(keys));
    return sameNames && sameIds;
}

/// Empty maps are filled in key order, each by its own thread for large loads: the names from
/// the last key back (a map takes a new first node without looking for its place), the
/// identifiers from the first key on, so that the two threads do not take turns at the same
/// strings' reference counts.
void fillEmpty(const CLoadEntries& entries, const CKeyRuns& keys, QMap<QString, QString>& names,
               QMap<QString, long long>& ids)
{
    inParallel(
        [&] {
            forEachLastBackwards(keys, [&](const CKey& key) {
                const CLoadEntry& entry = entries[static_cast<size_t>(key.index)];
                names.insert(names.cbegin(), entry.code, entry.name);
            });
        },
        [&] {
            forEachLast(keys, [&](const CKey& key) {
                const CLoadEntry& entry = entries[static_cast<size_t>(key.index)];
                ids.insert(ids.cend(), entry.code, entry.id);
                return true;
            });
        },
        keyCount(keys));
}

} // namespace

quint64 digestOfEntries(const CLoadEntries& entries)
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

CLoadEntries::CLoadEntries(size_t count, size_t runs)
    : m_data(count ? static_cast<CLoadEntry*>(::operator new(count * sizeof(CLoadEntry))) : nullptr)
    , m_count(count)
    , m_runs(std::max<size_t>(runs, 1))
    , m_made(new bool[m_runs]())
{
}

CLoadEntries::~CLoadEntries()
{
    for (size_t run = 0; m_data && run < m_runs; ++run) {
        if (!m_made[run])
            continue;
        for (size_t i = runBegin(run); i < runBegin(run + 1); ++i)
            m_data[i].~CLoadEntry();
    }
    ::operator delete(m_data);
}

CLoadEntries::CLoadEntries(CLoadEntries&& other) noexcept
{
    swap(other);
}

CLoadEntries& CLoadEntries::operator=(CLoadEntries&& other) noexcept
{
    swap(other);
    return *this;
}

void CLoadEntries::swap(CLoadEntries& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_count, other.m_count);
    std::swap(m_runs, other.m_runs);
    std::swap(m_made, other.m_made);
}

void CLoadEntries::construct(size_t run)
{
    if (m_made[run])
        return;
    for (size_t i = runBegin(run); i < runBegin(run + 1); ++i)
        new (m_data + i) CLoadEntry();
    m_made[run] = true;
}

struct CLoadSorter::Private
{
    const CLoadEntries& entries;
    CKeyRuns runs;                      ///< one per run of entries, in entry order
    std::vector<CBackgroundTask> sorts; ///< the sort of each run
    size_t next = 0;                    ///< the run the next collected entries make

    /// All keys in code order, among equal codes in entry order, as runs.
    CKeyRuns take()
    {
        for (CBackgroundTask& sort : sorts)
            sort.wait();
        runs.resize(next); // runs announced but never collected hold nothing
        runs.erase(std::remove_if(runs.begin(), runs.end(),
                                  [](const std::vector<CKey>& run) { return run.empty(); }),
                   runs.end());
        // Records in code order give runs in order: they are used as they are, uncopied.
        bool ordered = true;
        for (size_t r = 1; r < runs.size() && ordered; ++r)
            ordered = before(runs[r - 1].back(), runs[r].front());
        // Otherwise neighbouring runs are merged pairwise, two merges side by side.
        while (!ordered && runs.size() > 1) {
            CKeyRuns halves((runs.size() + 1) / 2);
            const auto mergePair = [this, &halves](size_t r) {
                halves[r / 2] = r + 1 < runs.size()
                                    ? merged(std::move(runs[r]), std::move(runs[r + 1]))
                                    : std::move(runs[r]);
            };
            for (size_t r = 0; r < runs.size(); r += 4)
                inParallel([&] { mergePair(r); },
                           [&] {
                               if (r + 2 < runs.size())
                                   mergePair(r + 2);
                           },
                           entries.size());
            runs.swap(halves);
        }
        return std::move(runs);
    }
};

CLoadSorter::CLoadSorter(const CLoadEntries& entries, size_t runs)
    : d(new Private{entries, std::vector<std::vector<CKey>>(runs), {}, 0})
{
}

CLoadSorter::~CLoadSorter()
{
    for (CBackgroundTask& sort : d->sorts)
        sort.wait();
}

void CLoadSorter::collected(size_t begin, size_t end)
{
    if (d->next == d->runs.size()) {
        // More runs than announced: the workers' slots may move only when none is written.
        for (CBackgroundTask& sort : d->sorts)
            sort.wait();
        d->runs.emplace_back();
    }
    const size_t run = d->next++;
    Private* const p = d.get();
    // Small loads are sorted here: the hop to a worker would cost more.
    if (end - begin < kBackgroundMinimum / 4) {
        p->runs[run] = sortedKeys(p->entries, begin, end);
        return;
    }
    // Each run has its slot from the start: a worker's slot does not move while it sorts.
    d->sorts.push_back(runInBackground(
        [p, run, begin, end] { p->runs[run] = sortedKeys(p->entries, begin, end); }));
}

void insertAll(const CLoadEntries& entries, CLoadSorter& sorter, QMap<QString, QString>& names,
               QMap<QString, long long>& ids, const CPreviousLoad& previous, bool sameDigest)
{
    // Sorting once and appending in order is far cheaper for large loads than a tree insert per
    // record into each map.
    const CKeyRuns keys = sorter.d->take();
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
    forEachLast(keys, [&](const CKey& key) {
        const CLoadEntry& entry = entries[static_cast<size_t>(key.index)];
        names.insert(entry.code, entry.name);
        ids.insert(entry.code, entry.id);
        return true;
    });
}

} // namespace zuvaluation
