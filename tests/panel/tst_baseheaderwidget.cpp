// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"

#include <zuvaluation/CBaseHeaderWidget.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <climits>

// Checks a CBaseHeaderWidget by the geometry it gives its children, the pixels it paints and the
// way its search button and search box replace each other. Geometry tests set values on a header
// and compare the rectangles after the next placing. Paint tests grab the header into an image and
// compare pixels with colours from the shared CUiResource. Search tests use SearchWindow, which
// puts a header beside a second line edit so that focus has somewhere to go. The remaining tests
// deliver events by hand, delete widgets the header still refers to, or pass extreme values.
Q_DECLARE_METATYPE(Qt::MouseButton)

using zuvaluation::CBaseHeaderWidget;

namespace {

// Returns a copy of the colour that CUiResource holds under the key. The result is dereferenced
// unchecked, so the key must exist.
QColor color(const char* key)
{
    return *utils::CSingletonT<WQ::CUiResource>::instance()->getColor(key);
}

// Gives the colour as "#rrggbb", which makes a failed comparison readable. The coordinates are
// image pixels and match widget coordinates only at a device pixel ratio of 1.
QString pixelName(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

// Looks the button up by its object name and returns nullptr if the header has not made one. Some
// tests rely on that null result.
WQ::CPushButton* searchButton(const QWidget& header)
{
    return header.findChild<WQ::CPushButton*>("searchButton");
}

/// A header in a window beside a second line edit that can take the focus away.
struct SearchWindow
{
    // The only member held by value. The header, both edits and the layout are its descendants and
    // are deleted with it, so the pointers below need no cleanup.
    QWidget window;
    CBaseHeaderWidget* header;
    WQ::CLineEdit* edit;
    QLineEdit* other;

    SearchWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        header = new CBaseHeaderWidget(&window);
        header->setTitle(QStringLiteral("清算表"));
        // The fixed size keeps the layout from stretching the header. The title and click tests
        // calculate with a width of 400.
        header->setFixedSize(400, 200);
        edit = new WQ::CLineEdit(11, header, false);
        header->setSearchEdit(edit);
        other = new QLineEdit(&window);
        layout->addWidget(header);
        layout->addWidget(other);
    }
};

} // namespace

// The class has no fields: each test builds its own header or window as a local, so the order of
// the slots does not matter.
class TestBaseHeaderWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void paddingAppliesAtNextPlacing();
    void secondHeightMovesLineAtNextPaint();
    void frameLines_data();
    void frameLines();
    void titleCentredBesideSearchControl();
    void searchSwitchingByClicksAndFocus();
    void titleRowClicks_data();
    void titleRowClicks();
    void searchEventsWithoutSearchBox();
    void otherButtonEventGoesToBase();
    void searchButtonMadeOnce();
    void initBtnKeepsBoxWithText();
    void deliversNoEvents();
    void deletedHostWidgetsAreSkipped();
    void absurdHostValuesSaturate_data();
    void absurdHostValuesSaturate();
};

