// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The gallery's data item section as a user meets it: a chosen item's tool tip shows its code
// and name, as the gallery's host panel supplies it.

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CDataItemLineEdit.h>

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

class TestGalleryDataItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void toolTipShowsCodeAndName();
    void fullPinyinFindsTheBanks_data();
    void fullPinyinFindsTheBanks();
};

void TestGalleryDataItems::initTestCase()
{
    QString error;
    QVERIFY2(utils::CSingletonT<se::CConfigCenter>::instance()->loadFile(
                 QStringLiteral(":/gallery/sample.json"), &error),
             qPrintable(error));
}

void TestGalleryDataItems::toolTipShowsCodeAndName()
{
    GalleryHost host(GalleryOptions{}, nullptr);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(createDataItemSection(host));
    host.resize(1100, 800);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Clearing configurations have a code and a name of their own; the host hands them in.
    auto* picker = host.findChild<zuvaluation::CDataItemLineEdit*>(QStringLiteral("清算配置"));
    QVERIFY(picker);
    WQ::CLineEdit* edit = picker->getLineEdit();
    QTRY_VERIFY(picker->checkCodeExist(QStringLiteral("QS001")));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("QS001"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(picker->getItemCode(), QStringLiteral("QS001"));
    // Leaving the field finishes editing, which checks the code and sets the tool tip.
    auto* other = host.findChild<zuvaluation::CDataItemLineEdit*>(QStringLiteral("币种"));
    QVERIFY(other);
    other->getLineEdit()->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    QCOMPARE(picker->getItemName(), QStringLiteral("上交所股票清算"));
    // The library's own tip is the code; the host's shows the name beside it.
    QCOMPARE(edit->toolTip(), QStringLiteral("QS001"));

    const QPoint at(10, edit->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("QS001  上交所股票清算"));
    QToolTip::hideText();
}

void TestGalleryDataItems::fullPinyinFindsTheBanks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    const QStringList banks{QStringLiteral("QS013  (银行间债券清算)"),
                            QStringLiteral("QS014  (银行间回购清算)")};
    QTest::newRow("full pinyin") << QStringLiteral("yinhang") << banks;
    QTest::newRow("full, then an initial") << QStringLiteral("yinh") << banks;
    QTest::newRow("an initial, then full") << QStringLiteral("yhang") << banks;
    QTest::newRow("initials, as before") << QStringLiteral("yhj") << banks;
    QTest::newRow("full pinyin of one of them")
        << QStringLiteral("yinhangjianhuigou") << QStringList{banks.at(1)};
}

// The gallery turns full pinyin on for the clearing configurations: the banks' configurations
// are found by the syllables of 银行 as well as by its initials.
void TestGalleryDataItems::fullPinyinFindsTheBanks()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    GalleryHost host(GalleryOptions{}, nullptr);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(createDataItemSection(host));
    host.resize(1100, 800);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    auto* picker = host.findChild<zuvaluation::CDataItemLineEdit*>(QStringLiteral("清算配置"));
    QVERIFY(picker);
    QVERIFY(picker->isFullPinyin());
    QTRY_VERIFY(picker->checkCodeExist(QStringLiteral("QS013")));
    auto* list = picker->findChild<QListWidget*>();
    QVERIFY(list);
    WQ::CLineEdit* edit = picker->getLineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QTRY_VERIFY(list->isVisible());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(shown, rows);
}

QTEST_MAIN(TestGalleryDataItems)
#include "tst_GalleryDataItems.moc"
