// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Product tree rows placed in a host's QTreeWidget: each tree item reads as its row (text,
// checked, expanded), and a check toggled on the item is the row's click.

#include "AccessibilityProbe.h"

#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include <zuvaluation/platform/widgets/CCheckBox.h>

#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using zuvaluation::CProductInfoTreeItemWidget;

// Reads the rows through the host tree's own accessible interface, not through the row widgets.
// What a row shows must therefore have been carried over to its tree item, and the second test
// checks the way back from item to row.
class TestTreeAccessibility : public QObject
{
    Q_OBJECT

private:
    // Members are built in the order they are declared, and that order matters: the group item
    // needs the tree, and the product item needs the group.
    struct Tree
    {
        QTreeWidget tree;
        QTreeWidgetItem* group = new QTreeWidgetItem(&tree);
        QTreeWidgetItem* product = new QTreeWidgetItem(group);
        CProductInfoTreeItemWidget* groupRow =
            new CProductInfoTreeItemWidget(1, QStringLiteral("股票型基金"), nullptr);
        CProductInfoTreeItemWidget* productRow =
            new CProductInfoTreeItemWidget(2, QStringLiteral("成长精选混合（000101）"), nullptr);
        Tree()
        {
            tree.setHeaderHidden(true);
            CProductInfoTreeItemWidget::placeInTree(&tree, group, groupRow);
            CProductInfoTreeItemWidget::placeInTree(&tree, product, productRow);
            // The product has an accessible row only while its group is open; cellOf() relies on
            // that.
            group->setExpanded(true);
            tree.resize(300, 200);
            tree.show();
        }
        // Knows just two rows: 0 for the group and 1 for any other item. It has to be called while
        // the group is expanded.
        QAccessibleInterface* cellOf(QTreeWidgetItem* item)
        {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&tree);
            const int row = item == group ? 0 : 1;
            return iface->tableInterface()->cellAt(row, 0);
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        AccessibilityProbe probe;
        if (!AccessibilityProbe::isActive())
            QSKIP("this platform has no accessibility to switch on");
    }

    void itemsReadAsTheirRows()
    {
        Tree t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.tree));
        // Both cells are fetched once and must follow the changes made further down.
        QAccessibleInterface* group = t.cellOf(t.group);
        QAccessibleInterface* product = t.cellOf(t.product);
        QVERIFY(group && product);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("股票型基金"));
        QCOMPARE(product->text(QAccessible::Name), QStringLiteral("成长精选混合（000101）"));
        QVERIFY(group->state().expandable);
        QVERIFY(group->state().expanded);
        QVERIFY(product->state().checkable);
        QVERIFY(!product->state().checked);

        // A row's selected state is what its item reports as checked.
        t.productRow->setSelected(true);
        QVERIFY(product->state().checked);
        t.productRow->setText(QStringLiteral("成长精选混合A（000101）"));
        QCOMPARE(product->text(QAccessible::Name), QStringLiteral("成长精选混合A（000101）"));
        // Done last, because closing the group takes away the product's visible row.
        t.group->setExpanded(false);
        QVERIFY(!group->state().expanded);
    }

    void aCheckToggledOnTheItemIsTheRowsClick()
    {
        Tree t;
        // The spy starts before any change, so its count covers the whole test.
        QSignalSpy clicks(t.productRow, &CProductInfoTreeItemWidget::sigClick);
        t.product->setCheckState(0, Qt::Checked);
        QVERIFY(t.productRow->isSelected());
        QCOMPARE(clicks.count(), 1);
        // The first argument is the number the product row was built with, 2, and not the group's
        // 1.
        QCOMPARE(clicks.first().at(0).toInt(), 2);
        QCOMPARE(clicks.first().at(3).toBool(), true);
        // The row's own change is no second click.
        t.productRow->setSelected(false);
        // The program's change still reaches the item but raises no sigClick. If the item's update
        // were taken for a user's toggle, the count would become 2.
        QCOMPARE(t.product->checkState(0), Qt::Unchecked);
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestTreeAccessibility)
#include "tst_treeaccessibility.moc"
