// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"

#include "input/IntegerTyping.h"
#include <zuvaluation/CIntegerEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QtTest>

#include <climits>
#include <memory>

using zuvaluation::CIntegerEdit;
using zuvaluation::CRegExpBaseEdit;

namespace {

/// Key clicks, then the characters of `text`.
QTestEventList edits(std::initializer_list<Qt::Key> keys, const QString& text = QString())
{
    // The keys go in first and the characters after them, so a row can move the cursor with Home,
    // End or Right and then type at that place.
    QTestEventList events;
    for (Qt::Key key : keys)
        events.addKeyClick(key);
    if (!text.isEmpty())
        events.addKeyClicks(text);
    return events;
}

QTestEventList typed(const QString& text)
{
    return edits({}, text);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. It calls init() before every row, so no row sees text, limits or a pattern left by
// another.
class TestIntegerEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void typing_data();
    void typing();
    void typedAndSetAgree_data();
    void typedAndSetAgree();
    void setTextIsNotValidated();
    void setTextOfTheShownValueStoresTheShownForm();
    void baseOperationsSeeTheGroupedText();
    void checkErrors_data();
    void checkErrors();
    void hostPatternMatchesTheWholeText_data();
    void hostPatternMatchesTheWholeText();
    void values_data();
    void values();
    void valuesBeyond64Bits_data();
    void valuesBeyond64Bits();
    void entryReading_data();
    void entryReading();

private:
    // Owns the window under test; assigning a new panel in init() destroys the one from the
    // previous row.
    std::unique_ptr<RecordingPanel> m_panel;
    // Not owned through this pointer. It is set anew together with the panel, so it must not be
    // kept from one row to the next.
    CIntegerEdit* m_edit = nullptr;
};

void TestIntegerEdit::init()
{
    // The tip record is static and outlives the widgets, so tips from an earlier row would
    // otherwise be counted in this one.
    WQ::CMessageTip::resetRecord();
    m_panel = std::make_unique<RecordingPanel>();
    m_edit = new CIntegerEdit(9, m_panel.get(), false);
    m_edit->setGeometry(10, 10, 300, 26);
    m_panel->resize(400, 60);
    m_panel->show();
    // If the window never appears, init() fails here and Qt Test skips the test body, so no keys
    // go to a widget that is not on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestIntegerEdit::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<qlonglong>("maxNum");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    // Counted in characters of the shown text, separators included: the end of "1,234" is 5, not
    // 4.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("tip");

    const qlonglong initialMax = 2147483647;
    const QString noTip;
    QTest::newRow("1, 2, 3, 4 is grouped, cursor after the 4")
        << "" << true << initialMax << typed("1234") << "1,234"
        << "1234" << 5 << noTip;
    QTest::newRow("seven digits") << "" << true << initialMax << typed("1234567") << "1,234,567"
                                  << "1234567" << 9 << noTip;
    // The cursor ends at 2, behind the new separator and not between it and the 1. The three
    // digits to its right before the key are still the three digits to its right.
    QTest::newRow("digit typed in front regroups, cursor after it")
        << "234" << true << initialMax << edits({Qt::Key_Home}, "1") << "1,234"
        << "1234" << 2 << noTip;
    // Home and two Rights put the cursor at 2 in "1,234,567", just behind the first separator.
    // Removing only that separator would regroup to the same text and the key would seem dead, so
    // the 1 goes with it.
    QTest::newRow("Backspace on a separator takes the digit before it")
        << "1234567" << true << initialMax
        << edits({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace}) << "234,567"
        << "234567" << 0 << noTip;
    QTest::newRow("Delete on a separator takes the digit before it")
        << "1234567" << true << initialMax << edits({Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete})
        << "234,567"
        << "234567" << 0 << noTip;
    // Three Lefts from the end (9) give 6, behind the second separator. The 4 goes, and the cursor
    // lands at 4 in "123,567", with 567 still to its right.
    QTest::newRow("Backspace on the second separator")
        << "1234567" << true << initialMax
        << edits({Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace})
        << "123,567"
        << "123567" << 4 << noTip;
    // Four Rights reach 4, behind "1,23". The 3 goes and the remaining 124567 gets its separator
    // in a new place, so the cursor moves from 3 to 2 to stay behind the 12.
    QTest::newRow("Backspace in a group regroups, cursor stays after the digit before")
        << "1234567" << true << initialMax
        << edits({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                  Qt::Key_Backspace})
        << "124,567"
        << "124567" << 2 << noTip;
    QTest::newRow("Backspace at the end")
        << "1234" << true << initialMax << edits({Qt::Key_End, Qt::Key_Backspace}) << "123"
        << "123" << 3 << noTip;
    // Characters that cannot belong to a number are refused silently; in these rows a tip appears
    // only when the maximum is exceeded.
    QTest::newRow("letter at the end is refused")
        << "1234" << true << initialMax << edits({Qt::Key_End}, "a") << "1,234"
        << "1234" << 5 << noTip;
    QTest::newRow("letter after the separator is refused")
        << "1234" << true << initialMax << edits({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}, "x")
        << "1,234"
        << "1234" << 2 << noTip;
    QTest::newRow("letter at the start is refused")
        << "1234" << true << initialMax << edits({Qt::Key_Home}, "x") << "1,234"
        << "1234" << 0 << noTip;
    QTest::newRow("minus inside a number is refused")
        << "1234" << true << initialMax << edits({Qt::Key_End}, "-") << "1,234"
        << "1234" << 5 << noTip;
    QTest::newRow("typed separator is dropped")
        << "12" << true << initialMax << edits({Qt::Key_End}, ",") << "12"
        << "12" << 2 << noTip;
    // The key would make 1000, so the whole entry is rolled back to 100 and the tip names the
    // limit.
    QTest::newRow("one more 0 above the maximum of 100")
        << "100" << true << 100LL << edits({Qt::Key_End}, "0") << "100"
        << "100" << 3 << "请输入不大于100的整数";
    QTest::newRow("digit in front above the maximum of 100")
        << "100" << true << 100LL << edits({Qt::Key_Home}, "9") << "100"
        << "100" << 0 << "请输入不大于100的整数";
    // Deleting the minus turns -12345 into 12345, far above 100, and Backspace then leaves 1234.
    // Refusing deletions would trap the user in a text that cannot be corrected step by step.
    QTest::newRow("deletions may leave a value above the maximum, without a tip")
        << "-12345" << true << 100LL
        << edits({Qt::Key_Home, Qt::Key_Delete, Qt::Key_End, Qt::Key_Backspace}) << "1,234"
        << "1234" << 5 << noTip;
    // The first nine digits give 300000000, which is below the limit. The tenth would make
    // 3000000000 and is the one key refused, hence exactly one tip and a cursor at 11, the end of
    // "300,000,000".
    QTest::newRow("3000000000 cannot be typed")
        << "" << true << initialMax << typed("3000000000") << "300,000,000"
        << "300000000" << 11 << "请输入不大于2147483647的整数";
    // Eighteen nines fit; the nineteenth exceeds 9223372036854775807 and must be refused although
    // it cannot be converted to a qlonglong. The cursor is 18 digits plus 5 separators, 23.
    QTest::newRow("digits beyond 64 bits count as above the maximum")
        << "" << true << qlonglong(LLONG_MAX) << typed(QString(19, QLatin1Char('9')))
        << "999,999,999,999,999,999" << QString(18, QLatin1Char('9')) << 23
        << "请输入不大于9223372036854775807的整数";
    QTest::newRow("0 before 5 is dropped, cursor before the 5")
        << "5" << true << initialMax << edits({Qt::Key_Home}, "0") << "5"
        << "5" << 0 << noTip;
    QTest::newRow("lone 0 stays") << "" << true << initialMax << typed("0") << "0"
                                  << "0" << 1 << noTip;
    QTest::newRow("digit after a lone 0 replaces it")
        << "" << true << initialMax << typed("07") << "7"
        << "7" << 1 << noTip;
    // Deleting the 1 leaves 05, and the zero that has become a leading one is dropped in the same
    // step.
    QTest::newRow("deleting the leading digit drops one zero")
        << "105" << true << initialMax << edits({Qt::Key_Home, Qt::Key_Delete}) << "5"
        << "5" << 0 << noTip;
    QTest::newRow("minus alone stays") << "" << true << initialMax << typed("-") << "-"
                                       << "-" << 1 << noTip;
    QTest::newRow("negative number is grouped")
        << "" << true << initialMax << typed("-1234567") << "-1,234,567"
        << "-1234567" << 10 << noTip;
    // A number is typed from its front, so a minimum or minimum length would refuse prefixes that
    // are still on the way to a valid value. Those limits are left to checkErrors().
    QTest::newRow("typing does not enforce the minimum or the length")
        << "" << true << initialMax << typed("-21474836480") << "-21,474,836,480"
        << "-21474836480" << 15 << noTip;
    QTest::newRow("grouping off: no separators")
        << "" << false << initialMax << typed("1234567") << "1234567"
        << "1234567" << 7 << noTip;
    QTest::newRow("grouping off: a deletion removes exactly what was deleted")
        << "12345" << false << initialMax
        << edits({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace}) << "1345"
        << "1345" << 1 << noTip;
    QTest::newRow("grouping off: letter refused")
        << "12345" << false << initialMax << edits({Qt::Key_Home, Qt::Key_Right}, "z") << "12345"
        << "12345" << 1 << noTip;
}

void TestIntegerEdit::typing()
{
    QFETCH(QString, start);
    QFETCH(bool, grouping);
    QFETCH(qlonglong, maxNum);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    QFETCH(int, cursor);
    QFETCH(QString, tip);

    // Grouping and maximum are set before the start text, so the text is laid out under the
    // settings of the row before the first key arrives.
    m_edit->setToThousands(grouping);
    m_edit->setMaxNum(maxNum);
    m_edit->setText(start);
    // Cleared again after the setup, so that the count below covers the simulated keys alone.
    WQ::CMessageTip::resetRecord();
    // Connected after setText(), so only signals caused by the keys would be recorded.
    QSignalSpy changes(m_edit, &CRegExpBaseEdit::sigTextChange);

    events.simulate(m_edit->getLineEdit());

    QCOMPARE(m_edit->getLineEdit()->text(), shown);
    QCOMPARE(m_edit->getText(), value);
    QCOMPARE(m_edit->getOrigText(), value);
    QCOMPARE(m_edit->getLineEdit()->cursorPosition(), cursor);
    // One tip at most is expected, since each row with a tip has exactly one key that exceeds the
    // maximum.
    QCOMPARE(WQ::CMessageTip::shownCount(), tip.isEmpty() ? 0 : 1);
    QCOMPARE(WQ::CMessageTip::lastTip().text, tip);
    // Keys sent to the line edit must not emit sigTextChange, whether they are accepted or
    // refused.
    QCOMPARE(changes.count(), 0);
}

void TestIntegerEdit::typedAndSetAgree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");

