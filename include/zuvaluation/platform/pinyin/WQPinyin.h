// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

// Pinyin-initials matching: does what the user typed (e.g. "YH") spell the first letters of the
// pinyin readings of a text (e.g. "中国银行")?
//
// The rule
// --------
// 1. Each character of the text offers a set of symbols, on its own, whatever its neighbours:
//    - a Chinese character offers the initial (first letter, upper case) of EVERY Mandarin
//      reading it has: 行 offers X and H, 长 C and Z, 重 Z and C, 厦 S and X, 会 H and K.
//      Readings come from Unicode's Unihan data (kMandarin, kXHC1983, kTGHZ2013), for every
//      character that has one, also above U+9FA5 and outside the BMP (a surrogate pair is one
//      character), plus a short override list (〇 U+3007 offers L);
//    - an ASCII letter or digit, or its full-width form (U+FF10-FF19, U+FF21-FF3A,
//      U+FF41-FF5A), offers itself, upper-cased: "a", "A", "ａ" and "Ａ" all offer A;
//    - every other character (punctuation, spaces, other scripts, accented Latin letters,
//      ideographs without a reading, a lone surrogate) offers nothing and is passed over: it
//      neither matches nor breaks a run. "A股-行情" offers the same as "A股行情".
// 2. The typed text is read the same way for its letters and digits (upper-cased, full-width
//    folded), so the comparison is case-insensitive.
// 3. The typed text matches when its symbols, in order, are offered by consecutive offering
//    characters of the text: "银行" matches YH, YX, Y, H, X; "A股行情" matches AGHQ, GX, HQ.
//    Only contiguous runs count: "中国银行" does not match ZY.
// 4. Typed text that contains anything but ASCII or full-width letters and digits never
//    matches. Empty typed text
//    matches every text, the empty one included.
//
// Consequence the callers may rely on: whatever matches a text also matches every part
// (contiguous substring) of it, so the matches can only shrink as the user types on.
//
// Use
// ---
// isInByPy() is the one-off test. For a list that is filtered on every keystroke, build one
// CPinyinInitials per candidate text once, one CPinyinQuery per keystroke, and call
// CPinyinInitials::matches(query): the results are identical to isInByPy(text, typed).
//
//     // once, when the candidates arrive:
//     QVector<WQ::CPinyinInitials> names; for (...) names.append(WQ::CPinyinInitials(name));
//     // on every keystroke:
//     const WQ::CPinyinQuery query(typed);
//     for (int i = 0; i < names.size(); ++i) if (names.at(i).matches(query)) ...
//
// Cost: a table lookup per character, O(1). isInByPy does not allocate for typed texts of up to
// 64 characters, CPinyinInitials::matches(const CPinyinQuery&) never does; a CPinyinQuery of
// up to 32 typed characters and a CPinyinInitials of up to 12 offering characters keep their
// data inline (longer ones allocate once, when built). All functions are reentrant and
// thread-safe; the table is constant data.

#include <QString>
#include <QVarLengthArray>

#include <array>
#include <vector>

namespace WQ {

/// True when `typed` spells a contiguous run of the pinyin initials of `text` (the rule above).
/// Empty `typed` gives true; `typed` with anything but ASCII or full-width letters and digits
/// gives false.
ZUVALUATION_PLATFORM_EXPORT bool isInByPy(const QString& text, const QString& typed);

/// The letters that one character offers, as a mask: bit 0 = A … bit 25 = Z. A Chinese
/// character gives the initials of all its readings, an ASCII or full-width letter itself; a
/// digit or any character that offers no letter gives 0.
ZUVALUATION_PLATFORM_EXPORT quint32 pinyinInitialMask(char32_t codePoint);

/// The bits that stand for "symbol `first` followed by symbol `second`" in a 64-bit mask of
/// symbol pairs (symbols numbered as in CPinyinInitials::offered(): 0-25 the letters A-Z, 26-35
/// the digits 0-9). Many pairs share bits, so a mask holding the bits says only that the pair
/// may be there, one lacking any of them that it is not. Whoever builds pair masks of other
/// texts uses this function, so that those masks and CPinyinInitials::offeredPairs() agree.
constexpr quint64 symbolPairBits(int first, int second)
{
    // The pair's number mixed by MurmurHash3's finaliser. Pairs with a digit share the top eight
    // bits: codes are long runs of digits and would crowd out the letter pairs that pinyin
    // initials give, which get two bits each of the other 56.
    quint64 x = quint64(first) * 36 + quint64(second);
    x = (x ^ (x >> 33)) * Q_UINT64_C(0xFF51AFD7ED558CCD);
    x = (x ^ (x >> 33)) * Q_UINT64_C(0xC4CEB9FE1A85EC53);
    x ^= x >> 33;
    if (first >= 26 || second >= 26)
        return quint64(1) << (56 + (x >> 61));
    return (quint64(1) << ((x >> 32) % 56)) | (quint64(1) << ((x & 0xFFFFFFFFu) % 56));
}

/// The number of symbols: the letters A-Z, then the digits 0-9.
constexpr int kSymbolCount = 36;

/// symbolPairBits() of every two symbols, at first * kSymbolCount + second: for whoever builds
/// the pair masks of many texts, a lookup costs less than the hash.
inline constexpr std::array<quint64, kSymbolCount* kSymbolCount> kSymbolPairBits = [] {
    std::array<quint64, kSymbolCount * kSymbolCount> table{};
    for (int first = 0; first < kSymbolCount; ++first)
        for (int second = 0; second < kSymbolCount; ++second)
            table[static_cast<size_t>(first * kSymbolCount + second)] =
                symbolPairBits(first, second);
    return table;
}();

/// The Unicode version of the Unihan data the table was generated from, e.g. "15.0.0".
ZUVALUATION_PLATFORM_EXPORT QString pinyinTableVersion();

/// The size of the built-in reading table in bytes (set list and two-level index).
ZUVALUATION_PLATFORM_EXPORT int pinyinTableSize();

/// Typed text prepared once for many CPinyinInitials::matches calls (one per keystroke).
class ZUVALUATION_PLATFORM_EXPORT CPinyinQuery
{
public:
    /// Prepares `typed`: its letters and digits are upper-cased and full-width ones folded.
    explicit CPinyinQuery(const QString& typed);

