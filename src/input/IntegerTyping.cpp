// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "input/IntegerTyping.h"

#include "input/EditChange.h"

#include <QRegExp>

#include <algorithm>

namespace zuvaluation {
namespace detail {

namespace {

const QChar kSeparator = QLatin1Char(',');

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isDigitString(const QString& text)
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
void removeAt(QString& text, int index, int& cursor)
{
    text.remove(index, 1);
    if (index < cursor)
        --cursor;
}

/// `text` without its separators, in one pass; `cursor` keeps its place among the rest.
QString withoutSeparators(const QString& text, int& cursor)
{
    QString out;
    out.reserve(text.size());
    int before = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != kSeparator)
            out.append(text.at(i));
        else if (i < cursor)
            ++before;
    }
    cursor -= before;
    return out;
}

/// Whether `text` matches the integer input's own pattern "^-?\d+$" with ASCII digits only:
/// the same answer as the pattern and hasNonAsciiDigit give, without a regular expression.
bool isPlainInteger(const QString& text)
{
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == text.size())
        return false;
    return std::all_of(text.cbegin() + start, text.cend(), isAsciiDigit);
}

} // namespace

IntegerReading readInteger(const QString& text)
{
    IntegerReading reading;
    bool ok = false;
    const long long value = text.toLongLong(&ok, 10);
    if (ok) {
        reading.value = value;
        return reading;
    }
    const QString trimmed = text.trimmed();
    if (isDigitString(trimmed))
        reading.overflow = trimmed.startsWith(QLatin1Char('-')) ? -1 : 1;
    return reading;
}

bool hasNonAsciiDigit(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.isDigit() && !isAsciiDigit(c); });
}

QString foldFullWidth(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(ushort('0' + (c.unicode() - 0xFF10)));
        else if (c.unicode() == 0xFF0D)
            c = QLatin1Char('-');
    }
    return text;
}

QString groupThousands(QString number, int mode)
{
    if (mode != 0 && mode != 1)
        return number;
    const bool negative = number.contains(QLatin1Char('-'));
    number.remove(QLatin1Char('-'));
    const int point = mode == 1 ? number.indexOf(QLatin1Char('.')) : -1;
    // Where a separator goes, in threes back from the point (or the end); the text is built
    // once with all of them, however long it is.
    const int end = point >= 0 ? point : int(number.size());
    int first = end;
    for (int i = end - 3; i > 0 && (point < 0 || isAsciiDigit(number.at(i - 1))); i -= 3)
        first = i;
    QString out;
    out.reserve(number.size() + (end - first) / 3 + 1 + (negative ? 1 : 0));
    if (negative)
        out.append(QLatin1Char('-'));
    out.append(QStringView(number).left(first));
    for (int i = first; i < end; i += 3) {
        out.append(kSeparator);
        out.append(QStringView(number).mid(i, 3));
    }
    out.append(QStringView(number).mid(end));
    return out;
}

IntegerEntry readIntegerEntry(const QString& typed, int cursor, const QString& accepted,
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

    const EditChange change = describeEdit(accepted, text, place, selectedBefore);
    const int head = change.head;
    const int removed = change.removed;
    const bool removal = change.removal;
    const int before = change.before;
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
    text = withoutSeparators(text, place);

    if (!text.isEmpty() && text != QLatin1String("-")) {
        // The input's own pattern is read without a regular expression: a pasted value may
        // be a million digits long.
        const bool matches =
            pattern == QLatin1String(kIntegerPattern)
                ? isPlainInteger(text)
                : QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp).exactMatch(text)
                      && !hasNonAsciiDigit(text);
        if (!matches)
            return refuse(false);
    }
    // Leading zeros go, all at once (a lone "0" stays): showing the value reports it again,
    // and that pass must find nothing more to change.
    const int zeros =
        int(std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != QLatin1Char('0'); })
            - text.cbegin());
    const int dropped = zeros == text.size() ? std::max(0, zeros - 1) : zeros;
    text.remove(0, dropped);
    place = std::max(0, place - dropped);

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

} // namespace detail
} // namespace zuvaluation
