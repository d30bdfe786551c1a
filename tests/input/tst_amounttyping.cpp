// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"
#include "UserEdits.h"

#include <zuvaluation/CAmountEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QClipboard>
#include <QtTest>

#include <memory>

using zuvaluation::CAmountEdit;
using namespace usertest;

// What a user types, selects over, pastes and commits through an input method into the amount
// input is what it keeps: the value is what is shown without separators, and the cursor stands
// where the edit left it.
class TestAmountTyping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void typing_data();
    void typing();
    void selectionsAcrossSeparators_data();
    void selectionsAcrossSeparators();
    void fullWidthAndInputMethod_data();
    void fullWidthAndInputMethod();
    void pasteWithMoreDecimalsIsRefusedNotRounded_data();
    void pasteWithMoreDecimalsIsRefusedNotRounded();
    void typedAndSetAgree_data();
    void typedAndSetAgree();

private:
    // Checks the text, both getters, the cursor and the tips in one go. An empty tip means that
    // none may have been shown.
    void verifyKept(const QString& shown, int cursor, const QString& tip);

    // The edit and its line edit are looked up anew in init() for every row, so the plain pointers
    // below are good for one row only.
    std::unique_ptr<RecordingPanel> m_panel;
    CAmountEdit* m_edit = nullptr;
    WQ::CLineEdit* m_line = nullptr;
};

namespace {

// The rows store this as int, because a test column needs a type known to Qt's meta-type system.
// fullWidthAndInputMethod() casts it back.
enum How { Keys, InputMethod, Paste, HostText };

const QString kNoTip;

// Types the text without placing the cursor first, so it goes in wherever the cursor stands. The
// rows that use it begin with an empty edit, where that can only be position 0.
QTestEventList typed(const QString& text)
{
    return thenType(QTestEventList(), text);
}

} // namespace

