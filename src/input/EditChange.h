// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// What one edit did to the accepted text of a grouped number input, and where the cursor goes in
// the grouped text: the integer and the amount typing rules read and place alike.

#include <QString>

#include <algorithm>

namespace zuvaluation {
namespace detail {

/// One run of the accepted text replaced between a common beginning and a common end.
struct EditChange
{
    int head = 0;         ///< characters the edit left at the beginning
    int removed = 0;      ///< how many characters fewer the text has (negative: more)
    bool removal = false; ///< the edit only took characters away
    int before = 0;       ///< where the cursor stood in the accepted text before the edit
};

/// Compares `text`, the cursor at `place`, with the `accepted` text before the edit, in which
/// `selectedBefore` characters were selected. Only a change that inserted nothing is a removal;
/// a selection that was replaced (less went than was selected) is none, even where the text
/// looks like one. The cursor stood before the characters that followed it then and still
/// follow it now.
inline EditChange describeEdit(const QString& accepted, const QString& text, int place,
                               int selectedBefore)
{
    EditChange change;
    const int shorter = int(std::min(text.size(), accepted.size()));
    while (change.head < shorter && text.at(change.head) == accepted.at(change.head))
        ++change.head;
    int tail = 0;
    while (tail < shorter - change.head
           && text.at(text.size() - 1 - tail) == accepted.at(accepted.size() - 1 - tail))
        ++tail;
    change.removed = int(accepted.size() - text.size());
    change.removal = change.removed > 0 && change.head + tail == text.size()
                     && (selectedBefore == 0 || change.removed == selectedBefore);
    change.before =
        std::clamp(int(accepted.size() - (text.size() - place)), 0, int(accepted.size()));
    return change;
}

/// The place in `shown` with `count` characters other than group separators (',') before it.
/// Where a separator makes two places of one count, the one before it when `beforeSeparator`.
inline int placeAfter(const QString& shown, int count, bool beforeSeparator)
{
    const QChar separator = QLatin1Char(',');
    int place = 0;
    for (int seen = 0; place < shown.size() && seen < count; ++place) {
        if (shown.at(place) != separator)
            ++seen;
    }
    if (!beforeSeparator && count > 0 && place < shown.size() && shown.at(place) == separator)
        ++place;
    return place;
}

/// How many characters of `text` before `end` are not group separators.
inline int countNonSeparators(const QString& text, int end)
{
    return end - int(std::count(text.cbegin(), text.cbegin() + end, QLatin1Char(',')));
}

} // namespace detail
} // namespace zuvaluation
