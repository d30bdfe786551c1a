// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table's construction, check column, model and accessors.

#include "TableFixtures.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <QAbstractSlider>
#include <QAction>
#include <QMenu>
#include <QtTest>

/// The standard table's construction, check column, model and accessors.
class TestStandardTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructionSetsTheToolkitTable();
    void accessors_data();
    void accessors();
    void getAllDatasFollowsTheRowOrder();
    void setDatasChecked_data();
    void setDatasChecked();
    void setDatasCheckedNeedsModelAndCheckColumn();
    void showCheckResetsEveryRecord();
    void nullModelKeepsThePreviousOne();
    void destroyedModelIsForgotten();
    void numberColumns_data();
    void numberColumns();
    void fixedAnswers();
};

using zuvaluation::CVStandardHpfTable;

void TestStandardTable::constructionSetsTheToolkitTable()
{
    CVStandardHpfTable table(7, nullptr);
    QCOMPARE(QString(table.metaObject()->className()),
             QStringLiteral("zuvaluation::CVStandardHpfTable"));
    QCOMPARE(table.id(), 7);
    QCOMPARE(int(table.menuFlag()), 0x1FF);
    QVERIFY(table.flag() & WQ::TableFlag_CheckFollowsSelection);
    QCOMPARE(table.verticalScrollBar()->singleStep(), 20);
    // The height is compared with the resource entry and not with a number, so a changed size in
    // the resources does not break the test.
    QCOMPARE(table.headerHeight(), utils::CSingletonT<WQ::CUiResource>::instance()->getSize(
                                       "valuation_siz_panel_table_header_height"));
    QCOMPARE(table.menuActions().size(), 1);
    QCOMPARE(table.menuActions().first()->text(), QStringLiteral("复制选中行"));
    // The check column does not exist until showCheck() is called. Until then the delegate is
    // null, and code that uses it has to test for that.
    QVERIFY(!table.getCheckDelegate());
}

// "checked" holds record keys, "selected" is a row with -1 for none. kNull stands for a null
// record, both in the codes the model is built from and in the expected answer.
void TestStandardTable::accessors_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<bool>("withCheck");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QStringList>("checkedDatas");
    QTest::addColumn<QString>("selectData");
    QTest::addColumn<QStringList>("selectDatas");

    const QStringList abc{"A", "B", "C"};
    // Without the check column getAllDatas() is empty although the model holds three records,
    // while the selected row still answers through getSelectData().
    QTest::newRow("before showCheck: no records, the selected row answers")
        << abc << true << false << QStringList() << 1 << QStringList() << QStringList() << "B"
        << QStringList{"B"};
    // Row 0 with record A is selected, yet getSelectData() gives B, the first of the checked
    // records, and A is missing from getSelectDatas().
    QTest::newRow("checked records win over the selected row")
        << abc << true << true << QStringList{"B", "C"} << 0 << abc << QStringList{"B", "C"} << "B"
        << QStringList{"B", "C"};
    QTest::newRow("nothing checked: the selected row")
        << abc << true << true << QStringList() << 2 << abc << QStringList() << "C"
        << QStringList{"C"};
    QTest::newRow("nothing checked, nothing selected")
        << abc << true << true << QStringList() << -1 << abc << QStringList() << kNull
        << QStringList();
    // The null record keeps its place in getAllDatas(), so a position in that list still matches
    // the row. The checked and selected lists hold real records.
    QTest::newRow("null records are listed by getAllDatas only")
        << QStringList{"A", kNull, "C"} << true << true << QStringList{"A", "C"} << -1
        << QStringList{"A", kNull, "C"} << QStringList{"A", "C"} << "A" << QStringList{"A", "C"};
    QTest::newRow("a selected null record gives nothing")
        << QStringList{"A", kNull, "C"} << true << true << QStringList() << 1
        << QStringList{"A", kNull, "C"} << QStringList() << kNull << QStringList();
    QTest::newRow("no model") << QStringList() << false << true << QStringList() << -1
                              << QStringList() << QStringList() << kNull << QStringList();
    QTest::newRow("no model, no check column")
        << QStringList() << false << false << QStringList() << -1 << QStringList() << QStringList()
        << kNull << QStringList();
}

