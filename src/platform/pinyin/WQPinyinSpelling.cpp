// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Full and mixed pinyin (isInByPinyin): the typed letters cut into beginnings of syllables.

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include "pinyin/PinyinSyllables.h"

#include <QtAlgorithms>

#include <algorithm>
#include <iterator>
#include <vector>

namespace WQ {

namespace {

using pinyinsyllables::kSyllables;
using pinyinsyllables::syllablesOf;

constexpr int kNoSymbol = -1;
constexpr int kFirstDigit = 26;
/// Typed texts up to this length keep one bit per typed position in a 64-bit word (bit m, past
/// the last typed character, says that all of it was used).
constexpr int kMaxBitParallel = 63;

/// The letter or digit that a UTF-16 unit stands for (full-width folded), or kNoSymbol.
inline int symbolOf(char32_t c)
{
    if (c >= 0xFF10 && c <= 0xFF5A)
        c -= 0xFEE0;
    if (c >= U'A' && c <= U'Z')
        return int(c - U'A');
    if (c >= U'a' && c <= U'z')
        return int(c - U'a');
    if (c >= U'0' && c <= U'9')
        return kFirstDigit + int(c - U'0');
    return kNoSymbol;
}

/// What one character of a text offers: a symbol of its own, a syllable list, or the initials
/// alone (a character the syllable table lacks); nothing when all three are empty.
struct COffer
{
    int symbol = kNoSymbol;
    const quint16* syllables = nullptr; ///< count first, then syllable numbers
    quint32 initials = 0;

    bool isEmpty() const { return symbol == kNoSymbol && !syllables && !initials; }
};

inline COffer offerOf(char32_t cp)
{
    COffer offer;
    if (cp < 0x80 || (cp >= 0xFF10 && cp <= 0xFF5A)) {
        offer.symbol = symbolOf(cp);
        return offer;
    }
    offer.syllables = syllablesOf(cp);
    if (!offer.syllables)
        offer.initials = pinyinInitialMask(cp);
    return offer;
}

/// Calls `f(offer)` for each character of `text` that offers something, a surrogate pair being
/// one character; stops early and returns true when `f` does.
template <typename F>
inline bool forEachOffer(const char16_t* p, int length, F f)
{
    const char16_t* const end = p + length;
    while (p < end) {
        char32_t cp = *p++;
        if (QChar::isHighSurrogate(cp) && p < end && QChar::isLowSurrogate(*p))
            cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), *p++);
        const COffer offer = offerOf(cp);
        if (!offer.isEmpty() && f(offer))
            return true;
    }
    return false;
}

inline const char* syllableText(quint16 id)
{
    return kSyllables[id];
}

/// Sets the bit of "symbol `first` followed by `second`" in a 128-bit pair mask: the pair's
/// number mixed by a multiplicative hash, so that the pairs pinyin has spread evenly.
inline void addPair(quint64* pairs, int first, int second)
{
    const quint64 bit =
        (quint64(first * kSymbolCount + second) * Q_UINT64_C(0x9E3779B97F4A7C15)) >> 56;
    pairs[bit >> 6] |= quint64(1) << (bit & 63);
}

/// Which letters stand side by side in some syllable: bit b of entry a for "a then b".
const std::array<quint32, 26>& syllablePairs()
{
    static const std::array<quint32, 26> pairs = [] {
        std::array<quint32, 26> out{};
        for (int id = 0; id < pinyinsyllables::kSyllableCount; ++id) {
            const char* s = syllableText(static_cast<quint16>(id));
            for (int i = 0; s[i] && s[i + 1]; ++i)
                out[size_t(s[i] - 'a')] |= 1u << (s[i + 1] - 'a');
        }
        return out;
    }();
    return pairs;
}

} // namespace

bool isInByPinyin(const QString& text, const QString& typed)
{
    return CPinyinSpellingQuery(typed).matches(text);
}

CPinyinSpellingOffer pinyinSpellingOffer(const QString& text)
{
    CPinyinSpellingOffer out;
    quint64* const pairs = out.pairs;
    quint64 previousLetters = 0; // every symbol of the previous character's pieces
    forEachOffer(reinterpret_cast<const char16_t*>(text.constData()), text.size(),
                 [&](const COffer& offer) {
                     quint64 letters = 0; // every symbol of this character's pieces
                     quint64 firsts = 0;  // the first symbol of each of its pieces
                     if (offer.symbol != kNoSymbol) {
                         letters = firsts = quint64(1) << offer.symbol;
                     } else if (offer.syllables) {
                         const int count = offer.syllables[0];
                         for (int k = 1; k <= count; ++k) {
                             const char* s = syllableText(offer.syllables[k]);
                             firsts |= quint64(1) << (s[0] - 'a');
                             for (int i = 0; s[i]; ++i) {
                                 letters |= quint64(1) << (s[i] - 'a');
                                 if (s[i + 1])
                                     addPair(pairs, s[i] - 'a', s[i + 1] - 'a');
                             }
                         }
                     } else {
                         letters = firsts = offer.initials;
                     }
                     for (quint64 a = previousLetters; a; a &= a - 1)
                         for (quint64 b = firsts; b; b &= b - 1)
                             addPair(pairs, qCountTrailingZeroBits(a), qCountTrailingZeroBits(b));
                     previousLetters = letters;
                     return false;
                 });
    return out;
}