void TestBaseHeaderWidget::placement_data()
{
    // Check boxes: a positive entry is a visible 60 x 20 box, a negative one a hidden box and
    // 0 a null entry. The header is 400 x 300.
    QTest::addColumn<QVector<int>>("boxes");
    // Expected values follow from the inputs. The centre widget starts at x = padding and y = 25 +
    // padding, and a box row adds 25 to y. Its width is 400 - padding and its height 300 - y - 1;
    // right and bottom lines take one more padding from each.
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QVector<int>>("boxXs");
    QTest::addColumn<int>("boxY");
    QTest::addColumn<QRect>("centre");
    QTest::addColumn<QRect>("searchEdit");
    QTest::addColumn<QRect>("searchBtn");

    const QVector<int> none;
    QTest::newRow("defaults") << none << false << 0 << 1 << false << none << 0
                              << QRect(1, 26, 399, 273) << QRect() << QRect();
    // The box is 149 wide and ends at the right edge: 400 - 149 = 251. The button is 50 wide and
    // keeps 10 pixels free: 400 - 50 - 10 = 340.
    QTest::newRow("search box at the right end of a 400 wide header")
        << none << true << 0 << 1 << false << none << 0 << QRect(1, 26, 399, 273)
        << QRect(251, 0, 149, 26) << QRect(340, 1, 50, 24);
    // Boxes start at x = 17 with gaps of 20: 17 + 60 + 20 = 97. The hidden box adds neither width
    // nor gap.
    QTest::newRow("hidden middle box takes no room")
        << QVector<int>{60, -60, 60} << false << 0 << 1 << false << QVector<int>{17, 97} << 27
        << QRect(1, 51, 399, 248) << QRect() << QRect();
    // The first entry decides whether the centre widget makes room for the box row. Here it is
    // hidden, so the centre stays at y = 26 although the second box is shown.
    QTest::newRow("hidden first box drops the box row")
        << QVector<int>{-60, 60} << false << 0 << 1 << false << QVector<int>{17} << 27
        << QRect(1, 26, 399, 273) << QRect() << QRect();
    // A null first entry differs from a hidden one: it takes no width, but the row of 25 stays.
    QTest::newRow("null first box keeps the box row")
        << QVector<int>{0, 60} << false << 0 << 1 << false << QVector<int>{17} << 27
        << QRect(1, 51, 399, 248) << QRect() << QRect();
    QTest::newRow("second height 10")
        << QVector<int>{60} << false << 10 << 1 << false << QVector<int>{17} << 37
        << QRect(1, 61, 399, 238) << QRect() << QRect();
    // The second height is limited to -12 from below: the box goes from 27 to 15 and the centre
    // from 51 to 39, while its height grows from 248 to 260.
    QTest::newRow("second height -20 stops at -12")
        << QVector<int>{60} << false << -20 << 1 << false << QVector<int>{17} << 15
        << QRect(1, 39, 399, 260) << QRect() << QRect();
    QTest::newRow("padding 5") << none << false << 0 << 5 << false << none << 0
                               << QRect(5, 30, 395, 269) << QRect() << QRect();
    // Two paddings in the width, 400 - 5 - 5 = 390, and one more in the height, 269 - 5 = 264.
    QTest::newRow("padding 5 with right and bottom lines")
        << none << false << 0 << 5 << true << none << 0 << QRect(5, 30, 390, 264) << QRect()
        << QRect();
    QTest::newRow("lines take one pixel at padding 1")
        << none << false << 0 << 1 << true << none << 0 << QRect(1, 26, 398, 272) << QRect()
        << QRect();
}

void TestBaseHeaderWidget::placement()
{
    QFETCH(QVector<int>, boxes);
    QFETCH(bool, search);
    QFETCH(int, second);
    QFETCH(int, padding);
    QFETCH(bool, lines);
    QFETCH(QVector<int>, boxXs);
    QFETCH(int, boxY);
    QFETCH(QRect, centre);
    QFETCH(QRect, searchEdit);
    QFETCH(QRect, searchBtn);

    CBaseHeaderWidget header;
    header.resize(400, 300);
    // These values are set before any child is added, because changing them later does not move
    // anything until the next placing.
    header.setCenterWidgetPadding(padding);
    header.setRightDown(lines);
    header.addSecondHight(second);
    QVector<WQ::CCheckBox*> visible;
    for (int width : boxes) {
        // Zero stands for a null entry, which the header must accept and keep in its list.
        if (width == 0) {
            header.addCheckBox(nullptr);
            continue;
        }
        auto* box = new WQ::CCheckBox(1, QStringLiteral("选项"), &header);
        box->setFixedSize(std::abs(width), 20);
        if (width < 0)
            box->hide();
        else
            visible.append(box);
        // A box is hidden or not before it is handed over, because adding it places the row at
        // once.
        header.addCheckBox(box);
    }
    WQ::CLineEdit* edit = search ? new WQ::CLineEdit(11, &header, false) : nullptr;
    if (edit)
        header.setSearchEdit(edit);
    auto* centreWidget = new QWidget(&header);
    header.setCenterWidget(centreWidget);

    QCOMPARE(centreWidget->geometry(), centre);
    QCOMPARE(visible.size(), boxXs.size());
    for (int i = 0; i < visible.size(); ++i)
        QCOMPARE(visible.at(i)->pos(), QPoint(boxXs.at(i), boxY));
    if (edit) {
        QCOMPARE(edit->geometry(), searchEdit);
        QCOMPARE(searchButton(header)->geometry(), searchBtn);
        // The header is never shown here, so isVisible() would be false for both widgets.
        // isHidden() tells whether the widget itself was hidden.
        QVERIFY(edit->isHidden());
        QVERIFY(!searchButton(header)->isHidden());
    } else {
        QVERIFY(!searchButton(header));
    }
}

