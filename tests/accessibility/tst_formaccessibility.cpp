// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The library's inputs in a host's form: Tab reaches each one, and the edit that takes the focus
// is named by the form's label, as a plain QLineEdit beside them is.

#include "AccessibilityProbe.h"

#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CRegExpBaseEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace zuvaluation;

// Puts the library's edits into small forms, drives them with QTest keys and clicks, and reads the
// result back through the focus widget and the QAccessible interfaces. Each test builds its own
// panel, so no focus, text or error carries over to the next. The tests that follow Tab activate
// the panel first and skip when the platform gives it no focus. A skip in initTestCase keeps the
// whole class from running.
class TestFormAccessibility : public QObject
{
    Q_OBJECT

private:
    // The inputs are children of panel, which is a value declared first: it exists before its
    // address is passed on, and its destructor deletes them.
    struct Form
    {
        QWidget panel;
        // Qt's default Tab order is the order in which widgets are made, so the order of these
        // members is the one the Tab tests expect.
        CDataItemLineEdit* picker = new CDataItemLineEdit(1, 0, "", &panel, QString());
        CIntegerEdit* amount = new CIntegerEdit(2, &panel, false);
        QLineEdit* plain = new QLineEdit(&panel);
        CCodeEdit* code = new CCodeEdit(3, &panel, false);
        Form()
        {
            auto* form = new QFormLayout(&panel);
            form->addRow(QStringLiteral("清算配置"), picker);
            form->addRow(QStringLiteral("金额"), amount);
            form->addRow(QStringLiteral("备注"), plain);
            // A label made buddy by hand names the input as addRow's does.
            auto* label = new QLabel(QStringLiteral("凭证&号"), &panel);
            // addRow with a ready-made label sets no buddy, unlike addRow with a string. The & in
            // the text marks a shortcut and is no part of the name: 凭证号 is expected.
            label->setBuddy(code);
            form->addRow(label, code);
            amount->getLineEdit()->setEmptyHintText(QStringLiteral("请输入金额"));
        }
    };

