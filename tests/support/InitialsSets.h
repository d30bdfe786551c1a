// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Every set of initials that the pinyin table gives a character, each with one character that
// has it: for tests that must cover the rare sets too, not a few well-known characters.

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QString>
#include <QVector>

#include <set>

namespace fixtures {

/// One character of each distinct initials mask that a CJK character has (the first in code
/// point order), as a string; single letters included.
inline QVector<QString> oneCharacterPerInitialsSet()
{
    QVector<QString> characters;
    std::set<quint32> seen;
    for (char32_t cp = 0x2E80; cp <= 0x3FFFF; ++cp) {
        if ((cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0xFF00 && cp <= 0xFFEF))
            continue; // no characters, or full-width forms that stand for themselves
        const quint32 mask = WQ::pinyinInitialMask(cp);
        if (mask != 0 && seen.insert(mask).second)
            characters << QString::fromUcs4(&cp, 1);
    }
    return characters;
}

/// The letters A-Z of `mask` (bit 0 = A), as typed symbols.
inline QString lettersOf(quint32 mask)
{
    QString letters;
    for (int i = 0; i < 26; ++i)
        if (mask & (1u << i))
            letters += QChar('A' + i);
    return letters;
}

} // namespace fixtures
