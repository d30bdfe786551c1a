// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"
#include "UserEdits.h"

#include "input/CodeClock.h"
#include <zuvaluation/CCodeEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QClipboard>
#include <QtTest>

#include <climits>
#include <memory>

using zuvaluation::CCodeEdit;
using zuvaluation::CRegExpBaseEdit;

namespace {

// The time lives in a global because setCodeClock() is given a plain function, which cannot carry
// a value of its own.
QDateTime g_fixedNow;

QDateTime fixedNow()
{
    return g_fixedNow;
}

/// Points the code input at a fixed clock for as long as it lives.
struct FixedClock
{
    // The time is stored before the clock is switched over, so there is no moment at which the
    // code input could read an old one.
    explicit FixedClock(const QDateTime& now)
    {
        g_fixedNow = now;
        zuvaluation::detail::setCodeClock(&fixedNow);
    }
    // Runs also when a failing QCOMPARE returns early, so the fixed time does not leak into the
    // tests that follow. The object therefore has to be a named local that lives to the end of the
    // test.
    ~FixedClock() { zuvaluation::detail::setCodeClock(nullptr); }
    // A copy would take the clock away when it is destroyed, while the first object still counts
    // on it. For the same reason two of these must not overlap.
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

} // namespace

// Every data row gets its own panel and edit from init(). The tests use the edit as a host and a
// user would: setText() and init() set the code that later changes are measured against, keys and
// pastes go to the inner line edit.
class TestCodeEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void checkErrors_data();
    void checkErrors();
    void hostPatternMatchesTheWholeText_data();
    void hostPatternMatchesTheWholeText();
    void disabledEditPasses();
    void codeChange_data();
    void codeChange();
    void getInitText_data();
    void getInitText();
    void initPutsTheProposedCode();
    void initWithEmptyPrefixEmpties();
    void typedCharactersAreReported();
    void overlongEntryIsRefusedOnce();
    void overMaximumOneKeyOneTip_data();
    void overMaximumOneKeyOneTip();
    void noMaximumCutsNothing();

private:
    // Replaced by init() for each row together with m_edit, which is not deleted by this class.
    std::unique_ptr<RecordingPanel> m_panel;
    CCodeEdit* m_edit = nullptr;
};

void TestCodeEdit::init()
{
    // Several tests compare the exact number of tips shown, so the shared record has to start from
    // nothing.
    WQ::CMessageTip::resetRecord();
    m_panel = std::make_unique<RecordingPanel>();
    m_edit = new CCodeEdit(11, m_panel.get(), false);
    m_edit->setGeometry(10, 10, 300, 26);
    m_panel->resize(400, 60);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

// The last rows matter for their order: length is judged before format, and the rule against
// Chinese characters before the format rule. INT_MAX as minSize means that there is no minimum, so
// a short code passes with it.
void TestCodeEdit::checkErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isEmpty");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<QString>("message");

    const QString pass;
    const QString format = QStringLiteral("请输入正确格式的字符串!");
    QTest::newRow("letters, digits and underscore") << "Ab_09" << false << true << INT_MAX << pass;
    QTest::newRow("blanks around are trimmed") << "  AB12 " << false << true << INT_MAX << pass;
    QTest::newRow("space inside") << "AB 12" << false << true << INT_MAX << format;
    QTest::newRow("hyphen") << "AB-12" << false << true << INT_MAX << format;
    QTest::newRow("Chinese character") << "代码1" << false << true << INT_MAX << format;
    // The same text gets the format message in the row above, where Chinese characters are
    // permitted. With them forbidden, the user hears the more exact reason.
    QTest::newRow("no-Chinese rule comes first")
        << "代码1" << false << false << INT_MAX << "不能包含中文!";
    // This Ａ looks like a letter but is not one of the plain ones the pattern accepts. The code
    // edit does not convert it, unlike the amount input with its full-width digits.
    QTest::newRow("full-width letter") << "ＡB" << false << true << INT_MAX << format;
    QTest::newRow("empty refused by the base") << "" << false << true << INT_MAX << "数据不可为空!";
    QTest::newRow("empty allowed passes the format rule") << "" << true << true << INT_MAX << pass;
    // "A-" breaks two rules, having two characters where three are required and a hyphen besides.
    // One message is given, and it names both length limits.
    QTest::newRow("length rule comes first")
        << "A-" << false << true << 3 << "请输入长度在3与50个字符之间的字符串";
}

