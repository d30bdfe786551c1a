// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Tests of the pinyin-initials match (WQ::isInByPy and its precomputed form).

#include "InitialsSets.h"

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QRandomGenerator>
#include <QtTest>

namespace {

/// Letters as a mask, bit 0 = A, as pinyinInitialMask gives them.
quint32 lettersMask(const char* letters)
{
    // Starts at zero, so an empty string means "no letters". "HX" sets bit 7 and bit 23, giving
    // 0x800080. There is no range check: the string must hold capitals A-Z only, since any other
    // character would shift to a wrong or undefined position.
    quint32 mask = 0;
    for (const char* c = letters; *c; ++c)
        mask |= 1u << (*c - 'A');
    return mask;
}

/// A character of the random texts with what it offers, written down by hand from the readings
/// (so that the random checks do not take their expectations from the table under test).
struct CSample
{
    // May be two UTF-16 units for one character, as with 𰻝, so the number of samples in a text is
    // not the same as its length as a QString.
    const char16_t* text;
    const char* offers; // letters and digits; empty: passed over
};

// The order of letters within one entry has no meaning. The entries with nothing to offer are
// needed as much as the others, because they exercise the passing over in the middle of a run. A
// letter added here should also go into the pool in randomTextsFollowTheRule, which now holds
// exactly the symbols offered here plus a hyphen.
const CSample kSamples[] = {
    {u"银", "Y"}, {u"行", "HX"}, {u"长", "CZ"},  {u"重", "CZ"},  {u"厦", "SX"}, {u"会", "HK"},
    {u"计", "J"}, {u"〇", "L"},  {u"𰻝", "B"}, {u"鿎", "DT"}, {u"a", "A"},   {u"Q", "Q"},
    {u"ｚ", "Z"}, {u"Ｍ", "M"},  {u"7", "7"},    {u"０", "0"},   {u"·", ""},    {u" ", ""},
    {u"（", ""},  {u"é", ""},    {u"兙", ""},    {u"α", ""},
};
// Kept as an int so that random.bounded() takes its int overload and yields an index from 0 to
// kSampleCount - 1.
constexpr int kSampleCount = int(sizeof(kSamples) / sizeof(kSamples[0]));

/// The rule written out plainly: some start among the offering characters from which every
/// typed symbol is offered by the next offering character.
bool referenceMatch(const QVector<QString>& offers, const QString& typed)
{
    // Folds case only, not width: full-width typed letters are refused below, unlike in
    // WQ::isInByPy. The caller therefore has to type ASCII, which it does, as both the samples'
    // offers and its pool are ASCII.
    const QString upper = typed.toUpper();
    for (const QChar c : upper)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
              || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    // Dropping the empty entries first makes the characters on both sides of a passed-over one
    // neighbours, so the loop below needs no skipping of its own.
    QVector<QString> offering;
    for (const QString& o : offers)
        if (!o.isEmpty())
            offering << o;
    // The bound keeps offering.at(i + j) in range and makes a typed text longer than the offering
    // characters fail without a single turn. An empty typed text succeeds at i = 0, even for an
    // empty text. For 银银行 and YH, i = 0 stops at j = 1 because the second 银 offers no H, then i =
    // 1 reaches j = 2 and matches.
    for (int i = 0; i + upper.size() <= offering.size(); ++i) {
        int j = 0;
        // The length test has to come first, as upper.at(j) is out of range once all typed symbols
        // are used up.
        while (j < upper.size() && offering.at(i + j).contains(upper.at(j)))
            ++j;
        if (j == upper.size())
            return true;
    }
    return false;
}

/// The symbol number of a typed letter or digit (either width, either case), as the pair masks
/// number them: 0-25 A-Z, 26-35 0-9.
int symbolOf(QChar c)
{
    // Expects a letter or digit; anything else gives a number outside 0-35. Callers keep to that
    // by passing typed texts that have already matched, or the pairs listed in offeredPairs_data.
    char16_t u = c.unicode();
    // The full-width forms lie 0xFEE0 above their ASCII counterparts: Ａ is 0xFF21, and 0xFF21 -
    // 0xFEE0 = 0x41, which is 'A'. The digit and case handling below then serves both widths.
    if (u >= 0xFF10 && u <= 0xFF5A)
        u = static_cast<char16_t>(u - 0xFEE0);
    if (u >= '0' && u <= '9')
        return 26 + (u - '0');
    return QChar(u).toUpper().unicode() - 'A';
}

/// The pair bits that a typed text of letters and digits needs: one pair per two adjacent
/// typed symbols.
quint64 typedPairs(const QString& typed)
{
    // Texts of no or one symbol have no pair and give 0; YHX gives the bits of YH and HX. With 36
    // symbols there are 1296 ordered pairs but only 64 bits, so different pairs must share bits. A
    // missing bit therefore rules a match out, while having all bits does not prove one.
    quint64 pairs = 0;
    for (int i = 1; i < typed.size(); ++i)
        pairs |= WQ::symbolPairBits(symbolOf(typed.at(i - 1)), symbolOf(typed.at(i)));
    return pairs;
}

// Failure message for the data-free tests. The hexadecimal UTF-16 units tell apart what may look
// alike or not show at all, such as a lone surrogate; 𰻝 appears as "d883 dedd".
QString describe(const QString& text, const QString& typed)
{
    QStringList units;
    for (const QChar c : text)
        units << QString::number(c.unicode(), 16);
    // The three values go into one arg() call on purpose: it substitutes them in a single pass.
    // With chained calls, a random text containing something like "%2" would itself be taken for a
    // place marker.
    return QStringLiteral("text \"%1\" (%2), typed \"%3\"")
        .arg(text, units.join(QLatin1Char(' ')), typed);
}

} // namespace

