// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table as a user and a host meet it: clicks through the window, a host row
// order, a host that replaces the check column, refills, the copy key and the UI scale.

#include "TableFixtures.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

/// The standard table driven through its window, with a host's row order.
class TestStandardTableUser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checkColumnGoneWithItsDelegate_data();
    void checkColumnGoneWithItsDelegate();
    void headerBoxActsOnTheRowsShown();
    void ctrlAChecksTheHeaderBoxWhole_data();
    void ctrlAChecksTheHeaderBoxWhole();
    void rightClickPicksTheRowWithoutTouchingChecks();
    void selectionFollowsItsRecordsAcrossRowOrders();
    void refillKeepsTheChecksByKey();
    void rowAloneUnchecksHiddenRecords_data();
    void rowAloneUnchecksHiddenRecords();
    void checksComeBackWithTheirRecords();
    void sortSelectsTheRecordNotItsKey();
    void ctrlCCopiesTheSelectedRows();
    void sizesFollowTheScale();
};

namespace {

const QStringList kSix{"A", "B", "C", "D", "E", "F"};

struct SeenEvent
{
    int id;
    int p2;
    QString text;
};

// The standard table with its event entry open to the test; it remembers what arrives.
class ProbeTable : public zuvaluation::CVStandardHpfTable
{
public:
    explicit ProbeTable(QWidget* parent = nullptr)
        : zuvaluation::CVStandardHpfTable(1, parent)
    {
    }
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        seen.append(SeenEvent{id, p2, text});
        return zuvaluation::CVStandardHpfTable::handleEvent(id, p1, p2, text, data);
    }
    QVector<SeenEvent> seen;
};

// A column delegate of the host's that paints nothing and takes no click.
class HostDelegate : public WQ::CBaseTableColumnDelegate
{
public:
    HostDelegate()
        : WQ::CBaseTableColumnDelegate(9)
    {
    }
    void paintCell(QPainter*, const QRect&, int, bool) override {}
};

// A parent that records the keys, other than modifiers, that reach it.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift)
            keys.append(event->key());
    }
};

// A model of records with these codes shown in a table with room for eight rows; every click
// goes through the window at a position worked out from the table's own geometry.
struct ShownTable
{
    explicit ShownTable(const QStringList& codes, QWidget* parent = nullptr)
        : model(makeModel(codes))
        , table(parent)
    {
        table.setDataModel(model.get());
        table.resize(520, table.headerHeight() + 8 * table.rowHeight());
    }
    bool show()
    {
        QWidget* window = table.window();
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }
    void clickBox(int row)
    {
        QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.cellRect(row, 0).center());
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(&table, Qt::LeftButton, modifiers, table.cellRect(row, 2).center());
    }
    void rightClickRow(int row)
    {
        QTest::mouseClick(&table, Qt::RightButton, Qt::NoModifier, table.cellRect(row, 2).center());
    }
    void clickHeaderBox()
    {
        QTest::mouseClick(&table, Qt::LeftButton, Qt::NoModifier, table.headerRect(0).center());
    }
    QStringList checked() { return keysOf(table.getCheckedDatas()); }
    QList<int> selectedRows() const
    {
        const std::set<int> rows = table.selectedRows();
        return QList<int>(rows.begin(), rows.end());
    }
    // The "复制选中行" entry of the menu the user gets at a row.
    void copyFromMenu(int row)
    {
        std::unique_ptr<QMenu> menu(table.createContextMenu(table.cellRect(row, 2).center()));
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("复制选中行")) {
                action->trigger();
                return;
            }
        }
        QFAIL("no 复制选中行 entry");
    }

    std::unique_ptr<WQ::IBaseHpfTableModel> model;
    ProbeTable table;
};

