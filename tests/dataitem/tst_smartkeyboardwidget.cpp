// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The keyboard wizard list: refill, current row, click reporting and the stored white list.

#include "WizardTestSupport.h"

#include "CSmartKeyboardWidget.h"

#include <zuvaluation/platform/widgets/CStyleSheetCenter.h>

#include <QSignalSpy>

using zuvaluation::CSmartKeyboardWidget;

// Drives the wizard list as a host does: setDatas hands over the candidates as a map from code to
// name, showList refills the rows for a typed text and picks the current one, and the rows are
// then read back through the QListWidget calls. The refill tests also compare the rows with
// plainRefill, which works out the same result from the same input. Each test builds a list of its
// own, so the order of the tests does not matter. The click tests have to wait until the popup is
// exposed before they send the mouse event.
class SmartKeyboardWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_filter.reset(new RaiseWarningFilter); }
    void cleanupTestCase() { m_filter.reset(); }
    // Qt Test pairs the two by name: the _data function fills the table first, then refill() runs
    // once for each of its rows.
    void refill_data();
    void refill();
    void rowsCarryTheCodeUnderUserRole();
    void currentTextAndDataWithoutCurrentRow();
    void currentDataOfAnotherType();
    void containsText_data();
    void containsText();
    void setDatasLeavesTheShownRows();
    void rowTakenOutOutlivesTheRefill();
    void refillUndoesChangesToTheShownRows_data();
    void refillUndoesChangesToTheShownRows();
    void whiteListIsOnlyStored();
    void showListMovesShowsAndKeepsItsSize();
    void moveOffset();
    void clickOnRowReportsAndHides();
    void clickOnEmptyAreaOnlyHides();
    void themeChangeTakesThePopupStyle();

private:
    // Made before the first test and dropped after the last one, so one filter covers the whole
    // run.
    std::unique_ptr<RaiseWarningFilter> m_filter;
};