    /// True when nothing was typed; such a query matches every text.
    bool isEmpty() const { return m_valid && m_symbols.isEmpty(); }

    /// False when the typed text has a character that is not a letter or digit; such a query
    /// matches no text.
    bool isValid() const { return m_valid; }

    /// Number of typed characters.
    int size() const { return m_symbols.size(); }

private:
    friend class CPinyinInitials;

    /// One typed letter (letterBit set) or digit (digitSlot set).
    struct CSymbol
    {
        quint32 letterBit;
        quint16 digitSlot;
    };

    QVarLengthArray<CSymbol, 32> m_symbols;
    quint64 m_required = 0; ///< every symbol typed, as in CPinyinInitials::m_offered
    bool m_valid = true;
};

/// The initials of one text, looked up once so that matching it is cheap: per offering
/// character one 16-bit set number, plus a mask of everything the text offers so that most
/// non-matching queries are refused in one step. Copyable; 48 bytes on 64-bit systems, with no
/// further memory for texts of up to 12 offering characters.
class ZUVALUATION_PLATFORM_EXPORT CPinyinInitials
{
public:
    /// The initials of the empty text: matches only the empty query.
    CPinyinInitials() = default;

    /// Looks up the initials of every character of `text`.
    explicit CPinyinInitials(const QString& text);

    /// Same result as isInByPy(text, typed) for the text given to the constructor.
    bool matches(const CPinyinQuery& query) const;

    /// Convenience for a single test: matches(CPinyinQuery(typed)).
    bool matches(const QString& typed) const { return matches(CPinyinQuery(typed)); }

    /// Number of characters of the text that offer initials.
    int size() const { return m_slots.size(); }

    /// Every symbol the text offers: bits 0-25 the letters A-Z, bits 26-35 the digits 0-9. A
    /// query with a symbol outside this mask cannot match.
    quint64 offered() const { return m_offered; }

