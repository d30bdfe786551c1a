// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"
#include "UserEdits.h"

#include <zuvaluation/CIntegerEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QClipboard>
#include <QRandomGenerator>
#include <QRegExp>
#include <QtTest>

#include <climits>
#include <memory>

using zuvaluation::CIntegerEdit;
using zuvaluation::CRegExpBaseEdit;

// Thousands of random user edits on the integer input: typing, Backspace and Delete, selections
// (many across separators) replaced, deleted, cut or pasted over, full-width and other
// non-ASCII digits. After every one the kept value must be the digits shown, and the outcome
// must be the one a plain reference of the typing rule gives.
class TestIntegerRandomEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slots in the order declared, so the reference is checked on known cases
    // before the random run relies on it. A slot ending in _data fills the rows for the slot of
    // the same name.
    void referenceAgreesWithTheRule_data();
    void referenceAgreesWithTheRule();
    void randomEditsKeepTheFormsInStep_data();
    void randomEditsKeepTheFormsInStep();
};

namespace {

/// One edit by the user on the shown text: the selection [start, end) (start == end for a bare
/// cursor) replaced by `inserted`, or Backspace / Delete (also on a selection, and cut).
struct UserEdit
{
    // Kind says only which way the text goes: a cut is recorded as Delete on its selection, a
    // paste as Insert of the clipboard text.
    enum Kind { Insert, Backspace, Delete };
    Kind kind = Insert;
    int start = 0;
    int end = 0;
    QString inserted;
};

/// What the integer input is to show after an edit.
struct Outcome
{
    bool changed = true; ///< false when the line edit had nothing to change
    QString shown;
    int cursor = 0;
    // Set only when the maximum refuses the edit; a character that is no digit is refused without
    // a tip.
    bool tip = false;
};

// Groups from the right: a comma goes in front of a digit when the number of digits still to come,
// itself included, is a multiple of three. For -1234 the minus is set aside, at i = 1 three digits
// remain, and -1,234 comes back. An empty value and a lone minus pass through unchanged.
QString grouped(const QString& value, bool grouping)
{
    if (!grouping)
        return value;
    QString digits = value;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return negative ? QLatin1Char('-') + out : out;
}

/// The integer typing rule stated plainly, from the edit the user made rather than from the
/// texts before and after it.
Outcome reference(const QString& shown, const UserEdit& edit, bool grouping, qlonglong maxNum)
{
    // What the line edit makes of the keys.
    QString text = shown;
    int cursor = edit.start;
    int removedAt = -1;
    int removed = 0;
    // With start == end the replaced length is 0, so a plain insertion and typing over a selection
    // share this branch.
    if (edit.kind == UserEdit::Insert) {
        text.replace(edit.start, edit.end - edit.start, edit.inserted);
        cursor = edit.start + edit.inserted.size();
    } else if (edit.start < edit.end) {
        // A selection goes as a whole whichever key removes it, so this case must come before the
        // two for a bare cursor.
        removedAt = edit.start;
        removed = edit.end - edit.start;
    } else if (edit.kind == UserEdit::Backspace && edit.start > 0) {
        removedAt = edit.start - 1;
        removed = 1;
    } else if (edit.kind == UserEdit::Delete && edit.start < shown.size()) {
        removedAt = edit.start;
        removed = 1;
    } else {
        // Backspace at the very front or Delete at the very end: the text stays, and the caller
        // then leaves the cursor out of its comparison.
        return Outcome{false, shown, edit.start, false};
    }
    if (removed > 0) {
        text.remove(removedAt, removed);
        cursor = removedAt;
    }

    // Full-width digits and minus are their ASCII selves.
    for (QChar& c : text) {
        // Each full-width character is swapped for one ASCII character, so cursor and removedAt
        // keep their meaning. U+FF15 is 5 above U+FF10 and becomes '5'. Arabic-Indic and
        // Devanagari digits stay as they are and fail the pattern further down.
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QLatin1Char(char('0' + c.unicode() - 0xFF10));
        else if (c.unicode() == 0xFF0D)
            c = QLatin1Char('-');
    }
    // A lone separator deleted deletes the digit in front of it.
    if (grouping && removed == 1 && shown.at(removedAt) == QLatin1Char(',') && removedAt > 0) {
        // Taking only the comma would change nothing, as regrouping puts it back. Backspace at 2
        // in 1,234,567 first leaves 1234,567 with the cursor at 1; the 1 then goes too, which
        // gives 234,567 and cursor 0. The look-up uses the old text because the comma is already
        // gone from the new one.
        text.remove(removedAt - 1, 1);
        --cursor;
    }
    // Dropping the commas loses the side of a separator on which the cursor stood, so it is noted
    // here for the final placing.
    const bool beforeSeparator = cursor < text.size() && text.at(cursor) == QLatin1Char(',');
    // Regrouping moves the commas about, so the cursor is carried over as a count of value
    // characters, which does not depend on them.
    int before = 0; // characters of the value in front of the cursor
    QString value;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(','))
            continue;
        value += text.at(i);
        if (i < cursor)
            ++before;
    }

    const QString previous = QString(shown).remove(QLatin1Char(','));
    // A refused insertion leaves the cursor at the end of the old selection, which for a bare
    // cursor is where it already was.
    const Outcome refused{true, shown, edit.kind == UserEdit::Insert ? edit.end : edit.start,
                          false};
    static const QRegExp integer(QStringLiteral("^-?[0-9]+$"));
    // Empty and a lone minus are let through as stages on the way to a number. A minus anywhere
    // but in front fails the pattern, and so does a second one.
    if (!value.isEmpty() && value != QLatin1String("-") && !integer.exactMatch(value))
        return refused;
    // Leading zeros go one at a time until none is left or the value is a single 0: 0056 becomes
    // 56, 000 becomes 0. Each one dropped pulls the cursor count back, but not below 0. Zeros
    // behind a minus stay, since the value then starts with the minus.
    while (value != QLatin1String("0") && value.startsWith(QLatin1Char('0'))) {
        value.remove(0, 1);
        before = std::max(0, before - 1);
    }
    // Only insertions are held to the maximum. Deleting the minus of -5 under a maximum of 0
    // therefore leaves 5, with no tip.
    if (edit.kind == UserEdit::Insert) {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        // When the conversion fails, the value is either an integer beyond 64 bits, too large
        // unless negative, or empty or a lone minus, which counts as 0. This is why a maximum of
        // LLONG_MAX can still refuse an edit.
        const bool tooLarge =
            ok ? number > maxNum
               : (integer.exactMatch(value) ? !value.startsWith(QLatin1Char('-')) : 0 > maxNum);
        if (tooLarge)
            return Outcome{true, shown, refused.cursor, true};
    }

    Outcome outcome;
    outcome.shown = grouped(value, grouping);
    int place = 0;
    // Walks the new text until `before` value characters are passed, and so stops right behind the
    // last of them, in front of a separator if one follows.
    for (int seen = 0; place < outcome.shown.size() && seen < before; ++place) {
        if (outcome.shown.at(place) != QLatin1Char(','))
            ++seen;
    }
    // The two sides of a separator have the same count, so the noted side decides. Deleting
    // ',234,' from 1,234,567 gives 1,567 with a count of 1, and the cursor steps from 1 to 2. A 5
    // typed at 1 in 1,234 stood before the comma, so in 15,234 it stays at 2.
    if (!beforeSeparator && before > 0 && place < outcome.shown.size()
        && outcome.shown.at(place) == QLatin1Char(','))
        ++place;
    outcome.cursor = place;
    return outcome;
}

