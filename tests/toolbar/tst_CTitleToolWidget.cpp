/*
 * Checks the title tool bar from the outside: which widgets a flag set puts on it and where, what
 * its buttons look like, which event each one sends, and how rebuilding, relabelling and enabling
 * change it. Layout checks flatten a widget list to strings with describe() and compare those.
 * Event checks put a ProbeBar inside a panel, drive it with simulated clicks and keys, and compare
 * what reached the panel. The rows of a _data slot feed the test of the same name. Dropped widgets
 * are deleted late, so tests that look for their end call deleteDropped() first.
 */
#include "RecordingPanel.h"

#include "zuvaluation/CTitleToolWidget.h"

#include "resources/CUiResource.h"
#include "widgets/CLineEdit.h"
#include "widgets/CPushButton.h"
#include "widgets/CWidgetList.h"

#include <QPointer>
#include <QtTest>

using namespace zuvaluation;

// QTest keeps column values as variants, so the vector type used in enabling_data() must be a
// declared metatype. The macro has to stand at global scope, before the type's first use.
Q_DECLARE_METATYPE(QVector<zuvaluation::EToolFlag>)

namespace {

// Fourteen low bits, 2^14 - 1 = 16383, one for each row of buttons_data(). Higher bits may be set
// in a flag value but put no button on the bar.
const int kAllFlags = 0x3FFF;

/// Reads the bar's map and containers.
class ProbeBar : public CTitleToolWidget
{
public:
    using CTitleToolWidget::CTitleToolWidget;
    // Returns a copy of the map, so one taken before setFlag() keeps the old pointers.
    QMap<EToolFlag, WQ::CPushButton*> buttons() const { return m_btnMap; }
    WQ::CLineEdit* filterEdit() const { return m_pFilterEdit; }
    WQ::CWidgetList* mainList() const { return m_pMainList; }
    // Null when the flag has no button on the bar, for instance ToolPrint after a rebuild without
    // it.
    WQ::CPushButton* button(int flag) const { return m_btnMap.value(EToolFlag(flag), nullptr); }
    /// The flags whose buttons are disabled.
    int disabledFlags() const
    {
        // isEnabled() gives the effective state, so a disabled bar would report each of its
        // buttons. With copy and print disabled the result is ToolCopy | ToolPrint.
        int result = 0;
        for (auto it = m_btnMap.cbegin(); it != m_btnMap.cend(); ++it) {
            if (!it.value()->isEnabled())
                result |= it.key();
        }
        return result;
    }
};

/// A host that answers one button's event by rebuilding the bar, as a panel switching modes
/// does.
class RebuildingPanel : public WQ::CBaseWidget
{
public:
    RebuildingPanel()
        : WQ::CBaseWidget("RebuildingPanel", false, nullptr)
    {
    }
    // Runs inside the click of the copy button, so setFlag() drops the very button whose mouse
    // handling is still on the call stack. The id is recorded before the rebuild, and true tells
    // the caller that the event was handled.
    bool handleEvent(int id, int, int, QString, void*) override
    {
        received.append(id);
        if (bar && id == 3003)
            bar->setFlag(ToolQuery | ToolPrint);
        return true;
    }
    // Set after construction, since the bar takes this panel as its parent; until then
    // handleEvent() only records. The parent link, not this pointer, owns the bar.
    CTitleToolWidget* bar = nullptr;
    QVector<int> received;
};

// The detour through QFlag lets a raw int become a flag set, including bits that have no
// enumerator, as the layout rows need.
QFlags<EToolFlag> toFlags(int flags)
{
    return QFlags<EToolFlag>(QFlag(flags));
}

// "*" for a dimension the widget does not fix.
QString fixedSizeText(const QWidget* w)
{
    // A dimension is fixed when its minimum equals its maximum. A button fixed to 60 by 24 gives
    // "60x24"; a label with only its height fixed gives "*x24".
    const QString width = w->minimumWidth() == w->maximumWidth() ? QString::number(w->minimumWidth())
                                                                  : QStringLiteral("*");
    const QString height = w->minimumHeight() == w->maximumHeight()
                               ? QString::number(w->minimumHeight())
                               : QStringLiteral("*");
    return width + "x" + height;
}

// One entry per item: a fixed space is its size; a widget is "name size [stretch n] @anchor
// [hidden]".
QStringList describe(const WQ::CWidgetList* list)
{
    QStringList result;
    // findChild() gives null for a row the bar lacks. A missing list and an empty one both read as
    // an empty result; for two rows the main list's own entries show that the rows exist.
    if (!list)
        return result;
    for (const WQ::CWidgetList::Item& item : list->items()) {
        switch (item.kind) {
        case WQ::CWidgetList::FixedSpace:
            result << QString::number(item.value);
            break;
        case WQ::CWidgetList::StretchSpace:
            result << QStringLiteral("stretch %1").arg(item.value);
            break;
        // The remaining kinds carry a widget; for the two kinds of space above, item.widget is not
        // touched.
        default: {
            QString text = item.widget->objectName() + " " + fixedSizeText(item.widget);
            if (item.kind == WQ::CWidgetList::StretchWidget)
                text += QStringLiteral(" stretch %1").arg(item.value);
            text += QStringLiteral(" @%1").arg(item.anchor);
            // isHidden() is true only for a widget that is itself hidden, so the save button can
            // be told apart on a bar that was never shown. isVisible() would be false for all of
            // its widgets there.
            if (item.widget->isHidden())
                text += " hidden";
            result << text;
        }
        }
    }
    return result;
}

// The text is filled in last, so a percent sequence in it is not taken for a placeholder. Empty
// text leaves a trailing space, which the expected strings must carry too: "3003 0 0 ".
QStringList describeEvents(const QVector<RecordedEvent>& events)
{
    QStringList result;
    for (const RecordedEvent& e : events)
        result << QStringLiteral("%1 %2 %3 %4").arg(e.id).arg(e.p1).arg(e.p2).arg(e.text);
    return result;
}

// From the left: a label that fixes only its height, 6 pixels, the 300 pixel box, the query button
// directly after it, then 20 pixels before whatever follows.
const QStringList kQueryGroup = {"filterLabel *x24 @1", "6", "filterEdit 300x24 @1",
                                 "btnQuery 50x24 @1", "20"};
// The filter row has the stretch, so it takes the height that the 6 pixel space and the button row
// leave over.
const QStringList kTwoRowsMain = {"6", "filterRow *x* stretch 1 @3", "buttonRow *x* @3"};

// A test slot does not return to the event loop by itself, so pending deleteLater() calls are
// carried out here. The event type is named because a plain sendPostedEvents() may hold them back.
void deleteDropped()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QTest runs the private slots in their order of declaration and calls a _data slot before its
// partner to fill the rows. Every test builds its own bar, so none depends on what an earlier one
// left behind.
class TestTitleToolWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void defaultArgumentsBuildTheUsualBar();
    void rowsPlaceTheirWidgets();
    void buttons_data();
    void buttons();
    void clickDeliversItsEvent_data();
    void clickDeliversItsEvent();
    void addPointIsInTheParentsCoordinates_data();
    void addPointIsInTheParentsCoordinates();
    void filterBoxDeliversQuery_data();
    void filterBoxDeliversQuery();
    void incomingEvents_data();
    void incomingEvents();
    void rebuildDropsButtonsAndResetsThem();
    void rebuildFromAButtonsOwnClick();
    void setText_data();
    void setText();
    void enabling_data();
    void enabling();
    void setBtnStatusReleasesOnlyStatusOne();
    void emptyBarShowsOnlyItsBackground();
};

