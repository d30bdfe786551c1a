// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ToolBarProbe.h"

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QPointer>

using namespace zuvaluation;
using namespace toolbartest;

namespace {

// "*" for a dimension the widget does not fix.
QString fixedSizeText(const QWidget* w)
{
    // Equal minimum and maximum mean the width is fixed. A button fixed at 85 wide with a free
    // height reads 85x*.
    const QString width = w->minimumWidth() == w->maximumWidth()
                              ? QString::number(w->minimumWidth())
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
    // A missing list and an empty one both give an empty result. A one-row bar has no filterRow or
    // buttonRow child, so its expected lists are simply empty.
    QStringList result;
    if (!list)
        return result;
    for (const WQ::CWidgetList::Item& item : list->items()) {
        // The value of an item depends on its kind: a size in pixels for a fixed space, a factor
        // for a stretching space or widget.
        switch (item.kind) {
        case WQ::CWidgetList::FixedSpace:
            result << QString::number(item.value);
            break;
        case WQ::CWidgetList::StretchSpace:
            result << QStringLiteral("stretch %1").arg(item.value);
            break;
        // Everything that is not a space lands here and must hold a widget, since the pointer is
        // used without a check.
        default: {
            QString text = item.widget->objectName() + " " + fixedSizeText(item.widget);
            if (item.kind == WQ::CWidgetList::StretchWidget)
                text += QStringLiteral(" stretch %1").arg(item.value);
            text += QStringLiteral(" @%1").arg(item.anchor);
            // isHidden tells whether the widget itself was hidden. isVisible would be false for
            // every widget here, because the bar is not shown.
            if (item.widget->isHidden())
                text += " hidden";
            result << text;
        }
        }
    }
    return result;
}

// The items that the query flag adds, in order. They open the main list in one row and fill the
// filter row in two.
const QStringList kQueryGroup = {"filterLabel *x24 @1", "6", "filterEdit 300x24 @1",
                                 "btnQuery 50x24 @1", "20"};
// The main list of a two-row bar is the same whatever the flags: a space of 6, the filter row that
// takes the spare height, and the button row.
const QStringList kTwoRowsMain = {"6", "filterRow *x* stretch 1 @3", "buttonRow *x* @3"};

} // namespace

// Most tests here inspect a bar that is never shown, through its item lists, map and widget
// properties. Only rowsPlaceTheirWidgets needs a window, because it checks real positions.
class TestTitleToolLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void defaultArgumentsBuildTheUsualBar();
    void rowsPlaceTheirWidgets();
    void buttons_data();
    void buttons();
    void rebuildDropsButtonsAndResetsThem();
    void setText_data();
    void setText();
    void emptyBarShowsOnlyItsBackground();
};

