// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CLineEditButton.h>
#include <zuvaluation/platform/widgets/CSimpleText.h>

#include "FormLabel.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include <limits>

namespace WQ {

namespace {
/// Paints an image of the resource service at its natural size, centred.
class CIconWidget : public QWidget
{
public:
    CIconWidget(const QString& key, QWidget* parent)
        : QWidget(parent)
        , m_image(key)
    {
        // Mouse events pass through to the line edit, so a click on the icon still places the
        // cursor.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setKey(const QString& key)
    {
        m_image.setImageKey(key);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Width and height are limited separately: an image of 20 by 10 in a widget of 14 by 22 is
        // drawn as 14 by 10.
        const QSize size = m_image.getSize().boundedTo(this->size());
        m_image.drawImage(&painter, (width() - size.width()) / 2, (height() - size.height()) / 2,
                          size.width(), size.height());
    }

private:
    CImage m_image;
};
} // namespace

CLineEdit::CLineEdit(int id, QWidget* parent, bool spin)
    : QLineEdit(parent)
    , m_nID(id)
{
    // The owner decides how long a text may be; QLineEdit would silently cut at 32767.
    setMaxLength(std::numeric_limits<int>::max());
    applyColors();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The user answers the message by changing the entry: it no longer stands.
        setInvalidMessage(QString());
        deliverEvent(WQ::Event::TextEdited, m_nID, 0, text, nullptr);
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // QLineEdit reports a typed change as edited first and changed second; a receiver that
        // sets the text while handling the edit makes the second report stale. The newer
        // change has been delivered already, so the stale one is dropped.
        if (text == QLineEdit::text())
            deliverEvent(WQ::Event::TextChanged, m_nID, 0, text, nullptr);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        deliverEvent(WQ::Event::EditingFinished, m_nID, 0, QLineEdit::text(), nullptr);
    });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        deliverEvent(WQ::Event::ReturnPressed, m_nID, 0, QLineEdit::text(), nullptr);
    });
    setSpin(spin);
}

CLineEdit::~CLineEdit() = default;

// Resolves the stored keys into a font and a palette. Both are copies, so it must run again after
// a key, theme or scale change.
void CLineEdit::applyColors()
{
    setFont(*uiResource()->getFont(m_qsFontKey));
    QPalette pal = palette();
    const QColor text = *uiResource()->getColor(m_qsColorKey);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, *uiResource()->getColor("clr_lineedit_bg"));
    pal.setColor(QPalette::Highlight, *uiResource()->getColor("clr_global_selection"));
    // Selected text keeps the normal text colour; only the background behind it changes.
    pal.setColor(QPalette::HighlightedText, text);
    setPalette(pal);
}

void CLineEdit::setColorKey(const QString& key)
{
    m_qsColorKey = key;
    applyColors();
    update();
}

void CLineEdit::setFontKey(const QString& key)
{
    m_qsFontKey = key;
    applyColors();
    update();
}

void CLineEdit::applyLabelLook()
{
    if (!m_pLabelBtn)
        return;
    m_pLabelBtn->setColorKey(m_qsLabelColorKey);
    m_pLabelBtn->setFontKey(m_qsLabelFontKey);
    m_pLabelBtn->setText(curLabel());
    updateAccessibleName();
}

// A form's label names the input it labels, the hint then describes it: a screen reader reads
// "金额, text" where the composite's inner edit would otherwise be only "text" or its hint.
void CLineEdit::updateAccessibleName()
{
    const QString formLabel = detail::formLabelOf(this);
    const QString own = !m_qsEmptyHint.isEmpty() ? m_qsEmptyHint : curLabel();
    const QString name = !formLabel.isEmpty() ? formLabel : own;
    if (accessibleName().isEmpty() || accessibleName() == m_qsAutoAccessibleName) {
        m_qsAutoAccessibleName = name;
        if (accessibleName() != name)
            setAccessibleName(name);
    }
    QString description = m_qsInvalidMessage;
    if (description.isEmpty() && !formLabel.isEmpty() && !m_qsEmptyHint.isEmpty())
        description = m_qsEmptyHint;
    if (accessibleDescription().isEmpty()
        || accessibleDescription() == m_qsAutoAccessibleDescription) {
        m_qsAutoAccessibleDescription = description;
        if (accessibleDescription() != description)
            setAccessibleDescription(description);
    }
}

void CLineEdit::setFocusOut()
{
    setFocusPolicy(Qt::ClickFocus);
}

void CLineEdit::setInvalidMessage(const QString& message)
{
    if (message == m_qsInvalidMessage)
        return;
    m_qsInvalidMessage = message;
    updateAccessibleName();
}

