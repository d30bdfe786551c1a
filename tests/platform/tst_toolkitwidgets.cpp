// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CLineEditButton.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

namespace {
// Lets the layout test place a content widget and counts the onActive calls, so that a repeated
// activation shows up as a number and not only as a state.
class ContentPanel : public WQ::CBaseWidget
{
public:
    ContentPanel()
        : WQ::CBaseWidget("ContentPanel", false, nullptr)
    {
    }
    // The numbers are the margins left, top, right and bottom. With fill set, the content takes
    // what the margins leave of the panel; without it, the content keeps its own geometry.
    void place(QWidget* content, int l, int t, int r, int b, bool fill)
    {
        setContentWidget(this, content, l, t, r, b, fill);
    }
    void onActive() override { ++activations; }
    int activations = 0;
};
} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own widgets, but the tip record, the tip window, the
// clipboard and the UI resource are shared by the whole process. A test that counts tips therefore
// has to reset the record first.
class TestToolkitWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void baseWidgetLaysOutItsContent();
    void widgetListKeepsOrderAndClears();
    void widgetListFillsAcrossAndPacksAlong();
    void widgetListLetsClicksThroughItsGaps();
    void labelClickShowsNextLabelAndDelivers235();
    void messageTipIsShownAndRecorded();
    void messageTipOnlyAtAVisibleAnchor_data();
    void messageTipOnlyAtAVisibleAnchor();
    void lineEditCutsNoText_data();
    void lineEditCutsNoText();
    void simpleTextWidgetSizesItselfUnlessFixed();
    void pushButtonPaintsHoverWhileTheMouseIsOver();
};

void TestToolkitWidgets::baseWidgetLaysOutItsContent()
{
    ContentPanel panel;
    panel.show();
    auto* content = new QWidget(&panel);
    // Placed before the resize, so the check covers the content following the panel: 214 - 17 =
    // 197 wide and 120 - 3 = 117 high, with its corner at (17, 3).
    panel.place(content, 17, 3, 0, 0, true);
    panel.resize(214, 120);
    QCOMPARE(content->geometry(), QRect(17, 3, 197, 117));
    QCOMPARE(panel.getMaskRect(), QRect(0, 0, 214, 120));

    auto* loose = new QWidget(&panel);
    loose->setGeometry(5, 5, 10, 10);
    panel.place(loose, 0, 0, 0, 0, false); // without the flag the content keeps its place
    panel.resize(300, 200);
    QCOMPARE(loose->geometry(), QRect(5, 5, 10, 10));

    panel.setActive(true, true);
    // Repeating the state the panel already has must not reach onActive again, so the count stays
    // at 1.
    panel.setActive(true, true);
    QCOMPARE(panel.activations, 1);
    QVERIFY(panel.isActive());
    panel.setActive(false, true);
    QVERIFY(!panel.isActive());
}

void TestToolkitWidgets::widgetListKeepsOrderAndClears()
{
    WQ::CWidgetList list(Qt::Horizontal, nullptr);
    auto* a = new QWidget;
    a->setFixedSize(30, 20);
    // A QPointer turns null when its widget is destroyed, so the checks at the end can see the
    // deletion without touching freed memory.
    QPointer<QWidget> b = new QWidget;
    list.addFixedWidget(a, WQ::Anchor_Center, false);
    list.addFixedSpace(6);
    list.addStretchSpace(1);
    list.addStretchWidget(b, 2, WQ::Anchor_Fill, false);
    auto* first = new QWidget;
    // The last argument puts the entry at the front: added last, it still becomes item 0 and moves
    // the other four up by one.
    list.addFixedWidget(first, WQ::Anchor_Start, true);
    const auto items = list.items();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.at(0).widget.data(), first);
    QCOMPARE(items.at(1).widget.data(), a);
    QCOMPARE(items.at(2).kind, WQ::CWidgetList::FixedSpace);
    // The meaning of value depends on the kind: here it is the gap's 6 pixels, for the stretch
    // widget below it is the stretch factor 2.
    QCOMPARE(items.at(2).value, 6);
    QCOMPARE(items.at(3).kind, WQ::CWidgetList::StretchSpace);
    QCOMPARE(items.at(4).kind, WQ::CWidgetList::StretchWidget);
    QCOMPARE(items.at(4).value, 2);

    list.resize(300, 40);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(a->size(), QSize(30, 20));
    // The list is 40 high and the widget 20, which leaves (40 - 20) / 2 = 10 above it.
    QCOMPARE(a->y(), 10); // centred across the list

    list.clear();
    QCOMPARE(list.count(), 0);
    // clear() has to detach the widgets at once, although they are destroyed only later; otherwise
    // the emptied list would still have them as children.
    QVERIFY(list.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    QVERIFY(b); // deleted later, not at once
    // Deferred deletions wait for an event loop to run them. The test function has none of its
    // own, so it asks for exactly this kind of event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b);
}

