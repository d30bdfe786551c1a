// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The toolkit table: selection by keys and mouse, painting, context menu.

#include "TableFixtures.h"

#include <zuvaluation/platform/table/CStandardHpfTable.h>

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

/// The toolkit table: rows, columns, mouse, keys, painting.
class TestHighPerformanceTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyboardSelection_data();
    void keyboardSelection();
    void mouseSelection();
    void paintsOnlyTheRowsOnScreen();
    void contextMenuEntries();
};

namespace {
// Three digits with leading zeros: codes(3) gives 000, 001, 002. Up to 1000 rows the code is thus
// the row number at a fixed width.
QStringList codes(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    return list;
}

// The set yields its rows in ascending order, so expected lists must be ascending too, whatever
// the order of the clicks.
QList<int> selectedOf(const WQ::IBaseTable& table)
{
    const std::set<int> rows = table.selectedRows();
    return QList<int>(rows.begin(), rows.end());
}

// A table of `rows` rows with room for five of them.
struct FiveRowTable
{
    explicit FiveRowTable(int rows)
        : model(makeModel(codes(rows)))
        , table(1, nullptr, WQ::TableMenu_All)
    {
        // The table receives only a raw pointer; the fixture keeps ownership of the model.
        table.setDataModel(model.get());
        table.resize(460, table.headerHeight() + 5 * table.rowHeight());
    }
    // Declared before the table so that it is built first and destroyed last: the table never
    // outlives the model it points to.
    std::unique_ptr<WQ::IBaseHpfTableModel> model;
    WQ::CStandardHpfTable table;
};

// Records generated from their index, small enough for a very long table.
class CountedRecord : public WQ::IBaseHpfTableData
{
public:
    explicit CountedRecord(int index)
        : m_index(index)
    {
    }
    QString keyText() const override { return QString::number(m_index); }
    QString columnText(int column) const override
    {
        // Row and column both show in the text, so row 5, column 2 reads "5/2".
        return QStringLiteral("%1/%2").arg(m_index).arg(column);
    }

private:
    int m_index;
};

// Remembers which rows were asked for their texts.
class RecordingTable : public WQ::CStandardHpfTable
{
public:
    RecordingTable()
        : WQ::CStandardHpfTable(1, nullptr, WQ::TableMenu_None)
    {
    }
    // Counts the call and widens the range of rows seen before passing on to the real text. The
    // method is const, which is why the counters are mutable.
    QString itemText(int row, int columnId) const override
    {
        ++calls;
        lowest = std::min(lowest, row);
        highest = std::max(highest, row);
        return WQ::CStandardHpfTable::itemText(row, columnId);
    }
    void reset() const
    {
        calls = 0;
        // Starting values that the first call must replace: any row is below INT_MAX and above -1.
        // If nothing is asked for, they remain.
        lowest = INT_MAX;
        highest = -1;
    }
    mutable int calls = 0;
    mutable int lowest = INT_MAX;
    mutable int highest = -1;
};
} // namespace

