// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The wizard's full-pinyin switch: off, the list is the plain steps exactly; on, the plain steps
// plus the candidates whose code or name the typed letters spell, in the same order.

#include "WizardTestSupport.h"

#include "CSmartKeyboardWidget.h"
#include "CandidateMatcher.h"

#include <zuvaluation/CDataItemLineEdit.h>

#include <QRandomGenerator>

#include <iterator>
#include <memory>

using zuvaluation::CCandidateMatcher;
using zuvaluation::CSmartKeyboardWidget;

namespace {

/// Characters of the random codes and names with syllables to type them by, written down by
/// hand (ASCII and characters without a reading stand for themselves or nothing).
struct CPiece
{
    QString text;
    QStringList syllables;
};

const QVector<CPiece>& pieces()
{
    static const QVector<CPiece> all = {
        {"银", {"yin"}},
        {"行", {"hang", "xing", "heng"}},
        {"长", {"chang", "zhang"}},
        {"重", {"chong", "zhong"}},
        {"绿", {"lv", "lu"}},
        {"去", {"qu"}},
        {"國", {"guo"}},
        {"中", {"zhong"}},
        {"江", {"jiang"}},
        {"A", {"a"}},
        {"h", {"h"}},
        {"1", {"1"}},
        {"0", {"0"}},
        {"-", {}},
        {" ", {}},
        {"ß", {}},
        // Case folding makes k of the Kelvin sign, which offers nothing: the test must read
        // the text itself, not its folded copy.
        {QStringLiteral("\u212A"), {}},
        {QStringLiteral("Ｇ"), {"g"}},
    };
    return all;
}

class RandomSession
{
public:
    explicit RandomSession(quint32 seed)
        : m_random(seed)
    {
    }
    int bounded(int n) { return static_cast<int>(m_random.bounded(n)); }

    QString text(int maxPieces, QVector<QStringList>* syllables = nullptr)
    {
        QString s;
        for (int n = bounded(maxPieces + 1); n > 0; --n) {
            const CPiece& piece = pieces().at(bounded(pieces().size()));
            s += piece.text;
            if (syllables && !piece.syllables.isEmpty())
                *syllables << piece.syllables;
        }
        return s;
    }

    QMap<QString, QString> candidates(int count)
    {
        QMap<QString, QString> map;
        while (map.size() < count) {
            QString code = text(4);
            const int kind = bounded(6);
            map.insert(code, kind == 0 ? QString() : kind == 1 ? code : text(6));
        }
        return map;
    }

    /// Beginnings of the syllables of a run of a text's characters, or now and then noise.
    QString typed(const QMap<QString, QString>& candidates)
    {
        if (bounded(5) == 0) {
            const QString noise = QStringLiteral("yinhagxzuolv10-");
            QString s;
            for (int n = 1 + bounded(5); n > 0; --n)
                s += noise.at(bounded(noise.size()));
            return s;
        }
        auto it = std::next(candidates.cbegin(), bounded(candidates.size()));
        QVector<QStringList> syllables;
        // The same pieces again, so the syllables follow the text just made: a fresh text
        // stands in for the candidate's name, typed as a user would type a name.
        const QString source = bounded(2) ? it.value() : it.key();
        for (const QChar c : source)
            for (const CPiece& piece : pieces())
                if (piece.text == QString(c) && !piece.syllables.isEmpty())
                    syllables << piece.syllables;
        if (syllables.isEmpty())
            return QString();
        const int start = bounded(syllables.size());
        QString s;
        for (int i = start; i < syllables.size() && (i == start || bounded(4)); ++i) {
            const QString& syllable = syllables.at(i).at(bounded(syllables.at(i).size()));
            s += syllable.left(1 + bounded(syllable.size()));
        }
        return bounded(3) == 0 ? s.toUpper() : s;
    }

private:
    QRandomGenerator m_random;
};

QString describe(const QString& typed, const PlainRefill& actual, const PlainRefill& expected)
{
    QScopedArrayPointer<char> a(QTest::toString(actual));
    QScopedArrayPointer<char> e(QTest::toString(expected));
    return QStringLiteral("typed \"%1\"\n   actual: %2\n expected: %3")
        .arg(typed, a.data(), e.data());
}

QStringList codesOf(CCandidateMatcher& matcher, const QString& typed)
{
    QStringList codes;
    for (const int i : matcher.match(typed, false))
        codes << matcher.candidates()->at(i).code;
    return codes;
}

} // namespace

class FullPinyinMatcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_filter.reset(new RaiseWarningFilter); }
    void cleanupTestCase() { m_filter.reset(); }
    void sessionsEqualThePlainSteps_data();
    void sessionsEqualThePlainSteps();
    void findsByFullPinyin_data();
    void findsByFullPinyin();
    void typingBeforeTheTextStartsAfresh();
    void theEditSwitchesItsList();

private:
    std::unique_ptr<RaiseWarningFilter> m_filter;
};

void FullPinyinMatcherTest::sessionsEqualThePlainSteps_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("fullPinyin");
    QTest::addColumn<bool>("toggled"); // switched the other way and back before the session
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("off, seed %u", seed) << seed << false << false;
        QTest::addRow("off after on, seed %u", seed) << seed << false << true;
        QTest::addRow("on, seed %u", seed) << seed << true << false;
    }
}

