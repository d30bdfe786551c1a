// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The picker as a widget: one choice end to end, the key filter, focus and the arrow button,
// the label, the size, the event protocol, the meta-object and the log lines.

#include "PickerFixtures.h"

#include "LogCapture.h"
#include "RecordingPanel.h"

#include "dataitem/ClineArrowEdit.h"

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>

using namespace fixtures;
using zuvaluation::CDataItemLineEdit;

namespace {

// The line edit's label flag is protected toolkit state; a member pointer formed through a
// derived class reads it without changing the toolkit.
struct LabelPeek : WQ::CLineEdit
{
    // The member pointer belongs to the class that declares the flag, not to LabelPeek, so it can
    // be applied to any WQ::CLineEdit without a downcast.
    static bool shown(const WQ::CLineEdit* edit) { return edit->*(&LabelPeek::m_bShowLabel); }
};

// Global because a Qt message handler is a plain function with no place for a context pointer.
// Each DebugCapture empties it first, so two captures alive at once would share and wipe the same
// list.
QStringList debugMessages;

// While this handler is installed, messages of other types are dropped and not passed on, so a
// warning raised inside a capture does not show in the test's output.
void keepDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        debugMessages.append(message);
}

/// Qt's debug output, captured for one scope, with the picker's key lines turned on as a host
/// turns them on (they are off by default).
struct DebugCapture
{
    // The list is emptied before the handler goes in, so a capture starts with no lines from an
    // earlier scope.
    DebugCapture()
    {
        debugMessages.clear();
        m_old = qInstallMessageHandler(keepDebug);
        QLoggingCategory::setFilterRules(QStringLiteral("zuvaluation.picker.debug=true"));
    }
    // Turns the category rules off while the capturing handler is still in place, then puts the
    // earlier handler back. Rules set through setFilterRules() before the capture are not
    // restored, since that call replaces the whole set.
    ~DebugCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_old);
    }
    // The handler found at construction. Captures that overlap must end in reverse order, or a
    // stale handler is put back.
    QtMessageHandler m_old;
};

// One table with id 5 and three fields that belong to it. The tests rely on these numbers: a field
// picker lists 3 rows, as the table record is not a candidate, and typing "cj" leaves 2, CJJE and
// CJSL, because the match ignores case and ZQDM does not contain it.
std::vector<IDataPtr> threeFields()
{
    return {table(5, "成交表"), field(11, 5, "CJJE"), field(12, 5, "CJSL"), field(13, 5, "ZQDM")};
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it fetches. Every test builds its own edit, so none depends on the order of
// the others.
class TestPickerEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneChoiceEndToEnd();
    void keyFilter_data();
    void keyFilter();
    void keyFilterNonKeyEvents();
    void typedKeysReachTheText_data();
    void typedKeysReachTheText();
    void arrowButton_data();
    void arrowButton();
    void labelHiddenOnFocusWhenItDoesNotFit_data();
    void labelHiddenOnFocusWhenItDoesNotFit();
    void lineEditCoversTheEdit();
    void eventResults_data();
    void eventResults();
    void editedTextEvents();
    void labelEventIsHandedOn();
    void metaObjectOrder();
    void recordsByNameAlsoQueued();
    void focusLostLogLine();
    void requestAgainLogsAndFiresOnce();
};

