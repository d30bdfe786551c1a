// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"

#include "input/AmountTyping.h"
#include <zuvaluation/CAmountEdit.h>

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CMessageTip.h>

#include <QAccessible>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using zuvaluation::CAmountEdit;

namespace {

// Relative luminance of an sRGB colour, from 0 for black to 1 for white.
// negativeColourStandsOutInEveryTheme() adds 0.05 to two of these and divides them to get a
// contrast ratio, so black on white gives 1.05 / 0.05 = 21.
double luminance(const QColor& c)
{
    // Undoes the sRGB gamma before the channels are weighted, because brightness adds up only in
    // linear light: a channel of 0.5 counts as about 0.21. Weighting the raw values would give a
    // wrong ratio.
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

// QtTest calls init() before each data row, so every row starts with a new panel and a new edit
// and may change decimals, limits or text freely. A slot ending in _data fills the table for the
// slot of the same name. The theme is shared by the whole program, so the test that switches it
// has to put it back itself.
class TestAmountEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void values_data();
    void values();
    void hostTextIsRefusedRatherThanRounded_data();
    void hostTextIsRefusedRatherThanRounded();
    void checkErrors_data();
    void checkErrors();
    void decimalsMoveTheHostsLimits();
    void fewerDecimalsLeaveTheTextToTheCheck();
    void negativeAmountsHaveTheirOwnColour();
    void negativeColourStandsOutInEveryTheme_data();
    void negativeColourStandsOutInEveryTheme();
    void capitalAmountFollowsTyping_data();
    void capitalAmountFollowsTyping();
    void capitalAmountLayout();
    void oneSignalPerValueAndNothingForTheHost();
    void widestAmounts_data();
    void widestAmounts();

private:
    // init() replaces both members together. Nothing in this class deletes m_edit, and a pointer
    // to it or to its line edit must not be kept from one row to the next.
    std::unique_ptr<RecordingPanel> m_panel;
    CAmountEdit* m_edit = nullptr;
};

void TestAmountEdit::init()
{
    // The record of shown tips is static and outlives the panel, so tips from an earlier row would
    // otherwise still be there for widestAmounts() to read.
    WQ::CMessageTip::resetRecord();
    m_panel = std::make_unique<RecordingPanel>();
    m_edit = new CAmountEdit(9, m_panel.get(), false);
    m_edit->setGeometry(10, 10, 300, 26);
    m_panel->resize(500, 80);
    m_panel->show();
    // The visibility checks and the simulated keys need a window that is really on screen. If this
    // fails, QtTest does not run the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

// Here units is the amount counted in its last decimal place, so 1234.5 is 123450 at 2 decimals
// and would be 12345 at 1. The plain column is the text without separators, filled up to the full
// number of decimals, and capital is the amount written out in Chinese numerals.
void TestAmountEdit::values_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qlonglong>("units");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("capital");

    QTest::newRow("2 decimals") << 2 << "1234.5" << true << 123450LL << "1234.50"
                                << "壹仟贰佰叁拾肆元伍角";
    // The whole part is 0 here, so the sign has to be carried apart from it: reading "-0" as a
    // number and adding 5 hundredths would lose the minus.
    QTest::newRow("negative") << 2 << "-0.05" << true << -5LL << "-0.05"
                              << "负伍分";
    QTest::newRow("trailing point") << 2 << "12." << true << 1200LL << "12.00"
                                    << "壹拾贰元整";
    // Without a value the units are 0 too, the same as for a real amount of zero. Callers can tell
    // the two apart only by the ok flag.
    QTest::newRow("empty has no value") << 2 << "" << false << 0LL << ""
                                        << "";
    QTest::newRow("minus alone has no value") << 2 << "-" << false << 0LL << ""
                                              << "";
    QTest::newRow("0 decimals: 元") << 0 << "15" << true << 15LL << "15"
                                    << "壹拾伍元整";
    QTest::newRow("1 decimal") << 1 << "0.5" << true << 5LL << "0.5"
                               << "伍角";
    // 12300 units at 4 decimals end in two zeros, so nothing lies below 分 and the capital form is
    // exact. In the next row 12345 leaves 45 below 分, and the capital form is empty rather than
    // rounded, while the value itself stays valid.
    QTest::newRow("4 decimals, whole 分") << 4 << "1.23" << true << 12300LL << "1.2300"
                                          << "壹元贰角叁分";
    QTest::newRow("4 decimals beyond 分: no capital amount")
        << 4 << "1.2345" << true << 12345LL << "1.2345"
        << "";
    QTest::newRow("the widest at 2 decimals")
        << 2 << "99999999999999.99" << true << 9999999999999999LL << "99999999999999.99"
        << "玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分";
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Any step through
    // a double would turn the last digit from 3 into 2.
    QTest::newRow("exact where double is not")
        << 2 << "90071992547409.93" << true << 9007199254740993LL << "90071992547409.93"
        << "玖拾万零柒佰壹拾玖亿玖仟贰佰伍拾肆万柒仟肆佰零玖元玖角叁分";
}

void TestAmountEdit::values()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qlonglong, units);
    QFETCH(QString, plain);
    QFETCH(QString, capital);

    m_edit->setDecimals(decimals);
    // setText() refuses a lone minus, as hostTextIsRefusedRatherThanRounded() shows, so that state
    // can be reached only by typing.
    if (text == QLatin1String("-"))
        QTest::keyClicks(m_edit->getLineEdit(), text);
    else
        QVERIFY(m_edit->setText(text));
    // Starts as the opposite of what is expected, so the comparison below fails if minorUnits()
    // leaves the flag unwritten.
    bool isOk = !ok;
    QCOMPARE(m_edit->minorUnits(&isOk), units);
    QCOMPARE(isOk, ok);
    QCOMPARE(m_edit->plainText(), plain);
    QCOMPARE(m_edit->capitalAmountText(), capital);
    if (ok) {
        // The stored form reads back to the same value.
        CAmountEdit other(10, m_panel.get(), true);
        // The decimals come first because units mean nothing without them: 5 units are 0.5 at 1
        // decimal, but 0.05 at the 2 decimals a new edit starts with.
        other.setDecimals(decimals);
        other.setMinorUnits(units);
        QCOMPARE(other.plainText(), plain);
        QCOMPARE(other.minorUnits(), units);
    }
}

