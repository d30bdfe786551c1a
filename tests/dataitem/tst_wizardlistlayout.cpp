// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Where the keyboard wizard list lays its rows out (on a grid of the uniform row size, which
// spares the layout a size query per row): every row lies where a plain QListWidget with
// uniform item sizes puts it, scrolled and clicked as there.

#include "WizardTestSupport.h"

#include "CSmartKeyboardWidget.h"

#include <zuvaluation/platform/widgets/CStandScrollBar.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

using zuvaluation::CSmartKeyboardWidget;

namespace {

QString codeOf(int row)
{
    return QStringLiteral("C%1").arg(row, 6, 10, QLatin1Char('0'));
}

/// `rows` candidates; `lastName` names the last one (its row gives every row its size).
QMap<QString, QString> candidates(int rows, const QString& lastName = QString())
{
    QMap<QString, QString> map;
    for (int i = 0; i < rows; ++i)
        map.insert(codeOf(i), i % 3 ? QStringLiteral("基金%1").arg(i) : QString());
    if (rows > 0 && !lastName.isNull())
        map.insert(codeOf(rows - 1), lastName);
    return map;
}

/// A plain QListWidget made like the wizard list (its scroll bars, size, style and font) and
/// showing the same row texts: where uniform item sizes put each row.
class ReferenceList : public QListWidget
{
public:
    explicit ReferenceList(const CSmartKeyboardWidget& list)
    {
        setVerticalScrollBar(new WQ::CStandScrollBar(0, Qt::Vertical, this));
        setHorizontalScrollBar(new WQ::CStandScrollBar(0, Qt::Horizontal, this));
        setWindowFlags(list.windowFlags());
        setFixedHeight(list.height());
        resize(list.size());
        setUniformItemSizes(true);
        setSpacing(list.spacing());
        setStyleSheet(list.styleSheet());
        setFont(list.font());
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        addItems(texts);
        move(list.pos() + QPoint(300, 0));
        show();
    }
};

/// Both lists agree on the geometry of `row` scrolled into view, and on both scroll bars.
void compareAt(CSmartKeyboardWidget& list, QListWidget& reference, int row,
               QAbstractItemView::ScrollHint hint)
{
    list.scrollToItem(list.item(row), hint);
    reference.scrollToItem(reference.item(row), hint);
    QCOMPARE(list.visualItemRect(list.item(row)), reference.visualItemRect(reference.item(row)));
    for (const Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        const QScrollBar* ours =
            o == Qt::Vertical ? list.verticalScrollBar() : list.horizontalScrollBar();
        const QScrollBar* theirs =
            o == Qt::Vertical ? reference.verticalScrollBar() : reference.horizontalScrollBar();
        QCOMPARE(ours->value(), theirs->value());
        QCOMPARE(ours->maximum(), theirs->maximum());
        QCOMPARE(ours->pageStep(), theirs->pageStep());
        QCOMPARE(ours->singleStep(), theirs->singleStep());
    }
    // The row in the middle of the viewport is the same row in both.
    const QPoint middle = list.viewport()->rect().center();
    QCOMPARE(list.indexAt(middle).row(), reference.indexAt(middle).row());
}

void compareEverywhere(CSmartKeyboardWidget& list, QListWidget& reference)
{
    const int last = list.count() - 1;
    for (const int row : {0, std::min(1, last), last / 2, last, 0}) {
        for (const auto hint :
             {QAbstractItemView::PositionAtTop, QAbstractItemView::PositionAtBottom,
              QAbstractItemView::EnsureVisible}) {
            compareAt(list, reference, row, hint);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void wheelDown(QAbstractItemView& view, int notches)
{
    const QPoint at = view.viewport()->rect().center();
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
}

/// Whether the whole of `row` is in the viewport.
bool inView(const QListWidget& list, int row)
{
    const QRect rect = list.visualItemRect(list.item(row));
    return rect.isValid() && list.viewport()->rect().contains(rect);
}

} // namespace

class WizardListLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_filter.reset(new RaiseWarningFilter); }
    void cleanupTestCase() { m_filter.reset(); }
    void rowsLieAsWithUniformSizes_data();
    void rowsLieAsWithUniformSizes();
    void rowsFollowTheFontAndTheTheme();
    void wheelAndScrollBarReachTheLastRow();
    void typedCodeIsInViewAmongAllRows_data();
    void typedCodeIsInViewAmongAllRows();

private:
    std::unique_ptr<RaiseWarningFilter> m_filter;
};

void WizardListLayoutTest::rowsLieAsWithUniformSizes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("spacing");
    QTest::newRow("no candidate: the typed text alone") << 0 << QString() << "xyz" << 0;
    QTest::newRow("a few rows") << 3 << QString() << "" << 0;
    QTest::newRow("a page and one row") << 9 << QString() << "" << 0;
    QTest::newRow("many rows") << 5000 << QString() << "" << 0;
    // The last row gives every row its size: wider than the list, then a narrow one.
    QTest::newRow("a last row wider than the list")
        << 500 << QStringLiteral("上海证券交易所股票交收明细表上海证券交易所") << "" << 0;
    QTest::newRow("a last row of its code alone") << 500 << QString("") << "" << 0;
    QTest::newRow("narrowed") << 5000 << QString() << "12" << 0;
    // A host's spacing between the rows, which a grid would drop.
    QTest::newRow("spacing set by the host") << 500 << QString() << "" << 3;
}

