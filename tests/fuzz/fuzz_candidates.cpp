// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The keyboard wizard list, refilled along a typing session, shows exactly the rows and the
// current row of the refill written out step by step.

#include "FuzzInput.h"
#include "GuiFuzz.h"
#include "WizardTestSupport.h"

#include "CSmartKeyboardWidget.h"

#include <QMap>

// Fills one list widget with random candidates, then replays a typing session on it, comparing its
// rows with plainRefill after every step. The steps share the widget, so whatever it keeps from
// one showList to the next is tested too. The application must exist before the widget, which is
// why the widget is made inside the first run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ensureFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    static const QString codeAlphabet = QStringLiteral("AB12 xyZ_银行长");
    static const QString nameAlphabet = QStringLiteral("银行长江重庆厦门会计基金 Ab1");
    static const QString typedAlphabet = QStringLiteral("ab12YHXCZ 银_");

    QMap<QString, QString> candidates;
    for (int n = in.below(24); n > 0; --n)
        candidates.insert(in.text(codeAlphabet, 6), in.text(nameAlphabet, 5));

    // Kept for all inputs and never deleted; setDatas has to run before the first showList so that
    // the rows come from this input's candidates.
    static zuvaluation::CSmartKeyboardWidget* list = new zuvaluation::CSmartKeyboardWidget(nullptr);
    list->setDatas(candidates);
    QString typed;
    for (int step = in.below(16); step > 0; --step) {
        switch (in.below(4)) {
        case 0:
            typed = in.text(typedAlphabet, 4);
            break;
        case 1:
            // On an empty text this changes nothing, so the same text is shown twice.
            typed.chop(1);
            break;
        default:
            typed += in.text(typedAlphabet, 2);
            break;
        }
        const bool showAll = in.below(8) == 0;
        list->showList(QPoint(0, 0), typed, showAll);
        const PlainRefill expected = plainRefill(candidates, typed, showAll);
        const PlainRefill actual = shownRows(*list);
        // The row texts are built only on a mismatch; QTest::toString returns an array the caller
        // must delete.
        if (!(actual == expected)) {
            QScopedArrayPointer<char> a(QTest::toString(actual));
            QScopedArrayPointer<char> e(QTest::toString(expected));
            FUZZ_CHECK(actual == expected, "typed \"%s\" showAll %d\n   actual: %s\n expected: %s",
                       qPrintable(typed), showAll, a.data(), e.data());
        }
    }
    list->hide();
    return 0;
}
