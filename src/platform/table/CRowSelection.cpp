// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CRowSelection.h>

#include <algorithm>

namespace WQ {

// Binary search over ranges kept sorted and apart: the first range that ends at or after the row,
// or the size when none does. It may start beyond the row: with 2-4 and 8-9, row 5 gives index 1.
std::size_t CRowSelection::rangeFrom(int row) const
{
    return std::size_t(std::lower_bound(m_ranges.begin(), m_ranges.end(), row,
                                        [](const Range& r, int value) { return r.second < value; })
                       - m_ranges.begin());
}

void CRowSelection::selectOnly(int row)
{
    setRange(row, row);
}

void CRowSelection::setRange(int first, int last)
{
    m_ranges.clear();
    addRange(first, last);
}

void CRowSelection::addRange(int first, int last)
{
    if (first > last)
        std::swap(first, last);
    if (last < 0)
        return;
    first = std::max(first, 0);
    // Merge with every range that overlaps or touches [first, last].
    std::size_t begin = rangeFrom(first == 0 ? 0 : first - 1);
    std::size_t end = begin;
    // Touching ranges merge too: adding 5-7 to 2-4 and 8-9 leaves the single range 2-9.
    while (end < m_ranges.size() && m_ranges[end].first <= last + 1) {
        first = std::min(first, m_ranges[end].first);
        last = std::max(last, m_ranges[end].second);
        ++end;
    }
    m_ranges.erase(m_ranges.begin() + long(begin), m_ranges.begin() + long(end));
    m_ranges.insert(m_ranges.begin() + long(begin), Range(first, last));
}

void CRowSelection::removeRange(int first, int last)
{
    if (first > last)
        std::swap(first, last);
    std::size_t i = rangeFrom(first);
    std::vector<Range> keep;
    while (i < m_ranges.size() && m_ranges[i].first <= last) {
        const Range r = m_ranges[i];
        // Erasing moves the next range to the same index, so it is not advanced. Removing 4-6 from
        // 2-9 keeps 2-3 and 7-9, which go back in at this place in order.
        m_ranges.erase(m_ranges.begin() + long(i));
        if (r.first < first)
            keep.emplace_back(r.first, first - 1);
        if (r.second > last)
            keep.emplace_back(last + 1, r.second);
    }
    m_ranges.insert(m_ranges.begin() + long(i), keep.begin(), keep.end());
}

void CRowSelection::toggle(int row)
{
    if (row < 0)
        return;
    if (contains(row))
        removeRange(row, row);
    else
        addRange(row, row);
}

void CRowSelection::truncate(int rowCount)
{
    if (rowCount <= 0) {
        m_ranges.clear();
        return;
    }
    // The maximum stops removeRange from swapping its bounds: with 10 rows and a last range ending
    // at 4, it would otherwise remove 4-10 and lose row 4.
    removeRange(rowCount, std::max(rowCount, m_ranges.empty() ? rowCount : m_ranges.back().second));
}

bool CRowSelection::contains(int row) const
{
    const std::size_t i = rangeFrom(row);
    // The range found already ends at or after the row, so only its start is left to test.
    return i < m_ranges.size() && m_ranges[i].first <= row;
}

long long CRowSelection::count() const
{
    long long n = 0;
    for (const Range& r : m_ranges)
        n += static_cast<long long>(r.second) - r.first + 1;
    return n;
}

std::set<int> CRowSelection::rows() const
{
    std::set<int> rows;
    for (const Range& r : m_ranges) {
        for (int row = r.first; row <= r.second; ++row)
            rows.insert(rows.end(), row);
    }
    return rows;
}

} // namespace WQ