void WizardListLayoutTest::rowsLieAsWithUniformSizes()
{
    QFETCH(int, rows);
    QFETCH(QString, lastName);
    QFETCH(QString, typed);
    QFETCH(int, spacing);
    CSmartKeyboardWidget list(nullptr);
    list.setSpacing(spacing);
    list.setDatas(candidates(rows, lastName));
    list.showList(QPoint(20, 20), typed, false);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    ReferenceList reference(list);
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QCOMPARE(reference.count(), list.count());
    compareEverywhere(list, reference);
}

void WizardListLayoutTest::rowsFollowTheFontAndTheTheme()
{
    // A new row size lays the rows out again; they follow it as a plain list's do.
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidates(2000));
    list.showList(QPoint(20, 20), QString(), false);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QSize rowSize = list.visualItemRect(list.item(0)).size();

    // The style gives a row its height; a larger font makes it wider than the list.
    QFont larger = list.font();
    larger.setPixelSize(40);
    list.setFont(larger);
    QTRY_VERIFY(list.visualItemRect(list.item(0)).width() > rowSize.width());
    {
        ReferenceList reference(list);
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        compareEverywhere(list, reference);
    }

    list.setStyleSheet(QStringLiteral("QListWidget::item { height: 31px; }"));
    QTRY_COMPARE(list.visualItemRect(list.item(0)).height(), 31);
    {
        ReferenceList reference(list);
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        compareEverywhere(list, reference);
    }

    list.setFont(QFont());
    list.themeChanged();
    QTRY_COMPARE(list.visualItemRect(list.item(0)).size(), rowSize);
    ReferenceList reference(list);
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    compareEverywhere(list, reference);
}

void WizardListLayoutTest::wheelAndScrollBarReachTheLastRow()
{
    constexpr int rows = 5000;
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidates(rows));
    list.showList(QPoint(20, 20), QString(), false);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    ReferenceList reference(list);
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QScrollBar* bar = list.verticalScrollBar();

    wheelDown(list, 2);
    wheelDown(reference, 2);
    QCOMPARE(bar->value(), 2 * QApplication::wheelScrollLines());
    QCOMPARE(bar->value(), reference.verticalScrollBar()->value());
    const QPoint top(2, 2);
    QCOMPARE(list.indexAt(top).row(), bar->value());

    // The end of the scroll bar is the end of the rows: the last row in full at the bottom,
    // and one step back out of view.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QVERIFY(inView(list, rows - 1));
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QVERIFY(!inView(list, rows - 1));
    QVERIFY(inView(list, rows - 2));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);

    QSignalSpy clicked(&list, &CSmartKeyboardWidget::sigItemClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.item(rows - 1)).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toString(), list.item(rows - 1)->text());
    QCOMPARE(list.currentRow(), rows - 1);
}

void WizardListLayoutTest::typedCodeIsInViewAmongAllRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shownBefore");
    for (const int row : {0, 7, 3123, 4999}) {
        QTest::addRow("row %d, list hidden", row) << row << false;
        QTest::addRow("row %d, list shown with one row", row) << row << true;
    }
}

void WizardListLayoutTest::typedCodeIsInViewAmongAllRows()
{
    // Show-all with a chosen code, as the drop-down arrow opens a filled picker: all rows, the
    // code's row current, in view and under the pointer where it is painted.
    QFETCH(int, row);
    QFETCH(bool, shownBefore);
    CSmartKeyboardWidget list(nullptr);
    list.setDatas(candidates(5000));
    if (shownBefore) {
        list.showList(QPoint(20, 20), codeOf(row), false);
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.count(), 1);
    }
    list.showList(QPoint(20, 20), codeOf(row), true);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.count(), 5000);
    QCOMPARE(list.currentRow(), row);
    QVERIFY(inView(list, row));

    QSignalSpy clicked(&list, &CSmartKeyboardWidget::sigItemClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.item(row)).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toString(), list.item(row)->text());
}

QTEST_MAIN(WizardListLayoutTest)

#include "tst_wizardlistlayout.moc"