void TestTitleToolLayout::layout_data()
{
    // The last two columns describe the child rows of a two-row bar and stay empty when horizontal
    // is true.
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QStringList>("mainList");
    QTest::addColumn<QStringList>("filterRow");
    QTest::addColumn<QStringList>("buttonRow");

    const QStringList none;
    QTest::newRow("no flags, one row: empty") << 0 << true << none << none << none;
    QTest::newRow("no flags, two rows: the space and two empty rows")
        << 0 << false << kTwoRowsMain << none << none;
    // With no add button there is no stretch, so copy comes right after the group's closing space
    // of 20.
    QTest::newRow("without add the buttons follow the filter group")
        << int(ToolQuery | ToolCopy) << true << kQueryGroup + QStringList{"btnCopy 60x24 @1", "10"}
        << none << none;
    // The stretch takes the free width, which moves add and everything after it to the far end.
    QTest::newRow("add brings a stretch before it")
        << int(ToolAdd | ToolExport) << true
        << QStringList{"stretch 1", "btnAdd 60x24 @1", "10", "btnExport 60x24 @1", "10"} << none
        << none;
    // The same flags as above, but the add button is 65 wide in two rows instead of 60.
    QTest::newRow("two rows: add is 65 wide")
        << int(ToolAdd | ToolExport) << false << kTwoRowsMain << none
        << QStringList{"stretch 1", "btnAdd 65x24 @1", "10", "btnExport 60x24 @1", "10"};
    QTest::newRow("two rows: query group in the filter row")
        << int(ToolQuery | ToolDelete) << false << kTwoRowsMain << kQueryGroup
        << QStringList{"btnDelete 60x24 @1", "10"};
    // Sort's closing 10 is the only space before save. The hidden button and its own closing space
    // are still items in the list.
    QTest::newRow("one row: save hidden, one space before")
        << int(ToolSort | ToolSave) << true
        << QStringList{"btnSort 60x24 @1", "10", "btnSave 60x24 @1 hidden", "10"} << none << none;
    // Two rows put an extra 10 before save, so two spaces follow each other after sort.
    QTest::newRow("two rows: save hidden, spaces on both sides")
        << int(ToolSort | ToolSave) << false << kTwoRowsMain << none
        << QStringList{"btnSort 60x24 @1", "10", "10", "btnSave 60x24 @1 hidden", "10"};
    // 0x4000 is the first bit above the fourteen known ones. The extra bits must not create items,
    // though flag() still reports them.
    QTest::newRow("bits above next voucher add nothing")
        << int(ToolCopy | 0x4000 | 0x10000 | 0x80000000) << true
        << QStringList{"btnCopy 60x24 @1", "10"} << none << none;
    // The star stands for the height, which these two buttons leave open while the others are
    // fixed at 24.
    QTest::newRow("voucher buttons fix only their width")
        << int(ToolLastVoucher | ToolNextVoucher) << true
        << QStringList{"btnLastVoucher 85x* @1", "10", "btnNextVoucher 85x* @1", "10"} << none
        << none;
    // Fixes the order of the whole bar, which follows the order of the rows in addButtonTable.
    // Moving a button in the bar means moving it here and in the two-row list below.
    QTest::newRow("every flag, one row")
        << kAllFlags << true << kQueryGroup + QStringList{"stretch 1", "btnAdd 60x24 @1",
                                                          "10",        "btnCopy 60x24 @1",
                                                          "10",        "btnModify 60x24 @1",
                                                          "10",        "btnDelete 60x24 @1",
                                                          "10",        "btnAudit 60x24 @1",
                                                          "10",        "btnReverseAudit 70x24 @1",
                                                          "10",        "btnDataSource 85x24 @1",
                                                          "10",        "btnPrint 60x24 @1",
                                                          "10",        "btnExport 60x24 @1",
                                                          "10",        "btnSort 60x24 @1",
                                                          "10",        "btnSave 60x24 @1 hidden",
                                                          "10",        "btnLastVoucher 85x* @1",
                                                          "10",        "btnNextVoucher 85x* @1",
                                                          "10"}
        << none << none;
    // Differs from the one-row list in three ways: the query group has its own row, add is 65
    // wide, and save has a second space before it.
    QTest::newRow("every flag, two rows") << kAllFlags << false << kTwoRowsMain << kQueryGroup
                                          << QStringList{"stretch 1",
                                                         "btnAdd 65x24 @1",
                                                         "10",
                                                         "btnCopy 60x24 @1",
                                                         "10",
                                                         "btnModify 60x24 @1",
                                                         "10",
                                                         "btnDelete 60x24 @1",
                                                         "10",
                                                         "btnAudit 60x24 @1",
                                                         "10",
                                                         "btnReverseAudit 70x24 @1",
                                                         "10",
                                                         "btnDataSource 85x24 @1",
                                                         "10",
                                                         "btnPrint 60x24 @1",
                                                         "10",
                                                         "btnExport 60x24 @1",
                                                         "10",
                                                         "btnSort 60x24 @1",
                                                         "10",
                                                         "10",
                                                         "btnSave 60x24 @1 hidden",
                                                         "10",
                                                         "btnLastVoucher 85x* @1",
                                                         "10",
                                                         "btnNextVoucher 85x* @1",
                                                         "10"};
}