// The lists use describe()'s notation, from left to right or from top to bottom. In one row
// everything sits in the main list and both row columns stay empty; in two rows the main list is
// kTwoRowsMain whatever the flags are.
void TestTitleToolWidget::layout_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QStringList>("mainList");
    QTest::addColumn<QStringList>("filterRow");
    QTest::addColumn<QStringList>("buttonRow");

    const QStringList none;
    QTest::newRow("no flags, one row: empty") << 0 << true << none << none << none;
    QTest::newRow("no flags, two rows: the space and two empty rows")
        << 0 << false << kTwoRowsMain << none << none;
    QTest::newRow("without add the buttons follow the filter group")
        << int(ToolQuery | ToolCopy) << true
        << kQueryGroup + QStringList{"btnCopy 60x24 @1", "10"} << none << none;
    // The stretch pushes add and the buttons after it to the far end. In the row above there is no
    // add, so copy follows the query group directly.
    QTest::newRow("add brings a stretch before it")
        << int(ToolAdd | ToolExport) << true
        << QStringList{"stretch 1", "btnAdd 60x24 @1", "10", "btnExport 60x24 @1", "10"} << none
        << none;
    QTest::newRow("two rows: add is 65 wide")
        << int(ToolAdd | ToolExport) << false << kTwoRowsMain << none
        << QStringList{"stretch 1", "btnAdd 65x24 @1", "10", "btnExport 60x24 @1", "10"};
    QTest::newRow("two rows: query group in the filter row")
        << int(ToolQuery | ToolDelete) << false << kTwoRowsMain << kQueryGroup
        << QStringList{"btnDelete 60x24 @1", "10"};
    QTest::newRow("one row: save hidden, one space before")
        << int(ToolSort | ToolSave) << true
        << QStringList{"btnSort 60x24 @1", "10", "btnSave 60x24 @1 hidden", "10"} << none << none;
    // The two tens side by side are the space after sort and the one that save brings in front of
    // itself. In one row save adds only the space after it.
    QTest::newRow("two rows: save hidden, spaces on both sides")
        << int(ToolSort | ToolSave) << false << kTwoRowsMain << none
        << QStringList{"btnSort 60x24 @1", "10", "10", "btnSave 60x24 @1 hidden", "10"};
    // 0x80000000 is the sign bit of the int, so this row also covers a negative flag value.
    QTest::newRow("bits above next voucher add nothing")
        << int(ToolCopy | 0x4000 | 0x10000 | 0x80000000) << true
        << QStringList{"btnCopy 60x24 @1", "10"} << none << none;
    QTest::newRow("voucher buttons fix only their width")
        << int(ToolLastVoucher | ToolNextVoucher) << true
        << QStringList{"btnLastVoucher 85x* @1", "10", "btnNextVoucher 85x* @1", "10"} << none
        << none;
    QTest::newRow("every flag, one row")
        << kAllFlags << true
        << kQueryGroup
               + QStringList{"stretch 1",
                             "btnAdd 60x24 @1", "10", "btnCopy 60x24 @1", "10",
                             "btnModify 60x24 @1", "10", "btnDelete 60x24 @1", "10",
                             "btnAudit 60x24 @1", "10", "btnReverseAudit 70x24 @1", "10",
                             "btnDataSource 85x24 @1", "10", "btnPrint 60x24 @1", "10",
                             "btnExport 60x24 @1", "10", "btnSort 60x24 @1", "10",
                             "btnSave 60x24 @1 hidden", "10", "btnLastVoucher 85x* @1", "10",
                             "btnNextVoucher 85x* @1", "10"}
        << none << none;
    QTest::newRow("every flag, two rows")
        << kAllFlags << false << kTwoRowsMain << kQueryGroup
        << QStringList{"stretch 1",
                       "btnAdd 65x24 @1", "10", "btnCopy 60x24 @1", "10",
                       "btnModify 60x24 @1", "10", "btnDelete 60x24 @1", "10",
                       "btnAudit 60x24 @1", "10", "btnReverseAudit 70x24 @1", "10",
                       "btnDataSource 85x24 @1", "10", "btnPrint 60x24 @1", "10",
                       "btnExport 60x24 @1", "10", "btnSort 60x24 @1", "10", "10",
                       "btnSave 60x24 @1 hidden", "10", "btnLastVoucher 85x* @1", "10",
                       "btnNextVoucher 85x* @1", "10"};
}

