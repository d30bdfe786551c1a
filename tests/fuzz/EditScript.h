// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Drives a line edit the way a user does, step by step, from a fuzzer's choices: keys typed,
// Backspace and Delete, selections, pastes over them, input-method commits, cursor moves.

#include "FuzzInput.h"
#include "TypeText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

/// Characters a user of the inputs may type: ASCII and full-width digits, signs, separators,
/// letters and a Chinese character.
inline const QString& editAlphabet()
{
    static const QString alphabet = QStringLiteral("0123456789,-+ .a中０１２３９－");
    return alphabet;
}

/// Applies one user step to `edit`; returns what it did, for the failure message.
inline QString userStep(FuzzInput& in, QLineEdit* edit)
{
    switch (in.below(8)) {
    case 0: {
        const QString typed = in.text(editAlphabet(), 3);
        typeText(edit, typed);
        return QStringLiteral("type \"%1\"").arg(typed);
    }
    case 1:
        QTest::keyClick(edit, Qt::Key_Backspace);
        return QStringLiteral("Backspace");
    case 2:
        QTest::keyClick(edit, Qt::Key_Delete);
        return QStringLiteral("Delete");
    case 3: {
        const int length = edit->text().size();
        const int start = in.below(length + 1);
        const int count = in.below(length - start + 1);
        edit->setSelection(start, count);
        return QStringLiteral("select %1+%2").arg(start).arg(count);
    }
    case 4: {
        const QString pasted = in.text(editAlphabet(), 6);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste \"%1\"").arg(pasted);
    }
    case 5: {
        const QString committed = in.text(editAlphabet(), 4);
        QInputMethodEvent event;
        event.setCommitString(committed);
        QCoreApplication::sendEvent(edit, &event);
        return QStringLiteral("commit \"%1\"").arg(committed);
    }
    case 6: {
        const int position = in.below(edit->text().size() + 1);
        edit->setCursorPosition(position);
        return QStringLiteral("cursor %1").arg(position);
    }
    default:
        QTest::keyClick(edit, in.below(2) ? Qt::Key_Left : Qt::Key_End);
        return QStringLiteral("move");
    }
}
