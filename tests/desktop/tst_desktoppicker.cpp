// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item picker on a real desktop: its own X server with openbox, the xcb platform and
// input through the X server, so that the window manager takes part as it does for a user.

#include "DesktopSession.h"
#include "PickerFixtures.h"
#include "RecordingPanel.h"

#include "dataitem/CSmartKeyboardWidget.h"

#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/Protocol.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QtTest>

#include <X11/keysym.h>

#include <memory>

using fixtures::table;
using zuvaluation::CDataItemLineEdit;
using zuvaluation::CSmartKeyboardWidget;

namespace {

const QString kSzGp = QStringLiteral("SZ_GP_JSMX 深交所股票交收明细表");
const QString kShGp = QStringLiteral("SH_GP_JSMX 上交所股票交收明细表");
constexpr int kCandidates = 6;
// Generous: a loaded machine (CI runs the tiers side by side) may take seconds to map a window;
// the waits end as soon as their condition holds.
constexpr int kTimeout = 20000;

QString choice(const QString& code)
{
    return QStringLiteral("%1/1/%2").arg(zuvaluation::Event::DataItemChanged).arg(code);
}

/// Waits until the X server shows the list exactly when the application does: a hide is a
/// request still on its way to the server, and a click sent before it arrives would land on
/// the list. The server's view is read after a round trip on the application's connection.
void agreeOnList(const QWidget* list)
{
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible()
                                 == (list->internalWinId()
                                     && desktop::user::isViewable(list->internalWinId())),
                             kTimeout);
}

/// Lets the X server, the window manager and the application answer what was sent last (a
/// focus change, an activation), by round trips: used only before checking that something
/// did not happen.
void settle(const QWidget* window)
{
    QVERIFY2(desktop::user::settle(window), "the window manager or the application never answered");
}

} // namespace

class DesktopPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oneChoiceWithTheMouse();
    void oneChoiceWithTheKeyboard();
    void reopeningAFilledPickerKeepsItsItem_data();
    void reopeningAFilledPickerKeepsItsItem();
    void clickOutsideClosesTheList_data();
    void clickOutsideClosesTheList();
    void hostShortcutsWaitWhileTheListIsShown_data();
    void hostShortcutsWaitWhileTheListIsShown();
    void listStaysOnScreenAtTheEdges_data();
    void listStaysOnScreenAtTheEdges();
    void listFollowsTheDraggedWindow();
    void tabLeavesThePickerBothWays_data();
    void tabLeavesThePickerBothWays();
    void altDownOpensAllCandidates();
    void typedFragmentIsNotShownAsChosen();
    void reloadRefillsTheOpenList();

private:
    /// A user's key press, or typing, once the X server shows the list exactly when the
    /// application does. A user presses keys at what is on the screen: a key that closes a list
    /// the window manager has not mapped yet would race the map, which the window manager may
    /// then carry out after the hide.
    void key(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});
    void type(const QString& text);
    /// Shows the host window with its frame's top-left at `at` and waits until it is active.
    void showHost(const QPoint& at = QPoint(40, 40));
    /// Clicks into the picker and types `text`; waits until the list shows it.
    void openAndType(const QString& text);
    QLineEdit* line() const { return m_picker->getLineEdit(); }
    QString rowCode(int row) const { return m_list->item(row)->data(Qt::UserRole).toString(); }
    /// The focus as the application and the X server see it: in the picker's line edit, in
    /// the active host window.
    bool focusInPicker() const;
    /// A user's click, once the X server shows what the application shows.
    void click(const QWidget* widget, QPoint local = QPoint(-1, -1));
    void click(const QPoint& global);

    std::unique_ptr<fixtures::CenterGuard> m_center;
    std::unique_ptr<RecordingPanel> m_host;
    QLineEdit* m_before = nullptr;
    CDataItemLineEdit* m_picker = nullptr;
    QLineEdit* m_after = nullptr;
    QLabel* m_blank = nullptr;
    CSmartKeyboardWidget* m_list = nullptr;
};