// Follows one choice from load to result: load three fields, click to open the list, type "cj" to
// narrow it, then Down and Return to take the second row. The host must see two load events in
// all, the first without a code and the second with CJSL.
void TestPickerEdit::oneChoiceEndToEnd()
{
    // Declared before the host so that it is destroyed after it; the edit, a child of the host, is
    // then gone before the guard ends.
    CenterGuard center(threeFields());
    RecordingPanel host;
    host.resize(400, 120);
    // The host owns the edit through Qt's parent link, so the test does not delete it. The 7 is
    // the id that comes back as p1 in the events the host records.
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "成交", &host, QString());
    edit->setGeometry(10, 10, 200, 24);
    host.show();
    QApplication::setActiveWindow(&host);
    // Keyboard focus needs an active window; without this wait the hasFocus() check after the
    // click could fail by timing.
    QVERIFY(QTest::qWaitForWindowActive(&host));

    edit->updateData();
    // With three candidates the load selects nothing, hence p2 is 0 and the text is empty. A load
    // that leaves a single candidate behaves differently and selects it.
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 1);
    QCOMPARE(host.events().last().p1, 7);
    QCOMPARE(host.events().last().p2, 0);
    QCOMPARE(host.events().last().text, QString());

    WQ::CLineEdit* line = edit->getLineEdit();
    zuvaluation::CSmartKeyboardWidget* list = listOf(*edit);
    QTest::mouseClick(line, Qt::LeftButton);
    QVERIFY(line->hasFocus());
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 3);

    {
        DebugCapture debug;
        QTest::keyClicks(line, "cj");
        // Each key is logged once, as its decimal key code: 67 for C and 74 for J, in the order
        // typed.
        QCOMPARE(debugMessages,
                 (QStringList{QString::number(Qt::Key_C), QString::number(Qt::Key_J)}));
    }
    QCOMPARE(line->text(), QStringLiteral("cj"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 2);
    // Typing makes the first match current, so a single Down below moves to row 1, which is CJSL.
    QCOMPARE(list->currentRow(), 0);

    {
        // The operator filters first and takes Down and Return while the list is open: the
        // picker's own key filter never sees them.
        DebugCapture debug;
        QTest::keyClick(line, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(debugMessages, QStringList());
    }
    QVERIFY(!list->isVisible());

    const QVector<RecordedEvent> loads = host.eventsWithId(zuvaluation::Event::DataItemChanged);
    // One event from updateData() and one from Return. Typing and moving in the list must add
    // none.
    QCOMPARE(loads.size(), 2);
    QCOMPARE(loads.last().p1, 7);
    QCOMPARE(loads.last().p2, 1);
    QCOMPARE(loads.last().text, QStringLiteral("CJSL"));
    QCOMPARE(loads.last().data, nullptr);
    QCOMPARE(edit->getItemCode(), QStringLiteral("CJSL"));
    // The id comes from the record behind the chosen row: CJSL was built with id 12.
    QCOMPARE(edit->getItemId(), 12LL);
    QVERIFY(edit->getItemData());
    QCOMPARE(static_cast<long long>(edit->getItemData()->getId()), 12LL);
    QCOMPARE(line->text(), QStringLiteral("CJSL"));
    QCOMPARE(line->colorKey(), QStringLiteral("clr_risk_approval_passed"));
}

// Each row states whether the picker's filter must stop a key press. Modifiers travel as int and
// are turned back into flags in keyFilter().
void TestPickerEdit::keyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("swallowed");

    const int none = Qt::NoModifier;
    QTest::newRow("letter") << int(Qt::Key_A) << none << false;
    QTest::newRow("letter with ctrl") << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
    QTest::newRow("digit") << int(Qt::Key_7) << none << false;
    QTest::newRow("space") << int(Qt::Key_Space) << none << false;
    QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier) << false;
    QTest::newRow("underscore with shift")
        << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << false;
    // Shift has to be the only modifier for the underscore: adding Ctrl gets it swallowed, so
    // testing just the Shift bit would not be enough.
    QTest::newRow("underscore with shift and ctrl")
        << int(Qt::Key_Underscore) << int(Qt::ShiftModifier | Qt::ControlModifier) << true;
    QTest::newRow("underscore alone") << int(Qt::Key_Underscore) << none << true;
    QTest::newRow("full stop") << int(Qt::Key_Period) << none << true;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << none << true;
    QTest::newRow("slash") << int(Qt::Key_Slash) << none << true;
    // Each of these 13 keys gives two rows, with and without Ctrl, and passes in both. The
    // hexadecimal code in the row name tells them apart.
    for (int key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                    Qt::Key_Delete, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                    Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        QTest::addRow("editing key 0x%x", key) << key << none << false;
        QTest::addRow("editing key 0x%x with ctrl", key)
            << key << int(Qt::ControlModifier) << false;
    }
    // Home moves the cursor as Left and Right do, yet it is not among the keys let through.
    QTest::newRow("home") << int(Qt::Key_Home) << none << true;
}