void TestBaseHeaderWidget::paddingAppliesAtNextPlacing()
{
    CBaseHeaderWidget header;
    header.resize(400, 300);
    auto* centre = new QWidget(&header);
    header.setCenterWidget(centre);
    // The setter returns the previous padding, here the default of 1, and leaves the centre widget
    // where it is.
    QCOMPARE(header.setCenterWidgetPadding(5), 1);
    QCOMPARE(centre->geometry(), QRect(1, 26, 399, 273));
    // Adding even a null box places everything again. Now the padding of 5 takes effect, and the
    // null first entry adds its row of 25, giving y = 55 and height 244.
    header.addCheckBox(nullptr);
    QCOMPARE(centre->geometry(), QRect(5, 30 + 25, 395, 269 - 25));
    QCOMPARE(header.setCenterWidgetPadding(2), 5);
}

void TestBaseHeaderWidget::secondHeightMovesLineAtNextPaint()
{
    CBaseHeaderWidget header;
    header.resize(400, 200);
    auto* box = new WQ::CCheckBox(1, QStringLiteral("选项"), &header);
    box->setFixedSize(60, 20);
    header.addCheckBox(box);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    const QString line = color("clr_base_header_widget_line").name();
    const QString background = color("clr_base_header_widget_bg").name();

    QImage image = header.grab().toImage();
    // The line lies under the title row and the box row, 25 + 25 = 50. The column x = 300 is clear
    // of the box, which ends before x = 77.
    QCOMPARE(pixelName(image, 300, 50), line);

    header.addSecondHight(10);
    image = header.grab().toImage();
    QCOMPARE(pixelName(image, 300, 60), line);
    QCOMPARE(pixelName(image, 300, 50), background);
    // Painting and placing use the second height at different times: the line has already moved to
    // 60, but the box stays until the next placing.
    QCOMPARE(box->pos(), QPoint(17, 27));

    // A changed size triggers the placing, and the box follows to 27 + 10 = 37.
    header.resize(420, 200);
    QCOMPARE(box->pos(), QPoint(17, 37));
}

void TestBaseHeaderWidget::frameLines_data()
{
    QTest::addColumn<bool>("rightDown");
    QTest::newRow("without right and bottom lines") << false;
    QTest::newRow("with right and bottom lines") << true;
}

void TestBaseHeaderWidget::frameLines()
{
    QFETCH(bool, rightDown);
    CBaseHeaderWidget header;
    header.resize(300, 120);
    header.setRightDown(rightDown);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    const QImage image = header.grab().toImage();
    const QString line = color("clr_base_header_widget_line").name();
    const QString background = color("clr_base_header_widget_bg").name();

    QCOMPARE(pixelName(image, 0, 60), line);   // frame, left
    QCOMPARE(pixelName(image, 150, 0), line);  // frame, top
    QCOMPARE(pixelName(image, 150, 25), line); // under the title row
    // The row just above the line must be plain background, so the line cannot start higher than y
    // = 25.
    QCOMPARE(pixelName(image, 150, 24), background);
    QCOMPARE(pixelName(image, 150, 70), background);
    // 299 and 119 are the last column and row of a 300 x 120 header. Without setRightDown(true)
    // they must look like the inside.
    QCOMPARE(pixelName(image, 299, 60), rightDown ? line : background);
    QCOMPARE(pixelName(image, 150, 119), rightDown ? line : background);
}

