// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The message tip and the information tip on a Wayland desktop (its own headless sway, input
// through the compositor): each opens as a pop-up of the window it belongs to, where it was
// asked for, and never takes the keyboard from the field being typed in.

#include "WaylandSession.h"

#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace compositor = wayland::compositor;

namespace {

const QString kTitle = QStringLiteral("zuv-wayland-form");
constexpr int kTimeout = 20000;

void settle()
{
    QTest::qWait(200);
}

/// Whether the output shows the message tip's background inside its left margin, where the
/// application has the tip (the tip leaves the margin free of text).
bool showsTipAt(const QWidget* tip)
{
    const QColor background =
        *utils::CSingletonT<WQ::CUiResource>::instance()->getColor("clr_message_tip_bg");
    const QPoint probe = compositor::toLayout(tip, kTitle, QPoint(4, tip->height() / 2));
    QColor seen;
    const QDeadlineTimer deadline(kTimeout);
    while (!deadline.hasExpired()) {
        seen = compositor::colourAt(probe);
        if (seen == background)
            return true;
        QTest::qWait(50);
    }
    qWarning() << "at" << probe << "the output shows" << seen << "instead of" << background;
    return false;
}

} // namespace

class WaylandTipsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void messageTipKeepsTheKeyboard();
    void informationTipFollowsThePointer();

private:
    void showHost();

    std::unique_ptr<QWidget> m_host;
    zuvaluation::CRegExpBaseEdit* m_edit = nullptr;
    zuvaluation::CRegExpBaseEdit* m_second = nullptr;
    QLineEdit* m_other = nullptr;
    zuvaluation::CInformationTipBtn* m_info = nullptr;
};

void WaylandTipsTest::init()
{
    m_host = std::make_unique<QWidget>();
    m_host->setWindowTitle(kTitle);
    m_host->resize(480, 260);
    m_edit = new zuvaluation::CRegExpBaseEdit(3, m_host.get(), true);
    m_edit->setGeometry(20, 20, 240, 28);
    m_edit->setMaxSize(4);
    m_second = new zuvaluation::CRegExpBaseEdit(4, m_host.get(), true);
    m_second->setGeometry(200, 160, 240, 28);
    m_second->setMaxSize(2);
    m_other = new QLineEdit(m_host.get());
    m_other->setGeometry(20, 70, 240, 28);
    m_info = new zuvaluation::CInformationTipBtn(m_host.get());
    m_info->setGeometry(300, 20, 24, 24);
    m_info->setInformation(QStringLiteral("清算表的说明"));
    m_info->setInformationWidgetHeight(60);
    WQ::CMessageTip::resetRecord();
}

void WaylandTipsTest::cleanup()
{
    WQ::CMessageTip::hideTip();
    m_host.reset();
    QTRY_VERIFY_WITH_TIMEOUT(compositor::windowNode(kTitle).isEmpty(), kTimeout);
}

void WaylandTipsTest::showHost()
{
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), kTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(compositor::windowRect(kTitle).isValid(), kTimeout);
    QVERIFY(compositor::moveWindow(kTitle, QPoint(60, 60)));
    QTRY_COMPARE_WITH_TIMEOUT(compositor::windowRect(kTitle).topLeft(), QPoint(60, 60), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(compositor::focusedTitle(), kTitle, kTimeout);
    // Qt's wayland platform reports no activation capability, but activates the window it
    // is told the compositor activated.
    QTRY_VERIFY_WITH_TIMEOUT(m_host->isActiveWindow(), kTimeout);
}

