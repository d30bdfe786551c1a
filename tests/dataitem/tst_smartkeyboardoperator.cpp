// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The keyboard wizard operator: keys, commit, placement inside the screen and move tracking.

#include "WizardTestSupport.h"

#include "CSmartKeyboardOperator.h"
#include "CSmartKeyboardWidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>

using zuvaluation::CSmartKeyboardOperator;
using zuvaluation::CSmartKeyboardWidget;

namespace {

/// Records the key presses that reach it. Installed on the edit before the operator, it sees
/// what the operator lets through, as the data item edit's own filter does.
class KeyRecorder : public QObject
{
public:
    // Returning false lets each event travel on, so recording never changes what the edit
    // receives.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QList<int> keys;
};

/// The operator, counting the events it filters per watched object.
class CountingOperator : public CSmartKeyboardOperator
{
public:
    CountingOperator()
        : CSmartKeyboardOperator(nullptr)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Moves are counted before the operator handles them, so an object appears here exactly
        // when the operator's filter is installed on it and it has moved.
        if (event->type() == QEvent::Move)
            ++moves[watched];
        return CSmartKeyboardOperator::eventFilter(watched, event);
    }
    // Read it with value(), which gives 0 for an object that never sent a move through the filter.
    QHash<QObject*, int> moves;
};

/// A window with the watched edit and a second edit to tab to, the list and the operator.
struct Setup
{
    explicit Setup(const QPoint& windowPos = QPoint(100, 100))
    {
        // Without a frame the window's position and its content's position are the same, which the
        // cases comparing screen coordinates rely on.
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(QRect(windowPos, QSize(200, 60)));
        // This extra level between window and edit gives the edit two ancestors, so the move cases
        // can shift either one.
        inner = new QWidget(&window);
        inner->setGeometry(0, 0, 200, 60);
        edit = new QLineEdit(inner);
        edit->setGeometry(10, 10, 150, 24);
        other = new QLineEdit(inner);
        other->setGeometry(10, 36, 150, 20);
        list = new CSmartKeyboardWidget(&window);
        // A bar separates code and name. The first row reads "A1  (one)" and commits the code A1;
        // B3 has no name, so its row text equals its code.
        list->setDatas(candidatesOf({"A1|one", "A2|two", "B3"}));
        // Qt runs the filter installed last first. The recorder must therefore go in before
        // setLineEdit(), or it would also see the keys the operator swallows.
        edit->installEventFilter(&recorder);
        op.setLineEdit(edit);
        op.addKeyboardWidget(list);
        window.show();
    }

    // Returns false where the platform gives the test no active window; callers then skip, since
    // hasFocus() cannot become true there.
    bool activate()
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        edit->setFocus();
        return edit->hasFocus();
    }

    // Members are destroyed in reverse order, so the operator and the recorder go first and the
    // window, which owns the widgets, goes last.
    QWidget window;
    QWidget* inner;
    QLineEdit* edit;
    QLineEdit* other;
    CSmartKeyboardWidget* list;
    KeyRecorder recorder;
    CountingOperator op;
};

/// The list with its re-mapping (how a Wayland pop-up moves) opened for tests.
class RemappingList : public CSmartKeyboardWidget
{
public:
    using CSmartKeyboardWidget::CSmartKeyboardWidget;
    using CSmartKeyboardWidget::remap;
};

QRect available(const QWidget* widget)
{
    // screenAt() returns null for a point on no screen, so the widget's top left corner has to lie
    // on one.
    return QGuiApplication::screenAt(widget->mapToGlobal(QPoint(0, 0)))->availableGeometry();
}

} // namespace