// A candidate is written "code|name", or as the code alone when it has no name. A row shows "code
// (name)" with two spaces before the bracket, or just the code. The column types must be the ones
// QFETCH asks for in refill().
void SmartKeyboardWidgetTest::refill_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");

    const QStringList two = {"A01|Fund A", "B02"};
    // Even with nothing to show the list gets one row, so row 0 can be current.
    QTest::newRow("nothing to list, nothing typed: one empty row")
        << QStringList() << "" << false << QStringList({""}) << 0;
    QTest::newRow("nothing to list: the typed text upper-cased")
        << QStringList() << "xyz" << false << QStringList({"XYZ"}) << 0;
    QTest::newRow("no match: the typed text upper-cased")
        << two << "q7" << false << QStringList({"Q7"}) << 0;
    QTest::newRow("show-all, typed code is current")
        << two << "B02" << true << QStringList({"A01  (Fund A)", "B02"}) << 1;
    // Matching ignores case but the choice of the current row does not: "b02" equals no code here,
    // so row 0 stays current although B02 is listed.
    QTest::newRow("show-all, current row compares case-sensitively")
        << two << "b02" << true << QStringList({"A01  (Fund A)", "B02"}) << 0;
    QTest::newRow("show-all, nothing typed")
        << two << "" << true << QStringList({"A01  (Fund A)", "B02"}) << 0;
    // The order comes from the map's keys, not from the input: 'A' (65) sorts before 'B' (66) and
    // 'B' before 'b' (98). Codes that differ only in case stay two candidates.
    QTest::newRow("nothing typed lists every candidate in code order")
        << QStringList({"b1|x", "B1|y", "A1"}) << "" << false
        << QStringList({"A1", "B1  (y)", "b1  (x)"}) << 0;
    // "ab" is found in the code XAB1 and in the name Abc; D3 has it in neither and drops out. A
    // match on the name ranks no lower: C2 comes first because of its code.
    QTest::newRow("substring of code and of name, case-insensitive")
        << QStringList({"XAB1", "C2|Abc", "D3|zzz"}) << "ab" << false
        << QStringList({"C2  (Abc)", "XAB1"}) << 0;
    // All three codes contain "A10", and 0A10 sorts first because '0' is below 'A'. An exact code
    // must still win over the first row, hence row 1.
    QTest::newRow("the typed code is current below other matches")
        << QStringList({"0A10", "A10", "A100"}) << "A10" << false
        << QStringList({"0A10", "A10", "A100"}) << 1;
    // "A1 B" and "A1 C" both have the first part "A1"; the upper of the two, row 1, becomes
    // current.
    QTest::newRow("only the part before the first space is compared")
        << QStringList({"0A1", "A1 B|n", "A1 C"}) << "A1" << false
        << QStringList({"0A1", "A1 B  (n)", "A1 C"}) << 1;
    QTest::newRow("show-all, the first part equals")
        << QStringList({"A0", "A1 B"}) << "A1" << true << QStringList({"A0", "A1 B"}) << 1;
    // No first part holds a space, but the row of the code itself is current.
    QTest::newRow("typed code with a space: its own row")
        << QStringList({"0A1 B", "A1 B"}) << "A1 B" << false << QStringList({"0A1 B", "A1 B"}) << 1;
    // "1 B" is inside both codes and so lists both, but it equals neither a row's code nor a first
    // part, which leaves row 0 current.
    QTest::newRow("typed text with a space that is no code")
        << QStringList({"0A1 B", "A1 B"}) << "1 B" << false << QStringList({"0A1 B", "A1 B"}) << 0;
    // The initials of 中国银行 are Z, G, Y, H, and "yh" is found inside them, so the match need not
    // begin at the first character.
    QTest::newRow("pinyin initials of the name")
        << QStringList({"001|中国银行", "002|长江证券", "003|重庆啤酒"}) << "yh" << false
        << QStringList({"001  (中国银行)"}) << 0;
    // 证券 gives ZQ in the second name. In the third, 重 reads both chong and zhong, and only the
    // second reading makes 重庆 a ZQ.
    QTest::newRow("every reading of a character offers its initial")
        << QStringList({"001|中国银行", "002|长江证券", "003|重庆啤酒"}) << "ZQ" << false
        << QStringList({"002  (长江证券)", "003  (重庆啤酒)"}) << 0;
    // The letter A stands for itself, 股 gives G, the dot is passed over, and 行情 gives HQ with 行
    // read as hang: together AGHQ.
    QTest::newRow("pinyin initials across letters and punctuation")
        << QStringList({"P-1|A股·行情"}) << "aghq" << false << QStringList({"P-1  (A股·行情)"})
        << 0;
    // "p1" is no plain substring of "P-1"; it matches only once the hyphen is left out.
    QTest::newRow("pinyin of the code passes over its punctuation")
        << QStringList({"P-1", "Q1"}) << "p1" << false << QStringList({"P-1"}) << 0;
    // A character of four UTF-8 bytes takes two QChars in a QString, so the lookup has to read the
    // pair as one character. Two of them and 面 give B, B and M.
    QTest::newRow("a character outside the basic plane offers its initial")
        << QStringList({QString::fromUtf8("X|\xF0\xB0\xBB\x9D\xF0\xB0\xBB\x9D面")}) << "BBM"
        << false << QStringList({QString::fromUtf8("X  (\xF0\xB0\xBB\x9D\xF0\xB0\xBB\x9D面)")})
        << 0;
    // 二〇二四 gives E, L, E, S, and "ele" needs the L of 〇 in the middle.
    QTest::newRow("the override reading of 〇")
        << QStringList({"Y|二〇二四"}) << "ele" << false << QStringList({"Y  (二〇二四)"}) << 0;
}

void SmartKeyboardWidgetTest::refill()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, typed);
    QFETCH(bool, showAll);
    QFETCH(QStringList, rows);
    QFETCH(int, current);

    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf(candidates));
    // The refill is finished when showList returns, so the rows can be read at once without
    // running the event loop.
    list.showList(QPoint(10, 10), typed, showAll);
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    QCOMPARE(shown, rows);
    QCOMPARE(list.currentRow(), current);
    QCOMPARE(list.currentText(), rows.at(current));
    // The plain steps agree, data included.
    QCOMPARE(shownRows(list), plainRefill(candidatesOf(candidates), typed, showAll));
}

