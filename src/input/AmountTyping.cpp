// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "input/AmountTyping.h"

#include "input/EditChange.h"

#include <algorithm>
#include <limits>

namespace zuvaluation {
namespace detail {

namespace {

// Converts amounts between text and whole counts of the smallest unit, and decides what an edit of
// an amount field results in. An edit goes through readAmountEntry(): the text is folded to ASCII,
// compared with the accepted one by describeEdit(), freed of separators and spare zeros, then
// checked for form, decimals and limits. What passes is grouped again for display; what fails
// brings the accepted text back. Nothing is kept between calls, so the caller supplies the
// previous text and selection each time.
const QChar kSeparator = QLatin1Char(',');
const QChar kPoint = QLatin1Char('.');
const QChar kMinus = QLatin1Char('-');

// Narrower than QChar::isDigit(), which also takes digits of other scripts; readAmount() subtracts
// '0' and needs ASCII.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// How much of the decimal part a plain text uses: 0 without a point, else the point and its
/// digits.
int decimalMeasure(const QString& plain)
{
    const int point = plain.indexOf(kPoint);
    // The point itself counts: "12.34" gives 3 and "12." gives 1, so a bare point is told from
    // none.
    return point < 0 ? 0 : int(plain.size()) - point;
}

/// Whether a separator-free text is of the plain form: an optional minus, ASCII digits, at most
/// one point. "" and "-" are, as the steps of typing a number.
bool isPlainForm(const QString& text)
{
    bool point = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == kMinus && i == 0)
            continue;
        if (c == kPoint && !point) {
            point = true;
            continue;
        }
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace

AmountReading readAmount(const QString& plain, int decimals)
{
    AmountReading reading;
    int i = 0;
    if (plain.startsWith(kMinus)) {
        reading.negative = true;
        i = 1;
    }
    // The magnitude is kept unsigned: a negative amount may reach 2^63, one more than a positive.
    const quint64 limit = reading.negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                           : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    bool overflow = false;
    const auto push = [&](int digit) {
        // Tested before multiplying, which could wrap. For a positive amount, 922337203685477580
        // can still take a 7 but not an 8. Once set, overflow stays set.
        if (overflow || magnitude > (limit - quint64(digit)) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + quint64(digit);
    };
    bool point = false;
    bool digits = false;
    for (; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (c == kPoint && !point) {
            point = true;
            continue;
        }
        if (!isAsciiDigit(c))
            return AmountReading();
        digits = true;
        const int digit = c.unicode() - '0';
        if (!point) {
            push(digit);
        } else if (++reading.decimals <= decimals) {
            push(digit);
        } else if (digit != 0) {
            // Digits beyond the places are cut, not rounded: at 2 places "1.239" gives 123 units
            // and is inexact, while "1.230" gives 123 and is exact.
            reading.exact = false;
        }
    }
    if (!digits)
        return AmountReading();
    // Fills up the missing places: "1.5" at 2 places has pushed 15, and one more 0 makes it 150.
    // This can overflow too.
    for (int missing = decimals - reading.decimals; missing > 0; --missing)
        push(0);
    reading.number = true;
    if (overflow) {
        reading.overflow = reading.negative ? -1 : 1;
        return reading;
    }
    // Negated while unsigned, because a magnitude of 2^63 has no positive qint64 to negate.
    reading.units = reading.negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
    return reading;
}

QString groupAmount(const QString& plain)
{
    const int start = plain.startsWith(kMinus) ? 1 : 0;
    int end = plain.indexOf(kPoint);
    if (end < 0)
        end = int(plain.size());
    QString grouped;
    grouped.reserve(plain.size() + plain.size() / 3 + 1);
    grouped += plain.left(start);
    const int count = end - start;
    for (int k = 0; k < count; ++k) {
        // Counts from the point leftwards: the 7 digits of "1234567" get separators at k = 1 and k
        // = 4, giving "1,234,567". The test k > 0 keeps one from leading "123".
        if (k > 0 && (count - k) % 3 == 0)
            grouped += kSeparator;
        grouped += plain.at(start + k);
    }
    grouped += plain.mid(end);
    return grouped;
}

QString amountText(qint64 units, int decimals, bool grouped)
{
    const quint64 magnitude = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude);
    // Leaves at least one digit before the point: 5 units at 2 places become "005", then "0.05".
    // The minus is added later, so that it is not counted as a digit.
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals + 1 - int(digits.size()), QLatin1Char('0')));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, kPoint);
    if (units < 0)
        digits.prepend(kMinus);
    return grouped ? groupAmount(digits) : digits;
}

QString foldAmountText(QString text)
{
    for (QChar& c : text) {
        const ushort u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(ushort('0' + (u - 0xFF10)));
        else if (u == 0xFF0D || u == 0x2212)
            c = kMinus;
        else if (u == 0xFF0E || u == 0x3002)
            c = kPoint;
        else if (u == 0xFF0C)
            c = kSeparator;
    }
    return text;
}

qint64 widestAmount(int decimals)
{
    // At 2 places this is 16 digits, at 6 places 18 instead of 20. The loop thus ends at 10^18 at
    // most, which qint64 holds.
    const int digits = std::min(14 + std::clamp(decimals, 0, kMaxAmountDecimals), 18);
    qint64 widest = 1;
    for (int i = 0; i < digits; ++i)
        widest *= 10;
    return widest - 1;
}

