// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The drop-down arrow edit: click signals, event 5, layout of side widgets and the empty hint.

#include "WizardTestSupport.h"

#include "ClineArrowEdit.h"

#include "RecordingPanel.h"
#include <zuvaluation/platform/widgets/CLineEditButton.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QApplication>
#include <QSignalSpy>

using zuvaluation::CLineArrowEdit;

namespace {

/// The order in which the edit's two signals arrive.
struct SignalLog
{
    // Both lambdas write through this, so the log must stay at one address and outlive every later
    // click on the edit: the connections end with the edit, not with the log.
    explicit SignalLog(CLineArrowEdit* edit)
    {
        // Both signals go into one list because two separate spies would count them but not show
        // which came first.
        QObject::connect(edit, &CLineArrowEdit::sigEditClicked, edit,
                         [this] { entries << QStringLiteral("edit"); });
        // The flag tells the source apart: true for the arrow button, false for a press into the
        // text.
        QObject::connect(edit, &CLineArrowEdit::sigBtnClicked, edit, [this](bool button) {
            entries << (button ? QStringLiteral("button") : QStringLiteral("text"));
        });
    }
    QStringList entries;
};

/// An arrow edit whose protected toolkit state the layout cases set up.
class ArrowEdit : public CLineArrowEdit
{
public:
    using CLineArrowEdit::CLineArrowEdit;
    // These accessors read the pointers the base class keeps protected, so the layout cases can
    // compare the geometry the edit itself computed.
    QWidget* spinUp() const { return m_pSpinUp; }
    QWidget* spinDown() const { return m_pSpinDown; }
    QWidget* leftIcon() const { return m_pLeftIcon; }
    QWidget* labelButton() const { return m_pLabelBtn; }
};

} // namespace

// Each case, and each data row, runs on a fresh panel and edit from init(), so no margin, label or
// text carries over from one to the next.
class LineArrowEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickIntoTheText_data();
    void clickIntoTheText();
    void clickOnTheArrow();
    void event5_data();
    void event5();
    void otherEventsGoToTheToolkit();
    void marginsWithoutSideWidgets_data();
    void marginsWithoutSideWidgets();
    void leftIconAndSpinButtons();
    void setShowNameWithTheSameValueLaysOutNothing();
    void setLabelsRemovesTheLabel_data();
    void setLabelsRemovesTheLabel();
    void emptyHint_data();
    void emptyHint();

private:
    RecordingPanel* m_panel = nullptr;
    ArrowEdit* m_edit = nullptr;
};

void LineArrowEditTest::init()
{
    m_panel = new RecordingPanel;
    m_panel->resize(300, 60);
    // 42 is the edit's identifier; otherEventsGoToTheToolkit() expects it back as p1 of the event
    // the panel receives.
    m_edit = new ArrowEdit(42, m_panel);
    m_edit->setGeometry(10, 10, 200, 26);
    m_panel->show();
    // Clicks, focus and grabbed pictures need a window that is really on screen, so a case starts
    // only after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
}

void LineArrowEditTest::cleanup()
{
    // The edit is a child of the panel, so this one delete frees both, and m_edit may only be
    // cleared, not deleted again.
    delete m_panel;
    m_panel = nullptr;
    m_edit = nullptr;
}

void LineArrowEditTest::clickIntoTheText_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<QStringList>("emitted");
    // A left press reports the edit click first and the button signal with false second; the other
    // buttons report nothing.
    QTest::newRow("left") << int(Qt::LeftButton) << QStringList({"edit", "text"});
    QTest::newRow("right") << int(Qt::RightButton) << QStringList();
    QTest::newRow("middle") << int(Qt::MiddleButton) << QStringList();
}

void LineArrowEditTest::clickIntoTheText()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(QStringList, emitted);
    m_edit->setText(QStringLiteral("ABCDEF"));
    // The cursor starts behind the sixth letter, so finding it at 0 later can only be the effect
    // of the press near the left end.
    m_edit->setCursorPosition(6);
    SignalLog log(m_edit);
    QTest::mousePress(m_edit, button, Qt::NoModifier, QPoint(4, m_edit->height() / 2));
    // Compared before the release, so the signals must come from the press; the same comparison
    // after the release shows that it adds none.
    QCOMPARE(log.entries, emitted);
    // The toolkit's own press handling ran: a left press puts the cursor where it was pressed.
    if (button == Qt::LeftButton)
        QCOMPARE(m_edit->cursorPosition(), 0);
    QTest::mouseRelease(m_edit, button, Qt::NoModifier, QPoint(4, m_edit->height() / 2));
    QCOMPARE(log.entries, emitted);
}