void TestTitleToolWidget::layout()
{
    QFETCH(int, flags);
    QFETCH(bool, horizontal);
    QFETCH(QStringList, mainList);
    QFETCH(QStringList, filterRow);
    QFETCH(QStringList, buttonRow);

    ProbeBar bar(nullptr, horizontal, toFlags(flags));
    QCOMPARE(bar.mainList()->orientation(), horizontal ? Qt::Horizontal : Qt::Vertical);
    QCOMPARE(describe(bar.mainList()), mainList);
    QCOMPARE(describe(bar.findChild<WQ::CWidgetList*>("filterRow")), filterRow);
    QCOMPARE(describe(bar.findChild<WQ::CWidgetList*>("buttonRow")), buttonRow);

    // The map holds exactly the buttons of the flags on the bar.
    int mapped = 0;
    for (auto it = bar.buttons().cbegin(); it != bar.buttons().cend(); ++it) {
        QVERIFY(it.value());
        mapped |= it.key();
    }
    // Joining the keys gives back the flags that have buttons. The mask drops the bits above the
    // fourteen: for ToolCopy | 0x4000 the map holds only copy, while flag() below still returns
    // the bits as they were given.
    QCOMPARE(mapped, flags & kAllFlags);
    // The box comes and goes with the query flag, so users of filterEdit() have to expect null.
    QCOMPARE(bar.filterEdit() != nullptr, bool(flags & ToolQuery));
    QCOMPARE(bar.flag(), toFlags(flags));
}

void TestTitleToolWidget::defaultArgumentsBuildTheUsualBar()
{
    ProbeBar bar;
    // 0x037F is binary 11 0111 1111, nine flags for the nine buttons listed below. Data source,
    // sort, save and both voucher buttons are not among them.
    QCOMPARE(int(bar.flag()), 0x037F);
    const QStringList expected =
        kQueryGroup
        + QStringList{"stretch 1", "btnAdd 60x24 @1", "10", "btnCopy 60x24 @1", "10",
                      "btnModify 60x24 @1", "10", "btnDelete 60x24 @1", "10",
                      "btnAudit 60x24 @1", "10", "btnReverseAudit 70x24 @1", "10",
                      "btnPrint 60x24 @1", "10", "btnExport 60x24 @1", "10"};
    QCOMPARE(describe(bar.mainList()), expected);
    QCOMPARE(bar.objectName(), QStringLiteral("CTitleToolWidget"));
}

