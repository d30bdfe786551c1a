// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The integer input's typing rule as it reads plainest: separators and leading zeros removed
// and inserted one at a time. The fuzz target holds the library's linear version to it.

#include "input/IntegerTyping.h"

#include <QRegExp>

#include <algorithm>

namespace reference {

using zuvaluation::detail::foldFullWidth;
using zuvaluation::detail::hasNonAsciiDigit;
using zuvaluation::detail::IntegerEntry;
using zuvaluation::detail::IntegerReading;
using zuvaluation::detail::readInteger;

namespace plain {

const QChar kSeparator = QLatin1Char(',');

inline bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

inline bool isDigitString(const QString& text)
{
    int start = 0;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        start = 1;
    if (start == text.size())
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (!isAsciiDigit(text.at(i)))
            return false;
    }
    return true;
}

/// Removes the character at `index`, keeping `cursor` on the characters it stood between.
inline void removeAt(QString& text, int index, int& cursor)
{
    text.remove(index, 1);
    if (index < cursor)
        --cursor;
}

/// The place in `shown` with `count` characters other than separators before it. Where a
/// separator makes two places of one count, the one before it when `beforeSeparator`.
inline int placeAfter(const QString& shown, int count, bool beforeSeparator)
{
    int place = 0;
    for (int seen = 0; place < shown.size() && seen < count; ++place) {
        if (shown.at(place) != kSeparator)
            ++seen;
    }
    if (!beforeSeparator && count > 0 && place < shown.size() && shown.at(place) == kSeparator)
        ++place;
    return place;
}

inline int countNonSeparators(const QString& text, int end)
{
    return end - int(std::count(text.cbegin(), text.cbegin() + end, kSeparator));
}

} // namespace plain

using namespace plain;

inline QString groupThousands(QString number, int mode)
{
    if (mode != 0 && mode != 1)
        return number;
    const bool negative = number.contains(QLatin1Char('-'));
    number.remove(QLatin1Char('-'));
    const int point = mode == 1 ? number.indexOf(QLatin1Char('.')) : -1;
    if (point >= 0) {
        for (int i = point - 3; i > 0 && isAsciiDigit(number.at(i - 1)); i -= 3)
            number.insert(i, kSeparator);
    } else {
        for (int i = number.size() - 3; i > 0; i -= 3)
            number.insert(i, kSeparator);
    }
    return negative ? QLatin1Char('-') + number : number;
}

inline IntegerEntry readIntegerEntry(const QString& typed, int cursor, const QString& accepted,
                                     int selectedBefore, bool toThousands, const QString& pattern,
                                     long long maxNum, bool applyMax)
{
    IntegerEntry entry;
    QString text = foldFullWidth(typed);
    int place = std::clamp(cursor, 0, int(text.size()));
    const QString previous = QString(accepted).remove(kSeparator);
    auto group = [toThousands](const QString& value) {
        return toThousands ? groupThousands(value, 0) : value;
    };

    // What the change did to the accepted text: one run replaced between a common beginning
    // and a common end. Only a change that inserted nothing is a removal; a selection that was
    // replaced (less went than was selected) is none, even where the text looks like one.
    const int shorter = int(std::min(text.size(), accepted.size()));
    int head = 0;
    while (head < shorter && text.at(head) == accepted.at(head))
        ++head;
    int tail = 0;
    while (tail < shorter - head
           && text.at(text.size() - 1 - tail) == accepted.at(accepted.size() - 1 - tail))
        ++tail;
    const int removed = int(accepted.size() - text.size());
    const bool removal = removed > 0 && head + tail == text.size()
                         && (selectedBefore == 0 || removed == selectedBefore);

    // Where the cursor stood before the change: before the characters that followed it then
    // and still follow it now.
    const int before =
        std::clamp(int(accepted.size() - (text.size() - place)), 0, int(accepted.size()));
    auto refuse = [&](bool aboveMax) {
        entry.value = previous;
        entry.shown = group(previous);
        entry.cursor = placeAfter(entry.shown, countNonSeparators(accepted, before),
                                  before < accepted.size() && accepted.at(before) == kSeparator);
        entry.refused = true;
        entry.aboveMax = aboveMax;
        return entry;
    };

    // A lone separator deleted (Backspace or Delete on it) deletes the digit before it; a
    // separator that goes with other characters (a selection replaced, cut or pasted over)
    // takes nothing else with it.
    if (toThousands && removal && removed == 1 && accepted.at(head) == kSeparator && head > 0)
        removeAt(text, head - 1, place);

    const bool beforeSeparator = place < text.size() && text.at(place) == kSeparator;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text.at(i) == kSeparator)
            removeAt(text, i, place);
    }

    QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (!text.isEmpty() && text != QLatin1String("-")
        && (!rx.exactMatch(text) || hasNonAsciiDigit(text)))
        return refuse(false);
    // Leading zeros go, all at once: showing the value reports it again, and that pass must
    // find nothing more to change.
    while (text != QLatin1String("0") && text.startsWith(QLatin1Char('0')))
        removeAt(text, 0, place);

    if (!removal && applyMax) {
        const IntegerReading reading = readInteger(text);
        if (reading.overflow > 0 || (reading.overflow == 0 && reading.value > maxNum))
            return refuse(true);
    }
    entry.value = text;
    entry.shown = group(text);
    entry.cursor = placeAfter(entry.shown, place, beforeSeparator);
    return entry;
}

} // namespace reference