void TestAmountEdit::hostTextIsRefusedRatherThanRounded_data()
{
    QTest::addColumn<QString>("text");
    // At the default 2 decimals, rounding would quietly make this 1.00 or 1.01. The edit has to
    // say no and leave the choice to the host.
    QTest::newRow("three decimals") << "1.005";
    QTest::newRow("a letter") << "12a";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("minus alone") << "-";
    QTest::newRow("a minus inside") << "12-3";
    QTest::newRow("a currency sign") << "¥12";
}

void TestAmountEdit::hostTextIsRefusedRatherThanRounded()
{
    QFETCH(QString, text);
    // A valid text goes in first, so that a refusal can be seen to keep the old amount and not to
    // clear it. The spy is connected afterwards and therefore counts nothing from this call.
    QVERIFY(m_edit->setText("7.5"));
    QSignalSpy changes(m_edit, &CAmountEdit::sigTextChange);
    QCOMPARE(m_edit->setText(text), false);
    QCOMPARE(m_edit->displayText(), QStringLiteral("7.5"));
    QCOMPARE(m_edit->minorUnits(), 750LL);
    QCOMPARE(changes.count(), 0);
}

// Limits are given in units, so 100000 is 1,000.00. Whether a limit is set has its own column,
// because 0 is a real limit: the "minimum only" row sets a minimum of 0 and expects it to be named
// in the message.
void TestAmountEdit::checkErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isEmpty");
    QTest::addColumn<bool>("setMinimum");
    QTest::addColumn<qlonglong>("minimum");
    QTest::addColumn<bool>("setMaximum");
    QTest::addColumn<qlonglong>("maximum");
    QTest::addColumn<QString>("message");

    // An empty message stands for a check that passes. checkErrors() takes both the expected
    // result and the expected error text from this one column.
    const QString pass;
    QTest::newRow("empty refused")
        << "" << false << false << 0LL << false << 0LL << "数据不可为空!";
    QTest::newRow("empty allowed") << "" << true << false << 0LL << false << 0LL << pass;
    QTest::newRow("minus alone is no amount")
        << "-" << false << false << 0LL << false << 0LL << "请输入金额!";
    QTest::newRow("within the default range")
        << "-12345.67" << false << false << 0LL << false << 0LL << pass;
    QTest::newRow("maximum only names the maximum, grouped")
        << "1000.01" << false << false << 0LL << true << 100000LL << "请输入不大于1,000.00的金额";
    QTest::newRow("minimum only names the minimum")
        << "-0.01" << false << true << 0LL << false << 0LL << "请输入不小于0.00的金额";
    QTest::newRow("both set: a range") << "5" << false << true << 1000LL << true << 100000LL
                                       << "请输入介于10.00与1,000.00之间的金额";
    // Both limits belong to the range: 1000 is exactly 100000 units and passes, where 1000.01, one
    // unit more, is refused above. The next row does the same at the minimum with 10, which is
    // 1000 units.
    QTest::newRow("at the maximum") << "1000" << false << false << 0LL << true << 100000LL << pass;
    QTest::newRow("at the minimum") << "10" << false << true << 1000LL << true << 100000LL << pass;
}

