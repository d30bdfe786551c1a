// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"
#include "UserEdits.h"

#include <zuvaluation/CIntegerEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QClipboard>
#include <QtTest>

#include <climits>
#include <memory>

using zuvaluation::CIntegerEdit;
using namespace usertest;

// What a user types, selects over and pastes into the integer input is what it keeps: the value
// is the digits shown, and the cursor stands where the edit left it.
class TestIntegerTyping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row, so no row sees the text, maximum or grouping left
    // by another.
    void init();

    void selectionsAcrossSeparators_data();
    void selectionsAcrossSeparators();
    void fullWidthDigits_data();
    void fullWidthDigits();
    void cursorAfterEdits_data();
    void cursorAfterEdits();
    void longValues_data();
    void longValues();

private:
    /// The shown text, the value kept and the tips after an edit.
    void verifyKept(const QString& shown, int cursor, const QString& tip);

    // Owns the panel, and init replaces it for every row. The two raw pointers below belong to the
    // current panel's edit, are never deleted here, and must be set again whenever the panel is.
    std::unique_ptr<RecordingPanel> m_panel;
    CIntegerEdit* m_edit = nullptr;
    WQ::CLineEdit* m_line = nullptr;
};

namespace {

// The route by which a row's text arrives. Rows carry it as an int, and the test casts it back.
enum How { Keys, InputMethod, Paste, HostText };

// Rows that expect no tip pass this; verifyKept then wants a count of 0 instead of 1.
const QString kNoTip;

} // namespace