void TestBaseHeaderWidget::titleCentredBesideSearchControl()
{
    SearchWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QString title = QStringLiteral("清算表");
    const QFontMetrics metrics(
        *utils::CSingletonT<WQ::CUiResource>::instance()->getFont("valuation_fnt_default"));
    // The first glyph may start a little beside the text's origin. This offset turns the
    // calculated origin into the first column that is really painted.
    const int inkOffset = metrics.boundingRect(title).left();
    const QColor background = color("clr_base_header_widget_bg");

    // The leftmost painted column of the title row, left of the search control.
    auto titleLeft = [&] {
        const QImage image = w.header->grab().toImage();
        // The scan leaves out the frame at 0 and the line at y = 25, and stops before the search
        // box, which starts at 251. Column by column from the left, the first pixel that differs
        // is the title's edge; -1 means nothing was painted.
        for (int x = 1; x < 240; ++x) {
            for (int y = 2; y < 23; ++y) {
                if (QColor(image.pixel(x, y)) != background)
                    return x;
            }
        }
        return -1;
    };

    const int besideButton = titleLeft();
    // The title is centred in the width left of the search control, not in the whole header. With
    // a title 36 wide that gives (350 - 36) / 2 = 157 beside the button and (251 - 36) / 2 = 107
    // beside the box.
    const int expectedBesideButton = (400 - 50 - metrics.horizontalAdvance(title)) / 2 + inkOffset;
    // One pixel of tolerance covers rounding and the soft edge of smoothed glyphs.
    QVERIFY2(std::abs(besideButton - expectedBesideButton) <= 1,
             qPrintable(QStringLiteral("title at %1, expected %2")
                            .arg(besideButton)
                            .arg(expectedBesideButton)));

    QTest::mouseClick(w.header, Qt::LeftButton, {}, QPoint(20, 12));
    QVERIFY(w.edit->isVisible());
    const int besideBox = titleLeft();
    const int expectedBesideBox = (400 - 149 - metrics.horizontalAdvance(title)) / 2 + inkOffset;
    QVERIFY2(std::abs(besideBox - expectedBesideBox) <= 1,
             qPrintable(
                 QStringLiteral("title at %1, expected %2").arg(besideBox).arg(expectedBesideBox)));
}

void TestBaseHeaderWidget::searchSwitchingByClicksAndFocus()
{
    SearchWindow w;
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    // Focus changes only reach widgets in an active window, so the test is skipped where the
    // platform does not grant activation.
    if (!QTest::qWaitForWindowActive(&w.window))
        QSKIP("the platform does not activate windows");
    WQ::CPushButton* button = searchButton(*w.header);
    QVERIFY(button->isVisible());
    QVERIFY(!w.edit->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isVisible());
    QVERIFY(w.edit->isVisible());
    // Opening the box must also give it the focus. Otherwise it could never lose it, and the way
    // back to the button would not start.
    QVERIFY(w.edit->hasFocus());

    // Focus leaves the empty box: the button comes back.
    QTest::mouseClick(w.other, Qt::LeftButton);
    QVERIFY(w.other->hasFocus());
    QVERIFY(!w.edit->isVisible());
    QVERIFY(button->isVisible());

    // A click in the title row opens it too; a box with text stays after losing the focus.
    QTest::mouseClick(w.header, Qt::LeftButton, {}, QPoint(100, 12));
    QVERIFY(w.edit->hasFocus());
    QTest::keyClicks(w.edit, QStringLiteral("F0001"));
    w.other->setFocus(Qt::TabFocusReason);
    // Whether the box closes is decided by its text when the focus leaves: "F0001" keeps it open,
    // while an empty box gives way to the button.
    QVERIFY(w.edit->isVisible());
    QVERIFY(!button->isVisible());
    QCOMPARE(w.edit->text(), QStringLiteral("F0001"));

    // Emptied and left again: back to the button.
    w.edit->setFocus(Qt::MouseFocusReason);
    w.edit->clear();
    w.other->setFocus(Qt::TabFocusReason);
    QVERIFY(!w.edit->isVisible());
    QVERIFY(button->isVisible());
}

void TestBaseHeaderWidget::titleRowClicks_data()
{
    QTest::addColumn<QPoint>("point");
    // A column of this type needs Qt::MouseButton to be registered as a metatype, which the
    // Q_DECLARE_METATYPE at the top does.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("inside the title row") << QPoint(20, 12) << Qt::LeftButton << true;
    QTest::newRow("last line of the title row") << QPoint(20, 23) << Qt::LeftButton << true;
    // The column x = 399 is free of the button, which covers 340 to 389, so this click reaches the
    // header itself.
    QTest::newRow("last column") << QPoint(399, 12) << Qt::LeftButton << true;
    // The row y = 23 still opens the box and y = 24 does not, so the clickable area ends just
    // above the line painted at y = 25. The frame at x = 0 and y = 0 is outside too.
    QTest::newRow("at the title height") << QPoint(20, 24) << Qt::LeftButton << false;
    QTest::newRow("below the title row") << QPoint(20, 100) << Qt::LeftButton << false;
    QTest::newRow("left edge") << QPoint(0, 12) << Qt::LeftButton << false;
    QTest::newRow("top edge") << QPoint(20, 0) << Qt::LeftButton << false;
    QTest::newRow("right button") << QPoint(20, 12) << Qt::RightButton << false;
}

