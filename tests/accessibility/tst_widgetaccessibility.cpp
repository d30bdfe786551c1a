// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Every public widget as a screen reader and a keyboard user meet it: the accessible tree with
// names, roles and states; a visible focus frame; the information tip by keyboard; tool tips
// on the tool bar.

#include "AccessibilityProbe.h"

#include <zuvaluation/CAmountEdit.h>
#include <zuvaluation/CBaseHeaderWidget.h>
#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/CTitleToolWidget.h>
#include <zuvaluation/CVStandardHpfTable.h>
#include <zuvaluation/Protocol.h>

#include "dataitem/CSmartKeyboardWidget.h"

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QAccessible>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace zuvaluation;

namespace {

using Maker = std::function<QWidget*()>;

// A role and name that must occur somewhere in the widget's accessible tree. Further nodes are
// allowed, and the order in a list of these does not matter.
struct Expected
{
    QAccessible::Role role;
    QString name;
};

/// The theme is put back whatever a row did.
struct ThemeGuard
{
    // Read when the guard is made, so the guard has to come before the first setTheme(). The
    // destructor then also runs when a failed check returns early.
    QString saved = WQ::uiResource()->themeName();
    ~ThemeGuard() { WQ::uiResource()->setTheme(saved); }
};

// One fixed pixel format lets whole images be compared and single pixels be read alike, whatever
// format the platform grabs in.
QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Lets the two types travel through the test data: addColumn() and QFETCH need them known to Qt's
// meta type system.
Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(QList<Expected>)

class TestWidgetAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip here ends the whole class, including the focus frame and list style tests that never
    // ask for an accessible interface.
    void initTestCase()
    {
        AccessibilityProbe probe;
        if (!AccessibilityProbe::isActive())
            QSKIP("this platform has no accessibility to switch on");
    }

