// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table as a screen reader sees it: a table with column headers from the column
// titles, cells with the records' texts, the check column as checkable cells, and events when
// the rows, the selection or a check change.

#include "../table/TableFixtures.h"
#include "AccessibilityProbe.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <QAccessible>
#include <QtTest>

using zuvaluation::CVStandardHpfTable;

// Builds its own three-record table in nearly every slot and asks it through Qt's accessible
// interfaces rather than by looking at pixels. Where events matter, the slot keeps an
// AccessibilityProbe, clears it or makes a new one just before the action, acts, and then searches
// the collected events. Interfaces are often taken before a change and asked again after it, so
// the tests also hold the table to keeping them usable.
class TestTableAccessible : public QObject
{
    Q_OBJECT

private:
    // The model is declared before the table, so it is destroyed after it: the table holds a plain
    // pointer to the model and does not outlive it.
    struct Fixture
    {
        std::unique_ptr<WQ::IBaseHpfTableModel> model = makeModel({"001", "002", "003"});
        CVStandardHpfTable table{7, nullptr};
        Fixture()
        {
            table.setDataModel(model.get());
            // Puts the check column at place 0. The tests therefore count four columns: check,
            // code, name and amount at places 0 to 3.
            table.showCheck();
            // The size and the shown window give the cells the geometry that the rect() and
            // childAt() checks work with.
            table.resize(500, 200);
            table.show();
        }
        // Null when the table has no accessible interface or that interface is no table. The
        // const_cast is there because Qt's query takes a non-const object.
        QAccessibleTableInterface* iface() const
        {
            QAccessibleInterface* i =
                QAccessible::queryAccessibleInterface(const_cast<CVStandardHpfTable*>(&table));
            return i ? i->tableInterface() : nullptr;
        }
        // Asks the table itself which records are checked, so a test can compare what was
        // announced with what really happened.
        QStringList checkedKeys() { return keysOf(table.getCheckedDatas()); }
    };

    // Picks the events that say a check changed on this table. A Qt state change event carries the
    // states that changed, not their new values, so unchecking a row would match as well; which
    // box it was is in the event's child index.
    static QList<AccessibilityProbe::Event> checkEvents(const AccessibilityProbe& probe,
                                                        QObject* table)
    {
        QList<AccessibilityProbe::Event> found;
        for (const AccessibilityProbe::Event& e : probe.events())
            if (e.type == QAccessible::StateChanged && e.object == table && e.changed.checked)
                found.append(e);
        return found;
    }

private Q_SLOTS:
    // Qt Test runs no test function after a skip in initTestCase, so this one skip covers the
    // whole class.
    void initTestCase()
    {
        // Lives until the slot returns, so isActive() is asked while a probe exists.
        AccessibilityProbe probe;
        if (!AccessibilityProbe::isActive())
            QSKIP("this platform has no accessibility to switch on");
    }