// The tab-separated line of a fixture record, the check column first.
QString lineOf(const QString& code)
{
    return QStringLiteral("\t%1\t名称%1\t1.00\n").arg(code);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

void TestStandardTableUser::checkColumnGoneWithItsDelegate_data()
{
    QTest::addColumn<bool>("hostDelegate");
    QTest::newRow("the host empties column 0") << false;
    QTest::newRow("the host puts its own delegate in column 0") << true;
}

void TestStandardTableUser::checkColumnGoneWithItsDelegate()
{
    QFETCH(bool, hostDelegate);
    ShownTable t(kSix);
    ProbeTable& table = t.table;
    table.setRowOrder({0, 2, 4});
    table.showCheck();
    QVERIFY(t.show());
    t.clickBox(1);
    QCOMPARE(t.checked(), QStringList{"C"});

    // The toolkit deletes the check column it owned; from now on there is none.
    table.setColumnDelegate(0, hostDelegate ? new HostDelegate : nullptr);
    QCOMPARE(t.checked(), QStringList());
    QCOMPARE(table.getAllDatas().size(), 0);
    QVERIFY(!table.getCheckDelegate());
    // Without the check column the selected row answers.
    t.clickBox(2);
    QCOMPARE(t.selectedRows(), QList<int>{2});
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("E"));
    QCOMPARE(keysOf(table.getSelectDatas()), QStringList{"E"});
    QList<QString> values{"A"};
    table.setDatasChecked(values, 1);
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(table.selectedCount(), 3LL);
    QCOMPARE(t.checked(), QStringList());

    // Events that still arrive take the paths for a table without check column.
    table.seen.clear();
    QSignalSpy passed(&table, &WQ::CBaseHighPerformanceTable::sigCheckEvent);
    int one = 1;
    QVERIFY(table.handleEvent(WQ::Event::TableCheckAll, 0, 0, QString(), nullptr));
    QVERIFY(table.handleEvent(WQ::Event::TableCheckRow, 0, 1, QStringLiteral("1"), &one));
    QVERIFY(table.handleEvent(WQ::Event::TableCheckSelection, 0, 1, QStringLiteral("0"), nullptr));
    QCOMPARE(passed.count(), 2);
    QVERIFY(!table.getCheckDelegate());
    QCOMPARE(t.checked(), QStringList());

    // showCheck makes a new check column in column 0, every record unchecked.
    table.showCheck();
    WQ::CBaseTableColumnCheckBoxDelegate* check = table.getCheckDelegate();
    QVERIFY(check);
    QCOMPARE(table.columnDelegate(0), check);
    QCOMPARE(t.checked(), QStringList());
    t.clickBox(0);
    QCOMPARE(t.checked(), QStringList{"A"});
}

void TestStandardTableUser::headerBoxActsOnTheRowsShown()
{
    ShownTable t(kSix);
    ProbeTable& table = t.table;
    table.showCheck();
    table.setRowOrder({0, 2}); // the host shows A and C
    QList<QString> hostChecked{"D"};
    table.setDatasChecked(hostChecked, 1);
    QVERIFY(t.show());

    // The header box checks and unchecks the rows shown; D, which the user cannot see, stays.
    t.clickHeaderBox();
    QCOMPARE(t.checked(), (QStringList{"A", "C", "D"}));
    // The header box shows the rows shown: all of them are checked now.
    t.clickHeaderBox();
    QCOMPARE(table.seen.last().id, WQ::Event::TableCheckAll);
    QCOMPARE(table.seen.last().text, QStringLiteral("1"));
    QCOMPARE(t.checked(), QStringList{"D"});

    // One row alone (47 with text 0, 48 with text 0) is alone among every record, D too.
    table.getCheckDelegate()->setExclusive(true);
    t.clickBox(1);
    QCOMPARE(table.seen.last().id, WQ::Event::TableCheckRow);
    QCOMPARE(t.checked(), QStringList{"C"});
    t.clickRow(0);
    QCOMPARE(table.seen.last().id, WQ::Event::TableCheckSelection);
    QCOMPARE(t.checked(), QStringList{"A"});

    // Ctrl+A checks every record of the model, shown or not.
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(t.checked(), kSix);

    // In the model's order every record is shown, and the header box reaches them all.
    table.clearRowOrder();
    t.clickHeaderBox();
    QCOMPARE(t.checked(), kSix);
    t.clickHeaderBox();
    QCOMPARE(t.checked(), QStringList());
}

void TestStandardTableUser::ctrlAChecksTheHeaderBoxWhole_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("rowOrder"); // the host shows every row, last first
    for (const bool order : {false, true}) {
        const char* const how = order ? ", in the host's row order" : "";
        QTest::addRow("a null record%s", how) << QStringList{"A", kNull, "B"} << order;
        QTest::addRow("a shared key%s", how) << QStringList{"A", "B", "A"} << order;
        QTest::addRow("both%s", how) << QStringList{kNull, "A", "B", "B", kNull} << order;
    }
}

