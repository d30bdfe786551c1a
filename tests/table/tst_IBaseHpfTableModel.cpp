// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The model, its key index and the check column's per-key states.

#include "TableFixtures.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>
#include <zuvaluation/platform/table/CStandardHpfTable.h>

#include <QtTest>

Q_DECLARE_METATYPE(Keys)

/// The model, its key index and the check column's per-key states.
class TestTableModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textRecord();
    void recordViews();
    void keySlots_data();
    void keySlots();
    void keysWithTheSameHashStayApart_data();
    void keysWithTheSameHashStayApart();
    void statesFollowKeysAcrossRefills();
    void sharedKeysShareOneBox();
};

void TestTableModel::textRecord()
{
    const WQ::CHpfTextTableData record("K1", {"", "甲\t乙", "123.45"});
    QCOMPARE(record.keyText(), QStringLiteral("K1"));
    QCOMPARE(record.textCount(), 3);
    QCOMPARE(record.columnText(0), QString());
    QCOMPARE(record.columnText(1), QStringLiteral("甲\t乙"));
    QCOMPARE(record.columnText(2), QStringLiteral("123.45"));
    QCOMPARE(record.columnText(3), QString());
    QCOMPARE(record.columnText(-1), QString());
    const QString longText(70000, QChar('x'));
    const WQ::CHpfTextTableData big(longText, {longText, "y"});
    QCOMPARE(big.keyText(), longText);
    QCOMPARE(big.columnText(0), longText);
    QCOMPARE(big.columnText(1), QStringLiteral("y"));
}

namespace {
/// A host record that makes its texts on demand: it is read through the default views.
class MadeRecord : public WQ::IBaseHpfTableData
{
public:
    QString keyText() const override { return QStringLiteral("k"); }
    QString columnText(int column) const override
    {
        return column == 1 ? QStringLiteral("第%1列").arg(column) : QString();
    }
};
} // namespace

void TestTableModel::recordViews()
{
    // The views read the same texts as the copying reads, for the packed record and for a
    // record that only makes texts.
    const WQ::CHpfTextTableData packed("K1", {"", "甲\t乙", "123.45"});
    const MadeRecord made;
    for (const WQ::IBaseHpfTableData* record : {static_cast<const WQ::IBaseHpfTableData*>(&packed),
                                                static_cast<const WQ::IBaseHpfTableData*>(&made)}) {
        QString scratch;
        QCOMPARE(record->keyView(scratch).toString(), record->keyText());
        for (int column = -1; column <= 3; ++column)
            QCOMPARE(record->columnView(column, scratch).toString(), record->columnText(column));
    }
    // The packed record's view points into the record, whose text stays put.
    QString scratch;
    const QStringView cell = packed.columnView(1, scratch);
    QVERIFY(scratch.isNull());
    QCOMPARE(cell, QStringView(u"甲\t乙"));
    const QStringView other = packed.columnView(2, scratch);
    QCOMPARE(cell, QStringView(u"甲\t乙"));
    QCOMPARE(other, QStringView(u"123.45"));
}

void TestTableModel::keySlots_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<Keys>("keys");
    // Records that build their key on each call are read through a copy that the index must
    // keep while it compares: a view of a copy already gone reads freed memory, or the next
    // record's key.
    for (const Keys built : {Keys::Kept, Keys::Built, Keys::Written}) {
        const char* const kind = built == Keys::Kept    ? ""
                                 : built == Keys::Built ? ", keys built on each call"
                                                        : ", keys written into the caller's copy";
        QTest::addRow("distinct keys are their own place%s", kind)
            << QStringList{"A", "B", "C"} << QList<int>{0, 1, 2} << 3 << built;
        QTest::addRow("a shared key points at its first record%s", kind)
            << QStringList{"A", "B", "A", "B", "C"} << QList<int>{0, 1, 0, 1, 4} << 3 << built;
        QTest::addRow("null records have no place%s", kind)
            << QStringList{kNull, "A", kNull, "A"} << QList<int>{-1, 1, -1, 1} << 1 << built;
        QTest::addRow("long shared keys%s", kind)
            << QStringList{QString(300, 'x'), QString(299, 'x') + 'y', QString(300, 'x')}
            << QList<int>{0, 1, 0} << 2 << built;
        QTest::addRow("empty%s", kind) << QStringList() << QList<int>() << 0 << built;
    }
}

void TestTableModel::keySlots()
{
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, places);
    QFETCH(Keys, keys);
    auto model = makeModel(codes, keys);
    QList<int> actual;
    for (int i = 0; i < model->dataCount(); ++i)
        actual << model->keySlot(i);
    QCOMPARE(actual, places);
    QTEST(model->keyCount(), "keyCount");
    QCOMPARE(model->keySlot(-1), -1);
    QCOMPARE(model->keySlot(codes.size()), -1);
    QVERIFY(!model->getData(-1));
    QVERIFY(!model->getData(codes.size()));
    for (int i = 0; i < codes.size(); ++i) {
        if (codes.at(i) != kNull)
            QCOMPARE(model->indexOfKey(codes.at(i)), places.at(i));
    }
    QCOMPARE(model->indexOfKey("none"), -1);
}