void TestIntegerTyping::init()
{
    // The record of tips is shared by all edits, so it is cleared before a new one is built.
    WQ::CMessageTip::resetRecord();
    m_panel = std::make_unique<RecordingPanel>();
    m_edit = new CIntegerEdit(9, m_panel.get(), true);
    m_edit->setGeometry(10, 10, 300, 26);
    m_line = m_edit->getLineEdit();
    m_panel->resize(400, 60);
    m_panel->show();
    // Key events are sent only after the window is exposed; if that fails, Qt Test does not run
    // the row.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

// Rows give only the shown text; the value expected from the getters is derived from it by
// dropping the commas. A failed comparison returns from this helper alone, so the calling test
// goes on with whatever follows.
void TestIntegerTyping::verifyKept(const QString& shown, int cursor, const QString& tip)
{
    QCOMPARE(m_line->text(), shown);
    const QString digits = QString(shown).remove(QLatin1Char(','));
    QCOMPARE(m_edit->getText(), digits);
    QCOMPARE(m_edit->getOrigText(), digits);
    // toLongLong gives 0 for an empty text and for a number beyond 64 bits, so getLongLong is held
    // to 0 in those cases too. The long values below depend on this.
    QCOMPARE(m_edit->getLongLong(), digits.toLongLong());
    QCOMPARE(m_line->cursorPosition(), cursor);
    QCOMPARE(WQ::CMessageTip::shownCount(), tip.isEmpty() ? 0 : 1);
    QCOMPARE(WQ::CMessageTip::lastTip().text, tip);
}

// Positions and lengths in selecting count characters of the shown text, commas included: in
// 12,345 the selection (1, 3) is '2,3'. A length of 0 is a bare cursor.
void TestIntegerTyping::selectionsAcrossSeparators_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<qlonglong>("maxNum");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("tip");

    const qlonglong max = 2147483647;
    const QString none;
    QTest::newRow("'2,3' of 12,345 replaced by 9")
        << "12345" << max << none << thenType(selecting(1, 3), "9") << "1,945" << 3 << kNoTip;
    // What is left is 12367 with three digits before the cursor; in 12,367 the third digit ends at
    // 4.
    QTest::newRow("'4,5' of 1,234,567 deleted")
        << "1234567" << max << none << thenKey(selecting(4, 3), Qt::Key_Delete) << "12,367" << 4
        << kNoTip;
    QTest::newRow("all of 1,234 pasted over with 5678")
        << "1234" << max << "5678" << thenKey(selecting(0, 5), Qt::Key_V, Qt::ControlModifier)
        << "5,678" << 5 << kNoTip;
    // 1567 remains with one digit before the cursor. That place touches the new separator, and the
    // cursor goes behind it, to 2.
    QTest::newRow("',234,' of 1,234,567 deleted with Backspace")
        << "1234567" << max << none << thenKey(selecting(1, 5), Qt::Key_Backspace) << "1,567" << 2
        << kNoTip;
    QTest::newRow("',3' of 12,345 replaced by 0")
        << "12345" << max << none << thenType(selecting(2, 2), "0") << "12,045" << 4 << kNoTip;
    // Two characters are selected, so just these go; the extra digit is taken only when a
    // separator is deleted alone.
    QTest::newRow("'1,' of 1,234 deleted")
        << "1234" << max << none << thenKey(selecting(0, 2), Qt::Key_Delete) << "234" << 0
        << kNoTip;
    // The text comes out the same, yet the cursor still moves behind the typed 2 and over the
    // separator, to 3.
    QTest::newRow("'2,' of 12,345 replaced by 2 keeps every digit")
        << "12345" << max << none << thenType(selecting(1, 2), "2") << "12,345" << 3 << kNoTip;
    QTest::newRow("a lone selected separator deleted takes the digit before it")
        << "1234" << max << none << thenKey(selecting(1, 1), Qt::Key_Delete) << "234" << 0
        << kNoTip;
    // 123478 remains with four digits before the cursor, and in 123,478 the fourth ends at 5.
    QTest::newRow("'5,6' of 12,345,678 cut")
        << "12345678" << max << none << thenKey(selecting(5, 3), Qt::Key_X, Qt::ControlModifier)
        << "123,478" << 5 << kNoTip;
    QTest::newRow("'98,' of 98,765 pasted over with 1")
        << "98765" << qlonglong(99999) << "1"
        << thenKey(selecting(0, 3), Qt::Key_V, Qt::ControlModifier) << "1,765" << 2 << kNoTip;
    // 12345 has as many characters as the shown 1,000 but one digit more. It is above 9999, so the
    // old text stays and the cursor goes to the end of the selection.
    QTest::newRow("a shorter paste over a selection is held to the maximum")
        << "1000" << qlonglong(9999) << "12345"
        << thenKey(selecting(0, 5), Qt::Key_V, Qt::ControlModifier) << "1,000" << 5
        << "请输入不大于9999的整数";
    // Replacing the comma by 00 would make 900999, well above 99999. The cursor ends at 2, behind
    // the separator that was selected.
    QTest::newRow("a paste over the separator above the maximum is refused")
        << "9999" << qlonglong(99999) << "00"
        << thenKey(selecting(1, 1), Qt::Key_V, Qt::ControlModifier) << "9,999" << 2
        << "请输入不大于99999的整数";
    // Pasted commas do not count as characters of the value; the result is grouped afresh from
    // 1234567.
    QTest::newRow("a paste with separators at the end")
        << "1234" << max << ",567" << thenKey(selecting(5, 0), Qt::Key_V, Qt::ControlModifier)
        << "1,234,567" << 9 << kNoTip;
    // A refused letter gives no tip, unlike a number above the maximum.
    QTest::newRow("a letter over '12,' of -12,345 is refused")
        << "-12345" << max << none << thenType(selecting(1, 3), "x") << "-12,345" << 4 << kNoTip;
    QTest::newRow("'-1,' of -1,234 deleted with Backspace")
        << "-1234" << max << none << thenKey(selecting(0, 3), Qt::Key_Backspace) << "234" << 0
        << kNoTip;
}

void TestIntegerTyping::selectionsAcrossSeparators()
{
    QFETCH(QString, start);
    QFETCH(qlonglong, maxNum);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(QString, tip);

    // The record is cleared last, so that only tips caused by the events are counted, not those
    // setting up the row might give.
    m_edit->setMaxNum(maxNum);
    m_edit->setText(start);
    QGuiApplication::clipboard()->setText(clipboard);
    WQ::CMessageTip::resetRecord();
    events.simulate(m_line);
    verifyKept(shown, cursor, tip);
}