    QTest::newRow("four digits") << "1234"
                                 << "1,234"
                                 << "1234";
    QTest::newRow("ten digits") << "1234567890"
                                << "1,234,567,890"
                                << "1234567890";
    // Typed key by key, each separator is dropped as it arrives and the text is regrouped only
    // when the 4 makes it four digits long.
    QTest::newRow("separators in the text are ignored") << "1,2,34"
                                                        << "1,234"
                                                        << "1234";
    QTest::newRow("negative") << "-1234567"
                              << "-1,234,567"
                              << "-1234567";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "0";
    // When typed, the second 0 collapses into the first and the 7 then replaces the 0; when set,
    // both zeros go at once.
    QTest::newRow("leading zeros go") << "007"
                                      << "7"
                                      << "7";
    QTest::newRow("minus alone") << "-"
                                 << "-"
                                 << "-";
    // The limit itself is allowed: only a value greater than the maximum is refused.
    QTest::newRow("maximum") << "2147483647"
                             << "2,147,483,647"
                             << "2147483647";
}

void TestIntegerEdit::typedAndSetAgree()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, value);

    QTest::keyClicks(m_edit->getLineEdit(), text);
    QCOMPARE(m_edit->getLineEdit()->text(), shown);
    QCOMPARE(m_edit->getText(), value);

    // A second edit receives the same text in one call. It is a local object on the same panel and
    // is destroyed at the end of the test, before the panel.
    CIntegerEdit other(10, m_panel.get(), false);
    other.setText(text);
    QCOMPARE(other.getLineEdit()->text(), shown);
    QCOMPARE(other.getText(), value);
    QCOMPARE(other.getOrigText(), value);
    // The same object answers differently by static type: through the base class getText() gives
    // the grouped text, through CIntegerEdit the plain number. Code holding a base reference must
    // expect separators.
    QCOMPARE(static_cast<CRegExpBaseEdit&>(other).getText(), shown);
}