// The row text is for display and may hold the name as well; the bare code travels under
// Qt::UserRole, and currentData() hands it out. A fallback row stands for no candidate and so
// carries no code.
void SmartKeyboardWidgetTest::rowsCarryTheCodeUnderUserRole()
{
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf({"A01|Fund A", "B02"}));
    list.showList(QPoint(), "b", false);
    QCOMPARE(list.count(), 1);
    // Rows report the plain item type, so code that looks at type() sees ordinary QListWidget
    // rows.
    QCOMPARE(list.item(0)->type(), int(QListWidgetItem::Type));
    QCOMPARE(list.item(0)->data(Qt::UserRole), QVariant(QStringLiteral("B02")));
    QCOMPARE(list.currentData(), QStringLiteral("B02"));

    list.showList(QPoint(), "fund", false);
    QCOMPARE(list.currentText(), QStringLiteral("A01  (Fund A)"));
    QCOMPARE(list.currentData(), QStringLiteral("A01"));

    // The fallback row has a text and no data.
    list.showList(QPoint(), "zz", false);
    QCOMPARE(list.currentText(), QStringLiteral("ZZ"));
    QVERIFY(!list.item(0)->data(Qt::UserRole).isValid());
    QCOMPARE(list.currentData(), QString());

    // A row changed afterwards shows the change.
    list.showList(QPoint(), "", false);
    // Setting the text must replace what the row shows and leave its code alone, since the two are
    // kept under different roles.
    list.item(1)->setText(QStringLiteral("changed"));
    QCOMPARE(list.item(1)->text(), QStringLiteral("changed"));
    QCOMPARE(list.item(1)->data(Qt::UserRole), QVariant(QStringLiteral("B02")));
    // A clone belongs to no list, so it is owned here; it must bring along both the text and the
    // code.
    std::unique_ptr<QListWidgetItem> copy(list.item(0)->clone());
    QCOMPARE(copy->text(), QStringLiteral("A01  (Fund A)"));
    QCOMPARE(copy->data(Qt::UserRole), QVariant(QStringLiteral("A01")));
}

void SmartKeyboardWidgetTest::currentTextAndDataWithoutCurrentRow()
{
    CSmartKeyboardWidget list(nullptr);
    // No current row can come about in two ways: here the list has no rows yet, further down rows
    // exist but the current one was cleared with -1. Both must give empty strings and not reach
    // for a null item.
    QCOMPARE(list.currentText(), QString());
    QCOMPARE(list.currentData(), QString());
    list.setDatas(candidatesOf({"A1|a"}));
    list.showList(QPoint(), "", false);
    list.setCurrentRow(-1);
    QCOMPARE(list.currentText(), QString());
    QCOMPARE(list.currentData(), QString());
}

void SmartKeyboardWidgetTest::currentDataOfAnotherType()
{
    CSmartKeyboardWidget list(nullptr);
    // An item constructed with the list as its parent is added to it and owned by it, so it is not
    // deleted here.
    auto* item = new QListWidgetItem(QStringLiteral("row"), &list);
    // QVariant would turn 42 into "42" if asked for a string. currentData() must give an empty
    // string instead, so it has to look at the type and not merely convert.
    item->setData(Qt::UserRole, 42);
    list.setCurrentItem(item);
    QCOMPARE(list.currentText(), QStringLiteral("row"));
    QCOMPARE(list.currentData(), QString());
}

void SmartKeyboardWidgetTest::containsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("contained");
    QTest::newRow("digit inside a code") << "1" << true;
    // QString::contains() finds an empty text in any string, so containsText must treat this input
    // on its own to answer false.
    QTest::newRow("empty text") << "" << false;
    QTest::newRow("case-sensitive on codes") << "a01" << false;
    QTest::newRow("whole code") << "A10" << true;
    QTest::newRow("part of a name") << "银" << true;
    // The refill would list this candidate for "fund", as it ignores case; containsText does not.
    QTest::newRow("case-sensitive on names") << "fund" << false;
    QTest::newRow("name in its case") << "Fund" << true;
    QTest::newRow("not among the rows but among the candidates") << "B2" << true;
    // The two spaces and the bracket exist only in the text of a row, so finding them would mean
    // that rows were searched instead of codes and names.
    QTest::newRow("row text is not a candidate text") << "A10  (" << false;
}

