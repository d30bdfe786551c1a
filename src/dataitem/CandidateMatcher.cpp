// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CandidateMatcher.h"

#include "BackgroundWork.h"

#include <zuvaluation/platform/core/WQString.h>

#include <QChar>

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace zuvaluation {

namespace {

std::u16string_view viewOf(const QString& s)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                               static_cast<size_t>(s.size()));
}

bool containsUnits(const char16_t* haystack, int length, const std::u16string& needle)
{
    if (needle.size() > static_cast<size_t>(length))
        return false;
    return std::u16string_view(haystack, static_cast<size_t>(length)).find(needle)
           != std::u16string_view::npos;
}

/// Whether every unit is an ASCII letter or digit: such a text offers exactly its own letters
/// and digits as pinyin initials, so its pinyin test is a plain substring search.
bool isPlainAsciiAlnum(const QString& s)
{
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')))
            return false;
    }
    return true;
}

/// Appends `s` case-folded unit by unit, as QString's case-insensitive search compares units.
/// Surrogates stay as they are: a needle searched in the pool never holds one.
void appendFolded(std::u16string& pool, const QString& s)
{
    for (const QChar c : s)
        pool.push_back(c.isSurrogate() ? c.unicode() : QChar::toCaseFolded(c.unicode()));
}

/// The typed letters and digits as the pinyin test reads them (full-width folded), lower-cased
/// to meet the folded pool; empty when the text holds anything else.
std::u16string plainSymbols(const QString& typed)
{
    std::u16string out;
    out.reserve(static_cast<size_t>(typed.size()));
    for (const QChar qc : typed) {
        char16_t c = qc.unicode();
        if (c >= 0xFF00)
            c = static_cast<char16_t>(c - 0xFEE0);
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        else if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return std::u16string();
        out.push_back(c);
    }
    return out;
}

constexpr int kDigitBits = 26;

/// The symbol number of an ASCII letter (either case) or digit: 0-25 a-z, 26-35 0-9; -1 for
/// anything else.
int asciiSymbol(char16_t u)
{
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    if (u >= u'0' && u <= u'9')
        return kDigitBits + (u - u'0');
    return -1;
}

/// The bit of an ASCII letter (either case) or digit; 0 for anything else.
quint64 asciiSymbolBit(char16_t u)
{
    const int symbol = asciiSymbol(u);
    return symbol < 0 ? 0 : quint64(1) << symbol;
}

/// What a folded text offers to the substring search: its letters and digits, and the pairs of
/// adjacent ones.
struct CFoldedOffer
{
    quint64 symbols = 0;
    quint64 pairs = 0;
};

/// What `length` folded units from `text` offer.
CFoldedOffer foldedOffer(const char16_t* text, int length)
{
    CFoldedOffer offer;
    int previous = -1;
    for (int i = 0; i < length; ++i) {
        const int symbol = asciiSymbol(text[i]);
        if (symbol >= 0) {
            offer.symbols |= quint64(1) << symbol;
            if (previous >= 0)
                offer.pairs |=
                    WQ::kSymbolPairBits[static_cast<size_t>(previous * WQ::kSymbolCount + symbol)];
        }
        previous = symbol;
    }
    return offer;
}

/// What a text offers to the pinyin test, from its prepared initials; nothing for a plain ASCII
/// text (no initials), whose initials are its own letters and digits, in its folded units.
quint64 offeredBy(int initials, const std::vector<WQ::CPinyinInitials>& all)
{
    return initials < 0 ? 0 : all[static_cast<size_t>(initials)].offered();
}

/// The pairs a text offers to the pinyin test, from its prepared initials; a plain ASCII text
/// (no initials) offers its folded pairs, counted there already.
quint64 pairsOfferedBy(int initials, const std::vector<WQ::CPinyinInitials>& all)
{
    return initials < 0 ? 0 : all[static_cast<size_t>(initials)].offeredPairs();
}

