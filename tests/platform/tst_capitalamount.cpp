// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The capital amount of vouchers and cheques, rule by rule.

#include <zuvaluation/platform/core/WQAmount.h>

#include <QtTest>

#include <limits>

// Checks the conversion of an amount in fen, a signed 64-bit integer, to its written capital form.
// One table holds hand-written cases for the rules on 零, 整, the 万 and 亿 groups and the sign, up to
// both ends of the integer range. A second table is generated and puts each digit from 1 to 9
// alone at each place from 分 to 仟. Both compare the whole text, so a 零 or 整 too many fails as
// surely as a wrong digit.
class TestCapitalAmount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void capitalAmount_data();
    void capitalAmount();
    void everyDigitAndPlace_data();
    void everyDigitAndPlace();
};

void TestCapitalAmount::capitalAmount_data()
{
    QTest::addColumn<qint64>("fen");
    QTest::addColumn<QString>("capital");

    // Takes the amount as qint64, so that plain int literals are stored with the type of the "fen"
    // column.
    const auto row = [](const char* name, qint64 fen, const char* capital) {
        QTest::newRow(name) << fen << QString::fromUtf8(capital);
    };
    row("zero is 零元整", 0, "零元整");
    row("whole 元 end in 整", 500, "伍元整");
    row("元, 角 and 分", 123456, "壹仟贰佰叁拾肆元伍角陆分");
    row("no 整 after 角", 550, "伍元伍角");
    row("no 整 after 分", 123, "壹元贰角叁分");
    row("a 1 before 拾 is written", 1000, "壹拾元整");
    row("拾 and a digit", 1500, "壹拾伍元整");
    row("0.05 is 伍分 alone", 5, "伍分");
    row("角 alone", 50, "伍角");
    row("角 and 分 without 元", 55, "伍角伍分");
    row("zero 角 before 分 gives 零", 105, "壹元零伍分");
    row("10,000.01: 零 before 分 after a zero 角", 1000001, "壹万元零壹分");
    row("one 零 for a run of zeros", 100500, "壹仟零伍元整");
    // 1000.05: three zeros end the 元 part and the 角 is zero too, yet 零 is written once, after 元.
    row("one 零 for zeros in the 元 part and a zero 角", 100005, "壹仟元零伍分");
    row("zeros at the end of the 元 part give no 零 before 角", 168032, "壹仟陆佰捌拾元叁角贰分");
    row("a zero inside the group and at its end", 10100, "壹佰零壹元整");
    row("万 group", 1234567800, "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整");
    row("a zero 万 group gets no 万", 10000500000, "壹亿零伍仟元整");
    row("100,000,000.00 is 壹亿元整", 10000000000, "壹亿元整");
    row("a zero run across 万 gives one 零", 1000500, "壹万零伍元整");
    row("a zero run across 亿 and 万 gives one 零", 10000000100, "壹亿零壹元整");
    row("a zero 万 digit", 10700053, "壹拾万零柒仟元伍角叁分");
    row("亿 and 万 groups", 123456789012, "壹拾贰亿叁仟肆佰伍拾陆万柒仟捌佰玖拾元壹角贰分");
    row("1,000,000,000,000.50 is 壹万亿元伍角", 100000000000050, "壹万亿元伍角");
    // 1,234,500,000,000 元 are 12345 times 亿, and that count is itself written with 万.
    row("the part above 亿 is read as a number", 123450000000000, "壹万贰仟叁佰肆拾伍亿元整");
    row("万亿 with a gap to 万", 100005000000000, "壹万亿零伍仟万元整");
    row("亿亿", 1000000000000000000, "壹亿亿元整");
    row("负 in front", -100, "负壹元整");
    row("负 before 分 alone", -5, "负伍分");
    row("负 with every part", -1000001, "负壹万元零壹分");
    row("largest qint64", std::numeric_limits<qint64>::max(),
        "玖亿贰仟贰佰叁拾叁万柒仟贰佰零叁亿陆仟捌佰伍拾肆万柒仟柒佰伍拾捌元零柒分");
    // The magnitude is one more than the largest qint64, so it cannot be had by negating the value
    // in that type; the last digit is therefore 捌 where the row above has 柒.
    row("smallest qint64: no overflow on negation", std::numeric_limits<qint64>::min(),
        "负玖亿贰仟贰佰叁拾叁万柒仟贰佰零叁亿陆仟捌佰伍拾肆万柒仟柒佰伍拾捌元零捌分");
}

void TestCapitalAmount::capitalAmount()
{
    QFETCH(qint64, fen);
    QFETCH(QString, capital);
    QCOMPARE(WQ::toChineseCapitalAmount(fen), capital);
}

void TestCapitalAmount::everyDigitAndPlace_data()
{
    QTest::addColumn<qint64>("fen");
    QTest::addColumn<QString>("capital");
    // The position of a character is its digit value, so at(digit) gives the numeral; 零 only holds
    // place 0.
    const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    const QString places[] = {QString(), QStringLiteral("拾"), QStringLiteral("佰"),
                              QStringLiteral("仟")};
    for (int digit = 1; digit <= 9; ++digit) {
        qint64 fen = digit;
        QTest::newRow(qPrintable(QStringLiteral("%1 分").arg(digit)))
            << fen << digits.at(digit) + QStringLiteral("分");
        fen = digit * 10;
        QTest::newRow(qPrintable(QStringLiteral("%1 角").arg(digit)))
            << fen << digits.at(digit) + QStringLiteral("角");
        for (int place = 0; place < 4; ++place) {
            // 100 fen are one 元, then a factor of 10 per place: digit 3 at place 2 gives 30000
            // fen, 叁佰元整.
            fen = digit * 100;
            for (int i = 0; i < place; ++i)
                fen *= 10;
            QTest::newRow(qPrintable(QStringLiteral("%1 at place %2").arg(digit).arg(place)))
                << fen << digits.at(digit) + places[place] + QStringLiteral("元整");
        }
    }
}

void TestCapitalAmount::everyDigitAndPlace()
{
    QFETCH(qint64, fen);
    QFETCH(QString, capital);
    QCOMPARE(WQ::toChineseCapitalAmount(fen), capital);
}

QTEST_GUILESS_MAIN(TestCapitalAmount)
#include "tst_capitalamount.moc"