void TestStandardTable::accessors()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, withModel);
    QFETCH(bool, withCheck);
    QFETCH(QStringList, checked);
    QFETCH(int, selected);

    CVStandardHpfTable table(1, nullptr);
    // The test owns the model and the table gets a bare pointer. Being declared after the table,
    // the model is destroyed first, so the table has to cope with losing it.
    auto model = makeModel(codes);
    if (withModel)
        table.setDataModel(model.get());
    if (withCheck)
        table.showCheck();
    // Checks are stored by record key, not by row. Data rows that name checked keys must also ask
    // for the check column, or the delegate used here is null.
    for (const QString& key : checked)
        table.getCheckDelegate()->setItemChecked(key, true, false);
    // Selecting by a call leaves the checks as they are, which is why a row can be selected beside
    // other checked records. Row -1 selects nothing.
    table.selectRow(selected);
    QCOMPARE(table.selectedRow(), withModel ? selected : -1);

    QTEST(keysOf(table.getAllDatas()), "all");
    QTEST(keysOf(table.getCheckedDatas()), "checkedDatas");
    QTEST(keyOf(table.getSelectData()), "selectData");
    QTEST(keysOf(table.getSelectDatas()), "selectDatas");
}

void TestStandardTable::getAllDatasFollowsTheRowOrder()
{
    CVStandardHpfTable table(1, nullptr);
    auto model = makeModel({"A", "B", "C", "D"});
    table.setDataModel(model.get());
    table.showCheck();
    // Rows 0, 1 and 2 now show D, B and A. Record C has no row any more and drops out of
    // getAllDatas().
    table.setRowOrder({3, 1, 0});
    table.getCheckDelegate()->setItemChecked("D", true, false);
    table.getCheckDelegate()->setItemChecked("A", true, false);
    QCOMPARE(keysOf(table.getAllDatas()), (QStringList{"D", "B", "A"}));
    // The checked records come back as A, D although D was checked first and stands in the higher
    // row, so callers must not expect the order of the rows or of the clicks.
    QCOMPARE(keysOf(table.getCheckedDatas()), (QStringList{"A", "D"}));
    // Checked records take precedence over the selected row, so they have to go before the row can
    // answer.
    table.getCheckDelegate()->clear();
    // Row 0 shows record D: the selected row is looked up through the row order.
    table.selectRow(0);
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("D"));
    QCOMPARE(keysOf(table.getSelectDatas()), QStringList{"D"});
}

// "values" is compared with the cell texts of "column", while "expected" lists the keys of the
// records that end up checked.
void TestStandardTable::setDatasChecked_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("codes 001 and 003")
        << QStringList{"001", "003"} << 1 << QStringList{"001", "003"};
    QTest::newRow("an empty list unchecks everything") << QStringList() << 1 << QStringList();
    // The second value is the beginning of each record's name. A prefix match would check all
    // three records instead of 001 alone.
    QTest::newRow("exact, case-sensitive")
        << QStringList{"名称001", "名称00"} << 2 << QStringList{"001"};
    QTest::newRow("a value no record has") << QStringList{"009"} << 1 << QStringList();
}

void TestStandardTable::setDatasChecked()
{
    QFETCH(QStringList, values);
    QFETCH(int, column);

    CVStandardHpfTable table(1, nullptr);
    // The null record in the middle has no cell to compare and must be passed over, with 003
    // behind it still being reached.
    auto model = makeModel({"001", "002", kNull, "003"});
    table.setDataModel(model.get());
    table.showCheck();
    WQ::CBaseTableColumnCheckBoxDelegate* check = table.getCheckDelegate();
    // Record 002 is in none of the value lists, so it must lose its check: the call replaces the
    // checks and does not add to them.
    check->setItemChecked("002", true, false);
    // One record is disabled and another hidden beforehand. The loop at the end shows that the
    // call enables and shows the records again, whether it checked them or not.
    check->setItemEnabled("003", false, false);
    check->setItemVisible("001", false, false);

    QList<QString> list = values;
    table.setDatasChecked(list, column);
    QTEST(keysOf(table.getCheckedDatas()), "expected");
    for (const QString key : {"001", "002", "003"}) {
        // The key is passed as the message because a plain failure inside the loop would not tell
        // which record it was.
        QVERIFY2(check->itemEnabled(key), qPrintable(key));
        QVERIFY2(check->itemVisible(key), qPrintable(key));
    }
}

void TestStandardTable::setDatasCheckedNeedsModelAndCheckColumn()
{
    QList<QString> values{"001"};
    CVStandardHpfTable noCheck(1, nullptr);
    auto model = makeModel({"001"});
    noCheck.setDataModel(model.get());
    // Without the check column the call does nothing, and in particular does not create the
    // column.
    noCheck.setDatasChecked(values, 1);
    QVERIFY(!noCheck.getCheckDelegate());

    CVStandardHpfTable noModel(1, nullptr);
    noModel.showCheck();
    // The check column exists here but there are no records, so the value matches nothing and no
    // key gets checked.
    noModel.setDatasChecked(values, 1);
    QVERIFY(!noModel.getCheckDelegate()->itemChecked("001"));
}