// Typed one key at a time: ASCII, full-width digits and minus, an Arabic-Indic and a Devanagari
// digit, a separator, a letter and a blank.
const QString kTypedCharacters =
    QStringLiteral("0123456789000-,a ") + QString::fromUtf8("０１２３４５６７８９－٣५");

// One to seven characters, as the upper bound is excluded. The pool mixes separators, minuses, a
// letter and foreign digits in, so pastes can be kept, refused or regrouped.
QString randomPiece(QRandomGenerator& random)
{
    const QString pool = QStringLiteral("0123456789,-x") + QString::fromUtf8("０５９－٣");
    QString piece;
    const int length = random.bounded(1, 8);
    for (int i = 0; i < length; ++i)
        piece += pool.at(random.bounded(pool.size()));
    return piece;
}

/// A selection of at least one character, more often than not across a separator.
void selectSome(WQ::CLineEdit* line, QRandomGenerator& random)
{
    // The text must not be empty, because the plain branch draws a start below its size; the
    // caller sees to that.
    const QString text = line->text();
    const int comma = text.indexOf(QLatin1Char(','), random.bounded(text.size() + 1));
    if (comma > 0 && random.bounded(3) > 0) {
        // The start lies at most three characters before the comma and the length is at least
        // comma - start + 1, so the comma is always inside. For 1,234 and start 0 the length is 2
        // to 5.
        const int start = random.bounded(std::max(0, comma - 3), comma + 1);
        line->setSelection(start, random.bounded(comma - start + 1, text.size() - start + 1));
    } else {
        const int start = random.bounded(text.size());
        line->setSelection(start, random.bounded(1, text.size() - start + 1));
    }
}

} // namespace

