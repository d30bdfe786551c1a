// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item picker on a Wayland desktop: its own headless sway, Qt's wayland platform and
// input through the compositor, which decides who gets the pointer and the keyboard as it does
// for a user. Each case checks the host's events in order and that the keyboard stays where
// the user put it.

#include "PickerFixtures.h"
#include "RecordingPanel.h"
#include "WaylandSession.h"

#include "dataitem/CSmartKeyboardWidget.h"

#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/Protocol.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <memory>

using fixtures::table;
using wayland::user::key;
using wayland::user::type;
using zuvaluation::CDataItemLineEdit;
using zuvaluation::CSmartKeyboardWidget;
namespace compositor = wayland::compositor;

namespace {

const QString kTitle = QStringLiteral("zuv-wayland-voucher");
const QString kSzGp = QStringLiteral("SZ_GP_JSMX 深交所股票交收明细表");
const QString kShGp = QStringLiteral("SH_GP_JSMX 上交所股票交收明细表");
constexpr int kCandidates = 6;
// Generous: a loaded machine may take seconds to map a window; the waits end as soon as their
// condition holds.
constexpr int kTimeout = 20000;

QString choice(const QString& code)
{
    return QStringLiteral("%1/1/%2").arg(zuvaluation::Event::DataItemChanged).arg(code);
}

/// Gives the compositor time to answer what was sent last (a focus change, a pop-up mapped):
/// used only before checking that something did not happen.
void settle()
{
    QTest::qWait(200);
}

/// With ZUV_WAYLAND_SCREENSHOTS set to a folder, a picture of the output once `shown` is
/// painted, for a person to look at.
void takePicture(QWidget* shown, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZUV_WAYLAND_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QVERIFY(QTest::qWaitForWindowExposed(shown, kTimeout));
    settle();
    QVERIFY(wayland::user::screenshot(folder + QLatin1Char('/') + name));
}

} // namespace

class WaylandPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void clickIntoThePickerAndType();
    void downAndReturnChoose();
    void clickOnARowChooses();
    void reopeningAFilledPicker_data();
    void reopeningAFilledPicker();
    void escapeClosesTheList();
    void tabLeavesThePickerBothWays_data();
    void tabLeavesThePickerBothWays();
    void clickOutsideClosesTheList_data();
    void clickOutsideClosesTheList();
    void listFollowsTheMovedWindow();
    void listFollowsTheEditMovedInItsWindow();
    void listNearTheLowerEdge();
    void listNearTheLowerEdgeOfAnotherScreen();
    void listAtScaleTwo();

private:
    /// Shows the host window, has the compositor put its content at `at` and waits until the
    /// window has the keyboard.
    void showHost(const QPoint& at = QPoint(40, 40));
    /// Clicks into the picker and types `text`; waits until the list shows it.
    void openAndType(const QString& text);
    QLineEdit* line() const { return m_picker->getLineEdit(); }
    QString rowCode(int row) const { return m_list->item(row)->data(Qt::UserRole).toString(); }
    /// The keyboard as the application and the compositor see it: in the picker's line edit,
    /// in the host window, which the compositor focuses.
    bool focusInPicker() const;
    /// A user's click on `local` of `widget` (its centre by default).
    void click(const QWidget* widget, QPoint local = QPoint(-1, -1));
    /// Clicks row `row` of the shown list.
    void clickRow(int row);
    /// Whether the list is a pop-up of the host window that never takes the keyboard.
    bool listIsPopupOfHost() const;

    std::unique_ptr<fixtures::CenterGuard> m_center;
    std::unique_ptr<RecordingPanel> m_host;
    QLineEdit* m_before = nullptr;
    CDataItemLineEdit* m_picker = nullptr;
    QLineEdit* m_after = nullptr;
    QLabel* m_blank = nullptr;
    CSmartKeyboardWidget* m_list = nullptr;
};

