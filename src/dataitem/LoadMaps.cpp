// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LoadMaps.h"

#include "BackgroundWork.h"
#include "LoadKeys.h"
#include "OrderedMapFill.h"

#include <QHash>

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace zuvaluation {

namespace {

/// The digest of entries [begin, end): every field the maps take, and each entry's place. A sum,
/// so that the digests of parts add up to the whole's.
quint64 digestOf(const CLoadEntries& entries, size_t begin, size_t end)
{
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
    return sum;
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

/// Empty maps are built whole from the keys in order, each by its own thread for large loads.
/// They take the strings over from the entries: the names the code and the name, the
/// identifiers the code's second reference, so that neither touches a string's shared data.
void fillEmpty(CLoadEntries& entries, const CKeyRuns& keys, size_t count,
               QMap<QString, QString>& names, QMap<QString, long long>& ids)
{
    inParallel(
        [&] {
            CLastKeys last(keys);
            fillInOrder(
                names, count,
                [&] {
                    CLoadEntry& entry = entries[static_cast<size_t>(last.next().index)];
                    return std::pair<QString&, QString&>(entry.code, entry.name);
                },
                false);
        },
        [&] {
            CLastKeys last(keys);
            fillInOrder(
                ids, count,
                [&] {
                    CLoadEntry& entry = entries[static_cast<size_t>(last.next().index)];
                    return std::pair<QString&, long long&>(entry.idCode, entry.id);
                },
                false);
        },
        count);
}

} // namespace

CLoadEntries::CLoadEntries(size_t count, size_t runs)
    : m_data(count ? static_cast<CLoadEntry*>(::operator new(count * sizeof(CLoadEntry))) : nullptr)
    , m_count(count)
    , m_runs(std::min<size_t>(std::max<size_t>(runs, 1), 16))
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
    CKeyRuns runs;                ///< one per run of entries, in entry order
    std::vector<size_t> repeats;  ///< each run's neighbours of the same code
    std::vector<quint64> digests; ///< one per run, if wanted
    bool withDigest;
    std::vector<CBackgroundTask> sorts; ///< the sort and the digest of each run
    size_t next = 0;                    ///< the run the next collected entries make

    void waitAll()
    {
        for (CBackgroundTask& sort : sorts)
            sort.wait();
    }

    /// All keys in code order, among equal codes in entry order, as runs; `count` is set to
    /// the number of different codes.
    CKeyRuns take(size_t& count)
    {
        waitAll();
        runs.resize(next); // runs announced but never collected hold nothing
        repeats.resize(next);
        for (size_t r = runs.size(); r-- > 0;) {
            if (runs[r].empty()) {
                runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(r));
                repeats.erase(repeats.begin() + static_cast<std::ptrdiff_t>(r));
            }
        }
        // Records in code order give runs in order, or nearly so where one run ends and the next
        // begins: they are used as they are, mended there.
        bool ordered = true;
        for (size_t r = 1; r < runs.size() && ordered; ++r)
            ordered = mendSeam(runs[r - 1], runs[r], repeats[r - 1], repeats[r]);
        for (size_t r = 1; r < runs.size() && ordered; ++r)
            ordered = before(runs[r - 1].back(), runs[r].front());
        // Otherwise neighbouring runs are merged pairwise, two merges side by side.
        while (!ordered && runs.size() > 1) {
            CKeyRuns halves((runs.size() + 1) / 2);
            std::vector<size_t> halfRepeats(halves.size());
            const auto mergePair = [this, &halves, &halfRepeats](size_t r) {
                if (r + 1 < runs.size()) {
                    halves[r / 2] = merged(std::move(runs[r]), std::move(runs[r + 1]));
                    halfRepeats[r / 2] = repeatsIn(halves[r / 2]);
                } else {
                    halves[r / 2] = std::move(runs[r]);
                    halfRepeats[r / 2] = repeats[r];
                }
            };
            for (size_t r = 0; r < runs.size(); r += 4)
                inParallel([&] { mergePair(r); },
                           [&] {
                               if (r + 2 < runs.size())
                                   mergePair(r + 2);
                           },
                           entries.size());
            runs.swap(halves);
            repeats.swap(halfRepeats);
        }
        // Runs in order share a code only where one ends and the next begins.
        count = 0;
        for (size_t r = 0; r < runs.size(); ++r) {
            count += runs[r].size() - repeats[r];
            if (r > 0 && sameCode(runs[r - 1].back(), runs[r].front())) {
                runs[r - 1].back().repeated = true;
                --count;
            }
        }
        return std::move(runs);
    }
};

CLoadSorter::CLoadSorter(const CLoadEntries& entries, size_t runs, bool digest)
    : d(new Private{entries,
                    CKeyRuns(runs),
                    std::vector<size_t>(runs),
                    std::vector<quint64>(digest ? runs : 0),
                    digest,
                    {},
                    0})
{
}

CLoadSorter::~CLoadSorter()
{
    d->waitAll();
}

void CLoadSorter::collected(size_t begin, size_t end)
{
    if (d->next == d->runs.size()) {
        // More runs than announced: the workers' slots may move only when none is written.
        d->waitAll();
        d->runs.emplace_back();
        d->repeats.push_back(0);
        if (d->withDigest)
            d->digests.push_back(0);
    }
    const size_t run = d->next++;
    Private* const p = d.get();
    // Small loads are sorted here: the hop to a worker would cost more.
    if (end - begin < kBackgroundMinimum / 4) {
        p->runs[run] = sortedKeys(p->entries, begin, end);
        p->repeats[run] = repeatsIn(p->runs[run]);
        if (p->withDigest)
            p->digests[run] = digestOf(p->entries, begin, end);
        return;
    }
    // Each run has its slots from the start: a worker's slot does not move while it is written.
    d->sorts.push_back(runInBackground([p, run, begin, end] {
        p->runs[run] = sortedKeys(p->entries, begin, end);
        p->repeats[run] = repeatsIn(p->runs[run]);
    }));
    if (p->withDigest)
        d->sorts.push_back(runInBackground(
            [p, run, begin, end] { p->digests[run] = digestOf(p->entries, begin, end); }));
}

quint64 CLoadSorter::digest()
{
    d->waitAll();
    quint64 sum = 0;
    for (size_t run = 0; run < d->next && run < d->digests.size(); ++run)
        sum += d->digests[run];
    return sum;
}

void insertAll(CLoadEntries& entries, CLoadSorter& sorter, QMap<QString, QString>& names,
               QMap<QString, long long>& ids, const CPreviousLoad& previous, bool sameDigest)
{
    // Sorting once and appending in order is far cheaper for large loads than a tree insert per
    // record into each map.
    size_t codes = 0;
    const CKeyRuns keys = sorter.d->take(codes);
    const bool empty = names.isEmpty() && ids.isEmpty();
    if (empty && sameDigest && givesPrevious(entries, keys, previous)) {
        // A reload of unchanged records keeps the maps, and the list its prepared candidates.
        names = *previous.names;
        ids = *previous.ids;
        return;
    }
    if (empty) {
        fillEmpty(entries, keys, codes, names, ids);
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