void TestIntegerRandomEdits::referenceAgreesWithTheRule_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");

    // The reference is itself checked on the cases the rule states outright.
    QTest::newRow("1, 2, 3, 4 is grouped") << "123" << int(UserEdit::Insert) << 3 << 3 << "4"
                                           << "1,234" << 5;
    QTest::newRow("Backspace on the first separator")
        << "1,234,567" << int(UserEdit::Backspace) << 2 << 2 << ""
        << "234,567" << 0;
    QTest::newRow("letter refused, cursor back")
        << "1,234" << int(UserEdit::Insert) << 2 << 2 << "x"
        << "1,234" << 2;
    // The text becomes 05 with a count of 1; dropping the zero brings the count to 0, so the
    // cursor ends in front of the 5.
    QTest::newRow("0 before 5") << "5" << int(UserEdit::Insert) << 0 << 0 << "0"
                                << "5" << 0;
    // 1945 with two characters before the cursor: in 1,945 the walk passes 1, the comma and 9, and
    // stops at 3.
    QTest::newRow("'2,3' replaced by 9") << "12,345" << int(UserEdit::Insert) << 1 << 4 << "9"
                                         << "1,945" << 3;
    QTest::newRow("'4,5' deleted") << "1,234,567" << int(UserEdit::Delete) << 4 << 7 << ""
                                   << "12,367" << 4;
}

void TestIntegerRandomEdits::referenceAgreesWithTheRule()
{
    QFETCH(QString, shown);
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, cursor);

    const Outcome outcome =
        reference(shown, UserEdit{UserEdit::Kind(kind), start, end, inserted}, true, INT_MAX);
    QCOMPARE(outcome.shown, after);
    QCOMPARE(outcome.cursor, cursor);
}

void TestIntegerRandomEdits::randomEditsKeepTheFormsInStep_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<qlonglong>("maxNum");

    // Fixed seeds make a row repeat the same draws on every run, so a failing step can be reached
    // again.
    QTest::newRow("grouped, initial maximum") << 20240105u << true << 2147483647LL;
    QTest::newRow("grouped, small maximum") << 7u << true << 99999LL;
    QTest::newRow("grouped, 64-bit maximum") << 4242u << true << qlonglong(LLONG_MAX);
    // Positive numbers cannot be typed or pasted here, though deleting a minus can still leave
    // one.
    QTest::newRow("grouped, maximum 0") << 99u << true << 0LL;
    QTest::newRow("ungrouped") << 1234u << false << 2147483647LL;
}

