// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <QSignalSpy>
#include <QtTest>

#include <climits>

// Drives one product row widget with synthetic mouse input and directly delivered toolkit events,
// then checks where its children sit and which signals it emits. Most tests build a fresh `Row`,
// whose spies record clicks and double clicks from construction on; the saturation test makes its
// own widget. Tests that need the window exposed call `show()` first, while the layout tests read
// child geometry from a row that stays hidden. Recorded signals are usually taken out of the spy
// once checked, so the next count starts from zero.
Q_DECLARE_METATYPE(Qt::MouseButton)

using zuvaluation::CProductInfoTreeItemWidget;

namespace {

const QString kText = QStringLiteral("华夏成长混合");

/// A row with its children found by name, in a window of its own.
struct Row
{
    // Members are initialised in declaration order, so the widget must stay first: the child
    // lookups and both spies use it. Destruction runs backwards and ends the spies before the
    // widget.
    CProductInfoTreeItemWidget widget{7, kText, nullptr};
    WQ::CCheckBox* checkBox = widget.findChild<WQ::CCheckBox*>("checkBox");
    WQ::CSimpleTextWidget* text = widget.findChild<WQ::CSimpleTextWidget*>("text");
    WQ::CPushButton* expand = widget.findChild<WQ::CPushButton*>("expandButton");
    QSignalSpy clicks{&widget, &CProductInfoTreeItemWidget::sigClick};
    QSignalSpy doubleClicks{&widget, &CProductInfoTreeItemWidget::sigDoubleClick};

    Row() { widget.resize(300, 26); }

