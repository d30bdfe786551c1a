// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Tests of the full and mixed pinyin match (WQ::isInByPinyin and its prepared query).

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QRandomGenerator>
#include <QtTest>

namespace {

/// A character of the random texts with the syllables it offers, written down by hand from its
/// readings (so that the random checks do not take their expectations from the table under
/// test); an ASCII letter or digit offers itself, lower-cased; an empty list: passed over.
struct CSample
{
    // Zero-terminated, since randomTextsFollowTheRule hands it to QString::fromUtf16 without a
    // length.
    const char16_t* text;
    // A character may have several readings; spells tries each of them. An empty list still takes
    // a place in the text but none in the match.
    QStringList syllables;
};

// The pool the random texts draw from. It mixes characters with one and several readings, a
// traditional form, full-width and plain ASCII, and characters that offer nothing, so that each
// kind turns up next to the others. A new entry needs its syllables in lower-case ASCII, because
// referenceMatch compares them with lower-cased typed text.
const QVector<CSample>& samples()
{
    // Built on the first call and kept until the program ends, so the returned reference and those
    // taken to its elements stay valid.
    static const QVector<CSample> all = {
        {u"银", {"yin"}},
        {u"行", {"hang", "heng", "xing"}},
        {u"长", {"chang", "zhang"}},
        {u"重", {"chong", "zhong"}},
        {u"绿", {"lu", "lv"}},
        {u"女", {"nv"}},
        {u"去", {"qu"}},
        {u"雪", {"xue"}},
        {u"銀", {"yin"}},
        {u"中", {"zhong"}},
        {u"国", {"guo"}},
        {u"了", {"le", "liao"}},
        {u"a", {"a"}},
        {u"G", {"g"}},
        {u"ｈ", {"h"}},
        {u"7", {"7"}},
        {u"０", {"0"}},
        {u"·", {}},
        {u" ", {}},
        {u"é", {}},
        {u"兙", {}},
    };
    return all;
}

/// The rule written out plainly: from some offering character on, the typed text is cut into
/// beginnings of syllables of consecutive offering characters, tried in every way.
bool spells(const QVector<QStringList>& offering, int i, const QString& rest)
{
    // Has to come before the test for the end of the characters: a text used up exactly by the
    // typed letters is a match. Characters left over do no harm, as with "yin" on 银行.
    if (rest.isEmpty())
        return true;
    // Letters remain but no character is left to begin with them, as with the last a of "yinhanga"
    // on 银行.
    if (i == offering.size())
        return false;
    // Shorter beginnings are tried first and given up when the rest fails. For "zhongyin" on 中国银行
    // the cuts z, zh and zho fail, then zhon leaves "gyin", which g of 国 and yin of 银 use up.
    // Taking only the longest beginning, zhong, would leave "yin" for 国 and miss the match.
    for (const QString& syllable : offering.at(i))
        for (int n = 1; n <= syllable.size() && n <= rest.size(); ++n) {
            // Once one beginning differs, every longer one of the same syllable differs too, so
            // the next reading is taken.
            if (rest.left(n) != syllable.left(n))
                break;
            if (spells(offering, i + 1, rest.mid(n)))
                return true;
        }
    return false;
}

// The expected answer for the random test, worked out from the syllables in samples() and not from
// the library. It is exponential in the worst case, which the short random texts allow.
bool referenceMatch(const QVector<QStringList>& offers, const QString& typed)
{
    const QString lower = typed.toLower();
    // Anything but ASCII letters and digits refuses the whole typed text, full-width letters
    // included. The library is expected to accept those (see the row "full-width typed letters"),
    // so typed texts given to this function must stay ASCII for the two to agree.
    for (const QChar c : lower)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    // Checked apart from the loop over starts below, which would not run at all for a text that
    // offers nothing; an empty typed text matches that one too.
    if (lower.isEmpty())
        return true;
    // Characters without syllables are dropped first, which makes their neighbours consecutive: in
    // "银 行" the space goes and "yinhang" can run across it.
    QVector<QStringList> offering;
    for (const QStringList& o : offers)
        if (!o.isEmpty())
            offering << o;
    // A match may start at any offering character but only at the beginning of one of its
    // syllables, so "guoyin" is found in 中国银行 and "inhang" is not found in 银行.
    for (int i = 0; i < offering.size(); ++i)
        if (spells(offering, i, lower))
            return true;
    return false;
}

} // namespace