void TestIntegerRandomEdits::randomEditsKeepTheFormsInStep()
{
    QFETCH(quint32, seed);
    QFETCH(bool, grouping);
    QFETCH(qlonglong, maxNum);

    RecordingPanel panel;
    auto* edit = new CIntegerEdit(3, &panel, true);
    edit->setGeometry(0, 0, 320, 26);
    edit->setToThousands(grouping);
    edit->setMaxNum(maxNum);
    panel.resize(340, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    WQ::CLineEdit* line = edit->getLineEdit();
    // Through the base type getText has to give the shown text with its separators, through
    // CIntegerEdit the bare digits. The loop checks both, so the type of the pointer matters.
    const CRegExpBaseEdit* base = edit;
    const QRegExp integer(QStringLiteral("^-?[0-9]+$"));
    QRandomGenerator random(seed);
    int changedPastes = 0;
    int refusals = 0;
    int spanningSelections = 0;
    int fullWidthKept = 0;

    // Steps build on the text the previous one left; nothing is reset in between, so a failure can
    // depend on the whole run before it.
    for (int step = 0; step < 4000; ++step) {
        const QString shownBefore = line->text();
        const int size = shownBefore.size();
        const QString before = edit->getText();
        // The count keeps growing over the run, so the tips of one step are found as a difference.
        const int tipsBefore = WQ::CMessageTip::shownCount();
        QString action;
        bool modelled = true; // undo has no reference
        const int choice = random.bounded(10);
        if (choice >= 5 && choice <= 7 && size > 0)
            selectSome(line, random);
        else
            line->setCursorPosition(random.bounded(size + 1));
        UserEdit user;
        // Read back from the line edit before any key is sent, since the key changes both. Without
        // a selection the selected text is empty and end equals start.
        user.start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        user.end = user.start + line->selectedText().size();
        if (line->selectedText().contains(QLatin1Char(',')))
            ++spanningSelections;

        switch (choice) {
        case 0:
        case 1:
        case 2:
        case 5: {
            const QChar c = kTypedCharacters.at(random.bounded(kTypedCharacters.size()));
            user.inserted = QString(c);
            usertest::typeText(line, user.inserted);
            action = QStringLiteral("type '%1'").arg(c);
            break;
        }
        case 3:
            user.kind = UserEdit::Backspace;
            QTest::keyClick(line, Qt::Key_Backspace);
            action = QStringLiteral("Backspace");
            break;
        case 4:
            user.kind = UserEdit::Delete;
            QTest::keyClick(line, Qt::Key_Delete);
            action = QStringLiteral("Delete");
            break;
        case 6:
            // With no selection there is nothing to cut, so the step falls through and pastes
            // instead.
            if (user.start < user.end && random.bounded(2)) {
                user.kind = UserEdit::Delete;
                QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
                action = QStringLiteral("cut");
                break;
            }
            Q_FALLTHROUGH();
        case 7: {
            user.inserted = randomPiece(random);
            QGuiApplication::clipboard()->setText(user.inserted);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            if (line->text() != shownBefore)
                ++changedPastes;
            action = QStringLiteral("paste '%1'").arg(user.inserted);
            break;
        }
        default:
            if (random.bounded(4) == 0) {
                line->selectAll();
                // selectAll came after the selection was read, so the edit is recorded anew. On an
                // empty text it spans nothing and the reference reports no change.
                user = UserEdit{UserEdit::Backspace, 0, size, QString()};
                QTest::keyClick(line, Qt::Key_Backspace);
                action = QStringLiteral("clear");
            } else {
                // What undo brings back depends on the line edit's history, which the reference
                // does not have. The checks on the kept value below still apply.
                modelled = false;
                QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
                action = QStringLiteral("undo");
            }
            break;
        }

        const QString context = QStringLiteral("step %1, '%2' [%3, %4), %5, shown '%6'")
                                    .arg(step)
                                    .arg(shownBefore)
                                    .arg(user.start)
                                    .arg(user.end)
                                    .arg(action, line->text());
        const QByteArray where = context.toUtf8();
        // The value kept is the digits shown, in every form the edit hands out.
        const QString value = edit->getText();
        QVERIFY2(value == QString(line->text()).remove(QLatin1Char(',')), where.constData());
        QVERIFY2(line->text() == base->getText(), where.constData());
        QVERIFY2(edit->getOrigText() == value, where.constData());
        QVERIFY2(value.isEmpty() || value == QLatin1String("-") || integer.exactMatch(value),
                 where.constData());
        // Up to 18 characters always fit a 64-bit integer; longer ones may not, so their number is
        // not compared here.
        if (integer.exactMatch(value) && value.size() < 19)
            QVERIFY2(edit->getLongLong() == value.toLongLong(), where.constData());
        QVERIFY2(line->cursorPosition() >= 0 && line->cursorPosition() <= line->text().size(),
                 where.constData());
        if (grouping)
            QVERIFY2(line->text() == edit->numberToThousands(value, 0), where.constData());
        else
            QVERIFY2(!line->text().contains(QLatin1Char(',')), where.constData());
        // A refusal shows exactly one tip and leaves the value as it was.
        const int tips = WQ::CMessageTip::shownCount() - tipsBefore;
        QVERIFY2(tips == 0 || (tips == 1 && value == before), where.constData());
        refusals += tips;
        if (user.inserted.contains(QChar(0xFF10 + 5)) && line->text() != shownBefore)
            ++fullWidthKept;

        if (!modelled)
            continue;
        const Outcome expected = reference(shownBefore, user, grouping, maxNum);
        const QByteArray wanted =
            (context
             + QStringLiteral(", expected '%1' at %2").arg(expected.shown).arg(expected.cursor))
                .toUtf8();
        QVERIFY2(line->text() == expected.shown, wanted.constData());
        // When nothing could change, only the text and the absence of a tip are compared.
        if (expected.changed)
            QVERIFY2(line->cursorPosition() == expected.cursor, wanted.constData());
        QVERIFY2(tips == (expected.tip ? 1 : 0), wanted.constData());
    }
    // The run must have reached the paths it is meant to exercise.
    QVERIFY(changedPastes > 0);
    // Ungrouped text has no separators, and a small maximum keeps positive numbers too short for
    // them, so those rows are exempt.
    if (grouping && maxNum > 1000)
        QVERIFY(spanningSelections > 100);
    if (maxNum > 0)
        QVERIFY(fullWidthKept > 0);
    // At LLONG_MAX only a number beyond 64 bits is refused, which random edits need not reach.
    if (maxNum < LLONG_MAX)
        QVERIFY(refusals > 0);
}

// Q_OBJECT in a .cpp file needs the moc output included at the end, after the class is complete.
QTEST_MAIN(TestIntegerRandomEdits)
#include "tst_integerrandomedits.moc"