// Each case gives the row selected at the start, the keys sent, and the expected selected rows and
// current row. keyboardSelection() runs them on ten rows, 0 to 9, with room for five.
void TestHighPerformanceTable::keyboardSelection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");

    auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        QTestEventList events;
        for (const auto& k : list)
            events.addKeyClick(k.first, k.second);
        return events;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Down moves and selects alone")
        << 2 << keys({{Qt::Key_Down, none}, {Qt::Key_Down, none}}) << QList<int>{4} << 4;
    QTest::newRow("Shift+Down extends from the anchor")
        << 2 << keys({{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ShiftModifier}})
        << QList<int>{2, 3, 4} << 4;
    // The anchor stays at 5 throughout: Down gives 5 and 6, the first Up shrinks that to 5, and
    // the second crosses the anchor to give 4 and 5.
    QTest::newRow("Shift+Up past the anchor shrinks then grows upwards")
        << 5
        << keys({{Qt::Key_Down, Qt::ShiftModifier},
                 {Qt::Key_Up, Qt::ShiftModifier},
                 {Qt::Key_Up, Qt::ShiftModifier}})
        << QList<int>{4, 5} << 4;
    QTest::newRow("Up at the top stays") << 0 << keys({{Qt::Key_Up, none}}) << QList<int>{0} << 0;
    QTest::newRow("Shift+End selects to the last row")
        << 7 << keys({{Qt::Key_End, Qt::ShiftModifier}}) << QList<int>{7, 8, 9} << 9;
    QTest::newRow("Home") << 7 << keys({{Qt::Key_Home, none}}) << QList<int>{0} << 0;
    // Five rows fit, so one page from row 1 lands on 1 + 5 = 6.
    QTest::newRow("Page Down moves by the rows on screen")
        << 1 << keys({{Qt::Key_PageDown, none}}) << QList<int>{6} << 6;
    // A full page would reach 6 + 5 = 11, past the end, so the move is held at 9.
    QTest::newRow("Page Down stops at the last row")
        << 6 << keys({{Qt::Key_PageDown, none}}) << QList<int>{9} << 9;
    // Selecting everything must not move the current row, so it stays at 3.
    QTest::newRow("Ctrl+A selects every row") << 3 << keys({{Qt::Key_A, Qt::ControlModifier}})
                                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 3;
    QTest::newRow("Ctrl+Shift+A selects nothing more")
        << 3 << keys({{Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier}}) << QList<int>{3} << 3;
}

void TestHighPerformanceTable::keyboardSelection()
{
    QFETCH(int, start);
    QFETCH(QTestEventList, keys);
    FiveRowTable fixture(10);
    WQ::CStandardHpfTable& table = fixture.table;
    // Gives the keys their starting point: the Shift cases extend from this row.
    table.selectRow(start);
    keys.simulate(&table);
    QTEST(selectedOf(table), "selected");
    QTEST(table.currentRow(), "current");
    // The current row is on screen.
    const QRect cell = table.cellRect(table.currentRow(), 1);
    // Contains needs the whole cell inside the rows area, so a row scrolled only partly into view
    // would fail.
    QVERIFY(table.rowsRect().contains(cell));
}

