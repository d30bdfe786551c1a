// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A long candidate list on a real desktop (its own X server with openbox, input through the X
// server): the chosen code's row in view among all rows, the wheel and the scroll bar's thumb
// under the pointer, and clicks on rows far down.

#include "DesktopSession.h"
#include "PickerFixtures.h"
#include "RecordingPanel.h"

#include "dataitem/CSmartKeyboardWidget.h"

#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/Protocol.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <X11/keysym.h>

#include <memory>

using zuvaluation::CDataItemLineEdit;
using zuvaluation::CSmartKeyboardWidget;

namespace {

constexpr int kCandidates = 20000;
// Generous, as the other desktop tests: the waits end as soon as their condition holds.
constexpr int kTimeout = 20000;

QString codeOf(int row)
{
    return QStringLiteral("T%1").arg(row, 5, 10, QLatin1Char('0'));
}

/// Waits until the X server shows the list exactly when the application does.
void agreeOnList(const QWidget* list)
{
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible()
                                 == (list->internalWinId()
                                     && desktop::user::isViewable(list->internalWinId())),
                             kTimeout);
}

/// Whether the whole of `row` is in the list's viewport.
bool inView(const QListWidget& list, int row)
{
    const QRect rect = list.visualItemRect(list.item(row));
    return rect.isValid() && list.viewport()->rect().contains(rect);
}

/// The middle of the scroll bar's thumb, in screen coordinates (the options as QScrollBar
/// gives them to its style).
QPoint thumbCentre(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarSlider, &bar);
    return bar.mapToGlobal(thumb.center());
}

} // namespace

class DesktopWizardListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void chosenCodeOpensInViewAmongAllRows();
    void wheelAndThumbReachTheLastRow();

private:
    /// A user's key press, or typing, once the X server shows the list exactly when the
    /// application does. A user presses keys at what is on the screen: a key that closes a list
    /// the window manager has not mapped yet would race the map, which the window manager may
    /// then carry out after the hide.
    void key(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});
    void type(const QString& text);
    void showHost();
    /// Clicks into the picker; waits until the list shows every candidate.
    void openAllRows();
    /// A user's click on `row` of the list, once the X server shows what the application does.
    void clickRow(int row);
    QLineEdit* line() const { return m_picker->getLineEdit(); }

    std::unique_ptr<fixtures::CenterGuard> m_center;
    std::unique_ptr<RecordingPanel> m_host;
    CDataItemLineEdit* m_picker = nullptr;
    CSmartKeyboardWidget* m_list = nullptr;
};

void DesktopWizardListTest::init()
{
    m_center = std::make_unique<fixtures::CenterGuard>(std::vector<fixtures::IDataPtr>{});
    m_host = std::make_unique<RecordingPanel>();
    m_host->resize(420, 200);
    m_picker = new CDataItemLineEdit(7, zuvaluation::DataType::ClearTable, "tables", m_host.get(),
                                     QString());
    m_picker->setGeometry(20, 20, 320, 28);
    m_list = fixtures::listOf(*m_picker);
    QVERIFY(m_list);
    QStringList codes;
    for (int i = 0; i < kCandidates; ++i)
        codes << codeOf(i);
    m_picker->setCustomDatas(codes);
    m_host->clear();
}

void DesktopWizardListTest::cleanup()
{
    m_host.reset();
    m_center.reset();
    // The list goes by deleteLater; let it go before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesktopWizardListTest::key(unsigned long keysym,
                                std::initializer_list<unsigned long> modifiers)
{
    agreeOnList(m_list);
    desktop::user::key(keysym, modifiers);
}

void DesktopWizardListTest::type(const QString& text)
{
    agreeOnList(m_list);
    desktop::user::type(text);
}

void DesktopWizardListTest::showHost()
{
    m_host->move(40, 40);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), kTimeout));
    QVERIFY(QTest::qWaitForWindowActive(m_host.get(), kTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(desktop::user::focusWindow(),
                              static_cast<unsigned long>(m_host->winId()), kTimeout);
}

void DesktopWizardListTest::openAllRows()
{
    desktop::user::click(line());
    QTRY_VERIFY_WITH_TIMEOUT(line()->hasFocus() && m_list->isVisible(), kTimeout);
    QCOMPARE(m_list->count(), kCandidates);
    agreeOnList(m_list);
}

void DesktopWizardListTest::clickRow(int row)
{
    agreeOnList(m_list);
    QVERIFY(inView(*m_list, row));
    const QPoint global =
        m_list->viewport()->mapToGlobal(m_list->visualItemRect(m_list->item(row)).center());
    QTRY_COMPARE_WITH_TIMEOUT(desktop::user::windowAt(global),
                              static_cast<unsigned long>(m_list->winId()), kTimeout);
    desktop::user::click(global);
}

void DesktopWizardListTest::chosenCodeOpensInViewAmongAllRows()
{
    showHost();
    openAllRows();
    type(codeOf(12345));
    QTRY_COMPARE_WITH_TIMEOUT(m_list->count(), 1, kTimeout);
    key(XK_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_picker->getItemCode(), codeOf(12345), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    // The hidden list gave its window back: the rows below are clicked in a new one.
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->windowHandle(), kTimeout);

    // Alt+Down opens every candidate with the chosen one current, in view at once.
    key(XK_Down, {XK_Alt_L});
    QTRY_VERIFY_WITH_TIMEOUT(m_list->isVisible(), kTimeout);
    QCOMPARE(m_list->count(), kCandidates);
    QCOMPARE(m_list->currentRow(), 12345);
    QVERIFY(inView(*m_list, 12345));

    key(XK_Down);
    QTRY_COMPARE_WITH_TIMEOUT(m_list->currentRow(), 12346, kTimeout);
    QVERIFY(inView(*m_list, 12346));
    clickRow(12346);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    QCOMPARE(m_picker->getItemCode(), codeOf(12346));
    QCOMPARE(line()->text(), codeOf(12346));
}

void DesktopWizardListTest::wheelAndThumbReachTheLastRow()
{
    showHost();
    openAllRows();
    QScrollBar* bar = m_list->verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    const QPoint middle = m_list->viewport()->mapToGlobal(m_list->viewport()->rect().center());
    desktop::user::wheel(middle, 3);
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 3 * QApplication::wheelScrollLines(), kTimeout);
    QCOMPARE(m_list->indexAt(QPoint(2, 2)).row(), bar->value());

    // The thumb dragged past the end of its groove: the last row in full at the bottom.
    const QPoint thumb = thumbCentre(*bar);
    desktop::user::drag(thumb,
                        QPoint(thumb.x(), bar->mapToGlobal(QPoint(0, bar->height())).y() + 60));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), kTimeout);
    QVERIFY(inView(*m_list, kCandidates - 1));
    QVERIFY(!inView(*m_list, kCandidates - 1 - bar->pageStep()));

    clickRow(kCandidates - 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_list->isVisible(), kTimeout);
    QCOMPARE(m_picker->getItemCode(), codeOf(kCandidates - 1));
}

ZUV_DESKTOP_TEST_MAIN(DesktopWizardListTest)
#include "tst_desktopwizardlist.moc"
