// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <set>
#include <utility>
#include <vector>

namespace WQ {

/// The selected rows of a table, kept as sorted, disjoint, non-adjacent ranges, so that
/// selecting every row of a million costs one range and a row is tested by binary search.
class ZUVALUATION_PLATFORM_EXPORT CRowSelection
{
public:
    using Range = std::pair<int, int>; ///< first and last row, inclusive

    /// Selects nothing.
    void clear() { m_ranges.clear(); }
    /// Selects only `row`.
    void selectOnly(int row);
    /// Selects only the rows from `first` to `last` (either order).
    void setRange(int first, int last);
    /// Adds the rows from `first` to `last` (either order).
    void addRange(int first, int last);
    /// Removes the rows from `first` to `last` (either order).
    void removeRange(int first, int last);
    /// Selects `row` when it was not selected and deselects it otherwise.
    void toggle(int row);
    /// Drops every row at or above `rowCount`.
    void truncate(int rowCount);

    /// Whether `row` is selected.
    bool contains(int row) const;
    /// Whether no row is selected.
    bool isEmpty() const { return m_ranges.empty(); }
    /// The number of selected rows.
    long long count() const;
    /// The lowest selected row; -1 when none is.
    int first() const { return m_ranges.empty() ? -1 : m_ranges.front().first; }
    /// Every selected row, ascending.
    std::set<int> rows() const;
    /// The ranges, ascending.
    const std::vector<Range>& ranges() const { return m_ranges; }
    /// The index of the first range that ends at or after `row` (ranges().size() if none).
    std::size_t rangeFrom(int row) const;

private:
    std::vector<Range> m_ranges;
};

} // namespace WQ