void CLineEdit::showEvent(QShowEvent* event)
{
    updateAccessibleName();
    QLineEdit::showEvent(event);
}

void CLineEdit::setLabelColor(const QString& key)
{
    m_qsLabelColorKey = key;
    applyLabelLook();
}

void CLineEdit::setLabelFont(const QString& key)
{
    m_qsLabelFontKey = key;
    applyLabelLook();
    // The label's width depends on its font, so the button and the right text margin have to be
    // placed again.
    layoutSideWidgets(size());
}

void CLineEdit::setLabels(QStringList labels)
{
    m_labels = std::move(labels);
    // Each new list starts at its first entry, since the old index might lie beyond its end.
    m_nCurLabel = 0;
    // The button is created once, so a later list does not connect the click a second time. An
    // empty list hides it through the layout step instead of deleting it.
    if (!m_labels.isEmpty() && !m_pLabelBtn) {
        m_pLabelBtn = new CLineEditButton(this);
        m_pLabelBtn->setObjectName("labelButton");
        connect(m_pLabelBtn, &QAbstractButton::clicked, this, &CLineEdit::nextLabel);
    }
    applyLabelLook();
    layoutSideWidgets(size());
    update();
}

QString CLineEdit::curLabel() const
{
    // QList::value() returns an empty string for an index out of range, which covers the empty
    // list.
    return m_labels.value(m_nCurLabel);
}

void CLineEdit::nextLabel()
{
    if (m_labels.isEmpty())
        return;
    // Wraps round at the end: with three labels the index runs 0, 1, 2, 0. The empty list is ruled
    // out above, as the modulo would divide by zero.
    m_nCurLabel = (m_nCurLabel + 1) % m_labels.size();
    applyLabelLook();
    // The next label may be wider or narrower, so the layout is updated before receivers hear of
    // the change.
    layoutSideWidgets(size());
    deliverEvent(WQ::Event::LineEditLabel, m_nID, m_nCurLabel, curLabel(), nullptr);
}

void CLineEdit::setEmptyHintText(const QString& text)
{
    m_qsEmptyHint = text;
    updateAccessibleName();
    update();
}

void CLineEdit::setEmptyHintColor(const QString& key)
{
    m_qsEmptyHintColorKey = key;
    update();
}

void CLineEdit::setEmptyHintFont(const QString& key)
{
    m_qsEmptyHintFontKey = key;
    update();
}

void CLineEdit::setLeftIcon(const QString& imageKey)
{
    m_qsLeftIconKey = imageKey;
    // An empty key removes the icon: the widget stays but is hidden, and the text moves back to
    // the left edge.
    m_bLeftIcon = !imageKey.isEmpty();
    if (m_bLeftIcon && !m_pLeftIcon) {
        m_pLeftIcon = new CIconWidget(imageKey, this);
        m_pLeftIcon->setObjectName("leftIcon");
    } else if (m_pLeftIcon) {
        static_cast<CIconWidget*>(m_pLeftIcon)->setKey(imageKey);
    }
    if (m_pLeftIcon)
        m_pLeftIcon->setVisible(m_bLeftIcon);
    layoutSideWidgets(size());
}

QPair<bool, double> CLineEdit::curSpin() const
{
    return qMakePair(m_bSpin, m_dSpinStep);
}

void CLineEdit::setSpin(bool on, double step)
{
    m_bSpin = on;
    m_dSpinStep = step;
    // Both buttons are created together, so testing one is enough. Later calls only change the
    // step and the visibility.
    if (on && !m_pSpinUp) {
        m_pSpinUp = new CLineEditButton(this);
        m_pSpinUp->setObjectName("spinUp");
        m_pSpinUp->setImageKey("img_spin_up");
        // Holding the button down repeats clicked, and with it the step.
        m_pSpinUp->setAutoRepeat(true);
        connect(m_pSpinUp, &QAbstractButton::clicked, this, [this] { stepSpin(1); });
        m_pSpinDown = new CLineEditButton(this);
        m_pSpinDown->setObjectName("spinDown");
        m_pSpinDown->setImageKey("img_spin_down");
        m_pSpinDown->setAutoRepeat(true);
        connect(m_pSpinDown, &QAbstractButton::clicked, this, [this] { stepSpin(-1); });
    }
    resetSpinVisibility();
    layoutSideWidgets(size());
}