    // Rows carry functions that build a widget, not widgets. Each widget is thus made inside its
    // own test run, while a probe is alive, and has no parent, so the test can own and delete it.
    void treeOfEveryPublicWidget_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QList<Expected>>("expected");
        // The hint is set here, but the arrow's name is not: that one must come from the widget
        // itself.
        QTest::newRow("picker: edit by its hint, the arrow by its purpose")
            << Maker([] {
                   auto* edit =
                       new CDataItemLineEdit(7, DataType::ClearTableField, "", nullptr, QString());
                   edit->getLineEdit()->setEmptyHintText(QStringLiteral("输入代码或名称"));
                   return edit;
               })
            << QList<Expected>{{QAccessible::EditableText, QStringLiteral("输入代码或名称")},
                               {QAccessible::Button, QStringLiteral("展开候选")}};
        QTest::newRow("text input named by its label") << Maker([] {
            auto* edit = new CRegExpBaseEdit(3, nullptr, false);
            edit->setLabels({QStringLiteral("备注")});
            return edit;
        }) << QList<Expected>{{QAccessible::EditableText, QStringLiteral("备注")}};
        QTest::newRow("integer input named by its hint") << Maker([] {
            auto* edit = new CIntegerEdit(4, nullptr, false);
            edit->getLineEdit()->setEmptyHintText(QStringLiteral("数量"));
            return edit;
        }) << QList<Expected>{{QAccessible::EditableText, QStringLiteral("数量")}};
        QTest::newRow("amount input named by its hint, its capital amount beside") << Maker([] {
            auto* edit = new CAmountEdit(6, nullptr, false);
            edit->getLineEdit()->setEmptyHintText(QStringLiteral("金额"));
            // Turns on the extra display to show that the edit still takes its name from the hint.
            edit->setCapitalAmount(CAmountEdit::CapitalBeside);
            return edit;
        }) << QList<Expected>{{QAccessible::EditableText, QStringLiteral("金额")}};
        QTest::newRow("code input named by its hint") << Maker([] {
            auto* edit = new CCodeEdit(5, nullptr, false);
            edit->getLineEdit()->setEmptyHintText(QStringLiteral("代码"));
            return edit;
        }) << QList<Expected>{{QAccessible::EditableText, QStringLiteral("代码")}};
        // 0x3fff has its fourteen lowest bits set, and toolBarButtonsHaveToolTipsOfTheirTexts
        // finds fourteen buttons for it. Four of them are sampled here.
        QTest::newRow("tool bar: filter box by its label, buttons by their texts")
            << Maker([] { return new CTitleToolWidget(nullptr, true, QFlags<EToolFlag>(0x3fff)); })
            << QList<Expected>{{QAccessible::EditableText, QStringLiteral("查询条件")},
                               {QAccessible::Button, QStringLiteral("查询")},
                               {QAccessible::Button, QStringLiteral("新增")},
                               {QAccessible::Button, QStringLiteral("数据源配置")},
                               {QAccessible::Button, QStringLiteral("下一张凭证")}};
        // The button's expected name differs from the edit's hint, so it cannot simply be the hint
        // handed on.
        QTest::newRow("header: the picture search button is named") << Maker([] {
            auto* header = new CBaseHeaderWidget(nullptr);
            header->setTitle(QStringLiteral("清算表"));
            auto* search = new WQ::CLineEdit(1, header, false);
            search->setEmptyHintText(QStringLiteral("搜索清算表"));
            header->setSearchEdit(search);
            return header;
        }) << QList<Expected>{{QAccessible::Button, QStringLiteral("搜索")}};
        QTest::newRow("tree row: its text, its check box and its expand button")
            << Maker([] {
                   auto* row =
                       new CProductInfoTreeItemWidget(3, QStringLiteral("稳健收益债券"), nullptr);
                   row->setHideBtn(false);
                   // A folded row's button offers to expand, hence the expected name. The row text
                   // is expected twice, on the row and on its check box.
                   row->setExpandImage(false);
                   return row;
               })
            << QList<Expected>{{QAccessible::TreeItem, QStringLiteral("稳健收益债券")},
                               {QAccessible::CheckBox, QStringLiteral("稳健收益债券")},
                               {QAccessible::Button, QStringLiteral("展开")}};
        // The information text is not the name; informationTipIsDescribedByItsText finds it as the
        // description.
        QTest::newRow("information tip: a button") << Maker([] {
            auto* tip = new CInformationTipBtn(nullptr);
            tip->setInformation(QStringLiteral("清算日期取交易日"));
            tip->resize(20, 20);
            return tip;
        }) << QList<Expected>{{QAccessible::Button, QStringLiteral("说明")}};
        // A table with no name is accepted: the scan for nameless controls at the end looks at
        // buttons and editable texts only.
        QTest::newRow("standard table: a table")
            << Maker([] { return new CVStandardHpfTable(9, nullptr); })
            << QList<Expected>{{QAccessible::Table, QString()}};
    }

    // Builds one widget, shows it, looks for each expected node and then goes through the whole
    // tree for controls without a name.
    void treeOfEveryPublicWidget()
    {
        QFETCH(Maker, make);
        QFETCH(QList<Expected>, expected);
        AccessibilityProbe probe;
        // Declared after the probe, so the widget is destroyed first and the probe outlives it.
        std::unique_ptr<QWidget> widget(make());
        // Takes the larger value in each direction: a size hint of 500 by 24 would give 500 by 60.
        widget->resize(widget->sizeHint().expandedTo(QSize(400, 60)));
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(widget.get());
        QVERIFY(root);
        // Used twice: as the picture of the tree in failure messages, and as the text searched for
        // nameless controls. That search needs describeTree() to write a node's name in single
        // quotes right after its role.
        const QString tree = describeTree(root);
        for (const Expected& e : expected) {
            QAccessibleInterface* found = findAccessible(root, e.role, e.name);
            QVERIFY2(found, qPrintable(QStringLiteral("no %1 '%2' in\n%3")
                                           .arg(qAccessibleRoleString(e.role), e.name, tree)));
            // A node that stands for a QObject must lead back up to a parent; nodes without an
            // object are let through.
            QCOMPARE(found->object() ? found->parent() != nullptr : true, true);
        }
        // Nothing a user can reach is nameless.
        for (const QString& line : tree.split('\n'))
            if (line.contains(QLatin1String("Button ''")) || line.contains("EditableText ''"))
                QFAIL(qPrintable(QStringLiteral("nameless control in\n%1").arg(tree)));
    }

    // One interface is held while the row changes under it, so each state below must be read live
    // from the row.
    void treeRowStatesFollowTheRow()
    {
        AccessibilityProbe probe;
        CProductInfoTreeItemWidget row(3, QStringLiteral("现金宝货币A"), nullptr);
        row.resize(300, 26);
        row.setHideBtn(false);
        row.setExpandImage(true);
        row.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&row);
        QCOMPARE(iface->role(), QAccessible::TreeItem);
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QVERIFY(iface->state().expanded);
        row.setSelected(true);
        QVERIFY(iface->state().checked);
        row.setExpandImage(false);
        QVERIFY(iface->state().collapsed);
        // Turns the found button into text, so that a failure prints the missing name instead of a
        // bare false.
        QCOMPARE(findAccessible(iface, QAccessible::Button, QStringLiteral("展开"))
                     ? QStringLiteral("展开")
                     : QString(),
                 QStringLiteral("展开"));
        // The toggle action is the check box's own click: the host hears it as a user's.
        QSignalSpy clicks(&row, &CProductInfoTreeItemWidget::sigClick);
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The row was selected further up, so the toggle unchecks it.
        QVERIFY(!row.isSelected());
        QCOMPARE(clicks.count(), 1);
        // True although the row has just been unchecked, so this argument does not carry the new
        // check state.
        QCOMPARE(clicks.first().at(3).toBool(), true);
        row.setText(QStringLiteral("现金宝货币B"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("现金宝货币B"));
    }

    void amountInputIsDescribedByItsCapitalAmount()
    {
        AccessibilityProbe probe;
        CAmountEdit edit(6, nullptr, true);
        edit.getLineEdit()->setEmptyHintText(QStringLiteral("金额"));
        edit.setCapitalAmount(CAmountEdit::CapitalBelow);
        edit.resize(300, 48);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit.getLineEdit());
        // Goes in key by key, as a user would type it. In the expected description 零 fills the
        // place of the missing tenths between 10000 yuan and 1 fen.
        QTest::keyClicks(edit.getLineEdit(), QStringLiteral("10000.01"));
        // The name stays the hint even when the edit holds text; the amount in words belongs to
        // the description.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("金额"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("壹万元零壹分"));
        // Leaves "10000.0", an amount with no fraction, so the words now end in 整.
        QTest::keyClick(edit.getLineEdit(), Qt::Key_Backspace);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("壹万元整"));
    }

    void informationTipIsDescribedByItsText()
    {
        AccessibilityProbe probe;
        CInformationTipBtn tip(nullptr);
        tip.setInformation(QStringLiteral("清算日期取交易日"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&tip);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("清算日期取交易日"));
        // Without this state the tip could not be reached in the way informationTipByKeyboard does
        // it.
        QVERIFY(iface->state().focusable);
    }

    // Walks through the ways the keyboard opens and closes the tip. The popup must be closed again
    // before each new attempt, because Space toggles it.
    void informationTipByKeyboard()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        // Stands before the tip in the focus order: Tab goes from here to the tip, and Shift+Tab
        // comes back.
        auto* before = new QLineEdit(&window);
        auto* tip = new CInformationTipBtn(&window);
        tip->setFixedSize(20, 20);
        tip->setInformation(QStringLiteral("说明文字"));
        layout->addWidget(before);
        layout->addWidget(tip);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
        if (!QTest::qWaitForWindowActive(&window) || !before->hasFocus())
            QSKIP("this platform gives no focus");
        // The popup is a child of the tip from construction on and is merely shown and hidden, so
        // one pointer serves the whole test.
        QWidget* popup = tip->findChild<QWidget*>("CInformationTipWidget");
        QVERIFY(popup);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(tip->hasFocus());
        // Getting focus is not enough to open it; that takes Space.
        QVERIFY(!popup->isVisible());
        QTest::keyClick(tip, Qt::Key_Space);
        QVERIFY(popup->isVisible());
        // The popup's top left corner sits at the button's bottom right, here 20 pixels right of
        // and 20 below its origin.
        QCOMPARE(popup->pos(), tip->mapToGlobal(QPoint(tip->width(), tip->height())));
        QTest::keyClick(tip, Qt::Key_Space);
        QVERIFY(!popup->isVisible());
        // Return and Enter open nothing (they belong to the window's default button); on an
        // open tip they close it.
        QTest::keyClick(tip, Qt::Key_Return);
        QTest::keyClick(tip, Qt::Key_Enter);
        QVERIFY(!popup->isVisible());
        // Opens it once more so that Return meets an open tip, after the two presses above met a
        // closed one.
        QTest::keyClick(tip, Qt::Key_Space);
        QTest::keyClick(tip, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QTest::keyClick(tip, Qt::Key_Space);
        QTest::keyClick(tip, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QTest::keyClick(tip, Qt::Key_Space);
        // Checked so that finding it hidden after Shift+Tab proves that leaving closed it.
        QVERIFY(popup->isVisible());
        // Leaving by Tab closes what the keyboard opened.
        QTest::keyClick(tip, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(before->hasFocus());
        QVERIFY(!popup->isVisible());
    }

    void focusFrameShows_data()
    {
        // Two themes by five controls make ten rows, named like "dark, arrow". Each theme is tried
        // because the frame's colour is looked up in it.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("control");
        for (const char* theme : {"light", "dark"})
            for (const char* control :
                 {"text button", "arrow", "check box", "query button", "information tip"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(theme, control)))
                    << theme << control;
    }

    // Grabs the control without and with focus and counts the pixels that turned into the theme's
    // focus colour.
    void focusFrameShows()
    {
        QFETCH(QString, theme);
        QFETCH(QString, control);
        // Must be made before the theme is set, or the wrong theme would be put back.
        ThemeGuard guard;
        QVERIFY(WQ::uiResource()->setTheme(theme));
        QWidget window;
        window.setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(&window);
        // Takes the focus first, so the control can be grabbed without it.
        auto* other = new QLineEdit(&window);
        layout->addWidget(other);
        QWidget* w = nullptr;
        // The names must match those in the data function. The last branch takes the information
        // tip, and would take any name not listed above it too.
        if (control == "text button") {
            auto* b = new WQ::CPushButton(WQ::CButtonColor(), 1, &window);
            b->setText(QStringLiteral("新增"));
            b->setFixedSize(60, 24);
            w = b;
        } else if (control == "arrow") {
            auto* b = new WQ::CPushButton(QStringLiteral("icon_kexialakeshuru"), 0, &window);
            b->setFixedSize(14, 9);
            w = b;
        } else if (control == "check box") {
            w = new WQ::CCheckBox(2, QStringLiteral("全部"), &window);
        } else if (control == "query button") {
            auto* b = new WQ::CSmallNormalButton(201, false, WQ::NormalButton_Primary, &window);
            b->setText(QStringLiteral("查询"));
            b->setFixedSize(50, 24);
            w = b;
        } else {
            auto* tip = new CInformationTipBtn(&window);
            tip->setFixedSize(20, 20);
            w = tip;
        }
        w->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        if (!QTest::qWaitForWindowActive(&window) || !other->hasFocus())
            QSKIP("this platform gives no focus");
        const QImage unfocused = grabbed(w);
        // Focus arrives with the reason a Tab press gives, as it would for a keyboard user.
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(w->hasFocus());
        const QImage focused = grabbed(w);
        // A cheap first check: with equal images no pixel could count below.
        QVERIFY(unfocused != focused);
        // The frame is drawn in the theme's focus colour.
        const QRgb focusColor = WQ::uiResource()->getColor("clr_global_focus_border")->rgb();
        // Counts a pixel only if it has the focus colour now and did not have it before, so a
        // control that already uses this colour elsewhere gains nothing from it.
        int framed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                framed += focused.pixel(x, y) == focusColor && unfocused.pixel(x, y) != focusColor;
        // The smallest control, the 14 by 9 arrow, has an outline of 2 * 14 + 2 * 7 = 42 pixels.
        // Twelve leaves room for gaps and blended corners.
        QVERIFY2(framed >= 12, qPrintable(QString::number(framed)));
    }

    void wizardListIsStyledFromConstruction_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }

    void wizardListIsStyledFromConstruction()
    {
        QFETCH(QString, theme);
        ThemeGuard guard;
        QVERIFY(WQ::uiResource()->setTheme(theme));
        // No theme change after construction: the list has its look at once.
        CSmartKeyboardWidget list(nullptr);
        list.setDatas({{"A01", QStringLiteral("基金A")}, {"A02", QString()}, {"B01", QString()}});
        // Opens the list with the second entry, row 1, as the current one.
        list.showList(QPoint(0, 0), QStringLiteral("A02"), true);
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.currentRow(), 1);
        const QRect current = list.visualItemRect(list.item(1));
        // Measured on a plain row and on the current one: both must have the styled height.
        QCOMPARE(list.visualItemRect(list.item(0)).height(), 22);
        QCOMPARE(current.height(), 22);
        // Item rectangles are in viewport coordinates, so the viewport is grabbed and not the
        // whole list with its frame.
        const QImage image = grabbed(list.viewport());
        const QColor selected = *WQ::uiResource()->getColor("clr_popup_list_selected");
        const QColor background = *WQ::uiResource()->getColor("clr_popup_list_bg");
        // Sampled near the right end at half height, away from the short text at the left.
        QCOMPARE(QColor(image.pixel(current.right() - 4, current.center().y())), selected);
        // Row 2 is not current yet, so it shows the plain background. Its rectangle is kept and
        // compared once it has become the current row.
        const QRect other = list.visualItemRect(list.item(2));
        QCOMPARE(QColor(image.pixel(other.right() - 4, other.center().y())), background);
        // Choosing another row moves no row.
        list.setCurrentRow(2);
        QCOMPARE(list.visualItemRect(list.item(2)), other);
    }

    // The tool tip must match the button's text from the start and must follow when setText()
    // changes it.
    void toolBarButtonsHaveToolTipsOfTheirTexts()
    {
        CTitleToolWidget bar(nullptr, true, QFlags<EToolFlag>(0x3fff));
        const QList<WQ::CPushButton*> buttons = bar.findChildren<WQ::CPushButton*>();
        // Also keeps the loop below from passing on an empty list.
        QCOMPARE(buttons.size(), 14);
        for (WQ::CPushButton* b : buttons)
            QCOMPARE(b->toolTip(), b->text());
        bar.setText(ToolSort, QStringLiteral("取消排序"));
        auto* sort = bar.findChild<WQ::CPushButton*>("btnSort");
        QVERIFY(sort);
        QCOMPARE(sort->toolTip(), QStringLiteral("取消排序"));
    }
};

QTEST_MAIN(TestWidgetAccessibility)
#include "tst_widgetaccessibility.moc"
