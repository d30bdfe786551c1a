// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace zuvaluation {
namespace detail {

/// The integer input's pattern: an optional minus and at least one digit.
constexpr const char* kIntegerPattern = "^-?\\d+$";

/// A text read as a decimal 64-bit integer.
struct IntegerReading
{
    long long value = 0; ///< the value; 0 when the text does not convert
    /// +1 or -1 for a digit string (optionally signed) beyond the 64-bit range, by its sign;
    /// 0 otherwise. Such a string reads as value 0 but must not be taken for zero.
    int overflow = 0;
};

/// Reads `text` as a decimal 64-bit integer, telling an out-of-range digit string apart from
/// a text that is no number at all.
IntegerReading readInteger(const QString& text);

/// Whether `text` holds a decimal digit other than the ASCII "0" to "9". QRegExp's `\d` matches
/// every Unicode digit, but only ASCII digits read as a number.
bool hasNonAsciiDigit(const QString& text);

/// `text` with the full-width digits U+FF10..U+FF19 and the full-width minus U+FF0D replaced
/// by their ASCII forms, one character for one, so that positions in it stay valid.
QString foldFullWidth(QString text);

/// Groups the digits of a number in threes with "," (mode 0 integer, mode 1 decimal); the
/// rule of CRegExpBaseEdit::numberToThousands. Linear in the length of the number.
QString groupThousands(QString number, int mode);

/// What the integer input makes of one change of its text, before it shows anything.
struct IntegerEntry
{
    QString value;         ///< the value to accept, without separators
    QString shown;         ///< the value as it is to be shown (grouped when grouping is on)
    int cursor = 0;        ///< where the cursor goes in `shown`
    bool refused = false;  ///< the change was undone: `value` is the previous value
    bool aboveMax = false; ///< the change was refused for a value above the maximum
};

/// The integer input's reading of a changed text `typed` with the cursor at `cursor`, given the
/// text it showed and accepted before (`accepted`, trimmed) and how many characters were
/// selected before the change (`selectedBefore`; a selection replaced by typing or a paste may
/// leave a text that looks like a deletion).
///
/// Full-width digits and minus are read as ASCII. When the change removed exactly one
/// separator and nothing else (and grouping is on), the digit before it goes too; any other
/// change is read as the text now stands, without separators. A text that breaks `pattern` (or holds a non-ASCII
/// digit) brings the previous value back; leading zeros are dropped (a lone "0" stays); unless the change only
/// removed characters, and when `applyMax` is true, a value above `maxNum` (or a positive digit
/// string too long for 64 bits) brings the previous value back.
///
/// Linear in the length of the texts, so that a keystroke in a value of a million digits
/// stays instant.
///
/// The cursor keeps its place among the characters of the value: after an accepted change it
/// has as many of them before it as the change left there (less those the rule removed before
/// it); after a refused one it goes back to where it stood before the change.
IntegerEntry readIntegerEntry(const QString& typed, int cursor, const QString& accepted,
                              int selectedBefore, bool toThousands, const QString& pattern,
                              long long maxNum, bool applyMax);

} // namespace detail
} // namespace zuvaluation