// Checks the match from three sides: rows written by hand, random texts against referenceMatch,
// and relations that must hold between answers (prepared and unprepared query, full match and
// initials, a typed text and its beginnings). Qt Test runs a slot once per row of the slot of the
// same name ending in _data.
class TestPinyinSpelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isInByPinyin_data();
    void isInByPinyin();
    // Shares the rows of isInByPinyin, so a row added there is checked on both ways into the
    // match.
    void preparedQueryAgrees_data() { isInByPinyin_data(); }
    void preparedQueryAgrees();
    void longTypedTexts_data();
    void longTypedTexts();
    void randomTextsFollowTheRule();
    void initialsMatchesAreKept();
    void beginningsOfAMatchMatch();
};

// Each row gives a text, what is typed and whether it must match. Row names are shown when a row
// fails, so they state the rule the row stands for.
void TestPinyinSpelling::isInByPinyin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("expected");

    // Full pinyin, initials, and the two mixed.
    QTest::newRow("full pinyin") << "银行"
                                 << "yinhang" << true;
    QTest::newRow("upper-case full pinyin") << "银行"
                                            << "YINHANG" << true;
    QTest::newRow("initials") << "银行"
                              << "yh" << true;
    QTest::newRow("full then begun") << "银行"
                                     << "yinh" << true;
    QTest::newRow("initial then full") << "银行"
                                       << "yhang" << true;
    // Cut as yi and ha: neither syllable has to be complete, not even the one that is followed by
    // another.
    QTest::newRow("both begun") << "银行"
                                << "yiha" << true;
    QTest::newRow("one syllable begun") << "银行"
                                        << "yi" << true;
    QTest::newRow("a run inside a longer name") << "中国银行"
                                                << "guoyin" << true;
    QTest::newRow("full initials of a longer name") << "中国银行"
                                                    << "zgyh" << true;
    QTest::newRow("zh spelt out, then initials") << "中国银行"
                                                 << "zhongguoy" << true;
    QTest::newRow("full-width typed letters") << "银行"
                                              << "ｙｉｎｈａｎｇ" << true;
    // Polyphones: every reading of each character, independently of the others.
    QTest::newRow("行 read xing") << "银行"
                                  << "yinxing" << true;
    QTest::newRow("行 read xing, mixed") << "银行"
                                         << "yxing" << true;
    QTest::newRow("行 read heng") << "银行"
                                  << "yinheng" << true;
    QTest::newRow("长 read zhang") << "行长"
                                   << "hangzhang" << true;
    // Both characters are polyphones here: 长 is taken as chang and 行 as xing, of which only the x
    // is typed.
    QTest::newRow("长 read chang") << "长行"
                                   << "changx" << true;
    QTest::newRow("重 read chong") << "重庆"
                                   << "chongqing" << true;
    // Traditional characters: their own readings and those of their simplified forms.
    QTest::newRow("traditional 銀行") << "銀行"
                                      << "yinhang" << true;
    QTest::newRow("traditional 銀行 mixed") << "銀行"
                                            << "yinh" << true;
    QTest::newRow("traditional 說 by shuo") << "說明"
                                            << "shuoming" << true;
    QTest::newRow("traditional 樂 by yue") << "音樂"
                                           << "yinyue" << true;
    QTest::newRow("traditional 國 by guo") << "中國"
                                           << "zhongguo" << true;
    QTest::newRow("traditional 萬 not by mo, which 万 has") << "萬科"
                                                            << "moke" << false;
    QTest::newRow("traditional 萬 by wan") << "萬科"
                                           << "wanke" << true;
    // ü typed v; u after j, q, x and y.
    QTest::newRow("绿 lü typed lv") << "绿色"
                                    << "lvse" << true;
    QTest::newRow("女 nü typed nv") << "女士"
                                    << "nvshi" << true;
    QTest::newRow("略 lüe typed lve") << "策略"
                                      << "celve" << true;
    QTest::newRow("略 lüe typed lue, as input methods take it") << "策略"
                                                                << "celue" << true;
    QTest::newRow("绿 also read lù, so lu") << "绿色"
                                            << "luse" << true;
    QTest::newRow("女 is not nue") << "女士"
                                   << "nueshi" << false;
    QTest::newRow("去 qü typed qu") << "去年"
                                    << "qunian" << true;
    QTest::newRow("雪 xüe typed xue") << "雪花"
                                      << "xuehua" << true;
    QTest::newRow("女 is not nu") << "女士"
                                  << "nushi" << false;
    QTest::newRow("去 is not qv") << "去年"
                                  << "qvnian" << false;
    // What no reading gives.
    QTest::newRow("a letter past the last character") << "银行"
                                                      << "yinhanga" << false;
    QTest::newRow("letters inside a syllable do not begin one") << "银行"
                                                                << "inhang" << false;
    QTest::newRow("a piece that begins no syllable") << "银行"
                                                     << "yinhg" << false;
    QTest::newRow("the middle of a syllable") << "银行"
                                              << "nhang" << false;
    QTest::newRow("characters out of order") << "银行"
                                             << "hangyin" << false;
    // No cut helps: after zhong, 国 would have to begin with x, and after zhon and g, 银 would. A
    // character that offers a syllable cannot be skipped.
    QTest::newRow("not contiguous") << "中国银行"
                                    << "zhongxing" << false;
    // Every cut counts: zhon (中) g (国) yin (银).
    QTest::newRow("a cut inside a syllable") << "中国银行"
                                             << "zhongyin" << true;
    // 行 can take ha, the beginning of hang, but the o is then left without a character.
    QTest::newRow("syllable of another character") << "银行"
                                                   << "yinhao" << false;
    // The two sides differ: a space in the text is passed over, while a space in the typed text
    // refuses the match.
    QTest::newRow("a typed space") << "银行"
                                   << "yin hang" << false;
    QTest::newRow("a typed Chinese character") << "银行"
                                               << "银" << false;
    QTest::newRow("a typed hyphen") << "银行"
                                    << "yin-h" << false;
    // Letters and digits of the text stand for themselves.
    QTest::newRow("Latin letter then pinyin") << "A股行情"
                                              << "agu" << true;
    QTest::newRow("Latin letter, full and initial") << "A股行情"
                                                    << "aguhangq" << true;
    // Each digit is a character of its own, so the match may start at the second digit of 100.
    QTest::newRow("digits then pinyin") << "100股"
                                        << "00gu" << true;
    QTest::newRow("digits alone") << "银行100"
                                  << "100" << true;
    QTest::newRow("pinyin then digits") << "银行100"
                                        << "hang1" << true;
    QTest::newRow("full-width digits") << "银行１２"
                                       << "hang12" << true;
    QTest::newRow("a digit is not a letter") << "银行100"
                                             << "hango" << false;
    QTest::newRow("a Latin letter is one piece") << "ABC银行"
                                                 << "bcyin" << true;
    QTest::newRow("a Latin letter spells nothing longer") << "AB银行"
                                                          << "abyinh" << true;
    // A offers one a and is then used up; the second a would have to come from B.
    QTest::newRow("two Latin letters are two characters") << "AB银行"
                                                          << "aab" << false;
    QTest::newRow("Latin letters, case-insensitively") << "abc"
                                                       << "ABC" << true;
    // Characters that offer nothing are passed over, as by the initials.
    QTest::newRow("punctuation passed over") << "银行-股份"
                                             << "hanggu" << true;
    QTest::newRow("a space passed over") << "银 行"
                                         << "yinhang" << true;
    QTest::newRow("accented Latin passed over") << "é银行"
                                                << "yinhang" << true;
    // Empty texts.
    QTest::newRow("empty typed, empty text") << ""
                                             << "" << true;
    QTest::newRow("empty typed") << "银行"
                                 << "" << true;
    QTest::newRow("empty text") << ""
                                << "y" << false;
    QTest::newRow("nothing that offers") << "-·-"
                                         << "a" << false;
}