void DesktopPickerTest::init()
{
    m_center = std::make_unique<fixtures::CenterGuard>(std::vector<fixtures::IDataPtr>{
        table(1, "SH_GP_JSMX 上交所股票交收明细表"), table(2, "SH_ZQ_JSMX 上交所债券交收明细表"),
        table(3, "SZ_GP_JSMX 深交所股票交收明细表"), table(4, "SZ_ZQ_JSMX 深交所债券交收明细表"),
        table(5, "SH_JJ_JSMX 上交所基金交收明细表"), table(6, "SZ_JJ_JSMX 深交所基金交收明细表")});
    m_host = std::make_unique<RecordingPanel>();
    m_host->setWindowTitle(QStringLiteral("凭证"));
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

void DesktopPickerTest::cleanup()
{
    m_host.reset();
    m_center.reset();
    // The list goes by deleteLater; let it go before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesktopPickerTest::key(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    agreeOnList(m_list);
    desktop::user::key(keysym, modifiers);
}

void DesktopPickerTest::type(const QString& text)
{
    agreeOnList(m_list);
    desktop::user::type(text);
}

void DesktopPickerTest::showHost(const QPoint& at)
{
    m_host->move(at);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), kTimeout));
    QVERIFY(QTest::qWaitForWindowActive(m_host.get(), kTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(desktop::user::focusWindow(),
                              static_cast<unsigned long>(m_host->winId()), kTimeout);
}

void DesktopPickerTest::openAndType(const QString& text)
{
    click(line());
    QTRY_VERIFY_WITH_TIMEOUT(line()->hasFocus() && m_list->isVisible(), kTimeout);
    type(text);
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), text, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
}

void DesktopPickerTest::click(const QWidget* widget, QPoint local)
{
    agreeOnList(m_list);
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    // The window manager's frame of a list just hidden may still stand there for a moment.
    const QPoint global = widget->mapToGlobal(local);
    QTRY_COMPARE_WITH_TIMEOUT(desktop::user::windowAt(global),
                              static_cast<unsigned long>(widget->window()->winId()), kTimeout);
    desktop::user::click(global);
}

void DesktopPickerTest::click(const QPoint& global)
{
    agreeOnList(m_list);
    desktop::user::click(global);
}

bool DesktopPickerTest::focusInPicker() const
{
    return QApplication::focusWidget() == line() && QApplication::activeWindow() == m_host.get()
           && desktop::user::focusWindow() == static_cast<unsigned long>(m_host->winId());
}

void DesktopPickerTest::oneChoiceWithTheMouse()
{
    showHost();
    openAndType("gpjs");
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(rowCode(1), kSzGp);

    click(m_list->viewport(), m_list->visualItemRect(m_list->item(1)).center());
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle(m_host.get());
    // One event, the choice: the click neither activated the list nor took the focus, so no
    // refusal of the typed text came first and the list did not open again.
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QVERIFY(!m_picker->isInValid());
    QVERIFY(focusInPicker());
    QVERIFY(!m_list->isVisible());

    // The list counts as closed: Down and Return belong to the edit again and change nothing.
    key(XK_Down);
    key(XK_Return);
    settle(m_host.get());
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});

    // The next keystroke reaches the edit, and typing opens the list again.
    key(XK_BackSpace);
    QTRY_COMPARE_WITH_TIMEOUT(line()->text(), kSzGp.chopped(1), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    QVERIFY(focusInPicker());
}

void DesktopPickerTest::oneChoiceWithTheKeyboard()
{
    showHost();
    openAndType("gpjs");
    QCOMPARE(m_list->currentRow(), 0);
    key(XK_Down);
    QTRY_COMPARE_WITH_TIMEOUT(m_list->currentRow(), 1, kTimeout);
    key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle(m_host.get());
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QCOMPARE(line()->text(), kSzGp);
    QVERIFY(focusInPicker());
    QVERIFY(!m_list->isVisible());
}

void DesktopPickerTest::reopeningAFilledPickerKeepsItsItem_data()
{
    QTest::addColumn<bool>("leaveFirst");
    QTest::newRow("clicked again while it has the focus") << false;
    QTest::newRow("clicked again after the focus was elsewhere") << true;
}

void DesktopPickerTest::reopeningAFilledPickerKeepsItsItem()
{
    QFETCH(bool, leaveFirst);
    showHost();
    openAndType("gpjs");
    key(XK_Down);
    key(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_picker->getItemCode(), kSzGp, kTimeout);
    if (leaveFirst) {
        click(m_after);
        QTRY_VERIFY_WITH_TIMEOUT(m_after->hasFocus(), kTimeout);
        QVERIFY(!m_list->isVisible());
    }

    click(line());
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible() && m_list->count() == kCandidates, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_list->currentItem(), kTimeout);
    // The chosen item's row is current, though its code holds a space.
    QCOMPARE(m_list->currentItem()->data(Qt::UserRole).toString(), kSzGp);
    key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle(m_host.get());
    QCOMPARE(m_host->summary(), QStringList({choice(kSzGp), choice(kSzGp)}));
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QVERIFY(focusInPicker());
}