// Cases build their own windows, list and operator, so they can run alone or in any order; only
// the message filter is shared.
class SmartKeyboardOperatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_filter.reset(new RaiseWarningFilter); }
    void cleanupTestCase() { m_filter.reset(); }
    void keys_data();
    void keys();
    void upAndDownPastTheEnds();
    void returnCommitsTheCurrentRowWhileTheListIsShown();
    void commitWithoutCurrentRow();
    void tabHidesAndMovesTheFocus();
    void showForTheWholeTextOrHideWithSelection();
    void placedUnderTheEdit();
    void placementAtTheLowerEdge();
    void placementAboveTheAvailableArea();
    void placementAtTheRightEdge_data();
    void placementAtTheRightEdge();
    void listFollowsTheMovedWindow();
    void listFollowsAnEditMovedByItsParent();
    void hideWhileTheListIsTheActiveWindow();
    void listMappedAnewStillCountsAsShown();
    void clickOnRowCommits();
    void unknownListIdentifierDoesNothing();
    void withoutLineEditNothingIsShown();

private:
    std::unique_ptr<RaiseWarningFilter> m_filter;
};

void SmartKeyboardOperatorTest::keys_data()
{
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // passedOn means that the recorder behind the operator saw the key, and commits is the number
    // of sigChangeText signals.
    QTest::addColumn<bool>("passedOn");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<int>("commits");

    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Up") << true << int(Qt::Key_Up) << none << false << true << 0;
    QTest::newRow("Up with Ctrl") << true << int(Qt::Key_Up) << int(Qt::ControlModifier) << false
                                  << true << 0;
    QTest::newRow("Down with Shift")
        << true << int(Qt::Key_Down) << int(Qt::ShiftModifier) << false << true << 0;
    // Return commits only without any modifier, and Enter only with the keypad modifier alone.
    // Each other combination goes on to the edit and leaves the list open.
    QTest::newRow("Return") << true << int(Qt::Key_Return) << none << false << false << 1;
    QTest::newRow("Return with Shift")
        << true << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << true << 0;
    QTest::newRow("Return with keypad modifier")
        << true << int(Qt::Key_Return) << keypad << true << true << 0;
    QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << keypad << false << false << 1;
    QTest::newRow("Enter without keypad")
        << true << int(Qt::Key_Enter) << none << true << true << 0;
    QTest::newRow("keypad Enter with Ctrl")
        << true << int(Qt::Key_Enter) << (keypad | int(Qt::ControlModifier)) << true << true << 0;
    // Escape closes without a commit and, like Up and Down, is taken even with a modifier held.
    QTest::newRow("Escape") << true << int(Qt::Key_Escape) << none << false << false << 0;
    QTest::newRow("Escape with Alt")
        << true << int(Qt::Key_Escape) << int(Qt::AltModifier) << false << false << 0;
    // Tab is the one key here that both closes the list and goes on to the edit, so the usual
    // focus change still takes place.
    QTest::newRow("Tab") << true << int(Qt::Key_Tab) << none << true << false << 0;
    QTest::newRow("PageDown") << true << int(Qt::Key_PageDown) << none << true << true << 0;
    QTest::newRow("Home") << true << int(Qt::Key_Home) << none << true << true << 0;
    QTest::newRow("letter") << true << int(Qt::Key_A) << none << true << true << 0;
    // With no list open the operator must take nothing, or the edit would lose its own use of
    // these keys.
    QTest::newRow("no list: Up") << false << int(Qt::Key_Up) << none << true << false << 0;
    QTest::newRow("no list: Down") << false << int(Qt::Key_Down) << none << true << false << 0;
    QTest::newRow("no list: Return") << false << int(Qt::Key_Return) << none << true << false << 0;
    QTest::newRow("no list: Escape") << false << int(Qt::Key_Escape) << none << true << false << 0;
}