class TestPinyin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isInByPy_data();
    void isInByPy();
    void precomputedMatchesLikeIsInByPy_data() { isInByPy_data(); }
    void precomputedMatchesLikeIsInByPy();
    void traditionalAndMixedScript_data();
    void traditionalAndMixedScript();
    void initialMask_data();
    void initialMask();
    void offeredSymbols_data();
    void offeredSymbols();
    void offeredPairs_data();
    void offeredPairs();
    void query_data();
    void query();
    void randomTextsFollowTheRule();
    void everyPartOfAMatchMatches();
    void precomputedAgreesOnRandomCharacters();
    void everyInitialsSetOffersItsPairs();
};

// Columns have to be declared before the first row, and each row streams its values in column
// order. The names and types here must agree with the QFETCH lines of both tests that use this
// table.
void TestPinyin::isInByPy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("expected");

    // Each character offers all of its initials, whatever its neighbours.
    QTest::addRow("银行 as yinhang") << QStringLiteral("银行") << QStringLiteral("YH") << true;
    // 行 offers H and X at once, so this row and the one above hold for the same text; nothing
    // decides which reading is right in the word.
    QTest::addRow("银行 as yinxing") << QStringLiteral("银行") << QStringLiteral("YX") << true;
    QTest::addRow("长江 as changjiang") << QStringLiteral("长江") << QStringLiteral("CJ") << true;
    QTest::addRow("长江 as zhangjiang") << QStringLiteral("长江") << QStringLiteral("ZJ") << true;
    QTest::addRow("重庆 as chongqing") << QStringLiteral("重庆") << QStringLiteral("CQ") << true;
    QTest::addRow("重庆 as zhongqing") << QStringLiteral("重庆") << QStringLiteral("ZQ") << true;
    QTest::addRow("厦门 as xiamen") << QStringLiteral("厦门") << QStringLiteral("XM") << true;
    QTest::addRow("厦门 as shamen") << QStringLiteral("厦门") << QStringLiteral("SM") << true;
    QTest::addRow("会计 as kuaiji") << QStringLiteral("会计") << QStringLiteral("KJ") << true;
    QTest::addRow("会计 as huiji") << QStringLiteral("会计") << QStringLiteral("HJ") << true;
    QTest::addRow("会计 no other reading")
        << QStringLiteral("会计") << QStringLiteral("GJ") << false;

    // Contiguous runs only.
    QTest::addRow("whole name") << QStringLiteral("中国银行") << QStringLiteral("ZGYH") << true;
    QTest::addRow("inner run") << QStringLiteral("中国银行") << QStringLiteral("GY") << true;
    QTest::addRow("last character") << QStringLiteral("中国银行") << QStringLiteral("H") << true;
    // Z is offered by 中 only, and the next character 国 offers G, not Y. Skipping an offering
    // character is not allowed, unlike skipping punctuation.
    QTest::addRow("gap is no run") << QStringLiteral("中国银行") << QStringLiteral("ZY") << false;
    QTest::addRow("wrong order") << QStringLiteral("中国银行") << QStringLiteral("YG") << false;
    QTest::addRow("runs past the end")
        << QStringLiteral("中国银行") << QStringLiteral("YHZ") << false;
    QTest::addRow("longer than the text")
        << QStringLiteral("银行") << QStringLiteral("YHX") << false;
    QTest::addRow("restart after a partial run")
        << QStringLiteral("银银行") << QStringLiteral("YH") << true;
    // From the first a, the second typed letter fails on the second a; the match begins at that
    // second a. A search that resumed after the characters already looked at would miss it.
    QTest::addRow("overlapping restart") << QStringLiteral("aab") << QStringLiteral("AB") << true;

    // Case and full width.
    QTest::addRow("typed lower case") << QStringLiteral("银行") << QStringLiteral("yh") << true;
    QTest::addRow("typed mixed case") << QStringLiteral("银行") << QStringLiteral("yH") << true;
    QTest::addRow("letters in the text")
        << QStringLiteral("A股行情") << QStringLiteral("AGHQ") << true;
    QTest::addRow("letters in the text, other reading")
        << QStringLiteral("A股行情") << QStringLiteral("agxq") << true;
    QTest::addRow("lower-case letter in the text")
        << QStringLiteral("a股") << QStringLiteral("AG") << true;
    QTest::addRow("full-width typed")
        << QStringLiteral("A股行情") << QStringLiteral("ＡＧＨＱ") << true;
    QTest::addRow("full-width lower-case typed")
        << QStringLiteral("A股") << QStringLiteral("ａｇ") << true;
    QTest::addRow("full-width letter in the text")
        << QStringLiteral("Ａ股ｂ") << QStringLiteral("AGB") << true;
    QTest::addRow("digits in a code")
        << QStringLiteral("F000123") << QStringLiteral("000123") << true;
    QTest::addRow("code prefix") << QStringLiteral("F000123") << QStringLiteral("f00") << true;
    // F and the first 0 fit, but the next character is another 0, not 1. Digits are matched one by
    // one like letters, so repeated zeros count.
    QTest::addRow("code, wrong digit")
        << QStringLiteral("F000123") << QStringLiteral("F01") << false;
    QTest::addRow("full-width digits in the text")
        << QStringLiteral("第１２期") << QStringLiteral("D12Q") << true;
    // Needs a restart inside the zeros: from the first 0 the typed 1 meets the second 0 and fails,
    // from the second 0 all three digits fit.
    QTest::addRow("full-width digits typed")
        << QStringLiteral("F0012") << QStringLiteral("０１２") << true;
    QTest::addRow("digit is not a letter")
        << QStringLiteral("银行") << QStringLiteral("1H") << false;
    QTest::addRow("whole alphabet") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                    << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << true;
    // Both sides have 26 symbols, so the only possible start is the first character, where B meets
    // a. The match does not wrap round from z to a.
    QTest::addRow("alphabet shifted") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                      << QStringLiteral("BCDEFGHIJKLMNOPQRSTUVWXYZA") << false;

    // Characters without an initial are passed over and do not break a run.
    QTest::addRow("middle dot and brackets")
        << QStringLiteral("中国·银行（北京）") << QStringLiteral("ZGYHBJ") << true;
    QTest::addRow("hyphen, space, comma")
        << QStringLiteral("A-股 行，情") << QStringLiteral("AGHQ") << true;
    QTest::addRow("Greek letters") << QStringLiteral("αβ银行") << QStringLiteral("YH") << true;
    // An accented letter is not reduced to its base letter, neither here in the text nor when
    // typed, as a later row shows.
    QTest::addRow("accented letter offers nothing")
        << QStringLiteral("é银") << QStringLiteral("EY") << false;
    QTest::addRow("accented letter passed over")
        << QStringLiteral("aé银") << QStringLiteral("AY") << true;
    QTest::addRow("ideograph without reading")
        << QStringLiteral("银兙行") << QStringLiteral("YH") << true;
    // The ideograph after the high surrogate is no low surrogate, so the two must not be joined
    // into one character; that would swallow 行 and lose the H.
    QTest::addRow("lone high surrogate")
        << QString(QStringLiteral("银") + QChar(0xD840) + QStringLiteral("行"))
        << QStringLiteral("YH") << true;
    QTest::addRow("lone low surrogate")
        << QString(QStringLiteral("银") + QChar(0xDC00) + QStringLiteral("行"))
        << QStringLiteral("YH") << true;
    QTest::addRow("only punctuation") << QStringLiteral("（·）") << QStringLiteral("A") << false;

    // Beyond the old GB range and outside the BMP.
    QTest::addRow("U+9FCE above U+9FA5") << QStringLiteral("鿎") << QStringLiteral("T") << true;
    QTest::addRow("U+9FCE second reading") << QStringLiteral("鿎") << QStringLiteral("D") << true;
    QTest::addRow("extension A U+3400") << QStringLiteral("㐀") << QStringLiteral("Q") << true;
    QTest::addRow("extension B U+20000 is one character")
        << QStringLiteral("𠀀银") << QStringLiteral("HY") << true;
    QTest::addRow("extension G biangbiang noodles")
        << QStringLiteral("𰻝𰻝面") << QStringLiteral("BBM") << true;
    // The character takes two UTF-16 units but offers its B once. Stepping through the text unit
    // by unit could count it twice.
    QTest::addRow("surrogate pair is not two characters")
        << QStringLiteral("𰻝") << QStringLiteral("BB") << false;

    // The override list.
    QTest::addRow("ideographic zero")
        << QStringLiteral("二〇二四年") << QStringLiteral("ELES") << true;

    // Empty and invalid typed text.
    QTest::addRow("empty typed, empty text") << QString() << QString() << true;
    // An empty typed text matches everything, so a filter with nothing typed keeps its whole list.
    QTest::addRow("empty typed") << QStringLiteral("银行") << QString() << true;
    QTest::addRow("typed against empty text") << QString() << QStringLiteral("Y") << false;
    QTest::addRow("typed against punctuation")
        << QStringLiteral("··") << QStringLiteral("Y") << false;
    // Passing over applies to the text only. A typed hyphen makes the whole typed text invalid,
    // even though the text has a hyphen at that very place.
    QTest::addRow("typed hyphen") << QStringLiteral("银-行") << QStringLiteral("Y-H") << false;
    QTest::addRow("typed space") << QStringLiteral("银 行") << QStringLiteral("Y H") << false;
    QTest::addRow("typed Chinese") << QStringLiteral("银行") << QStringLiteral("银") << false;
    QTest::addRow("typed accented letter") << QStringLiteral("e") << QStringLiteral("é") << false;
    QTest::addRow("typed full-width punctuation")
        << QStringLiteral("银行") << QStringLiteral("Y＠") << false;
    // Text and typed text are identical here and still do not match, which shows that there is no
    // fallback to plain text comparison.
    QTest::addRow("typed lone punctuation") << QStringLiteral("·") << QStringLiteral("·") << false;

    // More typed characters than fit one machine word.
    QTest::addRow("70 typed letters") << (QStringLiteral("银") + QString(70, QLatin1Char('a')))
                                      << QString(70, QLatin1Char('A')) << true;
    // The wrong letter is the 70th, beyond the first 64, so an implementation that works in 64-bit
    // steps and forgets the remainder would report a match.
    QTest::addRow("70 typed letters, last one wrong")
        << QString(70, QLatin1Char('a')) << (QString(69, QLatin1Char('A')) + QLatin1Char('B'))
        << false;
    // The text is 80 letters long so that length cannot be the reason for refusal: 69 letters fit,
    // and only the hyphen in 70th place makes the result false.
    QTest::addRow("70 typed letters with a bad character")
        << QString(80, QLatin1Char('a')) << (QString(69, QLatin1Char('A')) + QLatin1Char('-'))
        << false;
}