    // A widget without an interface gives an empty name, so the caller's comparison fails instead
    // of dereferencing null.
    static QString nameOf(QWidget* w)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        AccessibilityProbe probe;
        if (!AccessibilityProbe::isActive())
            QSKIP("this platform has no accessibility to switch on");
    }

    void tabReachesEveryInputNamedByItsLabel()
    {
        Form f;
        f.panel.show();
        QApplication::setActiveWindow(&f.panel);
        QVERIFY(QTest::qWaitForWindowActive(&f.panel));
        f.picker->getLineEdit()->setFocus(Qt::TabFocusReason);
        if (!f.picker->getLineEdit()->hasFocus())
            QSKIP("this platform gives no focus offscreen");
        const QList<QPair<QWidget*, QString>> chain = {
            {f.picker->getLineEdit(), QStringLiteral("清算配置")},
            {f.amount->getLineEdit(), QStringLiteral("金额")},
            {f.plain, QStringLiteral("备注")},
            {f.code->getLineEdit(), QStringLiteral("凭证号")},
        };
        for (int i = 0; i < chain.size(); ++i) {
            // The first input already has the focus, so round 0 sends no key. Four entries make
            // three Tabs, each sent to whichever widget holds the focus.
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), chain.at(i).first);
            QCOMPARE(nameOf(chain.at(i).first), chain.at(i).second);
        }
        // The hint, no longer the name, says what to type.
        QAccessibleInterface* amount =
            QAccessible::queryAccessibleInterface(f.amount->getLineEdit());
        QCOMPARE(amount->text(QAccessible::Description), QStringLiteral("请输入金额"));
    }

    void setFocusOutTakesThePickerOutOfTheTabChain()
    {
        Form f;
        f.picker->getLineEdit()->setFocusOut();
        f.panel.show();
        QApplication::setActiveWindow(&f.panel);
        QVERIFY(QTest::qWaitForWindowActive(&f.panel));
        f.plain->setFocus(Qt::TabFocusReason);
        if (!f.plain->hasFocus())
            QSKIP("this platform gives no focus offscreen");
        // The first Tab goes from plain to code, the last input; the second wraps round to the
        // start, where the picker would be met first if it still took Tab.
        QTest::keyClick(f.plain, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), f.code->getLineEdit());
        QTest::keyClick(f.code->getLineEdit(), Qt::Key_Tab);
        // Without this wait the next check could hold simply because the focus had not moved yet.
        QTRY_VERIFY(QApplication::focusWidget() != f.code->getLineEdit());
        QVERIFY(QApplication::focusWidget() != f.picker->getLineEdit());
        QCOMPARE(f.picker->getLineEdit()->focusPolicy(), Qt::ClickFocus);
    }

    // The window's first focus lands in the picker without the user's move: the list waits
    // for one (Tab, a click, a key); Tab back into the picker opens it.
    void listOpensWhenTheUserEntersThePicker()
    {
        QWidget panel;
        // Made before the other edit, so it comes first in the focus chain and can receive the
        // focus at activation.
        auto* picker = new CDataItemLineEdit(1, 0, "", &panel, QString());
        picker->setCustomDatas({QStringLiteral("QS01"), QStringLiteral("QS02")});
        auto* after = new QLineEdit(&panel);
        auto* form = new QFormLayout(&panel);
        form->addRow(QStringLiteral("清算配置"), picker);
        form->addRow(QStringLiteral("备注"), after);
        QWidget* list = picker->findChild<QWidget*>(QStringLiteral("keyboardWidget"));
        QVERIFY(list);
        panel.show();
        QApplication::setActiveWindow(&panel);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        if (QApplication::focusWidget() != picker->getLineEdit())
            QSKIP("this platform gives no focus at activation offscreen");
        // Must stand before the first key: the edit already has the focus, so a list open here
        // would have been opened by activation alone.
        QVERIFY(!list->isVisible());
        QTest::keyClick(picker->getLineEdit(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(after));
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), picker->getLineEdit());
        QTRY_VERIFY(list->isVisible());
    }

    // The application's windows, as a screen reader asks for them, hold the list only while
    // it shows: a hidden one is no window of the application, however often it has shown.
    void aHiddenListIsNoWindowOfTheApplication()
    {
        Form f;
        QWidget& panel = f.panel;
        CDataItemLineEdit* picker = f.picker;
        picker->setCustomDatas({QStringLiteral("QS01"), QStringLiteral("QS02")});
        QWidget* list = picker->findChild<QWidget*>(QStringLiteral("keyboardWidget"));
        QVERIFY(list);
        panel.show();
        QApplication::setActiveWindow(&panel);
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(app);
        // Asked afresh at each call, since the application's children change as windows show and
        // hide. It returns the objects behind the interfaces so that they compare with widget
        // pointers.
        const auto windows = [app] {
            QList<QObject*> objects;
            for (int i = 0; i < app->childCount(); ++i)
                if (QAccessibleInterface* child = app->child(i))
                    objects << child->object();
            return objects;
        };
        QVERIFY(!windows().contains(list));
        // The second round shows the list again after it was dropped, which catches a window that
        // is taken out the first time only.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(picker->getLineEdit(), Qt::LeftButton);
            QTRY_VERIFY(list->isVisible());
            QVERIFY(windows().contains(list));
            QVERIFY(windows().contains(&panel));
            QTest::keyClick(picker->getLineEdit(), Qt::Key_Escape);
            QVERIFY(!list->isVisible());
            QTRY_VERIFY(!windows().contains(list));
            QVERIFY(windows().contains(&panel));
            QVERIFY(QAccessible::queryAccessibleInterface(list)->state().invisible);
        }
        // Shown anew, the list is the window it was: where it stood, at its size.
        QTest::mouseClick(picker->getLineEdit(), Qt::LeftButton);
        QTRY_VERIFY(list->isVisible());
        QVERIFY(list->windowHandle());
        // Compares the window type bits alone; hints outside the mask may differ.
        QCOMPARE(list->windowHandle()->flags() & Qt::WindowType_Mask,
                 list->windowFlags() & Qt::WindowType_Mask);
        QCOMPARE(list->windowHandle()->geometry(), list->geometry());
    }

    // checkErrors returns true when there is an error: the untouched amount fails and its getError
    // text becomes the description. After 25 is typed it returns false, and the description falls
    // back to the hint set in Form.
    void aCheckMessageDescribesTheEditWhileItStands()
    {
        Form f;
        f.panel.show();
        // Exposure is enough, without activation, because keyClicks sends its keys straight to the
        // given edit.
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
        QAccessibleInterface* amount =
            QAccessible::queryAccessibleInterface(f.amount->getLineEdit());
        QVERIFY(f.amount->checkErrors());
        QCOMPARE(amount->text(QAccessible::Description), f.amount->getError());
        QTest::keyClicks(f.amount->getLineEdit(), QStringLiteral("25"));
        QVERIFY(!f.amount->checkErrors());
        QCOMPARE(amount->text(QAccessible::Description), QStringLiteral("请输入金额"));
    }
};

QTEST_MAIN(TestFormAccessibility)
#include "tst_formaccessibility.moc"