void TestAmountTyping::init()
{
    WQ::CMessageTip::resetRecord();
    m_panel = std::make_unique<RecordingPanel>();
    m_edit = new CAmountEdit(9, m_panel.get(), true);
    m_edit->setGeometry(10, 10, 300, 26);
    m_line = m_edit->getLineEdit();
    m_panel->resize(400, 60);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

// The cursor is counted in the shown text, separators included. Tips are counted since the last
// resetRecord(), so the caller resets right before the action it tests. A failing comparison
// returns from this helper only, and the calling test goes on after it.
void TestAmountTyping::verifyKept(const QString& shown, int cursor, const QString& tip)
{
    QCOMPARE(m_line->text(), shown);
    QCOMPARE(m_edit->displayText(), shown);
    // The expected plain text is what is shown minus the commas and nothing more: "12." stays
    // "12." here, although the same amount reads "12.00" from plainText().
    const QString plain = QString(shown).remove(QLatin1Char(','));
    QCOMPARE(m_edit->getText(), plain);
    QCOMPARE(m_edit->getOrigText(), plain);
    QCOMPARE(m_line->cursorPosition(), cursor);
    QCOMPARE(WQ::CMessageTip::shownCount(), tip.isEmpty() ? 0 : 1);
    QCOMPARE(WQ::CMessageTip::lastTip().text, tip);
}

void TestAmountTyping::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qlonglong>("minimum");
    QTest::addColumn<qlonglong>("maximum");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("tip");

    // Wide limits that none of the rows using them for both ends is meant to reach, except the one
    // for the widest default: 9999999999999999 units are 99,999,999,999,999.99 at 2 decimals.
    const qlonglong low = -9999999999999999;
    const qlonglong high = 9999999999999999;
    // Seven digits and the two separators they bring put the cursor at 9. The separators come in
    // while the keys arrive, so the cursor has to be moved along each time.
    QTest::newRow("1234567 is grouped while typed")
        << "" << 2 << low << high << typed("1234567") << "1,234,567" << 9 << kNoTip;
    QTest::newRow("decimals are not grouped")
        << "" << 2 << low << high << typed("1234.56") << "1,234.56" << 8 << kNoTip;
    QTest::newRow("a third decimal is refused with a tip")
        << "" << 2 << low << high << typed("1.234") << "1.23" << 4 << "小数位数不能超过2位";
    // The cursor stands right after the point, and the 9 would make 1.923. A refused key must
    // leave the cursor at 2; putting the old text back without care would send it to the end.
    QTest::newRow("a decimal typed in front of two is refused, the cursor kept")
        << "1.23" << 2 << low << high << thenType(selecting(2, 0), "9") << "1.23" << 2
        << "小数位数不能超过2位";
    QTest::newRow("six decimals") << "" << 6 << low << high << typed("0.1234567") << "0.123456" << 8
                                  << "小数位数不能超过6位";
    QTest::newRow("no point with 0 decimals")
        << "" << 0 << low << high << typed("12.") << "12" << 2 << "金额不能有小数";
    QTest::newRow("a second point is refused silently")
        << "" << 2 << low << high << typed("1.2.") << "1.2" << 3 << kNoTip;
    QTest::newRow("a letter is refused silently")
        << "" << 2 << low << high << typed("12a") << "12" << 2 << kNoTip;
    QTest::newRow("a point first gets a 0 before it")
        << "" << 2 << low << high << typed(".5") << "0.5" << 3 << kNoTip;
    QTest::newRow("minus and point first")
        << "" << 2 << low << high << typed("-.5") << "-0.5" << 4 << kNoTip;
    // The second 0 adds nothing and the 7 takes the place of the first, so the point arrives after
    // a plain "7". A 0 directly before the point is kept, as the next row shows.
    QTest::newRow("leading zeros go, one stays before the point")
        << "" << 2 << low << high << typed("007.1") << "7.1" << 3 << kNoTip;
    QTest::newRow("0 then the point")
        << "" << 2 << low << high << typed("0.05") << "0.05" << 4 << kNoTip;
    QTest::newRow("negative amount grouped")
        << "" << 2 << low << high << typed("-1234567.8") << "-1,234,567.8" << 12 << kNoTip;
    // The cursor is right behind the first comma. Removing the comma alone would have no effect,
    // since regrouping puts it straight back, so the key takes the 1 in front of it and 234,567.89
    // remains.
    QTest::newRow("Backspace on a separator takes the digit before it")
        << "1234567.89" << 2 << low << high << thenKey(selecting(2, 0), Qt::Key_Backspace)
        << "234,567.89" << 0 << kNoTip;
    // With the cursor before the comma, Delete meets the same problem and also takes the digit
    // before it, not the 2 that follows.
    QTest::newRow("Delete on a separator takes the digit before it")
        << "1234.5" << 2 << low << high << thenKey(selecting(1, 0), Qt::Key_Delete) << "234.5" << 0
        << kNoTip;
    // The point is a real character, not a separator, so it goes and 12.34 becomes 1234. Two
    // digits stood before the cursor and still do: "1,2" is three characters, hence 3.
    QTest::newRow("Backspace on the point joins the digits")
        << "12.34" << 2 << low << high << thenKey(selecting(3, 0), Qt::Key_Backspace) << "1,234"
        << 3 << kNoTip;
    // Positions 1 and 2, before and after the new comma, both follow the typed 9. The edit settles
    // on the one after it, so the next digit goes on from there.
    QTest::newRow("a digit typed in front regroups, the cursor after the new separator")
        << "123.45" << 2 << low << high << thenType(selecting(0, 0), "9") << "9,123.45" << 2
        << kNoTip;
    // The limit itself can be typed: 1000 is exactly 100000 units. The fifth digit would go over
    // it and is refused, with the limit shown in the tip in its full form.
    QTest::newRow("above the maximum: refused with the grouped limit")
        << "" << 2 << 0LL << 100000LL << typed("10000") << "1,000" << 5
        << "请输入不大于1,000.00的金额";
    QTest::newRow("a decimal above the maximum is refused")
        << "" << 2 << 0LL << 100000LL << typed("1000.01") << "1,000.0" << 7
        << "请输入不大于1,000.00的金额";
    // A lone minus has no value to compare with the minimum, yet it is refused at once, because no
    // amount starting with it could be in range. The 5 after it is taken as usual, so there is one
    // tip and not two.
    QTest::newRow("a minus where the minimum is 0 is refused")
        << "" << 2 << 0LL << high << typed("-5") << "5" << 1 << "请输入不小于0.00的金额";
    QTest::newRow("below a negative minimum is refused")
        << "" << 2 << -50000LL << high << typed("-5000") << "-500" << 4
        << "请输入不小于-500.00的金额";
    // The fifteenth 9 is refused. What stays is 14 digits and 4 separators, which gives the cursor
    // 18.
    QTest::newRow("the widest default: 14 digits before the point")
        << "" << 2 << low << high << typed("999999999999999") << "99,999,999,999,999" << 18
        << "请输入不大于99,999,999,999,999.99的金额";
    QTest::newRow("deletions may leave a value above the maximum, without a tip")
        << "9.99" << 2 << 0LL << 100000LL << thenKey(selecting(2, 0), Qt::Key_Backspace) << "999"
        << 1 << kNoTip;
    // The comma is neither kept nor refused with a tip, so a user who types separators out of
    // habit gets the same amount as one who does not.
    QTest::newRow("a typed separator is dropped")
        << "" << 2 << low << high << typed("12,3") << "123" << 3 << kNoTip;
}

