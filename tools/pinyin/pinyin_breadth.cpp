// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Measures the pinyin tables against word lists with readings: how often a word is found by its
// dictionary initials, by its full pinyin and by mixed input, and how many strings a word
// accepts that it should not (the breadth that every extra reading adds to the candidates a
// user must scan).
//
// Usage: pinyin_breadth DICT...
//   DICT   a Rime dictionary (word, tab, syllables separated by spaces; the header ends at "...")
//          such as /usr/share/rime-data/luna_pinyin.dict.yaml (traditional script) or
//          pinyin_simp.dict.yaml (simplified), from Debian's rime-data-* packages. The same
//          words in traditional script, with the same modern readings, come from OpenCC
//          (Debian's opencc): opencc -c s2t.json -i pinyin_simp.dict.yaml -o pinyin_trad.dict.yaml
//          (luna_pinyin keeps many literary and Taiwanese readings, 壑 huo, 從 zong, that
//          neither table takes).
//
// For each file it prints the words of two or more characters, the share of (word, reading)
// entries that WQ::isInByPy finds by the reading's initials, the mean number of strings of the
// word's length that the word accepts (the product of its characters' initial counts, out of
// 26^n), and the accepted share of random strings of the word's length whose letters follow
// the initials' frequency in the file. Then the same for full pinyin (WQ::isInByPinyin): the
// entries found by their syllables written out ("yinhang"), by two mixes (syllables full and
// initial by turns, from the first: "yinh"; and from the second: "yhang"), and the accepted
// share of random strings as long as the word's full pinyin whose letters follow the letters'
// frequency in the file's readings. The words are walked in sorted order and the random
// strings come from a fixed seed, so every run prints the same figures. Run it before and
// after a table change.

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <bitset>
#include <cstdio>

namespace {

struct CEntry
{
    QString word;
    QString initials;
    QStringList syllables; ///< lower case, as the file writes them (ü as v)
};

QVector<CEntry> readDictionary(const QString& path, bool* ok)
{
    QVector<CEntry> entries;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok)
        return entries;
    QTextStream in(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    in.setCodec("UTF-8"); // Qt 6 reads UTF-8 by default
#endif
    bool inBody = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!inBody) {
            inBody = line == QLatin1String("...");
            continue;
        }
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() < 2 || parts.at(0).startsWith(QLatin1Char('#')))
            continue;
        const QString& word = parts.at(0);
        const QStringList syllables = parts.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (word.toUcs4().size() < 2 || syllables.size() != word.toUcs4().size())
            continue;
        QString initials;
        for (const QString& syllable : syllables)
            initials += syllable.at(0).toUpper();
        entries.append(CEntry{word, initials, syllables});
    }
    return entries;
}

