// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"
#include "UserEdits.h"

#include "input/CRegExpEdit.h"
#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CRegExpBaseEdit.h>

#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QClipboard>
#include <QtTest>

#include <climits>
#include <memory>

using zuvaluation::CRegExpBaseEdit;

// Drives a real CRegExpBaseEdit with simulated keys, clicks and pastes as well as direct calls,
// and compares its text, signals, stored error message and message tips with fixed expectations.
// init() builds a new panel and edit before each test and clears the static tip record, so no
// text, limit or tip passes from one test to the next. User input goes to the inner line edit, and
// the result is then read through the outer edit. Table-driven tests fetch their columns by name
// from the matching _data slot. The visibility test builds its own form, because it needs edits
// that are not on screen.
class TestRegExpBaseEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds this slot by its name and runs it before each test function, and again before
    // each row of a table, so a row never sees what an earlier row left in the edit.
    void init();

    void typedAndSetTextIsAccepted();
    // Qt Test pairs checkError_data with checkError by name alone, so both must be renamed
    // together or the test loses its rows. The other _data slots work the same way.
    void checkError_data();
    void checkError();
    void passingCheckKeepsTheOlderMessage();
    void overlongEntryIsRefusedOnce_data();
    void overlongEntryIsRefusedOnce();
    void noMaximumLetsLongTextThrough();
    void overMaximumCanBeShortened_data();
    void overMaximumCanBeShortened();
    void noMaximumCutsNothing_data();
    void noMaximumCutsNothing();
    void tipOnlyForAVisibleEdit_data();
    void tipOnlyForAVisibleEdit();
    void numberToThousands_data();
    void numberToThousands();
    void leftPressSignalsWithTheEventAtHand();
    void rightPressSignalsNothing();
    void backspaceSignalsAfterTheKeyWasHandled();

private:
    std::unique_ptr<RecordingPanel> m_panel;
    // Not owned here: the panel is the parent and deletes the edit. The pointer is good only until
    // init() replaces the panel.
    CRegExpBaseEdit* m_edit = nullptr;
};

void TestRegExpBaseEdit::init()
{
    // The record is static and outlives the panel. Without the reset, tips from an earlier test
    // would be counted in shownCount().
    WQ::CMessageTip::resetRecord();
    m_panel = std::make_unique<RecordingPanel>();
    m_edit = new CRegExpBaseEdit(7, m_panel.get(), false);
    m_edit->setGeometry(10, 10, 300, 26);
    m_panel->resize(400, 60);
    m_panel->show();
    // On a timeout QVERIFY returns from init() with a failure, and Qt Test then does not run the
    // test function on a panel that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestRegExpBaseEdit::typedAndSetTextIsAccepted()
{
    QSignalSpy changes(m_edit, &CRegExpBaseEdit::sigTextChange);
    QTest::keyClicks(m_edit->getLineEdit(), "ab c");
    // One signal per key: "ab c" is four keys, and the space counts like the letters.
    QCOMPARE(changes.count(), 4);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("ab c"));
    QCOMPARE(m_edit->getText(), QStringLiteral("ab c"));
    QCOMPARE(m_edit->getOrigText(), QStringLiteral("ab c"));

    changes.clear();
    m_edit->setText("  日终  ");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("  日终  "));
    // getText() trims while getOrigText() and the signal keep the blanks, so a host that needs the
    // exact input must not use getText().
    QCOMPARE(m_edit->getText(), QStringLiteral("日终"));
    QCOMPARE(m_edit->getOrigText(), QStringLiteral("  日终  "));
    // The edit keeps its own traffic: nothing reaches the host panel.
    QCOMPARE(m_panel->count(WQ::Event::TextChanged), 0);
}

