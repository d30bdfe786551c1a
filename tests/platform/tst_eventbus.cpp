// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"

#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <QtTest>

#include <memory>

namespace {

/// A deliverer that sets the line edit's text from inside its own handling of a text edit.
class Reentrant : public WQ::CBaseWidget
{
public:
    Reentrant()
        : WQ::CBaseWidget("Reentrant", false, nullptr)
    {
    }
    // Logs before it acts, so whatever setText() delivers from inside this call lands between the
    // "edited:" entry and "after setText". Only TextEdited leads to setText(); the nested
    // TextChanged is just logged, which ends the recursion.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        if (id == WQ::Event::TextEdited || id == WQ::Event::TextChanged)
            log.append((id == WQ::Event::TextEdited ? "edited:" : "changed:") + text);
        // `edit` stays null until the test sets it; until then an edit is logged but not
        // rewritten.
        if (id == WQ::Event::TextEdited && edit) {
            edit->setText(text.toUpper());
            log.append(QStringLiteral("after setText"));
        }
        // The base class still sees each event, and its result is what the sender gets back.
        return WQ::CBaseWidget::handleEvent(id, p1, p2, text, data);
    }
    WQ::CLineEdit* edit = nullptr;
    QStringList log;
};

} // namespace

class TestEventBus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nearestDelivererReceivesAndNothingLeaks();
    void containersArePassedBy();
    void nonWidgetSenderUsesItsDeliverer();
    void reentrantDeliveryArrivesBeforeTheCallReturns();
    void lineEditEvents();
    void buttonAndCheckBoxEvents();
};

