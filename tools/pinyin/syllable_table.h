// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The second table of pinyin_table_gen: every toneless syllable of every code point with a
// reading (src/platform/pinyin/PinyinSyllables.cpp), for the full-pinyin match.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <set>

/// Where the readings came from, for the header of the generated file.
struct CSyllableSource
{
    QString version;
    QString date;
    QString copyright;
    QStringList fields;
    bool withVariants = false;
    bool withOverrides = false;
    int simplifiedTaken =
        0; ///< traditional characters that gained syllables from a simplified form
};

/// A reading as it is typed: tone marks dropped, lower case, ü as v, except after j, q, x and y,
/// where pinyin writes it u ("lǚ" -> "lv", "jǔ" -> "ju", "yuè" -> "yue"). Empty when the
/// reading holds anything but Latin letters and their marks.
QString typedSyllable(const QString& reading);

/// The syllables a reading is typed by: typedSyllable(), and for lüe and nüe also "lue" and
/// "nue", as input methods take them. Empty when the reading is not pinyin.
QStringList typedSyllables(const QString& reading);

/// The generated source of the syllable table for `syllables` (code point -> its syllables).
QByteArray renderSyllableTable(const std::map<uint, std::set<QString>>& syllables,
                               const CSyllableSource& source);