void TestRegExpBaseEdit::checkError_data()
{
    // INT_MAX means that a limit is not set, for the minimum as well as for the maximum. The
    // message names only the limits that are set, which gives three wordings: minimum only,
    // maximum only and both.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isEmpty");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("message");

    const QString none;
    // Three blanks trim to nothing, and the empty check comes before any length rule.
    QTest::newRow("blanks count as empty")
        << "   " << false << 50 << INT_MAX << true << true << "数据不可为空!";
    // Allowing empty text does not waive the minimum: length 0 is below 2, so the check still
    // fails, with the length message and not the one for empty text.
    QTest::newRow("allowed empty text is still measured")
        << "" << true << 50 << 2 << true << true << "请输入长度在2与50个字符之间的字符串";
    QTest::newRow("allowed empty text passes without minimum")
        << "" << true << 50 << INT_MAX << true << false << none;
    QTest::newRow("minimum only") << "ab" << false << INT_MAX << 3 << true << true
                                  << "请输入长度不小于3个字符的字符串";
    QTest::newRow("minimum reached") << "abc" << false << INT_MAX << 3 << true << false << none;
    // Four characters as typed but two after trimming, so a minimum of 3 is missed.
    QTest::newRow("trimmed before measuring")
        << " ab " << false << 50 << 3 << true << true << "请输入长度在3与50个字符之间的字符串";
    QTest::newRow("maximum only") << "abcd" << false << 3 << INT_MAX << true << true
                                  << "请输入长度不大于3个字符的字符串";
    QTest::newRow("both limits, too long")
        << "abcd" << false << 3 << 2 << true << true << "请输入长度在2与3个字符之间的字符串";
    QTest::newRow("both limits, inside") << "abc" << false << 3 << 2 << true << false << none;
    // This text breaks both rules: two characters against a maximum of 1, and Chinese where it is
    // refused. The expected message shows that length is checked first.
    QTest::newRow("length rule before Chinese rule")
        << "中文" << false << 1 << INT_MAX << false << true << "请输入长度不大于1个字符的字符串";
    QTest::newRow("Chinese allowed") << "代码A" << false << 50 << INT_MAX << true << false << none;
    QTest::newRow("Chinese refused")
        << "代码A" << false << 50 << INT_MAX << false << true << "不能包含中文!";
    QTest::newRow("first of the range")
        << QString(QChar(0x4e00)) << false << 50 << INT_MAX << false << true << "不能包含中文!";
    QTest::newRow("last of the range")
        << QString(QChar(0x9fa5)) << false << 50 << INT_MAX << false << true << "不能包含中文!";
    // U+4DFF and U+9FA6 are the direct neighbours of U+4E00 and U+9FA5, the ends tested above.
    // Together the three rows fix the refused range with both ends included.
    QTest::newRow("just outside the range") << QString(QChar(0x4dff)) + QChar(0x9fa6) << false << 50
                                            << INT_MAX << false << false << none;
    QTest::newRow("Latin, Greek, Cyrillic and full-width punctuation")
        << "Aβж，！（）" << false << 50 << INT_MAX << false << false << none;
}

void TestRegExpBaseEdit::checkError()
{
    QFETCH(QString, text);
    QFETCH(bool, isEmpty);
    QFETCH(int, maxSize);
    QFETCH(int, minSize);
    QFETCH(bool, chinese);
    QFETCH(bool, fails);
    QFETCH(QString, message);

    // The text goes in first, so that a maximum below its length can be checked at all.
    m_edit->setMaxSize(INT_MAX);
    m_edit->setText(text);
    m_edit->setIsEmpty(isEmpty);
    m_edit->setMaxSize(maxSize);
    m_edit->setMinSize(minSize);
    m_edit->setChinese(chinese);
    // checkError() returns true when the text is bad. For passing rows the message is a null
    // QString, which compares equal to an empty one.
    QCOMPARE(m_edit->checkError(), fails);
    QCOMPARE(m_edit->getError(), message);
}

void TestRegExpBaseEdit::passingCheckKeepsTheOlderMessage()
{
    // A new edit holds no text and does not allow that, so this first check fails and stores the
    // message that is looked for below.
    QVERIFY(m_edit->checkError());
    m_edit->setText("ok");
    QCOMPARE(m_edit->checkError(), false);
    // A passing check leaves the stored message alone. Callers must therefore go by the result of
    // checkError() and read getError() only after it returned true.
    QCOMPARE(m_edit->getError(), QStringLiteral("数据不可为空!"));
}

void TestRegExpBaseEdit::overlongEntryIsRefusedOnce_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("entry");

    QTest::newRow("51st character at the end") << 50 << "b";
    QTest::newRow("51st character in the middle") << 20 << "b";
    QTest::newRow("pasted at the start") << 0 << "xyz";
}