void TestTitleToolLayout::layout()
{
    QFETCH(int, flags);
    QFETCH(bool, horizontal);
    QFETCH(QStringList, mainList);
    QFETCH(QStringList, filterRow);
    QFETCH(QStringList, buttonRow);

    // No parent and no show: the lists are complete as soon as the constructor returns.
    ProbeBar bar(nullptr, horizontal, toFlags(flags));
    QCOMPARE(bar.mainList()->orientation(), horizontal ? Qt::Horizontal : Qt::Vertical);
    QCOMPARE(describe(bar.mainList()), mainList);
    // findChild gives null for a one-row bar, which describe turns into an empty list.
    QCOMPARE(describe(bar.findChild<WQ::CWidgetList*>("filterRow")), filterRow);
    QCOMPARE(describe(bar.findChild<WQ::CWidgetList*>("buttonRow")), buttonRow);

    // The map holds exactly the buttons of the flags on the bar.
    int mapped = 0;
    // Each call returns a copy, but the copies share their data with the bar's map, so both
    // iterators belong to the same map as long as nothing changes it during the loop.
    for (auto it = bar.buttons().cbegin(); it != bar.buttons().cend(); ++it) {
        QVERIFY(it.value());
        mapped |= it.key();
    }
    // Catches a missing button as well as an extra one. Unknown bits are masked off, since they
    // can never be in the map.
    QCOMPARE(mapped, flags & kAllFlags);
    // The filter box comes and goes with the query flag and no other.
    QCOMPARE(bar.filterEdit() != nullptr, bool(flags & ToolQuery));
    QCOMPARE(bar.flag(), toFlags(flags));
}

void TestTitleToolLayout::defaultArgumentsBuildTheUsualBar()
{
    ProbeBar bar;
    // The nine bits set here match the nine buttons in the list below. Data source, sort, save and
    // the two voucher buttons have to be asked for.
    QCOMPARE(int(bar.flag()), 0x037F);
    const QStringList expected =
        kQueryGroup
        + QStringList{"stretch 1", "btnAdd 60x24 @1",    "10", "btnCopy 60x24 @1",
                      "10",        "btnModify 60x24 @1", "10", "btnDelete 60x24 @1",
                      "10",        "btnAudit 60x24 @1",  "10", "btnReverseAudit 70x24 @1",
                      "10",        "btnPrint 60x24 @1",  "10", "btnExport 60x24 @1",
                      "10"};
    QCOMPARE(describe(bar.mainList()), expected);
}