void TestIntegerTyping::fullWidthDigits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<qlonglong>("maxNum");
    QTest::addColumn<QTestEventList>("before");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("tip");

    const qlonglong max = 2147483647;
    // End puts the cursor behind the start text, so what follows is appended.
    QTestEventList atEnd;
    atEnd.addKeyClick(Qt::Key_End);
    QTest::newRow("typed full-width") << "" << max << atEnd << int(Keys) << "１２３４"
                                      << "1,234" << 5 << kNoTip;
    QTest::newRow("typed mixed widths") << "" << max << atEnd << int(Keys) << "1２3４5"
                                        << "12,345" << 6 << kNoTip;
    // The whole string arrives in one commit, while the Keys rows send it to the edit as typed
    // keys.
    QTest::newRow("committed by the input method")
        << "" << max << atEnd << int(InputMethod) << "１２３４５６７"
        << "1,234,567" << 9 << kNoTip;
    QTest::newRow("pasted with a full-width minus")
        << "" << max << atEnd << int(Paste) << "－１２３４"
        << "-1,234" << 6 << kNoTip;
    QTest::newRow("typed full-width minus") << "" << max << atEnd << int(Keys) << "－５"
                                            << "-5" << 2 << kNoTip;
    // The cursor stood behind the separator, so after 15,234 is regrouped it is behind it again,
    // at 3. Typed in front of the separator, the same digit leaves it at 2, as a row of
    // cursorAfterEdits shows.
    QTest::newRow("typed after a separator, the cursor kept")
        << "1234" << max << selecting(2, 0) << int(Keys) << "５"
        << "15,234" << 3 << kNoTip;
    // 9234 has one digit before the cursor, which then steps over the new separator to 2.
    QTest::newRow("pasted over '1,'") << "1234" << max << selecting(0, 2) << int(Paste) << "９"
                                      << "9,234" << 2 << kNoTip;
    QTest::newRow("committed over '2,3'")
        << "12345" << max << selecting(1, 3) << int(InputMethod) << "０"
        << "1,045" << 3 << kNoTip;
    QTest::newRow("set by the host") << "" << max << atEnd << int(HostText) << "１２３４５"
                                     << "12,345" << 6 << kNoTip;
    // The keys are judged one by one: 1 and 10 are within 100, and only the last key, which would
    // make 101, is refused. Hence 10 stays and there is a single tip.
    QTest::newRow("held to the maximum") << "" << qlonglong(100) << atEnd << int(Keys) << "１０１"
                                         << "10" << 2 << "请输入不大于100的整数";
    // These are digits in Unicode, but only ASCII and full-width ones are taken; the others are
    // refused like letters, without a tip.
    QTest::newRow("Arabic-Indic digits refused") << "12" << max << atEnd << int(Keys) << "١٢"
                                                 << "12" << 2 << kNoTip;
    QTest::newRow("Devanagari digit refused") << "12" << max << selecting(0, 0) << int(Keys) << "५"
                                              << "12" << 0 << kNoTip;
    // The selection is ',2', and the refusal leaves the cursor at its end, 3.
    QTest::newRow("pasted Arabic-Indic digits refused")
        << "1234" << max << selecting(1, 2) << int(Paste) << "٣"
        << "1,234" << 3 << kNoTip;
    QTest::newRow("full-width letter refused") << "12" << max << atEnd << int(Keys) << "Ａ"
                                               << "12" << 2 << kNoTip;
}

