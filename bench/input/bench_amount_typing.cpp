// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Prints what one keystroke costs the amount input's typing rule as the text grows (a digit
// typed in the middle of a grouped amount of n digits), beside the integer input's rule on the
// same digits. A linear rule keeps the time per character flat as n grows.
//
// Usage: bench_amount_typing [repeats]   (build with optimisation)

#include "input/AmountTyping.h"
#include "input/IntegerTyping.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <climits>
#include <cstdio>

namespace {

QString digits(int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += QChar(ushort('1' + i % 9));
    return text;
}

template <class Step>
double nanosecondsPerCall(int repeats, Step step)
{
    QElapsedTimer timer;
    timer.start();
    int sink = 0;
    for (int i = 0; i < repeats; ++i)
        sink += step();
    const double elapsed = double(timer.nsecsElapsed());
    if (sink == -1)
        std::printf("%d\n", sink);
    return elapsed / repeats;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    using namespace zuvaluation::detail;
    std::printf("%10s %16s %12s %16s %12s\n", "digits", "amount ns/key", "ns/char",
                "integer ns/key", "ns/char");
    for (const int count : {100, 1000, 10000, 100000}) {
        const QString plain = digits(count) + QStringLiteral(".25");
        const QString shown = groupAmount(plain);
        const int middle = int(shown.size()) / 2;
        const QString typed = shown.left(middle) + QLatin1Char('7') + shown.mid(middle);
        AmountRules rules;
        rules.minimum = LLONG_MIN;
        rules.maximum = LLONG_MAX;
        rules.applyLimits = false; // a value far beyond qint64 would be refused before the end
        const int runs = std::max(1, repeats * 1000 / count);
        const double amount = nanosecondsPerCall(runs, [&] {
            return readAmountEntry(typed, middle + 1, shown, 0, rules).cursor;
        });

        const QString integerShown = groupThousands(digits(count), 0);
        const int integerMiddle = int(integerShown.size()) / 2;
        const QString integerTyped =
            integerShown.left(integerMiddle) + QLatin1Char('7') + integerShown.mid(integerMiddle);
        const double integer = nanosecondsPerCall(runs, [&] {
            return readIntegerEntry(integerTyped, integerMiddle + 1, integerShown, 0, true,
                                    QStringLiteral("^-?\\d+$"), LLONG_MAX, false)
                .cursor;
        });
        std::printf("%10d %16.0f %12.2f %16.0f %12.2f\n", count, amount, amount / count, integer,
                    integer / count);
    }
    return 0;
}
