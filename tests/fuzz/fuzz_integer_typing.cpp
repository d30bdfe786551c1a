// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The integer input's typing rule as a plain function: whatever it is given, the value it
// accepts is a plain ASCII integer text, a refusal for the maximum keeps the old value, and
// the linear rule gives what the plain one-at-a-time reference gives.

#include "FuzzInput.h"
#include "IntegerTypingReference.h"

#include "input/IntegerTyping.h"

#include <QRegularExpression>

// Draws an accepted text, a typed text and limits, and runs the library's readIntegerEntry on
// them. The result is first held to rules that need no reference, then compared field by field
// with reference::readIntegerEntry on the same arguments. The grouping of decimal texts is
// compared last, on a text of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    static const QString digits = QStringLiteral("0123456789");
    static const QString alphabet = QStringLiteral("0123456789,-+ a０１９－٣");
    // Leading zeros stay in, unlike in typed text that is accepted; a refusal must give them back
    // untouched.
    QString accepted = in.text(digits, 22);
    if (in.below(3) == 0)
        accepted.prepend(QLatin1Char('-'));
    const bool toThousands = in.below(2);
    const QString before =
        toThousands ? zuvaluation::detail::groupThousands(accepted, 0) : accepted;
    // Either an unrelated text or the accepted one with characters added at its end.
    const QString typed = in.below(2) ? in.text(alphabet, 24) : before + in.text(alphabet, 3);
    const int cursor = in.below(typed.size() + 1);
    const int selectedBefore = in.below(before.size() + 1);
    // Without the widest limit the range is -50 to 99949, so negative maximums occur as well.
    const long long maxNum = in.below(4) == 0 ? LLONG_MAX : in.below(100000) - 50;
    const bool applyMax = in.below(2);

    const zuvaluation::detail::IntegerEntry entry =
        zuvaluation::detail::readIntegerEntry(typed, cursor, before, selectedBefore, toThousands,
                                              QStringLiteral("^-?\\d+$"), maxNum, applyMax);
    // Looser than the pattern passed in, which wants a digit: an empty text and a lone "-" are
    // accepted as unfinished input.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]*$"));
    const QByteArray what =
        QStringLiteral(
            "typed \"%1\" (cursor %2) over \"%3\": value \"%4\", shown \"%5\", cursor %6")
            .arg(typed)
            .arg(cursor)
            .arg(before, entry.value, entry.shown)
            .arg(entry.cursor)
            .toUtf8();
    FUZZ_CHECK(plain.match(entry.value).hasMatch(), "%s", what.constData());
    FUZZ_CHECK(QString(entry.shown).remove(QLatin1Char(',')) == entry.value, "%s",
               what.constData());
    if (toThousands)
        FUZZ_CHECK(entry.shown == zuvaluation::detail::groupThousands(entry.value, 0), "%s",
                   what.constData());
    FUZZ_CHECK(entry.cursor >= 0 && entry.cursor <= entry.shown.size(), "%s", what.constData());
    // `accepted` has no separators, so this also shows that a refusal strips them from the value.
    if (entry.refused || entry.aboveMax)
        FUZZ_CHECK(entry.value == accepted, "refused, yet %s", what.constData());

    const zuvaluation::detail::IntegerEntry expected =
        reference::readIntegerEntry(typed, cursor, before, selectedBefore, toThousands,
                                    QStringLiteral("^-?\\d+$"), maxNum, applyMax);
    FUZZ_CHECK(entry.value == expected.value && entry.shown == expected.shown
                   && entry.cursor == expected.cursor && entry.refused == expected.refused
                   && entry.aboveMax == expected.aboveMax,
               "the reference gives \"%s\" shown \"%s\" cursor %d for %s",
               qPrintable(expected.value), qPrintable(expected.shown), expected.cursor,
               what.constData());
    // Points and minus signs may fall anywhere. The reference drops every minus and puts one in
    // front: "1234.5-6" gives "-1,234.56".
    const QString decimal = in.text(QStringLiteral("0123456789.-"), 30);
    FUZZ_CHECK(zuvaluation::detail::groupThousands(decimal, 1)
                   == reference::groupThousands(decimal, 1),
               "decimal grouping of \"%s\"", qPrintable(decimal));
    return 0;
}
