// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A real integer input driven by a user's and a host's steps: after every step the value it
// keeps is the number it shows, in plain ASCII digits, grouped as it should be, with the cursor
// inside the text.

#include "EditScript.h"
#include "GuiFuzz.h"

#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QRegularExpression>

namespace {
QString grouped(const QString& value)
{
    const bool negative = value.startsWith(QLatin1Char('-'));
    QString digits = negative ? value.mid(1) : value;
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ensureFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    zuvaluation::CIntegerEdit edit(1, nullptr, in.below(2));
    const bool thousands = in.below(2);
    edit.setToThousands(thousands);
    if (in.below(2))
        edit.setMaxSize(1 + in.below(25));
    QLineEdit* line = edit.getLineEdit();
    static const QRegularExpression shownForm(QStringLiteral("^-?[0-9,]*$"));
    QStringList steps;
    for (int n = in.below(40); n > 0; --n) {
        switch (in.below(10)) {
        case 0: {
            // A host sets numbers (grouped or not); what it shows of other texts is its own.
            QString text = in.text(QStringLiteral("0123456789,"), 12);
            if (in.below(3) == 0)
                text.prepend(QLatin1Char('-'));
            edit.setText(text);
            steps << QStringLiteral("setText \"%1\"").arg(text);
            break;
        }
        case 1: {
            const long long max = in.below(3) == 0 ? LLONG_MAX : in.below(200000) - 100;
            edit.setMaxNum(max);
            steps << QStringLiteral("setMaxNum %1").arg(max);
            break;
        }
        default:
            steps << userStep(in, line);
            break;
        }
        const QString shown = line->text();
        const QString kept = edit.getText();
        const QByteArray scriptText = steps.join(QStringLiteral("; ")).toLocal8Bit();
        const char* script = scriptText.constData();
        FUZZ_CHECK(shownForm.match(shown).hasMatch(), "shows \"%s\" after %s", qPrintable(shown),
                   script);
        FUZZ_CHECK(QString(shown).remove(QLatin1Char(',')) == kept,
                   "shows \"%s\" but keeps \"%s\" after %s", qPrintable(shown), qPrintable(kept),
                   script);
        if (thousands)
            FUZZ_CHECK(shown == grouped(kept), "\"%s\" is not grouped after %s", qPrintable(shown),
                       script);
        FUZZ_CHECK(line->cursorPosition() >= 0 && line->cursorPosition() <= shown.size(),
                   "cursor %d outside \"%s\" after %s", line->cursorPosition(), qPrintable(shown),
                   script);
    }
    return 0;
}