void TestIntegerTyping::fullWidthDigits()
{
    QFETCH(QString, start);
    QFETCH(qlonglong, maxNum);
    QFETCH(QTestEventList, before);
    QFETCH(int, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(QString, tip);

    m_edit->setMaxNum(maxNum);
    m_edit->setText(start);
    before.simulate(m_line);
    // Cleared after the cursor keys, so only the text under test can add a tip.
    WQ::CMessageTip::resetRecord();
    switch (How(how)) {
    case Keys:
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
        // setText replaces the whole content, so the cursor placed by `before` plays no part in
        // this row.
        m_edit->setText(text);
        break;
    }
    verifyKept(shown, cursor, tip);
    // Must be false for refused input as well, since a refusal leaves the earlier valid text in
    // place.
    QCOMPARE(m_edit->checkErrors(), false);
}

void TestIntegerTyping::cursorAfterEdits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<qlonglong>("maxNum");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("tip");

    const qlonglong max = 2147483647;
    // The 9 goes and -601 needs no separator; the one character left before the cursor is the
    // minus, hence 1.
    QTest::newRow("Backspace on the 9 of -9,601 leaves the cursor after the minus")
        << "-9601" << max << true << thenKey(selecting(2, 0), Qt::Key_Backspace) << "-601" << 1
        << kNoTip;
    // 05 loses its leading zero and is judged as 5, which is above 0. In the next row the 5 comes
    // first and 50 is refused; both times the cursor stays where it was.
    QTest::newRow("refused key after 0 with maximum 0 keeps the cursor after the 0")
        << "0" << qlonglong(0) << true << thenType(selecting(1, 0), "5") << "0" << 1
        << "请输入不大于0的整数";
    QTest::newRow("refused key before 0 with maximum 0 keeps the cursor before the 0")
        << "0" << qlonglong(0) << true << thenType(selecting(0, 0), "5") << "0" << 0
        << "请输入不大于0的整数";
    QTest::newRow("Backspace on the 1 of -1,234")
        << "-1234" << max << true << thenKey(selecting(2, 0), Qt::Key_Backspace) << "-234" << 1
        << kNoTip;
    // The value turns positive, and a deletion is not checked against the maximum.
    QTest::newRow("minus deleted in front of the digits")
        << "-1234" << max << true << thenKey(selecting(0, 0), Qt::Key_Delete) << "1,234" << 0
        << kNoTip;
    QTest::newRow("digit typed before a separator stays before it")
        << "1234" << max << true << thenType(selecting(1, 0), "5") << "15,234" << 2 << kNoTip;
    QTest::newRow("fourth digit at the end")
        << "999" << max << true << thenType(selecting(3, 0), "9") << "9,999" << 5 << kNoTip;
    // 1245678 has two digits before the cursor. Its first group is now one digit long, so the
    // second digit ends at 3, behind the moved separator.
    QTest::newRow("Backspace inside the second group regroups in front")
        << "12345678" << max << true << thenKey(selecting(4, 0), Qt::Key_Backspace) << "1,245,678"
        << 3 << kNoTip;
    // The separator and the 4 go, which leaves 123567 with three digits before the cursor; it
    // steps over the new separator to 4.
    QTest::newRow("Delete on the second separator takes the digit before it")
        << "1234567" << max << true << thenKey(selecting(5, 0), Qt::Key_Delete) << "123,567" << 4
        << kNoTip;
    // The clipboard holds 0056 in this test. Its zeros are kept here because the 1 stands before
    // them: 10056234, with the cursor behind the 6 and the separator that follows, at 7.
    QTest::newRow("paste after a separator")
        << "1234" << max << true << thenKey(selecting(2, 0), Qt::Key_V, Qt::ControlModifier)
        << "10,056,234" << 7 << kNoTip;
    // Of the 000 left over, two zeros are dropped and the last one stays, so the field shows 0
    // rather than nothing.
    QTest::newRow("the 1 of 1,000 deleted leaves one 0")
        << "1000" << max << true << thenKey(selecting(0, 0), Qt::Key_Delete) << "0" << 0 << kNoTip;
    // Four characters are pasted and two leading zeros dropped, so the cursor count falls from 4
    // to 2, the end of 56.
    QTest::newRow("leading zeros of a paste all go, the cursor after the paste")
        << "9" << max << true << thenKey(selecting(0, 1), Qt::Key_V, Qt::ControlModifier) << "56"
        << 2 << kNoTip;
    QTest::newRow("grouping off: selection replaced")
        << "12345" << max << false << thenType(selecting(1, 2), "9") << "1945" << 2 << kNoTip;
    // The refusal rule is the same without grouping: the cursor goes to the end of the selection,
    // 1 + 2 = 3.
    QTest::newRow("grouping off: refused letter over a selection goes after it")
        << "12345" << max << false << thenType(selecting(1, 2), "z") << "12345" << 3 << kNoTip;
}

void TestIntegerTyping::cursorAfterEdits()
{
    QFETCH(QString, start);
    QFETCH(qlonglong, maxNum);
    QFETCH(bool, grouping);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(int, cursor);
    QFETCH(QString, tip);

    m_edit->setToThousands(grouping);
    m_edit->setMaxNum(maxNum);
    m_edit->setText(start);
    // Every row gets this clipboard, but only the rows that send Ctrl+V use it.
    QGuiApplication::clipboard()->setText(QStringLiteral("0056"));
    WQ::CMessageTip::resetRecord();
    events.simulate(m_line);
    verifyKept(shown, cursor, tip);
}