void TestBaseHeaderWidget::titleRowClicks()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    SearchWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::mouseClick(w.header, button, {}, point);
    QCOMPARE(w.edit->isVisible(), opens);
    // Exactly one of the two is visible after each click, so the header never shows both or
    // neither.
    QCOMPARE(searchButton(*w.header)->isVisible(), !opens);
}

void TestBaseHeaderWidget::searchEventsWithoutSearchBox()
{
    CBaseHeaderWidget header;
    header.resize(400, 200);
    auto* sender = new QWidget(&header);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    QTest::mouseClick(&header, Qt::LeftButton, {}, QPoint(20, 12));
    // Without a search box the header still reports a click with id 10000 as handled, but does
    // nothing. The FocusOut event is reported as not handled.
    QVERIFY(WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::ButtonClicked, 10000, 0, QString(),
                                             nullptr));
    QVERIFY(
        !WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::FocusOut, 3, 0, QString(), nullptr));
    QVERIFY(!searchButton(header));
    // The sender is the only child, so neither the click nor the events made the header create a
    // widget.
    QCOMPARE(header.findChildren<QWidget*>().size(), 1);
}

void TestBaseHeaderWidget::otherButtonEventGoesToBase()
{
    SearchWindow w;
    auto* sender = new QWidget(w.header);
    // An id other than 10000 is passed on, and the false result shows that nobody took it. The box
    // and the button must stay as they were.
    QVERIFY(!WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::ButtonClicked, 7, 0, QString(),
                                              nullptr));
    QVERIFY(w.edit->isHidden());
    QVERIFY(!searchButton(*w.header)->isHidden());
    // The same sender with id 10000 opens the box, so the id decides and not the widget the event
    // comes from.
    QVERIFY(WQ::CEventDeliverer::deliverFrom(sender, WQ::Event::ButtonClicked, 10000, 0, QString(),
                                             nullptr));
    QVERIFY(!w.edit->isHidden());
    QVERIFY(searchButton(*w.header)->isHidden());
}

void TestBaseHeaderWidget::searchButtonMadeOnce()
{
    CBaseHeaderWidget header;
    header.resize(300, 100);
    header.setSearchEdit(new WQ::CLineEdit(1, &header, false));
    auto* second = new WQ::CLineEdit(2, &header, false);
    header.setSearchEdit(second);
    // Setting a second edit reuses the existing button. A second button would lie on top of the
    // first and react to the same clicks.
    QCOMPARE(header.findChildren<WQ::CPushButton*>().size(), 1);
    WQ::CPushButton* button = searchButton(header);
    QCOMPARE(button->text(), QStringLiteral("搜索"));
    QCOMPARE(button->iconKey(), QStringLiteral("img_icon_search"));
    // The replacement edit is placed at once, at the right end of a header 300 wide: 300 - 149 =
    // 151.
    QCOMPARE(second->geometry(), QRect(151, 0, 149, 26));
    header.setSearchBtnEnabled(false);
    QVERIFY(!button->isEnabled());
}

void TestBaseHeaderWidget::initBtnKeepsBoxWithText()
{
    SearchWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::mouseClick(searchButton(*w.header), Qt::LeftButton);
    w.edit->setText(QStringLiteral("x"));
    // initBtn() follows the same rule as losing the focus: a box with text stays open, and only an
    // empty one is replaced by the button.
    w.header->initBtn();
    QVERIFY(w.edit->isVisible());
    QVERIFY(!searchButton(*w.header)->isVisible());
    w.edit->setText(QString());
    w.header->initBtn();
    QVERIFY(!w.edit->isVisible());
    QVERIFY(searchButton(*w.header)->isVisible());
}

