// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The refill's fast path held against the plain steps, over random candidates and typed texts.

#include "InitialsSets.h"
#include "WizardTestSupport.h"

#include "CSmartKeyboardWidget.h"
#include "CandidateMatcher.h"

#include <QRandomGenerator>

#include <algorithm>
#include <iterator>

using zuvaluation::CCandidateMatcher;
using zuvaluation::CCandidateSet;
using zuvaluation::CSmartKeyboardWidget;

namespace {

/// Pieces of random codes, names and typed texts: letters of both cases and their full-width
/// forms, digits, separators, ideographs with several readings, characters whose case mapping
/// is special (ß, dotted and dotless i, final sigma, the Kelvin sign, a title-case digraph), a
/// surrogate pair that has a case mapping, lone surrogates and characters with no initial.
QStringList pieces()
{
    QStringList list = {"A",  "a",  "B",  "b",  "F",  "f",  "0",  "1",  "2",  " ",  "-",  "_",
                        "&",  "Ａ", "ａ", "ｆ", "１", "银", "行", "长", "江", "重", "庆", "厦",
                        "门", "会", "计", "股", "〇", "ß",  "SS", "İ",  "ı",  "i",  "I",  "Σ",
                        "σ",  "ς",  "ǅ",  "K",  "k",  "é",  "É",  "·",  "（", "α"};
    list << QString::fromUcs4(U"\U00010400") << QString::fromUcs4(U"\U00010428")
         << QString(QChar(0xD801)) << QString(QChar(0xDC28)) << QString(QChar(0x212A));
    return list;
}

class RandomTexts
{
public:
    explicit RandomTexts(quint32 seed)
        : m_random(seed)
        , m_pieces(pieces())
    {
    }

    int bounded(int n) { return static_cast<int>(m_random.bounded(n)); }

    QString text(int maxPieces)
    {
        QString s;
        const int n = bounded(maxPieces + 1);
        for (int i = 0; i < n; ++i)
            s += m_pieces.at(bounded(m_pieces.size()));
        return s;
    }

    QString piece() { return m_pieces.at(bounded(m_pieces.size())); }

    /// Two to four symbols that `source` offers one after the other (one reading of each
    /// character, characters that offer nothing passed over), in either case, now and then with
    /// one symbol changed so that the filters meet near misses too; empty when it offers fewer.
    QString symbolRun(const QString& source)
    {
        QString symbols;
        for (const uint cp : source.toUcs4()) {
            const uint folded = cp >= 0xFF10 && cp <= 0xFF19 ? cp - 0xFEE0 : cp;
            if (folded >= '0' && folded <= '9') {
                symbols += QChar(folded);
                continue;
            }
            QVector<int> letters;
            const quint32 mask = WQ::pinyinInitialMask(cp);
            for (int bit = 0; bit < 26; ++bit)
                if (mask & (1u << bit))
                    letters << bit;
            if (!letters.isEmpty())
                symbols += QChar('A' + letters.at(bounded(letters.size())));
        }
        if (symbols.size() < 2)
            return QString();
        const int length = 2 + bounded(qMin(3, symbols.size() - 1));
        QString run = symbols.mid(bounded(symbols.size() - length + 1), length);
        if (bounded(4) == 0)
            run[bounded(run.size())] = QLatin1String("ABFKS12")[bounded(7)];
        return bounded(2) ? run : run.toLower();
    }

    QMap<QString, QString> candidates()
    {
        QMap<QString, QString> map;
        const int n = bounded(41);
        for (int i = 0; i < n; ++i) {
            // Some data types name a candidate by its code.
            const QString code = text(6);
            const int kind = bounded(8);
            map.insert(code, kind < 2 ? QString() : kind == 2 ? code : text(5));
        }
        return map;
    }