void WaylandPickerTest::init()
{
    m_center = std::make_unique<fixtures::CenterGuard>(std::vector<fixtures::IDataPtr>{
        table(1, "SH_GP_JSMX 上交所股票交收明细表"), table(2, "SH_ZQ_JSMX 上交所债券交收明细表"),
        table(3, "SZ_GP_JSMX 深交所股票交收明细表"), table(4, "SZ_ZQ_JSMX 深交所债券交收明细表"),
        table(5, "SH_JJ_JSMX 上交所基金交收明细表"), table(6, "SZ_JJ_JSMX 深交所基金交收明细表")});
    m_host = std::make_unique<RecordingPanel>();
    m_host->setWindowTitle(kTitle);
    m_host->resize(560, 300);
    m_before = new QLineEdit(m_host.get());
    m_before->setObjectName("before");
    m_before->setGeometry(20, 20, 200, 28);
    m_picker = new CDataItemLineEdit(7, zuvaluation::DataType::ClearTable, "tables", m_host.get(),
                                     QString());
    m_picker->setGeometry(20, 70, 320, 28);
    m_after = new QLineEdit(m_host.get());
    m_after->setObjectName("after");
    m_after->setGeometry(20, 120, 200, 28);
    m_blank = new QLabel(QStringLiteral("说明"), m_host.get());
    m_blank->setGeometry(360, 200, 180, 80);
    m_list = fixtures::listOf(*m_picker);
    QVERIFY(m_list);
    m_picker->updateData();
    m_host->clear();
}

void WaylandPickerTest::cleanup()
{
    m_host.reset();
    m_center.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next case's window must not find this one's still in the compositor's tree.
    QTRY_VERIFY_WITH_TIMEOUT(compositor::windowNode(kTitle).isEmpty(), kTimeout);
}

void WaylandPickerTest::showHost(const QPoint& at)
{
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), kTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(compositor::windowRect(kTitle).isValid(), kTimeout);
    QVERIFY(compositor::moveWindow(kTitle, at));
    QTRY_COMPARE_WITH_TIMEOUT(compositor::windowRect(kTitle).topLeft(), at, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(compositor::focusedTitle(), kTitle, kTimeout);
    // Qt's wayland platform reports no activation capability, but activates the window it
    // is told the compositor activated.
    QTRY_VERIFY_WITH_TIMEOUT(m_host->isActiveWindow(), kTimeout);
}

void WaylandPickerTest::openAndType(const QString& text)
{
    click(line());
    QTRY_VERIFY_WITH_TIMEOUT(line()->hasFocus() && m_list->isVisible(), kTimeout);
    QVERIFY(listIsPopupOfHost());
    type(text);
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), text, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
}

bool WaylandPickerTest::focusInPicker() const
{
    return QApplication::focusWidget() == line() && QApplication::activeWindow() == m_host.get()
           && compositor::focusedTitle() == kTitle;
}

bool WaylandPickerTest::listIsPopupOfHost() const
{
    const QWindow* handle = m_list->windowHandle();
    return handle && handle->transientParent() == m_host->windowHandle()
           && m_list->windowType() == Qt::ToolTip;
}

void WaylandPickerTest::click(const QWidget* widget, QPoint local)
{
    QVERIFY(compositor::clickAt(widget, kTitle, local));
}

void WaylandPickerTest::clickRow(int row)
{
    // The list is exposed once the compositor has placed it; a click sent before that would
    // land on the window under it.
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    settle();
    click(m_list->viewport(), m_list->visualItemRect(m_list->item(row)).center());
}

void WaylandPickerTest::clickIntoThePickerAndType()
{
    showHost();
    openAndType("gpjs");
    // The keyboard stayed in the edit: every letter reached it, and no leave refused them.
    QVERIFY(focusInPicker());
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(rowCode(0), kShGp);
    QCOMPARE(rowCode(1), kSzGp);
    // Placed under the edit, relative to the host window.
    QCOMPARE(m_list->mapToGlobal(QPoint(0, 0)) - line()->mapToGlobal(QPoint(0, 0)),
             QPoint(0, line()->height() + 2));
    QCOMPARE(m_list->size(), QSize(256, 200));
    takePicture(m_list, QStringLiteral("list-scale1.png"));
    type("x");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), QStringLiteral("gpjsx"), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_list->count(), 1, kTimeout);
    QCOMPARE(m_list->item(0)->text(), QStringLiteral("GPJSX"));
    settle();
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::downAndReturnChoose()
{
    showHost();
    openAndType("gpjs");
    QCOMPARE(m_list->currentRow(), 0);
    key("Down");
    QTRY_COMPARE_WITH_TIMEOUT(m_list->currentRow(), 1, kTimeout);
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QCOMPARE(line()->text(), kSzGp);
    QVERIFY(focusInPicker());
    QVERIFY(!m_list->isVisible());
}

void WaylandPickerTest::clickOnARowChooses()
{
    showHost();
    openAndType("gpjs");
    clickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    // One event, the choice; the list did not open again and took no keyboard.
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QVERIFY(!m_picker->isInValid());
    QVERIFY(!m_list->isVisible());
    QVERIFY(focusInPicker());

    // The next keystroke reaches the edit, and typing opens the list again.
    key("BackSpace");
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), kSzGp.chopped(1), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    settle();
    QVERIFY(focusInPicker());
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
}