void TestStandardTable::showCheckResetsEveryRecord()
{
    CVStandardHpfTable table(1, nullptr);
    // Before any model, showCheck only creates the column.
    table.showCheck();
    WQ::CBaseTableColumnCheckBoxDelegate* check = table.getCheckDelegate();
    QVERIFY(check);
    QCOMPARE(table.columnDelegate(0), check);
    // The delegate takes any key, even with no model set. The check on B is kept when the model
    // arrives and then applies to its record B.
    check->setItemChecked("B", true, false);

    auto model = makeModel({"A", "B", "C"});
    table.setDataModel(model.get());
    QVERIFY(check->itemChecked("B"));
    check->setItemEnabled("A", false, false);
    check->setItemVisible("C", false, false);
    check->setItemChecked("X", true, false); // a key no record has

    // A second call keeps the same delegate, so pointers to it stay valid, but starts its state
    // afresh. That X is gone too shows that the whole state is dropped and not just the keys found
    // in the model.
    table.showCheck();
    QCOMPARE(table.getCheckDelegate(), check);
    QCOMPARE(keysOf(table.getCheckedDatas()), QStringList());
    QVERIFY(check->itemEnabled("A"));
    QVERIFY(check->itemVisible("C"));
    QVERIFY(!check->itemChecked("X"));
}

void TestStandardTable::nullModelKeepsThePreviousOne()
{
    CVStandardHpfTable table(1, nullptr);
    auto model = makeModel({"A", "B"});
    table.setDataModel(model.get());
    // A null model is ignored and does not detach the current one: the rows and records of the
    // first model stay in use.
    table.setDataModel(nullptr);
    QCOMPARE(table.dataModel(), model.get());
    QCOMPARE(table.rowCount(), 2);
    table.showCheck();
    QCOMPARE(keysOf(table.getAllDatas()), (QStringList{"A", "B"}));
}

void TestStandardTable::destroyedModelIsForgotten()
{
    CVStandardHpfTable table(1, nullptr);
    auto model = makeModel({"A", "B"});
    table.setDataModel(model.get());
    table.showCheck();
    // A row is selected before the model goes away, so that getSelectData() is asked with a
    // selection made on rows that no longer exist.
    table.selectRow(1);
    // The model is destroyed without telling the table through setDataModel(). From here on the
    // table must answer as if it had no records.
    model.reset();
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.getAllDatas().size(), 0);
    QVERIFY(!table.getSelectData());
    QList<QString> values{"A"};
    // Nothing is compared after this call. It has to return without touching the destroyed model
    // although the check column is there.
    table.setDatasChecked(values, 1);
}

void TestStandardTable::numberColumns_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QList<int>>("expected");
    // The answer lists column indexes, not types: columns 1, 2 and 4 carry the types 2, 6 and 4,
    // while 10 and 8 in columns 0 and 3 do not count as numbers.
    QTest::newRow("int, long long and double only")
        << QVector<int>{10, 2, 6, 8, 4} << QList<int>{1, 2, 4};
    QTest::newRow("no number column") << QVector<int>{10, 1, 8} << QList<int>();
}

void TestStandardTable::numberColumns()
{
    QFETCH(QVector<int>, types);
    CVStandardHpfTable table(1, nullptr);
    // Before a model is set there are no columns to look at, and the list is empty.
    QCOMPARE(table.getNumberCols(), QList<int>());
    WQ::IBaseHpfTableModel model;
    QStringList titles;
    for (int i = 0; i < types.size(); ++i)
        titles << QString::number(i);
    model.setColumns(titles, types);
    table.setDataModel(&model);
    QTEST(table.getNumberCols(), "expected");
}

void TestStandardTable::fixedAnswers()
{
    // These answers do not depend on the table's content: they are the same before and after a
    // model and the check column are set, and for different column ids.
    CVStandardHpfTable table(1, nullptr);
    QCOMPARE(table.getInvalidCols(), QList<int>{0});
    QCOMPARE(table.getProdIdByColumnID(5), qint64(-1));
    auto model = makeModel({"A"});
    table.setDataModel(model.get());
    table.showCheck();
    QCOMPARE(table.getInvalidCols(), QList<int>{0});
    QCOMPARE(table.getProdIdByColumnID(0), qint64(-1));
}

QTEST_MAIN(TestStandardTable)
#include "tst_CVStandardHpfTable.moc"
