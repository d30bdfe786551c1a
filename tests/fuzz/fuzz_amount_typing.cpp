// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The amount input's typing rule against a plain reference: the rule written out the slow and
// obvious way (whole-string comparisons, a regular expression, limits compared as digit
// strings). Both must accept the same texts, refuse for the same reason, and keep the same value.

#include "FuzzInput.h"

#include "input/AmountTyping.h"

#include <QRegularExpression>

#include <limits>

namespace {

using zuvaluation::detail::AmountRefusal;
using zuvaluation::detail::AmountRules;

// Draws rules, an accepted text and a change to it from one FuzzInput, then runs readAmountEntry
// and the slow reference on the same arguments. Refusal and value must agree between the two. The
// reference computes no shown text or cursor, so those are held to rules of their own: grouping,
// separators and bounds. Two round trips follow, one through units and back, one feeding the shown
// text in again. Draws come in sequence, so moving one changes what the later ones get from the
// same bytes.
struct Reference
{
    // Holds no separators; after a refusal it is the accepted text with its separators taken out.
    QString value;
    AmountRefusal refusal = AmountRefusal::None;
};

// Folds one character to one character, so the length stays the same and reference() can compare
// it with the accepted text's length. A character that is not in the table, such as ٣, passes
// through and fails the format later.
QString referenceFold(const QString& text)
{
    // Both strings run in parallel: the character at index i here becomes the one at index i in
    // `to`. Keep them equally long.
    static const QString from = QStringLiteral("０１２３４５６７８９－−．。，");
    static const QString to = QStringLiteral("0123456789--..,");
    QString folded;
    for (const QChar c : text) {
        const int i = from.indexOf(c);
        folded += i >= 0 ? to.at(i) : c;
    }
    return folded;
}

// Only the digits between the sign and the first other character are grouped, so decimals stay
// whole: "-1234567.89" gives "-1,234,567.89".
QString referenceGroup(const QString& plain)
{
    static const QRegularExpression parts(QStringLiteral("^(-?)([0-9]*)(.*)$"));
    const QRegularExpressionMatch m = parts.match(plain);
    QString digits = m.captured(2);
    // Going from the right keeps the smaller indexes valid after each insertion: 7 digits take a
    // separator at 4, then at 1.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return m.captured(1) + digits + m.captured(3);
}

/// `a` < `b`, `a` == `b` or `a` > `b` (-1, 0, 1) for digit strings of any length.
int compareDigits(QString a, QString b)
{
    // One digit is kept, so "000" becomes "0" and not an empty text.
    while (a.size() > 1 && a.startsWith(QLatin1Char('0')))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(QLatin1Char('0')))
        b.remove(0, 1);
    // Without leading zeros the longer string is the larger number; comparing as text is right
    // only at equal length.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : a == b ? 0 : 1;
}

QString magnitudeDigits(qint64 units)
{
    // The subtraction is unsigned because the magnitude of the lowest qint64, 9223372036854775808,
    // does not fit a qint64.
    return units < 0 ? QString::number(quint64(0) - quint64(units)) : QString::number(units);
}