void SmartKeyboardOperatorTest::keys()
{
    QFETCH(bool, listShown);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, passedOn);
    QFETCH(bool, visibleAfter);
    QFETCH(int, commits);

    Setup s;
    QSignalSpy changed(&s.op, &CSmartKeyboardOperator::sigChangeText);
    if (listShown) {
        s.op.showKeyboardWidgets(false);
        QVERIFY(s.list->isVisible());
    }
    const int rowBefore = s.list->currentRow();
    QTest::keyClick(s.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The recorder is asked for this one key only, so a separate press of a modifier key would not
    // disturb the result.
    QCOMPARE(s.recorder.keys.contains(key), passedOn);
    QCOMPARE(s.list->isVisible(), visibleAfter);
    QCOMPARE(changed.count(), commits);
    // The first argument is the row's text and the second its code; row 0 is current as soon as
    // the list opens, so that is the row committed.
    if (commits)
        QCOMPARE(changed.at(0), QVariantList({"A1  (one)", "A1"}));
    // The list opens on row 0, so Up ends at -1, no current row, and Down at 1.
    if (key == Qt::Key_Up && listShown)
        QCOMPARE(s.list->currentRow(), rowBefore - 1);
    if (key == Qt::Key_Down && listShown)
        QCOMPARE(s.list->currentRow(), rowBefore + 1);
}

void SmartKeyboardOperatorTest::upAndDownPastTheEnds()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    QCOMPARE(s.list->count(), 3);
    QCOMPARE(s.list->currentRow(), 0);
    // Returns the row after the press, so each line below checks one step of the cycle -1, 0, 1,
    // 2, -1.
    const auto press = [&s](Qt::Key key) {
        QTest::keyClick(s.edit, key);
        return s.list->currentRow();
    };
    QCOMPARE(press(Qt::Key_Up), -1);  // above the first row: no current row
    QCOMPARE(press(Qt::Key_Up), -1);  // Up from none keeps none
    QCOMPARE(press(Qt::Key_Down), 0); // Down from none: the first row
    QCOMPARE(press(Qt::Key_Down), 1);
    QCOMPARE(press(Qt::Key_Down), 2);
    QCOMPARE(press(Qt::Key_Down), -1); // below the last row: none
    QCOMPARE(press(Qt::Key_Down), 0);
    // All seven presses were taken by the operator, including the second Up, which had no row to
    // move from.
    QVERIFY(s.recorder.keys.isEmpty());
}