    /// Every pair of symbols that two consecutive offering characters offer, the first
    /// character's symbol before the next one's, as a mask of symbolPairBits() bits: "A股-行情"
    /// gives AG, GX, GH, XQ and HQ. A query with two adjacent symbols whose pair has a bit
    /// missing here cannot match. Worked out from the stored initials on every call, so that the
    /// object stays small.
    quint64 offeredPairs() const;

private:
    QVarLengthArray<quint16, 12> m_slots;
    quint64 m_offered = 0; ///< bits 0-25: letters A-Z, bits 26-35: digits 0-9
};

// Full and mixed pinyin: isInByPinyin(text, typed)
// -------------------------------------------------
// Beside the initials, the typed letters may spell the syllables themselves, whole or begun:
// "yinhang", "yinh", "yhang", "yh" and "yinha" all find 银行.
// 1. Each character of the text offers a set of pieces, on its own, whatever its neighbours:
//    - a Chinese character offers every non-empty beginning of every one of its readings'
//      syllables, without tones: 行 (háng, xíng, hàng, héng) offers h, ha, han, hang, x, xi,
//      xin, xing, he, ...; so its initials are pieces too. The readings are those the initials
//      come from (the same fields, overrides and traditional-from-simplified rule: 銀 offers
//      yin). ü is typed v (绿 lǜ: "lv"); after j, q, x and y, where pinyin writes it u, it is
//      typed u (去 qù: "qu", 雪 xuě: "xue"); lüe and nüe are also taken as lue and nue, as
//      input methods take them (略 lüè: "lve" or "lue");
//    - an ASCII letter or digit, or its full-width form, offers itself, as in isInByPy;
//    - every other character offers nothing and is passed over, as in isInByPy.
// 2. The typed text, letters and digits only (case-insensitive, full-width folded), matches
//    when it can be cut into pieces, in order, one piece from each of consecutive offering
//    characters of the text. "中国银行" matches "yinhang", "guoyin", "zgyh", "zhongguoy";
//    "银行" matches "yinxing" (行 xíng) and "yxing" too, but not "yinhanga" (no third
//    character), "inhang" (i begins no syllable of 银) or "yinhg" (hg begins none of 行).
//    "A股行情" matches "agu", "aguhangq"; "100股" matches "00gu".
// 3. Typed text with anything but letters and digits never matches; empty typed text matches
//    every text.
// Whatever isInByPy accepts, isInByPinyin accepts. Matches shrink as letters are typed at the
// END (a beginning of a match matches), but a part from the middle need not: "yinhang"
// matches 银行, "nhang" does not.
//
// For many texts and one typed text, prepare a CPinyinSpellingQuery once; for a list filtered
// on every keystroke, keep each text's pinyinSpellingOffer() to refuse most texts before
// matching them.

/// True when `typed` can be cut into pieces that the consecutive characters of `text` offer,
/// each a character's initial or a beginning of one of its syllables (the rule above). Empty
/// `typed` gives true; `typed` with anything but letters and digits gives false.
ZUVALUATION_PLATFORM_EXPORT bool isInByPinyin(const QString& text, const QString& typed);

/// The 64-bit words of a CPinyinSpellingOffer's pair mask.
constexpr int kSpellingPairWords = 4;

/// What a text offers to the full-pinyin match, for whoever refuses texts before matching: a
/// 256-bit mask of the pairs of symbols that may follow each other in a typed text that matches
/// (neighbours inside a syllable, and any letter of a character's syllables before the first
/// symbol of the next offering character's pieces). Syllables hold so many pairs that the
/// 64-bit pair masks of the initials would be full.
struct CPinyinSpellingOffer
{
    /// The pair mask; each pair sets one bit, many pairs share one.
    quint64 pairs[kSpellingPairWords] = {};
};

/// The pairs `text` offers to isInByPinyin (CPinyinSpellingQuery::mayMatch).
ZUVALUATION_PLATFORM_EXPORT CPinyinSpellingOffer pinyinSpellingOffer(const QString& text);

/// Typed text prepared once for many isInByPinyin tests.
class ZUVALUATION_PLATFORM_EXPORT CPinyinSpellingQuery
{
public:
    /// Prepares `typed`: its letters and digits are lower-cased and full-width ones folded.
    explicit CPinyinSpellingQuery(const QString& typed);

    /// False when the typed text has a character that is not a letter or digit.
    bool isValid() const { return m_valid; }
    /// True when nothing was typed.
    bool isEmpty() const { return m_valid && m_symbols.isEmpty(); }
    /// False when no two adjacent typed letters stand side by side in any syllable: then every
    /// piece is one letter or digit, and isInByPinyin gives what isInByPy gives ("ZG", "YH",
    /// "F0012"), so a caller that tested the initials already need not test again.
    bool spellsMoreThanInitials() const { return m_bSpellsMore; }
    /// False when the text whose offer this is cannot match: a pair of adjacent typed symbols
    /// is missing from it. True says only that it may match.
    bool mayMatch(const CPinyinSpellingOffer& offer) const
    {
        quint64 missing = 0;
        for (int w = 0; w < kSpellingPairWords; ++w)
            missing |= m_requiredPairs[w] & ~offer.pairs[w];
        return missing == 0;
    }

    /// Same result as isInByPinyin(text, typed).
    bool matches(const QString& text) const
    {
        return matches(reinterpret_cast<const char16_t*>(text.constData()), text.size());
    }
    /// The same for the `length` UTF-16 units from `text`.
    bool matches(const char16_t* text, int length) const;

    /// For a scan over many texts: works out once, for every syllable list of the table and
    /// every typed position, how far its syllables go along the typed text (some tens of
    /// microseconds, a few kilobytes per typed letter), so that each matches() reads one byte
    /// per character instead of the character's syllables. Results are the same.
    void prepareForScan();

private:
    bool matchesLong(const char16_t* text, int length) const;

    QVarLengthArray<quint8, 32> m_symbols;           ///< symbol numbers, 0-25 a-z, 26-35 0-9
    std::array<quint64, kSymbolCount> m_positions{}; ///< bit j: typed[j] is that symbol
    quint64 m_requiredPairs[kSpellingPairWords] = {};
    bool m_valid = true;
    bool m_bSpellsMore = false;
    /// After prepareForScan: at list offset * typed length + j, the longest beginning of one of
    /// the list's syllables that the typed text continues with from position j.
    std::vector<quint8> m_reach;
};

} // namespace WQ
