// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CRowSelection.h>

#include <QtTest>

/// The selection ranges.
class TestRowSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void operations_data();
    void operations();
};

namespace {
// Operations written as text: "o5" select only 5, "s2:4" set range, "a2:4" add range,
// "r2:4" remove range, "t3" toggle, "u4" truncate to 4 rows.
void apply(WQ::CRowSelection& selection, const QString& op)
{
    // The first character picks the operation and the rest is split at the colon. A minus sign
    // stays with its number: "a-3:-1" gives the bounds -3 and -1.
    const QChar kind = op.at(0);
    const QStringList bounds = op.mid(1).split(':');
    const int a = bounds.at(0).toInt();
    // Without a colon the second bound repeats the first, so a range operation given one number
    // covers one row.
    const int b = bounds.size() > 1 ? bounds.at(1).toInt() : a;
    if (kind == 'o')
        selection.selectOnly(a);
    else if (kind == 's')
        selection.setRange(a, b);
    else if (kind == 'a')
        selection.addRange(a, b);
    else if (kind == 'r')
        selection.removeRange(a, b);
    else if (kind == 't')
        selection.toggle(a);
    else if (kind == 'u')
        selection.truncate(a);
}

// Writes the ranges in the order the selection holds them, a range of one row as a single number.
// Comparing this text checks the merging too: "1-3 4-6" and "1-6" hold the same rows but differ as
// text.
QString rangesOf(const WQ::CRowSelection& selection)
{
    QStringList parts;
    for (const auto& r : selection.ranges())
        parts << (r.first == r.second ? QString::number(r.first)
                                      : QStringLiteral("%1-%2").arg(r.first).arg(r.second));
    return parts.join(' ');
}
} // namespace

void TestRowSelection::operations_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("count");

    QTest::newRow("only one row") << QStringList{"s1:9", "o5"} << "5" << 1;
    QTest::newRow("range in either order") << QStringList{"s9:3"} << "3-9" << 7;
    // Both ends belong to a range. Rows 3 and 4 are neighbours, so no gap is left and one range
    // must remain.
    QTest::newRow("touching ranges merge") << QStringList{"a1:3", "a4:6"} << "1-6" << 6;
    QTest::newRow("a range bridging two merges all")
        << QStringList{"a1:2", "a8:9", "a3:7"} << "1-9" << 9;
    QTest::newRow("disjoint ranges stay apart") << QStringList{"a1:2", "a5:6"} << "1-2 5-6" << 4;
    QTest::newRow("toggle splits a range") << QStringList{"s1:5", "t3"} << "1-2 4-5" << 4;
    QTest::newRow("toggle joins again") << QStringList{"s1:5", "t3", "t3"} << "1-5" << 5;
    // The removal cuts 0-4 down to 0-2 and 6-9 down to 8-9, which leaves 3 + 2 = 5 rows.
    QTest::newRow("remove across ranges") << QStringList{"a0:4", "a6:9", "r3:7"} << "0-2 8-9" << 5;
    // The argument is a row count, not a last row: with 5 rows, 0 to 4 stay and the range starting
    // at 6 goes as a whole.
    QTest::newRow("truncate drops rows at and past the count")
        << QStringList{"a0:4", "a6:9", "u5"} << "0-4" << 5;
    QTest::newRow("negative rows are ignored") << QStringList{"a-3:-1", "t-1"} << "" << 0;
    QTest::newRow("a million rows are one range")
        << QStringList{"s0:999999"} << "0-999999" << 1000000;
}

void TestRowSelection::operations()
{
    QFETCH(QStringList, ops);
    WQ::CRowSelection selection;
    for (const QString& op : ops)
        apply(selection, op);
    QTEST(rangesOf(selection), "ranges");
    QFETCH(int, count);
    QCOMPARE(selection.count(), static_cast<long long>(count));
    // Larger selections are not expanded into a set with one entry per row, which keeps the
    // million-row case cheap. The empty one is skipped because reading the first element of an
    // empty set is undefined.
    if (count > 0 && count < 100) {
        const std::set<int> rows = selection.rows();
        QCOMPARE(int(rows.size()), count);
        for (int row : rows)
            QVERIFY(selection.contains(row));
        // std::set is sorted, so its first element is the lowest selected row.
        QCOMPARE(selection.first(), *rows.begin());
    }
}

QTEST_APPLESS_MAIN(TestRowSelection)
#include "tst_CRowSelection.moc"