void TestAmountTyping::typing()
{
    QFETCH(QString, start);
    QFETCH(int, decimals);
    QFETCH(qlonglong, minimum);
    QFETCH(qlonglong, maximum);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(QString, tip);

    // The range is given in units of the current decimals, and setDecimals() rescales the limits
    // already there. Setting the range first would shift the row's limits whenever its decimals
    // differ from the default.
    m_edit->setDecimals(decimals);
    m_edit->setRange(minimum, maximum);
    QVERIFY(m_edit->setText(start));
    // Forgets what the preparation may have shown, so that verifyKept() counts only tips caused by
    // the events.
    WQ::CMessageTip::resetRecord();
    events.simulate(m_line);
    verifyKept(shown, cursor, tip);
}

// selecting() takes a position and a length, both counted in the shown text. The replacement is
// made on the digits, then the text is grouped again and the cursor put behind the same digits as
// before.
void TestAmountTyping::selectionsAcrossSeparators_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");

    const QString none;
    // Taking 2 and 3 out of 12345.67 and putting 9 there gives 1945.67. The cursor belongs after
    // the 9, and "1,9" is three characters.
    QTest::newRow("'2,3' of 12,345.67 replaced by 9")
        << "12345.67" << none << thenType(selecting(1, 3), "9") << "1,945.67" << 3;
    QTest::newRow("'4,5' of 1,234,567.00 deleted")
        << "1234567.00" << none << thenKey(selecting(4, 3), Qt::Key_Delete) << "12,367.00" << 4;
    // The selection covers the point, so 12345.67 loses "5.6" and the remaining 7 moves up into
    // the whole part: 12347. Nothing of the old decimals is kept apart.
    QTest::newRow("'5.6' of 12,345.67 deleted: the decimals join the digits")
        << "12345.67" << none << thenKey(selecting(5, 3), Qt::Key_Delete) << "12,347" << 5;
    // Both commas at the ends of the selection are taken along without costing an extra digit. The
    // rule that a separator stands for the digit before it holds for a single cursor, not for a
    // selection.
    QTest::newRow("',234,' of 1,234,567.5 deleted with Backspace")
        << "1234567.5" << none << thenKey(selecting(1, 5), Qt::Key_Backspace) << "1,567.5" << 2;
    QTest::newRow("'1,' of 1,234.5 deleted")
        << "1234.5" << none << thenKey(selecting(0, 2), Qt::Key_Delete) << "234.5" << 0;
    QTest::newRow("all of 1,234.56 pasted over with 98,765.4")
        << "1234.56"
        << "98,765.4" << thenKey(selecting(0, 8), Qt::Key_V, Qt::ControlModifier) << "98,765.4"
        << 8;
    QTest::newRow("'5,6' of 12,345,678 cut")
        << "12345678" << none << thenKey(selecting(5, 3), Qt::Key_X, Qt::ControlModifier)
        << "123,478" << 5;
    // The digits after the cut are gone with the selection, so a point is allowed here. It stays
    // at the end of the text with no decimals yet.
    QTest::newRow("a point typed over ',345' of 12,345 makes decimals")
        << "12345" << none << thenType(selecting(2, 4), ".") << "12." << 3;
    // The refused letter must not delete the selected text either. The cursor ends at 1 + 3 = 4,
    // behind what was selected.
    QTest::newRow("a letter over '2,3' is refused, the cursor after the selection")
        << "12345" << none << thenType(selecting(1, 3), "x") << "12,345" << 4;
    QTest::newRow("'-1,' of -1,234.5 deleted")
        << "-1234.5" << none << thenKey(selecting(0, 3), Qt::Key_Backspace) << "234.5" << 0;
}

