// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QtGlobal>

namespace zuvaluation {
namespace detail {

/// The most decimals an amount input keeps.
constexpr int kMaxAmountDecimals = 6;

/// A plain amount text ("-1234.5": optional minus, ASCII digits, at most one point) read as a
/// count of the smallest unit at `decimals` places.
struct AmountReading
{
    bool number = false;   ///< the text is an amount: digits before or after the point
    qint64 units = 0;      ///< the value, cut toward zero at `decimals` places; 0 on overflow
    bool exact = true;     ///< no digit other than 0 beyond `decimals` places
    int overflow = 0;      ///< +1 or -1 (by the sign) for a magnitude beyond qint64
    int decimals = 0;      ///< how many digits follow the point
    bool negative = false; ///< the text starts with a minus
};

/// Reads a plain amount text; `number` is false for "", "-", "." and any text that is not of the
/// plain form.
AmountReading readAmount(const QString& plain, int decimals);

/// `units` at `decimals` places as a plain text with every decimal written ("-1234.50"), grouped
/// in threes before the point with "," when `grouped`.
QString amountText(qint64 units, int decimals, bool grouped);

/// A plain amount text with the digits before the point grouped in threes with ",".
QString groupAmount(const QString& plain);

/// `text` with the full-width digits, minus, point and comma, and the ideographic full stop
/// "。" that a Chinese input method gives for ".", replaced by their ASCII forms, one character
/// for one.
QString foldAmountText(QString text);

/// The largest magnitude the input takes unless the host sets a range: 99,999,999,999,999.99 at
/// 2 places; 14 digits before the point up to 4 places, 18 digits in all beyond (what qint64
/// holds in nines).
qint64 widestAmount(int decimals);

/// Why a change was refused.
enum class AmountRefusal {
    None,
    Format,   ///< not an amount: a letter, a second point, a misplaced minus
    Decimals, ///< more decimals than allowed (and than there were)
    Maximum,  ///< above the maximum
    Minimum,  ///< below the minimum, or a minus where no negative is allowed
};

/// What the amount input allows.
struct AmountRules
{
    int decimals = 2;        ///< places after the point, 0 to kMaxAmountDecimals
    bool grouping = true;    ///< group in threes with ","
    qint64 minimum = 0;      ///< in units at `decimals` places
    qint64 maximum = 0;      ///< in units at `decimals` places
    bool applyLimits = true; ///< false for a value the host sets: only the form is checked
};

/// What the amount input makes of one change of its text.
struct AmountEntry
{
    QString value;                               ///< the plain text to accept, without separators
    QString shown;                               ///< the text to show (grouped when grouping is on)
    int cursor = 0;                              ///< where the cursor goes in `shown`
    AmountRefusal refusal = AmountRefusal::None; ///< the change was undone, and why
};

/// The amount input's reading of a changed text `typed` with the cursor at `cursor`, given the
/// text it showed before (`accepted`) and how many characters were selected before the change.
///
/// The integer input's rules, and a decimal point: full-width forms read as ASCII; a lone
/// separator removed (and nothing else) takes the digit before it; other separators are
/// dropped; leading zeros go and a point with no digit before it gets a "0". Refused, bringing
/// the previous text back with the cursor where it stood: a text that is not an amount; more
/// decimals than allowed (unless there were as many before); with `applyLimits`, unless the
/// change only removed characters, a value above the maximum, a negative value below the
/// minimum, and a minus when the minimum is not negative. The cursor keeps its place among the
/// characters other than separators. Linear in the length of the texts.
AmountEntry readAmountEntry(const QString& typed, int cursor, const QString& accepted,
                            int selectedBefore, const AmountRules& rules);

} // namespace detail
} // namespace zuvaluation