void LineArrowEditTest::clickOnTheArrow()
{
    auto* arrow = m_edit->findChild<WQ::CPushButton*>(QStringLiteral("arrowButton"));
    QVERIFY(arrow);
    QCOMPARE(arrow->size(), QSize(10, 5));
    // At the right end, centred across the edit.
    const QRect place(arrow->mapTo(m_edit, QPoint(0, 0)), arrow->size());
    // QRect::right() is the last pixel inside, so in an edit 200 wide the arrow covers x 190 to
    // 199.
    QCOMPARE(place.right(), m_edit->width() - 1);
    // The gaps above and below may differ by one pixel because the free height can be odd: 26 - 5
    // leaves 21, so a top of 10 gives a bottom of 14 and a gap of 11 below.
    QVERIFY(qAbs(place.top() - (m_edit->height() - place.bottom() - 1)) <= 1);
    // A press there lands on the arrow; elsewhere the side list lets it through to the text.
    QCOMPARE(m_edit->childAt(place.center()), static_cast<QWidget*>(arrow));
    QCOMPARE(m_edit->childAt(QPoint(4, m_edit->height() / 2)), nullptr);
    SignalLog log(m_edit);
    QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->rect().center());
    QCOMPARE(log.entries, QStringList({"button"}));
    QCOMPARE(m_panel->count(WQ::Event::ButtonClicked),
             0); // the arrow's click stays inside the edit
}

void LineArrowEditTest::event5_data()
{
    QTest::addColumn<int>("p1");
    QTest::addColumn<QStringList>("emitted");
    // Event 5 carries the button's number in p1: 0 is the arrow and emits the button signal, while
    // 3 stands for a number the edit has no signal for.
    QTest::newRow("the arrow button") << 0 << QStringList({"button"});
    QTest::newRow("another button") << 3 << QStringList();
}

void LineArrowEditTest::event5()
{
    QFETCH(int, p1);
    QFETCH(QStringList, emitted);
    SignalLog log(m_edit);
    // The event counts as handled in both rows, even when no signal follows from it.
    QVERIFY(m_edit->handleEvent(WQ::Event::ButtonClicked, p1, 0, QString(), nullptr));
    QCOMPARE(log.entries, emitted);
}

void LineArrowEditTest::otherEventsGoToTheToolkit()
{
    SignalLog log(m_edit);
    // The qualified call runs the toolkit's version directly, so equal results show that the
    // override returns what the toolkit returns for an event it does not treat itself.
    QCOMPARE(m_edit->handleEvent(WQ::Event::TextEdited, 0, 0, QStringLiteral("x"), nullptr),
             m_edit->WQ::CLineEdit::handleEvent(WQ::Event::TextEdited, 0, 0, QStringLiteral("x"),
                                                nullptr));
    QVERIFY(log.entries.isEmpty());
    // Typing still reaches the host panel through the toolkit line edit.
    QTest::keyClicks(m_edit, QStringLiteral("a"));
    QCOMPARE(m_panel->count(WQ::Event::TextEdited), 1);
    QCOMPARE(m_panel->eventsWithId(WQ::Event::TextEdited).first().p1, 42);
}

void LineArrowEditTest::marginsWithoutSideWidgets_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(30, 12);
    QTest::newRow("usual") << QSize(200, 26);
    QTest::newRow("tall") << QSize(400, 80);
}

void LineArrowEditTest::marginsWithoutSideWidgets()
{
    QFETCH(QSize, size);
    // The right margin stays 1 at each size although the arrow is 10 pixels wide, so the arrow
    // takes no room from the text.
    m_edit->resize(size);
    QCOMPARE(m_edit->textMargins(), QMargins(1, 0, 1, 0));
}

void LineArrowEditTest::leftIconAndSpinButtons()
{
    m_edit->setLeftIcon(QStringLiteral("img_icon_search"));
    m_edit->setSpin(true);
    // init() already gave the edit this size, and a resize to the same size sends no event. The
    // detour over 27 makes sure that the last call lays out for the height of 26 compared below.
    m_edit->resize(200, 26);
    m_edit->resize(200, 26 + 1);
    m_edit->resize(200, 26); // the edit lays itself out on resize
    // A border of one pixel on each side leaves 24 of the 26 pixels of height. The icon is 14
    // wide, which makes the left text margin 1 + 14 = 15.
    QCOMPARE(m_edit->leftIcon()->geometry(), QRect(1, 1, 14, 24));
    // The up button ends one pixel before the right end: 200 - 1 - 26 = 173. The down button sits
    // left of it with a gap of one, at 146, so the right text margin is 26 + 26 + 2 = 54.
    const int x = 200 - 1 - 26;
    QCOMPARE(m_edit->spinUp()->geometry(), QRect(x, 1, 26, 24));
    QCOMPARE(m_edit->spinDown()->geometry(), QRect(x - 26 - 1, 1, 26, 24));
    QCOMPARE(m_edit->textMargins(), QMargins(15, 0, 2 * 26 + 2, 0));

    m_edit->setSpin(false);
    m_edit->setLeftIcon(QString());
    // A new size makes the edit lay itself out again, now without icon and spin buttons, and the
    // margins must fall back to 1.
    m_edit->resize(180, 30);
    QVERIFY(m_edit->spinUp()->isHidden());
    QCOMPARE(m_edit->textMargins(), QMargins(1, 0, 1, 0));
}