// Calls the filter directly, so the result is the filter's own decision and does not depend on
// focus or on what the line edit would do with the key.
void TestPickerEdit::keyFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, swallowed);

    OpenEdit edit(1, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    DebugCapture debug;
    QCOMPARE(edit.eventFilter(edit.getLineEdit(), &press), swallowed);
    // The key is logged exactly once whether it is swallowed or passed, so the log line cannot sit
    // in just one of the two branches.
    QCOMPARE(debugMessages, QStringList{QString::number(key)});
}

// The filter judges key presses alone. The full stop is swallowed as a press but passes as a
// release, so the event type has to be looked at before the key. The last case has the KeyPress
// type without being a QKeyEvent, so a cast that relied on the type alone would read fields the
// object does not have.
void TestPickerEdit::keyFilterNonKeyEvents()
{
    OpenEdit edit(1, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Period, Qt::NoModifier);
    QVERIFY(!edit.eventFilter(edit.getLineEdit(), &release));
    QEvent focus(QEvent::FocusIn);
    QVERIFY(!edit.eventFilter(edit.getLineEdit(), &focus));
    // A key press that does not come as a QKeyEvent cannot be judged and is swallowed.
    QEvent bare(QEvent::KeyPress);
    QVERIFY(edit.eventFilter(edit.getLineEdit(), &bare));
}

// The expected text after one key on an empty edit. Full stop and hyphen expect an empty text
// because the filter stops them before the line edit can insert them.
void TestPickerEdit::typedKeysReachTheText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier) << "a";
    QTest::newRow("7") << int(Qt::Key_7) << int(Qt::NoModifier) << "7";
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << " ";
    QTest::newRow("&") << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier) << "&";
    QTest::newRow("shift _") << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << "_";
    QTest::newRow(".") << int(Qt::Key_Period) << int(Qt::NoModifier) << "";
    QTest::newRow("-") << int(Qt::Key_Minus) << int(Qt::NoModifier) << "";
}

void TestPickerEdit::typedKeysReachTheText()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    CDataItemLineEdit edit(1, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    // Goes to the line edit as a normal key event, so the installed filter runs first. This covers
    // the filter being installed at all, which the direct calls in keyFilter() cannot show.
    QTest::keyClick(edit.getLineEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.getLineEdit()->text(), expected);
}

void TestPickerEdit::arrowButton_data()
{
    QTest::addColumn<bool>("focusInLine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");

    // With text the arrow opens the whole list (three rows), not the two rows that match "CJ".
    QTest::newRow("focused, text") << true << "CJ" << 3;
    QTest::newRow("focused, empty") << true << "" << 3;
    QTest::newRow("focus elsewhere, text: focus moves in") << false << "CJ" << 3;
    QTest::newRow("focus elsewhere, empty: focus moves in") << false << "" << 3;
}

// The arrow must end in the same state from every start: focus in the line, the list open and all
// three rows in it, whatever text is present.
void TestPickerEdit::arrowButton()
{
    QFETCH(bool, focusInLine);
    QFETCH(QString, text);
    QFETCH(int, rows);

    CenterGuard center(threeFields());
    RecordingPanel host;
    host.resize(400, 120);
    auto* other = new QLineEdit(&host);
    other->setGeometry(10, 60, 100, 24);
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    edit->setGeometry(10, 10, 200, 24);
    host.show();
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    edit->updateData();
    WQ::CLineEdit* line = edit->getLineEdit();
    // Set after the load and before the focus moves, so "CJ" is already in the line when the arrow
    // is clicked.
    line->setText(text);
    if (focusInLine)
        line->setFocus();
    else
        other->setFocus();
    zuvaluation::CSmartKeyboardWidget* list = listOf(*edit);
    // Setting the text or the focus may have opened the list. Hiding it here means that a visible
    // list at the end can only come from the arrow.
    list->hide();

    // The button is looked up by type among the line's children, so a second WQ::CPushButton
    // inside the line could make this find the wrong one.
    auto* arrow = line->findChild<WQ::CPushButton*>();
    QVERIFY(arrow);
    QTest::mouseClick(arrow, Qt::LeftButton);
    QVERIFY(line->hasFocus());
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), rows);
}