void TestPinyin::isInByPy()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, expected);
    QCOMPARE(WQ::isInByPy(text, typed), expected);
}

// Checks both overloads of matches(), the one given a ready CPinyinQuery and the one given the
// plain string, against the result expected of isInByPy.
void TestPinyin::precomputedMatchesLikeIsInByPy()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, expected);
    const WQ::CPinyinInitials initials(text);
    QCOMPARE(initials.matches(WQ::CPinyinQuery(typed)), expected);
    QCOMPARE(initials.matches(typed), expected);
}

// Traditional characters offer the initials of their simplified forms too, and erhua's 儿 is
// also R; names mix both scripts, letters and brackets.
void TestPinyin::traditionalAndMixedScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("expected");

    const struct
    {
        const char* text;
        const char* typed;
        bool expected;
    } cases[] = {
        // Readings that only the simplified form has in the dictionaries.
        {"調整", "TZ", true},
        {"調整", "DZ", true},
        {"給付", "JF", true},
        {"給付", "GF", true},
        {"供給", "GJ", true},
        {"供給", "GG", true},
        {"地殼", "DQ", true},
        {"地殼", "DK", true},
        {"牙齦", "YY", true},
        {"牙齦", "YK", true},
        {"冷軋", "LZ", true},
        {"冷軋", "LY", true},
        {"剎那", "CN", true},
        {"剎那", "SN", true},
        {"單于", "CY", true},
        {"單位", "DW", true},
        {"銀行", "YH", true},
        {"銀行", "YX", true},
        {"長江", "ZJ", true},
        {"重慶", "CQ", true},
        {"廈門", "SM", true},
        {"會計", "KJ", true},
        {"債券", "ZQ", true},
        {"臺灣", "TW", true},
        {"乾燥", "GZ", true},
        {"乾隆", "QL", true},
        // Erhua: 儿 and 兒 are read r in the frequency count, and still offer E.
        {"一点儿", "YDR", true},
        {"一点儿", "YDE", true},
        {"一點兒", "YDR", true},
        {"一點兒", "YDE", true},
        // Mixed-script names.
        {"中國銀行（香港）", "ZGYHXG", true},
        {"国泰君安證券", "GTJAZQ", true},
        {"華夏基金管理有限公司", "HXJJGLYXGS", true},
        {"招商銀行-深圳分行", "ZSYHSZFH", true},
        {"滙豐晉信", "HFJX", true},
        {"匯豐銀行", "HFYH", true},
        {"嘉實基金 A 類", "JSJJAL", true},
        {"中銀國際證券", "GJZQ", true},
        {"富邦華一銀行", "FBHY", true},
        {"南方東英A股ETF", "DYAGETF", true},
        // No reading that neither form has; contiguous runs only, as ever.
        {"調整", "XZ", false},
        {"會計", "GJ", false},
        {"給付", "GP", false},
        {"剎那", "ZN", false},
        {"供給", "GGJ", false},
        {"中國銀行（香港）", "ZGXG", false},
        {"國泰君安證券", "GTZQ", false},
        // A simplified form that stands for several characters lends a traditional one only
        // the initials its own readings have: 万 (wàn, mò) is 萬 and 万, 广 (guǎng, ān) 廣 and 广.
        {"萬科", "WK", true},
        {"萬科", "MK", false},
        {"廣發", "GF", true},
        {"廣發", "AF", false},
        {"關係", "GX", true},
        {"關係", "GJ", false},
        {"樹葉", "SY", true},
        {"樹葉", "SX", false},
        {"櫃檯", "GT", true},
        {"櫃檯", "JT", false},
        {"壞賬", "HZ", true},
        {"壞賬", "PZ", false},
        // ... but keeps those it has itself: 說 is also read yuè, 麼 yāo.
        {"學說", "XY", true},
        {"什麼", "SY", true},
    };
    for (const auto& c : cases)
        QTest::addRow("%s %s", c.text, c.typed)
            << QString::fromUtf8(c.text) << QString::fromUtf8(c.typed) << c.expected;
}

