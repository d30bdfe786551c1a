// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CAmountEdit.h>

#include "input/AmountTyping.h"
#include "input/CRegExpEdit.h"

#include <zuvaluation/platform/core/WQAmount.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>
#include <zuvaluation/platform/widgets/CSimpleText.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <utility>

namespace zuvaluation {

namespace {

// Runs an edit for money amounts that are kept as text and read as whole minor units, with an
// optional line in Chinese capitals beside or under it. A typed change arrives in handleEvent()
// and goes to applyEntry(), which has detail::readAmountEntry() judge it, stores the result as the
// accepted text and shows it again. setText() does much the same for values from the host, without
// the limits. Both lead to valueShown(), which updates colour, capital line and accessible
// description and sends sigTextChange. The accepted text is the shared state: getText(),
// minorUnits() and checkErrors() read it, not the display.
const QString kNegativeColor = QStringLiteral("clr_amount_negative");
const QString kTextColor = QStringLiteral("clr_text_default");
const QString kCapitalColor = QStringLiteral("clr_text_secondary");
const QString kCapitalFont = QStringLiteral("fnt_default_normal");

/// The capital amount beside or under the line edit: one line, cut with "…" when it does not
/// fit (the whole text is its tool tip).
class CapitalAmountView : public QWidget, public WQ::CUiResourceChangeHandler
{
public:
    explicit CapitalAmountView(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("capitalAmount"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QString text() const { return m_text; }
    void setText(const QString& text)
    {
        if (text == m_text)
            return;
        m_text = text;
        setToolTip(text);
        update();
    }
    /// The height of one line of the capital amount.
    int lineHeight() const
    {
        return QFontMetrics(*WQ::uiResource()->getFont(kCapitalFont)).height() + 4;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        WQ::CSimpleText(m_text, kCapitalColor, kCapitalFont)
            .drawText(&painter, 0, 0, width(), height(), Qt::AlignLeft | Qt::AlignVCenter, true,
                      false);
    }
    // A repaint is enough here, because paintEvent() passes the colour and font keys anew each
    // time.
    void themeChanged() override { update(); }
    void scaleChanged() override { update(); }
    void setFixFont() override { update(); }

private:
    QString m_text;
};

// Converts a limit between numbers of decimal places: 1050 at 2 places (10.50) becomes 10500 at 3
// and 10 at 0. The bound is tested before multiplying, since signed overflow is undefined, and a
// saturated value stays at its end in later rounds.
qint64 scaled(qint64 units, int from, int to)
{
    // A limit moved to more places saturates at the ends of qint64; to fewer, it is cut toward
    // zero, which keeps it inside what it allowed.
    const qint64 most = std::numeric_limits<qint64>::max();
    const qint64 least = std::numeric_limits<qint64>::min();
    for (; from < to; ++from)
        units = units > most / 10 ? most : units < least / 10 ? least : units * 10;
    for (; from > to; --from)
        units /= 10;
    return units;
}

} // namespace

// State of the edit. Both limits count minor units at the current `decimals`, so a change of
// `decimals` must convert them as well; the flags tell limits that were set from the default ones.
class CAmountEditPrivate
{
public:
    int decimals = 2;
    qint64 minimum = -detail::widestAmount(2);
    qint64 maximum = detail::widestAmount(2);
    bool minimumSet = false;
    bool maximumSet = false;
    CAmountEdit::CapitalAmount place = CAmountEdit::CapitalHidden;
    bool showing = false; // the edit itself is putting a value on display
    QString reported;     // the value sigTextChange last carried
    QString description;  // the accessible description this edit gave its line edit
    CapitalAmountView* view = nullptr;