void TestRegExpBaseEdit::overlongEntryIsRefusedOnce()
{
    QFETCH(int, cursor);
    QFETCH(QString, entry);

    // This test never calls setMaxSize(), so it also fixes the default maximum at 50. Exactly 50
    // characters go in without a tip, which makes the limit inclusive.
    const QString full(50, QLatin1Char('a'));
    QTest::keyClicks(m_edit->getLineEdit(), full);
    QCOMPARE(m_edit->getText(), full);
    QCOMPARE(WQ::CMessageTip::shownCount(), 0);

    QSignalSpy changes(m_edit, &CRegExpBaseEdit::sigTextChange);
    m_edit->getLineEdit()->setCursorPosition(cursor);
    // Several characters go in with a single insert(), as a paste does. Typed as keys, "xyz" would
    // be refused three times and the check for exactly one tip would fail.
    if (entry.size() == 1)
        QTest::keyClicks(m_edit->getLineEdit(), entry);
    else
        m_edit->getLineEdit()->insert(entry);

    QCOMPARE(WQ::CMessageTip::shownCount(), 1);
    const WQ::CMessageTip::Record tip = WQ::CMessageTip::lastTip();
    QCOMPARE(tip.text, QStringLiteral("长度不能超过50个字符"));
    QCOMPARE(tip.anchor.data(), static_cast<QWidget*>(m_edit->getLineEdit()));
    QCOMPARE(int(tip.align), 64);
    QCOMPARE(tip.seconds, 3);
    QCOMPARE(tip.maxWidth, 300);
    // A refusal still emits one signal, and it carries the restored text and not the refused one.
    // Listeners therefore never see 51 characters.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), full);
    QCOMPARE(m_edit->getText(), full);
    QCOMPARE(m_edit->getOrigText(), full);
    QCOMPARE(m_edit->getLineEdit()->text(), full);
    // Restoring the text must also put the cursor back. Setting a line edit's text moves the
    // cursor to the end, which would show in the rows that start at 20 and 0.
    QCOMPARE(m_edit->getLineEdit()->cursorPosition(), cursor);
}

void TestRegExpBaseEdit::noMaximumLetsLongTextThrough()
{
    m_edit->setMaxSize(INT_MAX);
    const QString longText(80, QLatin1Char('x'));
    // Eighty characters are well past the default of 50, so this fails if INT_MAX is treated as
    // anything but no limit.
    QTest::keyClicks(m_edit->getLineEdit(), longText);
    QCOMPARE(m_edit->getText(), longText);
    QCOMPARE(WQ::CMessageTip::shownCount(), 0);
    QCOMPARE(m_edit->checkError(), false);
}

void TestRegExpBaseEdit::overMaximumCanBeShortened_data()
{
    // Each row starts from 60 characters with a maximum of 50. An edit is refused only if its
    // result is over the maximum and also longer than the text just before it, so a text that is
    // too long can be shortened step by step.
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("tips");

    using namespace usertest;
    // Several rows build on this list, so thenKey and thenType must return an extended copy and
    // leave the list they are given unchanged.
    QTestEventList atEnd;
    atEnd.addKeyClick(Qt::Key_End);
    const QString none;
    QTest::newRow("Backspace at the end") << thenKey(atEnd, Qt::Key_Backspace) << none << 59 << 0;
    QTest::newRow("Delete at the start")
        << thenKey(selecting(0, 0), Qt::Key_Delete) << none << 59 << 0;
    QTest::newRow("twenty selected and deleted, now under the maximum")
        << thenKey(selecting(5, 20), Qt::Key_Delete) << none << 40 << 0;
    // 60 - 5 + 1 = 56: still over 50, but shorter than before, so it is accepted without a tip.
    QTest::newRow("five selected replaced by one")
        << thenType(selecting(3, 5), "x") << none << 56 << 0;
    QTest::newRow("one selected replaced by one: not longer")
        << thenType(selecting(3, 1), "x") << none << 60 << 0;
    // 60 - 2 + 3 = 61 is longer than 60, so the whole paste is refused and the two selected
    // characters come back.
    QTest::newRow("two selected pasted over with three: longer, refused")
        << thenKey(selecting(3, 2), Qt::Key_V, Qt::ControlModifier) << "xyz" << 60 << 1;
    QTest::newRow("five selected pasted over with three")
        << thenKey(selecting(3, 5), Qt::Key_V, Qt::ControlModifier) << "xyz" << 58 << 0;
    QTest::newRow("a character at the end is refused") << thenType(atEnd, "x") << none << 60 << 1;
    // Two Backspaces leave 58, and the typed character would make 59. That is below the original
    // 60 but above the current 58, so the comparison is with the latest text, not with the one
    // that was loaded.
    QTest::newRow("shortened, then lengthened while still over: refused")
        << thenType(thenKey(thenKey(atEnd, Qt::Key_Backspace), Qt::Key_Backspace), "x") << none
        << 58 << 1;
    QTest::newRow("all replaced by one") << thenType(selecting(0, 60), "x") << none << 1 << 0;
}