void TestAmountTyping::selectionsAcrossSeparators()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(int, cursor);

    QVERIFY(m_edit->setText(start));
    // Set in each row, also to an empty text, so that a paste cannot pick up what an earlier row
    // or another program left in the clipboard.
    QGuiApplication::clipboard()->setText(clipboard);
    WQ::CMessageTip::resetRecord();
    events.simulate(m_line);
    verifyKept(shown, cursor, kNoTip);
}

// Chinese input methods produce full-width digits, signs and stops. These are turned into their
// plain forms on whichever way they come in, so the kept text holds only ASCII characters.
void TestAmountTyping::fullWidthAndInputMethod_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("before");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");

    QTestEventList atEnd;
    atEnd.addKeyClick(Qt::Key_End);
    QTest::newRow("typed full-width digits and point") << "" << atEnd << int(Keys) << "１２３４．５"
                                                       << "1,234.5" << 7;
    QTest::newRow("the ideographic full stop is the point") << "" << atEnd << int(Keys) << "12。5"
                                                            << "12.5" << 4;
    QTest::newRow("committed by the input method")
        << "" << atEnd << int(InputMethod) << "１２３４５６７．８９"
        << "1,234,567.89" << 12;
    QTest::newRow("committed with the Chinese full stop")
        << "" << atEnd << int(InputMethod) << "１０。５"
        << "10.5" << 4;
    // An input method commits without a key press, so the edit cannot rely on key events to know
    // the selection and cursor. The 0 replaces "2,3", which makes 1045, and the cursor stands
    // after "1,0".
    QTest::newRow("committed over '2,3' of 12,345, the cursor kept")
        << "12345" << selecting(1, 3) << int(InputMethod) << "０"
        << "1,045" << 3;
    // Inserting after the comma of 1,234 gives 15234, and the comma moves one place to the right.
    // The cursor follows the 5 and goes behind the comma, to 3.
    QTest::newRow("committed after a separator")
        << "1234" << selecting(2, 0) << int(InputMethod) << "５"
        << "15,234" << 3;
    QTest::newRow("pasted with a full-width minus and comma")
        << "" << atEnd << int(Paste) << "－１，２３４．５"
        << "-1,234.5" << 8;
    QTest::newRow("set by the host") << "" << atEnd << int(HostText) << "１２３４５．６"
                                     << "12,345.6" << 8;
    // Unicode counts these characters as digits, so a test by character class would let them in.
    // They are dropped like letters, without a tip.
    QTest::newRow("Arabic-Indic digits refused") << "12" << atEnd << int(Keys) << "١٢"
                                                 << "12" << 2;
    QTest::newRow("full-width letter refused") << "12" << atEnd << int(InputMethod) << "Ａ"
                                               << "12" << 2;
}

void TestAmountTyping::fullWidthAndInputMethod()
{
    QFETCH(QString, start);
    QFETCH(QTestEventList, before);
    QFETCH(int, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, cursor);

    QVERIFY(m_edit->setText(start));
    before.simulate(m_line);
    WQ::CMessageTip::resetRecord();
    switch (How(how)) {
    case Keys:
        // QTest::keyClicks() passes its characters on as Latin-1 and would lose the full-width
        // ones, so the helper is used for them.
        typeText(m_line, text);
        break;
    case InputMethod:
        commitText(m_line, text);
        break;
    case Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(m_line, Qt::Key_V, Qt::ControlModifier);
        break;
    case HostText:
        QVERIFY(m_edit->setText(text));
        break;
    }
    verifyKept(shown, cursor, kNoTip);
    // What the edit has taken in has to pass its own check as well, which it would not if a
    // full-width character had stayed in the text.
    QCOMPARE(m_edit->checkErrors(), false);
}

