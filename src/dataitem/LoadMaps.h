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
    long long id = 0;
    bool valid = false; ///< false: the record is of another class and is left out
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

/// The digest of the entries: every field the maps take, and each entry's place.
quint64 digestOfEntries(const std::vector<CLoadEntry>& entries);

/// Sorts the codes of a load while its entries are still being collected: each finished run of
/// entries is sorted on a worker while the caller collects the next.
class CLoadSorter
{
public:
    /// A sorter of `entries`, which stays in place and unchanged where collected, for about
    /// `runs` calls of collected().
    CLoadSorter(const std::vector<CLoadEntry>& entries, size_t runs);
    /// Ends the sorts still running (they read the entries).
    ~CLoadSorter();
    CLoadSorter(const CLoadSorter&) = delete;
    CLoadSorter& operator=(const CLoadSorter&) = delete;
    /// Entries [begin, end) are complete; their codes are sorted meanwhile.
    void collected(size_t begin, size_t end);

private:
    friend void insertAll(const std::vector<CLoadEntry>&, CLoadSorter&, QMap<QString, QString>&,
                          QMap<QString, long long>&, const CPreviousLoad&, bool);
    struct Private;
    std::unique_ptr<Private> d;
};

/// Puts the entries, every one of them given to `sorter`, into the maps; among entries with the
/// same code the last one wins, in both maps, as if they had been inserted one after the other.
/// Empty maps whose entries give exactly the previous load's maps (`sameDigest`) take those
/// instead.
void insertAll(const std::vector<CLoadEntry>& entries, CLoadSorter& sorter,
               QMap<QString, QString>& names, QMap<QString, long long>& ids,
               const CPreviousLoad& previous, bool sameDigest);

} // namespace zuvaluation