void TestPickerEdit::labelHiddenOnFocusWhenItDoesNotFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shownWithFocus");

    QTest::newRow("fits") << "A1" << true;
    QTest::newRow("does not fit") << "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW" << false;
}

// The labels are shown beside the text. On focus they must go when text and label together are
// wider than the edit, and on losing focus they must come back in both cases.
void TestPickerEdit::labelHiddenOnFocusWhenItDoesNotFit()
{
    QFETCH(QString, text);
    QFETCH(bool, shownWithFocus);

    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.resize(160, 24);
    WQ::CLineEdit* line = edit.getLineEdit();
    // The qualified name calls this class's own setLabels() even if it is virtual and overridden
    // further down.
    line->WQ::CLineEdit::setLabels({QStringLiteral("万元"), QStringLiteral("元")});
    line->setText(text);
    WQ::CUiResource* resources = utils::CSingletonT<WQ::CUiResource>::instance();
    // The width the edit has to hold: the text in its font plus the first label in the label's
    // font. Both are measured here because font widths differ between machines.
    const int needed =
        QFontMetrics(*resources->getFont("fnt_default_normal")).horizontalAdvance(text)
        + QFontMetrics(*resources->getFont("tc_fnt_quote_price_list_number"))
              .horizontalAdvance(QStringLiteral("万元"));
    // Checks the row itself before the behaviour: if the fonts made "A1" too wide for 160 pixels,
    // or the long text fit, the test stops here and not at a misleading label check.
    QCOMPARE(needed <= edit.width(), shownWithFocus);

    // The events are handed in directly, so no window has to be active and the real focus plays no
    // part.
    edit.handleEvent(WQ::Event::FocusIn, 7, 0, text, nullptr);
    QCOMPARE(LabelPeek::shown(line), shownWithFocus);
    edit.handleEvent(WQ::Event::FocusOut, 7, 0, text, nullptr);
    QVERIFY(LabelPeek::shown(line));
}

// Qt holds back resize events for a hidden widget until it is shown, so the edit is exposed first.
// The second size checks that the line edit follows later changes too, from 230 by 30 down to 120
// by 22.
void TestPickerEdit::lineEditCoversTheEdit()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    edit.resize(230, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.getLineEdit()->geometry(), QRect(0, 0, 230, 30));
    edit.resize(120, 22);
    QCOMPARE(edit.getLineEdit()->geometry(), QRect(0, 0, 120, 22));
}

// Id 0 is the one row that expects false. An id the edit gives no special meaning here, 1000,
// still expects true.
void TestPickerEdit::eventResults_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("result");

    QTest::newRow("0") << 0 << false;
    using namespace WQ::Event;
    for (int id : {int(TextEdited), int(TextChanged), int(EditingFinished), int(ReturnPressed),
                   int(FocusOut), int(FocusIn), int(LineEditLabel), 1000})
        QTest::addRow("%d", id) << id << true;
}

void TestPickerEdit::eventResults()
{
    QFETCH(int, id);
    QFETCH(bool, result);

    RecordingPanel host;
    // With the host's result set to false the rows still expect true, so the edit must not pass
    // the host's answer on as its own.
    host.setResult(false);
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    QCOMPARE(edit->handleEvent(id, 0, 0, QStringLiteral("X"), nullptr), result);
    // These ids must neither reach the host nor set an item. The remaining ones are left out
    // because some do have effects, such as the label event, which is handed to the host.
    if (id == 0 || id == 1000 || id == WQ::Event::TextChanged || id == WQ::Event::ReturnPressed) {
        QCOMPARE(host.events().size(), 0);
        QCOMPARE(edit->getItemCode(), QString());
    }
}