void TestTitleToolWidget::rowsPlaceTheirWidgets()
{
    // One row: the filter group from the left margin, the buttons after it or at the far end.
    {
        ProbeBar bar(nullptr, true, ToolQuery | ToolCopy);
        bar.resize(900, 40);
        bar.show();
        // Showing the bar settles its layout, so geometries are read only after the window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.mainList()->geometry(), bar.rect());
        auto* label = bar.findChild<QWidget*>("filterLabel");
        const QRect edit = bar.filterEdit()->geometry();
        const QRect query = bar.button(ToolQuery)->geometry();
        const QRect copy = bar.button(ToolCopy)->geometry();
        QCOMPARE(label->x(), 10);
        // QRect::right() is left + width - 1, so adding 1 gives the first pixel after a widget.
        // The gaps are those of kQueryGroup: 6 after the label, none after the box, 20 after the
        // query button.
        QCOMPARE(edit.left(), label->geometry().right() + 1 + 6);
        QCOMPARE(query.left(), edit.right() + 1);
        QCOMPARE(copy.left(), query.right() + 1 + 20);
        // QRect::center() halves with integers: pixel rows 0 to 39 of the bar give 19, and a 24
        // high button on rows 8 to 31 gives 19 as well.
        QCOMPARE(copy.center().y(), bar.rect().center().y());
    }
    {
        ProbeBar bar(nullptr, true, ToolAdd | ToolExport);
        bar.resize(900, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QRect add = bar.button(ToolAdd)->geometry();
        const QRect exportButton = bar.button(ToolExport)->geometry();
        // The trailing 10 pixel space stays at the edge, so export, 60 wide, covers 830 to 889.
        QCOMPARE(exportButton.right() + 1 + 10, 900);
        QCOMPARE(add.right() + 1 + 10, exportButton.left());
    }
    // Two rows: the filter row above, the button row at the bottom, 10 pixels further in.
    {
        ProbeBar bar(nullptr, false, ToolQuery | ToolCopy);
        bar.resize(900, 64);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* filterRow = bar.findChild<QWidget*>("filterRow");
        auto* buttonRow = bar.findChild<QWidget*>("buttonRow");
        // The 64 pixels split into 6 on top, 34 for the filter row and 24 for the button row,
        // which therefore starts at 6 + 34 = 40.
        QCOMPARE(filterRow->geometry(), QRect(10, 6, 890, 64 - 6 - 24));
        QCOMPARE(buttonRow->geometry(), QRect(10, 40, 890, 24));
        // Positions are relative to the row, and both rows start 10 pixels in. The label's 0 is
        // thus 10 from the bar's edge, and the copy button's 10 is 20 from it.
        QCOMPARE(bar.findChild<QWidget*>("filterLabel")->x(), 0);
        QCOMPARE(bar.button(ToolCopy)->geometry(), QRect(10, 0, 60, 24));
    }
}

// Ids and events run in step, event = id + 2800, so 207 goes with 3007.
// clickDeliversItsEvent_data() reuses these rows, so a change here affects both tests.
void TestTitleToolWidget::buttons_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("id");
    // Image keys are compared letter by letter with iconKey(), so spellings such as
    // img_tool_btn_modifi have to stay as the bar uses them.
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("event");

    QTest::newRow("query") << int(ToolQuery) << "btnQuery" << 201 << "" << "查询" << 3001;
    QTest::newRow("add") << int(ToolAdd) << "btnAdd" << 202 << "img_tool_add_icon" << "新增" << 3002;
    QTest::newRow("copy") << int(ToolCopy) << "btnCopy" << 203 << "img_tool_btn_copy" << "复制"
                          << 3003;
    QTest::newRow("modify") << int(ToolModify) << "btnModify" << 204 << "img_tool_btn_modifi"
                            << "修改" << 3004;
    QTest::newRow("delete") << int(ToolDelete) << "btnDelete" << 205 << "img_tool_btn_delete"
                            << "删除" << 3005;
    QTest::newRow("audit") << int(ToolAudit) << "btnAudit" << 206 << "img_tool_btn_audit" << "审核"
                           << 3006;
    QTest::newRow("reverse audit") << int(ToolReverseAudit) << "btnReverseAudit" << 207
                                   << "img_tool_btn_reverse_audit" << "反审核" << 3007;
    QTest::newRow("data source") << int(ToolDataSource) << "btnDataSource" << 208
                                 << "img_tool_btn_data_souce" << "数据源配置" << 3008;
    QTest::newRow("print") << int(ToolPrint) << "btnPrint" << 209 << "img_tool_btn_print" << "打印"
                           << 3009;
    QTest::newRow("export") << int(ToolExport) << "btnExport" << 210 << "img_tool_btn_export"
                            << "导出" << 3010;
    QTest::newRow("sort") << int(ToolSort) << "btnSort" << 211 << "img_tool_btn_sort" << "排序"
                          << 3011;
    QTest::newRow("save") << int(ToolSave) << "btnSave" << 212 << "img_tool_btn_save" << "保存"
                          << 3012;
    QTest::newRow("last voucher") << int(ToolLastVoucher) << "btnLastVoucher" << 213
                                  << "img_tool_btn_last" << "上一张凭证" << 3013;
    QTest::newRow("next voucher") << int(ToolNextVoucher) << "btnNextVoucher" << 214
                                  << "img_tool_btn_next" << "下一张凭证" << 3014;
}

