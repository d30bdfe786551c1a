// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Measures the pinyin initials table against word lists with readings: how often a word is
// found by its dictionary initials, and how many initials strings of its own length a word
// accepts (the breadth that every extra reading adds to the candidates a user must scan).
//
// Usage: pinyin_breadth DICT...
//   DICT   a Rime dictionary (word, tab, syllables separated by spaces; the header ends at "...")
//          such as /usr/share/rime-data/luna_pinyin.dict.yaml (traditional script) or
//          pinyin_simp.dict.yaml (simplified), from Debian's rime-data-* packages.
//
// For each file it prints the words of two or more characters, the share of (word, reading)
// entries that WQ::isInByPy finds by the reading's initials, the mean number of strings of the
// word's length that the word accepts (the product of its characters' initial counts, out of
// 26^n), and the accepted share of random strings of the word's length whose letters follow
// the initials' frequency in the file. Run it before and after a table change.

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <bitset>
#include <cstdio>

namespace {

struct CEntry
{
    QString word;
    QString initials;
};

QVector<CEntry> readDictionary(const QString& path, bool* ok)
{
    QVector<CEntry> entries;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok)
        return entries;
    QTextStream in(&file);
    in.setCodec("UTF-8");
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
        entries.append(CEntry{word, initials});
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
    QVector<int> letterCounts(26, 0);
    QSet<QString> words;
    for (const CEntry& entry : entries) {
        found += WQ::isInByPy(entry.word, entry.initials);
        for (const QChar c : entry.initials)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                ++letterCounts[c.unicode() - 'A'];
        words.insert(entry.word);
    }
    int letterTotal = 0;
    for (const int count : letterCounts)
        letterTotal += count;

    QRandomGenerator random(20261224);
    const auto randomLetter = [&]() {
        int pick = random.bounded(letterTotal);
        int letter = 0;
        while (pick >= letterCounts.at(letter))
            pick -= letterCounts.at(letter++);
        return QChar('A' + letter);
    };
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
    std::printf("%s (table of Unicode %s, %d bytes)\n"
                "  %d entries of %d words; found by their dictionary initials: %.2f %%\n"
                "  strings of the word's length a word accepts: mean %.3f; words accepting more "
                "than one: %.1f %%\n"
                "  random strings (initials' frequency) accepted: %.2f per 10,000 (%lld of %lld)\n",
                qPrintable(path), qPrintable(WQ::pinyinTableVersion()), WQ::pinyinTableSize(),
                entries.size(), words.size(), 100.0 * found / entries.size(),
                acceptedStrings / words.size(), 100.0 * several / words.size(),
                10000.0 * double(sampledAccepted) / double(sampled), sampledAccepted, sampled);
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