void TestToolkitWidgets::widgetListFillsAcrossAndPacksAlong()
{
    WQ::CWidgetList list(Qt::Horizontal, nullptr);
    // Of the four margins only the first is set, and it shows up as the x of the first entry.
    list.setMargin(10, 0, 0, 0);
    auto* first = new QWidget;
    first->setFixedSize(40, 20);
    auto* edit = new QLineEdit; // keeps its own height unless filled
    list.addFixedWidget(first, WQ::Anchor_Center, false);
    list.addFixedSpace(6);
    list.addFixedWidget(edit, WQ::Anchor_Fill, false);
    list.resize(400, 40);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Nothing stretches: the entries follow each other from the start, the rest stays free.
    QCOMPARE(first->x(), 10);
    // Margin 10 + first widget 40 + fixed space 6 = 56. The spare width of the 400 pixel list must
    // not be spread between the entries.
    QCOMPARE(edit->x(), 56);
    // Anchor_Fill works across the list's direction, so the edit gets the full 40 pixels of height
    // while its position along the list is still packed.
    QCOMPARE(edit->height(), 40);
}

void TestToolkitWidgets::widgetListLetsClicksThroughItsGaps()
{
    RecordingPanel panel;
    auto* edit = new WQ::CLineEdit(1, &panel, false);
    edit->resize(200, 24);
    auto* side = new WQ::CWidgetList(Qt::Horizontal, edit);
    auto* button = new WQ::CPushButton(QStringLiteral("icon_kexialakeshuru"), 0, side);
    // The stretch comes before the button and takes the free width, which pushes the button to the
    // right end and leaves the gap on the left.
    side->addStretchSpace(1);
    side->addFixedWidget(button, WQ::Anchor_Center, false);
    // The list covers the whole edit, so a click meant for the text would land on the list if its
    // empty parts took the mouse.
    side->setGeometry(edit->rect());
    panel.resize(220, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(edit->childAt(QPoint(20, 12)), nullptr); // the gap belongs to the edit
    // The button's geometry is in the list's coordinates. They equal the edit's because the list
    // sits at the edit's origin.
    QCOMPARE(edit->childAt(button->geometry().center()), button);
}

void TestToolkitWidgets::labelClickShowsNextLabelAndDelivers235()
{
    RecordingPanel panel;
    auto* edit = new WQ::CLineEdit(4, &panel, false);
    edit->resize(200, 24);
    // The first label becomes the current one without a click.
    edit->setLabels({"元", "万元"});
    QCOMPARE(edit->curLabel(), QStringLiteral("元"));
    // The button is created inside the edit, so the test finds it by its object name; renaming
    // that object breaks this lookup.
    auto* label = edit->findChild<WQ::CLineEditButton*>("labelButton");
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(edit->curLabel(), QStringLiteral("万元"));
    QCOMPARE(panel.count(WQ::Event::LineEditLabel), 1);
    // p2 is the index of the label now shown, 1 for the second of two, and the text is that label
    // itself.
    QCOMPARE(panel.events().last().p2, 1);
    QCOMPARE(panel.events().last().text, QStringLiteral("万元"));
    edit->setLabels({});
    QVERIFY(edit->curLabel().isEmpty());
    // isHidden() asks for the button's own flag. The panel is never shown here, so isVisible()
    // would be false for its children in any case and prove nothing.
    QVERIFY(label->isHidden());
}

void TestToolkitWidgets::messageTipIsShownAndRecorded()
{
    // The count covers the whole process, so it has to start from zero for the checks below.
    WQ::CMessageTip::resetRecord();
    QWidget anchor;
    anchor.resize(100, 20);
    anchor.show();
    WQ::CMessageTip::showTip(&anchor, QFlags<WQ::EAlign>(64), "长度不能超过5个字符", 3, 300);
    QCOMPARE(WQ::CMessageTip::shownCount(), 1);
    QCOMPARE(WQ::CMessageTip::lastTip().text, QStringLiteral("长度不能超过5个字符"));
    QCOMPARE(WQ::CMessageTip::lastTip().anchor.data(), &anchor);
    QVERIFY(WQ::CMessageTip::tipWindow()->isVisible());
    // The anchor is 20 high, so (0, 20) is its lower edge; the tip has to start there or further
    // down.
    QVERIFY(WQ::CMessageTip::tipWindow()->y() >= anchor.mapToGlobal(QPoint(0, 20)).y());
    // A null anchor is accepted but shows nothing, so the count stays at 1.
    WQ::CMessageTip::showTip(nullptr, WQ::Align_Bottom, "x", 3, 300);
    QCOMPARE(WQ::CMessageTip::shownCount(), 1);
    WQ::CMessageTip::hideTip();
}

// A tip is expected only in the last row. In the first row the anchor itself is not hidden, but a
// child of a window that is not shown is not visible either.
void TestToolkitWidgets::messageTipOnlyAtAVisibleAnchor_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("anchorHidden");
    QTest::addColumn<bool>("tipShown");

    QTest::newRow("in a window not shown yet") << false << false << false;
    QTest::newRow("hidden in a shown window") << true << true << false;
    QTest::newRow("on screen") << true << false << true;
}