void TestTitleToolWidget::buttons()
{
    QFETCH(int, flag);
    QFETCH(QString, objectName);
    QFETCH(int, id);
    QFETCH(QString, image);
    QFETCH(QString, text);

    ProbeBar bar(nullptr, true, toFlags(kAllFlags));
    WQ::CPushButton* button = bar.button(flag);
    QVERIFY(button);
    // The lookup by object name and the map must lead to the same button.
    QCOMPARE(bar.findChild<WQ::CPushButton*>(objectName), button);
    QCOMPARE(button->id(), id);
    QCOMPARE(button->iconKey(), image);
    QCOMPARE(button->text(), text);
    QVERIFY(!button->isCheckable());

    auto* small = qobject_cast<WQ::CSmallNormalButton*>(button);
    // Query is the one button of type CSmallNormalButton. The icon and colour checks below do not
    // apply to it, so its row ends here.
    if (flag == ToolQuery) {
        QVERIFY(small);
        QCOMPARE(small->buttonType(), int(WQ::NormalButton_Primary));
        return;
    }
    QVERIFY(!small);
    // The picture is set as the button's icon and not as its image, and the resources must hold a
    // pixmap under that key.
    QVERIFY(button->imageKey().isEmpty());
    QVERIFY(!utils::CSingletonT<WQ::CUiResource>::instance()->getPixmap(image).isNull());
    const WQ::CButtonColor colors = button->buttonColor();
    QCOMPARE(colors.normal, QStringLiteral("clr_title_tool_btn_normal_background"));
    QCOMPARE(colors.hover, QStringLiteral("clr_title_tool_btn_hover_background"));
    QCOMPARE(colors.press, QStringLiteral("clr_title_tool_btn_press_background"));
    QCOMPARE(colors.disable, QStringLiteral("clr_title_tool_btn_disable_background"));
}

void TestTitleToolWidget::clickDeliversItsEvent_data()
{
    // Same rows as buttons_data(); this test fetches only flag and event from them.
    buttons_data();
}

void TestTitleToolWidget::clickDeliversItsEvent()
{
    QFETCH(int, flag);
    QFETCH(int, event);

    RecordingPanel panel;
    panel.resize(1100, 120);
    // The button row needs 870 pixels of buttons and 140 of spaces, 1010 in all, and gets 1090 of
    // the bar's 1100. In a single row the query group would come on top of that and no longer fit.
    auto* bar = new ProbeBar(&panel, false, toFlags(kAllFlags));
    bar->setGeometry(0, 50, 1100, 64);
    bar->setFilterText("F01");
    // Save starts hidden, so without this call its data row would stop at the visibility check.
    bar->setBtnShow(ToolSave, true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    WQ::CPushButton* button = bar->button(flag);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);

    // A plain button sends two zeros and no text, hence the trailing space. Two differ: query
    // appends the filter text, and add sends a point and the text "1".
    QString expected = QStringLiteral("%1 0 0 ").arg(event);
    if (event == 3001)
        expected += "F01";
    if (event == 3002)
        expected = QStringLiteral("3002 10 94 1"); // (64 - 24) / 2 + 24 = 44, and 50 below the top
    QCOMPARE(describeEvents(panel.events()), QStringList{expected});
    // Checked apart because describeEvents() leaves the data pointer out.
    QCOMPARE(panel.events().first().data, nullptr);
}

void TestTitleToolWidget::addPointIsInTheParentsCoordinates_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("point");

    // x is the bar's left plus 10, and y is its top plus (height - 24) / 2 + 24, the lower edge of
    // a vertically centred button. Here y = 50 + 8 + 24 = 82.
    QTest::newRow("40 high at (0, 50)") << QRect(0, 50, 300, 40) << QPoint(10, 82);
    // 41 - 24 = 17 halves to 8, so y = 7 + 8 + 24 = 39, and x = 5 + 10 = 15.
    QTest::newRow("odd height") << QRect(5, 7, 300, 41) << QPoint(15, 39);
    // (19 - 24) / 2 is -5 / 2, which C++ truncates to -2, so y = -2 + 24 = 22. Rounding down would
    // give 21.
    QTest::newRow("lower than a button: the half truncates toward zero")
        << QRect(30, 0, 300, 19) << QPoint(40, 22);
}

void TestTitleToolWidget::addPointIsInTheParentsCoordinates()
{
    QFETCH(QRect, geometry);
    QFETCH(QPoint, point);

    RecordingPanel panel;
    panel.resize(400, 120);
    auto* bar = new ProbeBar(&panel, true, ToolAdd);
    bar->setGeometry(geometry);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QTest::mouseClick(bar->button(ToolAdd), Qt::LeftButton);
    QCOMPARE(describeEvents(panel.events()),
             QStringList{QStringLiteral("3002 %1 %2 1").arg(point.x()).arg(point.y())});
}