void TestAmountEdit::checkErrors()
{
    QFETCH(QString, text);
    QFETCH(bool, isEmpty);
    QFETCH(bool, setMinimum);
    QFETCH(qlonglong, minimum);
    QFETCH(bool, setMaximum);
    QFETCH(qlonglong, maximum);
    QFETCH(QString, message);

    m_edit->setIsEmpty(isEmpty);
    // Typed before the range is set: typing holds to the range, the check names it.
    QTest::keyClicks(m_edit->getLineEdit(), text);
    // The line edit shows "-12,345.67" by now, but getText() gives the text without separators, so
    // it equals what was typed.
    QCOMPARE(m_edit->getText(), text);
    // The message depends on which limits the host has set, so a row sets just those it asks for.
    // Setting a limit leaves the text alone even if it is now outside: 1000.01 stays for the check
    // to report.
    if (setMinimum)
        m_edit->setMinimum(minimum);
    if (setMaximum)
        m_edit->setMaximum(maximum);
    QCOMPARE(m_edit->checkErrors(), !message.isEmpty());
    QCOMPARE(m_edit->getError(), message);
}

// The host's limits keep their amount when the decimals change, so their units are scaled. Going
// from 2 to 4 decimals multiplies by 100, which makes -1234 into -123400. Going from 4 to 1
// divides by 1000, which makes 10000000 into 10000.
void TestAmountEdit::decimalsMoveTheHostsLimits()
{
    m_edit->setRange(-1234, 100000); // -12.34 .. 1,000.00
    m_edit->setDecimals(4);
    QCOMPARE(m_edit->minimum(), -123400LL);
    QCOMPARE(m_edit->maximum(), 10000000LL);
    m_edit->setDecimals(1);
    QCOMPARE(m_edit->minimum(), -123LL); // -12.3: toward zero, inside what was allowed
    QCOMPARE(m_edit->maximum(), 10000LL);
    // Scaling this from 1 to 6 decimals would multiply it by 100000 and overflow qint64. The limit
    // has to stay at the largest value instead of wrapping round to a meaningless one.
    m_edit->setMaximum(std::numeric_limits<qint64>::max());
    m_edit->setDecimals(6);
    QCOMPARE(m_edit->maximum(), std::numeric_limits<qint64>::max());

    // Limits the host never set follow the decimals: the widest that qint64 holds in nines.
    CAmountEdit other(10, m_panel.get(), true);
    other.setDecimals(6);
    // These are 18 nines. A nineteenth would pass the qint64 maximum of about 9.22 * 10^18.
    QCOMPARE(other.maximum(), 999999999999999999LL);
    QCOMPARE(other.minimum(), -999999999999999999LL);
}

// Lowering the decimals must not change an amount behind the user's back. 1.25 stays on screen at
// 1 decimal, has no value until it is shortened, and the check names the reason.
void TestAmountEdit::fewerDecimalsLeaveTheTextToTheCheck()
{
    QVERIFY(m_edit->setText("1.25"));
    m_edit->setDecimals(1);
    QCOMPARE(m_edit->displayText(), QStringLiteral("1.25"));
    bool ok = true;
    QCOMPARE(m_edit->minorUnits(&ok), 0LL);
    QCOMPARE(ok, false);
    QVERIFY(m_edit->checkErrors());
    QCOMPARE(m_edit->getError(), QStringLiteral("小数位数不能超过1位"));
    // Shortening it is a deletion, and allowed; a longer decimal part is not.
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_End);
    // At the end of 1.25 this key would make 1.255. Too many decimals are already there, and a key
    // may not add to them.
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_5);
    QCOMPARE(m_edit->displayText(), QStringLiteral("1.25"));
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_Backspace);
    QCOMPARE(m_edit->displayText(), QStringLiteral("1.2"));
    QCOMPARE(m_edit->minorUnits(), 12LL);
}

