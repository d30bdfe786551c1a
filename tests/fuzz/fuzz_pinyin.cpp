// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The pinyin-initials test, its precomputed form and the rule written out plainly agree on
// every text and typed text; the full-pinyin test takes every initials match and agrees with
// its prepared forms and its offers.

#include "FuzzInput.h"

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QVector>

namespace {

bool isAsciiSymbol(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A full-width letter or digit as its ASCII form; anything else unchanged.
char32_t foldWidth(char32_t c)
{
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A)
                   || (c >= 0xFF41 && c <= 0xFF5A)
               ? c - 0xFEE0
               : c;
}

// What one character offers, as upper-case letters and digits.
QString offersOf(char32_t c)
{
    const char32_t folded = foldWidth(c);
    if (folded >= '0' && folded <= '9')
        return QString(QChar(char16_t(folded)));
    QString offers;
    const quint32 mask = WQ::pinyinInitialMask(c);
    for (int bit = 0; bit < 26; ++bit)
        if (mask & (1u << bit))
            offers += QChar('A' + bit);
    return offers;
}

// The pair bits of every two adjacent typed symbols (all of them letters or digits).
quint64 typedPairs(const QString& typed)
{
    quint64 pairs = 0;
    int previous = -1;
    for (const char32_t c : typed.toUcs4()) {
        const char16_t folded = QChar(char16_t(foldWidth(c))).toUpper().unicode();
        const int symbol = folded <= '9' ? 26 + (folded - '0') : folded - 'A';
        if (previous >= 0)
            pairs |= WQ::symbolPairBits(previous, symbol);
        previous = symbol;
    }
    return pairs;
}

bool plainMatch(const QString& text, const QString& typed)
{
    QString symbols;
    for (const char32_t c : typed.toUcs4()) {
        const char32_t folded = foldWidth(c);
        if (!isAsciiSymbol(folded))
            return false;
        symbols += QChar(char16_t(folded)).toUpper();
    }
    QVector<QString> offering;
    for (const char32_t c : text.toUcs4()) {
        // toUcs4 turns a lone surrogate into U+FFFD, which offers nothing either.
        const QString offers = offersOf(c);
        if (!offers.isEmpty())
            offering << offers;
    }
    for (int start = 0; start + symbols.size() <= offering.size(); ++start) {
        int j = 0;
        while (j < symbols.size() && offering.at(start + j).contains(symbols.at(j)))
            ++j;
        if (j == symbols.size())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    static const QString textAlphabet = QString::fromUtf16(
        u"银行长重厦会计〇鿎中国股份有限公司调調整給付供给殼儿aQｚＭ7０·（é兙α -\U00030EDD\U00020000");
    static const QString typedAlphabet = QStringLiteral("YHXCZSKJLBDTAQMGFRyhxq70-ａＺ９ ");
    const QString text = in.below(4) == 0 ? in.rawText(12) : in.text(textAlphabet, 16);
    const QString typed = in.text(typedAlphabet, 8);

    const bool expected = plainMatch(text, typed);
    FUZZ_CHECK(WQ::isInByPy(text, typed) == expected, "isInByPy(\"%s\", \"%s\") != %d",
               qPrintable(text), qPrintable(typed), expected);
    const WQ::CPinyinInitials initials(text);
    FUZZ_CHECK(initials.matches(WQ::CPinyinQuery(typed)) == expected,
               "CPinyinInitials(\"%s\").matches(\"%s\") != %d", qPrintable(text), qPrintable(typed),
               expected);
    // A text that matches offers every pair of what was typed.
    if (expected)
        FUZZ_CHECK((~initials.offeredPairs() & typedPairs(typed)) == 0,
                   "CPinyinInitials(\"%s\").offeredPairs() lacks a pair of \"%s\"",
                   qPrintable(text), qPrintable(typed));
    // Narrowing: whatever matches also matches every part of what was typed.
    if (expected && !typed.isEmpty()) {
        const int from = in.below(typed.size());
        const QString part = typed.mid(from, 1 + in.below(typed.size() - from));
        FUZZ_CHECK(WQ::isInByPy(text, part), "\"%s\" matches \"%s\" but not its part \"%s\"",
                   qPrintable(text), qPrintable(typed), qPrintable(part));
    }

    // Full pinyin takes every initials match, and agrees with itself in all its forms.
    FUZZ_CHECK(!expected || WQ::isInByPinyin(text, typed),
               "isInByPinyin(\"%s\", \"%s\") refuses initials", qPrintable(text),
               qPrintable(typed));
    static const QString spellAlphabet = QStringLiteral("yinhagzoulvxeqjc0Ａ-");
    const QString spelled = in.below(2) == 0 ? typed : in.text(spellAlphabet, 12);
    WQ::CPinyinSpellingQuery query(spelled);
    const bool spells = WQ::isInByPinyin(text, spelled);
    FUZZ_CHECK(query.matches(text) == spells, "CPinyinSpellingQuery(\"%s\") on \"%s\"",
               qPrintable(spelled), qPrintable(text));
    query.prepareForScan();
    FUZZ_CHECK(query.matches(text) == spells, "prepared CPinyinSpellingQuery(\"%s\") on \"%s\"",
               qPrintable(spelled), qPrintable(text));
    FUZZ_CHECK(query.spellsMoreThanInitials() || spells == WQ::isInByPy(text, spelled),
               "\"%s\" spells only initials, yet not as isInByPy on \"%s\"", qPrintable(spelled),
               qPrintable(text));
    if (spells) {
        FUZZ_CHECK(query.mayMatch(WQ::pinyinSpellingOffer(text)),
                   "the offer of \"%s\" refuses its match \"%s\"", qPrintable(text),
                   qPrintable(spelled));
        const QString beginning = spelled.left(in.below(spelled.size() + 1));
        FUZZ_CHECK(WQ::isInByPinyin(text, beginning), "\"%s\" spells \"%s\" but not \"%s\"",
                   qPrintable(text), qPrintable(spelled), qPrintable(beginning));
    }
    return 0;
}
