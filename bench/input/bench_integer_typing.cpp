// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Keystrokes in very long integer values. First the typing rule alone, beside the plain
// reference that removes and inserts separators one at a time (the fuzz target's); then whole
// keystrokes sent to an integer input, the line edit's own work included.
//
//   bench_integer_typing [digits]      (default: 1000000; the reference stops at 100000)

#include "IntegerTypingReference.h"
#include "input/IntegerTyping.h"

#include <zuvaluation/CIntegerEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace {

using zuvaluation::detail::IntegerEntry;
using Rule = std::function<IntegerEntry(const QString&, int, const QString&, int, bool,
                                        const QString&, long long, bool)>;

const QString kPattern = QStringLiteral("^-?\\d+$");

// The value 9876543210… of `digits` digits.
QString valueOf(int digits)
{
    QString value;
    value.reserve(digits);
    for (int i = 0; i < digits; ++i)
        value.append(QChar(ushort('9' - i % 10)));
    return value;
}

// The median of a few runs of `run`, in milliseconds.
double medianMs(int runs, const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Stroke
{
    const char* name;
    // The text the line edit reports and the cursor, made from the shown text.
    std::function<QString(const QString&, int*)> typed;
};

const Stroke kStrokes[] = {
    {"Backspace at the end",
     [](const QString& shown, int* cursor) {
         *cursor = int(shown.size()) - 1;
         return shown.left(shown.size() - 1);
     }},
    {"a digit typed first (above the maximum)",
     [](const QString& shown, int* cursor) {
         *cursor = 1;
         return QLatin1Char('5') + shown;
     }},
    {"Backspace on the first separator",
     [](const QString& shown, int* cursor) {
         const int comma = int(shown.indexOf(QLatin1Char(',')));
         *cursor = comma;
         return QString(shown).remove(comma, 1);
     }},
};

double ruleMs(const Rule& rule, int digits, const Stroke& stroke)
{
    const QString shown = zuvaluation::detail::groupThousands(valueOf(digits), 0);
    int cursor = 0;
    const QString typed = stroke.typed(shown, &cursor);
    return medianMs(digits > 100000 ? 3 : 5, [&] {
        const IntegerEntry entry = rule(typed, cursor, shown, 0, true, kPattern, LLONG_MAX, true);
        if (entry.shown.isEmpty())
            std::puts("(empty)");
    });
}

void key(QWidget* to, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int digits = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    if (digits < 10) {
        std::fprintf(stderr, "usage: %s [digits]  (at least 10)\n", argv[0]);
        return 2;
    }
    const Rule linear = zuvaluation::detail::readIntegerEntry;
    const Rule plain = reference::readIntegerEntry;

    std::printf("### The typing rule alone (ms per keystroke, median)\n\n");
    std::printf("| keystroke | digits | linear rule | one-at-a-time reference |\n");
    std::printf("|---|---:|---:|---:|\n");
    for (const Stroke& stroke : kStrokes) {
        for (int n : {10000, 100000, digits}) {
            if (n > digits)
                continue;
            const double fast = ruleMs(linear, n, stroke);
            if (n <= 100000)
                std::printf("| %s | %d | %.2f | %.2f |\n", stroke.name, n, fast,
                            ruleMs(plain, n, stroke));
            else
                std::printf("| %s | %d | %.2f | (not run) |\n", stroke.name, n, fast);
            if (n == digits)
                break;
        }
    }

    // Whole keystrokes: the input shows the value grouped; each key goes through the line
    // edit, the typing rule and the display of the result.
    zuvaluation::CIntegerEdit edit(1, nullptr, true);
    edit.resize(400, 26);
    WQ::CLineEdit* line = edit.getLineEdit();
    const QString value = valueOf(digits);
    std::printf("\n### Keystrokes in an integer input holding %d digits (ms, median of 3)\n\n",
                digits);
    std::printf("| keystroke | ms |\n|---|---:|\n");
    const double backspace = medianMs(3, [&] {
        edit.setText(value);
        line->end(false);
        key(line, Qt::Key_Backspace);
    });
    std::printf("| setText, then Backspace at the end (both) | %.1f |\n", backspace);
    edit.setText(value);
    const double setOnly = medianMs(3, [&] { edit.setText(value); });
    std::printf("| setText alone | %.1f |\n", setOnly);
    std::printf("| Backspace at the end alone | %.1f |\n", backspace - setOnly);
    edit.setText(value);
    line->home(false);
    const double refused = medianMs(3, [&] { key(line, Qt::Key_5, QStringLiteral("5")); });
    std::printf("| a digit typed first (refused, above the maximum) | %.1f |\n", refused);
    const double letter = medianMs(3, [&] { key(line, Qt::Key_X, QStringLiteral("x")); });
    std::printf("| a letter typed first (refused) | %.1f |\n", letter);
    line->setCursorPosition(2);
    const double separator = medianMs(3, [&] {
        line->setCursorPosition(2);
        key(line, Qt::Key_Backspace);
    });
    std::printf("| Backspace on the first separator | %.1f |\n", separator);

    // The floor: a plain QLineEdit laying out the same grouped text for one Backspace.
    QLineEdit peer;
    peer.setFont(line->font());
    peer.setMaxLength(std::numeric_limits<int>::max());
    peer.resize(400, 26);
    const QString grouped = zuvaluation::detail::groupThousands(value, 0);
    const double peerBackspace = medianMs(3, [&] {
        peer.setText(grouped);
        key(&peer, Qt::Key_Backspace);
    });
    const double peerSet = medianMs(3, [&] { peer.setText(grouped); });
    std::printf("| peer: a plain QLineEdit, Backspace at the end | %.1f |\n",
                peerBackspace - peerSet);
    std::printf("| peer: a plain QLineEdit, setText of the grouped text | %.1f |\n", peerSet);
    std::printf("\nValue kept: %lld digits.\n", static_cast<long long>(edit.getText().size()));
    return 0;
}