/// The pair bits of every two adjacent typed units, when the typed (upper-cased) text is plain
/// ASCII letters and digits; 0 for any other text. Both tests then need each pair in a row of
/// one text: adjacent units to the substring search, consecutive offering characters to the
/// pinyin test.
quint64 requiredPairs(const QString& upper)
{
    quint64 mask = 0;
    int previous = -1;
    for (const QChar c : upper) {
        const int symbol = asciiSymbol(c.unicode());
        if (symbol < 0)
            return 0;
        if (previous >= 0)
            mask |= WQ::kSymbolPairBits[static_cast<size_t>(previous * WQ::kSymbolCount + symbol)];
        previous = symbol;
    }
    return mask;
}

/// The bits every typed unit needs, when the typed (upper-cased) text is plain ASCII letters
/// and digits; 0 (no narrowing by symbols) for any other text.
quint64 requiredSymbols(const QString& upper)
{
    quint64 mask = 0;
    for (const QChar c : upper) {
        const quint64 bit = asciiSymbolBit(c.unicode());
        if (!bit)
            return 0;
        mask |= bit;
    }
    return mask;
}

/// The bit of a text length in the sets' length masks.
quint64 lengthBit(int length)
{
    return quint64(1) << std::min(length, 63);
}

/// Whether case folding leaves what `s` offers to the full-pinyin test as it is: it changes
/// only letters that the test takes in either case (ASCII and full-width).
bool foldsAlikeForPinyin(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (!c.isSurrogate() && QChar::toCaseFolded(u) != u && !(u >= u'A' && u <= u'Z')
            && !(u >= 0xFF21 && u <= 0xFF3A))
            return false;
    }
    return true;
}

bool hasSurrogates(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

} // namespace

QString CCandidate::rowText() const
{
    return name.isEmpty() ? code : code + QLatin1String("  (") + name + QLatin1Char(')');
}

CCandidateSet::CCandidateSet(const QMap<QString, QString>& datas, bool withSpelling)
    : m_bSpelling(withSpelling)
{
    m_candidates.reserve(static_cast<size_t>(datas.size()));
    m_symbols.reserve(static_cast<size_t>(datas.size()));
    m_pairs.reserve(static_cast<size_t>(datas.size()));
    if (withSpelling)
        m_spelling.reserve(static_cast<size_t>(datas.size()));
    m_initials.reserve(static_cast<size_t>(datas.size()));
    for (auto it = datas.cbegin(); it != datas.cend(); ++it) {
        CCandidate c;
        c.code = it.key();
        c.name = it.value();
        const int space = c.code.indexOf(QLatin1Char(' '));
        c.firstPartLength = space < 0 ? c.code.size() : space;
        // Some data types name every candidate by its code; one folded copy and one set of
        // initials then serve both, and the name's tests are skipped.
        c.nameIsCode = c.name == c.code;
        c.foldedStart = static_cast<int>(m_folded.size());
        appendFolded(m_folded, c.code);
        if (!c.nameIsCode)
            appendFolded(m_folded, c.name);
        c.foldedCodeLength = c.code.size();
        c.foldedNameLength = c.name.size();
        c.codeInitials = -1;
        if (!isPlainAsciiAlnum(c.code)) {
            c.codeInitials = static_cast<int>(m_initials.size());
            m_initials.emplace_back(c.code);
        }
        c.nameInitials = c.codeInitials;
        if (!c.nameIsCode) {
            c.nameInitials = -1;
            if (!isPlainAsciiAlnum(c.name)) {
                c.nameInitials = static_cast<int>(m_initials.size());
                m_initials.emplace_back(c.name);
            }
        }
        // Code and name apart, so that no pair spans the two.
        const char16_t* const folded = m_folded.data() + c.foldedStart;
        const CFoldedOffer codeOffer = foldedOffer(folded, c.foldedCodeLength);
        const CFoldedOffer nameOffer =
            c.nameIsCode ? CFoldedOffer()
                         : foldedOffer(folded + c.foldedCodeLength, c.foldedNameLength);
        m_symbols.push_back(codeOffer.symbols | nameOffer.symbols
                            | offeredBy(c.codeInitials, m_initials)
                            | offeredBy(c.nameInitials, m_initials));
        m_pairs.push_back(codeOffer.pairs | nameOffer.pairs
                          | pairsOfferedBy(c.codeInitials, m_initials)
                          | (c.nameIsCode ? 0 : pairsOfferedBy(c.nameInitials, m_initials)));
        if (withSpelling) {
            WQ::CPinyinSpellingOffer spelling;
            if (c.codeInitials >= 0)
                spelling = WQ::pinyinSpellingOffer(c.code);
            if (!c.nameIsCode && c.nameInitials >= 0) {
                const WQ::CPinyinSpellingOffer name = WQ::pinyinSpellingOffer(c.name);
                for (int w = 0; w < WQ::kSpellingPairWords; ++w)
                    spelling.pairs[w] |= name.pairs[w];
            }
            m_spelling.push_back(spelling);
        }
        c.foldedSpellsAlike = foldsAlikeForPinyin(c.code) && foldsAlikeForPinyin(c.name);
        m_firstPartLengths |= lengthBit(c.firstPartLength);
        m_codeLengths |= lengthBit(c.code.size());
        m_candidates.push_back(std::move(c));
    }
}