void TestIntegerEdit::setTextIsNotValidated()
{
    // Text set by the program is stored even if it is no number; getInt() then falls back to 0
    // instead of failing.
    m_edit->setText("abc");
    QCOMPARE(m_edit->getLineEdit()->text(), QStringLiteral("abc"));
    QCOMPARE(m_edit->getText(), QStringLiteral("abc"));
    QCOMPARE(m_edit->getInt(), 0);

    m_edit->setText("3000000000");
    QCOMPARE(m_edit->getLineEdit()->text(), QStringLiteral("3,000,000,000"));
    QCOMPARE(WQ::CMessageTip::shownCount(), 0);
    QCOMPARE(m_edit->getLongLong(), 3000000000LL);
    // checkErrors() returns true when something is wrong, and getError() then holds the message.
    // Setting the value showed no tip, so the maximum is reported only by this call.
    QVERIFY(m_edit->checkErrors());
    QCOMPARE(m_edit->getError(), QStringLiteral("请输入不大于2147483647的整数"));

    m_edit->setText("");
    QCOMPARE(m_edit->getLineEdit()->text(), QString());
    QCOMPARE(m_edit->getText(), QString());
}

void TestIntegerEdit::setTextOfTheShownValueStoresTheShownForm()
{
    m_edit->setText("1234");
    // The repeated call passes the plain "1234" while the line already shows "1,234"; it must not
    // replace the stored grouped text with the plain one.
    m_edit->setText("1234");
    QCOMPARE(static_cast<CRegExpBaseEdit*>(m_edit)->getText(), QStringLiteral("1,234"));
    // Removing the separator must still take the digit before it.
    m_edit->getLineEdit()->setCursorPosition(2);
    // Backspace leaves "1234" in the line, which equals the plain value. Only a comparison with
    // the grouped form reveals that a separator was removed and that the 1 has to go too.
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_Backspace);
    QCOMPARE(m_edit->getLineEdit()->text(), QStringLiteral("234"));
}

