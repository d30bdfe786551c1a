// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CInformationTipBtn.h>

#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <QDialog>
#include <QScreen>
#include <QtTest>

using zuvaluation::CInformationTipBtn;

namespace {

QWidget* tipOf(const CInformationTipBtn& button)
{
    return button.findChild<QWidget*>("CInformationTipWidget");
}

WQ::CSimpleTextWidget* textOf(const CInformationTipBtn& button)
{
    return tipOf(button)->findChild<WQ::CSimpleTextWidget*>();
}

// The mouse coming onto the widget at its centre: a QEnterEvent, as the window system sends on
// Qt 5 and on Qt 6 (where enterEvent takes a QEnterEvent).
void sendEnter(QWidget* widget)
{
    const QPointF local = QRectF(widget->rect()).center();
    QEnterEvent event(local, widget->mapTo(widget->window(), local.toPoint()),
                      widget->mapToGlobal(local.toPoint()));
    QApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

/// An icon 20 x 20 at (30, 40) in a window of its own.
struct TipWindow
{
    QWidget window;
    CInformationTipBtn* button = new CInformationTipBtn(&window);

    explicit TipWindow(const QPoint& windowPos)
    {
        window.resize(120, 100);
        window.move(windowPos);
        button->setGeometry(30, 40, 20, 20);
        button->setInformation(QStringLiteral("清算日当天的净值将作为估值基准。"));
        button->setInformationWidgetHeight(60);
    }
};

} // namespace

class TestInformationTipBtn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipIsAHiddenToolTipWindow();
    void opensAtTheLowerRightCorner_data();
    void opensAtTheLowerRightCorner();
    void newTextWhileOpenKeepsTheSize();
    void escapeClosesOnlyTheTipInADialog_data();
    void escapeClosesOnlyTheTipInADialog();
    void heightSetsTipAndText();
    void iconIsCentred_data();
    void iconIsCentred();
};

void TestInformationTipBtn::tipIsAHiddenToolTipWindow()
{
    CInformationTipBtn button(nullptr);
    QWidget* tip = tipOf(button);
    QVERIFY(tip);
    QCOMPARE(tip->parent(), &button);
    QCOMPARE(tip->windowType(), Qt::ToolTip);
    QVERIFY(tip->isHidden());
    QCOMPARE(tip->width(), 214);
    QCOMPARE(textOf(button)->width(), 180);
}

void TestInformationTipBtn::opensAtTheLowerRightCorner_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::addColumn<QPoint>("windowPos");
    QTest::newRow("inside the screen") << screen.topLeft() + QPoint(100, 80);
    // No adjustment to the screen: the tip may stick out at the right and the bottom.
    QTest::newRow("near the bottom right corner of the screen")
        << screen.bottomRight() - QPoint(70, 70);
}

void TestInformationTipBtn::opensAtTheLowerRightCorner()
{
    QFETCH(QPoint, windowPos);
    TipWindow w(windowPos);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QWidget* tip = tipOf(*w.button);

    sendEnter(w.button);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->pos(), w.button->mapToGlobal(QPoint(20, 20)));
    QCOMPARE(tip->size(), QSize(214, 60));

    // Leaving the icon closes the tip, also when the mouse went onto the tip.
    sendLeave(w.button);
    QVERIFY(!tip->isVisible());

    // The next opening follows the icon to where its window is now.
    w.window.move(windowPos - QPoint(10, 10));
    sendEnter(w.button);
    QCOMPARE(tip->pos(), w.button->mapToGlobal(QPoint(20, 20)));
    sendLeave(w.button);
}

void TestInformationTipBtn::newTextWhileOpenKeepsTheSize()
{
    TipWindow w(QPoint(100, 100));
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    sendEnter(w.button);
    QWidget* tip = tipOf(*w.button);
    const QSize size = tip->size();
    w.button->setInformation(QStringLiteral("另一段说明"));
    QCOMPARE(textOf(*w.button)->getText(), QStringLiteral("另一段说明"));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->size(), size);
    sendLeave(w.button);
}

void TestInformationTipBtn::escapeClosesOnlyTheTipInADialog_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("tip opened with Space") << true;
    QTest::newRow("tip opened by the mouse") << false;
}

// Escape takes back what was opened last: the tip, and only with the next Escape the dialog
// the icon sits in.
void TestInformationTipBtn::escapeClosesOnlyTheTipInADialog()
{
    QFETCH(bool, byKeyboard);
    QDialog dialog;
    dialog.resize(200, 120);
    auto* button = new CInformationTipBtn(&dialog);
    button->setGeometry(30, 40, 20, 20);
    button->setInformation(QStringLiteral("清算日当天的净值将作为估值基准。"));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    button->setFocus();
    QVERIFY(button->hasFocus());
    QWidget* tip = tipOf(*button);
    if (byKeyboard)
        QTest::keyClick(button, Qt::Key_Space);
    else
        sendEnter(button);
    QVERIFY(tip->isVisible());

    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(!tip->isVisible());
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);

    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(rejected.count(), 1);
}

void TestInformationTipBtn::heightSetsTipAndText()
{
    TipWindow w(QPoint(100, 100));
    w.button->setInformationWidgetHeight(120);
    QWidget* tip = tipOf(*w.button);
    QCOMPARE(tip->size(), QSize(214, 120));
    QCOMPARE(textOf(*w.button)->size(), QSize(180, 120));

    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    sendEnter(w.button);
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QCOMPARE(tip->size(), QSize(214, 120));
    // The text sits at the tip's content inset.
    QVERIFY(textOf(*w.button)->isVisible());
    QCOMPARE(textOf(*w.button)->geometry(), QRect(17, 3, 180, 120));
    sendLeave(w.button);
}

void TestInformationTipBtn::iconIsCentred_data()
{
    // The icon is a 16 x 16 blue disc with a white "i" (a bar over x 7..9, y 7..12).
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("blue");
    QTest::addColumn<QPoint>("notBlue");
    QTest::newRow("larger button: icon at (7, 7)")
        << QSize(30, 30) << QPoint(10, 15) << QPoint(3, 15);
    QTest::newRow("smaller button shows the icon's centre")
        << QSize(10, 10) << QPoint(1, 5) << QPoint(5, 5);
}

void TestInformationTipBtn::iconIsCentred()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, blue);
    QFETCH(QPoint, notBlue);
    CInformationTipBtn button(nullptr);
    button.resize(size);
    const QImage image = button.grab().toImage();
    QCOMPARE(QColor(image.pixel(blue)).name(), QStringLiteral("#2f7de1"));
    QVERIFY(QColor(image.pixel(notBlue)).name() != QStringLiteral("#2f7de1"));
}

QTEST_MAIN(TestInformationTipBtn)
#include "tst_informationtipbtn.moc"