void TestPinyinSpelling::isInByPinyin()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, expected);
    QCOMPARE(WQ::isInByPinyin(text, typed), expected);
}

// Runs one query object before and after prepareForScan, which may change how the answer is found
// but not the answer.
void TestPinyinSpelling::preparedQueryAgrees()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, expected);
    WQ::CPinyinSpellingQuery query(typed);
    QCOMPARE(query.matches(text), expected);
    query.prepareForScan();
    QCOMPARE(query.matches(text), expected);
    // A match never lacks what the offer says the text has.
    if (expected) {
        // Checked for matches only: mayMatch may say yes to a text that does not match, but a no
        // for one that does would lose it.
        const WQ::CPinyinSpellingOffer offer = WQ::pinyinSpellingOffer(text);
        QVERIFY(query.mayMatch(offer));
        // Only letters side by side in a syllable spell more than initials.
        QVERIFY(query.spellsMoreThanInitials() || WQ::isInByPy(text, typed));
    }
}

void TestPinyinSpelling::longTypedTexts_data()
{
    QTest::addColumn<int>("repeats");
    // 7 typed letters per 银行: up to 63 in one word, past it by the slow path.
    QTest::newRow("49 letters") << 7;
    QTest::newRow("63 letters") << 9;
    QTest::newRow("70 letters") << 10;
    QTest::newRow("140 letters") << 20;
}

