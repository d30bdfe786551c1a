// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ToolBarProbe.h"

#include <QPointer>

using namespace zuvaluation;
using namespace toolbartest;

// Drives a tool bar by mouse, keyboard and direct calls and compares what its parent panel
// receives with expected lines of id, two numbers and text. The panel is built first and handed to
// the bar, and the window must be exposed before a click is sent. Enabling and button status are
// read back from bars without a parent, where no events are involved. The metatype lets a vector
// of flags travel through a column of the enabling table.
Q_DECLARE_METATYPE(QVector<zuvaluation::EToolFlag>)

namespace {

/// A host that answers one button's event by rebuilding the bar, as a panel switching modes
/// does.
class RebuildingPanel : public WQ::CBaseWidget
{
public:
    RebuildingPanel()
        : WQ::CBaseWidget("RebuildingPanel", false, nullptr)
    {
    }
    // Runs inside the click of the button that sent the event, so the rebuild below replaces that
    // button while its own handler is still on the stack. The id is recorded first, and every
    // event counts as handled.
    bool handleEvent(int id, int, int, QString, void*) override
    {
        received.append(id);
        // The pointer stays null until the test sets it, so events that arrive while the bar is
        // being built are recorded without a rebuild.
        if (bar && id == zuvaluation::Event::ToolCopy)
            bar->setFlag(ToolQuery | ToolPrint);
        return true;
    }
    CTitleToolWidget* bar = nullptr;
    QVector<int> received;
};

// Selects which enabling call a row makes. It passes through an int column, and enabling() sends
// ExceptSome to its default branch.
enum EnableCall { SetEnabled, ExceptOne, ExceptSome };

} // namespace

// Qt Test runs the slots in the order declared here and calls a slot once per row of the function
// with the same name plus _data.
class TestTitleToolEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickDeliversItsEvent_data();
    void clickDeliversItsEvent();
    void addPointIsInTheParentsCoordinates_data();
    void addPointIsInTheParentsCoordinates();
    void filterBoxDeliversQuery_data();
    void filterBoxDeliversQuery();
    void incomingEvents_data();
    void incomingEvents();
    void rebuildFromAButtonsOwnClick();
    void enabling_data();
    void enabling();
    void setBtnStatusReleasesOnlyStatusOne();
};

void TestTitleToolEvents::clickDeliversItsEvent_data()
{
    addButtonTable();
}

void TestTitleToolEvents::clickDeliversItsEvent()
{
    QFETCH(int, flag);
    QFETCH(int, event);

    RecordingPanel panel;
    // The row of buttons takes 1010 pixels with its fixed widths and spaces, from 65 + 10 for add
    // to 85 + 10 for next voucher, so at 1100 each button has room to be clicked.
    panel.resize(1100, 120);
    auto* bar = new ProbeBar(&panel, false, toFlags(kAllFlags));
    bar->setGeometry(0, 50, 1100, 64);
    // The query event carries this text, while the other events must not pick it up.
    bar->setFilterText("F01");
    // The save button starts hidden; without this its row would fail at the visibility check.
    bar->setBtnShow(ToolSave, true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    WQ::CPushButton* button = bar->button(flag);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);

    // An event without arguments reads as its id, two zeros and an empty text, so the trailing
    // space belongs to it. Query adds the filter text; add replaces the whole line with its point
    // and the text 1.
    QString expected = QStringLiteral("%1 0 0 ").arg(event);
    if (event == zuvaluation::Event::ToolQuery)
        expected += "F01";
    if (event == zuvaluation::Event::ToolAdd)
        expected = QStringLiteral("%1 10 94 1")
                       .arg(event); // (64 - 24) / 2 + 24 = 44, and 50 below the top
    // Comparing whole lists also fails when a click delivers its event twice or sends another one
    // along.
    QCOMPARE(describeEvents(panel.events()), QStringList{expected});
    // The event lines leave the data pointer out, so it is checked here.
    QCOMPARE(panel.events().first().data, nullptr);
}