Reference reference(const QString& typed, const QString& accepted, int selectedBefore,
                    const AmountRules& rules)
{
    Reference ref;
    const QString previous = QString(accepted).remove(QLatin1Char(','));
    QString text = referenceFold(typed);
    const int removed = int(accepted.size() - text.size());
    int removedAt = -1;
    // Tries each place where a run of `removed` characters could have gone; it stays -1 if other
    // characters changed too.
    for (int i = 0; removed > 0 && i + removed <= accepted.size() && removedAt < 0; ++i) {
        if (accepted.left(i) + accepted.mid(i + removed) == text)
            removedAt = i;
    }
    // Three selected characters replaced by one shorten the text by 2, not 3, so that is no
    // removal and the limits still apply.
    const bool removal = removedAt >= 0 && (selectedBefore == 0 || removed == selectedBefore);
    // Deleting the separator of "1,234" gives "1234" with removedAt 1; the digit at 0 goes too,
    // leaving "234". This must come before the separators are stripped, while the indexes still
    // match the accepted text.
    if (rules.grouping && removal && removed == 1 && accepted.at(removedAt) == QLatin1Char(',')
        && removedAt > 0 && text.at(removedAt - 1).isDigit())
        text.remove(removedAt - 1, 1);
    text.remove(QLatin1Char(','));

    const auto refuse = [&](AmountRefusal why) {
        ref.value = previous;
        ref.refusal = why;
        return ref;
    };
    // Every part is optional, so the unfinished texts "", "-" and "." pass as well.
    static const QRegularExpression form(QStringLiteral("^(-?)([0-9]*)((\\.)([0-9]*))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return refuse(AmountRefusal::Format);
    const QString sign = m.captured(1);
    QString whole = m.captured(2);
    // "5" and "5." both have an empty fraction; only the captured point tells them apart.
    const bool point = !m.captured(4).isEmpty();
    const QString fraction = m.captured(5);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty() && point)
        whole = QStringLiteral("0");
    const QString plain = sign + whole + (point ? QStringLiteral(".") + fraction : QString());

    // Counts the point along with the decimals: "1" gives 0, "1." gives 1, "1.25" gives 3. With no
    // decimals allowed, even a bare point is therefore too much.
    const auto measure = [](const QString& t) {
        const int at = t.indexOf(QLatin1Char('.'));
        return at < 0 ? 0 : int(t.size()) - at;
    };
    const int allowed = rules.decimals > 0 ? rules.decimals + 1 : 0;
    // A text with too many decimals passes as long as it has no more than before: with 2 allowed,
    // "1.2345" may be shortened to "1.234".
    if (measure(plain) > allowed && measure(plain) > measure(previous))
        return refuse(AmountRefusal::Decimals);

    // A removal skips the limits, so a value beyond them can still be deleted digit by digit.
    if (rules.applyLimits && !removal) {
        const bool number = !(whole + fraction).isEmpty();
        // The magnitude in units, cut at the allowed places, and whether anything was cut.
        const QString kept = fraction.left(rules.decimals);
        // With 2 decimals "12.5" becomes "1250", and "12.345" becomes "1234" with `cut` set. A cut
        // nonzero digit puts a value equal to the limit in units just beyond it.
        const QString units =
            whole + kept + QString(rules.decimals - int(kept.size()), QLatin1Char('0'));
        const bool cut = fraction.mid(rules.decimals).contains(QRegularExpression("[1-9]"));
        if (!sign.isEmpty()) {
            // Without negative amounts in range the sign alone is refused, before any digit
            // follows it.
            if (rules.minimum >= 0)
                return refuse(AmountRefusal::Minimum);
            // Both are negative here, so the larger magnitude is the one below the minimum.
            const int c = compareDigits(units, magnitudeDigits(rules.minimum));
            if (number && (c > 0 || (c == 0 && cut)))
                return refuse(AmountRefusal::Minimum);
        } else if (number) {
            // A number without a sign is above any negative maximum; comparing magnitudes would
            // let 5 pass a maximum of -10. It is not held to the minimum, so 3 can be typed on the
            // way to 300.
            const int c =
                rules.maximum < 0 ? 1 : compareDigits(units, magnitudeDigits(rules.maximum));
            if (c > 0 || (c == 0 && cut))
                return refuse(AmountRefusal::Maximum);
        }
    }
    ref.value = plain;
    return ref;
}

// `negative` only picks the side of the extreme limits. The small ones, -100000 to 100000, take
// either sign, so a minimum may be positive or lie above the maximum.
qint64 limitChoice(FuzzInput& in, int decimals, bool negative)
{
    const qint64 widest = zuvaluation::detail::widestAmount(decimals);
    switch (in.below(5)) {
    case 0:
        return negative ? -widest : widest;
    case 1:
        return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    case 2:
        return 0;
    default:
        return qint64(in.below(200001)) - 100000;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zuvaluation::detail;
    FuzzInput in(data, size);
    static const QString digits = QStringLiteral("0123456789");
    // Mixes characters that fold to ASCII with ones that must be refused, among them ٣, a digit
    // outside ASCII.
    static const QString alphabet = QStringLiteral("0123456789,.-+ a０１９－．。，٣");

    AmountRules rules;
    rules.decimals = in.below(kMaxAmountDecimals + 1);
    rules.grouping = in.below(2);
    rules.minimum = limitChoice(in, rules.decimals, true);
    rules.maximum = limitChoice(in, rules.decimals, false);
    rules.applyLimits = in.below(2);

    // The text the edit showed: some amount, grouped when grouping is on.
    QString accepted = in.text(digits, 20);
    // The lookahead spares the last character: "0012" becomes "12" and "000" becomes "0". The sign
    // is added only later, since this and the test for a leading point look at the start of the
    // text.
    if (!accepted.isEmpty() && accepted.size() > 1)
        accepted.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    if (in.below(2))
        accepted += QLatin1Char('.') + in.text(digits, 8);
    if (accepted.startsWith(QLatin1Char('.')))
        accepted.prepend(QLatin1Char('0'));
    if (in.below(3) == 0)
        accepted.prepend(QLatin1Char('-'));
    const QString before = rules.grouping ? referenceGroup(accepted) : accepted;

    // The change: a new text, characters inserted, or a run removed.
    QString typed;
    int cursor = 0;
    switch (in.below(3)) {
    case 0:
        typed = in.text(alphabet, 30);
        cursor = in.below(int(typed.size()) + 1);
        break;
    case 1: {
        const int at = in.below(int(before.size()) + 1);
        const QString insert = in.text(alphabet, 4);
        typed = before.left(at) + insert + before.mid(at);
        cursor = at + int(insert.size());
        break;
    }
    default: {
        const int at = in.below(int(before.size()) + 1);
        const int length = in.below(int(before.size()) - at + 1);
        typed = before.left(at) + before.mid(at + length);
        cursor = at;
        break;
    }
    }
    // Drawn apart from the change, so it may or may not equal the number of characters that went,
    // which reaches both sides of the removal rule.
    const int selectedBefore = in.below(2) ? 0 : in.below(int(before.size()) + 1);

    const AmountEntry entry = readAmountEntry(typed, cursor, before, selectedBefore, rules);
    const Reference ref = reference(typed, before, selectedBefore, rules);
    // Each arg() call fills the lowest marker left, so a '%' in an earlier text could be taken for
    // a marker; the alphabets contain none.
    const QByteArray what =
        QStringLiteral("typed \"%1\" (cursor %2, selected %3) over \"%4\", decimals %5, range "
                       "%6..%7, limits %8: value \"%9\" (reference \"%10\"), shown \"%11\", "
                       "cursor %12, refusal %13 (reference %14)")
            .arg(typed)
            .arg(cursor)
            .arg(selectedBefore)
            .arg(before)
            .arg(rules.decimals)
            .arg(rules.minimum)
            .arg(rules.maximum)
            .arg(int(rules.applyLimits))
            .arg(entry.value, ref.value, entry.shown)
            .arg(entry.cursor)
            .arg(int(entry.refusal))
            .arg(int(ref.refusal))
            .toUtf8();
    FUZZ_CHECK(entry.refusal == ref.refusal, "%s", what.constData());
    FUZZ_CHECK(entry.value == ref.value, "%s", what.constData());
    FUZZ_CHECK(QString(entry.shown).remove(QLatin1Char(',')) == entry.value, "%s",
               what.constData());
    if (rules.grouping)
        FUZZ_CHECK(entry.shown == referenceGroup(entry.value), "%s", what.constData());
    FUZZ_CHECK(entry.cursor >= 0 && entry.cursor <= entry.shown.size(), "%s", what.constData());

    // Read back: the units written out give the value again, with every decimal.
    const AmountReading reading = readAmount(entry.value, rules.decimals);
    // The value may carry more decimals than the rules allow when the accepted text already did;
    // such a value is left out.
    if (reading.number && reading.overflow == 0 && reading.decimals <= rules.decimals) {
        const QString written = amountText(reading.units, rules.decimals, false);
        const AmountReading again = readAmount(written, rules.decimals);
        FUZZ_CHECK(again.units == reading.units, "%s, written \"%s\"", what.constData(),
                   qPrintable(written));
    }
    // The accepted text, reported again as shown, changes nothing: the edit's second pass.
    if (entry.refusal == AmountRefusal::None) {
        // Nothing was removed this time, so the limits apply even if the first pass skipped them.
        // The refusal is not compared for that reason; a refusal here must still hand back the
        // same text.
        const AmountEntry again = readAmountEntry(entry.shown, entry.cursor, entry.shown, 0, rules);
        FUZZ_CHECK(again.value == entry.value && again.shown == entry.shown
                       && again.cursor == entry.cursor,
                   "%s: again \"%s\"", what.constData(), qPrintable(again.shown));
    }
    return 0;
}