void TestTitleToolLayout::rowsPlaceTheirWidgets()
{
    // One row: the filter group from the left margin, the buttons after it or at the far end.
    {
        ProbeBar bar(nullptr, true, ToolQuery | ToolCopy);
        bar.resize(900, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The list covers the bar exactly, so positions inside the list equal positions inside the
        // bar.
        QCOMPARE(bar.mainList()->geometry(), bar.rect());
        auto* label = bar.findChild<QWidget*>("filterLabel");
        const QRect edit = bar.filterEdit()->geometry();
        const QRect query = bar.button(ToolQuery)->geometry();
        const QRect copy = bar.button(ToolCopy)->geometry();
        QCOMPARE(label->x(), 10);
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge.
        // The gaps of 6, 0 and 20 are the spaces in kQueryGroup.
        QCOMPARE(edit.left(), label->geometry().right() + 1 + 6);
        QCOMPARE(query.left(), edit.right() + 1);
        QCOMPARE(copy.left(), query.right() + 1 + 20);
        QCOMPARE(copy.center().y(), bar.rect().center().y());
    }
    {
        ProbeBar bar(nullptr, true, ToolAdd | ToolExport);
        bar.resize(900, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QRect add = bar.button(ToolAdd)->geometry();
        const QRect exportButton = bar.button(ToolExport)->geometry();
        // The closing space of 10 keeps export off the edge: it covers 830 to 889 in a bar 900
        // wide, and add, 60 wide as well, starts at 760.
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
        // Both rows start at the margin of 10 and are 890 wide. The filter row takes the height
        // that is left, 64 - 6 - 24 = 34, so the button row begins at 6 + 34 = 40.
        QCOMPARE(filterRow->geometry(), QRect(10, 6, 890, 64 - 6 - 24));
        QCOMPARE(buttonRow->geometry(), QRect(10, 40, 890, 24));
        // Positions are now relative to the row, which already stands at the margin, so the label
        // starts at 0.
        QCOMPARE(bar.findChild<QWidget*>("filterLabel")->x(), 0);
        // 10 inside a row that itself starts at 10, so the button is 20 from the bar's edge.
        QCOMPARE(bar.button(ToolCopy)->geometry(), QRect(10, 0, 60, 24));
    }
}

void TestTitleToolLayout::buttons_data()
{
    addButtonTable();
}

void TestTitleToolLayout::buttons()
{
    QFETCH(int, flag);
    QFETCH(QString, objectName);
    QFETCH(int, id);
    QFETCH(QString, image);
    QFETCH(QString, text);

    ProbeBar bar(nullptr, true, toFlags(kAllFlags));
    WQ::CPushButton* button = bar.button(flag);
    QVERIFY(button);
    // The name must lead to the very button held in the map, not to another one of the same name.
    QCOMPARE(bar.findChild<WQ::CPushButton*>(objectName), button);
    QCOMPARE(button->id(), id);
    QCOMPARE(button->iconKey(), image);
    QCOMPARE(button->text(), text);
    QVERIFY(!button->isCheckable());

    // The cast gives null for any other button class, so it tells the query button from the rest.
    auto* small = qobject_cast<WQ::CSmallNormalButton*>(button);
    if (flag == ToolQuery) {
        QVERIFY(small);
        QCOMPARE(small->buttonType(), int(WQ::NormalButton_Primary));
        // The query button has a style of its own; the icon and colours below belong to the other
        // thirteen.
        return;
    }
    QVERIFY(!small);
    QVERIFY(button->imageKey().isEmpty());
    // A matching key is not enough: the resources must really hold a picture under that name.
    QVERIFY(!utils::CSingletonT<WQ::CUiResource>::instance()->getPixmap(image).isNull());
    const WQ::CButtonColor colors = button->buttonColor();
    // These are the names of colours in the resources and not colour values, so they are compared
    // as text.
    QCOMPARE(colors.normal, QStringLiteral("clr_title_tool_btn_normal_background"));
    QCOMPARE(colors.hover, QStringLiteral("clr_title_tool_btn_hover_background"));
    QCOMPARE(colors.press, QStringLiteral("clr_title_tool_btn_press_background"));
    QCOMPARE(colors.disable, QStringLiteral("clr_title_tool_btn_disable_background"));
}

void TestTitleToolLayout::rebuildDropsButtonsAndResetsThem()
{
    ProbeBar bar(nullptr, true, toFlags(kAllFlags));
    // This and the next three calls move text, width, enabling, visibility and filter text away
    // from their defaults, so that the rebuild has something to reset.
    bar.setText(ToolSort, QStringLiteral("取消排序"));
    bar.setEnabled(ToolCopy, false);
    bar.setBtnShow(ToolSave, true);
    bar.setFilterText("abc");
    // Copy is also in the new set and print is not; both old buttons must go, because nothing is
    // carried over.
    QPointer<WQ::CPushButton> oldCopy = bar.button(ToolCopy);
    QPointer<WQ::CPushButton> oldPrint = bar.button(ToolPrint);
    QPointer<WQ::CLineEdit> oldFilter = bar.filterEdit();

    const QFlags<EToolFlag> fewer = ToolQuery | ToolCopy | ToolSort | ToolSave;
    bar.setFlag(fewer);
    QCOMPARE(bar.flag(), fewer);
    QCOMPARE(bar.buttons().keys(), (QList<EToolFlag>{ToolQuery, ToolCopy, ToolSort, ToolSave}));
    // Checked before the deferred deletes run, so dropped widgets must already have left the bar's
    // children and not be found by name.
    QVERIFY(!bar.findChild<QWidget*>("btnPrint"));
    QCOMPARE(bar.findChildren<WQ::CLineEdit*>().size(), 1);
    deleteDropped();
    QVERIFY(!oldCopy);
    QVERIFY(!oldPrint);
    QVERIFY(!oldFilter);

    // The new buttons must look freshly made: copy is enabled again although it was disabled
    // before, sort has its first text and its width of 60 instead of 70, and save is hidden once
    // more.
    QVERIFY(bar.button(ToolCopy)->isEnabled());
    QCOMPARE(bar.button(ToolSort)->text(), QStringLiteral("排序"));
    QCOMPARE(bar.button(ToolSort)->maximumWidth(), 60);
    QVERIFY(bar.button(ToolSave)->isHidden());
    QCOMPARE(bar.filterEdit()->text(), QString());

    // The same flags again still make new buttons.
    QPointer<WQ::CPushButton> copy = bar.button(ToolCopy);
    // There is no shortcut for unchanged flags, so a pointer to a button must not be kept across
    // any setFlag call.
    bar.setFlag(fewer);
    deleteDropped();
    QVERIFY(!copy);
    QVERIFY(bar.button(ToolCopy));

    // Without the query group the filter box and its setters are gone.
    bar.setFlag(ToolCopy);
    QVERIFY(!bar.filterEdit());
    // Both setters must accept a bar without a filter box and do nothing.
    bar.setFilterText("x");
    bar.setFilterEmptyHintText("y");
    QCOMPARE(bar.buttons().keys(), QList<EToolFlag>{ToolCopy});
    QVERIFY(!bar.findChild<WQ::CLineEdit*>());
}

void TestTitleToolLayout::setText_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("width");

    // The four characters for cancelling the sort are the one text that gives the sort button 70
    // instead of 60.
    QTest::newRow("cancel sort widens the sort button")
        << int(ToolSort) << QStringList{"取消排序"} << 70;
    // Sets two texts in turn to show that the width also goes back, and is not just widened once.
    QTest::newRow("any other sort text is 60 wide")
        << int(ToolSort) << QStringList{"取消排序", "排序"} << 60;
    // This text is longer than the one that widens the button, yet the width stays at 60.
    QTest::newRow("sort width follows the text, not its length")
        << int(ToolSort) << QStringList{"按代码排序"} << 60;
    // The widening text on another button changes its label only.
    QTest::newRow("other buttons keep their width")
        << int(ToolAudit) << QStringList{"取消排序"} << 60;
    QTest::newRow("the query button") << int(ToolQuery) << QStringList{"搜索"} << 50;
}

void TestTitleToolLayout::setText()
{
    QFETCH(int, flag);
    QFETCH(QStringList, texts);
    QFETCH(int, width);

    ProbeBar bar(nullptr, true, toFlags(kAllFlags));
    // The texts are applied in order on one bar, and the checks below see the state after the last
    // one.
    for (const QString& text : texts)
        bar.setText(EToolFlag(flag), text);
    QCOMPARE(bar.button(flag)->text(), texts.last());
    // Minimum and maximum are both compared, because a fixed width needs the two to be equal.
    QCOMPARE(bar.button(flag)->minimumWidth(), width);
    QCOMPARE(bar.button(flag)->maximumWidth(), width);
}

void TestTitleToolLayout::emptyBarShowsOnlyItsBackground()
{
    // getColor returns a pointer that is used at once, so the resources must know this colour
    // before the test can run.
    const QColor background =
        *utils::CSingletonT<WQ::CUiResource>::instance()->getColor("clr_global_panel_bg");
    for (bool horizontal : {true, false}) {
        ProbeBar bar(nullptr, horizontal, QFlags<EToolFlag>());
        bar.resize(200, 40);
        // grab paints the bar into a picture without showing it. The first and last pixel and the
        // middle stand for the whole area.
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(199, 39), background);
        QCOMPARE(image.pixelColor(100, 20), background);
    }
    // With buttons the background still fills the room between them.
    ProbeBar bar(nullptr, true, ToolAdd);
    // At 200 wide the add button covers 130 to 189, behind the stretch and before the closing 10,
    // so the pixel at x 5 lies in the empty part.
    bar.resize(200, 40);
    QCOMPARE(bar.grab().toImage().pixelColor(5, 20), background);
}

QTEST_MAIN(TestTitleToolLayout)

#include "tst_TitleToolLayout.moc"