    // Returns the result instead of verifying it here, because QVERIFY leaves its function with a
    // plain return and would not compile in one returning bool.
    bool show()
    {
        widget.show();
        return QTest::qWaitForWindowExposed(&widget);
    }
};

// Argument 3 tells a check box change (true) from a press on the row or its expand button (false).
// The text is fixed to `kText`, so a test that changes the text compares its arguments itself. A
// failing QCOMPARE leaves only this helper: the failure is recorded, but the calling test runs on.
void compareClick(const QList<QVariant>& args, int id, int button, bool checkBox)
{
    QCOMPARE(args.at(0).toInt(), id);
    QCOMPARE(args.at(1).toString(), kText);
    QCOMPARE(args.at(2).toInt(), button);
    QCOMPARE(args.at(3).toBool(), checkBox);
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with a slot ending in `_data`,
// running it once per data row. Renaming one of a pair means renaming the other.
class TestProductInfoTreeItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void mousePress_data();
    void mousePress();
    void doubleClick();
    void expandButtonClick();
    void userCheckBoxChange();
    void checkBoxChangeAfterSetID_data();
    void checkBoxChangeAfterSetID();
    void eventsAreConsumed();
    void expandImage();
    void textChangeKeepsLayout();
    void absurdIndentSaturates_data();
    void absurdIndentSaturates();
};

void TestProductInfoTreeItem::layout_data()
{
    // With the toolkit's sizes: expand button 12 x 12, empty check box 16 wide and 26 high.
    QTest::addColumn<bool>("topLevel");
    QTest::addColumn<int>("leftWidth");
    QTest::addColumn<int>("expandX");
    QTest::addColumn<int>("checkX");
    QTest::addColumn<int>("textX");
    // The expected numbers follow from the widths: with indentation 0 the box stands at 12, just
    // past the expand button, otherwise at the indentation itself. The text comes 16 further on,
    // so 12 gives 28 and 40 gives 56. In a lower row the button stands at no less than 20, so
    // indentation 10 still gives 20.
    QTest::newRow("top level, no indentation") << true << 0 << 0 << 12 << 28;
    QTest::newRow("lower row, no indentation") << false << 0 << 20 << 12 << 28;
    QTest::newRow("lower row, indentation 10 below 20") << false << 10 << 20 << 10 << 26;
    QTest::newRow("lower row, indentation 40") << false << 40 << 40 << 40 << 56;
    QTest::newRow("top level, indentation 40") << true << 40 << 40 << 40 << 56;
}

void TestProductInfoTreeItem::layout()
{
    QFETCH(bool, topLevel);
    QFETCH(int, leftWidth);
    QFETCH(int, expandX);
    QFETCH(int, checkX);
    QFETCH(int, textX);
    Row row;
    QCOMPARE(row.expand->size(), QSize(12, 12));
    QCOMPARE(row.checkBox->size(), QSize(16, 26));
    QCOMPARE(row.widget.height(), 26);

    row.widget.setTopLevel(topLevel);
    row.widget.setTextLeftWidth(leftWidth);
    // The y of 6 agrees with the formula used for the text below: (26 - 12 - 1) / 2 is 13 / 2, cut
    // to 6. For the 26 high box, -1 / 2 is cut to 0.
    QCOMPARE(row.expand->pos(), QPoint(expandX, 6));
    QCOMPARE(row.checkBox->pos(), QPoint(checkX, 0));
    QCOMPARE(row.text->pos(), QPoint(textX, (26 - row.text->height() - 1) / 2));
    // Placing moves the children but never resizes them.
    QCOMPARE(row.expand->size(), QSize(12, 12));
    QCOMPARE(row.text->size(), row.text->sizeHint());
}

void TestProductInfoTreeItem::mousePress_data()
{
    // A column type must be known to the meta-type system, hence the declaration for
    // Qt::MouseButton at the top, outside any namespace.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestProductInfoTreeItem::mousePress()
{
    QFETCH(Qt::MouseButton, button);
    Row row;
    QVERIFY(row.show());
    // No release follows, so this requires the click signal to come from the press alone.
    QTest::mousePress(&row.widget, button, {}, QPoint(250, 13));
    QCOMPARE(row.clicks.count(), 1);
    compareClick(row.clicks.takeFirst(), 7, int(button), false);

    // A press on the text reaches the row as well.
    QTest::mousePress(row.text, button, {}, QPoint(2, 2));
    QCOMPARE(row.clicks.count(), 1);
    // Two presses in a row are still two press events; no double click event was sent.
    QCOMPARE(row.doubleClicks.count(), 0);
}

void TestProductInfoTreeItem::doubleClick()
{
    Row row;
    QVERIFY(row.show());
    QTest::mouseDClick(&row.widget, Qt::LeftButton, {}, QPoint(250, 13));
    // The click count is left unchecked, since the simulated double click also contains ordinary
    // presses, which emit clicks of their own.
    QCOMPARE(row.doubleClicks.count(), 1);
    const QList<QVariant> args = row.doubleClicks.takeFirst();
    QCOMPARE(args.at(0).toInt(), 7);
    QCOMPARE(args.at(1).toString(), kText);
}

void TestProductInfoTreeItem::expandButtonClick()
{
    Row row;
    row.widget.setTopLevel(true);
    // isHidden() reports the button's own hidden flag. !isVisible() would prove nothing here, as
    // it holds for every child of a window not yet shown.
    QVERIFY(row.expand->isHidden());
    row.widget.setHideBtn(false);
    QVERIFY(row.show());
    QTest::mouseClick(row.expand, Qt::LeftButton);
    QCOMPARE(row.clicks.count(), 1);
    compareClick(row.clicks.takeFirst(), 7, Qt::LeftButton, false);
    // The expand button reports a click just as the row does, but must leave the selection alone.
    QVERIFY(!row.widget.isSelected());
}

void TestProductInfoTreeItem::userCheckBoxChange()
{
    Row row;
    row.widget.setTopLevel(true);
    QVERIFY(row.show());
    row.widget.setSelected(true);
    // Selecting from code is silent; only the user's click below may emit. Otherwise a host that
    // sets the selection while handling a click would get another one back.
    QCOMPARE(row.clicks.count(), 0);

    QTest::mouseClick(row.checkBox, Qt::LeftButton);
    QVERIFY(!row.widget.isSelected());
    QCOMPARE(row.clicks.count(), 1);
    compareClick(row.clicks.takeFirst(), 7, Qt::LeftButton, true);

    row.widget.setCheckBoxEnabled(false);
    QTest::mouseClick(row.checkBox, Qt::LeftButton);
    // The box was already clear, so a click that still got through would turn the row selected and
    // show up here.
    QVERIFY(!row.widget.isSelected());
    QCOMPARE(row.clicks.count(), 0);
}

void TestProductInfoTreeItem::checkBoxChangeAfterSetID_data()
{
    QTest::addColumn<int>("newId");
    QTest::addColumn<int>("emitted");
    QTest::newRow("same id") << 7 << 1;
    QTest::newRow("changed id: the box still reports 7") << 8 << 0;
}

void TestProductInfoTreeItem::checkBoxChangeAfterSetID()
{
    QFETCH(int, newId);
    QFETCH(int, emitted);
    Row row;
    QVERIFY(row.show());
    row.widget.setID(newId);
    QCOMPARE(row.widget.getID(), newId);
    QTest::mouseClick(row.checkBox, Qt::LeftButton);
    // The box toggles in both cases. What the changed id suppresses is the signal, because the row
    // ignores a change reported under an id other than its own.
    QVERIFY(row.widget.isSelected());
    QCOMPARE(row.clicks.count(), emitted);
    // With no signal recorded, takeFirst() would run on an empty list.
    if (emitted)
        compareClick(row.clicks.takeFirst(), newId, Qt::LeftButton, true);
}

void TestProductInfoTreeItem::eventsAreConsumed()
{
    Row row;
    // Being a child of the row is the sender's only link to it, and also what deletes it.
    auto* sender = new QWidget(&row.widget);
    // Another row's check box and another button: consumed, nothing emitted.
    QVERIFY(WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::CheckBoxChanged, 99, 1, QString(),
                                             nullptr));
    QVERIFY(WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::ButtonClicked, 3, 0, QString(),
                                             nullptr));
    QCOMPARE(row.clicks.count(), 0);
    // Anything else goes to the base, which takes nothing.
    QVERIFY(!WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::TextChanged, 7, 0, QString(),
                                              nullptr));
    // Button id 0 is the one the row answers with a click; id 3 above was consumed silently.
    QVERIFY(WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::ButtonClicked, 0, 0, QString(),
                                             nullptr));
    QCOMPARE(row.clicks.count(), 1);
}