void WaylandPickerTest::reopeningAFilledPicker_data()
{
    QTest::addColumn<bool>("leaveFirst");
    QTest::newRow("clicked again while it has the focus") << false;
    QTest::newRow("clicked again after the focus was elsewhere") << true;
}

void WaylandPickerTest::reopeningAFilledPicker()
{
    QFETCH(bool, leaveFirst);
    showHost();
    openAndType("gpjs");
    key("Down");
    key("Return");
    QTRY_COMPARE_WITH_TIMEOUT(m_picker->getItemCode(), kSzGp, kTimeout);
    if (leaveFirst) {
        click(m_after);
        QTRY_VERIFY_WITH_TIMEOUT(m_after->hasFocus(), kTimeout);
        QVERIFY(!m_list->isVisible());
    }

    click(line());
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible() && m_list->count() == kCandidates, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_list->currentItem(), kTimeout);
    QCOMPARE(m_list->currentItem()->data(Qt::UserRole).toString(), kSzGp);
    // The next letter goes to the edit, not to the list, and keeps the code until chosen.
    settle();
    QVERIFY(focusInPicker());
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList({choice(kSzGp), choice(kSzGp)}));
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::escapeClosesTheList()
{
    showHost();
    openAndType("gpjs");
    key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(line()->text(), QStringLiteral("gpjs"));
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
    // The hidden list gave its surface back; the next one is a pop-up of the host again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->windowHandle(), kTimeout);
    // Typing opens it again, in the same place.
    type("m");
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    QCOMPARE(line()->text(), QStringLiteral("gpjsm"));
    QVERIFY(listIsPopupOfHost());
    key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::tabLeavesThePickerBothWays_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab to the next field") << false;
    QTest::newRow("Shift+Tab to the field before") << true;
}

void WaylandPickerTest::tabLeavesThePickerBothWays()
{
    QFETCH(bool, backwards);
    showHost();
    openAndType("gpjs");
    key("Down");
    key("Return");
    QTRY_COMPARE_WITH_TIMEOUT(m_picker->getItemCode(), kSzGp, kTimeout);
    click(line());
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);

    if (backwards)
        key("Tab", {QStringLiteral("shift")});
    else
        key("Tab");
    QLineEdit* target = backwards ? m_before : m_after;
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(target), kTimeout);
    QVERIFY(!m_list->isVisible());
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QCOMPARE(compositor::focusedTitle(), kTitle);
    // The keys now reach the field the focus moved to.
    type("ok");
    QTRY_COMPARE_WITH_TIMEOUT(target->text(), QStringLiteral("ok"), kTimeout);
}

void WaylandPickerTest::clickOutsideClosesTheList_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("keepsFocus");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("beside the rows") << "list" << true << QStringList();
    QTest::newRow("on the host window's empty area") << "window" << true << QStringList();
    // The compositor takes the keyboard from the window: the edit is left, and its typed
    // fragment is checked and refused as on every leave.
    QTest::newRow("on the screen outside every window")
        << "screen" << false
        << QStringList{QStringLiteral("%1/1/gpjs").arg(zuvaluation::Event::DataItemChanged)};
}

