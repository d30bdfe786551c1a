// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The two maps of a load, built from the picker's own copies of the records' fields. Nothing
// here touches a host object, so parts of it may run on worker threads.

#pragma once

#include <QMap>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace zuvaluation {

/// One candidate of a load before it goes into the maps.
struct CLoadEntry
{
    QString code;
    QString name;
    /// The code again, made while the string is fresh: the maps take their keys over from the
    /// entry instead of touching every string once more.
    QString idCode;
    long long id = 0;
    bool valid = false; ///< false: the record is of another class and is left out
};

/// The entries of a load in runs, stored in one block from the start. Each run is constructed
/// on its own, so that a worker can touch a run's fresh pages while the caller fills the one
/// before it.
class CLoadEntries
{
public:
    /// No entries.
    CLoadEntries() = default;
    /// Room for `count` entries in `runs` runs, none of them constructed yet.
    CLoadEntries(size_t count, size_t runs);
    /// Destroys the runs that were constructed.
    ~CLoadEntries();
    /// Takes the entries of `other`, which is left empty.
    CLoadEntries(CLoadEntries&& other) noexcept;
    /// Swaps with `other`.
    CLoadEntries& operator=(CLoadEntries&& other) noexcept;
    CLoadEntries(const CLoadEntries&) = delete;
    CLoadEntries& operator=(const CLoadEntries&) = delete;

    /// The number of entries.
    size_t size() const { return m_count; }
    /// The number of runs.
    size_t runs() const { return m_runs; }
    /// The first entry of `run` (runs() for the end). Each run is half the one before: what is
    /// done with a run on a worker once it is read (about as long as its reading) ends while the
    /// smaller ones after it are read, and only the last, small one is waited for.
    size_t runBegin(size_t run) const
    {
        const size_t whole = (size_t(1) << m_runs) - 1;
        return run >= m_runs ? m_count
                             : m_count * (whole + 1 - (size_t(1) << (m_runs - run))) / whole;
    }
    /// Constructs the entries of `run`, once, before any of them is used; different runs may
    /// be constructed on different threads at the same time.
    void construct(size_t run);
    /// Entry `i`, of a constructed run.
    CLoadEntry& operator[](size_t i) { return m_data[i]; }
    /// Entry `i`, of a constructed run.
    const CLoadEntry& operator[](size_t i) const { return m_data[i]; }
    /// Destroys everything.
    void clear() { CLoadEntries().swap(*this); }

private:
    void swap(CLoadEntries& other) noexcept;
    CLoadEntry* m_data = nullptr;
    size_t m_count = 0;
    size_t m_runs = 1;
    std::unique_ptr<bool[]> m_made; ///< per run; each written by the one thread constructing it
};

/// The load that a reload replaces, for keeping its maps when the records give them again.
struct CPreviousLoad
{
    const QMap<QString, QString>* names = nullptr;
    const QMap<QString, long long>* ids = nullptr;
    /// A digest of the last load's records; a new load stores its own. Equal digests are
    /// checked entry by entry, so a collision costs a comparison, never a wrong map.
    quint64* digest = nullptr;
};

/// Sorts the codes of a load while its entries are still being collected: each finished run of
/// entries is sorted on a worker while the caller collects the next.
class CLoadSorter
{
public:
    /// A sorter of `entries`, which stays in place and unchanged where collected, for about
    /// `runs` calls of collected(); with `digest`, it takes the entries' digest beside.
    CLoadSorter(const CLoadEntries& entries, size_t runs, bool digest);
    /// Ends the sorts still running (they read the entries).
    ~CLoadSorter();
    CLoadSorter(const CLoadSorter&) = delete;
    CLoadSorter& operator=(const CLoadSorter&) = delete;
    /// Entries [begin, end) are complete; their codes are sorted meanwhile.
    void collected(size_t begin, size_t end);
    /// The digest of the entries collected: every field the maps take, and each entry's place.
    /// Equal records in the same order give the same digest.
    quint64 digest();

private:
    friend void insertAll(CLoadEntries&, CLoadSorter&, QMap<QString, QString>&,
                          QMap<QString, long long>&, const CPreviousLoad&, bool);
    struct Private;
    std::unique_ptr<Private> d;
};

/// Puts the entries, every one of them given to `sorter`, into the maps; among entries with the
/// same code the last one wins, in both maps, as if they had been inserted one after the other.
/// Empty maps whose entries give exactly the previous load's maps (`sameDigest`) take those
/// instead. Empty maps may take the strings over from the entries, which are then only to be
/// destroyed.
void insertAll(CLoadEntries& entries, CLoadSorter& sorter, QMap<QString, QString>& names,
               QMap<QString, long long>& ids, const CPreviousLoad& previous, bool sameDigest);

} // namespace zuvaluation