bool CCandidateSet::containsText(const QString& text) const
{
    if (text.isEmpty())
        return false;
    const std::u16string_view needle = viewOf(text);
    for (const CCandidate& c : m_candidates) {
        if (viewOf(c.code).find(needle) != std::u16string_view::npos
            || (!c.nameIsCode && viewOf(c.name).find(needle) != std::u16string_view::npos))
            return true;
    }
    return false;
}

bool mapContainsText(const QMap<QString, QString>& datas, const QString& text)
{
    if (text.isEmpty())
        return false;
    const std::u16string_view needle = viewOf(text);
    for (auto it = datas.cbegin(); it != datas.cend(); ++it) {
        if (viewOf(it.key()).find(needle) != std::u16string_view::npos
            || viewOf(it.value()).find(needle) != std::u16string_view::npos)
            return true;
    }
    return false;
}

/// One typed text, prepared for the tests of every candidate.
struct CCandidateMatcher::CQuery
{
    CQuery(const QString& upper, const QString& utf8RoundTrip)
        : upper(upper)
        , pinyin(utf8RoundTrip)
        , exactFold(!hasSurrogates(upper))
    {
        if (exactFold)
            for (const QChar c : upper)
                folded.push_back(QChar::toCaseFolded(c.unicode()));
        if (pinyin.isValid())
            pinyinPlain = plainSymbols(utf8RoundTrip);
        pinyinIsFolded = exactFold && pinyinPlain == folded;
    }

    QString upper;              ///< U
    WQ::CPinyinQuery pinyin;    ///< F, for texts with their own initials
    bool exactFold;             ///< the pool search gives QString's case-insensitive result
    std::u16string folded;      ///< U folded, when exactFold
    std::u16string pinyinPlain; ///< F's symbols, for plain ASCII texts; empty when F is invalid
    bool pinyinIsFolded;        ///< the pinyin search of a plain text repeats the substring one
};

CCandidateMatcher::CCandidateMatcher()
    : m_pSet(std::make_shared<CCandidateSet>())
{
}

namespace {

/// A new set of `datas`; a large one goes back to the heap on a worker thread, wherever its
/// last holder lets it go (the list's rows may hold it past the next load).
std::shared_ptr<const CCandidateSet> makeSet(const QMap<QString, QString>& datas, bool withSpelling)
{
    if (static_cast<size_t>(datas.size()) < kBackgroundMinimum)
        return std::make_shared<CCandidateSet>(datas, withSpelling);
    return std::shared_ptr<const CCandidateSet>(new CCandidateSet(datas, withSpelling),
                                                [](const CCandidateSet* set) {
                                                    runInBackground([set] { delete set; });
                                                });
}

} // namespace