void TestIntegerEdit::baseOperationsSeeTheGroupedText()
{
    // The pointer type matters here: calls through base pick the base class getText(), while text
    // set through it is still grouped.
    CRegExpBaseEdit* base = m_edit;
    base->setText("1234567");
    QCOMPARE(m_edit->getLineEdit()->text(), QStringLiteral("1,234,567"));
    QCOMPARE(base->getText(), QStringLiteral("1,234,567"));
    QCOMPARE(m_edit->getText(), QStringLiteral("1234567"));
    QCOMPARE(base->getOrigText(), QStringLiteral("1234567"));

    // The base rule measures the grouped text (13 characters), the integer check the digits.
    base->setText("1234567890");
    QVERIFY(base->checkError());
    QCOMPARE(base->getError(), QStringLiteral("请输入长度不大于10个字符的字符串"));
    // Ten digits meet the length limit of 10 and 1234567890 is below 2147483647, so the content
    // the base check has just rejected passes.
    QCOMPARE(m_edit->checkErrors(), false);
}

// The rows also fix the precedence of the messages: an allowed empty text passes before all other
// rules, and a text that is no integer or is out of range is reported before a wrong length.
void TestIntegerEdit::checkErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isEmpty");
    QTest::addColumn<qlonglong>("minNum");
    QTest::addColumn<qlonglong>("maxNum");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QString>("message");

    // LLONG_MAX switches off the minimum as well as the maximum, and INT_MAX does the same for
    // both lengths. An unset minimum is therefore not LLONG_MIN.
    const qlonglong none = LLONG_MAX;
    const qlonglong initialMax = 2147483647;
    const QString pass;
    const QString beyond(20, QLatin1Char('9'));
    QTest::newRow("empty refused")
        << "" << false << none << initialMax << INT_MAX << 10 << "数据不可为空!";
    // The minimum of 5 and the minimum length of 2 would both reject an empty text if they were
    // looked at.
    QTest::newRow("empty allowed passes before range and length")
        << "" << true << 5LL << initialMax << 2 << 10 << pass;
    QTest::newRow("minus alone is no integer")
        << "-" << false << none << initialMax << INT_MAX << 10 << "请输入整数!";
    QTest::newRow("Arabic-Indic digits are no integer")
        << QString::fromUtf8("١٢٣") << false << none << initialMax << INT_MAX << 10
        << "请输入整数!";
    QTest::newRow("full-width digits set by the host are read as ASCII")
        << QString::fromUtf8("１２３") << false << none << initialMax << INT_MAX << 10 << pass;
    QTest::newRow("letters are no integer")
        << "12a" << false << none << initialMax << INT_MAX << 10 << "请输入整数!";
    // The minus counts toward the length: ten digits and the sign make 11 characters, one over the
    // limit. No minimum is set, so the range does not object first.
    QTest::newRow("initial limits: -2147483648 is too long")
        << "-2147483648" << false << none << initialMax << INT_MAX << 10
        << "请输入长度不大于10个字符的字符串";
    QTest::newRow("initial limits: the maximum is active")
        << "2147483648" << false << none << initialMax << INT_MAX << 10
        << "请输入不大于2147483647的整数";
    QTest::newRow("initial limits: the maximum passes")
        << "2147483647" << false << none << initialMax << INT_MAX << 10 << pass;
    // The wording depends on which limits are set. The initial maximum counts as set, so a host
    // that wants the message for a minimum alone must switch the maximum off, as the next row
    // does.
    QTest::newRow("min only: the initial maximum makes it a range")
        << "3" << false << 5LL << initialMax << INT_MAX << 10
        << "请输入介于5与2147483647之间的整数";
    QTest::newRow("min without maximum")
        << "3" << false << 5LL << none << INT_MAX << 10 << "请输入不小于5的整数";
    QTest::newRow("at the minimum") << "5" << false << 5LL << none << INT_MAX << 10 << pass;
    QTest::newRow("above a range")
        << "101" << false << 5LL << 100LL << INT_MAX << 10 << "请输入介于5与100之间的整数";
    QTest::newRow("inside a range") << "100" << false << 5LL << 100LL << INT_MAX << 10 << pass;
    QTest::newRow("negative limits are written with a minus")
        << "-20" << false << -10LL << -1LL << INT_MAX << 10 << "请输入介于-10与-1之间的整数";
    QTest::newRow("no range at all") << "123456" << false << none << none << INT_MAX << 10 << pass;
    // Twelve digits break both the maximum of 100 and the length of 10; the range message wins.
    QTest::newRow("range before length")
        << "123456789012" << false << none << 100LL << INT_MAX << 10 << "请输入不大于100的整数";
    // The line shows 13 characters, but only the 10 digits are measured.
    QTest::newRow("digits are measured without separators")
        << "1234567890" << false << none << initialMax << INT_MAX << 10 << pass;
    QTest::newRow("both length limits")
        << "12" << false << none << initialMax << 3 << 10 << "请输入长度在3与10个字符之间的字符串";
    QTest::newRow("minimum length only")
        << "12" << false << none << initialMax << 3 << INT_MAX << "请输入长度不小于3个字符的字符串";
    // Twenty nines fit no qlonglong, so the sign alone decides on which side of a limit the number
    // lies.
    QTest::newRow("beyond 64 bits is above a maximum")
        << beyond << false << none << 100LL << INT_MAX << INT_MAX << "请输入不大于100的整数";
    QTest::newRow("beyond 64 bits, negative, is below a minimum")
        << "-" + beyond << false << 0LL << none << INT_MAX << INT_MAX << "请输入不小于0的整数";
    QTest::newRow("beyond 64 bits leaves a range")
        << beyond << false << 0LL << 100LL << INT_MAX << INT_MAX << "请输入介于0与100之间的整数";
    // The number does lie above the minimum, but it cannot be returned as a 64-bit value. With no
    // maximum to name, it is reported as no integer.
    QTest::newRow("beyond 64 bits, positive, with only a minimum is no integer")
        << beyond << false << 5LL << none << INT_MAX << INT_MAX << "请输入整数!";
    QTest::newRow("beyond 64 bits without range is no integer, before the length rule")
        << beyond << false << none << none << INT_MAX << 10 << "请输入整数!";
}