AmountEntry readAmountEntry(const QString& typed, int cursor, const QString& accepted,
                            int selectedBefore, const AmountRules& rules)
{
    AmountEntry entry;
    const QString text = foldAmountText(typed);
    int place = std::clamp(cursor, 0, int(text.size()));
    const QString previous = QString(accepted).remove(kSeparator);
    const auto group = [&rules](const QString& value) {
        return rules.grouping ? groupAmount(value) : value;
    };

    const EditChange change = describeEdit(accepted, text, place, selectedBefore);
    const int head = change.head;
    const int removed = change.removed;
    const bool removal = change.removal;
    const int before = change.before;
    const auto refuse = [&](AmountRefusal why) {
        entry.value = previous;
        entry.shown = group(previous);
        // The count of characters is the same on either side of a separator, so whether one
        // followed the old cursor is passed along.
        entry.cursor = placeAfter(entry.shown, countNonSeparators(accepted, before),
                                  before < accepted.size() && accepted.at(before) == kSeparator);
        entry.refusal = why;
        return entry;
    };

    // A lone separator deleted (Backspace or Delete on it) deletes the digit before it, when
    // there is one; a separator that goes with other characters takes nothing else with it.
    int dropped = -1;
    // Backspace on the comma of "1,234" leaves the text "1234"; without this, grouping would put
    // the comma straight back. Dropping the 1 gives "234". The digit test spares a minus.
    if (rules.grouping && removal && removed == 1 && accepted.at(head) == kSeparator && head > 0
        && isAsciiDigit(text.at(head - 1)))
        dropped = head - 1;

    // One pass: the separators and the dropped digit go, the cursor keeps its characters.
    const int keptBefore = place - (dropped >= 0 && dropped < place ? 1 : 0);
    // Translates the cursor back to an index in `text`, past the dropped digit. Deleting the
    // second comma of "1,234,567" gives "1,234567" with place 5 and dropped 4: keptBefore is 4,
    // afterDrop 5, the character after the gap.
    const int afterDrop = keptBefore + (dropped >= 0 && keptBefore >= dropped ? 1 : 0);
    const bool beforeSeparator = afterDrop < text.size() && text.at(afterDrop) == kSeparator;
    QString plain;
    plain.reserve(text.size() + 1);
    int newPlace = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (i == dropped || text.at(i) == kSeparator)
            continue;
        plain += text.at(i);
        if (i < place)
            ++newPlace;
    }
    place = newPlace;

    if (!isPlainForm(plain))
        return refuse(AmountRefusal::Format);

    // Leading zeros go, all at once, and a point with no digit before it gets a 0: showing the
    // value reports it again, and that pass must find nothing more to change.
    const int start = plain.startsWith(kMinus) ? 1 : 0;
    int end = plain.indexOf(kPoint);
    if (end < 0)
        end = int(plain.size());
    int zeros = 0;
    // The last digit before the point stays, so "000" becomes "0" and "007.5" becomes "7.5".
    while (start + zeros < end - 1 && plain.at(start + zeros) == QLatin1Char('0'))
        ++zeros;
    if (zeros > 0) {
        plain.remove(start, zeros);
        // Only zeros to the left of the cursor move it: in "007" with the cursor at 1, two zeros
        // go but the cursor moves back by one.
        place -= std::clamp(place - start, 0, zeros);
        end -= zeros;
    }
    // Turns ".5" into "0.5" and "-.5" into "-0.5"; an empty text or a lone minus has no point and
    // stays as it is.
    if (end == start && end < plain.size()) {
        plain.insert(start, QLatin1Char('0'));
        if (place > start)
            ++place;
    }

    // Counts the point as decimalMeasure() does, so with 0 places even a bare point is too much.
    const int allowed = rules.decimals > 0 ? rules.decimals + 1 : 0;
    const int measure = decimalMeasure(plain);
    if (measure > allowed && measure > decimalMeasure(previous))
        return refuse(AmountRefusal::Decimals);

    // Removals skip the limits, so an accepted value can lie outside them: taking the point out of
    // "99.99" gives "9999" whatever the maximum is.
    if (rules.applyLimits && !removal) {
        const AmountReading reading = readAmount(plain, rules.decimals);
        // Goes by the sign in the text, so "-0" counts as negative. Without a minus only the
        // maximum is checked: a 5 on the way to 50 passes a minimum of 10.
        if (plain.startsWith(kMinus)) {
            if (rules.minimum >= 0)
                return refuse(AmountRefusal::Minimum);
            // Overflow is asked first, since units is then 0. Cut digits matter at the limit
            // itself: with a minimum of -100 units at 2 places, "-1.005" reads as -100 but lies
            // below it.
            if (reading.number
                && (reading.overflow < 0 || reading.units < rules.minimum
                    || (reading.units == rules.minimum && !reading.exact)))
                return refuse(AmountRefusal::Minimum);
        } else if (reading.number
                   && (reading.overflow > 0 || reading.units > rules.maximum
                       || (reading.units == rules.maximum && !reading.exact))) {
            return refuse(AmountRefusal::Maximum);
        }
    }
    entry.value = plain;
    entry.shown = group(plain);
    entry.cursor = placeAfter(entry.shown, place, beforeSeparator);
    return entry;
}

} // namespace detail
} // namespace zuvaluation