void measure(const QString& path)
{
    bool ok = false;
    const QVector<CEntry> entries = readDictionary(path, &ok);
    if (!ok || entries.isEmpty()) {
        std::printf("%s: cannot be read or holds no words\n", qPrintable(path));
        return;
    }
    int found = 0;
    int foundFull = 0, foundMixedFirst = 0, foundMixedSecond = 0;
    QVector<int> letterCounts(26, 0);
    QVector<int> fullLetterCounts(26, 0);
    QStringList words;
    for (const CEntry& entry : entries) {
        found += WQ::isInByPy(entry.word, entry.initials);
        for (const QChar c : entry.initials)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                ++letterCounts[c.unicode() - 'A'];
        QString full, mixedFirst, mixedSecond;
        for (int i = 0; i < entry.syllables.size(); ++i) {
            const QString& syllable = entry.syllables.at(i);
            full += syllable;
            mixedFirst += i % 2 == 0 ? syllable : syllable.left(1);
            mixedSecond += i % 2 == 1 ? syllable : syllable.left(1);
        }
        foundFull += WQ::isInByPinyin(entry.word, full);
        foundMixedFirst += WQ::isInByPinyin(entry.word, mixedFirst);
        foundMixedSecond += WQ::isInByPinyin(entry.word, mixedSecond);
        for (const QChar c : full)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                ++fullLetterCounts[c.unicode() - 'a'];
        words << entry.word;
    }
    // Sorted, so that the random strings meet the words in the same order on every run.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    QHash<QString, int> fullLength; // the word's longest full pinyin
    for (const CEntry& entry : entries) {
        int& length = fullLength[entry.word];
        length = std::max(length, int(entry.syllables.join(QString()).size()));
    }
    const auto totalOf = [](const QVector<int>& counts) {
        int total = 0;
        for (const int count : counts)
            total += count;
        return total;
    };
    const int letterTotal = totalOf(letterCounts);
    const int fullLetterTotal = totalOf(fullLetterCounts);

    QRandomGenerator random(20261224);
    const auto pickLetter = [&](const QVector<int>& counts, int total, char first) {
        int pick = random.bounded(total);
        int letter = 0;
        while (pick >= counts.at(letter))
            pick -= counts.at(letter++);
        return QChar(first + letter);
    };
    const auto randomLetter = [&]() { return pickLetter(letterCounts, letterTotal, 'A'); };
    constexpr int kStringsPerWord = 200;
    double acceptedStrings = 0; // sum over words of the product of initial counts
    qint64 sampled = 0;
    qint64 sampledAccepted = 0;
    int several = 0; // words that accept more than one string of their length
    for (const QString& word : words) {
        double product = 1;
        const auto ucs4 = word.toUcs4();
        for (const uint cp : ucs4)
            product *= double(std::bitset<32>(WQ::pinyinInitialMask(cp)).count());
        acceptedStrings += product;
        several += product > 1;
        for (int i = 0; i < kStringsPerWord; ++i) {
            QString typed;
            for (int n = 0; n < ucs4.size(); ++n)
                typed += randomLetter();
            sampledAccepted += WQ::isInByPy(word, typed);
            ++sampled;
        }
    }
    qint64 fullSampled = 0;
    qint64 fullAccepted = 0;
    for (const QString& word : words) {
        const int length = fullLength.value(word);
        for (int i = 0; i < kStringsPerWord; ++i) {
            QString typed;
            for (int n = 0; n < length; ++n)
                typed += pickLetter(fullLetterCounts, fullLetterTotal, 'a');
            fullAccepted += WQ::isInByPinyin(word, typed);
            ++fullSampled;
        }
    }
    std::printf("%s (table of Unicode %s, %d bytes)\n"
                "  %d entries of %d words; found by their dictionary initials: %.2f %%\n"
                "  strings of the word's length a word accepts: mean %.3f; words accepting more "
                "than one: %.1f %%\n"
                "  random strings (initials' frequency) accepted: %.2f per 10,000 (%lld of %lld)\n",
                qPrintable(path), qPrintable(WQ::pinyinTableVersion()), WQ::pinyinTableSize(),
                int(entries.size()), int(words.size()), 100.0 * found / entries.size(),
                acceptedStrings / words.size(), 100.0 * several / words.size(),
                10000.0 * double(sampledAccepted) / double(sampled), sampledAccepted, sampled);
    std::printf("  found by their full pinyin: %.3f %% (%d not found); by mixed input: %.3f %% "
                "(full first), %.3f %% (initial first)\n"
                "  random strings as long as the full pinyin (its letters' frequency) accepted: "
                "%.2f per 10,000 (%lld of %lld)\n",
                100.0 * foundFull / entries.size(), int(entries.size()) - foundFull,
                100.0 * foundMixedFirst / entries.size(), 100.0 * foundMixedSecond / entries.size(),
                10000.0 * double(fullAccepted) / double(fullSampled), fullAccepted, fullSampled);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: pinyin_breadth DICT...\n");
        return 1;
    }
    for (const QString& path : paths)
        measure(path);
    return 0;
}