void WaylandTipsTest::messageTipKeepsTheKeyboard()
{
    showHost();
    QSignalSpy changes(m_edit, &zuvaluation::CRegExpBaseEdit::sigTextChange);
    QLineEdit* line = m_edit->getLineEdit();
    QVERIFY(compositor::clickAt(line, kTitle));
    QTRY_VERIFY_WITH_TIMEOUT(line->hasFocus(), kTimeout);

    // The fifth letter is one too many: the tip opens under the edit.
    wayland::user::type("abcde");
    QTRY_COMPARE_WITH_TIMEOUT(WQ::CMessageTip::shownCount(), 1, kTimeout);
    QWidget* tip = WQ::CMessageTip::tipWindow();
    QVERIFY(tip);
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), kTimeout);
    QVERIFY(tip->windowHandle());
    QCOMPARE(tip->windowHandle()->transientParent(), m_host->windowHandle());
    QCOMPARE(WQ::CMessageTip::lastTip().text, QStringLiteral("长度不能超过4个字符"));
    QCOMPARE(tip->mapToGlobal(QPoint(0, 0)) - line->mapToGlobal(QPoint(0, 0)),
             QPoint(0, line->height() + 1));
    QVERIFY(QTest::qWaitForWindowExposed(tip, kTimeout));
    settle();
    // The tip took no keyboard: the text signals came in order, and the next key still
    // reaches the edit.
    QCOMPARE(changes.count(), 5);
    QCOMPARE(changes.at(3).at(0).toString(), QStringLiteral("abcd"));
    QCOMPARE(changes.at(4).at(0).toString(), QStringLiteral("abcd"));
    QCOMPARE(m_edit->getText(), QStringLiteral("abcd"));
    QCOMPARE(compositor::focusedTitle(), kTitle);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(line));
    wayland::user::key("BackSpace");
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("abcd"), kTimeout);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(line));
    QCOMPARE(QApplication::activeWindow(), m_host.get());
    // The compositor shows the tip where the application put it.
    QVERIFY(showsTipAt(tip));

    // Another edit's message while the tip is open moves the tip to that edit.
    QLineEdit* second = m_second->getLineEdit();
    QVERIFY(compositor::clickAt(second, kTitle));
    QTRY_VERIFY_WITH_TIMEOUT(second->hasFocus(), kTimeout);
    wayland::user::type("xyz");
    QTRY_COMPARE_WITH_TIMEOUT(WQ::CMessageTip::shownCount(), 2, kTimeout);
    QCOMPARE(WQ::CMessageTip::lastTip().text, QStringLiteral("长度不能超过2个字符"));
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), kTimeout);
    QCOMPARE(tip->mapToGlobal(QPoint(0, 0)) - second->mapToGlobal(QPoint(0, 0)),
             QPoint(0, second->height() + 1));
    QVERIFY(QTest::qWaitForWindowExposed(tip, kTimeout));
    QVERIFY(showsTipAt(tip));
    QCOMPARE(m_second->getText(), QStringLiteral("xy"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second));
    QCOMPARE(compositor::focusedTitle(), kTitle);
}

void WaylandTipsTest::informationTipFollowsThePointer()
{
    showHost();
    QVERIFY(compositor::clickAt(m_other, kTitle));
    QTRY_VERIFY_WITH_TIMEOUT(m_other->hasFocus(), kTimeout);
    QWidget* tip = m_info->findChild<QWidget*>("CInformationTipWidget");
    QVERIFY(tip);
    QVERIFY(!tip->isVisible());

    QVERIFY(compositor::pointAt(m_info, kTitle));
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), kTimeout);
    QVERIFY(tip->windowHandle());
    QCOMPARE(tip->windowHandle()->transientParent(), m_host->windowHandle());
    // At the icon's lower right corner, relative to the window.
    QCOMPARE(tip->mapToGlobal(QPoint(0, 0)) - m_info->mapToGlobal(QPoint(0, 0)),
             QPoint(m_info->width(), m_info->height()));
    QCOMPARE(tip->size(), QSize(214, 60));
    QVERIFY(QTest::qWaitForWindowExposed(tip, kTimeout));
    settle();
    QCOMPARE(compositor::focusedTitle(), kTitle);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_other));
    // Typing goes on into the field while the tip is open.
    wayland::user::type("xy");
    QTRY_COMPARE_WITH_TIMEOUT(m_other->text(), QStringLiteral("xy"), kTimeout);
    QVERIFY(tip->isVisible());

    QVERIFY(compositor::pointAt(m_other, kTitle));
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), kTimeout);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_other));
    QCOMPARE(compositor::focusedTitle(), kTitle);
}

ZUV_WAYLAND_TEST_MAIN(WaylandTipsTest)
#include "tst_waylandtips.moc"