void CLineEdit::stepSpin(int direction)
{
    bool ok = false;
    const double value = QLineEdit::text().toDouble(&ok);
    // Text that is not a number counts as 0, so a step of 0.5 up from an empty field gives 0.5.
    const double next = (ok ? value : 0.0) + direction * m_dSpinStep;
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. setText()
    // emits textChanged but not textEdited, so the edit event is delivered by hand, after the
    // change event.
    setText(QString::number(next, 'g', 15));
    // A spin step is the user's own edit, as typing would be.
    deliverEvent(WQ::Event::TextEdited, m_nID, 0, QLineEdit::text(), nullptr);
}

void CLineEdit::resetSpinVisibility()
{
    if (m_pSpinUp)
        m_pSpinUp->setVisible(m_bSpin);
    if (m_pSpinDown)
        m_pSpinDown->setVisible(m_bSpin);
}

void CLineEdit::resetTextLeftMargin(int margin)
{
    const QMargins m = textMargins();
    setTextMargins(margin, m.top(), m.right(), m.bottom());
}

void CLineEdit::resetTextRightMargin(int margin)
{
    const QMargins m = textMargins();
    setTextMargins(m.left(), m.top(), margin, m.bottom());
}

// Places the extras from the outer edges inwards, with x as the right end of the free space. At
// 100 by 24 with spin buttons and a label 20 wide, x starts at 99, the buttons take 87 to 98 and x
// becomes 86, then the label starts at 66 and the right margin is 100 - 66 = 34.
void CLineEdit::layoutSideWidgets(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    int left = 1;
    int right = 1;
    if (m_bLeftIcon && m_pLeftIcon) {
        m_pLeftIcon->setGeometry(1, 1, 14, h - 2);
        left = 15;
    }
    int x = w - 1;
    if (m_bSpin) {
        // The buttons are half as wide as the edit is high, but at least 8 pixels so that they can
        // still be hit.
        const int side = std::max(8, h / 2);
        if (m_pSpinUp)
            m_pSpinUp->setGeometry(x - side, 1, side, h / 2 - 1);
        // The lower button takes the odd pixel: at height 25 the upper one is 11 high and the
        // lower one 12.
        if (m_pSpinDown)
            m_pSpinDown->setGeometry(x - side, h / 2, side, h - h / 2 - 1);
        x -= side + 1;
        right = w - x;
    }
    if (m_pLabelBtn) {
        const bool shown = m_bShowLabel && !m_labels.isEmpty();
        m_pLabelBtn->setVisible(shown);
        if (shown) {
            const int labelWidth = m_pLabelBtn->sizeHint().width();
            m_pLabelBtn->setGeometry(x - labelWidth, 1, labelWidth, h - 2);
            x -= labelWidth;
            right = w - x;
        }
    }
    resetTextLeftMargin(left);
    resetTextRightMargin(right);
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    // Before Qt tells the screen reader of the focus: the form may have labelled the input
    // since it was shown.
    updateAccessibleName();
    QLineEdit::focusInEvent(event);
    deliverEvent(WQ::Event::FocusIn, m_nID, 0, QLineEdit::text(), nullptr);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    deliverEvent(WQ::Event::FocusOut, m_nID, 0, QLineEdit::text(), nullptr);
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    layoutContent(this);
    // The children do not follow the edit by themselves, so each resize places them again.
    layoutSideWidgets(event->size());
}

void CLineEdit::drawEmptyHint(QPainter& painter)
{
    // The hint disappears as soon as the edit has focus, even before anything is typed.
    if (m_qsEmptyHint.isEmpty() || hasFocus() || !QLineEdit::text().isEmpty())
        return;
    const QMargins margins = textMargins();
    const QRect area = rect().adjusted(margins.left() + 4, 0, -margins.right() - 2, 0);
    CSimpleText(m_qsEmptyHint, m_qsEmptyHintColorKey, m_qsEmptyHintFontKey)
        .drawText(&painter, area.x(), area.y(), area.width(), area.height(),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, true, false);
}

void CLineEdit::paintEvent(QPaintEvent* event)
{
    if (hasBackground()) {
        // This painter must end with its block, because QLineEdit::paintEvent() opens another one
        // on the same widget and only one may be active at a time.
        QPainter painter(this);
        drawBackground(&painter, rect());
    }
    QLineEdit::paintEvent(event);
    // The hint is drawn last, since the base class would otherwise paint over it.
    QPainter painter(this);
    drawEmptyHint(painter);
}

void CLineEdit::themeChanged()
{
    applyColors();
    applyLabelLook();
    update();
}

void CLineEdit::scaleChanged()
{
    themeChanged();
    // A new scale can change the label's width, which a mere theme change does not account for
    // here.
    layoutSideWidgets(size());
}

void CLineEdit::setFixFont()
{
    scaleChanged();
}

} // namespace WQ
