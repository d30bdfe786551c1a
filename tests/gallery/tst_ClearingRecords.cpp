// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Tests of the gallery's generated clearing records: plausible amounts at every row (the last
// rows of a million included) and generation in chunks.

#include "ClearingRecords.h"

#include <QRegularExpression>
#include <QtTest>

#include <climits>

// Checks the clearing record generator from its integer arithmetic up to its chunked loop.
// clearingAmounts(row) gives whole numbers, centsText turns cents into decimal text, and
// clearingRecord(row) carries the results as column texts, with quantity, price and amount in
// columns 6, 7 and 8. The tests compare these layers with each other, then check that
// generateClearingRecords yields the same records and obeys its callback. The slots share no
// state, so they can run alone or in another order.
class TestClearingRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centsText_data();
    void centsText();
    void amountsArePlausible_data();
    void amountsArePlausible();
    void lastRowsOfAMillion();
    void generatesInChunks();
    void stopsWhenCancelled();
};

void TestClearingRecords::centsText_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("expected");
    QTest::addRow("zero") << qint64(0) << QStringLiteral("0.00");
    QTest::addRow("cents only") << qint64(5) << QStringLiteral("0.05");
    QTest::addRow("whole and cents") << qint64(12345) << QStringLiteral("123.45");
    // Integer division of -50 by 100 gives 0, which has no sign, so the minus has to come from the
    // cents themselves.
    QTest::addRow("negative below one") << qint64(-50) << QStringLiteral("-0.50");
    QTest::addRow("negative") << qint64(-12345) << QStringLiteral("-123.45");
    // Even the whole part, 214748364700, needs more than 32 bits.
    QTest::addRow("beyond 32 bits") << qint64(21474836470001) << QStringLiteral("214748364700.01");
}

void TestClearingRecords::centsText()
{
    QFETCH(qint64, cents);
    QFETCH(QString, expected);
    // The :: is needed because inside the class the plain name finds the test slot, which hides
    // the free function.
    QCOMPARE(::centsText(cents), expected);
}

// 271181 * 7919 is 2147482339, just below INT_MAX (2147483647); one row further the product no
// longer fits, so 271300 lies past the limit.
void TestClearingRecords::amountsArePlausible_data()
{
    QTest::addColumn<int>("row");
    // Around the row where row * 7919 leaves int, and the ends of the ranges the gallery offers.
    for (const int row : {0, 1, 271180, 271181, 271300, 500000, 999999, 4999999, INT_MAX})
        QTest::addRow("row %d", row) << row;
}

void TestClearingRecords::amountsArePlausible()
{
    QFETCH(int, row);
    const ClearingAmounts amounts = clearingAmounts(row);
    QVERIFY2(amounts.quantity >= 100 && amounts.quantity <= 30000,
             qPrintable(QString::number(amounts.quantity)));
    QCOMPARE(amounts.quantity % 100, 0);
    QVERIFY2(amounts.priceCents >= 500 && amounts.priceCents < 10000,
             qPrintable(QString::number(amounts.priceCents)));
    QCOMPARE(amounts.amountCents, qint64(amounts.quantity) * amounts.priceCents);

    const WQ::IBaseHpfTableDataPtr record = clearingRecord(row);
    QVERIFY(record);
    // Accepts "5.00" but not "-5.00", "0.50" or "5.0"; a leading zero cannot occur since prices
    // start at 500 cents.
    const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*\\.[0-9]{2}$"));
    QVERIFY2(decimal.match(record->columnText(7)).hasMatch(), qPrintable(record->columnText(7)));
    QVERIFY2(decimal.match(record->columnText(8)).hasMatch(), qPrintable(record->columnText(8)));
    QCOMPARE(record->columnText(6), QString::number(amounts.quantity));
    QCOMPARE(record->columnText(8), ::centsText(amounts.amountCents));
}

// Every one of the last thousand rows of a million-row table: a price of 5.00 to 99.99, an
// amount of quantity times price, written without a second minus sign.
void TestClearingRecords::lastRowsOfAMillion()
{
    for (int row = 999000; row < 1000000; ++row) {
        const WQ::IBaseHpfTableDataPtr record = clearingRecord(row);
        const QString price = record->columnText(7);
        const QString amount = record->columnText(8);
        const double priceValue = price.toDouble();
        const double quantity = record->columnText(6).toDouble();
        QVERIFY2(!price.contains(QLatin1Char('-')) && priceValue >= 5.0 && priceValue < 100.0,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(price)));
        // Doubles cannot hold most cent values exactly, so half a cent of tolerance absorbs
        // rounding while an error of one cent still fails.
        QVERIFY2(
            qAbs(amount.toDouble() - quantity * priceValue) < 0.005,
            qPrintable(
                QStringLiteral("row %1: %2 × %3 = %4").arg(row).arg(quantity).arg(price, amount)));
    }
    // Row indexes start at 0 but the code counts from 1, so index 999999 ends in 1000000.
    QCOMPARE(clearingRecord(999999)->columnText(1), QStringLiteral("QS202403151000000"));
}

void TestClearingRecords::generatesInChunks()
{
    std::vector<WQ::IBaseHpfTableDataPtr> out;
    QVector<int> reported;
    QVERIFY(generateClearingRecords(
        2500, 1000,
        [&](int done) {
            reported << done;
            return true;
        },
        out));
    // The callback gets running totals, not chunk sizes; the last chunk holds only the remaining
    // 500.
    QCOMPARE(reported, (QVector<int>{1000, 2000, 2500}));
    QCOMPARE(int(out.size()), 2500);
    QCOMPARE(out.back()->columnText(1), clearingRecord(2499)->columnText(1));
    QCOMPARE(out.front()->columnText(8), clearingRecord(0)->columnText(8));
}

void TestClearingRecords::stopsWhenCancelled()
{
    std::vector<WQ::IBaseHpfTableDataPtr> out;
    int calls = 0;
    // The callback returns true on its first call (1 < 2) and false on its second, which ends the
    // run after two chunks.
    QVERIFY(!generateClearingRecords(
        5000, 1000, [&](int) { return ++calls < 2; }, out));
    QCOMPARE(calls, 2);
    // Finished chunks stay in the list after a cancel, so only the false result tells a caller
    // that it is partial.
    QCOMPARE(int(out.size()), 2000);
}

QTEST_APPLESS_MAIN(TestClearingRecords)
#include "tst_ClearingRecords.moc"