void TestHighPerformanceTable::mouseSelection()
{
    FiveRowTable fixture(10);
    WQ::CStandardHpfTable& table = fixture.table;
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Created before the first click, so the count checked below covers exactly the five clicks
    // that follow.
    QSignalSpy changed(&table, &WQ::IBaseTable::sigSelectionChanged);
    auto click = [&](int row, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(&table, Qt::LeftButton, mods, table.cellRect(row, 2).center());
    };

    click(1, Qt::NoModifier);
    QCOMPARE(selectedOf(table), QList<int>{1});
    click(3, Qt::ControlModifier);
    QCOMPARE(selectedOf(table), (QList<int>{1, 3}));
    // Ctrl+click on a selected row takes it out, leaving only row 3.
    click(1, Qt::ControlModifier);
    QCOMPARE(selectedOf(table), QList<int>{3});
    // Ctrl+click moved the anchor to row 1.
    click(4, Qt::ShiftModifier);
    // Plain Shift replaces the selection with the range from the anchor, 1 to 4; measured from row
    // 3 it would have been 3 and 4.
    QCOMPARE(selectedOf(table), (QList<int>{1, 2, 3, 4}));
    // With Ctrl held as well, the range is added to the selection. Replacing it with the range
    // from row 1 up to row 0 would have lost rows 2 to 4.
    click(0, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(selectedOf(table), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(changed.count(), 5);
    QCOMPARE(table.selectedRow(), 0);

    // Dragging from row 1 to row 3.
    QTest::mousePress(&table, Qt::LeftButton, Qt::NoModifier, table.cellRect(1, 2).center());
    const QPoint to = table.cellRect(3, 2).center();
    // Built by hand so that it reports the left button as held, which is what makes a move a drag.
    // The button that caused the event is none, as in any move.
    QMouseEvent move(QEvent::MouseMove, to, table.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&table, &move);
    QTest::mouseRelease(&table, Qt::LeftButton, Qt::NoModifier, table.cellRect(3, 2).center());
    // Row 2 got no event of its own: the drag selects the range between its ends and drops the
    // earlier selection.
    QCOMPARE(selectedOf(table), (QList<int>{1, 2, 3}));

    // Below the last row nothing is hit.
    QCOMPARE(table.rowAt(QPoint(10, table.height() + 5)), -1);
}

void TestHighPerformanceTable::paintsOnlyTheRowsOnScreen()
{
    const int rows = 200000;
    WQ::IBaseHpfTableModel model;
    model.setColumns({"a", "b", "c"});
    std::vector<WQ::IBaseHpfTableDataPtr> datas;
    datas.reserve(rows);
    for (int i = 0; i < rows; ++i)
        datas.push_back(WQ::IBaseHpfTableDataPtr(new CountedRecord(i)));
    model.setDatas(std::move(datas));

    RecordingTable table;
    table.setDataModel(&model);
    table.resize(400, table.headerHeight() + 10 * table.rowHeight());
    // One row more than fits, for a row cut off at the edge: ten full rows allow 11.
    const int onScreen = table.rowsRect().height() / table.rowHeight() + 1;

    // Setting the model and resizing may already have asked for texts, so counting starts just
    // before the paint.
    table.reset();
    // Renders the widget at once into a pixmap, so painting is tested without showing a window.
    table.grab();
    QVERIFY(table.calls > 0);
    // At most one call per cell: 11 rows of 3 columns allow 33 calls, against 600000 cells in the
    // model.
    QVERIFY2(table.calls <= onScreen * 3, qPrintable(QString::number(table.calls)));
    QCOMPARE(table.lowest, 0);

    // Scrolled before the reset, so only texts asked for by the next paint count.
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    table.reset();
    table.grab();
    QCOMPARE(table.highest, rows - 1);
    // With 11 rows on screen, the lowest row allowed is 200000 - 11 - 1 = 199988.
    QVERIFY(table.lowest >= rows - onScreen - 1);
    QVERIFY2(table.calls <= onScreen * 3, qPrintable(QString::number(table.calls)));

    // Every row selected paints no more rows.
    table.selectAll();
    table.reset();
    table.grab();
    QVERIFY2(table.calls <= onScreen * 3, qPrintable(QString::number(table.calls)));
}

void TestHighPerformanceTable::contextMenuEntries()
{
    FiveRowTable fixture(10);
    WQ::CStandardHpfTable& table = fixture.table;
    table.addMenuAction("自定义");
    const QPoint onCell = table.cellRect(2, 2).center();

    // The caller owns the menu it gets back, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(table.createContextMenu(onCell));
    QStringList texts;
    // Separators are written as "|", so the comparison also fixes where the added entry is split
    // off from the built-in ones.
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(texts, (QStringList{"复制单元格", "全选", "取消选择", "回到顶部", "跳到底部",
                                 "隐藏此列", "显示全部列", "自适应列宽", "|", "自定义"}));

    // Entries are triggered by position, which the comparison above has just pinned down. The
    // point lies in row 2, column 2, the name column, so the copied text is the name of code 002.
    menu->actions().at(0)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("名称002"));
    menu->actions().at(1)->trigger();
    // The LL suffix matches the type of the count, since QCOMPARE wants both sides to have the
    // same type.
    QCOMPARE(table.selectedCount(), 10LL);
    menu->actions().at(5)->trigger();
    // The entry hides the column under the point the menu was created for.
    QVERIFY(!table.columnVisible(2));

    table.setMenuFlag(WQ::TableMenu_CopyCell);
    menu.reset(table.createContextMenu(onCell));
    // The flags limit more than the built-in entries: with only copying allowed, the separator and
    // the added entry are absent too.
    QCOMPARE(menu->actions().size(), 1);
}

QTEST_MAIN(TestHighPerformanceTable)
#include "tst_CBaseHighPerformanceTable.moc"