void TestBaseHeaderWidget::deliversNoEvents()
{
    RecordingPanel panel;
    auto* header = new CBaseHeaderWidget(&panel);
    header->setGeometry(0, 0, 400, 200);
    auto* edit = new WQ::CLineEdit(11, header, false);
    header->setSearchEdit(edit);
    auto* box = new WQ::CCheckBox(12, QStringLiteral("只看已选"), header);
    header->addCheckBox(box);
    panel.resize(400, 200);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QTest::mouseClick(searchButton(*header), Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::mouseClick(box, Qt::LeftButton);
    // Proves that the click reached the box. Otherwise the empty event list below could simply
    // mean that nothing had happened.
    QVERIFY(box->isChecked());
    // The header is a child of the recording panel, so a search click, typed text or check box
    // event that it let through would appear here.
    QCOMPARE(panel.events().size(), 0);
}

void TestBaseHeaderWidget::deletedHostWidgetsAreSkipped()
{
    CBaseHeaderWidget header;
    header.resize(400, 300);
    auto* first = new WQ::CCheckBox(1, QStringLiteral("甲"), &header);
    auto* second = new WQ::CCheckBox(2, QStringLiteral("乙"), &header);
    header.addCheckBox(first);
    header.addCheckBox(second);
    auto* centre = new QWidget(&header);
    header.setCenterWidget(centre);
    auto* edit = new WQ::CLineEdit(3, &header, false);
    header.setSearchEdit(edit);

    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));

    // The widgets are deleted without telling the header, as a host may do. From here on each
    // placing and paint must skip them.
    delete first;
    delete edit;
    header.resize(500, 300);
    // The remaining box moves up to the first position at x = 17.
    QCOMPARE(second->x(), 17);
    // A deleted first box counts like a null entry, not like a hidden one: the row of 25 stays and
    // the centre remains at y = 51.
    QCOMPARE(centre->geometry(), QRect(1, 51, 499, 248));
    delete centre;
    header.resize(400, 300);
    // Runs the search switching with its edit already deleted; returning normally is the result
    // that counts.
    header.initBtn();
    QVERIFY(!header.grab().isNull());
}

void TestBaseHeaderWidget::absurdHostValuesSaturate_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("secondHeight");
    // Adding 25 to INT_MAX already leaves the range of int, so a plain sum would wrap to a
    // negative position.
    QTest::newRow("huge padding") << INT_MAX << 0;
    QTest::newRow("huge second height") << 5 << INT_MAX;
    QTest::newRow("both huge") << INT_MAX << INT_MAX;
    // The opposite end: subtracting INT_MIN from a width overflows just as adding to INT_MAX does.
    QTest::newRow("most negative padding") << INT_MIN << 0;
}

// A host's absurd value must not overflow the geometry arithmetic (the sanitizer build stops
// on any overflow): the centre widget is placed out of sight instead of wrapping round.
void TestBaseHeaderWidget::absurdHostValuesSaturate()
{
    QFETCH(int, padding);
    QFETCH(int, secondHeight);
    QWidget window;
    auto* header = new CBaseHeaderWidget(&window);
    header->setTitle(QStringLiteral("清算表"));
    header->resize(400, 200);
    auto* box = new WQ::CCheckBox(3, QStringLiteral("全部"), header);
    header->addCheckBox(box);
    auto* centre = new QWidget(header);
    header->setCenterWidget(centre);
    header->setCenterWidgetPadding(padding);
    header->addSecondHight(secondHeight);
    // The two setters above do not move the centre widget by themselves. The resize brings about
    // the placing that uses their values.
    header->resize(401, 201);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Painting does its own arithmetic with the second height for the line, so it has to run with
    // the extreme values too.
    header->grab();
    const QPoint at = centre->pos();
    // Being left of the header, right of it or below it counts as out of sight. A negative y alone
    // does not pass, because the centre widget would then have wrapped round to the top.
    QVERIFY2(at.x() < 0 || at.x() >= header->width() || at.y() >= header->height(),
             qPrintable(QStringLiteral("centre widget at %1, %2").arg(at.x()).arg(at.y())));
}

QTEST_MAIN(TestBaseHeaderWidget)
#include "tst_baseheaderwidget.moc"