    /// Something a user might type for these candidates: a part of a code or name (in either
    /// case), the initials of a name, or random pieces.
    QString typed(const QMap<QString, QString>& candidates)
    {
        const int kind = bounded(5);
        if (candidates.isEmpty() || kind == 0)
            return text(3);
        auto it = std::next(candidates.cbegin(), bounded(candidates.size()));
        const QString source = bounded(2) ? it.key() : it.value();
        if (kind == 1) {
            QString initials;
            for (const uint cp : source.toUcs4()) {
                const quint32 mask = WQ::pinyinInitialMask(cp);
                if (mask)
                    initials += QChar('A' + qCountTrailingZeroBits(mask));
            }
            return bounded(2) ? initials : initials.toLower();
        }
        const int from = source.isEmpty() ? 0 : bounded(source.size());
        const QString part = source.mid(from, 1 + bounded(4));
        return kind == 2 ? part.toLower() : part;
    }

private:
    QRandomGenerator m_random;
    QStringList m_pieces;
};

QString describe(const QMap<QString, QString>& candidates, const QString& typed, bool showAll)
{
    QStringList entries;
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
        entries << QStringLiteral("%1|%2").arg(it.key(), it.value());
    return QStringLiteral("typed \"%1\" showAll %2 candidates [%3]")
        .arg(typed)
        .arg(showAll)
        .arg(entries.join(", "));
}

} // namespace

class CandidateMatcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_filter.reset(new RaiseWarningFilter); }
    void cleanupTestCase() { m_filter.reset(); }
    void refillEqualsThePlainSteps_data();
    void refillEqualsThePlainSteps();
    void manyCandidatesEqualThePlainSteps_data();
    void manyCandidatesEqualThePlainSteps();
    void pairFilterKeepsEveryMatch_data();
    void pairFilterKeepsEveryMatch();
    void pairFilterKeepsEveryInitialsSet();
    void narrowingKeepsExactlyTheMatches();
    void setCandidatesForgetsThePreviousMatches();

private:
    std::unique_ptr<RaiseWarningFilter> m_filter;
};

void CandidateMatcherTest::refillEqualsThePlainSteps_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 20240607u})
        QTest::addRow("seed %u", seed) << seed;
}

void CandidateMatcherTest::refillEqualsThePlainSteps()
{
    QFETCH(quint32, seed);
    RandomTexts random(seed);
    CSmartKeyboardWidget list(nullptr);
    for (int set = 0; set < 120; ++set) {
        const QMap<QString, QString> candidates = random.candidates();
        list.setDatas(candidates);
        // A typing session: the text grows piece by piece, is sometimes shortened or replaced,
        // so both the narrowing of the previous matches and the full walk are exercised.
        QString typed;
        for (int step = 0; step < 24; ++step) {
            const int action = random.bounded(6);
            if (action == 0)
                typed = random.typed(candidates);
            else if (action == 1 && !typed.isEmpty())
                typed.chop(1);
            else if (action == 2)
                typed += random.typed(candidates);
            else
                typed += random.piece();
            const bool showAll = random.bounded(10) == 0;
            list.showList(QPoint(0, 0), typed, showAll);
            const PlainRefill expected = plainRefill(candidates, typed, showAll);
            const PlainRefill actual = shownRows(list);
            if (!(actual == expected)) {
                QScopedArrayPointer<char> a(QTest::toString(actual));
                QScopedArrayPointer<char> e(QTest::toString(expected));
                QFAIL(
                    qPrintable(QStringLiteral("%1\n   actual: %2\n expected: %3")
                                   .arg(describe(candidates, typed, showAll), a.data(), e.data())));
            }
        }
    }
}

void CandidateMatcherTest::manyCandidatesEqualThePlainSteps_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {11u, 12u})
        QTest::addRow("seed %u", seed) << seed;
}