void TestIntegerEdit::checkErrors()
{
    QFETCH(QString, text);
    QFETCH(bool, isEmpty);
    QFETCH(qlonglong, minNum);
    QFETCH(qlonglong, maxNum);
    QFETCH(int, minSize);
    QFETCH(int, maxSize);
    QFETCH(QString, message);

    // The limits follow the text on purpose: checkErrors() has to use the limits in force when it
    // is called, not those present when the text was set.
    m_edit->setText(text);
    m_edit->setIsEmpty(isEmpty);
    m_edit->setMinNum(minNum);
    m_edit->setMaxNum(maxNum);
    m_edit->setMinSize(minSize);
    m_edit->setMaxSize(maxSize);
    QCOMPARE(m_edit->checkErrors(), !message.isEmpty());
    QCOMPARE(m_edit->getError(), message);
}

void TestIntegerEdit::hostPatternMatchesTheWholeText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("typed"); // what typing the text key by key leaves

    QTest::newRow("up to three digits") << "[0-9]{1,3}"
                                        << "123" << true << "123";
    QTest::newRow("a fourth digit breaks it") << "[0-9]{1,3}"
                                              << "1234" << false << "123";
    // A lone minus may be typed although the pattern has no place for it. The 1 then makes "-1",
    // which fails the pattern, so only the minus remains.
    QTest::newRow("no minus in the pattern") << "[0-9]{1,3}"
                                             << "-12" << false << "-";
    QTest::newRow("either branch whole") << "1|23"
                                         << "1" << true << "1";
    // The alternation has to be anchored as a unit. A plain ^1|23$ would accept "123", because its
    // first branch needs only a leading 1.
    QTest::newRow("two branches together are no match") << "1|23"
                                                        << "123" << false << "1";
}