void TestCodeEdit::checkErrors()
{
    QFETCH(QString, text);
    QFETCH(bool, isEmpty);
    QFETCH(bool, chinese);
    QFETCH(int, minSize);
    QFETCH(QString, message);

    m_edit->setText(text);
    m_edit->setIsEmpty(isEmpty);
    m_edit->setChinese(chinese);
    m_edit->setMinSize(minSize);
    QCOMPARE(m_edit->checkErrors(), !message.isEmpty());
    QCOMPARE(m_edit->getError(), message);
}

void TestCodeEdit::hostPatternMatchesTheWholeText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("all of it") << "[A-Z]+"
                               << "ABC" << true;
    QTest::newRow("a match inside is not enough") << "[A-Z]+"
                                                  << "aBC" << false;
    QTest::newRow("a match at the start is not enough") << "[A-Z]+"
                                                        << "AB1" << false;
    QTest::newRow("a match at the end is not enough") << "[A-Z]+"
                                                      << "1AB" << false;
    // The first two digits alone would satisfy the pattern, so a search would find a match. The
    // third one has to make it fail.
    QTest::newRow("a counted pattern, too long") << "[0-9]{2}"
                                                 << "123" << false;
    QTest::newRow("a counted pattern, exactly") << "[0-9]{2}"
                                                << "12" << true;
    // Anchoring by putting ^ and $ round the pattern would take "AB" from one branch and
    // the end from the other.
    QTest::newRow("either branch whole") << "AB|CD"
                                         << "CD" << true;
    QTest::newRow("two branches together are no match") << "AB|CD"
                                                        << "ABCD" << false;
    // A host that already anchors its pattern must get the same answer as one that does not.
    QTest::newRow("anchors of the host's own") << "^[A-Z]+$"
                                               << "ABC" << true;
}

// A host's pattern describes the whole code, as the built-in one does: a text that only
// contains a match is refused.
void TestCodeEdit::hostPatternMatchesTheWholeText()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    m_edit->setRegExp(pattern);
    m_edit->setText(text);
    QCOMPARE(m_edit->checkErrors(), !valid);
    QCOMPARE(m_edit->getError(), valid ? QString() : QStringLiteral("请输入正确格式的字符串!"));
}

// A disabled edit has nothing the user could correct, so neither the empty text nor one of the
// wrong format counts as an error. The text is not forgiven for good: the same "A B" is reported
// as soon as the edit is enabled again.
void TestCodeEdit::disabledEditPasses()
{
    m_edit->setEnabled(false);
    QCOMPARE(m_edit->checkErrors(), false);
    QCOMPARE(m_edit->getError(), QString());
    m_edit->setText("A B");
    QCOMPARE(m_edit->checkErrors(), false);

    m_edit->setEnabled(true);
    QVERIFY(m_edit->checkErrors());
    QCOMPARE(m_edit->getError(), QStringLiteral("请输入正确格式的字符串!"));
}

// Two ways back to the same text. Deleting is a further edit and undoing takes one back, but
// codeChange() may not tell them apart.
void TestCodeEdit::codeChange_data()
{
    QTest::addColumn<QTestEventList>("undo");

    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    QTestEventList undo;
    undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("deleted with Backspace") << backspace;
    QTest::newRow("undone with Ctrl+Z") << undo;
}

void TestCodeEdit::codeChange()
{
    QFETCH(QTestEventList, undo);

    m_edit->setText("AB12");
    // The text set by the host is the one codeChange() compares with. getOrigText() does not serve
    // as that reference: it moves along with typing, as typedCharactersAreReported() shows.
    QCOMPARE(m_edit->codeChange(), false);
    QCOMPARE(m_edit->getOrigText(), QStringLiteral("AB12"));
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_End);
    QTest::keyClicks(m_edit->getLineEdit(), "C");
    QCOMPARE(m_edit->getText(), QStringLiteral("AB12C"));
    QCOMPARE(m_edit->codeChange(), true);
    undo.simulate(m_edit->getLineEdit());
    QCOMPARE(m_edit->getText(), QStringLiteral("AB12"));
    // The result comes from comparing texts, not from a flag set at the first key, so restoring
    // the code by hand counts as no change.
    QCOMPARE(m_edit->codeChange(), false);
}

