// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The generated table of toneless pinyin syllables (PinyinSyllables.cpp, written by
// tools/pinyin/pinyin_table_gen beside PinyinTable.cpp) and its O(1) lookup. Internal to the
// pinyin service; callers use WQPinyin.h.

#include <QtGlobal>

namespace WQ {
namespace pinyinsyllables {

/// A second-level block covers 2^kBlockShift code points.
constexpr unsigned kBlockShift = 7;
constexpr unsigned kBlockMask = (1u << kBlockShift) - 1;
/// Bytes of one syllable in kSyllables: the longest ("zhuang") and its terminating zero.
constexpr int kSyllableWidth = 7;
/// A code point without a reading.
constexpr quint16 kNoList = 0xFFFF;

/// Number of distinct syllables.
extern const int kSyllableCount Q_DECL_HIDDEN;
/// Number of entries of kLists.
extern const int kListsSize Q_DECL_HIDDEN;
/// Number of entries of kIndex: code points from kIndexSize << kBlockShift on have no reading.
extern const quint32 kIndexSize Q_DECL_HIDDEN;
/// Bytes of kSyllables, kLists, kIndex and kBlocks together.
extern const int kTableBytes Q_DECL_HIDDEN;

/// The syllables, lower case, zero-terminated, in alphabetical order.
extern const char kSyllables[][kSyllableWidth] Q_DECL_HIDDEN;
/// Syllable lists back to back: a count, then that many numbers into kSyllables.
extern const quint16 kLists[] Q_DECL_HIDDEN;
/// Code point >> kBlockShift -> block number.
extern const quint16 kIndex[] Q_DECL_HIDDEN;
/// Block number * block size + low bits -> offset of the list in kLists, or kNoList.
extern const quint16 kBlocks[] Q_DECL_HIDDEN;

/// The syllable list of `codePoint` (its count first), or null when it has no reading.
inline const quint16* syllablesOf(char32_t codePoint)
{
    const quint32 high = codePoint >> kBlockShift;
    if (high >= kIndexSize)
        return nullptr;
    const quint16 offset =
        kBlocks[(quint32(kIndex[high]) << kBlockShift) | (codePoint & kBlockMask)];
    return offset == kNoList ? nullptr : kLists + offset;
}

} // namespace pinyinsyllables
} // namespace WQ
