// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CInformationTipBtn.h>

#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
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
    void heightForTextHoldsEveryLine_data();
    void heightForTextHoldsEveryLine();
    void layoutShowsTheIcon();
    void returnReachesTheDialogsDefaultButton_data();
    void returnReachesTheDialogsDefaultButton();
    void noFocusRestoresTheHoverOnlyTip();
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

void TestInformationTipBtn::heightForTextHoldsEveryLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // at least
    QTest::newRow("one short line") << QStringLiteral("估值基准日") << 1;
    QTest::newRow("four given lines") << QStringLiteral("甲\n乙\n丙\n丁") << 4;
    QTest::newRow("a long text wraps at 180 pixels")
        << QStringLiteral("清算日当天的净值将作为估值基准，节假日顺延至下一个交易日，"
                          "并按产品合同约定的精度四舍五入后用于后续的份额与收益计算。")
        << 3;
}

void TestInformationTipBtn::heightForTextHoldsEveryLine()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    TipWindow w(QPoint(100, 100));
    w.button->setInformation(text);
    const int height = w.button->informationWidgetHeightForText();
    w.button->setInformationWidgetHeight(height);
    const QFontMetrics metrics(textOf(*w.button)->font());
    // The text starts 3 pixels down; every line must fit above the tip's lower edge.
    QVERIFY2(height - 3 >= lines * metrics.lineSpacing(),
             qPrintable(QStringLiteral("%1 px for %2 lines").arg(height).arg(lines)));
    QCOMPARE(tipOf(*w.button)->height(), height);
    // Shorter text, lower tip.
    w.button->setInformation(QStringLiteral("甲"));
    QVERIFY(w.button->informationWidgetHeightForText() <= height);
    if (lines > 1)
        QVERIFY(w.button->informationWidgetHeightForText() < height);
}

void TestInformationTipBtn::layoutShowsTheIcon()
{
    // Placed in a layout with no size of its own, as a Designer form places it.
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* button = new CInformationTipBtn(&form);
    layout->addWidget(button);
    layout->addStretch(1);
    QCOMPARE(button->sizeHint(), QSize(16, 16));
    form.resize(200, 40);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(button->width(), 16);
    QVERIFY(button->height() >= 16);
}

void TestInformationTipBtn::returnReachesTheDialogsDefaultButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestInformationTipBtn::returnReachesTheDialogsDefaultButton()
{
    QFETCH(int, key);
    QDialog dialog;
    auto* layout = new QHBoxLayout(&dialog);
    auto* tip = new CInformationTipBtn(&dialog);
    tip->setFixedSize(20, 20);
    tip->setInformation(QStringLiteral("说明文字"));
    auto* ok = new QPushButton(QStringLiteral("确定"), &dialog);
    ok->setDefault(true);
    layout->addWidget(tip);
    layout->addWidget(ok);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    tip->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(tip->hasFocus());
    QWidget* popup = tipOf(*tip);

    // The tip is closed: the key goes on to the dialog, whose default button takes it.
    QTest::keyClick(tip, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!popup->isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The tip is open: the key closes it and goes no further.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    tip->setFocus();
    QTRY_VERIFY(tip->hasFocus());
    QTest::keyClick(tip, Qt::Key_Space);
    QVERIFY(popup->isVisible());
    QTest::keyClick(tip, Qt::Key(key));
    QVERIFY(!popup->isVisible());
    QCOMPARE(clicked.count(), 1);
    // Closed again, the next one reaches the button.
    QTest::keyClick(tip, Qt::Key(key));
    QCOMPARE(clicked.count(), 2);
}

void TestInformationTipBtn::noFocusRestoresTheHoverOnlyTip()
{
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* field = new QLineEdit(&form);
    auto* tip = new CInformationTipBtn(&form);
    tip->setFixedSize(20, 20);
    tip->setFocusPolicy(Qt::NoFocus);
    auto* next = new QLineEdit(&form);
    layout->addWidget(field);
    layout->addWidget(tip);
    layout->addWidget(next);
    form.show();
    QApplication::setActiveWindow(&form);
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(field->hasFocus());

    // Tab goes from field to field; the icon still opens its tip under the mouse.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
    sendEnter(tip);
    QVERIFY(tipOf(*tip)->isVisible());
    sendLeave(tip);
    QVERIFY(!tipOf(*tip)->isVisible());
}

QTEST_MAIN(TestInformationTipBtn)
#include "tst_informationtipbtn.moc"
