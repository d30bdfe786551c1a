// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CIntegerEdit.h>

#include "input/CRegExpEdit.h"
#include "input/IntegerTyping.h"

#include <QRegExp>

#include <utility>

namespace zuvaluation {

namespace {
QString removeSeparators(QString text)
{
    return text.remove(QLatin1Char(','));
}
} // namespace

CIntegerEdit::CIntegerEdit(int id, QWidget* parent, bool isEmpty)
    : CRegExpBaseEdit(id, parent, isEmpty)
{
    m_nMaxSize = 10;
    m_qsRegExp = QLatin1String(detail::kIntegerPattern);
}

CIntegerEdit::~CIntegerEdit() = default;

void CIntegerEdit::setMaxNum(long long num)
{
    m_nMaxNum = num;
}

void CIntegerEdit::setMinNum(long long num)
{
    m_nMinNum = num;
}

QString CIntegerEdit::getText() const
{
    return removeSeparators(acceptedText());
}

int CIntegerEdit::getInt() const
{
    if (!m_pLineEdit)
        return INT_MAX;
    bool ok = false;
    const int value = getText().toInt(&ok, 10);
    return ok ? value : 0;
}

long long CIntegerEdit::getLongLong() const
{
    if (!m_pLineEdit)
        return LLONG_MAX;
    bool ok = false;
    const long long value = getText().toLongLong(&ok, 10);
    return ok ? value : 0;
}

void CIntegerEdit::setText(QString text)
{
    if (!m_pLineEdit)
        return;
    text = removeSeparators(text);
    m_qsOrigText = text;
    setAcceptedText(text);
    const QString shown = m_bToThousands ? numberToThousands(text, 0) : text;
    const bool unchanged = m_pLineEdit->text() == shown;
    // A value set by the host is not a keystroke: it is neither refused nor met with a tip.
    const bool wasShowing = std::exchange(m_bShowing, true);
    m_pLineEdit->setText(shown);
    // The line edit reports no change when it shows this text already; the value must still
    // be accepted in its shown form, as the report would have done.
    if (unchanged)
        handleEvent(WQ::Event::TextChanged, m_pLineEdit->id(), 0, shown, nullptr);
    m_bShowing = wasShowing;
}

bool CIntegerEdit::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id != WQ::Event::TextChanged)
        return CRegExpBaseEdit::handleEvent(id, p1, p2, text, data);
    if (!m_pLineEdit)
        return true;

    const detail::IntegerEntry entry =
        detail::readIntegerEntry(text, m_pLineEdit->cursorPosition(), acceptedText(),
                                 m_pLineEdit->selectedBefore(), m_bToThousands, m_qsRegExp,
                                 m_nMaxNum, !m_bShowing);
    if (entry.aboveMax)
        showTypingTip(tr("请输入不大于%1的整数").arg(m_nMaxNum));

    m_qsOrigText = entry.value;
    setAcceptedText(entry.shown);
    // Showing the grouped text reports a change again at once; that pass finds the accepted
    // text unchanged, and the cursor is placed here, after it. The value shown there was
    // accepted here, so that pass must not refuse it (a deletion may leave a value above the
    // maximum).
    // The pass that showing brings back finds the text shown already: showing it again would
    // lay out the whole text once more for nothing (a pasted value may be a million digits).
    const QString shown = entry.shown.trimmed();
    const bool wasShowing = std::exchange(m_bShowing, true);
    if (!wasShowing || m_pLineEdit->text() != shown)
        m_pLineEdit->setText(shown);
    m_bShowing = wasShowing;
    m_pLineEdit->setCursorPosition(entry.cursor);
    return false;
}

bool CIntegerEdit::checkErrors()
{
    // The message stands for a screen reader on the edit until the entry changes.
    const bool failed = [this]() -> bool {
        QString text = acceptedText();
        if (text.isEmpty()) {
            if (m_bIsEmpty)
                return false;
            m_qsError = tr("数据不可为空!");
            return true;
        }
        text = removeSeparators(text);
        QRegExp rx(m_qsRegExp, Qt::CaseSensitive, QRegExp::RegExp);
        if (!rx.exactMatch(text) || detail::hasNonAsciiDigit(text)) {
            m_qsError = tr("请输入整数!");
            return true;
        }

        // A digit string beyond 64 bits lies beyond every limit on its side, not at zero.
        const detail::IntegerReading reading = detail::readInteger(text);
        const bool belowMin =
            reading.overflow < 0 || (reading.overflow == 0 && reading.value < m_nMinNum);
        const bool aboveMax =
            reading.overflow > 0 || (reading.overflow == 0 && reading.value > m_nMaxNum);
        const bool hasMin = m_nMinNum != LLONG_MAX;
        const bool hasMax = m_nMaxNum != LLONG_MAX;
        if (hasMin) {
            if (hasMax && (belowMin || aboveMax)) {
                m_qsError = tr("请输入介于%1与%2之间的整数").arg(m_nMinNum).arg(m_nMaxNum);
                return true;
            }
            if (belowMin) {
                m_qsError = tr("请输入不小于%1的整数").arg(m_nMinNum);
                return true;
            }
        }
        if (hasMax && aboveMax) {
            m_qsError = tr("请输入不大于%1的整数").arg(m_nMaxNum);
            return true;
        }
        // Beyond 64 bits with no limit on its side to name: it is no integer this edit can hold
        // (getLongLong would read 0).
        if (reading.overflow != 0) {
            m_qsError = tr("请输入整数!");
            return true;
        }
        return checkLength(text);
    }();
    if (m_pLineEdit)
        m_pLineEdit->setInvalidMessage(failed ? m_qsError : QString());
    return failed;
}

} // namespace zuvaluation
