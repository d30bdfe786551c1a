// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include "pinyin/PinyinTable.h"

#include <QtAlgorithms>

#include <array>

namespace WQ {

namespace {

using pinyintable::kNoSet;
using pinyintable::kSetCount;
using pinyintable::kSets;

// Symbols are numbered 0-25 for the letters A-Z and 26-35 for the digits 0-9.
constexpr int kNoSymbol = -1;
constexpr int kFirstDigit = 26;
constexpr int kMaxBitParallel = 64;

/// The letter or digit that a UTF-16 unit stands for, or kNoSymbol.
inline int symbolOf(char16_t c)
{
    if (c >= 0xFF00) // full-width forms sit 0xFEE0 above their ASCII letters and digits
        c = static_cast<char16_t>(c - 0xFEE0);
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a';
    if (c >= u'0' && c <= u'9')
        return kFirstDigit + (c - u'0');
    return kNoSymbol;
}

/// What a text character offers, as a slot: a set number (below kSetCount; the single letters
/// A-Z are sets 0-25, so a letter standing for itself is its own set), kSetCount + d for the
/// digit d, or kNoSet when it offers nothing.
inline quint16 slotOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xFF10 && cp <= 0xFF5A)) {
        const int symbol = symbolOf(static_cast<char16_t>(cp));
        if (symbol == kNoSymbol)
            return kNoSet;
        return static_cast<quint16>(symbol < kFirstDigit ? symbol
                                                         : kSetCount + (symbol - kFirstDigit));
    }
    return pinyintable::setOf(cp);
}

/// The symbols a slot offers, as a 36-bit mask (bit = symbol number).
inline quint64 offeredBy(quint16 slot)
{
    return slot < kSetCount ? kSets[slot] : quint64(1) << (kFirstDigit + (slot - kSetCount));
}

/// The one symbol that a slot offers, or kNoSymbol for a set of several letters.
inline int singleSymbolOf(quint16 slot)
{
    if (slot < kFirstDigit)
        return slot;
    return slot >= kSetCount ? kFirstDigit + (slot - kSetCount) : kNoSymbol;
}

/// Calls `f(slot)` for each character of `text` that offers something, a surrogate pair being
/// one character; stops early and returns true when `f` does.
template <typename F>
inline bool forEachSlot(const QString& text, F f)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    while (p < end) {
        char32_t cp = *p++;
        if (QChar::isHighSurrogate(cp) && p < end && QChar::isLowSurrogate(*p))
            cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), *p++);
        const quint16 slot = slotOf(cp);
        if (slot != kNoSet && f(slot))
            return true;
    }
    return false;
}

} // namespace

bool isInByPy(const QString& text, const QString& typed)
{
    if (typed.isEmpty())
        return true;
    if (typed.size() > text.size()) // every typed character needs a text character of its own
        return false;
    if (typed.size() > kMaxBitParallel)
        return CPinyinInitials(text).matches(CPinyinQuery(typed));

    // Shift-and over the text: bit j of `state` says that typed[0..j] ends at the current
    // offering character. positions[s] holds the typed positions of symbol s; only the entries
    // of typed symbols are written (clearing all of them costs more than the rest of a call).
    quint64 positions[kFirstDigit + 10];
    quint64 typedSymbols = 0;
    const char16_t* t = reinterpret_cast<const char16_t*>(typed.constData());
    for (int j = 0; j < typed.size(); ++j) {
        const int symbol = symbolOf(t[j]);
        if (symbol == kNoSymbol)
            return false;
        const quint64 bit = quint64(1) << symbol;
        if ((typedSymbols & bit) == 0) {
            typedSymbols |= bit;
            positions[symbol] = 0;
        }
        positions[symbol] |= quint64(1) << j;
    }
    const auto positionsOf = [&](int symbol) {
        return (typedSymbols >> symbol) & 1 ? positions[symbol] : 0;
    };
    const quint64 accept = quint64(1) << (typed.size() - 1);
    quint64 state = 0;
    return forEachSlot(text, [&](quint16 slot) {
        quint64 hits;
        if (slot < kFirstDigit) { // a single letter: the usual case
            hits = positionsOf(slot);
        } else if (slot < kSetCount) {
            hits = 0;
            for (quint32 letters = kSets[slot] & quint32(typedSymbols); letters;
                 letters &= letters - 1)
                hits |= positions[qCountTrailingZeroBits(letters)];
        } else {
            hits = positionsOf(kFirstDigit + (slot - kSetCount));
        }
        state = ((state << 1) | 1) & hits;
        return (state & accept) != 0;
    });
}