// Ctrl+A checks every box, so the header box shows all checked, not some: a null record has
// no box and records of one key share theirs. A click on the header box tells the host so.
void TestStandardTableUser::ctrlAChecksTheHeaderBoxWhole()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, rowOrder);
    ShownTable t(codes);
    ProbeTable& table = t.table;
    table.showCheck();
    if (rowOrder) {
        std::vector<int> order;
        for (int i = codes.size() - 1; i >= 0; --i)
            order.push_back(i);
        table.setRowOrder(order);
    }
    QVERIFY(t.show());

    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    WQ::CBaseTableColumnCheckBoxDelegate* check = table.getCheckDelegate();
    QVERIFY(check);
    QCOMPARE(check->checkedCount(), t.model->keyCount());
    t.clickHeaderBox();
    QCOMPARE(table.seen.last().id, WQ::Event::TableCheckAll);
    QCOMPARE(table.seen.last().text, QStringLiteral("1")); // it was all checked
}

void TestStandardTableUser::rightClickPicksTheRowWithoutTouchingChecks()
{
    ShownTable t(kSix);
    ProbeTable& table = t.table;
    table.showCheck();
    table.setRowOrder({5, 4, 3, 2, 1, 0}); // F, E, D, C, B, A
    QVERIFY(t.show());
    t.clickBox(5);
    t.clickBox(3);
    t.clickBox(2);
    QCOMPARE(t.checked(), (QStringList{"A", "C", "D"}));

    // Right-clicking E selects its row for the menu; the checks are as the user left them.
    table.seen.clear();
    t.rightClickRow(1);
    QCOMPARE(t.selectedRows(), QList<int>{1});
    QCOMPARE(table.seen.size(), 0);
    QCOMPARE(t.checked(), (QStringList{"A", "C", "D"}));
    QCOMPARE(keysOf(table.getSelectDatas()), (QStringList{"A", "C", "D"}));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    t.copyFromMenu(1);
    QCOMPARE(clipboardText(), lineOf("E"));

    // A right click inside a selection of many keeps it.
    t.clickRow(2, Qt::ControlModifier);
    QCOMPARE(t.selectedRows(), (QList<int>{1, 2}));
    table.seen.clear();
    t.rightClickRow(2);
    QCOMPARE(t.selectedRows(), (QList<int>{1, 2}));
    QCOMPARE(table.seen.size(), 0);

    // A left click still tells the check column, which follows the selection.
    t.clickRow(1);
    QCOMPARE(table.seen.last().id, WQ::Event::TableCheckSelection);
    QCOMPARE(t.checked(), QStringList{"E"});
}

void TestStandardTableUser::selectionFollowsItsRecordsAcrossRowOrders()
{
    // No check column: the accessors answer with the selected row.
    ShownTable t(kSix);
    ProbeTable& table = t.table;
    QVERIFY(t.show());
    t.clickRow(1);
    t.clickRow(3, Qt::ControlModifier);
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("D"));

    // The host sorts: B and D move, and their rows stay selected.
    table.setRowOrder({5, 4, 3, 2, 1, 0});
    QCOMPARE(t.selectedRows(), (QList<int>{2, 4}));
    QCOMPARE(table.currentRow(), 2);
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("D"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    t.copyFromMenu(2);
    QCOMPARE(clipboardText(), lineOf("D") + lineOf("B"));

    // Shift extends from the anchor, which moved with D.
    t.clickRow(5, Qt::ShiftModifier);
    QCOMPARE(t.selectedRows(), (QList<int>{2, 3, 4, 5}));
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("A"));

    // The host filters: of the selected records only A is still shown.
    table.setRowOrder({0, 4});
    QCOMPARE(t.selectedRows(), QList<int>{0});
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("A"));

    // A row the model has no record for is never selected by the move.
    table.setRowOrder({9, 0});
    QCOMPARE(t.selectedRows(), QList<int>{1});
    table.clearRowOrder();
    QCOMPARE(t.selectedRows(), QList<int>{0});
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("A"));
    // The keys go on from the current row.
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("B"));
}

