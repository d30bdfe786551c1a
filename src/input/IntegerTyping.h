#pragma once

#include <QString>

namespace zuvaluation {
namespace detail {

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

/// What the integer input makes of one change of its text, before it shows anything.
struct IntegerEntry
{
    QString value;         ///< the value to accept, without separators
    int cursorShift = 0;   ///< added to the cursor on top of the separator count difference
    bool aboveMax = false; ///< the value was refused for being above the maximum
};

/// The integer input's reading of a changed text `typed`, given the text it accepted before
/// (`accepted`, grouped as shown and trimmed). A shorter text is a deletion: a deleted
/// separator takes the digit before it. A text that breaks `pattern` brings the previous value
/// back; one leading zero is dropped; unless deleting, and when `applyMax` is true, a value
/// above `maxNum` (or a positive digit string too long for 64 bits) brings the previous value
/// back.
IntegerEntry readIntegerEntry(const QString& typed, const QString& accepted, bool toThousands,
                              const QString& pattern, long long maxNum, bool applyMax);

} // namespace detail
} // namespace zuvaluation