void SmartKeyboardOperatorTest::returnCommitsTheCurrentRowWhileTheListIsShown()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    QList<bool> shownDuringSignal;
    // Visibility is sampled inside the signal, because after the key click the list is hidden
    // whichever came first. The expected single true means that the commit is sent before the list
    // closes.
    QObject::connect(&s.op, &CSmartKeyboardOperator::sigChangeText, &s.op,
                     [&s, &shownDuringSignal] { shownDuringSignal << s.list->isVisible(); });
    QSignalSpy changed(&s.op, &CSmartKeyboardOperator::sigChangeText);
    QTest::keyClick(s.edit, Qt::Key_Down);
    QTest::keyClick(s.edit, Qt::Key_Down);
    QTest::keyClick(s.edit, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    // Two presses of Down lead from row 0 to row 2, whose text and code are the same because it
    // has no name.
    QCOMPARE(changed.at(0), QVariantList({"B3", "B3"}));
    QCOMPARE(shownDuringSignal, QList<bool>({true}));
    QVERIFY(!s.list->isVisible());

    // Once hidden, the keys go to the edit again.
    QTest::keyClick(s.edit, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    // The single entry is the second Return; both Downs and the Return that committed never got
    // past the operator.
    QCOMPARE(s.recorder.keys, QList<int>({Qt::Key_Return}));
}

void SmartKeyboardOperatorTest::commitWithoutCurrentRow()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    QSignalSpy changed(&s.op, &CSmartKeyboardOperator::sigChangeText);
    // Starting at row 0, three presses give 1, 2 and then -1, no current row.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(s.edit, Qt::Key_Down);
    QCOMPARE(s.list->currentRow(), -1);
    QTest::keyClick(s.edit, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    // Return still commits once, with two empty strings, so receivers of sigChangeText must be
    // ready for an empty choice.
    QCOMPARE(changed.at(0), QVariantList({QString(), QString()}));
    QVERIFY(!s.list->isVisible());
}

void SmartKeyboardOperatorTest::tabHidesAndMovesTheFocus()
{
    Setup s;
    if (!s.activate())
        QSKIP("the platform cannot activate the test window");
    s.op.showKeyboardWidgets(false);
    QTest::keyClick(s.edit, Qt::Key_Tab);
    QVERIFY(!s.list->isVisible());
    // The edit has to hold the focus beforehand, which is why the case activates the window first;
    // the operator only hides the list, and the toolkit moves the focus on.
    QVERIFY(s.other->hasFocus());
}

void SmartKeyboardOperatorTest::showForTheWholeTextOrHideWithSelection()
{
    Setup s;
    s.edit->setText(QStringLiteral("A"));
    // With the cursor at 0 the text to its left is empty and would match all three rows, so a
    // count of 2 proves that the whole "A" was looked up.
    s.edit->setCursorPosition(0);
    s.op.showKeyboardWidgets(false);
    QCOMPARE(s.list->count(), 2); // every row for "A", not for the text left of the cursor

    // With selected text, a call with false closes a list that is already open rather than leaving
    // it.
    s.edit->selectAll();
    s.op.showKeyboardWidgets(false);
    QVERIFY(!s.list->isVisible());

    // With true, both the selection and the text are ignored: all three rows are listed, not just
    // the two for "A".
    s.op.showKeyboardWidgets(true);
    QVERIFY(s.list->isVisible());
    QCOMPARE(s.list->count(), 3);
    QCOMPARE(s.list->currentRow(), 0);
}

void SmartKeyboardOperatorTest::placedUnderTheEdit()
{
    Setup s(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.op.showKeyboardWidgets(false);
    const QPoint editTopLeft = s.edit->mapToGlobal(QPoint(0, 0));
    // The list starts two pixels below the edit: in a window at (100, 100) the edit's top left is
    // (110, 110), and with its height of 24 the list lands at (110, 136).
    QCOMPARE(s.list->pos(), editTopLeft + QPoint(0, s.edit->height() + 2));
}

void SmartKeyboardOperatorTest::placementAtTheLowerEdge()
{
    // The probe window serves only to learn the available area, which the position of the real
    // window is computed from.
    Setup probe;
    const QRect area = available(&probe.window);
    // The edit's lower edge 30 pixels above the bottom of the available area.
    Setup s(QPoint(100, area.bottom() - 30 - 34));
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.op.showKeyboardWidgets(false);
    const int editTop = s.edit->mapToGlobal(QPoint(0, 0)).y();
    // The 30 pixels left below are too few, so the list opens above. Its top is 203 pixels over
    // the edit's, which leaves three pixels between a list 200 tall and the edit.
    QCOMPARE(s.list->y(), editTop + 2 - 5 - 200);
    QCOMPARE(s.list->x(), s.edit->mapToGlobal(QPoint(0, 0)).x());
}

void SmartKeyboardOperatorTest::placementAboveTheAvailableArea()
{
    // A list taller than the room above and below the edit opens at the top of the area.
    Setup probe;
    const QRect area = available(&probe.window);
    Setup s(QPoint(100, area.top() + area.height() / 3));
    // In an area 900 high starting at 0, the edit spans 310 to 334 and the list is 850 tall.
    // Neither the 310 pixels above nor the 566 below can hold it, so its top is held at the area's
    // top.
    s.list->setFixedHeight(area.height() - 50);
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.op.showKeyboardWidgets(false);
    QCOMPARE(s.list->y(), area.top());
}

void SmartKeyboardOperatorTest::placementAtTheRightEdge_data()
{
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<bool>("widerThanTheScreen");
    QTest::newRow("list of 256 pixels") << 256 << false;
    QTest::newRow("list wider than the screen") << 5000 << true;
}

void SmartKeyboardOperatorTest::placementAtTheRightEdge()
{
    QFETCH(int, listWidth);
    QFETCH(bool, widerThanTheScreen);
    Setup probe;
    const QRect area = available(&probe.window);
    Setup s(QPoint(area.right() - 100, 100));
    // The width is set before showing, because the horizontal place depends on it.
    s.list->resize(listWidth, s.list->height());
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.op.showKeyboardWidgets(false);
    // The edit begins 90 pixels before the right edge, so 256 pixels do not fit and the list moves
    // left: with area.right() at 1919 it starts at 1663. A list of 5000 would then start left of
    // the area, so the left edge wins and the overhang stays on the right.
    QCOMPARE(s.list->x(), widerThanTheScreen ? area.left() : area.right() - listWidth);
    // Moving sideways must not change the height at which the list opens.
    QCOMPARE(s.list->y(), s.edit->mapToGlobal(QPoint(0, s.edit->height() + 2)).y());
}

void SmartKeyboardOperatorTest::listFollowsTheMovedWindow()
{
    Setup s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.op.showKeyboardWidgets(false);
    const QPoint before = s.list->pos();
    s.window.move(s.window.pos() + QPoint(30, 40));
    // A top-level move can be confirmed by the window system later, so the comparison is retried.
    QTRY_COMPARE(s.list->pos(), before + QPoint(30, 40));
    // The operator was given only the edit, so a count for the window shows that it watches the
    // edit's ancestors while the list is open.
    QVERIFY(s.op.moves.value(&s.window) > 0);

    // Once hidden, the ancestors are no longer watched.
    QTest::keyClick(s.edit, Qt::Key_Escape);
    // Counts from the first move are dropped, so whatever appears from here on was filtered after
    // the list had closed.
    s.op.moves.clear();
    s.window.move(s.window.pos() + QPoint(10, 10));
    // Both moves add up to (100 + 30 + 10, 100 + 40 + 10). Waiting for this position matters: the
    // zero counts below would prove nothing if the window had not moved yet.
    QTRY_COMPARE(s.window.pos(), QPoint(140, 150));
    s.inner->move(1, 1);
    QCOMPARE(s.op.moves.value(&s.window), 0);
    QCOMPARE(s.op.moves.value(s.inner), 0);
    // The hidden list keeps its old place, as it is placed anew the next time it is shown.
    QCOMPARE(s.list->pos(), before + QPoint(30, 40));
}

void SmartKeyboardOperatorTest::listFollowsAnEditMovedByItsParent()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    const QPoint before = s.list->pos();
    s.edit->move(s.edit->pos() + QPoint(5, -3));
    // Moves of child widgets are delivered at once, so no retry is needed here, unlike for a
    // window.
    QCOMPARE(s.list->pos(), before + QPoint(5, -3));
    s.inner->move(s.inner->pos() + QPoint(-2, 4));
    // Both shifts add up: (5, -3) and (-2, 4) give (3, 1), whether the edit itself moved or its
    // parent.
    QCOMPARE(s.list->pos(), before + QPoint(3, 1));
}

void SmartKeyboardOperatorTest::listMappedAnewStillCountsAsShown()
{
    QWidget window;
    window.setGeometry(100, 100, 200, 60);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 150, 24);
    // Setup creates a plain list, whose remap() cannot be called from here, so this case builds
    // its own window in the same order, with the recorder installed before the operator.
    auto* list = new RemappingList(&window);
    list->setDatas(candidatesOf({"A1|one", "A2|two", "B3"}));
    KeyRecorder recorder;
    edit->installEventFilter(&recorder);
    CSmartKeyboardOperator op(nullptr);
    op.setLineEdit(edit);
    op.addKeyboardWidget(list);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    op.showKeyboardWidgets(false);
    QVERIFY(list->isVisible());

    // Hidden and shown again in one go: still the open list, which takes the arrow keys.
    list->remap();
    QVERIFY(list->isVisible());
    QVERIFY(op.isShown());
    QTest::keyClick(edit, Qt::Key_Down);
    // Row 1 shows that the operator still steers the list, and the empty recorder that the edit
    // did not get the key too.
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(recorder.keys.isEmpty());

    // A plain hide still closes it for the operator.
    list->hide();
    QVERIFY(!op.isShown());
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(recorder.keys, QList<int>{Qt::Key_Down});
}