void TestEventBus::nearestDelivererReceivesAndNothingLeaks()
{
    RecordingPanel outer;
    // Declared after its parent, so it is destroyed first and detaches itself; in the other order
    // the parent would try to delete a stack object.
    RecordingPanel inner(&outer);
    auto* button = new WQ::CPushButton(WQ::CButtonColor(), 42, &inner);
    button->setText("OK");
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one event per click: the button's id 42 comes back as p1 and its caption as the
    // text.
    QCOMPARE(inner.events().size(), 1);
    QCOMPARE(inner.events().at(0).id, WQ::Event::ButtonClicked);
    QCOMPARE(inner.events().at(0).p1, 42);
    QCOMPARE(inner.events().at(0).text, QStringLiteral("OK"));
    QCOMPARE(outer.events().size(), 0);

    // A deliverer that declines an event still keeps it: the event goes no further.
    inner.setResult(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(inner.events().size(), 2);
    QCOMPARE(outer.events().size(), 0);
}

// The check box sits two lists deep, and its event must still reach the panel with id 7 as p1 and
// the new checked state, 1, as p2.
void TestEventBus::containersArePassedBy()
{
    RecordingPanel panel;
    auto* outerList = new WQ::CWidgetList(Qt::Vertical, &panel);
    auto* innerList = new WQ::CWidgetList(Qt::Horizontal, outerList);
    auto* box = new WQ::CCheckBox(7, "选择", innerList);
    innerList->addFixedWidget(box, WQ::Anchor_Center, false);
    outerList->addStretchWidget(innerList, 1, WQ::Anchor_Fill, false);
    panel.resize(200, 40);
    outerList->resize(200, 40);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(panel.count(WQ::Event::CheckBoxChanged), 1);
    QCOMPARE(panel.events().at(0).p1, 7);
    QCOMPARE(panel.events().at(0).p2, 1);
}

void TestEventBus::nonWidgetSenderUsesItsDeliverer()
{
    // The sender here is a plain QWidget, so the event goes out through the static deliverFrom(),
    // which returns true once a deliverer has taken it. The data pointer is only compared by
    // address.
    RecordingPanel panel;
    QWidget plain(&panel);
    QVERIFY(WQ::CEventDeliverer::deliverFrom(&plain, WQ::Event::TableCheckAll, 1, 2, "t", &panel));
    QCOMPARE(panel.count(WQ::Event::TableCheckAll), 1);
    QCOMPARE(panel.events().at(0).data, static_cast<void*>(&panel));

    // Without any deliverer around, nothing receives and the result says so.
    QWidget orphan;
    QVERIFY(!WQ::CEventDeliverer::deliverFrom(&orphan, WQ::Event::TableCheckAll, 0, 0, QString(),
                                              nullptr));
    QCOMPARE(WQ::CEventDeliverer::enclosingDeliverer(&orphan), nullptr);
}

void TestEventBus::reentrantDeliveryArrivesBeforeTheCallReturns()
{
    Reentrant host;
    auto* edit = new WQ::CLineEdit(3, &host, false);
    // Has to be set before the key is sent, or the handler would only log and never change the
    // text.
    host.edit = edit;
    host.show();
    edit->setFocus();
    // Without Shift the key types a lower-case "a". The handler logs "edited:a" and sets "A",
    // which logs "changed:A" before setText() returns; a fourth entry would fail the comparison
    // below.
    QTest::keyClick(edit, Qt::Key_A);
    // The handler's own change arrives inside its call; the keystroke's now stale change
    // report is not delivered after it.
    const QStringList expected = {"edited:a", "changed:A", "after setText"};
    QCOMPARE(host.log, expected);
    QCOMPARE(edit->text(), QStringLiteral("A"));
}

void TestEventBus::lineEditEvents()
{
    RecordingPanel panel;
    auto* edit = new WQ::CLineEdit(9, &panel, false);
    auto* other = new WQ::CLineEdit(10, &panel, false);
    edit->move(0, 0);
    other->move(0, 40);
    panel.resize(200, 100);
    panel.show();
    // Keyboard focus depends on the window system, so the test waits for the window and then polls
    // for focus before it counts events.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.activateWindow();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(panel.eventsWithId(WQ::Event::FocusIn).size(), 1);

    QTest::keyClicks(edit, "ab");
    // One edited and one changed event per keystroke, and the text carried is the whole content so
    // far, "ab", not the last character.
    QCOMPARE(panel.count(WQ::Event::TextEdited), 2);
    QCOMPARE(panel.eventsWithId(WQ::Event::TextEdited).last().text, QStringLiteral("ab"));
    QCOMPARE(panel.count(WQ::Event::TextChanged), 2);

    edit->setText("xyz");
    QCOMPARE(panel.count(WQ::Event::TextEdited), 2); // set, not edited
    QCOMPARE(panel.eventsWithId(WQ::Event::TextChanged).last().text, QStringLiteral("xyz"));

    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(panel.count(WQ::Event::ReturnPressed), 1);
    QCOMPARE(panel.eventsWithId(WQ::Event::ReturnPressed).last().text, QStringLiteral("xyz"));
    // Only a lower bound: the test does not fix how often the end of editing is reported.
    QVERIFY(panel.count(WQ::Event::EditingFinished) >= 1);

    other->setFocus();
    QTRY_COMPARE(panel.count(WQ::Event::FocusOut), 1);
    QCOMPARE(panel.eventsWithId(WQ::Event::FocusOut).last().p1, 9);

    // `other` gains focus but is never typed into, so its FocusIn with p1 10 is the one event
    // allowed from it; all the rest must carry id 9.
    for (const RecordedEvent& e : panel.events()) {
        if (e.id != WQ::Event::FocusIn || e.p1 != 10)
            QCOMPARE(e.p1, 9);
    }
}

void TestEventBus::buttonAndCheckBoxEvents()
{
    RecordingPanel panel;
    auto* box = new WQ::CCheckBox(11, "全选", &panel);
    box->setChecked(true); // set by the host: reported to nobody
    QCOMPARE(panel.count(WQ::Event::CheckBoxChanged), 0);
    // The box is already checked, so the click unchecks it and p2 is 0.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(panel.count(WQ::Event::CheckBoxChanged), 1);
    QCOMPARE(panel.events().last().p2, 0);
    QCOMPARE(panel.events().last().text, QStringLiteral("全选"));

    // An id of 0 is an ordinary id and still arrives as p1. The button takes its 12 × 12 size
    // without a resize() here. The panel also holds the check box's event, hence last().
    auto* image = new WQ::CPushButton(QStringLiteral("img_xiala"), 0, &panel);
    QCOMPARE(image->size(), QSize(12, 12));
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(panel.events().last().id, WQ::Event::ButtonClicked);
    QCOMPARE(panel.events().last().p1, 0);
}

QTEST_MAIN(TestEventBus)
#include "tst_eventbus.moc"