void TestTitleToolEvents::addPointIsInTheParentsCoordinates_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("point");

    // x is the bar's left edge plus 10. y is the bar's top, plus half the height left over by a 24
    // pixel button, plus 24: 50 + (40 - 24) / 2 + 24 = 82.
    QTest::newRow("40 high at (0, 50)") << QRect(0, 50, 300, 40) << QPoint(10, 82);
    // The leftover 17 halves to 8, so y is 7 + 8 + 24 = 39.
    QTest::newRow("odd height") << QRect(5, 7, 300, 41) << QPoint(15, 39);
    // The leftover is 19 - 24 = -5, and integer division gives -2, so y is 0 - 2 + 24 = 22.
    // Rounding down would give -3 and 21.
    QTest::newRow("lower than a button: the half truncates toward zero")
        << QRect(30, 0, 300, 19) << QPoint(40, 22);
}

void TestTitleToolEvents::addPointIsInTheParentsCoordinates()
{
    QFETCH(QRect, geometry);
    QFETCH(QPoint, point);

    RecordingPanel panel;
    panel.resize(400, 120);
    auto* bar = new ProbeBar(&panel, true, ToolAdd);
    // The top left corner matters as much as the height, because the reported point is relative to
    // the panel and not to the bar.
    bar->setGeometry(geometry);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QTest::mouseClick(bar->button(ToolAdd), Qt::LeftButton);
    QCOMPARE(describeEvents(panel.events()), QStringList{QStringLiteral("%1 %2 %3 1")
                                                             .arg(zuvaluation::Event::ToolAdd)
                                                             .arg(point.x())
                                                             .arg(point.y())});
}

void TestTitleToolEvents::filterBoxDeliversQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("queryDisabled");
    QTest::addColumn<bool>("pressReturn");

    QTest::newRow("Return delivers the typed text") << "F01 fund" << false << true;
    // Return takes its own way from the box to the event and does not press the button, so the
    // button's state must not block it.
    QTest::newRow("Return works while the query button is disabled") << "F02" << true << true;
    // Nothing is typed, and the event must still arrive with an empty text.
    QTest::newRow("query button with an empty box") << "" << false << false;
}