// Runs of the symbols that candidates offer, and other typed texts, against two thousand
// candidates, each text after one that matches nothing, so that every candidate goes through
// the symbol and pair filters of a full scan.
void CandidateMatcherTest::manyCandidatesEqualThePlainSteps()
{
    QFETCH(quint32, seed);
    RandomTexts random(seed);
    QMap<QString, QString> candidates;
    while (candidates.size() < 2000) {
        const QString code = random.text(6);
        const int kind = random.bounded(8);
        candidates.insert(code, kind < 2 ? QString() : kind == 2 ? code : random.text(5));
    }
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidates);
    int longMatches = 0; // texts of two or more plain letters and digits that have matches
    for (int step = 0; step < 120; ++step) {
        auto it = std::next(candidates.cbegin(), random.bounded(candidates.size()));
        QString typed = random.symbolRun(random.bounded(2) ? it.key() : it.value());
        if (typed.isEmpty() || random.bounded(4) == 0)
            typed = random.typed(candidates);
        list.showList(QPoint(0, 0), QStringLiteral("-·-"), false);
        list.showList(QPoint(0, 0), typed, false);
        const PlainRefill expected = plainRefill(candidates, typed, false);
        const PlainRefill actual = shownRows(list);
        if (!(actual == expected)) {
            QScopedArrayPointer<char> a(QTest::toString(actual));
            QScopedArrayPointer<char> e(QTest::toString(expected));
            QFAIL(qPrintable(QStringLiteral("typed \"%1\"\n   actual: %2\n expected: %3")
                                 .arg(typed, a.data(), e.data())));
        }
        const QString upper = typed.toUpper();
        const bool plain = std::all_of(upper.begin(), upper.end(), [](QChar c) {
            return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                   || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        });
        if (plain && typed.size() >= 2 && expected.rows.first().data.isValid())
            ++longMatches;
    }
    // The pairs are only tested where texts of several symbols find something.
    QVERIFY2(longMatches > 30, qPrintable(QString::number(longMatches)));
}

void CandidateMatcherTest::pairFilterKeepsEveryMatch_data()
{
    QTest::addColumn<QStringList>("entries"); // "code|name"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes"); // the matches, in code order

    const QStringList stocks{"F1|A股-行情", "F2|股行", "F3|行股", "F4|股票行"};
    QTest::addRow("initials across a character without any")
        << stocks << "GH" << QStringList{"F1", "F2"};
    QTest::addRow("initials across a character without any, lower case")
        << stocks << "agxq" << QStringList{"F1"};
    const QStringList readings{"F1|银行", "F2|行长", "F3|长江"};
    QTest::addRow("first reading of a polyphonic character")
        << readings << "XZ" << QStringList{"F2"};
    QTest::addRow("second readings of both") << readings << "HC" << QStringList{"F2"};
    QTest::addRow("polyphonic before a plain one") << readings << "ZJ" << QStringList{"F3"};
    QTest::addRow("code by substring") << QStringList{"XDYZ1|中国", "DY1Z|东营", "F1|大运至"}
                                       << "dyz" << QStringList{"F1", "XDYZ1"};
    QTest::addRow("full-width typed text")
        << QStringList{"DY1|基金", "F1|ＤＹ行", "F2|大运", "F3|运大"} << QStringLiteral("ＤＹ")
        << QStringList{"DY1", "F1", "F2"};
    QTest::addRow("full-width candidate")
        << QStringList{"F1|ＡＢ行", "F2|ＡＸＢ"} << "bh" << QStringList{"F1"};
    const QStringList funds{"600519|贵州茅台", "F1|基金2024", "F2|2024基金", "F3|基2金"};
    QTest::addRow("digits by substring") << funds << "0051" << QStringList{"600519"};
    QTest::addRow("initial then digit") << funds << "j2" << QStringList{"F1", "F3"};
    QTest::addRow("digit then initial") << funds << "4J" << QStringList{"F2"};
    QTest::addRow("digits in names") << funds << "20" << QStringList{"F1", "F2"};
    QTest::addRow("a sign folded to a letter") << QStringList{QStringLiteral("\u212AA|x"), "KB|y"}
                                               << "ka" << QStringList{QStringLiteral("\u212AA")};
    QTest::addRow("no pair across code and name")
        << QStringList{"AB|CD", "BC|x"} << "bc" << QStringList{"BC"};
    QTest::addRow("a character outside the BMP")
        << QStringList{"F1|𰻝𰻝面", "F2|𰻝面𰻝"} << "BBM" << QStringList{"F1"};
    QTest::addRow("name equal to the code")
        << QStringList{"银行A|银行A", "A银行|A银行"} << "ha" << QStringList{"银行A"};
    QTest::addRow("a lower-case letter whose upper case is ASCII")
        << QStringList{"F1|I银", "F2|银I"} << QStringLiteral("ıy") << QStringList{"F1"};
}