void DesktopPickerTest::clickOutsideClosesTheList_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("keepsFocus");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("beside the rows") << "list" << true << QStringList();
    QTest::newRow("on the host window's empty area") << "window" << true << QStringList();
    // The window manager takes the activation from the window: the edit is left, and its
    // typed fragment is checked and refused as on every leave.
    QTest::newRow("on the screen outside every window")
        << "screen" << false
        << QStringList{QStringLiteral("%1/1/gpjs").arg(zuvaluation::Event::DataItemChanged)};
}

void DesktopPickerTest::clickOutsideClosesTheList()
{
    QFETCH(QString, where);
    QFETCH(bool, keepsFocus);
    QFETCH(QStringList, events);
    showHost();
    openAndType("gpjs");
    QPoint at;
    if (where == "list") {
        const QRect last = m_list->visualItemRect(m_list->item(m_list->count() - 1));
        at = m_list->viewport()->mapToGlobal(QPoint(last.center().x(), last.bottom() + 40));
    } else if (where == "window") {
        at = m_blank->mapToGlobal(m_blank->rect().center());
    } else {
        at = m_host->screen()->geometry().bottomRight() - QPoint(20, 20);
    }
    click(at);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    settle(m_host.get());
    QCOMPARE(m_host->summary(), events);
    if (!keepsFocus) {
        QVERIFY(!m_host->isActiveWindow());
        return;
    }
    QCOMPARE(line()->text(), QStringLiteral("gpjs"));
    QVERIFY(focusInPicker());

    // Escape and typing work as before.
    key(XK_Escape);
    type("m");
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    key(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    QCOMPARE(m_host->summary(), QStringList());
}

void DesktopPickerTest::hostShortcutsWaitWhileTheListIsShown_data()
{
    QTest::addColumn<unsigned long>("keysym");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("rowAfter"); // the current row after the key, -2: list closed
    QTest::addColumn<QStringList>("events");
    QTest::newRow("Down moves the row") << 0xff54ul << int(Qt::Key_Down) << 1 << QStringList();
    QTest::newRow("Up moves the row") << 0xff52ul << int(Qt::Key_Up) << -1 << QStringList();
    QTest::newRow("Return commits")
        << 0xff0dul << int(Qt::Key_Return) << -2 << QStringList{choice(kShGp)};
    QTest::newRow("keypad Enter commits")
        << 0xff8dul << int(Qt::Key_Enter) << -2 << QStringList{choice(kShGp)};
    QTest::newRow("Escape closes") << 0xff1bul << int(Qt::Key_Escape) << -2 << QStringList();
}

void DesktopPickerTest::hostShortcutsWaitWhileTheListIsShown()
{
    QFETCH(unsigned long, keysym);
    QFETCH(int, qtKey);
    QFETCH(int, rowAfter);
    QFETCH(QStringList, events);
    // A voucher panel's shortcut on the same key, in the host window.
    auto* shortcut = new QShortcut(QKeySequence(qtKey), m_host.get());
    QSignalSpy fired(shortcut, &QShortcut::activated);
    showHost();
    openAndType("gpjs");

    key(keysym);
    if (rowAfter == -2) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_list->currentRow(), rowAfter, kTimeout);
        QVERIFY(m_list->isVisible());
    }
    settle(m_host.get());
    QCOMPARE(fired.count(), 0);
    QCOMPARE(m_host->summary(), events);
    QVERIFY(focusInPicker());

    // With the list closed the host's shortcut works as before.
    if (m_list->isVisible()) {
        key(XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    }
    key(keysym);
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, kTimeout);
    QCOMPARE(m_host->summary(), events);
    QVERIFY(focusInPicker());
}

void DesktopPickerTest::listStaysOnScreenAtTheEdges_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("right edge") << true << false;
    QTest::newRow("lower edge: opens above the edit") << false << true;
    QTest::newRow("lower right corner") << true << true;
}

