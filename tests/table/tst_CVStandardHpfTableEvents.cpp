// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table's copy, Ctrl+A and check events, by calls and by the user.

#include "TableFixtures.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

/// The standard table's copy, Ctrl+A and check events, by calls and by the user.
class TestStandardTableEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void copy_data();
    void copy();
    void copyTakesADerivedClassItemText();
    void ctrlA_data();
    void ctrlA();
    void event33();
    void event47_data();
    void event47();
    void event48_data();
    void event48();
    void otherEventsGoToTheToolkit();
    void checksFollowTheRowOrder();
    void userClicksInTheCheckColumn();
    void disabledBoxIgnoresClicks();
};

namespace {

// A copy of one handleEvent() call. The int is read when the event arrives, because the pointer
// may refer to a local variable of the sender that is gone by the time a test looks at it.
struct SeenEvent
{
    int id;
    int p1;
    int p2;
    QString text;
    int value; ///< the int behind data; -1 for none
};

// The standard table with its event entry open to the test; it remembers what arrives.
class ProbeTable : public zuvaluation::CVStandardHpfTable
{
public:
    ProbeTable()
        : zuvaluation::CVStandardHpfTable(1, nullptr)
    {
    }
    // Events sent by the toolkit for mouse and keys and direct calls from a test both pass through
    // here. The call is noted first and then handed on unchanged, so the table behaves as it does
    // without the probe. Data is read as an int for whatever id arrives.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        seen.append(SeenEvent{id, p1, p2, text, data ? *static_cast<int*>(data) : -1});
        return zuvaluation::CVStandardHpfTable::handleEvent(id, p1, p2, text, data);
    }
    QVector<SeenEvent> seen;
};

// Five records whose index equals their row: row 3 is D, and row 5 is the first one outside.
const QStringList kFive{"A", "B", "C", "D", "E"};

QStringList checkedKeys(zuvaluation::CVStandardHpfTable& table)
{
    return keysOf(table.getCheckedDatas());
}

// Needs showCheck() to have been called on the table, because the delegate is used without a null
// test.
void checkKeys(zuvaluation::CVStandardHpfTable& table, const QStringList& keys)
{
    for (const QString& key : keys)
        table.getCheckDelegate()->setItemChecked(key, true, false);
}

QAction* copyAction(zuvaluation::CVStandardHpfTable& table)
{
    // The menu is asked for at a point just below the header, where the rows are. It is deleted on
    // return, which leaves the action alive because it is not the menu's child.
    std::unique_ptr<QMenu> menu(table.createContextMenu(QPoint(5, table.headerHeight() + 5)));
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("复制选中行"))
            return action; // owned by the table
    }
    return nullptr;
}

// Puts an empty cell in front, because column 0 is the check column. The first text given here
// therefore lands in column 1.
WQ::IBaseHpfTableDataPtr textRecord(const QString& key, const QStringList& cells)
{
    return WQ::IBaseHpfTableDataPtr(new WQ::CHpfTextTableData(key, QStringList{QString()} + cells));
}

} // namespace

// "rows" are selected in the order given, "hidden" holds column ids, and "moveLastFirst" puts
// column 3 in front of the other data columns.
void TestStandardTableEvents::copy_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<bool>("moveLastFirst");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no selection empties the clipboard")
        << QList<int>() << QList<int>{0} << false << "";
    QTest::newRow("one row, one visible column")
        << QList<int>{1} << QList<int>{0, 2, 3} << false << "a1\n";
    QTest::newRow("hidden columns are left out")
        << QList<int>{0, 2} << QList<int>{0, 2} << false << "a0\tc0\na2\tc2\n";
    // The check column has no text, so it adds an empty cell, seen as the tab at the start of the
    // line.
    QTest::newRow("the visible check column takes part")
        << QList<int>{0} << QList<int>() << false << "\ta0\tb0\tc0\n";
    // Moving column 3 to position 1 gives the display order 0, 3, 1, 2. With column 0 hidden, C is
    // copied before A and B.
    QTest::newRow("columns in display order")
        << QList<int>{0} << QList<int>{0} << true << "c0\ta0\tb0\n";
    // The cells of r3 need quoting for three different reasons. The middle one also has its own
    // quotes doubled, which is why it begins with three of them.
    QTest::newRow("tabs, line feeds and a leading quote are quoted")
        << QList<int>{3} << QList<int>{0} << false << "\"x\ty\"\t\"\"\"q\"\" r\"\t\"line\nnext\"\n";
    QTest::newRow("rows in ascending order, every row ends the same")
        << QList<int>{2, 0} << QList<int>{0, 2, 3} << false << "a0\na2\n";
}