void CCandidateMatcher::setCandidates(const QMap<QString, QString>& datas)
{
    // The previous set, ready or not, is replaced; a build still running ends on its own, one
    // not begun is dropped.
    m_pending.cancel();
    if (static_cast<size_t>(datas.size()) < kBackgroundMinimum) {
        m_pSet = makeSet(datas, m_bFullPinyin);
    } else {
        // The candidates are prepared while the user moves to the edit: a load then costs the
        // GUI thread only the records' copy and the maps. The map is a shared copy; nothing
        // writes to it meanwhile.
        m_pending = CBackgroundResult<std::shared_ptr<const CCandidateSet>>(
            [datas, withSpelling = m_bFullPinyin] { return makeSet(datas, withSpelling); });
        m_pSet.reset();
    }
    m_bSpelling = m_bFullPinyin;
    m_matches.clear();
    m_qsLastUpper.clear();
    m_bLastNarrowable = false;
}

bool CCandidateMatcher::isReady() const
{
    return !m_pending.isValid() || m_pending.isReady();
}

std::shared_ptr<const CCandidateSet> CCandidateMatcher::candidates() const
{
    // A build no worker has begun is made here: nothing waits for work never started.
    if (m_pending.isValid())
        m_pSet = m_pending.take();
    return m_pSet;
}

bool CCandidateMatcher::matches(const CCandidate& c, const CQuery& q) const
{
    // The four tests have no side effects, so their order changes nothing but the cost: the
    // cheap substring search goes before the pinyin test of the same text.
    const CCandidateSet& set = *m_pSet;
    const char16_t* const code = set.m_folded.data() + c.foldedStart;
    const char16_t* const name = c.nameIsCode ? code : code + c.foldedCodeLength;

    const auto substring = [&q](const char16_t* folded, int length, const QString& original) {
        return q.exactFold ? containsUnits(folded, length, q.folded)
                           : original.contains(q.upper, Qt::CaseInsensitive);
    };
    const auto pinyin = [&q, &set](int initials, const char16_t* folded, int length) {
        if (initials >= 0)
            return set.m_initials[static_cast<size_t>(initials)].matches(q.pinyin);
        // A plain text: its initials are its own letters and digits.
        if (q.pinyinPlain.empty() || q.pinyinIsFolded)
            return false;
        return containsUnits(folded, length, q.pinyinPlain);
    };

    if (substring(code, c.foldedCodeLength, c.code)
        || pinyin(c.codeInitials, code, c.foldedCodeLength))
        return true;
    return !c.nameIsCode
           && (substring(name, c.foldedNameLength, c.name)
               || pinyin(c.nameInitials, name, c.foldedNameLength));
}

template <typename Test>
void CCandidateMatcher::narrowInto(bool fromPrevious, int count, const Test& test)
{
    if (fromPrevious) {
        m_matches.erase(std::remove_if(m_matches.begin(), m_matches.end(),
                                       [&test](int i) { return !test(i); }),
                        m_matches.end());
    } else {
        m_matches.clear();
        for (int i = 0; i < count; ++i)
            if (test(i))
                m_matches.push_back(i);
    }
}

bool CCandidateMatcher::spells(const CCandidate& c, const WQ::CPinyinSpellingQuery& query) const
{
    // A text of plain ASCII letters and digits spells only its own substrings, which the
    // other tests found already.
    if (!c.foldedSpellsAlike)
        return (c.codeInitials >= 0 && query.matches(c.code))
               || (!c.nameIsCode && c.nameInitials >= 0 && query.matches(c.name));
    // The folded pool lies in one block, where the texts themselves are spread over the heap.
    const char16_t* const code = m_pSet->m_folded.data() + c.foldedStart;
    return (c.codeInitials >= 0 && query.matches(code, c.foldedCodeLength))
           || (!c.nameIsCode && c.nameInitials >= 0
               && query.matches(code + c.foldedCodeLength, c.foldedNameLength));
}

void CCandidateMatcher::setFullPinyin(bool on)
{
    if (on == m_bFullPinyin)
        return;
    m_bFullPinyin = on;
    m_qsLastUpper.clear();
    m_bLastNarrowable = false;
}