void SmartKeyboardOperatorTest::hideWhileTheListIsTheActiveWindow()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    QVERIFY(QTest::qWaitForWindowExposed(s.list));
    s.list->activateWindow();
    if (!QTest::qWaitForWindowActive(s.list))
        QSKIP("the platform cannot activate the list's window");
    // While the list's own window is active this call leaves it open. Otherwise a click on a row
    // that first activates the list could close it before the row is committed.
    s.op.hideKeyboardWidgets();
    QVERIFY(s.list->isVisible());
    // Still counted as shown: the operator goes on taking the arrow keys.
    QTest::keyClick(s.edit, Qt::Key_Down);
    QCOMPARE(s.list->currentRow(), 1);
    QVERIFY(s.recorder.keys.isEmpty());

    // The click that activated the list then commits its row.
    QSignalSpy changed(&s.op, &CSmartKeyboardOperator::sigChangeText);
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and not
    // to the list.
    QTest::mouseClick(s.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      s.list->visualItemRect(s.list->item(2)).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QVariantList({"B3", "B3"}));
    QVERIFY(!s.list->isVisible());

    // Once no list is the active window, hiding works again.
    s.op.showKeyboardWidgets(false);
    // The refusal depends on the active window, so hiding can only be checked once the list has
    // lost that state.
    if (s.list->isActiveWindow())
        QSKIP("the list stays the active window");
    s.op.hideKeyboardWidgets();
    QVERIFY(!s.list->isVisible());
}