void TestStandardTableEvents::copy()
{
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, hidden);
    QFETCH(bool, moveLastFirst);

    WQ::IBaseHpfTableModel model;
    model.setColumns({"", "A", "B", "C"});
    model.setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{
        textRecord("r0", {"a0", "b0", "c0"}), textRecord("r1", {"a1", "b1", "c1"}),
        textRecord("r2", {"a2", "b2", "c2"}), textRecord("r3", {"x\ty", "\"q\" r", "line\nnext"})});
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    table.showCheck();
    for (int id : hidden)
        table.setColumnVisible(id, false);
    if (moveLastFirst)
        table.moveColumn(3, 1);
    // The last argument keeps what is already selected, so rows 2 and 0 add up to one selection
    // instead of the second replacing the first.
    for (int row : rows)
        table.selectRows(row, row, true);

    // A known text is put in first. Without it the case with no selection could pass just because
    // the clipboard was empty, and not because the copy emptied it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QAction* action = copyAction(table);
    QVERIFY(action);
    action->trigger();
    QTEST(QGuiApplication::clipboard()->text(), "expected");
}

void TestStandardTableEvents::copyTakesADerivedClassItemText()
{
    // A host class that shows other texts than the records' copies what it shows.
    class ShownTable : public zuvaluation::CVStandardHpfTable
    {
    public:
        ShownTable()
            : CVStandardHpfTable(1, nullptr)
        {
        }
        // The copy asks this virtual method for the text of each cell, so wrapping the base text
        // in angle brackets shows in the clipboard whether the override was used.
        QString itemText(int row, int columnId) const override
        {
            return QStringLiteral("<%1>").arg(CVStandardHpfTable::itemText(row, columnId));
        }
    };
    WQ::IBaseHpfTableModel model;
    model.setColumns({"", "A", "B"});
    // The record of row 1 is null. The copy must still write a line for it, with as many cells as
    // the others, so that the pasted rows keep their positions.
    model.setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{textRecord("r0", {"a0", "b0"}),
                                                         WQ::IBaseHpfTableDataPtr(),
                                                         textRecord("r2", {"a2", "b2"})});
    ShownTable table;
    table.setDataModel(&model);
    table.setColumnVisible(0, false);
    table.selectRows(0, 2, false);
    copyAction(table)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("<a0>\t<b0>\n<>\t<>\n<a2>\t<b2>\n"));

    // The table itself copies the records' texts; a null record gives empty cells.
    zuvaluation::CVStandardHpfTable plain(1, nullptr);
    plain.setDataModel(&model);
    plain.setColumnVisible(0, false);
    plain.selectRows(0, 2, false);
    copyAction(plain)->trigger();
    // The null record's line is a lone tab: two empty cells with their separator.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a0\tb0\n\t\na2\tb2\n"));
}

// "modifiers" are stored as an int and turned back into key modifiers by the test. "selected" is
// the number of selected rows, which differs from the number of checked records.
void TestStandardTableEvents::ctrlA_data()
{
    QTest::addColumn<bool>("withCheck");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<long long>("selected");

    // Four rows get selected but three records checked, because the row of the null record can be
    // selected and has no record to check.
    QTest::newRow("Ctrl+A checks every record and the toolkit selects every row")
        << true << int(Qt::ControlModifier) << QStringList{"A", "B", "D"} << 4LL;
    // The count of 1 is the row the test selects beforehand: with an extra modifier the key
    // changes neither the selection nor the checks.
    QTest::newRow("Ctrl+Shift+A checks nothing")
        << true << int(Qt::ControlModifier | Qt::ShiftModifier) << QStringList() << 1LL;
    QTest::newRow("Ctrl+Alt+A checks nothing")
        << true << int(Qt::ControlModifier | Qt::AltModifier) << QStringList() << 1LL;
    QTest::newRow("without check column only the toolkit acts")
        << false << int(Qt::ControlModifier) << QStringList() << 4LL;
}