void TestAmountEdit::negativeAmountsHaveTheirOwnColour()
{
    WQ::CLineEdit* line = m_edit->getLineEdit();
    QTest::keyClicks(line, "-5");
    QCOMPARE(line->colorKey(), QStringLiteral("clr_amount_negative"));
    // Removes the minus by hand, which has to bring back the default colour. The colour follows
    // the text after a deletion as well as after a typed character.
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Delete);
    QCOMPARE(line->text(), QStringLiteral("5"));
    QCOMPARE(line->colorKey(), QStringLiteral("clr_text_default"));
    // The host's way in has to set the colour too, without a key event that could trigger it.
    m_edit->setMinorUnits(-100);
    QCOMPARE(line->colorKey(), QStringLiteral("clr_amount_negative"));
    // The colour key alone would not prove that anything is painted in it, so the palette of the
    // line edit is compared with the colour of the theme.
    QCOMPARE(line->palette().color(QPalette::Text),
             *WQ::uiResource()->getColor(QStringLiteral("clr_amount_negative")));
}

void TestAmountEdit::negativeColourStandsOutInEveryTheme_data()
{
    QTest::addColumn<QString>("theme");
    // The rows come from the resource itself, so a theme added later is tested without a change
    // here.
    for (const QString& theme : WQ::uiResource()->themeNames())
        QTest::newRow(qPrintable(theme)) << theme;
}

void TestAmountEdit::negativeColourStandsOutInEveryTheme()
{
    QFETCH(QString, theme);
    WQ::CUiResource* res = WQ::uiResource();
    // The theme is put back before the checks on the colours, because a failing QVERIFY returns at
    // once and would leave the tested theme on for the tests that follow. For the same reason the
    // colours are copied out as values while the tested theme is active.
    const QString saved = res->themeName();
    QVERIFY(res->setTheme(theme));
    const bool own = res->hasKey(QStringLiteral("clr_amount_negative"));
    const QColor negative = *res->getColor(QStringLiteral("clr_amount_negative"));
    const QColor normal = *res->getColor(QStringLiteral("clr_text_default"));
    const QColor ground = *res->getColor(QStringLiteral("clr_lineedit_bg"));
    res->setTheme(saved);
    QVERIFY(own);
    QVERIFY(negative != normal);
    const double a = luminance(negative) + 0.05;
    const double b = luminance(ground) + 0.05;
    // Larger over smaller keeps the ratio at 1 or above for light and dark themes alike. 4.5 is
    // the usual accessibility minimum for normal text.
    const double ratio = std::max(a, b) / std::min(a, b);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

// The rows cover the irregular parts of the notation. 零 fills the gap where 角 is missing after
// whole 元, as in 10000.01, but 0.05 has neither 元 nor 零. 整 closes an amount without 角 and 分, and 负
// leads a negative one.
void TestAmountEdit::capitalAmountFollowsTyping_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("capital");
    QTest::newRow("1234.56") << "1234.56"
                             << "壹仟贰佰叁拾肆元伍角陆分";
    QTest::newRow("10000.01") << "10000.01"
                              << "壹万元零壹分";
    QTest::newRow("0.05") << "0.05"
                          << "伍分";
    QTest::newRow("negative") << "-3"
                              << "负叁元整";
    QTest::newRow("minus alone: none") << "-"
                                       << "";
}

void TestAmountEdit::capitalAmountFollowsTyping()
{
    QFETCH(QString, keys);
    QFETCH(QString, capital);
    m_edit->resize(480, 26);
    m_edit->setCapitalAmount(CAmountEdit::CapitalBeside);
    // The view has no accessor and is found by its object name, so renaming that object breaks
    // this test and capitalAmountLayout().
    auto* view = m_edit->findChild<QWidget*>(QStringLiteral("capitalAmount"));
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QTest::keyClicks(m_edit->getLineEdit(), keys);
    QCOMPARE(view->toolTip(), capital);
    QCOMPARE(m_edit->capitalAmountText(), capital);
    QCOMPARE(m_edit->getLineEdit()->accessibleDescription(), capital);
    // Asks the accessibility layer as a screen reader would. A description that is stored on the
    // widget but does not get through to this interface would be of no use.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_edit->getLineEdit());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), capital);
}

