// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The gallery's panel section as a user meets it: the product tree's search box finds products
// by pinyin initials as the picker does.

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

/// The texts of the product rows that the tree shows.
QStringList shownProducts(QTreeWidget* tree)
{
    // Products are the children of top-level groups, and their texts are gathered in tree order,
    // so expected lists must follow that order.
    QStringList texts;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            // An item's isHidden() reports only its own flag, so a product under a hidden group
            // has to be ruled out through the group. Whether a group is collapsed plays no part.
            if (group->isHidden() || item->isHidden())
                continue;
            // The label lives in the widget set on column 0, not in the item; the cast is
            // unchecked, so each visible product row must carry this widget type.
            auto* row =
                static_cast<zuvaluation::CProductInfoTreeItemWidget*>(tree->itemWidget(item, 0));
            texts << row->getText();
        }
    }
    return texts;
}

} // namespace

// Each data row runs productSearch in a newly built host, so no search text or hidden row carries
// over to the next.
class TestGalleryPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void productSearch_data();
    void productSearch();
};

void TestGalleryPanels::productSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("pinyin initials")
        << QStringLiteral("WJ") << QStringList{QStringLiteral("稳健收益债券（000201）")};
    QTest::addRow("lower-case initials") << QStringLiteral("xjb")
                                         << QStringList{QStringLiteral("现金宝货币A（000301）"),
                                                        QStringLiteral("现金宝货币B（000302）")};
    QTest::addRow("full pinyin") << QStringLiteral("wenjian")
                                 << QStringList{QStringLiteral("稳健收益债券（000201）")};
    // "xian" spells the first syllable in full, and j, b and h are the initials of the next three.
    QTest::addRow("mixed pinyin") << QStringLiteral("xianjbh")
                                  << QStringList{QStringLiteral("现金宝货币A（000301）"),
                                                 QStringLiteral("现金宝货币B（000302）")};
    // One letter more than "wenjian" above: every typed letter has to fit the reading, so a
    // matching beginning is not enough.
    QTest::addRow("full pinyin that no reading gives")
        << QStringLiteral("wenjiang") << QStringList();
    QTest::addRow("part of the name")
        << QStringLiteral("中短") << QStringList{QStringLiteral("中短债增强（000202）")};
    QTest::addRow("code") << QStringLiteral("S00402")
                          << QStringList{QStringLiteral("睿享二号集合计划（S00402）")};
    QTest::addRow("nothing found") << QStringLiteral("QQQ") << QStringList();
}

void TestGalleryPanels::productSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    GalleryHost host(GalleryOptions{}, nullptr);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(createPanelSection(host));
    host.resize(900, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    auto* tree = host.findChild<QTreeWidget*>("productTree");
    auto* search = host.findChild<WQ::CLineEdit*>("productSearch");
    QVERIFY(tree && search);
    // Searching from the box's parent keeps the lookup to this header, should another part of the
    // host use the same button name.
    auto* button = search->parentWidget()->findChild<WQ::CPushButton*>("searchButton");
    QVERIFY(button);
    // The header's search button opens the search box; the user types into it.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(search->isVisible());
    // A single character beyond ASCII sends the whole text through the input method, because
    // keyClicks cannot type it.
    bool ascii = true;
    for (const QChar c : typed)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(search, typed);
    } else { // Chinese arrives from the input method as a committed string
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(search, &commit);
    }
    // Confirms that the input arrived, so that a failure in the next comparison points to the
    // filter. Nothing waits in between: the tree must be filtered by the time the text has
    // changed.
    QCOMPARE(search->text(), typed);
    QCOMPARE(shownProducts(tree), expected);

    // Emptying the box brings every product back.
    search->clear();
    // clear() changes the text from code, without key events, so the filter must react to that as
    // well; nine is the full number of products in the tree.
    QCOMPARE(shownProducts(tree).size(), 9);
}

QTEST_MAIN(TestGalleryPanels)
#include "tst_GalleryPanels.moc"