CPinyinSpellingQuery::CPinyinSpellingQuery(const QString& typed)
{
    m_symbols.reserve(typed.size());
    for (const QChar c : typed) {
        const int symbol = symbolOf(c.unicode());
        if (symbol == kNoSymbol) {
            m_valid = false;
            m_symbols.clear();
            m_positions.fill(0);
            std::fill(std::begin(m_requiredPairs), std::end(m_requiredPairs), 0);
            m_bSpellsMore = false;
            return;
        }
        if (m_symbols.size() < kMaxBitParallel)
            m_positions[size_t(symbol)] |= quint64(1) << m_symbols.size();
        if (!m_symbols.isEmpty()) {
            const int previous = m_symbols.at(m_symbols.size() - 1);
            addPair(m_requiredPairs, previous, symbol);
            if (previous < kFirstDigit && symbol < kFirstDigit
                && ((syllablePairs()[size_t(previous)] >> symbol) & 1))
                m_bSpellsMore = true;
        }
        m_symbols.append(static_cast<quint8>(symbol));
    }
}

bool CPinyinSpellingQuery::matches(const char16_t* text, int length) const
{
    if (!m_valid)
        return false;
    const int m = m_symbols.size();
    if (m == 0)
        return true;
    if (m > kMaxBitParallel)
        return matchesLong(text, length);

    // Bit j of `state`: typed[0..j) is used up by the characters before the current one, in a
    // run that may have begun at any of them (bit 0 is always set). Each syllable moves the
    // state on by every length of its beginning that the typed text continues with.
    const quint64 accept = quint64(1) << m;
    const quint64* const positions = m_positions.data();
    const quint8* const reach = m_reach.empty() ? nullptr : m_reach.data();
    quint64 state = 1;
    return forEachOffer(text, length, [&](const COffer& offer) {
        quint64 next = 0;
        if (offer.symbol != kNoSymbol) {
            next = (state & positions[offer.symbol]) << 1;
        } else if (offer.syllables && reach) {
            // From each position in the state, every length up to the list's reach.
            const quint8* const r =
                reach + size_t(offer.syllables - pinyinsyllables::kLists) * size_t(m);
            for (quint64 starts = state; starts; starts &= starts - 1) {
                const int j = qCountTrailingZeroBits(starts);
                next |= ((quint64(1) << r[j]) - 1) << (j + 1);
            }
        } else if (offer.syllables) {
            const int count = offer.syllables[0];
            for (int k = 1; k <= count; ++k) {
                const char* s = syllableText(offer.syllables[k]);
                quint64 at = state; // typed positions where the beginning so far starts
                for (int i = 0; s[i]; ++i) {
                    at &= positions[s[i] - 'a'] >> i;
                    if (!at)
                        break;
                    next |= at << (i + 1);
                }
            }
        } else {
            for (quint32 letters = offer.initials; letters; letters &= letters - 1)
                next |= (state & positions[qCountTrailingZeroBits(letters)]) << 1;
        }
        if (next & accept)
            return true;
        state = next | 1;
        return false;
    });
}

void CPinyinSpellingQuery::prepareForScan()
{
    const int m = m_symbols.size();
    if (!m_valid || m == 0 || m > kMaxBitParallel || !m_reach.empty())
        return;
    using pinyinsyllables::kLists;
    m_reach.assign(size_t(pinyinsyllables::kListsSize) * size_t(m), 0);
    for (int offset = 0; offset < pinyinsyllables::kListsSize; offset += kLists[offset] + 1) {
        quint8* const reach = m_reach.data() + size_t(offset) * size_t(m);
        for (int k = 1; k <= kLists[offset]; ++k) {
            const char* s = syllableText(kLists[offset + k]);
            for (int j = 0; j < m; ++j) {
                int n = 0;
                while (s[n] && j + n < m && m_symbols[j + n] == s[n] - 'a')
                    ++n;
                reach[j] = std::max(reach[j], quint8(n));
            }
        }
    }
}

bool CPinyinSpellingQuery::matchesLong(const char16_t* text, int length) const
{
    // The same walk with one flag per typed position, for texts too long for a word.
    const int m = m_symbols.size();
    std::vector<char> state(size_t(m) + 1, 0), next(size_t(m) + 1, 0);
    state[0] = 1;
    return forEachOffer(text, length, [&](const COffer& offer) {
        std::fill(next.begin(), next.end(), 0);
        for (int j = 0; j < m; ++j) {
            if (!state[size_t(j)])
                continue;
            const int t = m_symbols[j];
            if (offer.symbol != kNoSymbol) {
                next[size_t(j) + 1] |= char(offer.symbol == t);
            } else if (offer.syllables) {
                for (int k = 1; k <= offer.syllables[0]; ++k) {
                    const char* s = syllableText(offer.syllables[k]);
                    for (int i = 0; s[i] && j + i < m && m_symbols[j + i] == s[i] - 'a'; ++i)
                        next[size_t(j + i) + 1] = 1;
                }
            } else if (t < kFirstDigit && ((offer.initials >> t) & 1)) {
                next[size_t(j) + 1] = 1;
            }
        }
        if (next[size_t(m)])
            return true;
        state.swap(next);
        state[0] = 1;
        return false;
    });
}

} // namespace WQ