// A proposed code is the prefix, the date and the seconds since midnight, joined by underscores.
// 09:30:05 gives 9 * 3600 + 30 * 60 + 5 = 34205. The seconds are not filled up with zeros, so
// midnight is a single 0.
void TestCodeEdit::getInitText_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("code");

    const QDate day(2024, 1, 5);
    QTest::newRow("morning") << "A" << QDateTime(day, QTime(9, 30, 5)) << "A_20240105_34205";
    QTest::newRow("midnight") << "QS" << QDateTime(day, QTime(0, 0, 0)) << "QS_20240105_0";
    // Rounding 23:59:59.999 would give 86400, a second that does not exist on that day. The
    // fraction is dropped, which leaves 86399.
    QTest::newRow("last second of the day")
        << "QS" << QDateTime(day, QTime(23, 59, 59, 999)) << "QS_20240105_86399";
    QTest::newRow("milliseconds are cut")
        << "B" << QDateTime(QDate(2023, 12, 31), QTime(0, 1, 0, 700)) << "B_20231231_60";
    // Without a prefix there is no code at all, not one that starts with an underscore.
    QTest::newRow("empty prefix") << "" << QDateTime(day, QTime(9, 30, 5)) << "";
}

void TestCodeEdit::getInitText()
{
    QFETCH(QString, prefix);
    QFETCH(QDateTime, now);
    QFETCH(QString, code);

    // Without this the expected seconds would depend on the moment the test runs.
    FixedClock clock(now);
    QCOMPARE(CCodeEdit::getInitText(prefix), code);
}

void TestCodeEdit::initPutsTheProposedCode()
{
    FixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 30, 5)));
    m_edit->setText("OLD");
    m_edit->init("A");
    QCOMPARE(m_edit->getLineEdit()->text(), QStringLiteral("A_20240105_34205"));
    QCOMPARE(m_edit->getText(), QStringLiteral("A_20240105_34205"));
    QCOMPARE(m_edit->getOrigText(), QStringLiteral("A_20240105_34205"));
    // init() makes the proposed code the new reference, so the step from "OLD" is not taken for a
    // change by the user. The code also has to pass the edit's own format rule, which its
    // underscores do.
    QCOMPARE(m_edit->codeChange(), false);
    QCOMPARE(m_edit->checkErrors(), false);
}

void TestCodeEdit::initWithEmptyPrefixEmpties()
{
    m_edit->setText("AB12");
    // No fixed clock is needed, since an empty prefix gives an empty code at any time. The
    // reference moves to the empty text as well, so "AB12" is no longer what codeChange() compares
    // with.
    m_edit->init(QString());
    QCOMPARE(m_edit->getLineEdit()->text(), QString());
    QCOMPARE(m_edit->getText(), QString());
    QCOMPARE(m_edit->codeChange(), false);
}

void TestCodeEdit::typedCharactersAreReported()
{
    QSignalSpy changes(m_edit, &CRegExpBaseEdit::sigTextChange);
    // The hyphen breaks the format, but typing is not filtered by it and shows no tip. A code may
    // be wrong while it is being written; checkErrors() judges the result.
    QTest::keyClicks(m_edit->getLineEdit(), "A-1");
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("A-1"));
    QCOMPARE(m_edit->getOrigText(), QStringLiteral("A-1"));
    QCOMPARE(WQ::CMessageTip::shownCount(), 0);
}

void TestCodeEdit::overlongEntryIsRefusedOnce()
{
    // Exactly 50 characters, in two different halves. If the edit made room for a key by dropping
    // the last character, or let it in at position 10, the text would differ from this one.
    const QString full = QString(25, QLatin1Char('A')) + QString(25, QLatin1Char('_'));
    QTest::keyClicks(m_edit->getLineEdit(), full);
    QSignalSpy changes(m_edit, &CRegExpBaseEdit::sigTextChange);

    m_edit->getLineEdit()->setCursorPosition(10);
    QTest::keyClicks(m_edit->getLineEdit(), "Z");
    QCOMPARE(WQ::CMessageTip::shownCount(), 1);
    QCOMPARE(WQ::CMessageTip::lastTip().text, QStringLiteral("长度不能超过50个字符"));
    QCOMPARE(WQ::CMessageTip::lastTip().anchor.data(),
             static_cast<QWidget*>(m_edit->getLineEdit()));
    // The refused key is still reported once, with the unchanged text. A listener must not take
    // the signal as proof that the text is different.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), full);
    QCOMPARE(m_edit->getText(), full);
    QCOMPARE(m_edit->getOrigText(), full);
    QCOMPARE(m_edit->getLineEdit()->text(), full);
    // Putting the old text back would normally move the cursor to the end, so it has to be set
    // again to where the user was typing.
    QCOMPARE(m_edit->getLineEdit()->cursorPosition(), 10);

    // Each refused keystroke is refused on its own.
    QTest::keyClicks(m_edit->getLineEdit(), "YX");
    QCOMPARE(WQ::CMessageTip::shownCount(), 3);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(m_edit->getText(), full);
}