// The lengths fall on both sides of 63 letters. With 9 repeats the first check types 63 and the
// others 64 to 72; with 7 repeats none goes past 56, and with 10 or more each is longer than 63.
void TestPinyinSpelling::longTypedTexts()
{
    QFETCH(int, repeats);
    // One 银行 more than the typed text needs, which leaves room for the extra letters in front or
    // at the end.
    const QString text = QStringLiteral("银行").repeated(repeats + 1);
    const QString typed = QStringLiteral("yinhang").repeated(repeats);
    QVERIFY(WQ::isInByPinyin(text, typed));
    // Starts at the first 行 and then uses every pair that follows, down to the last character.
    QVERIFY(WQ::isInByPinyin(text, QStringLiteral("hang") + typed));
    QVERIFY(WQ::isInByPinyin(text, typed + QStringLiteral("yh")));
    // The added y and h take up the spare pair, so no character is left for the x.
    QVERIFY(!WQ::isInByPinyin(text, typed + QStringLiteral("yhx")));
    QVERIFY(
        !WQ::isInByPinyin(QStringLiteral("银行").repeated(repeats), typed + QStringLiteral("y")));
    // The a after the first yinhang begins no syllable of 银 or 行, so the match fails however long
    // the rest is.
    QVERIFY(!WQ::isInByPinyin(text, QStringLiteral("yinhanga").repeated(repeats)));
}

void TestPinyinSpelling::randomTextsFollowTheRule()
{
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(20270103);
    const QVector<CSample>& pool = samples();
    // Lower-case ASCII only, as referenceMatch requires. The letters mostly come from the
    // syllables of the pool, so that wrong texts are often nearly right.
    const QString noise = QStringLiteral("yinhangxzuolv07");
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        QVector<QStringList> offers;
        // From 0 to 7 characters; the empty text is among the cases.
        const int length = random.bounded(8);
        for (int i = 0; i < length; ++i) {
            const CSample& sample = pool.at(random.bounded(pool.size()));
            text += QString::fromUtf16(sample.text);
            // One list per character of the text, empty ones too; referenceMatch drops those
            // itself.
            offers << sample.syllables;
        }
        // The offering characters alone, so that the typed run below can cross a passed-over
        // character as a real match may.
        QVector<QStringList> offering;
        for (const QStringList& o : offers)
            if (!o.isEmpty())
                offering << o;
        QString typed;
        if (!offering.isEmpty() && random.bounded(2) == 0) {
            // A run of beginnings of syllables, sometimes with a letter too many or changed.
            const int start = random.bounded(offering.size());
            // At least one character and at most as many as remain: with 5 offering characters and
            // start 3, count is 1 or 2.
            const int count = 1 + random.bounded(offering.size() - start);
            for (int i = start; i < start + count; ++i) {
                const QString& s = offering.at(i).at(random.bounded(offering.at(i).size()));
                // Between one letter and the whole syllable, so full syllables, begun ones and
                // initials mix within one typed text.
                typed += s.left(1 + random.bounded(s.size()));
            }
            // The upper bound includes the size itself, so the letter may also land at the very
            // end. The result may still match, which is why the expectation is worked out
            // afterwards and not assumed.
            if (random.bounded(4) == 0)
                typed.insert(random.bounded(typed.size() + 1),
                             noise.at(random.bounded(noise.size())));
            if (random.bounded(4) == 0)
                typed = typed.toUpper();
        } else {
            // Up to 5 letters unrelated to the text; with 0 the typed text is empty and has to
            // match.
            for (int n = random.bounded(6); n > 0; --n)
                typed += noise.at(random.bounded(noise.size()));
        }
        const bool expected = referenceMatch(offers, typed);
        matched += expected;
        const QString where = QStringLiteral("text \"%1\", typed \"%2\"").arg(text, typed);
        QVERIFY2(WQ::isInByPinyin(text, typed) == expected, qPrintable(where));
        WQ::CPinyinSpellingQuery prepared(typed);
        prepared.prepareForScan();
        QVERIFY2(prepared.matches(text) == expected, qPrintable(where));
        if (expected) {
            // A fresh query without prepareForScan, while preparedQueryAgrees asks the same
            // questions of a prepared one.
            const WQ::CPinyinSpellingQuery query(typed);
            const WQ::CPinyinSpellingOffer offer = WQ::pinyinSpellingOffer(text);
            QVERIFY2(query.mayMatch(offer), qPrintable(where));
            QVERIFY2(query.spellsMoreThanInitials() || WQ::isInByPy(text, typed),
                     qPrintable(where));
        }
    }
    // Guards the test itself: if nearly all of the 20000 rounds matched, or nearly none, agreement
    // with the reference would prove little.
    QVERIFY2(matched > 5000 && matched < 15000, qPrintable(QString::number(matched)));
}