void TestStandardTableUser::refillKeepsTheChecksByKey()
{
    ShownTable t({"A", "B", "C"});
    ProbeTable& table = t.table;
    table.showCheck();
    QVERIFY(t.show());
    t.clickHeaderBox();
    QCOMPARE(t.checked(), (QStringList{"A", "B", "C"}));

    // A refill with the same keys keeps the checks.
    t.model->setDatas(
        std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("C"), makeRecord("A"), makeRecord("B")});
    QCOMPARE(t.checked(), (QStringList{"C", "A", "B"}));

    // Records with other keys show no check; the old keys keep theirs for later.
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("D"), makeRecord("E")});
    QCOMPARE(t.checked(), QStringList());
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("A"), makeRecord("E")});
    QCOMPARE(t.checked(), QStringList{"A"});

    // The column goes on as usual.
    t.clickBox(1);
    QCOMPARE(t.checked(), (QStringList{"A", "E"}));
}

void TestStandardTableUser::rowAloneUnchecksHiddenRecords_data()
{
    QTest::addColumn<bool>("byBox");
    QTest::newRow("a click on the row (48, text 0)") << false;
    QTest::newRow("a click on an exclusive box (47, text 0)") << true;
}

void TestStandardTableUser::rowAloneUnchecksHiddenRecords()
{
    QFETCH(bool, byBox);
    ShownTable t({"A", "B", "C", "D"});
    ProbeTable& table = t.table;
    table.showCheck();
    table.getCheckDelegate()->setExclusive(byBox);
    QVERIFY(t.show());
    t.clickBox(0);
    QCOMPARE(t.checked(), QStringList{"A"});

    // The host filters: B and C show. "This row and no other" leaves no check behind on A,
    // which the user cannot see, for a handler of the host to act on.
    table.setRowOrder({1, 2});
    if (byBox)
        t.clickBox(1);
    else
        t.clickRow(1);
    QCOMPARE(table.seen.last().id,
             byBox ? WQ::Event::TableCheckRow : WQ::Event::TableCheckSelection);
    QCOMPARE(t.checked(), QStringList{"C"});
    QCOMPARE(keysOf(table.getSelectDatas()), QStringList{"C"});
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("C"));

    // The header box still acts on the rows shown alone.
    table.getCheckDelegate()->setItemChecked("D", true, false);
    t.clickHeaderBox();
    QCOMPARE(t.checked(), (QStringList{"B", "C", "D"}));
}

void TestStandardTableUser::checksComeBackWithTheirRecords()
{
    ShownTable t({"A", "B", "C"});
    ProbeTable& table = t.table;
    table.showCheck();
    QVERIFY(t.show());
    t.clickBox(0);
    WQ::CBaseTableColumnCheckBoxDelegate* check = table.getCheckDelegate();
    check->setItemEnabled("B", false, false);

    // The host pages away and back: A's check comes back with A, across two refills.
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("D"), makeRecord("E")});
    QCOMPARE(t.checked(), QStringList());
    QVERIFY(check->itemChecked("A"));
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("E"), makeRecord("F")});
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("B"), makeRecord("A")});
    QCOMPARE(t.checked(), QStringList{"A"});
    QCOMPARE(keysOf(table.getSelectDatas()), QStringList{"A"});
    QVERIFY(!check->itemEnabled("B"));

    // A check undone while its record is shown stays undone after the record went and came.
    t.clickBox(1);
    QCOMPARE(t.checked(), QStringList());
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("D")});
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("A")});
    QCOMPARE(t.checked(), QStringList());

    // A key checked while no record carries it is checked when one comes.
    check->setItemChecked("G", true, false);
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("D")});
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("G"), makeRecord("A")});
    QCOMPARE(t.checked(), QStringList{"G"});

    // showCheck drops every kept state, also of keys no record carries now.
    t.clickBox(1);
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("D")});
    table.showCheck();
    QVERIFY(!check->itemChecked("A"));
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{makeRecord("G"), makeRecord("A")});
    QCOMPARE(t.checked(), QStringList());
}

