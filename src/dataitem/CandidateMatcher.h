// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "BackgroundWork.h"

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QMap>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zuvaluation {

/// One candidate of the keyboard wizard list, prepared once for display and matching.
struct CCandidate
{
    QString code;           ///< the candidate's code (the map key)
    QString name;           ///< the display name; may be empty
    int firstPartLength;    ///< length of the code up to its first space
    int foldedStart;        ///< where the case-folded code, then the folded name, begin in the pool
    int foldedCodeLength;   ///< units of the folded code
    int foldedNameLength;   ///< units of the folded name
    int codeInitials;       ///< index into the initials, or -1 for a plain ASCII letter/digit code
    int nameInitials;       ///< the same for the name
    bool nameIsCode;        ///< the name equals the code, so its tests repeat the code's
    bool foldedSpellsAlike; ///< the full-pinyin test may read the folded pool instead

    /// The row text: the code, or the code followed by "  (name)". Made when asked for: only
    /// the rows painted ask, and a copy kept for every candidate would double the load's work.
    QString rowText() const;
};

/// An immutable set of candidates in code order (UTF-16 code units, as QMap orders its keys),
/// with everything the refill needs precomputed: one case-folded copy of every
/// code and name in a single pool, and the pinyin initials of the texts that are not plain
/// ASCII letters and digits.
class CCandidateSet
{
public:
    /// An empty set.
    CCandidateSet() = default;
    /// Prepares every entry of `datas` (code -> name); with `withSpelling`, also what the texts
    /// offer to the full-pinyin test, which a scan with full pinyin on reads first.
    explicit CCandidateSet(const QMap<QString, QString>& datas, bool withSpelling = false);

    /// Whether the set was prepared with the full-pinyin offers.
    bool hasSpelling() const { return m_bSpelling; }

    /// The number of candidates.
    int size() const { return static_cast<int>(m_candidates.size()); }
    /// Candidate `i` (0 <= i < size()).
    const CCandidate& at(int i) const { return m_candidates[static_cast<size_t>(i)]; }

    /// True as soon as one candidate's code or name contains `text`, compared case-sensitively;
    /// false for an empty text.
    bool containsText(const QString& text) const;

private:
    friend class CCandidateMatcher;

    std::vector<CCandidate> m_candidates;
    /// Per candidate, every letter and digit that its code or name offers to either test: the
    /// folded units and the pinyin initials (bits 0-25 a-z, 26-35 0-9). A typed letter or digit
    /// missing here cannot match, so a scan refuses most candidates without reading them.
    std::vector<quint64> m_symbols;
    /// Per candidate, the pairs of symbols its code or name offers one after the other, as
    /// WQ::symbolPairBits() bits: adjacent folded letters and digits, and the symbols of
    /// consecutive offering characters. Two adjacent typed symbols whose pair has a bit missing
    /// here cannot match, which refuses most candidates that hold every typed letter but not in
    /// a row.
    std::vector<quint64> m_pairs;
    /// Bit n: some code has a first part (up to its first space) of n units, or, in
    /// m_codeLengths, n units in all; bit 63 stands for 63 and more. A typed text of a length
    /// no code has makes no row current without a look at the rows.
    quint64 m_firstPartLengths = 0;
    quint64 m_codeLengths = 0;
    /// Per candidate, what its code and name offer to the full-pinyin test
    /// (WQ::pinyinSpellingOffer of the texts that have initials of their own); made and read
    /// only with full pinyin on.
    std::vector<WQ::CPinyinSpellingOffer> m_spelling;
    bool m_bSpelling = false;
    std::u16string m_folded;                     ///< folded codes and names, back to back
    std::vector<WQ::CPinyinInitials> m_initials; ///< of the codes and names that need them
};

/// True as soon as one entry's code (key) or name (value) of `datas` contains `text`, compared
/// case-sensitively; false for an empty text. The same as CCandidateSet::containsText of a set
/// made from `datas`, for when the set is not prepared yet.
bool mapContainsText(const QMap<QString, QString>& datas, const QString& text);

/// The matching engine of the keyboard wizard list, free of any widget: for a typed text and a
/// show-all flag it gives the candidates that become rows and the row to make current.
///
/// A candidate (code C, name N) matches when the show-all flag is set, when nothing was typed,
/// or when, with U the upper-cased typed text and F its UTF-8 round trip, WQ::isInByPy(C, F),
/// C contains U case-insensitively, WQ::isInByPy(N, F) or N contains U case-insensitively.
///
/// With full pinyin on, a candidate also matches when WQ::isInByPinyin(C, F) or
/// WQ::isInByPinyin(N, F) holds, after those tests; the rows keep the same order.
///
/// Every one of these tests keeps its matches when the typed text grows, so a text that
/// contains the previous one only re-tests the previous matches; the full-pinyin test keeps
/// them only when letters are added at the end, so then the text must begin with the previous
/// one.
class CCandidateMatcher
{
public:
    /// A matcher without candidates.
    CCandidateMatcher();

    /// Replaces the candidates and forgets the previous matches. A large set is prepared on a
    /// worker thread; whatever needs it first waits for it, so results are the same either way.
    /// With full pinyin on, the set is prepared with the full-pinyin offers.
    void setCandidates(const QMap<QString, QString>& datas);
    /// Whether the candidates handed over last were prepared with the full-pinyin offers. With
    /// full pinyin on and none, the results are the same, each scan slower: hand them over again.
    bool hasSpelling() const { return m_bSpelling; }
    /// The candidates now in force; kept alive by whoever holds the pointer.
    std::shared_ptr<const CCandidateSet> candidates() const;
    /// Whether candidates() would return at once (no preparation is still running).
    bool isReady() const;

    /// Switches the full-pinyin test on or off (off at start); the next match starts afresh.
    void setFullPinyin(bool on);
    /// Whether the full-pinyin test is on.
    bool isFullPinyin() const { return m_bFullPinyin; }

    /// The indices (ascending, so in code order) of the candidates that match `typed`.
    const std::vector<int>& match(const QString& typed, bool showAll);

    /// The position in `rows` (indices into `set`) of the first row whose text is not empty and
    /// whose part before the first space equals `typed` exactly; failing that, of the row whose
    /// whole code equals `typed` (a code with a space); -1 when there is none.
    static int currentRowOf(const CCandidateSet& set, const std::vector<int>& rows,
                            const QString& typed);

private:
    struct CQuery;
    bool matches(const CCandidate& candidate, const CQuery& query) const;
    bool spells(const CCandidate& candidate, const WQ::CPinyinSpellingQuery& query) const;
    /// Keeps in m_matches the candidates that pass `test`: of the previous matches when
    /// `fromPrevious`, else of all `count`.
    template <typename Test>
    void narrowInto(bool fromPrevious, int count, const Test& test);

    /// The set in force, once its preparation has ended.
    mutable std::shared_ptr<const CCandidateSet> m_pSet;
    /// The set being prepared on a worker thread, if any; it replaces m_pSet when first needed.
    mutable CBackgroundResult<std::shared_ptr<const CCandidateSet>> m_pending;
    std::vector<int> m_matches;
    QString m_qsLastUpper;          ///< the upper-cased text m_matches belongs to
    bool m_bLastNarrowable = false; ///< whether a longer text may start from m_matches
    bool m_bFullPinyin = false;
    bool m_bSpelling = false; ///< whether the last setCandidates prepared the offers
};

} // namespace zuvaluation