void WaylandPickerTest::clickOutsideClosesTheList()
{
    QFETCH(QString, where);
    QFETCH(bool, keepsFocus);
    QFETCH(QStringList, events);
    showHost();
    openAndType("gpjs");
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    settle();
    if (where == "list") {
        const QRect last = m_list->visualItemRect(m_list->item(m_list->count() - 1));
        click(m_list->viewport(), QPoint(last.center().x(), last.bottom() + 40));
    } else if (where == "window") {
        click(m_blank);
    } else {
        wayland::user::click(compositor::outputRect().bottomRight() - QPoint(20, 20));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), events);
    if (!keepsFocus) {
        QVERIFY(compositor::focusedTitle().isEmpty());
        QVERIFY(!m_host->isActiveWindow());
        return;
    }
    QCOMPARE(line()->text(), QStringLiteral("gpjs"));
    QVERIFY(focusInPicker());

    // Escape and typing work as before.
    type("m");
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::listFollowsTheMovedWindow()
{
    showHost();
    openAndType("gpjs");
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    // The user moves the window (here: the compositor's move command) while the list is open.
    QVERIFY(compositor::moveWindow(kTitle, QPoint(300, 200)));
    QTRY_COMPARE_WITH_TIMEOUT(compositor::windowRect(kTitle).topLeft(), QPoint(300, 200), kTimeout);
    settle();
    QVERIFY(m_list->isVisible());
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
    // The list went with the window: its second row is under the edit at the new place.
    clickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::listFollowsTheEditMovedInItsWindow()
{
    showHost();
    openAndType("gpjs");
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    // The host's layout moves the picker while the list is open.
    m_picker->move(m_picker->pos() + QPoint(150, 40));
    QTRY_COMPARE_WITH_TIMEOUT(m_list->mapToGlobal(QPoint(0, 0)) - line()->mapToGlobal(QPoint(0, 0)),
                              QPoint(0, line()->height() + 2), kTimeout);
    QVERIFY(m_list->isVisible());
    QVERIFY(focusInPicker());
    // Where the application put it is where the compositor shows it: its second row is
    // under the click.
    clickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::listNearTheLowerEdge()
{
    // A Wayland client never learns where the compositor put its window (Qt takes every
    // top-level to be at its screen's top-left corner), so the list can only be kept above the
    // screen's lower edge by the window's own place on its screen: right for a main window
    // that fills the screen, as the client's usually does. Here it fills the screen's height
    // and the picker sits at its bottom.
    const QRect screen = compositor::outputRect();
    QVERIFY(screen.isValid());
    m_host->resize(560, screen.height());
    m_picker->setGeometry(20, screen.height() - 28 - 20, 320, 28);
    showHost(QPoint(0, 0));
    openAndType("gpjs");
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    const QPoint edit = compositor::toLayout(line(), kTitle, QPoint(0, 0));
    const QPoint list = compositor::toLayout(m_list, kTitle, QPoint(0, 0));
    // Above the edit, as on X11: its top at the edit's top + 2 - 5 - its height.
    QCOMPARE(list, edit + QPoint(0, 2 - 5 - m_list->height()));
    QVERIFY(screen.contains(QRect(list, m_list->size())));
    // And it is really there: a click on its second row chooses it.
    clickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::listNearTheLowerEdgeOfAnotherScreen()
{
    // A second, lower screen right of the first, and the window at its top-left corner: the
    // list keeps inside the window's own screen, though Qt places every window at the first
    // screen's corner.
    wayland::WaylandSession* s = wayland::session();
    QVERIFY(s->command(QStringLiteral("create_output")));
    QVERIFY(s->command(QStringLiteral("output HEADLESS-2 mode 1280x500 position 1280 0")));
    m_host->resize(560, 400);
    m_picker->setGeometry(20, 300, 320, 28);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), kTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(compositor::windowRect(kTitle).isValid(), kTimeout);
    QVERIFY(compositor::commandOn(kTitle, QStringLiteral("move container to output HEADLESS-2")));
    QVERIFY(compositor::moveWindow(kTitle, QPoint(1280, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(compositor::windowRect(kTitle).topLeft(), QPoint(1280, 0), kTimeout);
    QVERIFY(compositor::commandOn(kTitle, QStringLiteral("focus")));
    QTRY_COMPARE_WITH_TIMEOUT(compositor::focusedTitle(), kTitle, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_host->isActiveWindow(), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_host->windowHandle()->screen()->size(), QSize(1280, 500), kTimeout);

    openAndType("gpjs");
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    const QPoint edit = compositor::toLayout(line(), kTitle, QPoint(0, 0));
    const QPoint list = compositor::toLayout(m_list, kTitle, QPoint(0, 0));
    QCOMPARE(list, edit + QPoint(0, 2 - 5 - m_list->height()));
    clickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QVERIFY(focusInPicker());
}

void WaylandPickerTest::listAtScaleTwo()
{
    // The output at scale 2, as on a high-density screen: the list is where it is at scale 1
    // in logical pixels, and a click and the keys work as there.
    QVERIFY(wayland::session()->command(QStringLiteral("output HEADLESS-1 scale 2")));
    QTRY_COMPARE_WITH_TIMEOUT(compositor::outputRect().size(), QSize(640, 400), kTimeout);
    m_host->resize(400, 300);
    showHost(QPoint(20, 20));
    QTRY_COMPARE_WITH_TIMEOUT(m_host->windowHandle()->devicePixelRatio(), 2.0, kTimeout);
    openAndType("gpjs");
    QVERIFY(QTest::qWaitForWindowExposed(m_list, kTimeout));
    QCOMPARE(m_list->mapToGlobal(QPoint(0, 0)) - line()->mapToGlobal(QPoint(0, 0)),
             QPoint(0, line()->height() + 2));
    takePicture(m_list, QStringLiteral("list-scale2.png"));
    clickRow(1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle();
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QVERIFY(focusInPicker());
}

ZUV_WAYLAND_TEST_MAIN(WaylandPickerTest)
#include "tst_waylandpicker.moc"