void TestStandardTableUser::sortSelectsTheRecordNotItsKey()
{
    // Two records of key K, told apart by their amounts, and L.
    ShownTable t({});
    ProbeTable& table = t.table;
    t.model->setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{
        makeRecord("K", "1.00"), makeRecord("K", "2.00"), makeRecord("L")});
    QVERIFY(t.show());
    t.clickRow(1);
    QCOMPARE(t.selectedRows(), QList<int>{1});

    // The host sorts: K#2 stays in row 1 and K#1 goes to row 2; only K#2's row is selected.
    table.setRowOrder({2, 1, 0});
    QCOMPARE(t.selectedRows(), QList<int>{1});
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.getSelectData().get(), t.model->getData(1).get());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    t.copyFromMenu(1);
    QCOMPARE(clipboardText(), QStringLiteral("\tK\t名称K\t2.00\n"));

    // Back in the model's order, the same record is still the one selected.
    table.clearRowOrder();
    QCOMPARE(t.selectedRows(), QList<int>{1});
}

void TestStandardTableUser::ctrlCCopiesTheSelectedRows()
{
    KeyRecorder parent;
    ShownTable t(kSix, &parent);
    ProbeTable& table = t.table;
    parent.resize(t.table.size());
    table.showCheck();
    table.setRowOrder({5, 3, 1}); // F, D, B
    QVERIFY(t.show());
    t.clickRow(0);
    t.clickRow(2, Qt::ShiftModifier);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    const QString copied = clipboardText();
    QCOMPARE(copied, lineOf("F") + lineOf("D") + lineOf("B"));
    QCOMPARE(parent.keys, QList<int>());
    // The same text as the menu entry gives.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    t.copyFromMenu(0);
    QCOMPARE(clipboardText(), copied);

    // Another modifier with it is no copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboardText(), QStringLiteral("kept"));

    // With no row selected the clipboard stays, and the key goes on to the parent.
    table.clearSelection();
    parent.keys.clear();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), QStringLiteral("kept"));
    QCOMPARE(parent.keys, QList<int>{Qt::Key_C});
}

void TestStandardTableUser::sizesFollowTheScale()
{
    WQ::CUiResource* res = WQ::uiResource();
    const double before = res->scale();
    auto restore = qScopeGuard([&] { res->setScale(before); });
    res->setScale(1.0);

    ShownTable t(kSix);
    ProbeTable& table = t.table;
    table.showCheck();
    table.setRowOrder({5, 4, 3, 2, 1, 0});
    table.setColumnWidth(2, 150);
    QVERIFY(t.show());
    const int rowHeight = table.rowHeight();
    const int headerHeight = table.headerHeight();
    const int checkWidth = table.columnWidth(0);
    const QFont* cellFont = res->getFont("fnt_table_cell");
    const int cellPixels = cellFont->pixelSize();

    res->setScale(2.0);
    QCOMPARE(cellFont->pixelSize(), 2 * cellPixels);
    QCOMPARE(table.rowHeight(), res->getSize("siz_table_row_height"));
    QCOMPARE(table.rowHeight(), 2 * rowHeight);
    QCOMPARE(table.headerHeight(), res->getSize("valuation_siz_panel_table_header_height"));
    QCOMPARE(table.headerHeight(), 2 * headerHeight);
    QCOMPARE(table.columnWidth(0), table.getCheckDelegate()->preferredWidth());
    QCOMPARE(table.columnWidth(0), 2 * checkWidth);
    QCOMPARE(table.columnWidth(2), 300);
    const QRect box = table.getCheckDelegate()->boxRect(table.cellRect(3, 0));
    QCOMPARE(box.width(), res->getSize("siz_checkbox_indicator"));
    QVERIFY(table.cellRect(3, 0).contains(box));

    // Clicks land where the rows now are: row 3 shows C.
    table.resize(520, table.headerHeight() + 8 * table.rowHeight());
    t.clickBox(3);
    QCOMPARE(t.checked(), QStringList{"C"});
    t.clickRow(1);
    QCOMPARE(keyOf(table.getSelectData()), QStringLiteral("E"));
    t.clickHeaderBox();
    QCOMPARE(t.checked(), kSix);

    // Back at scale 1 every size is what it was, also after a size set at scale 2.
    table.setColumnWidth(2, 200);
    res->setScale(1.0);
    QCOMPARE(table.rowHeight(), rowHeight);
    QCOMPARE(table.headerHeight(), headerHeight);
    QCOMPARE(table.columnWidth(0), checkWidth);
    QCOMPARE(table.columnWidth(2), 100);
}

QTEST_MAIN(TestStandardTableUser)
#include "tst_CVStandardHpfTableUser.moc"