void TestStandardTableEvents::ctrlA()
{
    QFETCH(bool, withCheck);
    QFETCH(int, modifiers);

    ProbeTable table;
    auto model = makeModel({"A", "B", kNull, "D"});
    table.setDataModel(model.get());
    if (withCheck) {
        table.showCheck();
        // One record is disabled and one hidden, to show at the end that Ctrl+A checks them
        // regardless and makes them enabled and visible again.
        table.getCheckDelegate()->setItemEnabled("B", false, false);
        table.getCheckDelegate()->setItemVisible("D", false, false);
    }
    table.selectRow(1);
    QTest::keyClick(&table, Qt::Key_A, Qt::KeyboardModifiers(modifiers));
    QTEST(table.selectedCount(), "selected");
    // Without the check column there is no delegate, and the lines below would use a null pointer.
    if (!withCheck)
        return;
    QTEST(checkedKeys(table), "checked");
    if (modifiers == Qt::ControlModifier) {
        QVERIFY(table.getCheckDelegate()->itemEnabled("B"));
        QVERIFY(table.getCheckDelegate()->itemVisible("D"));
    }
}

void TestStandardTableEvents::event33()
{
    ProbeTable table;
    auto model = makeModel(kFive);
    table.setDataModel(model.get());
    table.showCheck();
    QSignalSpy passed(&table, &WQ::CBaseHighPerformanceTable::sigCheckEvent);

    // The event switches between two states: the first call checks all records, the second
    // unchecks them. The signal count of 0 afterwards shows that the table handles p2 = 0 itself
    // and does not pass the event on.
    QVERIFY(table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr));
    QCOMPARE(checkedKeys(table), kFive);
    QVERIFY(table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr));
    QCOMPARE(checkedKeys(table), QStringList());
    QCOMPARE(passed.count(), 0);

    // p2 other than 0 is the toolkit's.
    QVERIFY(table.handleEvent(WQ::Event::TableCheckAll, 0, 1, QString(), nullptr));
    QCOMPARE(checkedKeys(table), QStringList());
    QCOMPARE(passed.count(), 1);

    // Ctrl+A leaves the column's state alone: the next 33 still checks all, the one after
    // unchecks all.
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr);
    QCOMPARE(checkedKeys(table), kFive);
    // The remembered state is not worked out from the checks. After "all checked", with B alone
    // left checked, the next event still unchecks instead of completing the set.
    QList<QString> some{"B"};
    table.setDatasChecked(some, 1);
    table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr);
    QCOMPARE(checkedKeys(table), QStringList());

    // showCheck starts over with "not all checked".
    table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr);
    // Without this reset the state would still be "all checked" from the line before, and the next
    // event would leave nothing checked.
    table.showCheck();
    table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr);
    QCOMPARE(checkedKeys(table), kFive);

    // Without a model the event is still taken, and nothing else happens.
    ProbeTable empty;
    QSignalSpy emptyPassed(&empty, &WQ::CBaseHighPerformanceTable::sigCheckEvent);
    // This table has no check column either, so the event must be answered without using the
    // delegate or the model.
    QVERIFY(empty.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr));
    QCOMPARE(emptyPassed.count(), 0);
}