void TestTitleToolWidget::filterBoxDeliversQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("queryDisabled");
    QTest::addColumn<bool>("pressReturn");

    QTest::newRow("Return delivers the typed text") << "F01 fund" << false << true;
    QTest::newRow("Return works while the query button is disabled") << "F02" << true << true;
    QTest::newRow("query button with an empty box") << "" << false << false;
}

void TestTitleToolWidget::filterBoxDeliversQuery()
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
    if (queryDisabled)
        bar->setEnabled(ToolQuery, false);
    // Disabling the query flag reaches the button only. The box stays usable, and Return in it
    // still sends the query.
    QVERIFY(bar->filterEdit()->isEnabled());

    // The box starts empty, so the query carries just what is typed here. In the last data row
    // keyClicks() has nothing to send, and the expected entry ends in a space.
    QTest::mouseClick(bar->filterEdit(), Qt::LeftButton);
    QTest::keyClicks(bar->filterEdit(), typed);
    if (pressReturn)
        QTest::keyClick(bar->filterEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(bar->button(ToolQuery), Qt::LeftButton);

    // The filter box's own traffic (focus, edits) stays inside the bar.
    QCOMPARE(describeEvents(panel.events()), QStringList{"3001 0 0 " + typed});
}

// Id 5 is a click with the control's id in p1, and 100 is Return, with 200 for the filter box. The
// result column is what handleEvent() returns and delivered is what the panel receives, so true
// with an empty list means that the bar swallowed the event.
void TestTitleToolWidget::incomingEvents_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("p1");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("delivered");

    const int usual = int(ToolQuery | ToolCopy);
    QTest::newRow("p2, text and data of a click are ignored")
        << usual << 5 << 203 << true << QStringList{"3003 0 0 "};
    QTest::newRow("Return reads the box, not the event")
        << usual << 100 << 200 << true << QStringList{"3001 0 0 boxed"};
    // 215 is one past the last button id, 214.
    QTest::newRow("a control without a button goes to the base")
        << usual << 5 << 215 << false << QStringList{};
    QTest::newRow("event 100 of another control is swallowed")
        << usual << 100 << 300 << true << QStringList{};
    QTest::newRow("event 100 without a filter box is swallowed")
        << int(ToolCopy) << 100 << 200 << true << QStringList{};
    QTest::newRow("query click without a filter box delivers nothing")
        << int(ToolCopy) << 5 << 201 << true << QStringList{};
    QTest::newRow("other events go to the base") << usual << 98 << 200 << false << QStringList{};
}

void TestTitleToolWidget::incomingEvents()
{
    QFETCH(int, flags);
    QFETCH(int, id);
    QFETCH(int, p1);
    QFETCH(bool, result);
    QFETCH(QStringList, delivered);

    RecordingPanel panel;
    auto* bar = new ProbeBar(&panel, true, toFlags(flags));
    // Has no effect in the rows whose bar has no filter box.
    bar->setFilterText("boxed");
    int payload = 0;
    WQ::CEventDeliverer* deliverer = bar;
    // The 7 and "incoming" are the same in each row and would turn up in the comparison below if
    // the bar passed them on.
    QCOMPARE(deliverer->handleEvent(id, p1, 7, "incoming", &payload), result);
    QCOMPARE(describeEvents(panel.events()), delivered);
}

void TestTitleToolWidget::rebuildDropsButtonsAndResetsThem()
{
    ProbeBar bar(nullptr, true, toFlags(kAllFlags));
    // Each of these settings differs from what a new bar has, so one that survived setFlag() would
    // show in the checks further down.
    bar.setText(ToolSort, QStringLiteral("取消排序"));
    bar.setEnabled(ToolCopy, false);
    bar.setBtnShow(ToolSave, true);
    bar.setFilterText("abc");
    // A QPointer turns null when its object is deleted, which is how the test sees the old widgets
    // go.
    QPointer<WQ::CPushButton> oldCopy = bar.button(ToolCopy);
    QPointer<WQ::CPushButton> oldPrint = bar.button(ToolPrint);
    QPointer<WQ::CLineEdit> oldFilter = bar.filterEdit();

    const QFlags<EToolFlag> fewer = ToolQuery | ToolCopy | ToolSort | ToolSave;
    bar.setFlag(fewer);
    QCOMPARE(bar.flag(), fewer);
    QCOMPARE(bar.buttons().keys(), (QList<EToolFlag>{ToolQuery, ToolCopy, ToolSort, ToolSave}));
    // This runs before deleteDropped(), so the old widgets must leave the bar's children at once.
    // Otherwise a lookup by name could find a button that is about to be deleted.
    QVERIFY(!bar.findChild<QWidget*>("btnPrint"));
    QCOMPARE(bar.findChildren<WQ::CLineEdit*>().size(), 1);
    deleteDropped();
    QVERIFY(!oldCopy);
    QVERIFY(!oldPrint);
    QVERIFY(!oldFilter);

    QVERIFY(bar.button(ToolCopy)->isEnabled());
    QCOMPARE(bar.button(ToolSort)->text(), QStringLiteral("排序"));
    QCOMPARE(bar.button(ToolSort)->maximumWidth(), 60);
    QVERIFY(bar.button(ToolSave)->isHidden());
    QCOMPARE(bar.filterEdit()->text(), QString());

    // The same flags again still make new buttons.
    QPointer<WQ::CPushButton> copy = bar.button(ToolCopy);
    // There is no shortcut for unchanged flags, so whoever holds a button pointer has to fetch it
    // again after each setFlag().
    bar.setFlag(fewer);
    deleteDropped();
    QVERIFY(!copy);
    QVERIFY(bar.button(ToolCopy));

    // Without the query group the filter box and its setters are gone.
    bar.setFlag(ToolCopy);
    // From here on the setters meet a bar without a box and must do nothing; the last check shows
    // that they do not create one.
    QVERIFY(!bar.filterEdit());
    bar.setFilterText("x");
    bar.setFilterEmptyHintText("y");
    QCOMPARE(bar.buttons().keys(), QList<EToolFlag>{ToolCopy});
    QVERIFY(!bar.findChild<WQ::CLineEdit*>());
}