void SmartKeyboardWidgetTest::containsText()
{
    QFETCH(QString, text);
    QFETCH(bool, contained);
    CSmartKeyboardWidget list(nullptr);
    // Before setDatas there are no candidates, and the answer is simply false.
    QVERIFY(!list.containsText(QStringLiteral("A")));
    list.setDatas(candidatesOf({"A10|中国银行", "B2|Fund"}));
    list.showList(QPoint(), "A10", false); // the rows shown play no part
    QCOMPARE(list.containsText(text), contained);
}

// setDatas replaces the candidates at once, which containsText shows, but the rows change only
// with the next showList. Until then the old rows must keep their text and code although their
// candidates are gone from the list's data.
void SmartKeyboardWidgetTest::setDatasLeavesTheShownRows()
{
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf({"A1|one", "A2|two"}));
    list.showList(QPoint(), "", false);
    list.setDatas(candidatesOf({"B1"}));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(1)->text(), QStringLiteral("A2  (two)"));
    QCOMPARE(list.item(1)->data(Qt::UserRole), QVariant(QStringLiteral("A2")));
    QVERIFY(list.containsText(QStringLiteral("B1")));
    QVERIFY(!list.containsText(QStringLiteral("A1")));
    list.showList(QPoint(), "", false);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->text(), QStringLiteral("B1"));
}

void SmartKeyboardWidgetTest::rowTakenOutOutlivesTheRefill()
{
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf({"A1|one", "A2|two"}));
    list.showList(QPoint(), "", false);
    // takeItem passes ownership to the caller. From here on the row must live without the list:
    // neither new candidates nor a refill may alter or delete it.
    std::unique_ptr<QListWidgetItem> taken(list.takeItem(1));
    list.setDatas(candidatesOf({"B1"}));
    list.showList(QPoint(), "", false);
    QCOMPARE(taken->text(), QStringLiteral("A2  (two)"));
    QCOMPARE(taken->data(Qt::UserRole), QVariant(QStringLiteral("A2")));
    QCOMPARE(list.count(), 1);
}

void SmartKeyboardWidgetTest::refillUndoesChangesToTheShownRows_data()
{
    // The number selects the case of the switch in refillUndoesChangesToTheShownRows(), so the two
    // have to be kept in step.
    QTest::addColumn<int>("change");
    QTest::newRow("text edited") << 0;
    QTest::newRow("row hidden") << 1;
    QTest::newRow("row taken out") << 2;
    QTest::newRow("row added") << 3;
    QTest::newRow("rows sorted") << 4;
    QTest::newRow("flags changed") << 5;
}

void SmartKeyboardWidgetTest::refillUndoesChangesToTheShownRows()
{
    // The same candidates before and after: whatever the host did to the rows shown, the next
    // refill shows the rows of the plain steps, none hidden, and a row taken out keeps its text.
    QFETCH(int, change);
    const QMap<QString, QString> candidates =
        candidatesOf({"A1|one", "A2|two", "A3", "B1|three", "B2"});
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidates);
    list.showList(QPoint(), "", false);
    // Filled by case 2 only; in the other cases it stays null and the last check is passed over.
    std::unique_ptr<QListWidgetItem> taken;
    switch (change) {
    case 0:
        list.item(1)->setText(QStringLiteral("changed"));
        break;
    case 1:
        list.item(0)->setHidden(true);
        break;
    case 2:
        taken.reset(list.takeItem(0));
        break;
    case 3:
        list.addItem(QStringLiteral("extra"));
        break;
    case 4:
        list.sortItems(Qt::DescendingOrder);
        break;
    case 5:
        list.item(1)->setFlags(Qt::NoItemFlags);
        break;
    }
    // "a" first narrows the list to A1, A2 and A3, then the empty text brings all five back. A
    // changed row thus has to be right both in a partial refill and in a full one.
    for (const QString& typed : {QStringLiteral("a"), QStringLiteral("")}) {
        list.showList(QPoint(), typed, false);
        QCOMPARE(shownRows(list), plainRefill(candidates, typed, false));
        for (int i = 0; i < list.count(); ++i) {
            QVERIFY(!list.item(i)->isHidden());
            // A freshly made item supplies the default flags, so this holds whatever Qt's defaults
            // are.
            QCOMPARE(list.item(i)->flags(), QListWidgetItem().flags());
        }
    }
    if (taken)
        QCOMPARE(taken->text(), QStringLiteral("A1  (one)"));
}

