// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "input/CRegExpEdit.h"
#include "input/IntegerTyping.h"

#include <zuvaluation/CRegExpBaseEdit.h>

#include <zuvaluation/platform/widgets/CMessageTip.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegExp>

#include <utility>

namespace zuvaluation {

namespace {
// Whole-text match: no character of U+4E00..U+9FA5 anywhere.
const QString kNoChinesePattern = QStringLiteral("^((?![\u4e00-\u9fa5]).)*$");
} // namespace

CBaseLineEdit::CBaseLineEdit(int id, QWidget* parent, bool spin)
    : WQ::CLineEdit(id, parent, spin)
{
    // While a text change is being reported this still holds the old size: typing over three
    // selected characters is reported with m_nSelected at 3.
    connect(this, &QLineEdit::selectionChanged, this,
            [this] { m_nSelected = selectedText().size(); });
}

CBaseLineEdit::~CBaseLineEdit() = default;

void CBaseLineEdit::mousePressEvent(QMouseEvent* e)
{
    WQ::CLineEdit::mousePressEvent(e);
    // Kept for the length of the signal, so that a slot on the owner's sigClick can fetch the
    // event through getMouseEvent().
    m_pLastMousePress = e;
    if (e->button() == Qt::LeftButton)
        Q_EMIT sigEditClicked();
    // The event dies when this handler returns; nobody may reach it afterwards.
    m_pLastMousePress = nullptr;
}

// The base class handles the key first, so a slot finds the deletion done. The signal comes even
// when there was nothing to delete.
void CBaseLineEdit::keyPressEvent(QKeyEvent* e)
{
    WQ::CLineEdit::keyPressEvent(e);
    if (e->key() == Qt::Key_Backspace)
        Q_EMIT sigEditDelete();
}

CRegExpBaseEdit::CRegExpBaseEdit(int id, QWidget* parent, bool isEmpty)
    : WQ::CBaseWidget("CRegExpBaseEdit", false, parent)
    , m_bIsEmpty(isEmpty)
{
    auto* outer = new WQ::CWidgetList(Qt::Vertical, this);
    outer->setMargin(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* inner = new WQ::CWidgetList(Qt::Horizontal, outer);
    inner->setMargin(0, 0, 0, 0);
    inner->setSpacing(0);

    m_pLineEdit = new CBaseLineEdit(id, inner, false);
    m_pLineEdit->setObjectName("lineEdit");
    m_pLineEdit->setFocusPolicy(Qt::StrongFocus);

    inner->addStretchWidget(m_pLineEdit, 1, WQ::Anchor_Fill, false);
    outer->addStretchWidget(inner, 1, WQ::Anchor_Fill, false);

    setContentWidget(this, outer, 0, 0, 0, 0, true);
    outer->setParent(this);

    connect(m_pLineEdit, &CBaseLineEdit::sigEditClicked, this, &CRegExpBaseEdit::slotClick);
}

CRegExpBaseEdit::~CRegExpBaseEdit() = default;

// Sets the line edit's geometry directly, over the whole widget. An edit that shares its area with
// something else, such as CAmountEdit, must bypass this handler.
void CRegExpBaseEdit::resizeEvent(QResizeEvent* event)
{
    WQ::CBaseWidget::resizeEvent(event);
    if (m_pLineEdit)
        m_pLineEdit->setGeometry(0, 0, width(), height());
}

// Meaningful only right after a check returned true: the checks write m_qsError when they fail and
// do not clear it when they pass.
QString CRegExpBaseEdit::getError() const
{
    return m_qsError;
}

QString CRegExpBaseEdit::getText() const
{
    return acceptedText();
}

QString CRegExpBaseEdit::getOrigText() const
{
    return m_qsOrigText;
}

WQ::CLineEdit* CRegExpBaseEdit::getLineEdit() const
{
    return m_pLineEdit;
}

// Non-null only while a press is being handled, as in a slot for sigClick. The caller must not
// keep the pointer, because the event ends with the handler.
QMouseEvent* CRegExpBaseEdit::getMouseEvent() const
{
    return m_pLineEdit ? m_pLineEdit->lastMousePress() : nullptr;
}

// Only changes the line edit. The text becomes the accepted one when the change comes back through
// handleEvent(), so an overlong text from the host is refused like a typed one.
void CRegExpBaseEdit::setText(QString text)
{
    if (m_pLineEdit)
        m_pLineEdit->setText(text);
}

// The pattern is not used by checkError() of this class; CCodeEdit and CIntegerEdit match against
// it in their own checkErrors().
void CRegExpBaseEdit::setRegExp(QString pattern)
{
    m_qsRegExp = pattern;
}

// INT_MAX switches the maximum off, and likewise the minimum in setMinSize(). A text already
// present is not cut, only judged at the next change or check.
void CRegExpBaseEdit::setMaxSize(int size)
{
    m_nMaxSize = size;
}

void CRegExpBaseEdit::setMinSize(int size)
{
    m_nMinSize = size;
}

void CRegExpBaseEdit::setIsEmpty(bool isEmpty)
{
    m_bIsEmpty = isEmpty;
}

// With false, checkError() rejects a text that holds a character of U+4E00..U+9FA5; typing one is
// not prevented.
void CRegExpBaseEdit::setChinese(bool chinese)
{
    m_bChinese = chinese;
}

// CAmountEdit and CIntegerEdit read the flag at the next entry or setText(); a text already shown
// is not regrouped here.
void CRegExpBaseEdit::setToThousands(bool toThousands)
{
    m_bToThousands = toThousands;
}

void CRegExpBaseEdit::setLabels(QStringList labels)
{
    if (!m_pLineEdit)
        return;
    m_pLineEdit->setLabels(labels);
    m_pLineEdit->setLabelColor("clr_global_rise");
}

// Takes the line edit out of Tab navigation: the constructor's Qt::StrongFocus accepts Tab and
// clicks, Qt::ClickFocus only clicks.
void CRegExpBaseEdit::setFocusOut()
{
    if (m_pLineEdit)
        m_pLineEdit->setFocusPolicy(Qt::ClickFocus);
}

void CRegExpBaseEdit::slotClick()
{
    Q_EMIT sigClick();
}

void CRegExpBaseEdit::setAcceptedText(const QString& text)
{
    if (m_pLineEdit)
        m_pLineEdit->setAcceptedText(text);
}

QString CRegExpBaseEdit::acceptedText() const
{
    return m_pLineEdit ? m_pLineEdit->acceptedText() : QString();
}

bool CRegExpBaseEdit::isOverlong(const QString& text) const
{
    // A text already too long (set before a lower maximum) must stay shortenable: only a change
    // that lengthens it is refused.
    const int before = m_pLineEdit ? m_pLineEdit->rawAcceptedText().size() : 0;
    // With a maximum of 5 and 8 characters accepted before, 7 pass and 9 are refused.
    return m_nMaxSize != INT_MAX && text.size() > m_nMaxSize && text.size() > before;
}

void CRegExpBaseEdit::showTypingTip(const QString& message)
{
    WQ::CMessageTip::showTip(m_pLineEdit, QFlags<WQ::EAlign>(64), message, 3, 300);
    // The tip goes after a few seconds; a screen reader finds its message on the edit until the
    // user changes the entry.
    if (m_pLineEdit)
        m_pLineEdit->setInvalidMessage(message);
}

// Puts the accepted text back and returns it for the caller to go on with. Pasting XYZ at position
// 2 of abcde under a maximum of 5 arrives as 8 characters with the cursor at 5, so the cursor
// returns to 5 - (8 - 5) = 2. qBound() covers results outside the text, since the accepted text
// comes trimmed.
QString CRegExpBaseEdit::refuseOverlong(const QString& refused)
{
    const QString accepted = acceptedText();
    showTypingTip(tr("长度不能超过%1个字符").arg(m_nMaxSize));
    if (m_pLineEdit) {
        // The cursor goes back to where it stood before the entry that made the text too long.
        const int before = m_pLineEdit->cursorPosition() - (refused.size() - accepted.size());
        // setText() reports a change at once; the flag keeps handleEvent() from taking the
        // restored text for a new entry.
        m_bRestoring = true;
        m_pLineEdit->setText(accepted);
        m_pLineEdit->setCursorPosition(qBound(0, before, accepted.size()));
        m_bRestoring = false;
    }
    return accepted;
}

bool CRegExpBaseEdit::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id != WQ::Event::TextChanged)
        return WQ::CBaseWidget::handleEvent(id, p1, p2, text, data);
    if (!m_pLineEdit)
        return true;
    if (m_bRestoring)
        return false;
    // After a refusal `text` is the accepted text again, so the signal below carries that and not
    // the refused entry.
    if (isOverlong(text))
        text = refuseOverlong(text);
    m_qsOrigText = text;
    // Sent before the accepted text is stored: during this signal getOrigText() already gives the
    // new text, while acceptedText() still gives the previous one.
    Q_EMIT sigTextChange(text);
    m_pLineEdit->setAcceptedText(text);
    return false;
}