// Each of these candidates matches only through one kind of pair: a pair filter that misses
// any kind refuses it.
void CandidateMatcherTest::pairFilterKeepsEveryMatch()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    const QMap<QString, QString> candidates = candidatesOf(entries);
    QStringList plain;
    for (const PlainRow& row : plainRefill(candidates, typed, false).rows)
        if (row.data.isValid())
            plain << row.data.toString();
    QCOMPARE(plain, codes); // the table says what the plain steps say

    CCandidateMatcher matcher;
    matcher.setCandidates(candidates);
    QStringList matched;
    for (const int i : matcher.match(typed, false))
        matched << matcher.candidates()->at(i).code;
    QCOMPARE(matched, codes);
}

// Names made of each set of initials in the table beside a character of one reading (工, G),
// after it and twice over; every two typed letters find exactly the names that the pinyin test
// and the substring search accept. The wizard's pair filter must not refuse one of them: a
// pair-bit mistake for a rare set (厂, A or C) refuses 工厂 for "GC".
void CandidateMatcherTest::pairFilterKeepsEveryInitialsSet()
{
    const QVector<QString> characters = fixtures::oneCharacterPerInitialsSet();
    QVERIFY2(characters.size() > 26, qPrintable(QString::number(characters.size())));
    QMap<QString, QString> candidates;
    const QString plain = QStringLiteral("工");
    for (int i = 0; i < characters.size(); ++i) {
        const QString& c = characters.at(i);
        candidates.insert(QStringLiteral("%1-1").arg(i), plain + c);
        candidates.insert(QStringLiteral("%1-2").arg(i), c + plain);
        candidates.insert(QStringLiteral("%1-3").arg(i), c + c);
    }
    CCandidateMatcher matcher;
    matcher.setCandidates(candidates);
    const std::shared_ptr<const CCandidateSet> set = matcher.candidates();
    int found = 0;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            const QString typed = QString(QChar(a)) + QChar(b);
            QStringList expected;
            for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
                if (WQ::isInByPy(it.value(), typed)
                    || it.value().contains(typed, Qt::CaseInsensitive))
                    expected << it.key();
            QStringList matched;
            for (const int i : matcher.match(typed, false))
                matched << set->at(i).code;
            QVERIFY2(matched == expected,
                     qPrintable(QStringLiteral("typed %1: %2 found, not %3")
                                    .arg(typed, matched.join(','), expected.join(','))));
            found += expected.size();
        }
    }
    QVERIFY(found > characters.size() * 3);
}

void CandidateMatcherTest::narrowingKeepsExactlyTheMatches()
{
    // Typing on re-tests only the previous matches; going back tests every candidate again.
    CCandidateMatcher matcher;
    matcher.setCandidates(candidatesOf({"A1|银行", "A12|长江", "B12|重庆", "XA1|Fund"}));
    const auto codes = [&matcher](const QString& typed) {
        QStringList result;
        for (const int i : matcher.match(typed, false))
            result << matcher.candidates()->at(i).code;
        return result;
    };
    QCOMPARE(codes("a"), QStringList({"A1", "A12", "XA1"}));
    QCOMPARE(codes("a1"), QStringList({"A1", "A12", "XA1"}));
    QCOMPARE(codes("a12"), QStringList({"A12"}));
    QCOMPARE(codes("1"), QStringList({"A1", "A12", "B12", "XA1"}));
    QCOMPARE(codes("12"), QStringList({"A12", "B12"}));
    QCOMPARE(codes("c"), QStringList({"A12", "B12"}));
    QCOMPARE(codes("cj"), QStringList({"A12"}));
    QCOMPARE(codes(""), QStringList({"A1", "A12", "B12", "XA1"}));
    QCOMPARE(codes("yh"), QStringList({"A1"}));
}

void CandidateMatcherTest::setCandidatesForgetsThePreviousMatches()
{
    CCandidateMatcher matcher;
    matcher.setCandidates(candidatesOf({"A1", "B1"}));
    QCOMPARE(matcher.match("a", false).size(), size_t(1));
    matcher.setCandidates(candidatesOf({"A1", "A2", "B1"}));
    // The same text on new candidates: the old matches must not be reused.
    QCOMPARE(matcher.match("a", false).size(), size_t(2));
    QCOMPARE(CCandidateMatcher::currentRowOf(*matcher.candidates(), matcher.match("A2", false),
                                             "A2"),
             0);
}

QTEST_MAIN(CandidateMatcherTest)

#include "tst_candidatematcher.moc"