// A host's pattern describes the whole number, when it is checked and while it is typed.
void TestIntegerEdit::hostPatternMatchesTheWholeText()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, typed);
    m_edit->setRegExp(pattern);
    m_edit->setToThousands(false);
    m_edit->setText(text);
    QCOMPARE(m_edit->checkErrors(), !valid);
    QCOMPARE(m_edit->getError(), valid ? QString() : QStringLiteral("请输入整数!"));

    // Emptied so that the keys build the text from nothing instead of being appended to the text
    // set above.
    m_edit->setText(QString());
    QTest::keyClicks(m_edit->getLineEdit(), text);
    QCOMPARE(m_edit->getText(), typed);
}

void TestIntegerEdit::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<qlonglong>("longValue");

    QTest::newRow("grouped") << "1,234" << 1234 << 1234LL;
    QTest::newRow("empty") << "" << 0 << 0LL;
    QTest::newRow("minus alone") << "-" << 0 << 0LL;
    QTest::newRow("smallest int") << "-2147483648" << INT_MIN << -2147483648LL;
    // A value too large for int gives 0 from getInt() rather than a truncated number, while
    // getLongLong() still returns it.
    QTest::newRow("beyond int") << "3000000000" << 0 << 3000000000LL;
    // Out of range reads as 0, just like an empty text, so a caller needs checkErrors() to tell
    // these cases from a real zero.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << 0 << 0LL;
}

void TestIntegerEdit::values()
{
    QFETCH(QString, text);
    QFETCH(int, intValue);
    QFETCH(qlonglong, longValue);

    m_edit->setText(text);
    QCOMPARE(m_edit->getInt(), intValue);
    QCOMPARE(m_edit->getLongLong(), longValue);
}