const std::vector<int>& CCandidateMatcher::match(const QString& typed, bool showAll)
{
    const QString upper = typed.toUpper();
    const QString roundTrip = WQ::sToQs(upper.toUtf8().toStdString());
    const int count = candidates()->size();

    if (showAll || roundTrip.isEmpty()) {
        m_matches.resize(static_cast<size_t>(count));
        std::iota(m_matches.begin(), m_matches.end(), 0);
        m_qsLastUpper.clear();
        m_bLastNarrowable = true;
        return m_matches;
    }

    const CQuery query(upper, roundTrip);
    // Without surrogates the round trip changes nothing and the folded search is exact; then
    // every test that holds for this text held for any part of it.
    const bool narrowable = query.exactFold && roundTrip == upper;
    // The full-pinyin test keeps its matches only for letters added at the end.
    const bool narrows =
        m_bFullPinyin ? upper.startsWith(m_qsLastUpper) : upper.contains(m_qsLastUpper);
    // A text of plain letters and digits needs every one of them among a candidate's symbols,
    // and every two adjacent ones among its pairs. So few candidates hold the pairs that these
    // alone are read in the scan, one stream instead of two; the symbols then only for the few
    // that pass (for a single symbol, which has no pair, the symbols are read twice, in cache).
    const quint64 required = requiredSymbols(upper);
    const quint64 pairsRequired = requiredPairs(upper);
    const quint64* const symbols = m_pSet->m_symbols.data();
    const quint64* const first = pairsRequired ? m_pSet->m_pairs.data() : symbols;
    const quint64 firstRequired = pairsRequired ? pairsRequired : required;
    const auto test = [this, &query, required, symbols, first, firstRequired](int i) {
        return (first[i] & firstRequired) == firstRequired && (symbols[i] & required) == required
               && matches(m_pSet->at(i), query);
    };
    WQ::CPinyinSpellingQuery spelling(m_bFullPinyin ? roundTrip : QString());
    // Typed letters of which no two stand side by side in a syllable spell only initials,
    // which the test above tries already.
    if (m_bFullPinyin && spelling.spellsMoreThanInitials()) {
        spelling.prepareForScan();
        // The same test first, then the full-pinyin test of those it refuses; the offers
        // refuse most of them unread.
        const WQ::CPinyinSpellingOffer* const offers =
            m_pSet->m_bSpelling ? m_pSet->m_spelling.data() : nullptr;
        const auto full = [&](int i) {
            return test(i)
                   || ((!offers || spelling.mayMatch(offers[i]))
                       && spells(m_pSet->at(i), spelling));
        };
        narrowInto(narrowable && m_bLastNarrowable && narrows, count, full);
    } else {
        narrowInto(narrowable && m_bLastNarrowable && narrows, count, test);
    }
    m_qsLastUpper = upper;
    m_bLastNarrowable = narrowable;
    return m_matches;
}

int CCandidateMatcher::currentRowOf(const CCandidateSet& set, const std::vector<int>& rows,
                                    const QString& typed)
{
    // The row text is the code, or the code followed by two spaces and the name, so the part
    // before its first space is the code's part before its first space.
    const int length = typed.size();
    if ((set.m_firstPartLengths & lengthBit(length)) == 0
        && (typed.isEmpty() || (set.m_codeLengths & lengthBit(length)) == 0))
        return -1;
    for (size_t k = 0; k < rows.size(); ++k) {
        const CCandidate& c = set.at(rows[k]);
        if (c.firstPartLength != length || (c.code.isEmpty() && c.name.isEmpty()))
            continue;
        if (std::equal(typed.cbegin(), typed.cend(), c.code.cbegin()))
            return static_cast<int>(k);
    }
    // A code with a space in it (a display text "CODE name") never equals its first part, yet
    // it is the item the edit shows: its row is current too, so that Return keeps the choice.
    if (!typed.isEmpty()) {
        for (size_t k = 0; k < rows.size(); ++k) {
            if (set.at(rows[k]).code == typed)
                return static_cast<int>(k);
        }
    }
    return -1;
}

} // namespace zuvaluation
