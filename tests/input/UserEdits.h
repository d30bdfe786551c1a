// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Edits made the way a user makes them, for the input tests: key clicks (also for characters
// beyond Latin-1, which QTest::keyClicks cannot type), selections with Shift+Right, input
// method commits and clipboard chords.

#include <QApplication>
#include <QInputMethodEvent>
#include <QtTest>

namespace usertest {

/// Types `text` one key at a time; a character beyond Latin-1 comes as a key event carrying
/// that character, as a keyboard layout or input method in direct mode sends it.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

/// Commits `text` through the input method, as a Chinese input method does at the end of a
/// composition.
inline void commitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

/// Home, `from` times Right, then `length` times Shift+Right.
inline QTestEventList selecting(int from, int length)
{
    QTestEventList events;
    events.addKeyClick(Qt::Key_Home);
    for (int i = 0; i < from; ++i)
        events.addKeyClick(Qt::Key_Right);
    for (int i = 0; i < length; ++i)
        events.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    return events;
}

/// `events` followed by the keys of `text`.
inline QTestEventList thenType(QTestEventList events, const QString& text)
{
    events.addKeyClicks(text);
    return events;
}

/// `events` followed by one key, with modifiers (Ctrl+V pastes, Ctrl+X cuts).
inline QTestEventList thenKey(QTestEventList events, Qt::Key key,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    events.addKeyClick(key, modifiers);
    return events;
}

} // namespace usertest