    detail::AmountRules rules(bool grouping) const
    {
        detail::AmountRules rules;
        rules.decimals = decimals;
        rules.grouping = grouping;
        rules.minimum = minimum;
        rules.maximum = maximum;
        rules.applyLimits = !showing;
        return rules;
    }
    QString limitText(qint64 units) const { return detail::amountText(units, decimals, true); }
};

CAmountEdit::CAmountEdit(int id, QWidget* parent, bool isEmpty)
    : CRegExpBaseEdit(id, parent, isEmpty)
    , d(std::make_unique<CAmountEditPrivate>())
{
    // The range decides what is typed; length rules are the host's to add.
    m_nMaxSize = INT_MAX;
    d->view = new CapitalAmountView(this);
    d->view->hide();
}

// Defined here, where CAmountEditPrivate is complete, as std::unique_ptr needs for deleting it.
CAmountEdit::~CAmountEdit() = default;

int CAmountEdit::decimals() const
{
    return d->decimals;
}

void CAmountEdit::setDecimals(int decimals)
{
    decimals = std::clamp(decimals, 0, detail::kMaxAmountDecimals);
    if (decimals == d->decimals)
        return;
    // The conversion needs the old d->decimals, so the new number is stored only after both limits
    // are done. A limit that was not set becomes the widest amount for the new number of places.
    d->minimum =
        d->minimumSet ? scaled(d->minimum, d->decimals, decimals) : -detail::widestAmount(decimals);
    d->maximum =
        d->maximumSet ? scaled(d->maximum, d->decimals, decimals) : detail::widestAmount(decimals);
    d->decimals = decimals;
    // The accepted text is left as it is and may now have too many places; minorUnits() and
    // checkErrors() judge it by the new number. The capital amount is worked out again.
    valueShown();
}

qint64 CAmountEdit::minimum() const
{
    return d->minimum;
}

qint64 CAmountEdit::maximum() const
{
    return d->maximum;
}

// Raising the minimum above the maximum drags the maximum along, so the range does not become
// empty: with a maximum of 300, setMinimum(500) gives 500 to 500. The dragged limit then counts as
// set too. The current text is not checked again here.
void CAmountEdit::setMinimum(qint64 units)
{
    d->minimum = units;
    d->minimumSet = true;
    if (d->maximum < units) {
        d->maximum = units;
        d->maximumSet = true;
    }
}

void CAmountEdit::setMaximum(qint64 units)
{
    d->maximum = units;
    d->maximumSet = true;
    if (d->minimum > units) {
        d->minimum = units;
        d->minimumSet = true;
    }
}

// A reversed pair collapses to the minimum: setRange(500, 100) gives 500 to 500. Without std::max,
// setMaximum(100) would pull the minimum down to 100.
void CAmountEdit::setRange(qint64 minimum, qint64 maximum)
{
    setMinimum(minimum);
    setMaximum(std::max(minimum, maximum));
}

// Returns 0 for an unreadable entry as well as for a real zero; only `ok` tells them apart. The
// limits play no part, so a value outside the range still reads as valid.
qint64 CAmountEdit::minorUnits(bool* ok) const
{
    const detail::AmountReading reading = detail::readAmount(getText(), d->decimals);
    const bool valid = reading.number && reading.overflow == 0 && reading.decimals <= d->decimals;
    if (ok)
        *ok = valid;
    return valid ? reading.units : 0;
}

void CAmountEdit::setMinorUnits(qint64 units)
{
    setText(detail::amountText(units, d->decimals, false));
}

QString CAmountEdit::getText() const
{
    return QString(acceptedText()).remove(QLatin1Char(','));
}

QString CAmountEdit::plainText() const
{
    bool ok = false;
    const qint64 units = minorUnits(&ok);
    return ok ? detail::amountText(units, d->decimals, false) : QString();
}

QString CAmountEdit::displayText() const
{
    return m_pLineEdit ? m_pLineEdit->text() : QString();
}

// Returns false and keeps the old value when the text is refused or is a lone minus sign, which is
// no amount to set. The limits are switched off, so a host value outside the range is left for
// checkErrors() to report.
bool CAmountEdit::setText(const QString& text)
{
    if (!m_pLineEdit)
        return false;
    const QString typed = text.trimmed();
    detail::AmountRules rules = d->rules(m_bToThousands);
    rules.applyLimits = false;
    const detail::AmountEntry entry =
        detail::readAmountEntry(typed, int(typed.size()), QString(), 0, rules);
    if (entry.refusal != detail::AmountRefusal::None || entry.value == QLatin1String("-"))
        return false;
    m_qsOrigText = entry.value;
    setAcceptedText(entry.shown);
    // Must be compared before setText() below, after which the two texts would match anyway.
    const bool unchanged = m_pLineEdit->text() == entry.shown;
    // A value set by the host is not a keystroke: it is neither refused nor met with a tip.
    const bool wasShowing = std::exchange(d->showing, true);
    m_pLineEdit->setText(entry.shown);
    d->showing = wasShowing;
    // The line edit reports no change when it shows this text already.
    if (unchanged)
        valueShown();
    return true;
}

// Brings the units to two decimal places, the scale handed to WQ::toChineseCapitalAmount(). With 4
// places `step` is 100: 123400 (12.3400) becomes 1234, while 123456 leaves a rest of 56 and gives
// no text. With 0 places, 12 becomes 1200. An amount whose scaling would overflow gives an empty
// text too.
QString CAmountEdit::capitalAmountText() const
{
    bool ok = false;
    qint64 units = minorUnits(&ok);
    if (!ok)
        return QString();
    if (d->decimals > 2) {
        qint64 step = 1;
        for (int i = 2; i < d->decimals; ++i)
            step *= 10;
        if (units % step != 0)
            return QString();
        units /= step;
    } else {
        for (int i = d->decimals; i < 2; ++i) {
            if (units > std::numeric_limits<qint64>::max() / 10
                || units < std::numeric_limits<qint64>::min() / 10)
                return QString();
            units *= 10;
        }
    }
    return WQ::toChineseCapitalAmount(units);
}

CAmountEdit::CapitalAmount CAmountEdit::capitalAmount() const
{
    return d->place;
}

void CAmountEdit::setCapitalAmount(CapitalAmount place)
{
    if (place == d->place)
        return;
    d->place = place;
    layoutCapital();
    valueShown();
    // sizeHint() depends on the place, so a surrounding layout has to ask for it again.
    updateGeometry();
}

// Returns true when the entry is wrong, with the reason in m_qsError. The first failure wins:
// empty, no number, too many places, outside the range, then length, which is counted without the
// thousands separators.
bool CAmountEdit::checkErrors()
{
    const QString text = getText();
    if (text.isEmpty()) {
        if (m_bIsEmpty)
            return false;
        m_qsError = tr("数据不可为空!");
        return true;
    }
    const detail::AmountReading reading = detail::readAmount(text, d->decimals);
    if (!reading.number) {
        m_qsError = tr("请输入金额!");
        return true;
    }
    if (reading.decimals > d->decimals) {
        m_qsError =
            d->decimals == 0 ? tr("金额不能有小数") : tr("小数位数不能超过%1位").arg(d->decimals);
        return true;
    }
    // Beyond qint64 the sign of `overflow` gives the side, and `units` is not consulted.
    const bool above =
        reading.overflow > 0 || (reading.overflow == 0 && reading.units > d->maximum);
    const bool below =
        reading.overflow < 0 || (reading.overflow == 0 && reading.units < d->minimum);
    // Names both limits when the one on the other side was set as well. With only a minimum of 0
    // set, an entry of -5 falls through to the one-sided message below.
    if ((above && d->minimumSet) || (below && d->maximumSet)) {
        m_qsError = tr("请输入介于%1与%2之间的金额")
                        .arg(d->limitText(d->minimum), d->limitText(d->maximum));
        return true;
    }
    if (above) {
        m_qsError = tr("请输入不大于%1的金额").arg(d->limitText(d->maximum));
        return true;
    }
    if (below) {
        m_qsError = tr("请输入不小于%1的金额").arg(d->limitText(d->minimum));
        return true;
    }
    return checkLength(text);
}

QSize CAmountEdit::sizeHint() const
{
    if (d->place == CapitalHidden || !m_pLineEdit)
        return CRegExpBaseEdit::sizeHint();
    const QSize edit = m_pLineEdit->sizeHint();
    // The inverse of the 2/5 share in layoutCapital(): a line edit hint of 100 asks for 250, of
    // which 250 * 2 / 5 = 100 goes back to the line edit.
    if (d->place == CapitalBeside)
        return QSize(edit.width() * 5 / 2, edit.height());
    return QSize(edit.width(), edit.height() + d->view->lineHeight());
}

// A text change is handled here in full and not passed to the base class, so the length refusal of
// that handler does not run, and valueShown() sends sigTextChange instead.
bool CAmountEdit::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id != WQ::Event::TextChanged)
        return CRegExpBaseEdit::handleEvent(id, p1, p2, text, data);
    if (!m_pLineEdit)
        return true;
    applyEntry(text);
    return false;
}

void CAmountEdit::applyEntry(const QString& text)
{
    const detail::AmountEntry entry =
        detail::readAmountEntry(text, m_pLineEdit->cursorPosition(), acceptedText(),
                                m_pLineEdit->selectedBefore(), d->rules(m_bToThousands));
    // The refusal only picks a tip. What to keep is already in `entry`, so refused and accepted
    // entries go on the same way below; a wrong format gets no tip.
    switch (entry.refusal) {
    case detail::AmountRefusal::Decimals:
        showTypingTip(d->decimals == 0 ? tr("金额不能有小数")
                                       : tr("小数位数不能超过%1位").arg(d->decimals));
        break;
    case detail::AmountRefusal::Maximum:
        showTypingTip(tr("请输入不大于%1的金额").arg(d->limitText(d->maximum)));
        break;
    case detail::AmountRefusal::Minimum:
        showTypingTip(tr("请输入不小于%1的金额").arg(d->limitText(d->minimum)));
        break;
    case detail::AmountRefusal::Format:
    case detail::AmountRefusal::None:
        break;
    }

    m_qsOrigText = entry.value;
    // Stored before setText(), since the pass it sets off reads acceptedText() as the text before
    // the change.
    setAcceptedText(entry.shown);
    // Showing the grouped text reports a change again at once; that pass finds the accepted text
    // unchanged and must not refuse it (a deletion may leave a value beyond a limit). The cursor
    // is placed here, after it.
    const bool wasShowing = std::exchange(d->showing, true);
    m_pLineEdit->setText(entry.shown);
    d->showing = wasShowing;
    m_pLineEdit->setCursorPosition(entry.cursor);
    valueShown();
}

// Brings what depends on the value into line with the accepted text. It may run twice for one
// keystroke, in the nested pass and after it; the comparison with d->reported keeps that to one
// signal. Regrouping 1234 as 1,234 is no change either, because getText() drops the commas.
void CAmountEdit::valueShown()
{
    if (!m_pLineEdit)
        return;
    const QString value = getText();
    const QString color = value.startsWith(QLatin1Char('-')) ? kNegativeColor : kTextColor;
    if (m_pLineEdit->colorKey() != color)
        m_pLineEdit->setColorKey(color);

    const QString capital = d->place == CapitalHidden ? QString() : capitalAmountText();
    d->view->setText(capital);
    // A description the host gave the line edit is its own; only ours follows the value.
    const QString description = m_pLineEdit->accessibleDescription();
    if (description.isEmpty() || description == d->description) {
        m_pLineEdit->setAccessibleDescription(capital);
        d->description = capital;
    }

    if (value != d->reported) {
        // Set before the signal, so a slot that sets this same value again causes no second one.
        d->reported = value;
        Q_EMIT sigTextChange(value);
    }
}

void CAmountEdit::resizeEvent(QResizeEvent* event)
{
    // Bypasses CRegExpBaseEdit::resizeEvent(), which would stretch the line edit over the whole
    // widget; layoutCapital() places it instead.
    QWidget::resizeEvent(event);
    layoutCapital();
}

void CAmountEdit::layoutCapital()
{
    if (!m_pLineEdit)
        return;
    const int w = width();
    const int h = height();
    int editWidth = w;
    int editHeight = h;
    if (d->place == CapitalBeside) {
        editWidth = std::max(1, w * 2 / 5);
        const int gap = 8;
        d->view->setGeometry(editWidth + gap, 0, std::max(0, w - editWidth - gap), h);
    } else if (d->place == CapitalBelow) {
        // The line edit keeps at least half the height: with a capital line of 20, a height of 60
        // splits into 40 and 20, a height of 30 into 15 and 15.
        editHeight = std::max(h - d->view->lineHeight(), h / 2);
        d->view->setGeometry(0, editHeight, w, h - editHeight);
    }
    d->view->setVisible(d->place != CapitalHidden);
    // The content (the line edit's lists) keeps to the edit's part, so that the lists lay the
    // line edit out where it is placed here, whenever they lay it out again.
    m_nContentRight = w - editWidth;
    m_nContentBottom = h - editHeight;
    layoutContent(this);
    // Comes after layoutContent(), so that this geometry has the last word.
    m_pLineEdit->setGeometry(0, 0, editWidth, editHeight);
}

} // namespace zuvaluation