void TestProductInfoTreeItem::expandImage()
{
    Row row;
    // A new row starts with the same image that `setExpandImage(true)` sets.
    QCOMPARE(row.expand->imageKey(), QStringLiteral("img_xiala"));
    row.widget.setExpandImage(false);
    QCOMPARE(row.expand->imageKey(), QStringLiteral("img_icon_shouqi"));
    row.widget.setExpandImage(true);
    QCOMPARE(row.expand->imageKey(), QStringLiteral("img_xiala"));
}

void TestProductInfoTreeItem::textChangeKeepsLayout()
{
    Row row;
    row.widget.setTextLeftWidth(40);
    const QPoint before = row.text->pos();
    row.widget.setText(QStringLiteral("嘉实"));
    QCOMPARE(row.widget.getText(), QStringLiteral("嘉实"));
    QCOMPARE(row.text->pos(), before);
    QTest::mousePress(&row.widget, Qt::LeftButton, {}, QPoint(250, 13));
    // The signal carries the text current at the press, not the one given to the constructor.
    QCOMPARE(row.clicks.takeFirst().at(1).toString(), QStringLiteral("嘉实"));
}

void TestProductInfoTreeItem::absurdIndentSaturates_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("largest") << INT_MAX;
    QTest::newRow("smallest") << INT_MIN;
}

// The text sits after the indent and the check box; an absurd indent must not overflow that
// sum (the sanitizer build stops on any overflow).
void TestProductInfoTreeItem::absurdIndentSaturates()
{
    QFETCH(int, width);
    CProductInfoTreeItemWidget item(1, QStringLiteral("稳健收益"), nullptr);
    item.resize(300, 30);
    item.setCheckBoxEnabled(true);
    item.setTextLeftWidth(width);
    // QWidget limits the requested height to its maximum size, so the row becomes as tall as Qt
    // allows and the vertical centring meets a large value too.
    item.resize(301, INT_MAX / 2);
    // A widget not yet shown holds its resize event back; grab() delivers it and then paints, so
    // both run with the extreme values and without a window. The rectangle keeps the image small
    // despite the huge height.
    item.grab(QRect(0, 0, 300, 30));
    // Placed at the far end, not wrapped round to the other side.
    const auto* box = item.findChild<WQ::CCheckBox*>();
    QVERIFY(box);
    // INT_MAX must end at 16777215, which leaves ample room in an int for adding the box's width;
    // INT_MIN must end at the same distance on the negative side.
    QCOMPARE(box->x(), width > 0 ? QWIDGETSIZE_MAX : -QWIDGETSIZE_MAX);
}

// The test class is declared in this .cpp, so its moc output has to be included here, after the
// class definition.
QTEST_MAIN(TestProductInfoTreeItem)
#include "tst_productinfotreeitem.moc"
