// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The gallery's window as a screen reader sees it, section by section: every control of the
// library in it has a name, and the tool bar, the table and the tree rows read as what they
// are.

#include "AccessibilityProbe.h"
#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/platform/config/CConfigCenter.h>

#include <QAccessible>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Builds the gallery window once in initTestCase and reads it through QAccessible, one tab at a
// time. Widgets are picked by the namespace in their meta-object class name, then narrowed to the
// roles that must carry a name. The tests share the window but select their own tab first, so
// neither relies on the tab the other left. Tabs are chosen by plain index, which ties the tests
// to the order of the addTab calls.
bool isLibraryWidget(const QObject* object)
{
    const QString name = QString::fromLatin1(object->metaObject()->className());
    return name.startsWith(QLatin1String("WQ::"))
           || name.startsWith(QLatin1String("zuvaluation::"));
}

bool needsName(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::EditableText
           || role == QAccessible::CheckBox || role == QAccessible::TreeItem;
}

} // namespace

class TestGalleryAccessibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GalleryHost> m_host;
    // Null until initTestCase has made it; deleted with the host it is laid out in, so not to be
    // used after cleanupTestCase.
    QTabWidget* m_tabs = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        AccessibilityProbe probe;
        if (!AccessibilityProbe::isActive())
            QSKIP("this platform has no accessibility to switch on");
        QString error;
        // Loaded before the host and its sections are made, so that the sample is in place for
        // anything they read from it.
        QVERIFY2(utils::CSingletonT<se::CConfigCenter>::instance()->loadFile(
                     QStringLiteral(":/gallery/sample.json"), &error),
                 qPrintable(error));
        // The window as the gallery's main puts it together.
        m_host = std::make_unique<GalleryHost>(GalleryOptions(), nullptr);
        auto* layout = new QVBoxLayout(m_host.get());
        layout->addWidget(createToolBarSection(*m_host));
        m_tabs = new QTabWidget;
        // The addTab order fixes the indexes used below, 0 to 4: the table is 3 and the panel with
        // the tree rows is 4.
        m_tabs->addTab(createTextInputSection(*m_host), QStringLiteral("文本输入"));
        m_tabs->addTab(createInputsSection(*m_host), QStringLiteral("数字与代码"));
        m_tabs->addTab(createDataItemSection(*m_host), QStringLiteral("数据项选择"));
        m_tabs->addTab(frameWithHeader(*m_host, createTableSection(*m_host),
                                       QStringLiteral("清算表")),
                       QStringLiteral("表格"));
        m_tabs->addTab(createPanelSection(*m_host), QStringLiteral("面板"));
        layout->addWidget(m_tabs, 1);
        layout->addWidget(m_host->eventLog());
        m_host->resize(1200, 900);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    void cleanupTestCase() { m_host.reset(); }

    void everySection_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("header");
        for (int i = 0; i < 5; ++i) {
            // The index stands in for the title when no window has been built, so the rows can
            // still be made.
            const QString title = m_tabs ? m_tabs->tabText(i) : QString::number(i);
            // The buttons are expected whichever tab is selected, as the tool bar sits outside the
            // tabs. Only index 3 gets a header; an empty one makes everySection skip that check.
            QTest::newRow(qPrintable(title))
                << i << QStringList{QStringLiteral("查询"), QStringLiteral("新增")}
                << (i == 3 ? QStringLiteral("清算编号") : QString());
        }
    }

    void everySection()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, buttons);
        QFETCH(QString, header);
        AccessibilityProbe probe;
        m_tabs->setCurrentIndex(tab);
        // Lets the page change settle before the tree and the widgets' visibility are read.
        QApplication::processEvents();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_host.get());
        QVERIFY(window);
        const QString tree = describeTree(window);
        for (const QString& name : buttons)
            QVERIFY2(findAccessible(window, QAccessible::Button, name),
                     qPrintable(name + " missing in\n" + tree));
        if (!header.isEmpty())
            QVERIFY2(findAccessible(window, QAccessible::ColumnHeader, header),
                     qPrintable(header + " missing in\n" + tree));

        // Every control of the library on screen, reached through the tree or not (tree rows
        // sit in a view as its item widgets), has a name.
        int checked = 0;
        for (QWidget* w : m_host->findChildren<QWidget*>()) {
            // Widgets on unselected pages are not visible, so each row checks its own tab and what
            // stands outside the tabs.
            if (!w->isVisible() || !isLibraryWidget(w))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            if (!needsName(iface->role()))
                continue;
            ++checked;
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("%1 '%2' (%3) has no name")
                                    .arg(qAccessibleRoleString(iface->role()))
                                    .arg(w->objectName())
                                    .arg(QString::fromLatin1(w->metaObject()->className()))));
        }
        // Keeps the test from passing when the filters above let no widget through.
        QVERIFY(checked > 0);
    }

    void treeRowsReadAsCheckableItems()
    {
        AccessibilityProbe probe;
        m_tabs->setCurrentIndex(4);
        QApplication::processEvents();
        int rows = 0;
        for (QWidget* w : m_host->findChildren<QWidget*>()) {
            // qstrcmp gives non-zero for different names, so other classes are passed over. The
            // match is exact: a subclass with its own Q_OBJECT is not counted, and with no match
            // left the final rows check fails.
            if (!w->isVisible()
                || qstrcmp(w->metaObject()->className(), "zuvaluation::CProductInfoTreeItemWidget"))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QCOMPARE(iface->role(), QAccessible::TreeItem);
            QVERIFY(iface->state().checkable);
            ++rows;
        }
        QVERIFY(rows > 0);
    }
};

QTEST_MAIN(TestGalleryAccessibility)
#include "tst_galleryaccessibility.moc"