void TestPickerEdit::editedTextEvents()
{
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    // No records are loaded, yet setting the code already gives the line the colour key of an
    // accepted item; the edit below has to take it away.
    edit->setItem(QStringLiteral("X"));
    WQ::CLineEdit* line = edit->getLineEdit();
    QCOMPARE(line->colorKey(), QStringLiteral("clr_risk_approval_passed"));

    // Only its address matters: it shows that the data pointer reaches the host unchanged.
    int token = 0;
    QVERIFY(edit->handleEvent(WQ::Event::TextEdited, 7, 0, QStringLiteral("X1"), &token));
    QCOMPARE(line->colorKey(), QStringLiteral("clr_text_default"));
    QCOMPARE(line->labelColor(), QStringLiteral("clr_risk_approval_passed"));
    // An edit that leaves text behind changes colours but is not reported; only emptying the text
    // is.
    QCOMPARE(host.events().size(), 0);

    QVERIFY(edit->handleEvent(WQ::Event::TextEdited, 7, 0, QString(), &token));
    QCOMPARE(host.events().size(), 1);
    const RecordedEvent emptied = host.events().first();
    QCOMPARE(emptied.id, zuvaluation::Event::DataItemEmptied);
    QCOMPARE(emptied.p1, 7);
    QCOMPARE(emptied.p2, 1);
    QCOMPARE(emptied.text, QString());
    QCOMPARE(emptied.data, static_cast<void*>(&token));
}

// The edit puts its own identity into the event: p1 99 becomes its id 7, the text is dropped and
// data points to the edit. Only the event id and p2 pass through as they came.
void TestPickerEdit::labelEventIsHandedOn()
{
    RecordingPanel host;
    auto* edit =
        new CDataItemLineEdit(7, zuvaluation::DataType::ClearTableField, "", &host, QString());
    QVERIFY(edit->handleEvent(WQ::Event::LineEditLabel, 99, 5, QStringLiteral("元"), nullptr));
    QCOMPARE(host.events().size(), 1);
    const RecordedEvent event = host.events().first();
    QCOMPARE(event.id, WQ::Event::LineEditLabel);
    QCOMPARE(event.p1, 7);
    QCOMPARE(event.p2, 5);
    QCOMPARE(event.text, QString());
    QCOMPARE(event.data, static_cast<void*>(edit));
}

void TestPickerEdit::metaObjectOrder()
{
    const QMetaObject& meta = CDataItemLineEdit::staticMetaObject;
    // The order is that of the method indexes: signals come first, then slots, each in declaration
    // order. Reordering or inserting a declaration in the class shifts the indexes and fails here.
    const QList<QByteArray> expected = {
        "sigOnClearData()",
        "sigOnRequestAgain()",
        "sigOnMarketCodeSelect(QString)",
        "slotChangeText(QString,QString)",
        "slotOnDataCallBack(vector<hhservice::IDataPtr>)",
        "slotOnClearData()",
        "slotOnRequestAgain()",
        "slotEditBtnClicked(bool)",
    };
    // methodOffset() skips what the base classes declare, so the count covers this class alone.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), expected.at(i));
        QCOMPARE(method.methodType(), i < 3 ? QMetaMethod::Signal : QMetaMethod::Slot);
        if (i >= 3)
            QCOMPARE(method.access(), QMetaMethod::Protected);
    }
    // Index 4 is slotOnDataCallBack. A queued call finds the argument's type by this exact
    // spelling, so writing it differently in the declaration can break queued delivery.
    const QMetaMethod callBack = meta.method(meta.methodOffset() + 4);
    QCOMPARE(callBack.parameterTypes(), QList<QByteArray>{"vector<hhservice::IDataPtr>"});
}

// The center is empty, so the candidates can come only from the records handed in. A queued
// hand-in has to stay without effect until the event loop delivers it.
void TestPickerEdit::recordsByNameAlsoQueued()
{
    CenterGuard center({});
    RecordingPanel host;
    auto* edit = new CDataItemLineEdit(7, zuvaluation::DataType::ClearConfig, "", &host, QString());
    const std::vector<IDataPtr> records = {config(1, "QS01", "沪市清算"),
                                           config(2, "QS02", "深市清算")};
    QVERIFY(handIn(*edit, records, Qt::QueuedConnection));
    QCOMPARE(candidates(*edit), QStringList());
    // Delivers just the queued calls for this edit, with no need to run an event loop.
    QCoreApplication::sendPostedEvents(edit, QEvent::MetaCall);
    QCOMPARE(candidates(*edit), (QStringList{"QS01", "QS02"}));
    QCOMPARE(host.count(zuvaluation::Event::DataItemChanged), 1);
}