void TestIntegerTyping::longValues_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<int>("cursorBefore"); // -1: as setText leaves it
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("repeated"); // follows `head` groups - 1 times
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("cursor"); // -1: the end
    QTest::addColumn<QString>("tip");

    // The value is 9 followed by `groups` times 876: "9,876,876,…,876" shown. Every edit works
    // on the whole text, so a long value shows any step that is not linear.
    const QString aboveMax = QStringLiteral("请输入不大于2147483647的整数");
    QTestEventList none;
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList atEndBackspace;
    atEndBackspace.addKeyClick(Qt::Key_End);
    atEndBackspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList homeDigit;
    homeDigit.addKeyClick(Qt::Key_Home);
    homeDigit.addKeyClicks(QStringLiteral("5"));
    QTestEventList homeLetter;
    homeLetter.addKeyClick(Qt::Key_Home);
    homeLetter.addKeyClicks(QStringLiteral("x"));
    QTestEventList selectAllType;
    selectAllType.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    selectAllType.addKeyClicks(QStringLiteral("7"));
    // 100003 and 1000003 digits: about ten times the text from one size to the next, which makes
    // growth faster than linear stand out.
    for (const int groups : {33334, 333334}) {
        const QByteArray size = QByteArray::number(1 + 3 * groups) + " digits: ";
        QTest::newRow(size + "set by the host") << groups << none << -1 << "9"
                                                << ",876"
                                                << ",876" << -1 << kNoTip;
        // Losing the last digit shifts all groups by one: 9,876,876 becomes 987,687. Head and
        // repeated parts then make up the whole text, so the tail is empty.
        QTest::newRow(size + "the last digit deleted") << groups << atEndBackspace << -1 << "987"
                                                       << ",687"
                                                       << "" << -1 << kNoTip;
        // The cursor is set to 2, behind the first separator. Backspace takes the separator and
        // the 9, leaving `groups` groups of 876 and the cursor in front.
        QTest::newRow(size + "the first separator deleted takes the 9")
            << groups << backspace << 2 << "876"
            << ",876"
            << "" << 0 << kNoTip;
        QTest::newRow(size + "a digit before them is above the maximum")
            << groups << homeDigit << -1 << "9"
            << ",876"
            << ",876" << 0 << aboveMax;
        QTest::newRow(size + "a letter is refused") << groups << homeLetter << -1 << "9"
                                                    << ",876"
                                                    << ",876" << 0 << kNoTip;
        // The 7 is checked as the whole new value, not together with the text it replaces, so it
        // is within the maximum.
        QTest::newRow(size + "everything typed over") << groups << selectAllType << -1 << "7"
                                                      << ""
                                                      << "" << 1 << kNoTip;
    }
}

void TestIntegerTyping::longValues()
{
    QFETCH(int, groups);
    QFETCH(QTestEventList, events);
    QFETCH(int, cursorBefore);
    QFETCH(QString, head);
    QFETCH(QString, repeated);
    QFETCH(QString, tail);
    QFETCH(int, cursor);
    QFETCH(QString, tip);

    // The host may set a value above the maximum, and no tip is expected for it.
    m_edit->setText(QStringLiteral("9") + QStringLiteral("876").repeated(groups));
    if (cursorBefore >= 0)
        m_line->setCursorPosition(cursorBefore);
    WQ::CMessageTip::resetRecord();
    events.simulate(m_line);
    // The expected text is built by repetition rather than by a grouping routine, so it does not
    // share that routine's mistakes. With `groups` = 3, the head 9 and two repeats plus the tail
    // give 9,876,876,876.
    const QString shown =
        head
        + (tail.isEmpty() && repeated.isEmpty() ? QString() : repeated.repeated(groups - 1) + tail);
    // A negative cursor stands for the end, which the rows cannot give as a number because it
    // depends on the size.
    verifyKept(shown, cursor < 0 ? int(shown.size()) : cursor, tip);
}

// Provides main with an application object, which the widgets and the clipboard need.
QTEST_MAIN(TestIntegerTyping)
#include "tst_integertyping.moc"
