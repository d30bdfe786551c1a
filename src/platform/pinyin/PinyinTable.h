// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The generated pinyin initials table (PinyinTable.cpp, written by tools/pinyin/pinyin_table_gen)
// and its O(1) lookup. Internal to the pinyin service; callers use WQPinyin.h.

#include <QtGlobal>

namespace WQ {
namespace pinyintable {

/// A second-level block covers 2^kBlockShift code points.
constexpr unsigned kBlockShift = 7;
constexpr unsigned kBlockMask = (1u << kBlockShift) - 1;
/// A code point without a reading.
constexpr quint16 kNoSet = 0xFFFF;

extern const char kUnicodeVersion[] Q_DECL_HIDDEN;
/// Number of code points that have a reading.
extern const int kCodePointCount Q_DECL_HIDDEN;
/// Number of distinct initial sets; entries 0..25 are the single letters A..Z.
extern const quint16 kSetCount Q_DECL_HIDDEN;
/// Number of entries of kIndex: code points from kIndexSize << kBlockShift on have no reading.
extern const quint32 kIndexSize Q_DECL_HIDDEN;
/// Bytes of kSets, kIndex and kBlocks together.
extern const int kTableBytes Q_DECL_HIDDEN;

/// Initial sets as masks, bit 0 = A … bit 25 = Z.
extern const quint32 kSets[] Q_DECL_HIDDEN;
/// Code point >> kBlockShift -> block number.
extern const quint16 kIndex[] Q_DECL_HIDDEN;
/// Block number * block size + low bits -> index into kSets, or kNoSet.
extern const quint16 kBlocks[] Q_DECL_HIDDEN;

/// The set of `codePoint` in kSets, or kNoSet when it has no reading.
inline quint16 setOf(char32_t codePoint)
{
    const quint32 high = codePoint >> kBlockShift;
    if (high >= kIndexSize)
        return kNoSet;
    return kBlocks[(quint32(kIndex[high]) << kBlockShift) | (codePoint & kBlockMask)];
}

} // namespace pinyintable
} // namespace WQ