// The full match adds to the initials, it never takes one away: a wizard that turns it on
// keeps every row it had.
void TestPinyinSpelling::initialsMatchesAreKept()
{
    QRandomGenerator random(7);
    // Each of these characters is a single UTF-16 unit, so at() always picks a whole one. A
    // character beyond the BMP would be split in two here.
    const QString characters = QStringLiteral("银行长重绿女去雪銀中国了說樂A7０·é兙");
    const QString letters = QStringLiteral("YHXCZLNQGSAJ70");
    int checked = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text, typed;
        for (int n = random.bounded(7); n > 0; --n)
            text += characters.at(random.bounded(characters.size()));
        // One to three letters: longer ones would rarely match by initials and leave little to
        // check.
        for (int n = 1 + random.bounded(3); n > 0; --n)
            typed += letters.at(random.bounded(letters.size()));
        // The implication goes one way only. A text that matches by full pinyin but not by
        // initials is no error and is not looked at.
        if (WQ::isInByPy(text, typed)) {
            ++checked;
            QVERIFY2(WQ::isInByPinyin(text, typed), qPrintable(text + QLatin1Char(' ') + typed));
        }
    }
    // Without this the test would also pass if isInByPy hardly ever matched.
    QVERIFY(checked > 1000);
}

// The wizard narrows its previous rows when letters are typed at the end: every beginning of a
// typed text that matches must match too.
void TestPinyinSpelling::beginningsOfAMatchMatch()
{
    // Paired by index with typedTexts below; a text added to one list needs its typed form at the
    // same place in the other.
    const QStringList texts = {QStringLiteral("中国银行"), QStringLiteral("A股行情100"),
                               QStringLiteral("長江證券"), QStringLiteral("绿色去雪")};
    const QStringList typedTexts = {QStringLiteral("zhongguoyinhang"),
                                    QStringLiteral("aguhangqing100"),
                                    QStringLiteral("changjiangzhengquan"),
                                    QStringLiteral("lvsequxue")};
    for (int i = 0; i < texts.size(); ++i) {
        const QString& typed = typedTexts.at(i);
        QVERIFY2(WQ::isInByPinyin(texts.at(i), typed), qPrintable(typed));
        // Starts at 0, so the empty text counts as a beginning too; the full length was checked
        // just above. The beginnings end inside syllables as well as between them, such as
        // "zhongg" and "zhongguoyi".
        for (int n = 0; n < typed.size(); ++n)
            QVERIFY2(WQ::isInByPinyin(texts.at(i), typed.left(n)), qPrintable(typed.left(n)));
    }
}

// Runs without a GUI application, so no display is needed. The include that follows brings in the
// moc output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestPinyinSpelling)
#include "tst_pinyinspelling.moc"