// Typing sessions over random candidates: with the switch off the rows and the current row are
// the plain steps' exactly (the wizard as it always was); with it on, the plain steps with the
// full-pinyin test added.
void FullPinyinMatcherTest::sessionsEqualThePlainSteps()
{
    QFETCH(quint32, seed);
    QFETCH(bool, fullPinyin);
    QFETCH(bool, toggled);
    RandomSession random(seed);
    CSmartKeyboardWidget list(nullptr);
    int spelt = 0; // steps where the full-pinyin test adds a row
    for (int set = 0; set < 60; ++set) {
        const QMap<QString, QString> candidates = random.candidates(1 + random.bounded(300));
        list.setDatas(candidates);
        if (toggled) {
            list.setFullPinyin(!fullPinyin);
            list.showList(QPoint(0, 0), random.typed(candidates), false);
        }
        list.setFullPinyin(fullPinyin);
        QCOMPARE(list.isFullPinyin(), fullPinyin);
        QString typed;
        for (int step = 0; step < 16; ++step) {
            const int action = random.bounded(6);
            if (action == 0)
                typed = random.typed(candidates);
            else if (action == 1 && !typed.isEmpty())
                typed.chop(1);
            else if (action == 2)
                typed.prepend(random.typed(candidates).left(2));
            else
                typed += random.typed(candidates).left(1 + random.bounded(3));
            const bool showAll = random.bounded(12) == 0;
            list.showList(QPoint(0, 0), typed, showAll);
            const PlainRefill expected = plainRefill(candidates, typed, showAll, fullPinyin);
            const PlainRefill actual = shownRows(list);
            QVERIFY2(actual == expected, qPrintable(describe(typed, actual, expected)));
            spelt += fullPinyin && !(expected == plainRefill(candidates, typed, showAll));
        }
    }
    if (fullPinyin) // the comparison must meet rows that only full pinyin finds
        QVERIFY2(spelt > 50, qPrintable(QString::number(spelt)));
}

void FullPinyinMatcherTest::findsByFullPinyin_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("off"); // the matches, in code order
    QTest::addColumn<QStringList>("on");
    const QStringList initials{"QS013", "QS014"};
    QTest::newRow("full pinyin") << "yinhang" << QStringList() << initials;
    QTest::newRow("full, then an initial") << "yinh" << QStringList() << initials;
    QTest::newRow("an initial, then full") << "yhang" << QStringList() << initials;
    QTest::newRow("upper case") << "YINHANG" << QStringList() << initials;
    QTest::newRow("行 read xing") << "yinxing" << QStringList() << initials;
    QTest::newRow("traditional characters") << "zhongguo" << QStringList() << QStringList{"ZG1"};
    QTest::newRow("initials, either way") << "yh" << initials << initials;
    QTest::newRow("a part of the code, either way") << "s01" << initials << initials;
    QTest::newRow("one letter too many") << "yinhanga" << QStringList() << QStringList();
    QTest::newRow("the middle of a syllable") << "nhang" << QStringList() << QStringList();
}

void FullPinyinMatcherTest::findsByFullPinyin()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, off);
    QFETCH(QStringList, on);
    CCandidateMatcher matcher;
    matcher.setCandidates(candidatesOf(
        {"QS013|银行间债券清算", "QS014|银行间回购清算", "QS020|证券交易所", "ZG1|中國"}));
    QCOMPARE(codesOf(matcher, typed), off);
    matcher.setFullPinyin(true);
    QCOMPARE(codesOf(matcher, typed), on);
    matcher.setFullPinyin(false);
    QCOMPARE(codesOf(matcher, typed), off);
}

// The initials keep their matches whatever is typed around the text before; full pinyin only
// for letters typed at the end. A regression guard for narrowing from the previous matches.
void FullPinyinMatcherTest::typingBeforeTheTextStartsAfresh()
{
    CCandidateMatcher matcher;
    matcher.setCandidates(candidatesOf({"F1|银行", "F2|行长"}));
    matcher.setFullPinyin(true);
    QCOMPARE(codesOf(matcher, "hang"), QStringList({"F1", "F2"}));
    QCOMPARE(codesOf(matcher, "hangz"), QStringList({"F2"}));
    QCOMPARE(codesOf(matcher, "ang"), QStringList());
    // "yin" typed before "hang": the previous matches of "hang" are no bound; neither are
    // those of "ang", which found nothing.
    QCOMPARE(codesOf(matcher, "yinhang"), QStringList({"F1"}));
    QCOMPARE(codesOf(matcher, "nhang"), QStringList());
    QCOMPARE(codesOf(matcher, "inhang"), QStringList());
    QCOMPARE(codesOf(matcher, "yinhang"), QStringList({"F1"}));
}

void FullPinyinMatcherTest::theEditSwitchesItsList()
{
    zuvaluation::CDataItemLineEdit edit(7, 9001, "full pinyin", nullptr, QString());
    auto* list = edit.findChild<CSmartKeyboardWidget*>();
    QVERIFY(list);
    QVERIFY(!edit.isFullPinyin());
    QVERIFY(!list->isFullPinyin());
    edit.setFullPinyin(true);
    QVERIFY(edit.isFullPinyin());
    QVERIFY(list->isFullPinyin());
    edit.setCustomDatas({QStringLiteral("银行"), QStringLiteral("证券")});
    list->showList(QPoint(0, 0), QStringLiteral("yinh"), false);
    QCOMPARE(shownRows(*list).rows, QVector<PlainRow>({{QStringLiteral("银行"), "银行"}}));
    edit.setFullPinyin(false);
    QVERIFY(!list->isFullPinyin());
    list->showList(QPoint(0, 0), QStringLiteral("yinh"), false);
    QCOMPARE(shownRows(*list).rows, QVector<PlainRow>({{QStringLiteral("YINH"), QVariant()}}));
}

QTEST_MAIN(FullPinyinMatcherTest)
#include "tst_fullpinyinmatcher.moc"