namespace {
// Two different keys of one length whose qHash is the same, found by a birthday search so that
// the test does not depend on Qt's hash function; the index's own hash is a bijection of
// qHash's low 32 bits (all of it on Qt 5).
uint32_t lowHash(const QString& key)
{
    return uint32_t(qHash(key));
}

QPair<QString, QString> keysWithOneHash()
{
    QHash<uint32_t, QString> seen;
    for (int i = 0;; ++i) {
        // "K" and six letters or digits, counting in base 62: every key of one length.
        static const char kSymbols[] =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        QString key(7, QLatin1Char('K'));
        for (int n = i, at = 6; at > 0; --at, n /= 62)
            key[at] = QLatin1Char(kSymbols[n % 62]);
        const uint32_t hash = lowHash(key);
        const auto found = seen.constFind(hash);
        if (found != seen.constEnd())
            return {*found, key};
        seen.insert(hash, key);
    }
}
} // namespace

void TestTableModel::keysWithTheSameHashStayApart_data()
{
    QTest::addColumn<Keys>("kind");
    QTest::newRow("keys kept in the records") << Keys::Kept;
    QTest::newRow("keys built on each call") << Keys::Built;
    QTest::newRow("keys written into the caller's copy") << Keys::Written;
}

void TestTableModel::keysWithTheSameHashStayApart()
{
    QFETCH(Keys, kind);
    const QPair<QString, QString> keys = keysWithOneHash();
    QVERIFY(keys.first != keys.second);
    QCOMPARE(lowHash(keys.first), lowHash(keys.second));
    QCOMPARE(keys.first.size(), keys.second.size());
    auto model = makeModel({keys.first, "X", keys.second, keys.first, keys.second}, kind);
    QCOMPARE(model->keyCount(), 3);
    QCOMPARE(model->indexOfKey(keys.first), 0);
    QCOMPARE(model->indexOfKey(keys.second), 2);
    QCOMPARE(model->keySlot(3), 0);
    QCOMPARE(model->keySlot(4), 2);
}

void TestTableModel::statesFollowKeysAcrossRefills()
{
    WQ::CStandardHpfTable table(1, nullptr, WQ::TableMenu_None);
    auto model = makeModel({"A", "B", "C"});
    table.setDataModel(model.get());
    auto* check = new WQ::CBaseTableColumnCheckBoxDelegate(0, &table);
    table.setColumnDelegate(0, check);
    check->setItemChecked("B", true, false);
    check->setItemEnabled("C", false, false);
    check->setItemChecked("X", true, false); // no record carries X yet
    QCOMPARE(check->checkedCount(), 1);

    // Refilled: B moved, C left, X arrived.
    model->setDatas(
        std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("X"), makeRecord("A"), makeRecord("B")});
    QVERIFY(check->recordChecked(0));
    QVERIFY(!check->recordChecked(1));
    QVERIFY(check->recordChecked(2));
    QCOMPARE(check->checkedCount(), 2);
    // A key the new records lack keeps its states for a later filling.
    QVERIFY(!check->itemEnabled("C"));

    // Another model: B keeps its check; X, which it lacks, keeps its own aside, and C comes
    // back as it left.
    auto other = makeModel({"C", "B"});
    table.setDataModel(other.get());
    QVERIFY(!check->recordEnabled(0));
    QVERIFY(check->recordChecked(1));
    QVERIFY(check->itemChecked("X"));
    QCOMPARE(check->checkedCount(), 1);

    // Refills with new keys only: the checks of the records that left wait for them.
    check->setAllRecords(true, true, true);
    other->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("D"), makeRecord("E")});
    QCOMPARE(check->checkedCount(), 0);
    other->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("B"), makeRecord("C"),
                                                          makeRecord("X"), makeRecord("D")});
    QCOMPARE(check->checkedCount(), 3);
    QVERIFY(!check->recordChecked(3));

    // Back to the defaults, a key is no longer kept; clear drops every kept state.
    check->setItemChecked("Y", true, false);
    check->setItemChecked("Y", false, false);
    check->setItemChecked("Z", true, false);
    check->clear();
    other->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("Y"), makeRecord("Z")});
    QCOMPARE(check->checkedCount(), 0);
}

void TestTableModel::sharedKeysShareOneBox()
{
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    WQ::IBaseHpfTableModel model;
    model.setColumns({"", "code"});
    model.setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{
        WQ::IBaseHpfTableDataPtr(new WQ::CHpfTextTableData("A", {"", "1"})),
        WQ::IBaseHpfTableDataPtr(new WQ::CHpfTextTableData("B", {"", "3"})),
        WQ::IBaseHpfTableDataPtr(new WQ::CHpfTextTableData("A", {"", "2"}))});
    table.setDataModel(&model);
    table.showCheck();
    table.getCheckDelegate()->setItemChecked("A", true, false);
    QCOMPARE(keysOf(table.getCheckedDatas()), (QStringList{"A", "A"}));
    QCOMPARE(table.getCheckDelegate()->checkedCount(), 1);

    // Records are visited in order: when the two records of A disagree, the later decides.
    QList<QString> first{"1"};
    table.setDatasChecked(first, 1);
    QVERIFY(!table.getCheckDelegate()->itemChecked("A"));
    QList<QString> second{"2"};
    table.setDatasChecked(second, 1);
    QVERIFY(table.getCheckDelegate()->itemChecked("A"));
}

QTEST_MAIN(TestTableModel)
#include "tst_IBaseHpfTableModel.moc"
