// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item picker: selecting an item, checking a typed code and showing the result.

#include <zuvaluation/CDataItemLineEdit.h>

#include "dataitem/CSmartKeyboardWidget.h"
#include "dataitem/ClineArrowEdit.h"

#include <QPointer>
#include <QRegExp>

namespace zuvaluation {

namespace {

const QString kAcceptedColor = QStringLiteral("clr_risk_approval_passed");
const QString kDefaultColor = QStringLiteral("clr_text_default");

/// True when `text` holds no character of U+4E00..U+9FA5; the empty text passes.
bool hasNoChinese(const QString& text)
{
    static const QRegExp pattern(QStringLiteral("^((?![\u4e00-\u9fa5]).)*$"), Qt::CaseSensitive,
                                 QRegExp::RegExp);
    // exactMatch changes the matcher's state; a copy keeps the shared one untouched.
    QRegExp matcher(pattern);
    return matcher.exactMatch(text);
}

} // namespace

void CDataItemLineEdit::showAccepted()
{
    m_pLineEdit->setColorKey(kAcceptedColor);
    m_pLineEdit->setLabelColor(kAcceptedColor);
}

void CDataItemLineEdit::showChosenOrTyped()
{
    // The accepted colour says an item is chosen: a text that only occurs inside candidates
    // (a typed fragment, initials) keeps the colour of text being edited.
    if (m_bIgnoreError || m_mapId.contains(m_qsCode)) {
        showAccepted();
    } else {
        m_pLineEdit->setColorKey(kDefaultColor);
        m_pLineEdit->setLabelColor(kDefaultColor);
    }
}

void CDataItemLineEdit::showRefused()
{
    m_pLineEdit->setColorKey(kDefaultColor);
    m_pLineEdit->setLabelColor(kDefaultColor);
    m_pLineEdit->setText(QString());
    m_pLineEdit->setLabels(QStringList());
}

QString CDataItemLineEdit::firstCodeOfId(long long id) const
{
    return m_mapId.key(id, QString());
}

void CDataItemLineEdit::setItem(const QString& code)
{
    QString resolved;
    if (m_bCombine) {
        bool isMarketCode = false;
        if (!code.isEmpty()) {
            for (auto it = m_mapMarketCode.cbegin(); it != m_mapMarketCode.cend(); ++it) {
                if (it.value() == code) {
                    isMarketCode = true;
                    resolved = it.key();
                    break;
                }
            }
        }
        const bool found = isMarketCode || m_mapMarketCode.contains(code);
        if (!found && !code.isEmpty() && hasNoChinese(code))
            Q_EMIT sigOnMarketCodeSelect(code);
    }
    const QString effective = resolved.isEmpty() ? code : resolved;
    const bool accepted =
        !m_pKeyboardWidget || m_bIgnoreError || m_pKeyboardWidget->containsText(effective);
    if (!m_pLineEdit)
        return;
    // Before the items have arrived any code is taken; the load checks it again.
    if (accepted || !m_bLoaded) {
        m_qsCode = effective;
        if (m_bLoaded)
            showChosenOrTyped();
        else
            showAccepted();
        m_pLineEdit->setText(m_qsCode);
        showTipMessage(m_qsCode, m_mapName.value(m_qsCode));
    } else {
        showRefused();
        m_qsCode.clear();
    }
    m_pLineEdit->setGeometry(0, 0, width(), height());
    m_pLineEdit->update();
}

void CDataItemLineEdit::setItemId(const long long& id)
{
    m_llPresetId = id;
    setItem(firstCodeOfId(id));
}

void CDataItemLineEdit::clearItem()
{
    setItem(QString());
    m_llPresetId = kNoPresetId;
    m_qsCode.clear();
    m_llAccountFilter = -1;
    if (m_pLineEdit)
        m_pLineEdit->setLabels(QStringList());
}

QString CDataItemLineEdit::getItemCode() const
{
    return m_qsCode;
}

QString CDataItemLineEdit::getItemName() const
{
    return m_mapName.value(m_qsCode);
}

long long CDataItemLineEdit::getItemId() const
{
    if (m_qsCode.isEmpty())
        return -1;
    return m_mapId.value(m_qsCode, -1);
}

bool CDataItemLineEdit::isInValid()
{
    return m_qsCode.isEmpty() || !m_mapId.contains(m_qsCode);
}

bool CDataItemLineEdit::checkCodeExist(QString code)
{
    return m_pKeyboardWidget ? m_pKeyboardWidget->containsText(code) : false;
}

void CDataItemLineEdit::setIgnoreError(bool ignore)
{
    m_bIgnoreError = ignore;
}

bool CDataItemLineEdit::isIgnoreError()
{
    return m_bIgnoreError;
}

void CDataItemLineEdit::setFullPinyin(bool on)
{
    m_bFullPinyin = on;
    if (m_pKeyboardWidget)
        m_pKeyboardWidget->setFullPinyin(on);
}

bool CDataItemLineEdit::isFullPinyin() const
{
    return m_bFullPinyin;
}

void CDataItemLineEdit::setCombine(bool on, bool update)
{
    m_bCombine = on;
    if (update)
        updateData();
}

QString CDataItemLineEdit::getMarketCode(QString code)
{
    return m_mapMarketCode.value(code);
}

QString CDataItemLineEdit::getScyCode(QString code)
{
    return m_mapScyCode.value(code);
}

void CDataItemLineEdit::showTipMessage(QString code, QString /*name*/)
{
    if (!code.isEmpty() && m_pLineEdit)
        m_pLineEdit->setToolTip(code);
}

void CDataItemLineEdit::handleEditingFinished(const QString& text, void* data)
{
    if (!m_pKeyboardWidget || !m_pLineEdit)
        return;
    // Not gated on loaded: before the items arrive every typed code is refused.
    if (!m_bIgnoreError && !m_pKeyboardWidget->containsText(text)) {
        showRefused();
        m_qsCode.clear();
        const QPointer<CDataItemLineEdit> self(this);
        deliverEvent(zuvaluation::Event::DataItemChanged, m_nID, 1, text, data);
        if (!self)
            return; // the host deleted the picker on the refusal
    } else {
        m_qsCode = text;
        showChosenOrTyped();
        m_pLineEdit->setText(m_qsCode);
        showTipMessage(m_qsCode, m_mapName.value(m_qsCode));
    }
    resizeLayout();
}

void CDataItemLineEdit::slotChangeText(const QString& qsText, const QString& qsParam)
{
    m_bShowAll = false;
    // The list offered the row, so its code is taken without asking the list again.
    m_qsCode = qsParam;
    if (m_pLineEdit) {
        showAccepted();
        m_pLineEdit->setText(m_qsCode);
    }
    showTipMessage(m_qsSetData, m_mapName.value(m_qsCode));
    if (m_pLineEdit)
        m_pLineEdit->setGeometry(0, 0, width(), height());
    // The arguments may belong to the list or the operator, which a host that deletes the
    // picker here takes along.
    const bool reportText = qsParam.isEmpty() && hasNoChinese(qsText);
    const QString text = qsText;
    const QPointer<CDataItemLineEdit> self(this);
    deliverEvent(zuvaluation::Event::DataItemChanged, m_nID, 1, m_qsCode, nullptr);
    if (self && reportText)
        Q_EMIT sigOnMarketCodeSelect(text);
}

} // namespace zuvaluation