void TestPinyin::traditionalAndMixedScript()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(bool, expected);
    QCOMPARE(WQ::isInByPy(text, typed), expected);
    QCOMPARE(WQ::CPinyinInitials(text).matches(typed), expected);
}

// The masks hold letters only, which is why a digit is expected to give 0 here although it can be
// matched. The u suffixes matter: Qt Test checks the type of each streamed value against its
// column, and a plain int does not fit a uint column.
void TestPinyin::initialMask_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<uint>("expected");

    QTest::addRow("行 two readings") << 0x884Cu << uint(lettersMask("HX"));
    QTest::addRow("长 two readings") << 0x957Fu << uint(lettersMask("CZ"));
    QTest::addRow("银 one reading") << 0x94F6u << uint(lettersMask("Y"));
    QTest::addRow("〇 from the override list") << 0x3007u << uint(lettersMask("L"));
    QTest::addRow("调 simplified") << 0x8C03u << uint(lettersMask("DT"));
    // D and T are bits 3 and 19, so the mask is 0x80008, the same as for 调 in the row above.
    QTest::addRow("調 takes T from 调") << 0x8ABFu << uint(lettersMask("DT"));
    QTest::addRow("殼 takes Q from 壳") << 0x6BBCu << uint(lettersMask("KQ"));
    QTest::addRow("儿 r from the frequency count") << 0x513Fu << uint(lettersMask("ER"));
    QTest::addRow("𰻝 U+30EDD") << 0x30EDDu << uint(lettersMask("B"));
    QTest::addRow("鿍 U+9FCD") << 0x9FCDu << uint(lettersMask("G"));
    QTest::addRow("ASCII lower case") << uint('q') << uint(lettersMask("Q"));
    QTest::addRow("full-width capital") << 0xFF3Au << uint(lettersMask("Z"));
    QTest::addRow("digit offers no letter") << uint('7') << 0u;
    QTest::addRow("punctuation") << 0x00B7u << 0u;
    QTest::addRow("ideograph without reading") << 0x5159u << 0u;
    QTest::addRow("lone surrogate") << 0xD840u << 0u;
    // One past the last code point, 0x10FFFF: the function has to answer 0 for any number, not
    // read outside its data.
    QTest::addRow("beyond Unicode") << 0x110000u << 0u;
}

