// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CCodeEdit.h>

#include "input/CRegExpEdit.h"
#include "input/CodeClock.h"

#include <QLocale>
#include <QRegExp>

namespace zuvaluation {

namespace detail {

namespace {
// Null selects the system time.
CodeClock g_clock = nullptr;
} // namespace

QDateTime codeClockNow()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

void setCodeClock(CodeClock clock)
{
    g_clock = clock;
}

} // namespace detail

CCodeEdit::CCodeEdit(int id, QWidget* parent, bool isEmpty)
    : CRegExpBaseEdit(id, parent, isEmpty)
{
    m_qsRegExp = QStringLiteral("^[A-Za-z0-9_]+$");
}

CCodeEdit::~CCodeEdit() = default;

QString CCodeEdit::getInitText(QString prefix)
{
    if (prefix.isEmpty())
        return QString();
    // One reading of the clock for both parts, so that a call at midnight cannot mix days.
    const QDateTime now = detail::codeClockNow().toLocalTime();
    const QDate today = now.date();
    // Elapsed seconds since the day began, unpadded: 01:02:03 gives 3723 on a day without a clock
    // change. An hour repeated by a clock change still gets different numbers.
    const qint64 seconds =
        now.toSecsSinceEpoch() - today.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
    // The C locale keeps the date in ASCII digits, which m_qsRegExp requires.
    return prefix + QLatin1Char('_') + QLocale::c().toString(today, QStringLiteral("yyyyMMdd"))
           + QLatin1Char('_') + QString::number(seconds);
}

void CCodeEdit::init(QString prefix)
{
    setText(getInitText(prefix));
}

void CCodeEdit::setText(QString text)
{
    if (!m_pLineEdit)
        return;
    // Stored before the line edit is filled, since its change report can reach listeners that call
    // codeChange().
    m_qsOrigText = text;
    m_qsInitCode = text;
    m_pLineEdit->setText(text);
}

bool CCodeEdit::codeChange()
{
    return getText() != m_qsInitCode;
}

bool CCodeEdit::checkErrors()
{
    // The message stands for a screen reader on the edit until the entry changes.
    const bool failed = [this]() -> bool {
        if (!isEnabled())
            return false;
        if (checkError())
            return true;
        const QString text = acceptedText();
        QRegExp rx(m_qsRegExp, Qt::CaseSensitive, QRegExp::RegExp);
        if (!text.isEmpty() && !rx.exactMatch(text)) {
            m_qsError = tr("请输入正确格式的字符串!");
            return true;
        }
        return false;
    }();
    if (m_pLineEdit)
        m_pLineEdit->setInvalidMessage(failed ? m_qsError : QString());
    return failed;
}

bool CCodeEdit::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id != WQ::Event::TextChanged)
        return CRegExpBaseEdit::handleEvent(id, p1, p2, text, data);
    if (!m_pLineEdit)
        return true;
    // The accepted text being put back after a refusal is no new entry.
    if (isRestoring())
        return false;
    if (isOverlong(text))
        text = refuseOverlong(text);
    m_qsOrigText = text;
    setAcceptedText(text);
    return CRegExpBaseEdit::handleEvent(id, p1, p2, text, data);
}

} // namespace zuvaluation