// "value" is the int that data points to, "p2" the row and "text" the mode. The test's table has
// six rows: A to E and a null record in row 5.
void TestStandardTableEvents::event47_data()
{
    QTest::addColumn<int>("value"); // -1: null data
    QTest::addColumn<int>("p2");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("text 0: the row alone")
        << 1 << 3 << "0" << QStringList{"A", "E"} << QStringList{"D"};
    // D is added while A stays, unlike text 0 above, where the checks on A and E are dropped.
    QTest::newRow("text 1: the row flips, the others stay")
        << 1 << 3 << "1" << QStringList{"A"} << QStringList{"A", "D"};
    QTest::newRow("text 1 on a checked row unchecks it")
        << 1 << 3 << "1" << QStringList{"A", "D"} << QStringList{"A"};
    QTest::newRow("a text that is no number reads as 0")
        << 1 << 1 << "x" << QStringList{"A"} << QStringList{"B"};
    // The 7 behind data works like the 1 of the other rows: what matters is that it is not 0.
    QTest::newRow("an empty text reads as 0")
        << 7 << 1 << "" << QStringList{"A"} << QStringList{"B"};
    QTest::newRow("data pointing to 0 changes nothing")
        << 0 << 3 << "0" << QStringList{"A"} << QStringList{"A"};
    QTest::newRow("null data changes nothing")
        << -1 << 3 << "0" << QStringList{"A"} << QStringList{"A"};
    // Rows 0 to 5 exist, so 6 is the first one past the end.
    QTest::newRow("the row count is outside")
        << 1 << 6 << "0" << QStringList{"A"} << QStringList{"A"};
    QTest::newRow("a negative row is outside")
        << 1 << -1 << "1" << QStringList{"A"} << QStringList{"A"};
    // Row 5 exists but has no record. The other checks are cleared all the same, which leaves
    // none.
    QTest::newRow("a null record's row: all unchecked, none checked")
        << 1 << 5 << "0" << QStringList{"A"} << QStringList();
}

void TestStandardTableEvents::event47()
{
    QFETCH(int, value);
    QFETCH(int, p2);
    QFETCH(QString, text);
    QFETCH(QStringList, before);

    ProbeTable table;
    auto model = makeModel(kFive + QStringList{kNull});
    table.setDataModel(model.get());
    table.showCheck();
    checkKeys(table, before);
    // D is disabled first, so the end of the test can show that an event changing the checks
    // through row 3 enables it again.
    table.getCheckDelegate()->setItemEnabled("D", false, false);
    QSignalSpy passed(&table, &WQ::CBaseHighPerformanceTable::sigCheckEvent);

    int flag = value;
    // The event carries a pointer to the local flag, which lives until the call returns. A
    // negative value stands for a null pointer.
    QVERIFY(table.handleEvent(WQ::Event::TableCheckRow, 0, p2, text, value < 0 ? nullptr : &flag));
    QTEST(checkedKeys(table), "after");
    // The event goes on to the toolkit once in each case, even when the checks stay as they were.
    // This differs from checking all with p2 = 0, which is not passed on.
    QCOMPARE(passed.count(), 1);
    QFETCH(QStringList, after);
    // The condition picks the cases in which the event did change the checks through D's row,
    // unchecking included. Where data is 0 or null, nothing about D is asserted.
    if (after != before && p2 == 3)
        QVERIFY(table.getCheckDelegate()->itemEnabled("D"));
}

// Text 0 copies the selection into the checks and makes no use of p2. Text 1 flips the record of
// row p2 and leaves the selection out of it.
void TestStandardTableEvents::event48_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("p2");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // Rows 1 and 4 are selected, so B and E replace the check on A.
    QTest::newRow("text 0: the checks follow the selection")
        << "0" << 1 << QList<int>{1, 4} << QStringList{"A"} << QStringList{"B", "E"};
    QTest::newRow("text 0, nothing selected: all unchecked")
        << "0" << 1 << QList<int>() << QStringList{"A", "C"} << QStringList();
    // Row 4 is selected but E does not get checked: with text 1 the row in p2 counts, and C joins
    // A.
    QTest::newRow("text 1 toggles row p2 only")
        << "1" << 2 << QList<int>{4} << QStringList{"A"} << QStringList{"A", "C"};
    // With five records the rows end at 4, so a p2 of 5 is already outside.
    QTest::newRow("text 1, p2 the row count: nothing changes")
        << "1" << 5 << QList<int>{1} << QStringList{"A"} << QStringList{"A"};
    QTest::newRow("text 1, negative p2: nothing changes")
        << "1" << -1 << QList<int>{1} << QStringList{"A"} << QStringList{"A"};
}

void TestStandardTableEvents::event48()
{
    QFETCH(QString, text);
    QFETCH(int, p2);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, before);

    ProbeTable table;
    auto model = makeModel(kFive);
    table.setDataModel(model.get());
    table.showCheck();
    checkKeys(table, before);
    // Selecting by calls sends no change to the checks, so the keys set above are still in place
    // when the event arrives.
    for (int row : selected)
        table.selectRows(row, row, true);
    QSignalSpy passed(&table, &WQ::CBaseHighPerformanceTable::sigCheckEvent);

    QVERIFY(table.handleEvent(WQ::Event::TableCheckSelection, 0, p2, text, nullptr));
    QTEST(checkedKeys(table), "after");
    QCOMPARE(passed.count(), 1);
    // The first argument of the signal is the event's id, passed on unchanged.
    QCOMPARE(passed.first().at(0).toInt(), 48);
}