void TestPinyin::initialMask()
{
    QFETCH(uint, codePoint);
    QFETCH(uint, expected);
    QCOMPARE(uint(WQ::pinyinInitialMask(codePoint)), expected);
}

void TestPinyin::offeredSymbols_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbols"); // letters upper-case, then digits

    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("every reading of a character") << QStringLiteral("银行") << "HXY";
    // Expects bits 0 and 6 for A and G, and 27 and 35 for 1 and 9; the hyphen adds none.
    QTest::addRow("letters and digits of both widths") << QStringLiteral("a股１-9") << "AG19";
    QTest::addRow("characters without initials") << QStringLiteral("·（é）") << QString();
}

void TestPinyin::offeredSymbols()
{
    QFETCH(QString, text);
    QFETCH(QString, symbols);
    quint64 expected = 0;
    // Builds the mask with letters at bits 0-25 and digits at 26-35, so HXY gives bits 7, 23 and
    // 24. The 64-bit 1 is needed because digits from 6 upwards lie at bit 32 or higher.
    for (const QChar c : symbols)
        expected |= quint64(1) << (c.isDigit() ? 26 + c.digitValue() : c.unicode() - 'A');
    const WQ::CPinyinInitials initials(text);
    // Compares for equality, so a symbol offered in excess fails as well as a missing one.
    QCOMPARE(initials.offered(), expected);
    // A query needing a symbol outside the mask never matches.
    for (int bit = 0; bit < 36; ++bit) {
        // Offered symbols are left out here; the loop tests only refusals, so for the empty text
        // it tries all 36 symbols.
        if (expected & (quint64(1) << bit))
            continue;
        // Turns the bit number back into a typed symbol: bit 6 becomes "G", bit 27 becomes "1".
        const QString typed = bit < 26 ? QString(QChar('A' + bit)) : QString::number(bit - 26);
        QVERIFY2(!initials.matches(typed), qPrintable(typed));
    }
}