void SmartKeyboardOperatorTest::clickOnRowCommits()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    QVERIFY(QTest::qWaitForWindowExposed(s.list));
    QSignalSpy changed(&s.op, &CSmartKeyboardOperator::sigChangeText);
    // Row 1 is clicked because row 0 is already current, so the commit must follow the click and
    // not the earlier current row.
    QTest::mouseClick(s.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      s.list->visualItemRect(s.list->item(1)).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QVariantList({"A2  (two)", "A2"}));
    QVERIFY(!s.list->isVisible());
}

void SmartKeyboardOperatorTest::unknownListIdentifierDoesNothing()
{
    Setup s;
    s.op.showKeyboardWidgets(false);
    QSignalSpy changed(&s.op, &CSmartKeyboardOperator::sigChangeText);
    // invokeMethod() returns true when the slot exists and was called, so only the signal count
    // tells whether it acted. No list has the identifier 7.
    QVERIFY(QMetaObject::invokeMethod(&s.op, "slotItemClicked", Q_ARG(int, 7),
                                      Q_ARG(QString, QStringLiteral("A1"))));
    QCOMPARE(changed.count(), 0);
    // 1 is the identifier of the only list added; even an empty string is passed on as a commit.
    QVERIFY(QMetaObject::invokeMethod(&s.op, "slotItemClicked", Q_ARG(int, 1),
                                      Q_ARG(QString, QString())));
    QCOMPARE(changed.count(), 1);
    QVERIFY(s.list->isVisible()); // committing alone hides nothing
}

void SmartKeyboardOperatorTest::withoutLineEditNothingIsShown()
{
    CSmartKeyboardOperator op(nullptr);
    CSmartKeyboardWidget list(nullptr);
    op.addKeyboardWidget(&list);
    // A null list must be tolerated, also by the show and hide calls that follow.
    op.addKeyboardWidget(nullptr);
    // Even true, which elsewhere overrides text and selection, opens nothing without an edit to
    // place the list under.
    op.showKeyboardWidgets(true);
    QVERIFY(!list.isVisible());
    // Hiding when nothing was shown must be harmless.
    op.hideKeyboardWidgets();
    QVERIFY(!list.isVisible());
}

QTEST_MAIN(SmartKeyboardOperatorTest)

#include "tst_smartkeyboardoperator.moc"