void TestRegExpBaseEdit::overMaximumCanBeShortened()
{
    QFETCH(QTestEventList, events);
    QFETCH(QString, clipboard);
    QFETCH(int, kept);
    QFETCH(int, tips);

    // A value set before a lower maximum, as a host loading an older record does.
    QString legacy;
    for (int i = 0; i < 60; ++i)
        legacy += QChar('a' + i % 26);
    m_edit->setMaxSize(INT_MAX);
    m_edit->setText(legacy);
    // Lowering the maximum must not touch the text already there. The 60 characters stay, and only
    // later edits are measured against 50.
    m_edit->setMaxSize(50);
    QGuiApplication::clipboard()->setText(clipboard);
    // Reset after loading, so that the count below covers only the simulated events.
    WQ::CMessageTip::resetRecord();

    events.simulate(m_edit->getLineEdit());
    QCOMPARE(m_edit->getText().size(), kept);
    QCOMPARE(m_edit->getLineEdit()->text(), m_edit->getText());
    QCOMPARE(m_edit->getOrigText(), m_edit->getText());
    QCOMPARE(WQ::CMessageTip::shownCount(), tips);
    if (tips > 0)
        QCOMPARE(WQ::CMessageTip::lastTip().text, QStringLiteral("长度不能超过50个字符"));
    // The check still tells the host that the text is too long.
    QCOMPARE(m_edit->checkError(), kept > 50);
}

void TestRegExpBaseEdit::noMaximumCutsNothing_data()
{
    // QLineEdit has a limit of its own, 32,767 characters by default, and cuts longer text without
    // notice. These lengths lie beyond it to show that the edit lifts that limit.
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<int>("setLength");
    QTest::addColumn<int>("pasteLength");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("tips");

    const int none = INT_MAX;
    QTest::newRow("40,000 set") << none << 40000 << 0 << 40000 << 0;
    QTest::newRow("40,000 pasted") << none << 0 << 40000 << 40000 << 0;
    // 30,000 + 5,000 = 35,000. With QLineEdit's default limit only 2,767 of the pasted characters
    // would fit.
    QTest::newRow("a paste beyond 32,767 onto a long text") << none << 30000 << 5000 << 35000 << 0;
    QTest::newRow("maximum 40,000: 40,000 set") << 40000 << 40000 << 0 << 40000 << 0;
    // 39,000 + 2,000 = 41,000 is over 40,000. The text stays at 39,000, because filling it up to
    // 40,000 would leave the user with half a paste.
    QTest::newRow("maximum 40,000: a paste beyond it refused, not cut")
        << 40000 << 39000 << 2000 << 39000 << 1;
}

void TestRegExpBaseEdit::noMaximumCutsNothing()
{
    QFETCH(int, maxSize);
    QFETCH(int, setLength);
    QFETCH(int, pasteLength);
    QFETCH(int, kept);
    QFETCH(int, tips);

    m_edit->setMaxSize(maxSize);
    m_edit->setText(QString(setLength, QLatin1Char('s')));
    QGuiApplication::clipboard()->setText(QString(pasteLength, QLatin1Char('p')));
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_End);
    if (pasteLength > 0)
        QTest::keyClick(m_edit->getLineEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->getText().size(), kept);
    QCOMPARE(m_edit->getLineEdit()->text().size(), kept);
    QCOMPARE(WQ::CMessageTip::shownCount(), tips);
    // Typing goes on past QLineEdit's default limit.
    if (maxSize == INT_MAX) {
        // Only for rows without a maximum, where three more keys must be accepted, for example
        // 40,000 to 40,003.
        QTest::keyClicks(m_edit->getLineEdit(), "xyz");
        QCOMPARE(m_edit->getText().size(), kept + 3);
        QVERIFY(m_edit->getText().endsWith(QLatin1String("xyz")));
    }
}