void TestPinyin::offeredPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pairs"); // each two symbols, the first before the second

    QTest::addRow("empty") << QString() << QStringList();
    // H and X both come from the one character and never stand next to each other, so they make no
    // pair.
    QTest::addRow("one character") << QStringLiteral("行") << QStringList();
    // The offering characters give A, G, HX and Q in turn. Each symbol is paired with each of its
    // next neighbour: AG, then GH and GX, then HQ and XQ. The hyphen leaves 股 and 行 adjacent.
    QTest::addRow("passed-over characters break no run")
        << QStringLiteral("A股-行情") << QStringList{"AG", "GX", "GH", "XQ", "HQ"};
    QTest::addRow("every reading of both characters")
        << QStringLiteral("长行") << QStringList{"CX", "CH", "ZX", "ZH"};
    QTest::addRow("letters and digits of both widths")
        << QStringLiteral("a１Ｂ2") << QStringList{"A1", "1B", "B2"};
    // One pair only: no BB from the two halves of 𰻝, and the middle dot does not part B from M.
    QTest::addRow("a surrogate pair is one character")
        << QStringLiteral("𰻝·面") << QStringList{"BM"};
    QTest::addRow("a lone surrogate is passed over")
        << (QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B")) << QStringList{"AB"};
}

void TestPinyin::offeredPairs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pairs);
    const WQ::CPinyinInitials initials(text);
    quint64 expected = 0;
    for (const QString& pair : pairs) {
        // The pair is really offered: the text matches it.
        QVERIFY2(initials.matches(pair), qPrintable(describe(text, pair)));
        // Collects the bits of all listed pairs; the order of the list does not matter, and a pair
        // listed twice would change nothing.
        expected |= typedPairs(pair);
    }
    QCOMPARE(initials.offeredPairs(), expected);
}

void TestPinyin::query_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("size");

    QTest::addRow("nothing typed") << QString() << true << true << 0;
    QTest::addRow("letters and digits") << QStringLiteral("ab12") << false << true << 4;
    QTest::addRow("full width") << QStringLiteral("ＡＢ") << false << true << 2;
    // An invalid query is neither empty nor does it report its length: size 0 alone does not tell
    // it from an empty one, isValid() and isEmpty() do.
    QTest::addRow("bad character") << QStringLiteral("a-b") << false << false << 0;
}

void TestPinyin::query()
{
    QFETCH(QString, typed);
    QFETCH(bool, empty);
    QFETCH(bool, valid);
    QFETCH(int, size);
    const WQ::CPinyinQuery query(typed);
    QCOMPARE(query.isEmpty(), empty);
    QCOMPARE(query.isValid(), valid);
    QCOMPARE(query.size(), size);
}

// Random texts of hand-described characters against random typed texts, some taken from the
// text's own initials: both forms give what the rule, written out plainly, gives.
void TestPinyin::randomTextsFollowTheRule()
{
    // A fixed seed gives the same sequence on every run, so a failure can be repeated. Adding or
    // moving a call to random changes all the cases after it, and with them the count checked at
    // the end.
    QRandomGenerator random(20240611);
    // Every symbol that some sample offers, so that random picks have a fair chance to match, plus
    // a hyphen to produce invalid typed texts.
    const QString pool = QStringLiteral("YHXCZSKJLBDTAQM70-");
    // Must end strictly between a quarter and three quarters of the 20000 rounds.
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        QVector<QString> offers;
        const int length = random.bounded(10);
        for (int i = 0; i < length; ++i) {
            const CSample& sample = kSamples[random.bounded(kSampleCount)];
            text += QString::fromUtf16(sample.text);
            // Added for each sample, also when empty, so that offers has one entry per character
            // whatever its length in UTF-16 units.
            offers << QString::fromLatin1(sample.offers);
        }
        QString typed;
        QVector<QString> offering;
        for (const QString& o : offers)
            if (!o.isEmpty())
                offering << o;
        // About half of the texts that offer anything get a typed text taken from them, which must
        // match. The check for emptiness comes first because the branch needs at least one entry
        // to draw a start from.
        if (!offering.isEmpty() && random.bounded(2) == 0) {
            const int start = random.bounded(offering.size());
            // Keeps the run inside the list and at least one long: with 5 offering characters and
            // start 3, count is 1 or 2.
            const int count = 1 + random.bounded(offering.size() - start);
            for (int i = start; i < start + count; ++i)
                typed += offering.at(i).at(random.bounded(offering.at(i).size()));
            if (random.bounded(4) == 0)
                typed = typed.toLower();
        } else {
            // Draws 0 to 3 symbols without regard to the text. None at all is wanted too: an empty
            // typed text matches every text.
            for (int n = random.bounded(4); n > 0; --n)
                typed += pool.at(random.bounded(pool.size()));
        }
        // The expectation comes from the hand-written offers alone, never from the library, so an
        // error shared by both library forms still shows.
        const bool expected = referenceMatch(offers, typed);
        matched += expected;
        QVERIFY2(WQ::isInByPy(text, typed) == expected, qPrintable(describe(text, typed)));
        const WQ::CPinyinInitials initials(text);
        QVERIFY2(initials.matches(typed) == expected, qPrintable(describe(text, typed)));
        // A text that matches offers every pair of the typed text: the pairs refuse no match.
        if (expected)
            QVERIFY2((~initials.offeredPairs() & typedPairs(typed)) == 0,
                     qPrintable(describe(text, typed)));
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    QVERIFY2(matched > 5000 && matched < 15000, qPrintable(QString::number(matched)));
}

