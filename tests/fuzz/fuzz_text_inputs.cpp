// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Real text and code inputs driven by a user's and a host's steps: after every step the text
// they keep is the text they show (trimmed), the cursor is inside it, and typing never makes a text longer
// than the maximum (a text already over it may only get shorter).

#include "EditScript.h"
#include "GuiFuzz.h"

#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ensureFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    std::unique_ptr<zuvaluation::CRegExpBaseEdit> edit;
    if (in.below(2))
        edit = std::make_unique<zuvaluation::CCodeEdit>(1, nullptr, in.below(2));
    else
        edit = std::make_unique<zuvaluation::CRegExpBaseEdit>(1, nullptr, in.below(2));
    int maxSize = 0;
    QLineEdit* line = edit->getLineEdit();
    QStringList steps;
    for (int n = in.below(40); n > 0; --n) {
        const QString before = line->text();
        bool byUser = false;
        switch (in.below(10)) {
        case 0: {
            const QString text = in.text(editAlphabet(), 14);
            edit->setText(text);
            steps << QStringLiteral("setText \"%1\"").arg(text);
            break;
        }
        case 1:
            maxSize = in.below(12);
            edit->setMaxSize(maxSize);
            steps << QStringLiteral("setMaxSize %1").arg(maxSize);
            break;
        default:
            steps << userStep(in, line);
            byUser = true;
            break;
        }
        const QString shown = line->text();
        const QByteArray scriptText = steps.join(QStringLiteral("; ")).toLocal8Bit();
        const char* script = scriptText.constData();
        // The accepted text is kept trimmed at both ends.
        FUZZ_CHECK(edit->getText() == shown.trimmed(), "shows \"%s\" but keeps \"%s\" after %s",
                   qPrintable(shown), qPrintable(edit->getText()), script);
        FUZZ_CHECK(line->cursorPosition() >= 0 && line->cursorPosition() <= shown.size(),
                   "cursor %d outside \"%s\" after %s", line->cursorPosition(), qPrintable(shown),
                   script);
        if (byUser && maxSize > 0 && shown.size() > maxSize)
            FUZZ_CHECK(shown.size() <= before.size(),
                       "typing made \"%s\" (%d) into \"%s\", over the maximum %d after %s",
                       qPrintable(before), int(before.size()), qPrintable(shown), maxSize, script);
    }
    return 0;
}