void SmartKeyboardWidgetTest::whiteListIsOnlyStored()
{
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf({"A1", "B1"}));
    list.showList(QPoint(), "a", false);
    const QMap<QString, QSet<QString>> white = {{"A1", {"x", "y"}}};
    // Storing a white list also switches "enable all" off, and setEnableAll() later empties the
    // stored list again. The rows shown change with neither call.
    list.setWhiteList(white);
    QVERIFY(!list.isEnableAll());
    QCOMPARE(list.getWhiteList(), white);
    QCOMPARE(list.count(), 1);
    list.showList(QPoint(), "", false); // the white list plays no part in matching
    QCOMPARE(list.count(), 2);
    QVERIFY(list.containsText("B1"));
    list.setEnableAll();
    QVERIFY(list.isEnableAll());
    QVERIFY(list.getWhiteList().isEmpty());
    QCOMPARE(list.count(), 2);
}

void SmartKeyboardWidgetTest::showListMovesShowsAndKeepsItsSize()
{
    QWidget owner;
    // The owner deletes the list, hence the bare new. In spite of that parent it is a window, so
    // showList can place it in screen coordinates.
    auto* list = new CSmartKeyboardWidget(&owner);
    QVERIFY(list->isWindow());
    QVERIFY(!list->isVisible());
    list->setDatas(candidatesOf({"A1", "A2"}));
    list->showList(QPoint(120, 90), "", false);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QCOMPARE(list->pos(), QPoint(120, 90));
    // The size is the same fixed one even for two rows; it does not shrink to fit them.
    QCOMPARE(list->size(), QSize(256, 200));
    QVERIFY(!owner.isVisible()); // a window of its own
    list->hide();
    QCOMPARE(list->count(), 2); // hiding keeps the rows
}

void SmartKeyboardWidgetTest::moveOffset()
{
    CSmartKeyboardWidget list(nullptr);
    list.showList(QPoint(50, 60), "", false);
    // The offset is added to the present position and may be negative: 50 - 20 = 30 and 60 + 15 =
    // 75.
    list.moveOffset(QPoint(-20, 15));
    QCOMPARE(list.pos(), QPoint(30, 75));
}

void SmartKeyboardWidgetTest::clickOnRowReportsAndHides()
{
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf({"A1|one", "A2|two", "A3"}));
    list.showList(QPoint(20, 20), "", false);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Set up after showList, so only signals caused by the click are counted.
    QSignalSpy clicked(&list, &CSmartKeyboardWidget::sigItemClicked);
    const QRect row = list.visualItemRect(list.item(1));
    // Item views take mouse events on their viewport, and visualItemRect gives viewport
    // coordinates, so the centre can be used as it is.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    // The signal carries the row number and the whole row text, name included, not the bare code.
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("A2  (two)"));
    QCOMPARE(list.currentRow(), 1);
    QVERIFY(!list.isVisible());
}

void SmartKeyboardWidgetTest::clickOnEmptyAreaOnlyHides()
{
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidatesOf({"A1"}));
    list.showList(QPoint(20, 20), "", false);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &CSmartKeyboardWidget::sigItemClicked);
    // QListWidget reports clicks on rows only; a null row is reported to nobody but hides.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, list.viewport()->height() - 5));
    QCOMPARE(clicked.count(), 0);
    // Called by name through the meta-object, so the name and the argument type must match the
    // declaration exactly; a mismatch shows only at run time.
    QMetaObject::invokeMethod(&list, "onItemClicked", Q_ARG(QListWidgetItem*, nullptr));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!list.isVisible());
}

void SmartKeyboardWidgetTest::themeChangeTakesThePopupStyle()
{
    CSmartKeyboardWidget list(nullptr);
    list.themeChanged();
    // Compared with what the style centre returns at this moment and not with a fixed text, so a
    // change to the style itself does not break the test.
    QCOMPARE(list.styleSheet(), WQ::CStyleSheetCenter::getStyle(WQ::SS_PopupList, nullptr));
}

QTEST_MAIN(SmartKeyboardWidgetTest)

#include "tst_smartkeyboardwidget.moc"