// Returns true when the length is wrong; both limits are inclusive. With 3 and 10 set, a length of
// 2 gets the message naming both. The one-sided messages are reached only when the other limit is
// INT_MAX.
bool CRegExpBaseEdit::checkLength(const QString& text)
{
    const int length = text.size();
    if (m_nMaxSize != INT_MAX) {
        if (m_nMinSize != INT_MAX && (length < m_nMinSize || length > m_nMaxSize)) {
            m_qsError = tr("请输入长度在%1与%2个字符之间的字符串").arg(m_nMinSize).arg(m_nMaxSize);
            return true;
        }
        if (length > m_nMaxSize) {
            m_qsError = tr("请输入长度不大于%1个字符的字符串").arg(m_nMaxSize);
            return true;
        }
    }
    if (m_nMinSize != INT_MAX && length < m_nMinSize) {
        m_qsError = tr("请输入长度不小于%1个字符的字符串").arg(m_nMinSize);
        return true;
    }
    return false;
}

// Stops at the first failure: a missing entry, then the length, then Chinese characters unless
// they are allowed.
bool CRegExpBaseEdit::checkError()
{
    // The message stands for a screen reader on the edit until the entry changes.
    const bool failed = [this]() -> bool {
        const QString text = acceptedText();
        if (text.isEmpty() && !m_bIsEmpty) {
            m_qsError = tr("数据不可为空!");
            return true;
        }
        if (checkLength(text))
            return true;
        if (m_bChinese)
            return false;
        QRegExp noChinese(kNoChinesePattern, Qt::CaseSensitive, QRegExp::RegExp);
        if (!noChinese.exactMatch(text)) {
            m_qsError = tr("不能包含中文!");
            return true;
        }
        return false;
    }();
    // A passed check also clears the message left by an earlier failure or typing tip.
    if (m_pLineEdit)
        m_pLineEdit->setInvalidMessage(failed ? m_qsError : QString());
    return failed;
}

QString CRegExpBaseEdit::numberToThousands(QString number, int mode)
{
    return detail::groupThousands(std::move(number), mode);
}

} // namespace zuvaluation