void TestAmountEdit::capitalAmountLayout()
{
    WQ::CLineEdit* line = m_edit->getLineEdit();
    m_edit->resize(500, 26);
    QCOMPARE(line->geometry().width(), 500);
    auto* view = m_edit->findChild<QWidget*>(QStringLiteral("capitalAmount"));
    QVERIFY(view);
    QVERIFY(!view->isVisible());

    m_edit->setCapitalAmount(CAmountEdit::CapitalBeside);
    QCOMPARE(line->width(), 200);
    QVERIFY(view->isVisible());
    // The line edit's position is mapped to m_edit first, as its own geometry is relative to its
    // direct parent, which need not be m_edit. The view's left edge may touch the line edit but
    // not overlap it.
    QVERIFY(view->geometry().left() >= line->mapTo(m_edit, QPoint(line->width(), 0)).x());
    QCOMPARE(m_edit->sizeHint().width() > line->sizeHint().width(), true);

    m_edit->setCapitalAmount(CAmountEdit::CapitalBelow);
    m_edit->resize(300, 52);
    QCOMPARE(line->width(), 300);
    const int lineBottom = line->mapTo(m_edit, QPoint(0, line->height())).y();
    QVERIFY(lineBottom <= view->geometry().top());
    QVERIFY(view->height() > 0);
    QVERIFY(m_edit->sizeHint().height() > line->sizeHint().height());

    // The lists around the line edit lay it out again where the edit placed it.
    QCoreApplication::sendPostedEvents();
    // The layout work runs from posted events, so a wrong placement might show only after they are
    // delivered. The line edit has to fill the height from the top down to the view, without a gap
    // or an overlap.
    QCOMPARE(line->height(), view->geometry().top());

    // Hidden again: the description this edit gave goes too, a host's own stays.
    QTest::keyClicks(line, "8");
    QCOMPARE(line->accessibleDescription(), QStringLiteral("捌元整"));
    m_edit->setCapitalAmount(CAmountEdit::CapitalHidden);
    QVERIFY(!view->isVisible());
    QCOMPARE(line->width(), 300);
    QCOMPARE(line->accessibleDescription(), QString());
    // The text is still "8", so showing the capital amount again has a description ready to write.
    // It has to leave the host's own one in place.
    line->setAccessibleDescription(QStringLiteral("金额"));
    m_edit->setCapitalAmount(CAmountEdit::CapitalBelow);
    QCOMPARE(line->accessibleDescription(), QStringLiteral("金额"));
}

void TestAmountEdit::oneSignalPerValueAndNothingForTheHost()
{
    QSignalSpy changes(m_edit, &CAmountEdit::sigTextChange);
    QTest::keyClicks(m_edit->getLineEdit(), "1234.5");
    // One signal for each of the six characters. The fourth digit also brings in a separator, as
    // "1,234", and that second change of the line edit's text must not be reported as another
    // value.
    QCOMPARE(changes.count(), 6);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("1234.5"));
    // A refused key and a host text equal to the value change nothing.
    QTest::keyClick(m_edit->getLineEdit(), Qt::Key_A);
    QVERIFY(m_edit->setText("1,234.5"));
    QCOMPARE(changes.count(), 6);
    // A value set by the host is reported as well when it differs from the present one, and the
    // signal carries it without separators and with full decimals.
    m_edit->setMinorUnits(-1);
    QCOMPARE(changes.count(), 7);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral("-0.01"));
    // The edit keeps its line edit's events to itself.
    QCOMPARE(m_panel->events().size(), 0);
}

// Two bounds meet here: at most 14 digits before the point and at most 18 in total, so that the
// units fit in qint64. At 4 decimals 14 + 4 is just 18; at 5 and 6 the whole part shrinks to 13
// and 12 digits.
void TestAmountEdit::widestAmounts_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("widest");
    QTest::newRow("0") << 0 << "99,999,999,999,999";
    QTest::newRow("2") << 2 << "99,999,999,999,999.99";
    QTest::newRow("4") << 4 << "99,999,999,999,999.9999";
    QTest::newRow("5") << 5 << "9,999,999,999,999.99999";
    QTest::newRow("6") << 6 << "999,999,999,999.999999";
}

void TestAmountEdit::widestAmounts()
{
    QFETCH(int, decimals);
    QFETCH(QString, widest);
    using namespace zuvaluation::detail;
    QCOMPARE(amountText(widestAmount(decimals), decimals, true), widest);
    // Typed in full, it is taken; one more digit is refused with the limit named.
    m_edit->setDecimals(decimals);
    // The text is copied because remove() works in place and widest is compared again below. With
    // 0 decimals the extra 9 is a fifteenth whole digit and above the maximum; with decimals it is
    // one decimal too many. That is why two different tips are accepted at the end.
    QTest::keyClicks(m_edit->getLineEdit(), QString(widest).remove(',') + "9");
    QCOMPARE(m_edit->displayText(), widest);
    QCOMPARE(m_edit->minorUnits(), widestAmount(decimals));
    QVERIFY(WQ::CMessageTip::lastTip().text.contains(widest)
            || WQ::CMessageTip::lastTip().text.startsWith(QStringLiteral("小数位数")));
}

QTEST_MAIN(TestAmountEdit)
#include "tst_amountedit.moc"