// Whatever matches a text also matches every part of it, so narrowing never brings back a
// candidate that the shorter typed text refused.
void TestPinyin::everyPartOfAMatchMatches()
{
    QRandomGenerator random(7);
    // Each text must offer at least one symbol, otherwise there would be no sequence to cut a
    // typed text from. Between them they cover doubled characters outside the BMP, digits of both
    // widths, and brackets and hyphens inside a run.
    const QStringList texts{QStringLiteral("中国银行股份有限公司"),
                            QStringLiteral("长江重庆厦门会计"),
                            QStringLiteral("A股行情（２０２４）·F000123"),
                            QStringLiteral("𰻝𰻝面〇行长"),
                            QStringLiteral("招商银行-深圳分行")};
    int parts = 0;
    for (const QString& text : texts) {
        for (int round = 0; round < 300; ++round) {
            // An initials sequence of the text: one random initial of each offering character.
            QString sequence;
            // Works on code points, so that a surrogate pair such as 𰻝 is looked up once, as one
            // character.
            const auto ucs4 = text.toUcs4();
            for (const uint cp : ucs4) {
                const quint32 mask = WQ::pinyinInitialMask(cp);
                // Digits need branches of their own, as their letter mask is 0. A character that
                // fits no branch adds nothing, which leaves its neighbours adjacent in the
                // sequence just as in the match.
                if (cp < 0x80 && QChar(cp).isDigit()) {
                    sequence += QChar(cp);
                } else if (mask != 0) {
                    QVector<int> letters;
                    for (int bit = 0; bit < 26; ++bit)
                        if (mask & (1u << bit))
                            letters << bit;
                    // Picks among the set bits: for 行 the list is 7 and 23, which gives H or X.
                    sequence += QChar('A' + letters.at(random.bounded(letters.size())));
                } else if (cp >= 0xFF10 && cp <= 0xFF19) {
                    // Moves a full-width digit to ASCII: ２ is 0xFF12, and 0xFF12 - 0xFF10 + '0' is
                    // '2'.
                    sequence += QChar(cp - 0xFF10 + '0');
                }
            }
            const int start = random.bounded(sequence.size());
            // Takes a contiguous piece of at least one symbol. As each symbol is offered by its
            // character and the characters are neighbours, the piece has to match.
            const QString typed = sequence.mid(start, 1 + random.bounded(sequence.size() - start));
            QVERIFY2(WQ::isInByPy(text, typed), qPrintable(describe(text, typed)));
            // Tries a part from every start in the typed text, each of random length of at least 1
            // and not past the end.
            for (int i = 0; i < typed.size(); ++i) {
                const QString part = typed.mid(i, 1 + random.bounded(typed.size() - i));
                QVERIFY2(WQ::isInByPy(text, part), qPrintable(describe(text, part)));
                QVERIFY2(WQ::CPinyinInitials(text).matches(part), qPrintable(describe(text, part)));
                ++parts;
            }
        }
    }
    // Each of the 5 * 300 rounds adds at least one part, so a full run gives 1500 or more. The
    // limit notices when the texts or rounds are cut down so far that little is tested.
    QVERIFY(parts > 1000);
}