void TestPickerEdit::focusLostLogLine()
{
    CDataItemLineEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    // The log line carries the object's address as a signed decimal number, so the expected text
    // is built the same way.
    const QString address =
        QString::number(static_cast<long long>(reinterpret_cast<std::intptr_t>(&edit)));
    {
        LogCapture log("HHStdFile");
        edit.handleEvent(WQ::Event::FocusOut, 7, 0, QString(), nullptr);
        edit.handleEvent(WQ::Event::FocusIn, 7, 0, QString(), nullptr);
        const QVector<CapturedLog> events = log.events();
        // Two events go in and one line comes out: losing focus is logged, gaining it is not.
        QCOMPARE(events.size(), 1);
        const CapturedLog& line = events.first();
        // 10000 is log4cxx's value for the debug level.
        QCOMPARE(line.level, 10000);
        QCOMPARE(QString::fromStdString(line.message),
                 QStringLiteral("[%1] [zuvaluation::CDataItemLineEdit::handleEvent] event: 102")
                     .arg(address));
        QCOMPARE(line.fileName, std::string("CDataItemLineEdit"));
        // A fixed number, so a change in the line the log call reports fails this check.
        QCOMPARE(line.line, 350);
        QCOMPARE(line.className, std::string("zuvaluation::CDataItemLineEdit"));
        QCOMPARE(line.methodName, std::string("handleEvent"));
    }
    {
        // With the threshold at info the debug line must not appear.
        LogCapture log("HHStdFile", log4cxx::Level::getInfo());
        edit.handleEvent(WQ::Event::FocusOut, 7, 0, QString(), nullptr);
        QCOMPARE(log.events().size(), 0);
    }
}

// The slot serves one request: the receiver count goes from before to before + 1 on connecting and
// back to before after the first call. The spy stays connected and counts every later call too.
void TestPickerEdit::requestAgainLogsAndFiresOnce()
{
    OpenEdit edit(7, zuvaluation::DataType::ClearTableField, "", nullptr, QString());
    QSignalSpy requests(&edit, &CDataItemLineEdit::sigOnRequestAgain);
    // Taken after the spy is created, so the spy is part of the base count.
    const int before = edit.requestAgainReceivers();
    QObject::connect(&edit, &CDataItemLineEdit::sigOnRequestAgain, &edit,
                     &OpenEdit::slotOnRequestAgain);
    QCOMPARE(edit.requestAgainReceivers(), before + 1);

    LogCapture log("HHStdFile", log4cxx::Level::getInfo());
    edit.requestAgain();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(edit.requestAgainReceivers(), before);
    edit.requestAgain();
    QCOMPARE(requests.count(), 2);

    const QVector<CapturedLog> events = log.events();
    // Both calls log, including the second, when the slot is no longer connected.
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.first().level, 20000);
    QCOMPARE(
        events.first().message,
        std::string(
            "[CDataItemLineEdit] zuvaluation::CDataItemLineEdit::requestAgain : query productInfo again"));
    QCOMPARE(events.first().fileName, std::string("CDataItemLineEdit"));
    QCOMPARE(events.first().line, 741);
    QCOMPARE(events.first().methodName, std::string("requestAgain"));

    log.clear();
    // Raising the threshold to warn silences the line, but the signal still goes out, so emitting
    // must not depend on logging.
    log.setLevel(log4cxx::Level::getWarn());
    edit.requestAgain();
    QCOMPARE(log.events().size(), 0);
    QCOMPARE(requests.count(), 3);
}

QTEST_MAIN(TestPickerEdit)

#include "tst_pickeredit.moc"