quint32 pinyinInitialMask(char32_t codePoint)
{
    const quint16 slot = slotOf(codePoint);
    return slot < kSetCount ? kSets[slot] : 0;
}

QString pinyinTableVersion()
{
    return QString::fromLatin1(pinyintable::kUnicodeVersion);
}

int pinyinTableSize()
{
    return pinyintable::kTableBytes;
}

CPinyinQuery::CPinyinQuery(const QString& typed)
{
    m_symbols.reserve(typed.size());
    const char16_t* t = reinterpret_cast<const char16_t*>(typed.constData());
    for (int j = 0; j < typed.size(); ++j) {
        const int symbol = symbolOf(t[j]);
        if (symbol == kNoSymbol) {
            m_valid = false;
            m_symbols.clear();
            m_required = 0;
            return;
        }
        if (symbol < kFirstDigit)
            m_symbols.append(CSymbol{1u << symbol, kNoSet});
        else
            m_symbols.append(CSymbol{0, static_cast<quint16>(kSetCount + (symbol - kFirstDigit))});
        m_required |= quint64(1) << symbol;
    }
}

CPinyinInitials::CPinyinInitials(const QString& text)
{
    forEachSlot(text, [this](quint16 slot) {
        m_slots.append(slot);
        m_offered |= offeredBy(slot);
        return false;
    });
}

quint64 CPinyinInitials::offeredPairs() const
{
    quint64 pairs = 0;
    const quint16* const slotData = m_slots.constData();
    for (int i = 1; i < m_slots.size(); ++i) {
        const int first = singleSymbolOf(slotData[i - 1]);
        const int second = singleSymbolOf(slotData[i]);
        if (first != kNoSymbol && second != kNoSymbol) { // the usual case: one reading each
            pairs |= kSymbolPairBits[static_cast<size_t>(first * kSymbolCount + second)];
            continue;
        }
        const quint64 next = offeredBy(slotData[i]);
        for (quint64 letters = offeredBy(slotData[i - 1]); letters; letters &= letters - 1) {
            const quint64* const row =
                kSymbolPairBits.data() + qCountTrailingZeroBits(letters) * kSymbolCount;
            for (quint64 symbols = next; symbols; symbols &= symbols - 1)
                pairs |= row[qCountTrailingZeroBits(symbols)];
        }
    }
    return pairs;
}

bool CPinyinInitials::matches(const CPinyinQuery& query) const
{
    if (!query.m_valid)
        return false;
    if ((query.m_required & ~m_offered) != 0) // a typed symbol that the text never offers
        return false;
    const int m = query.m_symbols.size();
    const int last = m_slots.size() - m;
    const quint16* slotData = m_slots.constData();
    const CPinyinQuery::CSymbol* symbols = query.m_symbols.constData();
    const quint16 setCount = kSetCount;
    for (int i = 0; i <= last; ++i) {
        int j = 0;
        for (; j < m; ++j) {
            const quint16 slot = slotData[i + j];
            const bool offered = slot < setCount ? (kSets[slot] & symbols[j].letterBit) != 0
                                                 : slot == symbols[j].digitSlot;
            if (!offered)
                break;
        }
        if (j == m)
            return true;
    }
    return false;
}

} // namespace WQ