void DesktopPickerTest::listStaysOnScreenAtTheEdges()
{
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A narrow picker at the host's right end, the host at the screen's right edge: the list
    // is wider than the room right of the edit. Or the host at the lower edge.
    m_picker->setGeometry(m_host->width() - 220, 70, 200, 28);
    const QPoint at(right ? screen.right() - m_host->width() - 10 : 40,
                    bottom ? screen.bottom() - 160 : 40);
    showHost(at);
    openAndType("gpjs");

    const QPoint edit = line()->mapToGlobal(QPoint(0, 0));
    const int expectedX = right ? screen.right() - m_list->width() : edit.x();
    const int expectedY =
        bottom ? edit.y() + 2 - 5 - m_list->height() : edit.y() + line()->height() + 2;
    QTRY_COMPARE_WITH_TIMEOUT(m_list->geometry().topLeft(), QPoint(expectedX, expectedY), kTimeout);
    QVERIFY(screen.contains(m_list->geometry()));
    if (bottom)
        QVERIFY(m_list->geometry().bottom() < edit.y());
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
}

void DesktopPickerTest::listFollowsTheDraggedWindow()
{
    showHost();
    openAndType("gpjs");
    const QPoint editBefore = line()->mapToGlobal(QPoint(0, 0));
    const QPoint offset = m_list->pos() - editBefore;

    desktop::user::dragWindow(m_host.get(), QPoint(120, 80));
    QTRY_COMPARE_WITH_TIMEOUT(line()->mapToGlobal(QPoint(0, 0)), editBefore + QPoint(120, 80),
                              kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_list->pos() - line()->mapToGlobal(QPoint(0, 0)), offset, kTimeout);
    QVERIFY(m_list->isVisible());
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());

    // Still the same list: Down and Return choose from it.
    key(XK_Down);
    key(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_host->summary(), QStringList{choice(kSzGp)}, kTimeout);
}

void DesktopPickerTest::tabLeavesThePickerBothWays_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab to the next field") << false;
    QTest::newRow("Shift+Tab to the field before") << true;
}

void DesktopPickerTest::tabLeavesThePickerBothWays()
{
    QFETCH(bool, backwards);
    showHost();
    openAndType("gpjs");
    key(XK_Down);
    key(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_picker->getItemCode(), kSzGp, kTimeout);
    click(line());
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);

    if (backwards)
        key(XK_Tab, {XK_Shift_L});
    else
        key(XK_Tab);
    QLineEdit* target = backwards ? m_before : m_after;
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(target), kTimeout);
    QVERIFY(!m_list->isVisible());
    settle(m_host.get());
    // Leaving with the chosen code checks it and keeps it: nothing more for the host.
    QCOMPARE(m_host->summary(), QStringList{choice(kSzGp)});
    QCOMPARE(m_picker->getItemCode(), kSzGp);
    QVERIFY(!m_list->isVisible());
}

void DesktopPickerTest::altDownOpensAllCandidates()
{
    showHost();
    openAndType("gpjs");
    QCOMPARE(m_list->count(), 2);
    key(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);

    key(XK_Down, {XK_Alt_L});
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    QCOMPARE(m_list->count(), kCandidates);
    QCOMPARE(line()->text(), QStringLiteral("gpjs"));
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());

    // Open, Down walks the rows as ever.
    key(XK_Down);
    QTRY_COMPARE_WITH_TIMEOUT(m_list->currentRow(), 1, kTimeout);
}

void DesktopPickerTest::typedFragmentIsNotShownAsChosen()
{
    showHost();
    openAndType("SZ");
    key(XK_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    key(XK_Return);
    // The fragment is kept (a candidate contains it) but is no item: not in the accepted colour.
    QTRY_COMPARE_WITH_TIMEOUT(m_picker->getItemCode(), QStringLiteral("SZ"), kTimeout);
    QCOMPARE(m_picker->getLineEdit()->colorKey(), QStringLiteral("clr_text_default"));
    QCOMPARE(m_picker->getItemId(), -1LL);
    QVERIFY(m_picker->isInValid());
    QCOMPARE(m_host->summary(), QStringList());
    QVERIFY(focusInPicker());
}

void DesktopPickerTest::reloadRefillsTheOpenList()
{
    showHost();
    openAndType("gpjs");
    QCOMPARE(m_list->count(), 2);
    // The host reloads while the user looks at the list.
    m_picker->setCustomDatas({kSzGp, QStringLiteral("XX_GP_JSMX")});
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(rowCode(1), QStringLiteral("XX_GP_JSMX"));
    m_host->clear();
    key(XK_Down);
    key(XK_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    QCOMPARE(m_host->summary(), QStringList{choice(QStringLiteral("XX_GP_JSMX"))});
    QCOMPARE(m_picker->getItemId(), 1LL);
    QVERIFY(focusInPicker());
}

ZUV_DESKTOP_TEST_MAIN(DesktopPickerTest)
#include "tst_desktoppicker.moc"