void LineArrowEditTest::setShowNameWithTheSameValueLaysOutNothing()
{
    m_edit->setShowName(false);
    // Margins of 7 are a marker that no layout here produces: they survive the repeated false
    // because nothing is laid out, and the change to true overwrites them with 1.
    m_edit->setTextMargins(7, 0, 7, 0);
    m_edit->setShowName(false);
    QCOMPARE(m_edit->textMargins(), QMargins(7, 0, 7, 0));
    m_edit->setShowName(true);
    QCOMPARE(m_edit->textMargins(), QMargins(1, 0, 1, 0));
}

void LineArrowEditTest::setLabelsRemovesTheLabel_data()
{
    QTest::addColumn<QStringList>("labels");
    // Only the first entry decides: if it is empty the label goes, whatever follows it.
    QTest::newRow("empty list") << QStringList();
    QTest::newRow("first entry empty") << QStringList({"", "B"});
}

void LineArrowEditTest::setLabelsRemovesTheLabel()
{
    QFETCH(QStringList, labels);
    // The qualified call goes past the edit's own setLabels(), so a label is really showing before
    // the case asks for its removal.
    m_edit->WQ::CLineEdit::setLabels({"A", "B"}); // a label the toolkit shows
    QVERIFY(m_edit->labelButton());
    QVERIFY(!m_edit->labelButton()->isHidden());
    m_edit->setLabels(labels);
    QVERIFY(m_edit->labelButton()->isHidden());
    QCOMPARE(m_edit->curLabel(), QString());
    // Margins of 1 show that the hidden label keeps no room beside the text.
    QCOMPARE(m_edit->textMargins(), QMargins(1, 0, 1, 0));
    // Switching the name off and on forces a real change of state, which must not bring the
    // removed label back.
    m_edit->setShowName(false);
    m_edit->setShowName(true);
    QVERIFY(m_edit->labelButton()->isHidden());
}

void LineArrowEditTest::emptyHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("hintDrawn");
    // The hint needs both conditions, an empty text and no focus, so each of the other rows breaks
    // exactly one of them.
    QTest::newRow("empty, no focus") << "" << false << true;
    QTest::newRow("empty, focus") << "" << true << false;
    QTest::newRow("text, no focus") << "A1" << false << false;
}

void LineArrowEditTest::emptyHint()
{
    QFETCH(QString, text);
    QFETCH(bool, focused);
    QFETCH(bool, hintDrawn);
    QApplication::setCursorFlashTime(0); // a steady cursor, so two pictures compare
    m_edit->setText(text);
    if (focused) {
        m_panel->activateWindow();
        if (!QTest::qWaitForWindowActive(m_panel))
            QSKIP("the platform cannot activate the test window");
        m_edit->setFocus();
        // Focus may arrive only after the event loop has run, hence the retrying comparison.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_edit));
    } else {
        m_edit->clearFocus();
        QVERIFY(QApplication::focusWidget() != m_edit);
    }
    // The two pictures are taken in the same state and differ only in the hint text, so each
    // differing pixel belongs to the hint.
    m_edit->setEmptyHintText(QString());
    const QImage without = m_edit->grab().toImage();
    m_edit->setEmptyHintText(QStringLiteral("代码"));
    const QImage with = m_edit->grab().toImage();
    QCOMPARE(with != without, hintDrawn);
    if (!hintDrawn)
        return;
    // Centred vertically, starting its own margin in from the left.
    QRect changed;
    // Uniting a one pixel rectangle per difference, starting from a null one, gives the bounding
    // box of the drawn hint.
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    // A grabbed picture is measured in device pixels and the edit in logical ones, so positions
    // are divided by the ratio before they are compared.
    const qreal dpr = with.devicePixelRatio();
    QVERIFY(changed.left() / dpr < m_edit->height());
    // With a height of 26, a ratio of 1 and a hint from y 6 to 20, the middle is 13 and the
    // difference 0. Three pixels are allowed because glyphs seldom fill their line evenly.
    QVERIFY(qAbs((changed.top() + changed.bottom()) / 2 / dpr - m_edit->height() / 2.0) <= 3);
}

QTEST_MAIN(LineArrowEditTest)

#include "tst_linearrowedit.moc"