// Random real characters of every kind (the whole table, ASCII, full width, punctuation, lone
// surrogates) against typed texts that are often near a match: the precomputed form and
// isInByPy agree.
void TestPinyin::precomputedAgreesOnRandomCharacters()
{
    QRandomGenerator random(99);
    // Captures the generator by reference so that every draw advances the one sequence shared with
    // the rest of the test.
    const auto randomCodePoint = [&random]() -> char32_t {
        switch (random.bounded(8)) {
        case 0:
            return 0x4E00 + random.bounded(0x5200); // unified ideographs
        case 1:
            return 0x3400 + random.bounded(0x19C0); // extension A
        case 2:
            // Yields 0x20000 to 0x323FF. Numbers in that range with no character assigned are
            // fine, as both forms have to treat them alike.
            return 0x20000 + random.bounded(0x12400); // extensions B-H
        case 3:
            return 0x20 + random.bounded(0x5F); // printable ASCII
        case 4:
            return 0xFF01 + random.bounded(0x5E); // full-width forms
        case 5:
            return 0x3000 + random.bounded(0x40); // CJK punctuation, 〇
        case 6:
            // A high surrogate followed by a low one can come up by chance and then form a real
            // character in the text. That does no harm, as the expectation is computed from the
            // finished text.
            return 0xD800 + random.bounded(0x800); // lone surrogates
        default:
            return 0x4E00 + random.bounded(0x100); // common ideographs, dense readings
        }
    };
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        QString near; // typed text built from the text's own characters, with errors
        for (int n = random.bounded(12); n > 0; --n) {
            const char32_t cp = randomCodePoint();
            // Code points from 0x10000 up take two units, for example 0x20000 becomes 0xD840
            // 0xDC00. Lone surrogates are below that and go in unchanged through the other branch.
            if (QChar::requiresSurrogates(cp)) {
                text += QChar(QChar::highSurrogate(cp));
                text += QChar(QChar::lowSurrogate(cp));
            } else {
                text += QChar(static_cast<char16_t>(cp));
            }
            const quint32 mask = WQ::pinyinInitialMask(cp);
            // Four times in five a character with readings contributes its lowest letter, H for 行.
            // Otherwise a random symbol is put in one time in three, or nothing, which produces
            // the wrong, extra and missing symbols of a near match. The mask must not be 0 here,
            // as there would be no lowest bit to count to.
            if (mask != 0 && random.bounded(5) != 0)
                near += QChar('A' + qCountTrailingZeroBits(mask));
            else if (random.bounded(3) == 0)
                near += letters.at(random.bounded(letters.size()));
        }
        // bounded() needs a range of at least one, so an empty near text has to start at 0.
        const int start = near.isEmpty() ? 0 : random.bounded(near.size());
        // Asks for 0 to 4 symbols; mid() stops at the end of the string, so fewer may come out.
        const QString typed = near.mid(start, random.bounded(5));
        // Taken from isInByPy itself, so this test shows only that the two forms agree. That the
        // common answer is right is the business of the tables and of randomTextsFollowTheRule.
        const bool expected = WQ::isInByPy(text, typed);
        matched += expected;
        const WQ::CPinyinInitials initials(text);
        QVERIFY2(initials.matches(WQ::CPinyinQuery(typed)) == expected,
                 qPrintable(describe(text, typed)));
        if (expected)
            QVERIFY2((~initials.offeredPairs() & typedPairs(typed)) == 0,
                     qPrintable(describe(text, typed)));
    }
    // Guards against a comparison of nearly all matches or nearly all refusals: the count has to
    // lie between a tenth and nine tenths of the rounds.
    QVERIFY2(matched > 2000 && matched < 18000, qPrintable(QString::number(matched)));
}

// Each set of initials in the table, beside a character of one reading (工, G), after it and
// twice over: every pair of its letters is offered and matches. A pair-bit mistake for one rare
// set (厂, A or C) would make the wizard's pair filter refuse 工厂 for "GC".
void TestPinyin::everyInitialsSetOffersItsPairs()
{
    const QVector<QString> characters = fixtures::oneCharacterPerInitialsSet();
    QVERIFY2(characters.size() > 26, qPrintable(QString::number(characters.size())));
    const QString plain = QStringLiteral("工");
    for (const QString& c : characters) {
        const QString letters = fixtures::lettersOf(WQ::pinyinInitialMask(c.toUcs4().at(0)));
        const struct
        {
            QString text;
            QString first;
            QString second;
        } cases[] = {{plain + c, QStringLiteral("G"), letters},
                     {c + plain, letters, QStringLiteral("G")},
                     {c + c, letters, letters}};
        for (const auto& k : cases) {
            const WQ::CPinyinInitials initials(k.text);
            const quint64 offered = initials.offeredPairs();
            for (const QChar a : k.first) {
                for (const QChar b : k.second) {
                    const QString typed = QString(a) + b;
                    QVERIFY2(WQ::isInByPy(k.text, typed), qPrintable(describe(k.text, typed)));
                    QVERIFY2(initials.matches(typed), qPrintable(describe(k.text, typed)));
                    QVERIFY2((~offered & typedPairs(typed)) == 0,
                             qPrintable(describe(k.text, typed)));
                }
            }
        }
    }
}

// Provides main() with a QCoreApplication, so the test runs without a display. The generated file
// included after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestPinyin)
#include "tst_pinyin.moc"