// The starting text has 60 characters, 10 over the maximum of 50. Steps that shorten it are
// allowed even while it stays too long, and those that lengthen it are refused as a whole.
void TestCodeEdit::overMaximumOneKeyOneTip_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("tips");
    QTest::addColumn<int>("changes");

    using namespace usertest;
    QTestEventList atEnd;
    atEnd.addKeyClick(Qt::Key_End);
    const QString none;
    QTest::newRow("Backspace shortens")
        << thenKey(atEnd, Qt::Key_Backspace) << none << 59 << 0 << 1;
    // Replacing three characters by one leaves 58. That is still above 50 but shorter than before,
    // so no tip appears; judging by the maximum alone would make such a text impossible to repair
    // step by step.
    QTest::newRow("three selected replaced by one")
        << thenType(selecting(4, 3), "_") << none << 58 << 0 << 1;
    QTest::newRow("a key at the end: one tip") << thenType(atEnd, "B") << none << 60 << 1 << 1;
    QTest::newRow("two keys: two tips") << thenType(atEnd, "BC") << none << 60 << 2 << 2;
    // One character out and three in would make 62. The paste is refused, not cut to fit, and the
    // selected character comes back, so 60 stay.
    QTest::newRow("a longer paste over a selection: one tip")
        << thenKey(selecting(4, 1), Qt::Key_V, Qt::ControlModifier) << "XYZ" << 60 << 1 << 1;
    // Cutting ten leaves exactly 50, and from there the ordinary limit applies to the next key.
    // Both steps are reported, but only the second shows a tip.
    QTest::newRow("cut to the maximum, then the next key refused")
        << thenType(thenKey(selecting(0, 10), Qt::Key_X, Qt::ControlModifier), "Q") << none << 50
        << 1 << 2;
}

void TestCodeEdit::overMaximumOneKeyOneTip()
{
    QFETCH(QTestEventList, events);
    QFETCH(QString, clipboard);
    QFETCH(int, kept);
    QFETCH(int, tips);
    QFETCH(int, changes);

    // 12 characters and 48 digits make the 60 that the rows count from.
    const QString legacy = QStringLiteral("LEGACY_CODE_") + QString(48, QLatin1Char('9'));
    // The limit is lifted so that the long code can be loaded, then set to 50. Lowering it does
    // not cut a text that is already there, which is the state these rows start from.
    m_edit->setMaxSize(INT_MAX);
    m_edit->setText(legacy);
    m_edit->setMaxSize(50);
    QGuiApplication::clipboard()->setText(clipboard);
    WQ::CMessageTip::resetRecord();
    QSignalSpy changed(m_edit, &CRegExpBaseEdit::sigTextChange);

    events.simulate(m_edit->getLineEdit());
    QCOMPARE(m_edit->getText().size(), kept);
    QCOMPARE(m_edit->getLineEdit()->text(), m_edit->getText());
    QCOMPARE(m_edit->getOrigText(), m_edit->getText());
    QCOMPARE(WQ::CMessageTip::shownCount(), tips);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(changed.last().at(0).toString(), m_edit->getText());
    // A refused entry leaves the loaded code as it was and so counts as no change, although a
    // signal was sent for it.
    QCOMPARE(m_edit->codeChange(), m_edit->getText() != legacy);
}

// QLineEdit by itself stops at 32767 characters. 40000 is above that, so both the host text and
// the paste would come out short if INT_MAX did not lift this built-in limit too.
void TestCodeEdit::noMaximumCutsNothing()
{
    m_edit->setMaxSize(INT_MAX);
    const QString code = QString(40000, QLatin1Char('C'));
    m_edit->setText(code);
    QCOMPARE(m_edit->getText(), code);
    QGuiApplication::clipboard()->setText(QString(40000, QLatin1Char('D')));
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_End);
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->getText().size(), 80000);
    QCOMPARE(m_edit->checkErrors(), false);
    QCOMPARE(WQ::CMessageTip::shownCount(), 0);
}

QTEST_MAIN(TestCodeEdit)
#include "tst_codeedit.moc"