void TestTitleToolWidget::rebuildFromAButtonsOwnClick()
{
    RebuildingPanel panel;
    panel.resize(600, 40);
    auto* bar = new ProbeBar(&panel, true, ToolQuery | ToolCopy);
    bar->resize(600, 40);
    panel.bar = bar;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QPointer<WQ::CPushButton> copy = bar->button(ToolCopy);
    // The click runs through the bar to RebuildingPanel::handleEvent(), which calls setFlag()
    // before the copy button has finished its mouse release. The button has to outlive that call,
    // so its deletion must wait until the click is over.
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(panel.received, QVector<int>{3003});
    QCOMPARE(bar->buttons().keys(), (QList<EToolFlag>{ToolQuery, ToolPrint}));
    deleteDropped();
    QVERIFY(!copy);

    // The print button was made in the middle of the previous click; this one shows that it is
    // connected to the bar. Its event 3009 does not trigger another rebuild.
    QTest::mouseClick(bar->button(ToolPrint), Qt::LeftButton);
    QCOMPARE(panel.received, (QVector<int>{3003, 3009}));
}

void TestTitleToolWidget::setText_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("width");

    QTest::newRow("cancel sort widens the sort button")
        << int(ToolSort) << QStringList{"取消排序"} << 70;
    // The texts are set in turn: the first widens the button to 70, and the second has to bring it
    // back to 60.
    QTest::newRow("any other sort text is 60 wide")
        << int(ToolSort) << QStringList{"取消排序", "排序"} << 60;
    // Five characters, one more than the cancel text that gives 70, and still 60 wide.
    QTest::newRow("sort width follows the text, not its length")
        << int(ToolSort) << QStringList{"按代码排序"} << 60;
    QTest::newRow("other buttons keep their width") << int(ToolAudit) << QStringList{"取消排序"} << 60;
    QTest::newRow("the query button") << int(ToolQuery) << QStringList{"搜索"} << 50;
}

void TestTitleToolWidget::setText()
{
    QFETCH(int, flag);
    QFETCH(QStringList, texts);
    QFETCH(int, width);

    ProbeBar bar(nullptr, true, toFlags(kAllFlags));
    for (const QString& text : texts)
        bar.setText(EToolFlag(flag), text);
    QCOMPARE(bar.button(flag)->text(), texts.last());
    // A width is fixed only when minimum and maximum agree, so both are compared.
    QCOMPARE(bar.button(flag)->minimumWidth(), width);
    QCOMPARE(bar.button(flag)->maximumWidth(), width);
}

namespace {
// Picks the call made by enabling(). SetEnabled reads the flags column as a set, ExceptOne reads
// it as a single flag, and ExceptSome reads the vector column instead.
enum EnableCall { SetEnabled, ExceptOne, ExceptSome };
}