void TestStandardTableEvents::otherEventsGoToTheToolkit()
{
    ProbeTable table;
    auto model = makeModel(kFive);
    table.setDataModel(model.get());
    QSignalSpy passed(&table, &WQ::CBaseHighPerformanceTable::sigCheckEvent);
    // Without the check column 47 and 48 only reach the toolkit.
    int one = 1;
    // The return value is true although no record can be checked: the toolkit takes the event, and
    // its signal confirms it got there.
    QVERIFY(table.handleEvent(WQ::Event::TableCheckRow, 0, 1, "0", &one));
    QVERIFY(table.handleEvent(WQ::Event::TableCheckSelection, 0, 1, "0", nullptr));
    QCOMPARE(passed.count(), 2);
    // The toolkit takes no other id.
    QVERIFY(!table.handleEvent(WQ::Event::ButtonClicked, 0, 0, QString(), nullptr));
    QCOMPARE(passed.count(), 2);
}

void TestStandardTableEvents::checksFollowTheRowOrder()
{
    // Rows that show other records than their own index: events name rows, and the record
    // checked is the one the row shows.
    ProbeTable table;
    auto model = makeModel(kFive);
    table.setDataModel(model.get());
    table.showCheck();
    // Rows 0, 1 and 2 show the records E, C and A. B and D have no row.
    table.setRowOrder({4, 2, 0});
    int one = 1;
    // Row 0 shows E, so E is checked. Using the row as a record index would check A.
    table.handleEvent(WQ::Event::TableCheckRow, 0, 0, "1", &one);
    QCOMPARE(checkedKeys(table), QStringList{"E"});
    // Rows 1 and 2 show C and A. Text 0 then makes the checks equal to these two, and E loses its
    // check.
    table.selectRows(1, 2, false);
    table.handleEvent(WQ::Event::TableCheckSelection, 0, 2, "0", nullptr);
    QCOMPARE(checkedKeys(table), (QStringList{"A", "C"}));
    // Row 1 shows C, which is checked and so gets unchecked, leaving A.
    table.handleEvent(WQ::Event::TableCheckSelection, 0, 1, "1", nullptr);
    QCOMPARE(checkedKeys(table), QStringList{"A"});
    // Row 3 does not exist here, although the model holds a record 3.
    table.handleEvent(WQ::Event::TableCheckRow, 0, 3, "1", &one);
    QCOMPARE(checkedKeys(table), QStringList{"A"});

    // Rows 1 and 2 are still selected from above. The copy lists C before A, in row order and not
    // in record order, and each line starts with the empty cell of the check column.
    QGuiApplication::clipboard()->clear();
    copyAction(table)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("\tC\t名称C\t1.00\n\tA\t名称A\t1.00\n"));
}