void TestIntegerEdit::valuesBeyond64Bits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typedIn");
    QTest::addColumn<qlonglong>("minNum");
    QTest::addColumn<qlonglong>("maxNum");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qlonglong>("longValue");

    const qlonglong none = LLONG_MAX;
    const QString pass;
    const QString notInteger = QStringLiteral("请输入整数!");
    // Typing applies no lower bound, so a negative number of this size can be entered key by key;
    // only the check rejects it.
    QTest::newRow("twenty nines, negative, no minimum")
        << "-99999999999999999999" << true << none << none << notInteger << 0LL;
    QTest::newRow("one below the 64-bit minimum")
        << "-9223372036854775809" << true << none << none << notInteger << 0LL;
    QTest::newRow("the 64-bit minimum itself")
        << "-9223372036854775808" << true << none << none << pass << qlonglong(LLONG_MIN);
    // Zeros behind a minus stay in the text, unlike those of "007", since the test expects
    // getText() to return the text unchanged. They add nothing to the value, so the number still
    // converts to -1 despite its length.
    QTest::newRow("leading zeros do not count")
        << "-00000000000000000000001" << true << none << none << pass << -1LL;
    QTest::newRow("a minimum names its limit")
        << "-99999999999999999999" << true << -5LL << none << "请输入不小于-5的整数" << 0LL;
    QTest::newRow("a range names its limits")
        << "-99999999999999999999" << true << -5LL << 5LL << "请输入介于-5与5之间的整数" << 0LL;
    QTest::newRow("the 64-bit maximum typed")
        << "9223372036854775807" << true << none << none << pass << qlonglong(LLONG_MAX);
    // Set and not typed: even with LLONG_MAX as the maximum, typing refuses the digit that goes
    // beyond 64 bits.
    QTest::newRow("one above the 64-bit maximum, set, no maximum")
        << "9223372036854775808" << false << none << none << notInteger << 0LL;
    QTest::newRow("one above the 64-bit maximum, set, with a minimum only")
        << "9223372036854775808" << false << 0LL << none << notInteger << 0LL;
    QTest::newRow("a maximum names its limit")
        << "9223372036854775808" << false << none << 100LL << "请输入不大于100的整数" << 0LL;
}

void TestIntegerEdit::valuesBeyond64Bits()
{
    QFETCH(QString, text);
    QFETCH(bool, typedIn);
    QFETCH(qlonglong, minNum);
    QFETCH(qlonglong, maxNum);
    QFETCH(QString, message);
    QFETCH(qlonglong, longValue);

    // The initial maximum would stop 9223372036854775807 at its tenth digit, and the length limit
    // of 10 would fail rows that are expected to pass. The limits of the row follow once the text
    // is in.
    m_edit->setMaxNum(LLONG_MAX);
    m_edit->setMaxSize(INT_MAX);
    if (typedIn)
        QTest::keyClicks(m_edit->getLineEdit(), text);
    else
        m_edit->setText(text);
    // Makes sure the whole text arrived, so that the checks below do not judge a shortened number.
    QCOMPARE(m_edit->getText(), text);
    m_edit->setMinNum(minNum);
    m_edit->setMaxNum(maxNum);
    QCOMPARE(m_edit->checkErrors(), !message.isEmpty());
    QCOMPARE(m_edit->getError(), message);
    QCOMPARE(m_edit->getLongLong(), longValue);
}