// A paste is taken whole or not at all: 12.345 at 2 decimals is not cut to 12.34. The hostTakes
// column says whether setText() accepts the clipboard text by itself, which can differ from
// pasting it into what is already there.
void TestAmountTyping::pasteWithMoreDecimalsIsRefusedNotRounded_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QTestEventList>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("hostTakes");

    QTestEventList atEnd;
    atEnd.addKeyClick(Qt::Key_End);
    QTest::newRow("12.345 into an empty edit") << "" << 2 << atEnd << "12.345"
                                               << "" << 0 << "小数位数不能超过2位" << false;
    // The whole of 1,000 is selected, and the refusal has to keep it. Deleting the selection
    // before judging the pasted text would leave an empty edit.
    QTest::newRow("12.345 over everything") << "1000" << 2 << selecting(0, 5) << "12.345"
                                            << "1,000" << 5 << "小数位数不能超过2位" << false;
    // At the end of 1.5 the paste would make 1.555, one decimal too many. As a host text "55"
    // replaces everything and is a plain whole amount, so it is taken.
    QTest::newRow("digits after the last decimal") << "1.5" << 2 << atEnd << "55"
                                                   << "1.5" << 3 << "小数位数不能超过2位" << true;
    QTest::newRow("a point into whole units") << "12" << 0 << atEnd << ".5"
                                              << "12" << 2 << "金额不能有小数" << false;
    QTest::newRow("0.1234567 with 6 decimals") << "" << 6 << atEnd << "0.1234567"
                                               << "" << 0 << "小数位数不能超过6位" << false;
    QTest::newRow("12.34 fits") << "" << 2 << atEnd << "12.34"
                                << "12.34" << 5 << kNoTip << true;
}

void TestAmountTyping::pasteWithMoreDecimalsIsRefusedNotRounded()
{
    QFETCH(QString, start);
    QFETCH(int, decimals);
    QFETCH(QTestEventList, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(QString, tip);
    QFETCH(bool, hostTakes);

    m_edit->setDecimals(decimals);
    QVERIFY(m_edit->setText(start));
    before.simulate(m_line);
    WQ::CMessageTip::resetRecord();
    // Connected after the start text is set, so a count of 0 or 1 comes from the paste alone.
    QSignalSpy changes(m_edit, &CAmountEdit::sigTextChange);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(m_line, Qt::Key_V, Qt::ControlModifier);
    verifyKept(shown, cursor, tip);
    // A refused paste changes no value, so nothing is reported.
    QCOMPARE(changes.count(), tip.isEmpty() ? 1 : 0);
    // The host cannot set a text with more decimals either.
    QCOMPARE(m_edit->setText(clipboard), hostTakes);
    // After an accepted host text the line edit shows that text, so the comparison makes sense
    // only for a refusal.
    if (!hostTakes)
        QCOMPARE(m_line->text(), shown);
}

// Typing builds the text one character at a time, while setText() sees it at once. Both must tidy
// it the same way: zeros in front dropped, a 0 put before a leading point, and a trailing point
// left as it is.
void TestAmountTyping::typedAndSetAgree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("whole") << "1234567"
                           << "1,234,567";
    QTest::newRow("decimals") << "1234.5"
                              << "1,234.5";
    QTest::newRow("negative") << "-1234.56"
                              << "-1,234.56";
    QTest::newRow("leading zeros") << "0012.3"
                                   << "12.3";
    QTest::newRow("point first") << ".25"
                                 << "0.25";
    QTest::newRow("trailing point") << "12."
                                    << "12.";
    QTest::newRow("zero") << "0"
                          << "0";
}

void TestAmountTyping::typedAndSetAgree()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QTest::keyClicks(m_line, text);
    QCOMPARE(m_line->text(), shown);
    // A second edit gets the host text, so neither result can be influenced by what the other way
    // left behind.
    CAmountEdit other(10, m_panel.get(), true);
    QVERIFY(other.setText(text));
    QCOMPARE(other.displayText(), shown);
    QCOMPARE(other.getText(), m_edit->getText());
    QCOMPARE(other.minorUnits(), m_edit->minorUnits());
}

QTEST_MAIN(TestAmountTyping)
#include "tst_amounttyping.moc"
