// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LoadKeys.h"

#include <algorithm>
#include <iterator>

namespace zuvaluation {

namespace {

quint64 pack(std::u16string_view view, size_t from)
{
    quint64 packed = 0;
    for (size_t u = from; u < from + 4; ++u)
        packed = (packed << 16) | (u < view.size() ? view[u] : 0);
    return packed;
}

/// The keys of [begin, end) marked as repeated by the next one.
size_t repeatsMarked(const std::vector<CKey>& run, size_t begin, size_t end)
{
    size_t count = 0;
    for (size_t k = begin; k < std::min(end, run.size()); ++k)
        count += run[k].repeated ? 1 : 0;
    return count;
}

} // namespace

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

size_t keyCount(const CKeyRuns& runs)
{
    size_t count = 0;
    for (const std::vector<CKey>& run : runs)
        count += run.size();
    return count;
}

/// Marks the keys of [begin, end) of a sorted run that the next key repeats; returns how many.
size_t markRepeats(std::vector<CKey>& run, size_t begin, size_t end)
{
    size_t count = 0;
    for (size_t k = begin; k < std::min(end, run.size()); ++k) {
        run[k].repeated = k + 1 < run.size() && sameCode(run[k], run[k + 1]);
        count += run[k].repeated ? 1 : 0;
    }
    return count;
}

/// Marks the repeated keys of a sorted run; returns how many (its keys less its codes).
size_t repeatsIn(std::vector<CKey>& run)
{
    return markRepeats(run, 0, run.size());
}

/// Puts the sorted runs `a` and `b`, which follow each other, in order by merging only the keys
/// where they overlap, as records that are nearly in code order give; `repeatsA` and `repeatsB`
/// follow. False, with nothing changed, when the overlap is too large for that to pay.
bool mendSeam(std::vector<CKey>& a, std::vector<CKey>& b, size_t& repeatsA, size_t& repeatsB)
{
    if (before(a.back(), b.front()))
        return true;
    // a[i..] come after b's first key, b[..j) before a's last one; the rest is in place.
    const size_t i =
        static_cast<size_t>(std::upper_bound(a.begin(), a.end(), b.front(), before) - a.begin());
    const size_t j =
        static_cast<size_t>(std::lower_bound(b.begin(), b.end(), a.back(), before) - b.begin());
    const size_t tail = a.size() - i;
    if ((tail + j) * 8 > a.size() + b.size())
        return false;
    // The marks that change: a's from the key before the overlap on, b's up to its end.
    const size_t fromA = i > 0 ? i - 1 : 0;
    repeatsA -= repeatsMarked(a, fromA, a.size());
    repeatsB -= repeatsMarked(b, 0, j);
    std::vector<CKey> overlap(tail + j);
    std::merge(a.begin() + static_cast<std::ptrdiff_t>(i), a.end(), b.begin(),
               b.begin() + static_cast<std::ptrdiff_t>(j), overlap.begin(), before);
    std::copy(overlap.begin(), overlap.begin() + static_cast<std::ptrdiff_t>(tail),
              a.begin() + static_cast<std::ptrdiff_t>(i));
    std::copy(overlap.begin() + static_cast<std::ptrdiff_t>(tail), overlap.end(), b.begin());
    repeatsA += markRepeats(a, fromA, a.size());
    repeatsB += markRepeats(b, 0, j);
    return true;
}

} // namespace zuvaluation