    // Two ways of counting meet here: rowCount() and cellAt() leave the header row out, while
    // child indexes include it.
    void tableHasHeadersCellsAndRows()
    {
        Fixture f;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&f.table);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* t = f.iface();
        QVERIFY(t);
        QCOMPARE(t->rowCount(), 3);
        // Three data columns and the check column. With the header row that makes (3 + 1) * 4 = 16
        // children below.
        QCOMPARE(t->columnCount(), 4);
        // Header row first, then the rows.
        QCOMPARE(table->childCount(), 16);
        const QStringList headers = {QStringLiteral("选择"), QStringLiteral("编号"),
                                     QStringLiteral("名称"), QStringLiteral("金额")};
        for (int c = 0; c < 4; ++c) {
            QAccessibleInterface* header = table->child(c);
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            QCOMPARE(header->text(QAccessible::Name), headers.at(c));
            QCOMPARE(header->parent(), table);
        }
        // Row 1 is the second record, since rows count from 0 without the header.
        QAccessibleInterface* cell = t->cellAt(1, 2);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("名称002"));
        // The header row takes children 0 to 3 and row 0 takes 4 to 7, so row 1, column 2 is child
        // 10.
        QCOMPARE(table->indexOfChild(cell), 2 * 4 + 2);
        QAccessibleTableCellInterface* ci = cell->tableCellInterface();
        QVERIFY(ci);
        QCOMPARE(ci->rowIndex(), 1);
        QCOMPARE(ci->columnIndex(), 2);
        QCOMPARE(ci->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("名称"));
        // A point inside the cell finds it again.
        const QRect r = cell->rect();
        // The centre of an empty rectangle would make the lookup below meaningless.
        QVERIFY(!r.isEmpty());
        // Both sides are in screen coordinates, and the comparison is by pointer: the table has to
        // hand out the same interface object for the same cell.
        QCOMPARE(table->childAt(r.center().x(), r.center().y()), cell);
        // The record-less places answer nothing.
        QVERIFY(!t->cellAt(3, 0));
        // Each of the two calls goes one past the end in one direction: valid rows are 0 to 2 and
        // valid columns 0 to 3.
        QVERIFY(!t->cellAt(0, 4));
    }

    // Accessible columns count the visible ones only. With the name column hidden, the amount
    // moves from place 3 to place 2 and its title moves with it.
    void hiddenColumnIsNotACell()
    {
        Fixture f;
        f.table.setColumnVisible(2, false);
        QAccessibleTableInterface* t = f.iface();
        QCOMPARE(t->columnCount(), 3);
        QCOMPARE(t->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("1.00"));
        QCOMPARE(t->columnDescription(2), QStringLiteral("金额"));
    }

    void checkColumnCellsAreCheckable()
    {
        Fixture f;
        QAccessibleTableInterface* t = f.iface();
        // Kept across the change below: the same interface must report the new state without being
        // fetched again.
        QAccessibleInterface* box = t->cellAt(0, 0);
        QVERIFY(box->state().checkable);
        QVERIFY(!box->state().checked);
        QVERIFY(!t->cellAt(0, 1)->state().checkable);

        QList<QString> values{QStringLiteral("001")};
        f.table.setDatasChecked(values, 1);
        QVERIFY(box->state().checked);
        QVERIFY(!t->cellAt(1, 0)->state().checked);
        // The header box is mixed while some rows are checked.
        QVERIFY(f.iface()->cellAt(0, 0));
        // Children start with the header row, so child 0 is the header of the check column. With
        // one of three records checked it is neither checked nor unchecked.
        QAccessibleInterface* header = QAccessible::queryAccessibleInterface(&f.table)->child(0);
        QVERIFY(header->state().checkable);
        QVERIFY(header->state().checkStateMixed);
    }

    void toggleActionChecksLikeAClickAndIsTold()
    {
        Fixture f;
        AccessibilityProbe probe;
        QAccessibleInterface* box = f.iface()->cellAt(1, 0);
        QVERIFY(box->actionInterface());
        QVERIFY(box->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        // Drops what arrived before the action, so the single event expected below is the toggle's
        // own.
        probe.clear();
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(f.checkedKeys(), QStringList{"002"});
        QVERIFY(box->state().checked);
        const QList<AccessibilityProbe::Event> events = checkEvents(probe, &f.table);
        QCOMPARE(events.size(), 1);
        // Four header children, four for row 0, then column 0 of row 1: child 8.
        QCOMPARE(events.first().child, 1 * 4 + 4 + 0);
    }

    void everyCheckChangeIsTold_data()
    {
        QTest::addColumn<QString>("how");
        // An empty list stands for a change of all records, which the test judges by other rules
        // than a list of single boxes.
        QTest::addColumn<QList<int>>("children");
        // Row r's box is child (r + 1) * 4.
        QTest::newRow("setDatasChecked checks two records") << "set" << QList<int>{4, 12};
        QTest::newRow("Ctrl+A checks every record") << "ctrl+a" << QList<int>{};
        QTest::newRow("the header box checks every record") << "header" << QList<int>{};
    }

    // Makes the change in the way the row names, then compares the announcements. A listed set of
    // boxes must be told one by one and in order; a change of all records may also be told as one
    // event for the column.
    void everyCheckChangeIsTold()
    {
        QFETCH(QString, how);
        QFETCH(QList<int>, children);
        Fixture f;
        AccessibilityProbe probe;
        probe.clear();
        if (how == "set") {
            QList<QString> values{QStringLiteral("001"), QStringLiteral("003")};
            f.table.setDatasChecked(values, 1);
        } else if (how == "ctrl+a") {
            // The key goes straight to the table widget, so this needs no window activation.
            QTest::keyClick(&f.table, Qt::Key_A, Qt::ControlModifier);
        } else {
            QAccessibleInterface* header =
                QAccessible::queryAccessibleInterface(&f.table)->child(0);
            header->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        // Keeps the order of arrival, so for the "set" row box 4 must be told before box 12 and
        // nothing else may be told in between.
        QList<int> told;
        for (const AccessibilityProbe::Event& e : checkEvents(probe, &f.table))
            told.append(e.child);
        if (!children.isEmpty()) {
            QCOMPARE(told, children);
            return;
        }
        // Makes sure the action really checked everything before its announcement is judged.
        QCOMPARE(f.checkedKeys(), (QStringList{"001", "002", "003"}));
        // A change of the whole column is told once, as new data in every row of it.
        bool columnTold = false;
        // The rectangle holds columns as x and rows as y. Both corner points belong to it, so (0,
        // 0) to (0, 2) is column 0 in rows 0 to 2.
        for (const AccessibilityProbe::Event& e : probe.events())
            columnTold |= e.type == QAccessible::TableModelChanged && e.object == &f.table
                          && e.modelChange == QAccessibleTableModelChangeEvent::DataChanged
                          && e.changedCells == QRect(QPoint(0, 0), QPoint(0, 2));
        // Either form will do: one event for the column, or the three boxes at (0 + 1) * 4, (1 +
        // 1) * 4 and (2 + 1) * 4.
        QVERIFY(columnTold || told == (QList<int>{4, 8, 12}));
    }

    // The table interface is taken once and used through both a selection and a model reset, so it
    // must read the table's present state and not a copy from when it was made.
    void selectionAndModelChangesAreTold()
    {
        Fixture f;
        AccessibilityProbe probe;
        QAccessibleTableInterface* t = f.iface();
        probe.clear();
        // Selects from the accessible side. The checks after it ask the table, the table interface
        // and the cell, which must all agree.
        QVERIFY(t->selectRow(2));
        QCOMPARE(f.table.selectedRow(), 2);
        QCOMPARE(t->selectedRows(), QList<int>{2});
        QCOMPARE(t->selectedRowCount(), 1);
        QVERIFY(t->cellAt(2, 1)->state().selected);
        QVERIFY(t->cellAt(2, 1)->tableCellInterface()->isSelected());
        bool selectionTold = false;
        for (const AccessibilityProbe::Event& e : probe.events())
            selectionTold |= e.type == QAccessible::SelectionWithin && e.object == &f.table;
        QVERIFY(selectionTold);

        // The selection's events are done with; from here on only the reset counts.
        probe.clear();
        // Replaces three records with one, so rows 1 and 2 cease to exist.
        f.model->setDatas(QList<WQ::IBaseHpfTableDataPtr>{makeRecord("009")});
        bool resetTold = false;
        for (const AccessibilityProbe::Event& e : probe.events())
            resetTold |= e.type == QAccessible::TableModelChanged
                         && e.modelChange == QAccessibleTableModelChangeEvent::ModelReset;
        QVERIFY(resetTold);
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("009"));
        // This place answered with a selected cell before the reset; now it lies past the only row
        // and must give null.
        QVERIFY(!t->cellAt(2, 1));
    }

    // Checks the row of the focused cell but leaves its column open; arrowKeysTellTheCurrentCell
    // checks both.
    void keyboardFocusIsOnTheCurrentRow()
    {
        Fixture f;
        QApplication::setActiveWindow(&f.table);
        QVERIFY(QTest::qWaitForWindowActive(&f.table));
        f.table.setFocus();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&f.table);
        f.table.selectRow(1);
        // The focused state asked for below depends on the widget really having focus, so without
        // it the test is skipped and not failed.
        if (!f.table.hasFocus())
            QSKIP("this platform gives no focus offscreen");
        QAccessibleInterface* focus = table->focusChild();
        QVERIFY(focus);
        QCOMPARE(focus->tableCellInterface()->rowIndex(), 1);
        QVERIFY(focus->state().focused);
    }

    // A column moved or hidden is told, and the cells follow the columns' new places.
    void columnMovesAreTold()
    {
        Fixture f;
        AccessibilityProbe probe;
        QAccessibleTableInterface* t = f.iface();
        QCOMPARE(t->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("001"));
        probe.clear();
        // Moves the column at place 2 to place 1, which pushes the code column from 1 to 2.
        f.table.moveColumn(2, 1); // the name before the code
        bool told = false;
        for (const AccessibilityProbe::Event& e : probe.events())
            told |= e.type == QAccessible::TableModelChanged && e.object == &f.table;
        QVERIFY(told);
        QCOMPARE(t->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("名称001"));
        QCOMPARE(t->columnDescription(1), QStringLiteral("名称"));
        // The header reached from a cell must be the one now above it, not the one that stood at
        // place 2 before the move.
        QCOMPARE(t->cellAt(0, 2)->tableCellInterface()->columnHeaderCells().first()->text(
                     QAccessible::Name),
                 QStringLiteral("编号"));
        probe.clear();
        // setColumnVisible goes by column id, while 1 is a place. columnID(1) gives the id of the
        // name column, which the move put there; hiding it lets the code column slide back to
        // place 1.
        f.table.setColumnVisible(f.table.columnID(1), false);
        told = false;
        for (const AccessibilityProbe::Event& e : probe.events())
            told |= e.type == QAccessible::TableModelChanged && e.object == &f.table;
        QVERIFY(told);
        QCOMPARE(t->columnCount(), 3);
        QCOMPARE(t->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("001"));
    }

    // Each key moves the current cell; the screen reader is told of the cell in the current
    // column, and the object it was told of still answers after every event that followed
    // (checks that follow the selection change data on each key).
    void arrowKeysTellTheCurrentCell()
    {
        // One key press and the cell it must lead to. The texts are UTF-8 and are decoded before
        // they are compared; check cells are expected to have an empty name.
        struct Step
        {
            Qt::Key key;
            int row;
            int column;
            const char* name;
            const char* header;
        };
        // Each step starts where the one before left the cell.
        const Step walk[] = {
            {Qt::Key_Down, 0, 0, "", "选择"},         {Qt::Key_Right, 0, 1, "001", "编号"},
            {Qt::Key_Right, 0, 2, "名称001", "名称"}, {Qt::Key_Down, 1, 2, "名称002", "名称"},
            {Qt::Key_Left, 1, 1, "002", "编号"},      {Qt::Key_Down, 2, 1, "003", "编号"},
            {Qt::Key_Up, 1, 1, "002", "编号"},        {Qt::Key_Left, 1, 0, "", "选择"},
        };
        Fixture f;
        // Adds the flag to those already set, so the table keeps its other behaviour.
        f.table.setFlag(f.table.flag() | WQ::TableFlag_CheckFollowsSelection);
        QApplication::setActiveWindow(&f.table);
        QVERIFY(QTest::qWaitForWindowActive(&f.table));
        f.table.setFocus();
        if (!f.table.hasFocus())
            QSKIP("this platform gives no focus offscreen");
        // Ids are kept, not pointers: looking up an id whose interface is gone gives null, whereas
        // a stale pointer could not be tested at all.
        QList<QAccessible::Id> told;
        for (const Step& step : walk) {
            // Names the step in a failure message. The first one reads "key 16777237 to 0,0", the
            // number being Qt's code for the Down key.
            const QByteArray where = QByteArray("key ") + QByteArray::number(int(step.key)) + " to "
                                     + QByteArray::number(step.row) + ","
                                     + QByteArray::number(step.column);
            // A new probe for each step, so a focus event from an earlier key cannot pass for this
            // one's.
            AccessibilityProbe probe;
            QTest::keyClick(&f.table, step.key);
            QAccessible::Id id = 0;
            // A cell is no QObject, so its focus event has no object and names the cell by id;
            // focus events of widgets are passed over. If several cells were told, the last one
            // counts, and 0 means none was.
            for (const AccessibilityProbe::Event& e : probe.events())
                if (e.type == QAccessible::Focus && !e.object)
                    id = e.id;
            QVERIFY2(id, where.constData());
            told.append(id);
            QAccessibleInterface* cell = QAccessible::accessibleInterface(id);
            // The lookup runs after the key press has been handled, so this also proves that the
            // cell survived whatever that key set off.
            QVERIFY2(cell && cell->isValid(), where.constData());
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), step.row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), step.column);
            QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(step.name));
            QVERIFY2(cell->state().focused, where.constData());
            const QList<QAccessibleInterface*> headers =
                cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.first()->text(QAccessible::Name), QString::fromUtf8(step.header));
            // Every cell told of so far is still there to be asked.
            for (QAccessible::Id earlier : qAsConst(told))
                QVERIFY2(QAccessible::accessibleInterface(earlier), where.constData());
        }
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// below because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestTableAccessible)
#include "tst_tableaccessible.moc"