void TestTitleToolEvents::filterBoxDeliversQuery()
{
    QFETCH(QString, typed);
    QFETCH(bool, queryDisabled);
    QFETCH(bool, pressReturn);

    RecordingPanel panel;
    panel.resize(600, 40);
    auto* bar = new ProbeBar(&panel, true, ToolQuery | ToolCopy);
    bar->resize(600, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Disabling the query flag must reach the button alone; the check below makes sure the box can
    // still take the typing.
    if (queryDisabled)
        bar->setEnabled(ToolQuery, false);
    QVERIFY(bar->filterEdit()->isEnabled());

    QTest::mouseClick(bar->filterEdit(), Qt::LeftButton);
    QTest::keyClicks(bar->filterEdit(), typed);
    if (pressReturn)
        QTest::keyClick(bar->filterEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(bar->button(ToolQuery), Qt::LeftButton);

    // The filter box's own traffic (focus, edits) stays inside the bar.
    QCOMPARE(describeEvents(panel.events()),
             QStringList{QString::number(zuvaluation::Event::ToolQuery) + " 0 0 " + typed});
}

void TestTitleToolEvents::incomingEvents_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("p1");
    QTest::addColumn<bool>("result");
    // Holds the lines expected at the panel, while the result column is what the bar's handler
    // itself returns.
    QTest::addColumn<QStringList>("delivered");

    const int usual = int(ToolQuery | ToolCopy);
    const int click = WQ::Event::ButtonClicked;
    const int enter = WQ::Event::ReturnPressed;
    const QString copy = QString::number(zuvaluation::Event::ToolCopy);
    const QString query = QString::number(zuvaluation::Event::ToolQuery);
    // 203 is the id of the copy button. The test always sends 7, a text and a pointer along, yet
    // the line shows 0 and an empty text.
    QTest::newRow("p2, text and data of a click are ignored")
        << usual << click << 203 << true << QStringList{copy + " 0 0 "};
    // 200 is the id of the filter box. The text must be the box's own and not the one sent with
    // the event.
    QTest::newRow("Return reads the box, not the event")
        << usual << enter << 200 << true << QStringList{query + " 0 0 boxed"};
    QTest::newRow("a control without a button goes to the base")
        << usual << click << 215 << false << QStringList{};
    QTest::newRow("Return of another control is swallowed")
        << usual << enter << 300 << true << QStringList{};
    // Here 200 names a box that this bar was built without; the event still counts as handled.
    QTest::newRow("Return without a filter box is swallowed")
        << int(ToolCopy) << enter << 200 << true << QStringList{};
    // 201 is a known button id even without the query group, so the result is true, unlike for 215
    // above.
    QTest::newRow("query click without a filter box delivers nothing")
        << int(ToolCopy) << click << 201 << true << QStringList{};
    // Edits in the box are not translated, so the result is false and the panel sees nothing.
    QTest::newRow("other events go to the base")
        << usual << int(WQ::Event::TextChanged) << 200 << false << QStringList{};
}

void TestTitleToolEvents::incomingEvents()
{
    QFETCH(int, flags);
    QFETCH(int, id);
    QFETCH(int, p1);
    QFETCH(bool, result);
    QFETCH(QStringList, delivered);

    RecordingPanel panel;
    auto* bar = new ProbeBar(&panel, true, toFlags(flags));
    // Has no effect in the rows without the query flag, since those bars have no box to fill.
    bar->setFilterText("boxed");
    int payload = 0;
    // Calling through the base type hands the event straight to the bar, so the ids need not
    // belong to widgets that exist.
    WQ::CEventDeliverer* deliverer = bar;
    QCOMPARE(deliverer->handleEvent(id, p1, 7, "incoming", &payload), result);
    QCOMPARE(describeEvents(panel.events()), delivered);
}

void TestTitleToolEvents::rebuildFromAButtonsOwnClick()
{
    RebuildingPanel panel;
    panel.resize(600, 40);
    auto* bar = new ProbeBar(&panel, true, ToolQuery | ToolCopy);
    bar->resize(600, 40);
    // Set only once the bar is complete, since the panel's handler calls back into it.
    panel.bar = bar;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // Becomes null when the button is deleted, which makes the deletion visible below.
    QPointer<WQ::CPushButton> copy = bar->button(ToolCopy);
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(panel.received, QVector<int>{zuvaluation::Event::ToolCopy});
    // The map is ordered by flag, so the keys come out as query, then print, whatever order the
    // buttons were made in.
    QCOMPARE(bar->buttons().keys(), (QList<EToolFlag>{ToolQuery, ToolPrint}));
    // The old button may outlive its own click, so its deletion is checked only after pending
    // deletes have run.
    deleteDropped();
    QVERIFY(!copy);

    // Proves that the new button is wired to the panel. Print does not trigger another rebuild, so
    // the list just grows by one.
    QTest::mouseClick(bar->button(ToolPrint), Qt::LeftButton);
    QCOMPARE(panel.received,
             (QVector<int>{zuvaluation::Event::ToolCopy, zuvaluation::Event::ToolPrint}));
}

void TestTitleToolEvents::enabling_data()
{
    // Rows with SetEnabled or ExceptOne use the flags column, rows with ExceptSome use the vector;
    // the unused one is left at 0 or empty.
    QTest::addColumn<int>("barFlags");
    QTest::addColumn<int>("disabledBefore");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QVector<EToolFlag>>("vector");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("disabledAfter");

    const QVector<EToolFlag> none;
    const int all = kAllFlags;
    QTest::newRow("disables exactly the named buttons")
        << all << 0 << int(SetEnabled) << int(ToolCopy | ToolDelete) << none << false
        << int(ToolCopy | ToolDelete);
    QTest::newRow("leaves the others as they were")
        << all << int(ToolPrint) << int(SetEnabled) << int(ToolCopy) << none << false
        << int(ToolPrint | ToolCopy);
    // Copy and print start disabled. Enabling copy and delete frees copy, changes nothing for
    // delete and leaves print disabled.
    QTest::newRow("enables the named buttons only")
        << all << int(ToolCopy | ToolPrint) << int(SetEnabled) << int(ToolCopy | ToolDelete) << none
        << true << int(ToolPrint);
    QTest::newRow("the query flag means the query button")
        << all << 0 << int(SetEnabled) << int(ToolQuery) << none << false << int(ToolQuery);
    // Neither delete nor add has a button here, so the mask stays at print alone and must not gain
    // their bits.
    QTest::newRow("a flag not on the bar changes nothing")
        << int(ToolCopy | ToolPrint) << int(ToolPrint) << int(SetEnabled)
        << int(ToolDelete | ToolAdd) << none << false << int(ToolPrint);
    QTest::newRow("all but one, false: only that one enabled")
        << all << 0 << int(ExceptOne) << int(ToolAdd) << none << false << (all & ~ToolAdd);
    QTest::newRow("all but one, true: everything but that one")
        << all << all << int(ExceptOne) << int(ToolAdd) << none << true << int(ToolAdd);
    // The exception matches no button, so nothing is spared and both buttons end up disabled.
    QTest::newRow("all but one not on the bar: all of them")
        << int(ToolCopy | ToolPrint) << 0 << int(ExceptOne) << int(ToolAdd) << none << false
        << int(ToolCopy | ToolPrint);
    // The combination is turned into an int before it is inverted, so the mask is computed on
    // plain ints.
    QTest::newRow("all but some, false")
        << all << 0 << int(ExceptSome) << 0 << QVector<EToolFlag>{ToolCopy, ToolDelete} << false
        << (all & ~int(ToolCopy | ToolDelete));
    // Copy must still be spared when listed twice; handling that flipped the state for each entry
    // would cancel itself out.
    QTest::newRow("a repeated flag counts once")
        << all << all << int(ExceptSome) << 0 << QVector<EToolFlag>{ToolCopy, ToolCopy} << true
        << int(ToolCopy);
    QTest::newRow("an empty vector and true enables every button")
        << all << all << int(ExceptSome) << 0 << none << true << 0;
}

void TestTitleToolEvents::enabling()
{
    QFETCH(int, barFlags);
    QFETCH(int, disabledBefore);
    QFETCH(int, call);
    QFETCH(int, flags);
    QFETCH(QVector<EToolFlag>, vector);
    QFETCH(bool, enabled);
    QFETCH(int, disabledAfter);

    ProbeBar bar(nullptr, true, toFlags(barFlags));
    bar.setEnabled(toFlags(disabledBefore), false);
    // Confirms the starting state before the call under test. The mask drops bits for which the
    // bar has no button.
    QCOMPARE(bar.disabledFlags(), disabledBefore & barFlags);

    switch (call) {
    case SetEnabled:
        bar.setEnabled(toFlags(flags), enabled);
        break;
    case ExceptOne:
        bar.setAllEnabledExcept(EToolFlag(flags), enabled);
        break;
    default:
        bar.setAllEnabledExcept(vector, enabled);
        break;
    }
    QCOMPARE(bar.disabledFlags(), disabledAfter);
    // No enabling call may touch the filter box, even when the query button ends up disabled.
    if (bar.filterEdit())
        QVERIFY(bar.filterEdit()->isEnabled());
    // The flags say which buttons exist, so disabling one must not remove its flag.
    QCOMPARE(bar.flag(), toFlags(barFlags));
}

void TestTitleToolEvents::setBtnStatusReleasesOnlyStatusOne()
{
    ProbeBar bar(nullptr, true, ToolQuery | ToolCopy | ToolDelete | ToolPrint);
    bar.button(ToolQuery)->setButtonStatus(WQ::PushButton_Selected);
    bar.button(ToolCopy)->setButtonStatus(WQ::PushButton_Selected);
    // A status other than selected and 0, to show that setBtnStatus does not simply reset every
    // button.
    bar.button(ToolDelete)->setButtonStatus(2);
    bar.setBtnStatus();
    QCOMPARE(bar.button(ToolQuery)->getButtonStatus(), 0);
    QCOMPARE(bar.button(ToolCopy)->getButtonStatus(), 0);
    QCOMPARE(bar.button(ToolDelete)->getButtonStatus(), 2);
    QCOMPARE(bar.button(ToolPrint)->getButtonStatus(), 0);
}

QTEST_MAIN(TestTitleToolEvents)

#include "tst_TitleToolEvents.moc"