void TestIntegerEdit::entryReading_data()
{
    // The text as the edit left it, with cursor as the position in it; accepted is the grouped
    // text before the edit, and selected the number of its characters that were selected.
    QTest::addColumn<QString>("typedText");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // The expected cursor in the regrouped text, which can differ from the one passed in.
    QTest::addColumn<int>("place");
    // Refused alone means the text broke the pattern; together with aboveMax it means the maximum
    // was exceeded. In both cases value and shown return to the accepted text.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("aboveMax");

    QTest::newRow("separators of a typed text go") << "1,2345" << 6 << "1,234" << 0 << "12345"
                                                   << "12,345" << 6 << false << false;
    QTest::newRow("one separator removed takes the digit before it")
        << "1234,567" << 1 << "1,234,567" << 0 << "234567"
        << "234,567" << 0 << false << false;
    // Only the loss of a single separator is read as Backspace or Delete on it. Here the digits
    // are unchanged and two separators are missing, so the number stays as it was.
    QTest::newRow("two separators gone at once take nothing with them")
        << "1234567" << 0 << "1,234,567" << 0 << "1234567"
        << "1,234,567" << 0 << false << false;
    // There is one separator fewer than before and the digits are the same, yet "1234,5678" is not
    // "12,345,678" with one character removed. Counting separators alone would wrongly take a
    // digit.
    QTest::newRow("a moved separator takes nothing with it")
        << "1234,5678" << 9 << "12,345,678" << 0 << "12345678"
        << "12,345,678" << 10 << false << false;
    // The selected "2," is replaced by "2". The result looks like a deleted separator, and only
    // the selection of two characters shows that something was typed.
    QTest::newRow("a separator and a digit replaced by that digit take nothing more")
        << "12345" << 2 << "12,345" << 2 << "12345"
        << "12,345" << 3 << false << false;
    // With one character selected, the selection was the separator itself, so this is treated like
    // the key without a selection.
    QTest::newRow("a lone selected separator deleted takes the digit before it")
        << "1234" << 1 << "1,234" << 1 << "234"
        << "234" << 0 << false << false;
    QTest::newRow("pattern break brings the previous value back") << "12a" << 3 << "12" << 0 << "12"
                                                                  << "12" << 2 << true << false;
    QTest::newRow("leading zero left by a deletion goes") << ",034" << 0 << "1,034" << 0 << "34"
                                                          << "34" << 0 << false << false;
    // Two rules in turn: the removed separator takes the 1, and the 0 that then leads 034567 is
    // dropped.
    QTest::newRow("separator deletion leaving a leading zero")
        << "1034,567" << 1 << "1,034,567" << 0 << "34567"
        << "34,567" << 0 << false << false;
    QTest::newRow("deletion above the maximum is kept")
        << "3,000,000,000" << 0 << "-3,000,000,000" << 0 << "3000000000"
        << "3,000,000,000" << 0 << false << false;
    QTest::newRow("above the maximum")
        << "2,147,483,6470" << 14 << "2,147,483,647" << 0 << "2147483647"
        << "2,147,483,647" << 13 << true << true;
    // The text shrinks from 17 to 10 characters, but all 17 were selected, so the ten nines are
    // new input. Going by length alone would let them past the maximum as a deletion.
    QTest::newRow("a shorter paste over a selection is no deletion: the maximum holds")
        << "9999999999" << 10 << "1,234,567,890,123" << 17 << "1234567890123"
        << "1,234,567,890,123" << 17 << true << true;
    // The cursor behind the third digit moves from 3 to 4 because the regrouped text has a
    // separator in front of it.
    QTest::newRow("full-width digits read as ASCII, the cursor kept")
        << QString::fromUtf8("1２３4") << 3 << "14" << 0 << "1234"
        << "1,234" << 4 << false << false;
    QTest::newRow("full-width minus") << QString::fromUtf8("－５") << 2 << "" << 0 << "-5"
                                      << "-5" << 2 << false << false;
    QTest::newRow("Arabic-Indic digit refused")
        << QString::fromUtf8("12٣") << 3 << "12" << 0 << "12"
        << "12" << 2 << true << false;
}

void TestIntegerEdit::entryReading()
{
    QFETCH(QString, typedText);
    QFETCH(int, cursor);
    QFETCH(QString, accepted);
    QFETCH(int, selected);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(int, place);
    QFETCH(bool, refused);
    QFETCH(bool, aboveMax);

    // Called directly, without a widget, so that edits such as two separators vanishing at once
    // can be given as plain arguments. The maximum is the same 2147483647 for every row.
    const zuvaluation::detail::IntegerEntry entry =
        zuvaluation::detail::readIntegerEntry(typedText, cursor, accepted, selected, true,
                                              QStringLiteral("^-?\\d+$"), 2147483647, true);
    QCOMPARE(entry.value, value);
    QCOMPARE(entry.shown, shown);
    QCOMPARE(entry.cursor, place);
    QCOMPARE(entry.refused, refused);
    QCOMPARE(entry.aboveMax, aboveMax);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below; without it the test would not link.
QTEST_MAIN(TestIntegerEdit)
#include "tst_integeredit.moc"