void TestTitleToolWidget::enabling_data()
{
    QTest::addColumn<int>("barFlags");
    // This column and disabledAfter are masks of disabled buttons, in the form disabledFlags()
    // returns.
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
    QTest::newRow("enables the named buttons only")
        << all << int(ToolCopy | ToolPrint) << int(SetEnabled) << int(ToolCopy | ToolDelete)
        << none << true << int(ToolPrint);
    QTest::newRow("the query flag means the query button")
        << all << 0 << int(SetEnabled) << int(ToolQuery) << none << false << int(ToolQuery);
    // Delete and add are not on this bar, so only the print button disabled beforehand remains in
    // the result.
    QTest::newRow("a flag not on the bar changes nothing")
        << int(ToolCopy | ToolPrint) << int(ToolPrint) << int(SetEnabled)
        << int(ToolDelete | ToolAdd) << none << false << int(ToolPrint);
    // An excepted button on the bar ends in these rows as it began: add is enabled before and
    // after here, and disabled before and after in the next row.
    QTest::newRow("all but one, false: only that one enabled")
        << all << 0 << int(ExceptOne) << int(ToolAdd) << none << false << (all & ~ToolAdd);
    QTest::newRow("all but one, true: everything but that one")
        << all << all << int(ExceptOne) << int(ToolAdd) << none << true << int(ToolAdd);
    // Add is not on this bar, so the exception matches nothing and both buttons are disabled.
    QTest::newRow("all but one not on the bar: all of them")
        << int(ToolCopy | ToolPrint) << 0 << int(ExceptOne) << int(ToolAdd) << none << false
        << int(ToolCopy | ToolPrint);
    QTest::newRow("all but some, false")
        << all << 0 << int(ExceptSome) << 0 << QVector<EToolFlag>{ToolCopy, ToolDelete} << false
        << (all & ~int(ToolCopy | ToolDelete));
    // Copy listed twice is still one exception. If each entry toggled the button, the two would
    // cancel out and copy would end enabled.
    QTest::newRow("a repeated flag counts once")
        << all << all << int(ExceptSome) << 0 << QVector<EToolFlag>{ToolCopy, ToolCopy} << true
        << int(ToolCopy);
    // With nothing excepted, all fourteen buttons go from disabled to enabled.
    QTest::newRow("an empty vector and true enables every button")
        << all << all << int(ExceptSome) << 0 << none << true << 0;
}

void TestTitleToolWidget::enabling()
{
    QFETCH(int, barFlags);
    QFETCH(int, disabledBefore);
    QFETCH(int, call);
    QFETCH(int, flags);
    QFETCH(QVector<EToolFlag>, vector);
    QFETCH(bool, enabled);
    QFETCH(int, disabledAfter);

    ProbeBar bar(nullptr, true, toFlags(barFlags));
    // The starting state is made with setEnabled() itself and checked at once, so an error in it
    // shows here and not in the final comparison.
    bar.setEnabled(toFlags(disabledBefore), false);
    QCOMPARE(bar.disabledFlags(), disabledBefore & barFlags);

    switch (call) {
    case SetEnabled:
        bar.setEnabled(toFlags(flags), enabled);
        break;
    case ExceptOne:
        // The cast to one enumerator means that an ExceptOne row must carry exactly one flag.
        bar.setAllEnabledExcept(EToolFlag(flags), enabled);
        break;
    default:
        bar.setAllEnabledExcept(vector, enabled);
        break;
    }
    QCOMPARE(bar.disabledFlags(), disabledAfter);
    // None of the three calls may touch the filter box, even when the query button ends up
    // disabled.
    if (bar.filterEdit())
        QVERIFY(bar.filterEdit()->isEnabled());
    // Enabling and disabling leave the set of buttons on the bar as it was.
    QCOMPARE(bar.flag(), toFlags(barFlags));
}

// Selected buttons go back to 0, a button with status 2 keeps it, and one that is already 0 stays
// there. Query is among them because its button class differs from that of the others.
void TestTitleToolWidget::setBtnStatusReleasesOnlyStatusOne()
{
    ProbeBar bar(nullptr, true, ToolQuery | ToolCopy | ToolDelete | ToolPrint);
    bar.button(ToolQuery)->setButtonStatus(WQ::PushButton_Selected);
    bar.button(ToolCopy)->setButtonStatus(WQ::PushButton_Selected);
    bar.button(ToolDelete)->setButtonStatus(2);
    bar.setBtnStatus();
    QCOMPARE(bar.button(ToolQuery)->getButtonStatus(), 0);
    QCOMPARE(bar.button(ToolCopy)->getButtonStatus(), 0);
    QCOMPARE(bar.button(ToolDelete)->getButtonStatus(), 2);
    QCOMPARE(bar.button(ToolPrint)->getButtonStatus(), 0);
}

void TestTitleToolWidget::emptyBarShowsOnlyItsBackground()
{
    const QColor background =
        *utils::CSingletonT<WQ::CUiResource>::instance()->getColor("clr_global_panel_bg");
    for (bool horizontal : {true, false}) {
        ProbeBar bar(nullptr, horizontal, QFlags<EToolFlag>());
        bar.resize(200, 40);
        // grab() paints the bar without showing it. The pixels (0, 0) and (199, 39) are opposite
        // corners of the 200 by 40 bar, so a background that stops short of an edge would show.
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(199, 39), background);
        QCOMPARE(image.pixelColor(100, 20), background);
    }
    // With buttons the background still fills the room between them.
    ProbeBar bar(nullptr, true, ToolAdd);
    bar.resize(200, 40);
    // The stretch puts add at 130 to 189, 10 pixels from the right edge, so x = 5 lies well clear
    // of it.
    QCOMPARE(bar.grab().toImage().pixelColor(5, 20), background);
}

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTitleToolWidget)
#include "tst_CTitleToolWidget.moc"