void TestToolkitWidgets::messageTipOnlyAtAVisibleAnchor()
{
    QFETCH(bool, windowShown);
    QFETCH(bool, anchorHidden);
    QFETCH(bool, tipShown);

    WQ::CMessageTip::resetRecord();
    // A tip left over from an earlier row or test would make the visibility check below pass or
    // fail for the wrong reason.
    WQ::CMessageTip::hideTip();
    QWidget window;
    // Window and anchor both lie away from the screen's origin, so a tip placed in the corner
    // fails the position check.
    window.setGeometry(200, 150, 300, 100);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(40, 30, 100, 20);
    anchor->setHidden(anchorHidden);
    if (windowShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    WQ::CMessageTip::showTip(anchor, WQ::Align_Bottom, "请输入不大于100的整数", 3, 300);
    QCOMPARE(WQ::CMessageTip::shownCount(), tipShown ? 1 : 0);
    QWidget* tip = WQ::CMessageTip::tipWindow();
    // tipWindow() may be null as long as no tip was shown, which counts as not visible.
    QCOMPARE(tip && tip->isVisible(), tipShown);
    if (tipShown) {
        // Under the anchor, not in the corner of the screen.
        const QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
        // The tip may start one pixel left of the anchor, but not above its lower edge. The
        // message gives both points, since a bare failed condition would not tell where the tip
        // went.
        QVERIFY2(tip->y() >= at.y() && tip->x() >= at.x() - 1,
                 qPrintable(QStringLiteral("tip at %1,%2, anchor bottom at %3,%4")
                                .arg(tip->x())
                                .arg(tip->y())
                                .arg(at.x())
                                .arg(at.y())));
    }
    WQ::CMessageTip::hideTip();
}

// 32,767 is the default maximum length of a QLineEdit. In the third row the set text still fits,
// and only the paste goes past it: 32,000 + 1,000 = 33,000.
void TestToolkitWidgets::lineEditCutsNoText_data()
{
    QTest::addColumn<int>("setLength");
    QTest::addColumn<int>("pasteLength");

    QTest::newRow("40,000 set") << 40000 << 0;
    QTest::newRow("40,000 pasted") << 0 << 40000;
    QTest::newRow("a paste that passes 32,767") << 32000 << 1000;
}

void TestToolkitWidgets::lineEditCutsNoText()
{
    QFETCH(int, setLength);
    QFETCH(int, pasteLength);

    RecordingPanel panel;
    auto* edit = new WQ::CLineEdit(4, &panel, false);
    edit->resize(200, 24);
    edit->setText(QString(setLength, QLatin1Char('s')));
    QGuiApplication::clipboard()->setText(QString(pasteLength, QLatin1Char('p')));
    // End puts the cursor behind the text and drops any selection, so the paste adds to the text
    // instead of replacing part of it.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), setLength + pasteLength);
    // The event has to carry the full text as well, not only the widget.
    QCOMPARE(panel.events().last().text.size(), setLength + pasteLength);
}

void TestToolkitWidgets::simpleTextWidgetSizesItselfUnlessFixed()
{
    WQ::CSimpleTextWidget text("短", nullptr);
    const int narrow = text.width();
    text.setText("一个长得多的文本");
    QVERIFY(text.width() > narrow);
    // A width fixed by the caller wins over the widget's own sizing from here on, while the text
    // itself is still kept whole.
    text.setFixedWidth(50);
    text.setText("又一个长得多的文本");
    QCOMPARE(text.width(), 50);
    QCOMPARE(text.getText(), QStringLiteral("又一个长得多的文本"));
}

void TestToolkitWidgets::pushButtonPaintsHoverWhileTheMouseIsOver()
{
    const WQ::CButtonColor colors;
    WQ::CPushButton button(colors, 1, nullptr);
    button.resize(80, 24);
    // grab() renders the button into a pixmap without showing it, and each call paints anew. Pixel
    // (2, 2) is close to the corner and stands for the background.
    const auto background = [&button] { return button.grab().toImage().pixelColor(2, 2); };
    const QColor normal = *WQ::uiResource()->getColor(colors.normal);
    const QColor hover = *WQ::uiResource()->getColor(colors.hover);
    // If a theme gave both states the same colour, the hover check below would pass without
    // proving anything.
    QVERIFY(normal != hover);
    QCOMPARE(background(), normal);

    // The window system's enter event, which enterEvent receives as a QEnterEvent on Qt 6.
    QEnterEvent enter(QPointF(40, 12), QPointF(40, 12),
                      QPointF(button.mapToGlobal(QPoint(40, 12))));
    // sendEvent delivers before it returns, so the next grab already shows the new state.
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(background(), hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(background(), normal);
}

QTEST_MAIN(TestToolkitWidgets)
#include "tst_toolkitwidgets.moc"