void TestStandardTableEvents::userClicksInTheCheckColumn()
{
    ProbeTable table;
    auto model = makeModel(kFive);
    table.setDataModel(model.get());
    table.showCheck();
    // Room for the header and six rows, one more than there are, so that the five rows are in view
    // and can be clicked.
    table.resize(500, table.headerHeight() + 6 * table.rowHeight());
    table.show();
    // The clicks below use positions taken from the shown table, so the window has to be exposed
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Two spots in the same check cell: its centre, which hits the box, and a point two pixels in
    // from the corner, which misses it. The table treats the two kinds of click differently.
    auto box = [&](int row) { return table.cellRect(row, 0).center(); };
    auto beside = [&](int row) { return table.cellRect(row, 0).topLeft() + QPoint(2, 2); };

    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, box(2));
    // A click on the box sends one event and no selection event with it. The row stays unselected,
    // as the count of 0 below shows.
    QCOMPARE(table.seen.size(), 1);
    const SeenEvent e = table.seen.first();
    QCOMPARE(e.id, WQ::Event::TableCheckRow);
    QCOMPARE(e.p2, 2);
    QCOMPARE(e.text, QStringLiteral("1"));
    QCOMPARE(e.value, 1);
    QCOMPARE(checkedKeys(table), QStringList{"C"});
    QCOMPARE(table.selectedCount(), 0LL);
    // The click on row 4 checks E and the second one on row 2 unchecks C, so box clicks flip
    // single records and leave the others alone.
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, box(4));
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, box(2));
    QCOMPARE(checkedKeys(table), QStringList{"E"});

    table.seen.clear();
    // E is already checked at this point. The first header click still checks all records, because
    // checks made in the rows do not count as "all checked", and the second click clears them.
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.headerRect(0).center());
    QCOMPARE(checkedKeys(table), kFive);
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.headerRect(0).center());
    QCOMPARE(checkedKeys(table), QStringList());
    QCOMPARE(table.seen.size(), 2);
    QCOMPARE(table.seen.at(0).id, WQ::Event::TableCheckAll);
    QCOMPARE(table.seen.at(0).p2, 0);

    // Beside the box the click selects the row, and the checks follow.
    table.seen.clear();
    // Text 0 comes with a plain click: the row becomes the selection and its record the one
    // checked.
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, beside(1));
    QCOMPARE(table.seen.size(), 1);
    QCOMPARE(table.seen.first().id, WQ::Event::TableCheckSelection);
    QCOMPARE(table.seen.first().p2, 1);
    QCOMPARE(table.seen.first().text, QStringLiteral("0"));
    QCOMPARE(checkedKeys(table), QStringList{"B"});
    QCOMPARE(table.selectedRow(), 1);

    // With the checks following the selection, clicks in any column count.
    QTest::mouseClick(&table, Qt::LeftButton, Qt::ControlModifier, table.cellRect(3, 2).center());
    // Ctrl turns the click into text 1, which flips D and leaves the check on B.
    QCOMPARE(table.seen.last().text, QStringLiteral("1"));
    QCOMPARE(checkedKeys(table), (QStringList{"B", "D"}));
    // The range runs from row 3, the last row clicked, to row 4. It replaces the earlier
    // selection, so B is unchecked.
    QTest::mouseClick(&table, Qt::LeftButton, Qt::ShiftModifier, table.cellRect(4, 2).center());
    QCOMPARE(checkedKeys(table), (QStringList{"D", "E"}));
    QCOMPARE(keysOf(table.getSelectDatas()), (QStringList{"D", "E"}));

    // Keys move the selection and the checks with it.
    QTest::keyClick(&table, Qt::Key_Up);
    QCOMPARE(checkedKeys(table), QStringList{"D"});
}

void TestStandardTableEvents::disabledBoxIgnoresClicks()
{
    ProbeTable table;
    auto model = makeModel(kFive);
    table.setDataModel(model.get());
    table.showCheck();
    // C's box is disabled and D's is hidden. The two clicks below show that the table tells these
    // states apart.
    table.getCheckDelegate()->setItemEnabled("C", false, false);
    table.getCheckDelegate()->setItemVisible("D", false, false);
    table.resize(500, table.headerHeight() + 6 * table.rowHeight());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.cellRect(2, 0).center());
    QCOMPARE(table.seen.size(), 1);
    QCOMPARE(table.seen.first().id, WQ::Event::TableCheckRow);
    // The click on a disabled box still sends the row event, but with 0 behind data, which makes
    // the handler leave the checks alone. The row is not selected either.
    QCOMPARE(table.seen.first().value, 0);
    QCOMPARE(checkedKeys(table), QStringList());
    QCOMPARE(table.selectedCount(), 0LL);

    // A hidden box is not there: the click selects the row, which checks it and shows its box.
    QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.cellRect(3, 0).center());
    // Row 3 answers like a click beside a box: a selection event, not a row event.
    QCOMPARE(table.seen.last().id, WQ::Event::TableCheckSelection);
    QCOMPARE(checkedKeys(table), QStringList{"D"});
    QVERIFY(table.getCheckDelegate()->itemVisible("D"));
}

QTEST_MAIN(TestStandardTableEvents)
#include "tst_CVStandardHpfTableEvents.moc"