void TestRegExpBaseEdit::tipOnlyForAVisibleEdit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("tip");

    // An empty tip column means that no tip may appear. The value is refused in every row, shown
    // or not; only the message depends on visibility.
    const QString tooLong = QStringLiteral("长度不能超过3个字符");
    QTest::newRow("text input, form filled before it is shown") << "text" << false << "abcd"
                                                                << "abc" << QString();
    QTest::newRow("text input on screen") << "text" << true << "abcd"
                                          << "abc" << tooLong;
    QTest::newRow("code input, not shown") << "code" << false << "ABCD"
                                           << "ABC" << QString();
    QTest::newRow("code input on screen") << "code" << true << "ABCD"
                                          << "ABC" << tooLong;
    QTest::newRow("integer input, not shown") << "integer" << false << "1000"
                                              << "100" << QString();
    // "1000" breaks two rules, four characters against a maximum size of 3 and a value above 100.
    // The expected text shows that the integer edit reports the number limit.
    QTest::newRow("integer input on screen") << "integer" << true << "1000"
                                             << "100" << QStringLiteral("请输入不大于100的整数");
}

void TestRegExpBaseEdit::tipOnlyForAVisibleEdit()
{
    QFETCH(QString, kind);
    QFETCH(bool, onScreen);
    QFETCH(QString, refused);
    QFETCH(QString, kept);
    QFETCH(QString, tip);

    // The panel from init() is already on screen, so a form of its own is needed for the hidden
    // rows. As a local it also deletes the edit on return.
    RecordingPanel form;
    CRegExpBaseEdit* edit = nullptr;
    if (kind == QLatin1String("code")) {
        edit = new zuvaluation::CCodeEdit(1, &form, true);
    } else if (kind == QLatin1String("integer")) {
        auto* integer = new zuvaluation::CIntegerEdit(1, &form, true);
        // setMaxNum() is called through the derived pointer before the edit is stored as a
        // CRegExpBaseEdit.
        integer->setMaxNum(100);
        edit = integer;
    } else {
        edit = new CRegExpBaseEdit(1, &form, true);
    }
    edit->setGeometry(0, 0, 200, 26);
    edit->setMaxSize(3);
    // The accepted value goes in first, because a refusal falls back to the text that was there
    // before.
    edit->getLineEdit()->setText(kept);
    if (onScreen) {
        form.resize(220, 40);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    WQ::CMessageTip::resetRecord();

    // The host fills the form: a value the edit refuses.
    edit->getLineEdit()->setText(refused);
    QCOMPARE(edit->getLineEdit()->text(), kept);
    QCOMPARE(WQ::CMessageTip::shownCount(), tip.isEmpty() ? 0 : 1);
    QCOMPARE(WQ::CMessageTip::lastTip().text, tip);
    if (!tip.isEmpty()) {
        QWidget* window = WQ::CMessageTip::tipWindow();
        QVERIFY(window->isVisible());
        // Compared in global coordinates: the tip may cover the line edit or sit below it, but
        // must not start above its top edge.
        QVERIFY(window->geometry().top() >= edit->getLineEdit()->mapToGlobal(QPoint()).y());
    }
    // Takes the tip down while the line edit it is anchored to still exists; that edit goes with
    // the form on return.
    WQ::CMessageTip::hideTip();
}

void TestRegExpBaseEdit::numberToThousands_data()
{
    // Mode 0 groups the whole text, mode 1 only the part before the point, and the other modes
    // tested, 2 and -1, return the input unchanged.
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("grouped");

    QTest::newRow("integer") << "1234567" << 0 << "1,234,567";
    QTest::newRow("negative integer") << "-1234" << 0 << "-1,234";
    QTest::newRow("three digits stay") << "123" << 0 << "123";
    QTest::newRow("four digits") << "1234" << 0 << "1,234";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("minus alone") << "-" << 0 << "-";
    QTest::newRow("leading zeros stay") << "0001234" << 0 << "0,001,234";
    // Separators count as ordinary characters: from the right, "234" is split off and "1,"
    // remains, which gives "1,,234". Callers must pass ungrouped text.
    QTest::newRow("existing separators are not removed") << "1,234" << 0 << "1,,234";
    QTest::newRow("integer mode groups any characters") << "abcdef" << 0 << "abc,def";
    // Minus signs are taken out before grouping and one is put in front afterwards: "12-34"
    // becomes "1234", then "1,234", then "-1,234".
    QTest::newRow("every minus becomes one in front") << "12-34" << 0 << "-1,234";
    QTest::newRow("decimal") << "1234567.1234" << 1 << "1,234,567.1234";
    QTest::newRow("negative decimal") << "-1234.5678" << 1 << "-1,234.5678";
    QTest::newRow("decimal without point groups as integer") << "1234567" << 1 << "1,234,567";
    // A separator would be due before "234", but the character to its left is not a digit. Mode 0
    // has no such test, as the "abcdef" row shows.
    QTest::newRow("decimal grouping stops at a non-digit") << "x234.5" << 1 << "x234.5";
    QTest::newRow("other mode returns the number") << "1234" << 2 << "1234";
    QTest::newRow("other mode keeps every minus") << "-12-34" << -1 << "-12-34";
}

void TestRegExpBaseEdit::numberToThousands()
{
    QFETCH(QString, number);
    QFETCH(int, mode);
    QFETCH(QString, grouped);
    QCOMPARE(m_edit->numberToThousands(number, mode), grouped);
}

void TestRegExpBaseEdit::leftPressSignalsWithTheEventAtHand()
{
    auto* line = m_edit->findChild<zuvaluation::CBaseLineEdit*>();
    QVERIFY(line);
    QSignalSpy edited(line, &zuvaluation::CBaseLineEdit::sigEditClicked);
    QPoint pressedAt;
    Qt::MouseButton button = Qt::NoButton;
    int clicks = 0;
    connect(m_edit, &CRegExpBaseEdit::sigClick, this, [&] {
        ++clicks;
        // The event is read inside the slot, while the press is being handled, and its values are
        // copied out. The pointer itself must not be kept for later.
        QMouseEvent* event = m_edit->getMouseEvent();
        // On a null event this returns from the lambda only. The test goes on, and the comparisons
        // of button and position below then fail as well.
        QVERIFY(event);
        pressedAt = event->pos();
        button = event->button();
    });
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
    // Checked before the release, so the press alone must emit both signals.
    QCOMPARE(clicks, 1);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(button, Qt::LeftButton);
    QCOMPARE(pressedAt, QPoint(12, 9));
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
}

void TestRegExpBaseEdit::rightPressSignalsNothing()
{
    auto* line = m_edit->findChild<zuvaluation::CBaseLineEdit*>();
    QSignalSpy edited(line, &zuvaluation::CBaseLineEdit::sigEditClicked);
    QSignalSpy clicked(m_edit, &CRegExpBaseEdit::sigClick);
    QTest::mousePress(line, Qt::RightButton, Qt::NoModifier, QPoint(12, 9));
    QTest::mouseRelease(line, Qt::RightButton, Qt::NoModifier, QPoint(12, 9));
    // Checked after press and release, so neither half of a right click may emit.
    QCOMPARE(edited.count(), 0);
    QCOMPARE(clicked.count(), 0);
}

void TestRegExpBaseEdit::backspaceSignalsAfterTheKeyWasHandled()
{
    m_edit->setText("abc");
    auto* line = m_edit->findChild<zuvaluation::CBaseLineEdit*>();
    QStringList seen;
    // The slot records the text at the moment of the signal. "ab" instead of "abc" proves that the
    // character is already gone when listeners run.
    connect(line, &zuvaluation::CBaseLineEdit::sigEditDelete, this, [&] { seen << line->text(); });
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Delete);
    // A single entry: Backspace emits and the Delete key does not, whatever the name of the signal
    // suggests.
    QCOMPARE(seen, QStringList({"ab"}));
}

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRegExpBaseEdit)
#include "tst_regexpbaseedit.moc"
