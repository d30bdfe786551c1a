// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item picker: construction, the line edit's events, keys, focus, label and size.
// Loading and filters are in CDataItemLineEditLoading.cpp, selection in
// CDataItemLineEditSelection.cpp.

#include <zuvaluation/CDataItemLineEdit.h>

#include "dataitem/CSmartKeyboardOperator.h"
#include "dataitem/CSmartKeyboardWidget.h"
#include "dataitem/ClineArrowEdit.h"
#include "dataitem/HostLogger.h"

#include <zuvaluation/platform/core/WQTypes.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <boost/format.hpp>
#include <log4cxx/logger.h>

#include <QDebug>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMetaType>
#include <QPointer>

#include <cstdint>
#include <cstdio>

namespace zuvaluation {

namespace {
// Every key the picker's filter sees, at debug level, which is off unless a host turns it on
// (QT_LOGGING_RULES="zuvaluation.picker.debug=true"): the keys are account codes.
Q_LOGGING_CATEGORY(lcPicker, "zuvaluation.picker", QtInfoMsg)
} // namespace

CDataItemLineEdit::CDataItemLineEdit(int id, int dataType, std::string note, QWidget* parent,
                                     QString key)
    : WQ::CBaseWidget("CDataItemLineEdit", false, parent)
    , m_nID(id)
    , m_nDataType(dataType)
    , m_strNote(std::move(note))
    , m_qsKey(std::move(key))
{
    // Hosts hand records in by name, also queued; the queued path needs the type by this name.
    qRegisterMetaType<std::vector<hhservice::IDataPtr>>("vector<hhservice::IDataPtr>");

    auto* outer = new WQ::CWidgetList(Qt::Vertical, this);
    outer->setObjectName("outerList");
    outer->setMargin(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* inner = new WQ::CWidgetList(Qt::Horizontal, outer);
    inner->setObjectName("innerList");
    inner->setMargin(0, 0, 0, 0);
    inner->setSpacing(0);

    m_pLineEdit = new CLineArrowEdit(id, inner);
    m_pLineEdit->setObjectName("lineEdit");
    m_pLineEdit->setLabelColor(QStringLiteral("clr_global_rise"));
    m_pLineEdit->setLabelFont(QStringLiteral("tc_fnt_quote_price_list_number"));
    // Installed before the operator's filter, so the operator sees every key first.
    m_pLineEdit->installEventFilter(this);
    // Reached by Tab as by a click: a keyboard user must be able to choose an item. A host that
    // keeps the picker out of the Tab chain calls setFocusOut() on getLineEdit().
    m_pLineEdit->setFocusPolicy(Qt::StrongFocus);
    m_pLineEdit->setFrame(false);

    inner->addStretchWidget(m_pLineEdit, 1, WQ::Anchor_Fill, false);
    outer->addStretchWidget(inner, 1, WQ::Anchor_Fill, false);

    setContentWidget(this, outer, 0, 0, 0, 0, true);
    outer->setParent(this);

    m_pOperator = new CSmartKeyboardOperator(this);
    m_pOperator->setObjectName("keyboardOperator");
    m_pKeyboardWidget = new CSmartKeyboardWidget(this);
    m_pKeyboardWidget->setObjectName("keyboardWidget");

    if (m_pOperator) {
        m_pOperator->setLineEdit(m_pLineEdit);
        m_pOperator->addKeyboardWidget(m_pKeyboardWidget);
        connect(m_pOperator, &CSmartKeyboardOperator::sigChangeText, this,
                &CDataItemLineEdit::slotChangeText);
    }
    connect(this, &CDataItemLineEdit::sigOnClearData, this, &CDataItemLineEdit::slotOnClearData);
    connect(m_pLineEdit, &CLineArrowEdit::sigBtnClicked, this,
            &CDataItemLineEdit::slotEditBtnClicked);
}

CDataItemLineEdit::~CDataItemLineEdit()
{
    // The line edit goes with the children after this body; neither filter may hear of its
    // last events, the operator being still alive then and this edit no longer.
    if (m_pLineEdit) {
        m_pLineEdit->removeEventFilter(this);
        if (m_pOperator)
            m_pLineEdit->removeEventFilter(m_pOperator);
        // A host may delete the picker from its handler of an event that the line edit is
        // still reporting (3018 from a typed key, a refusal from a focus change): that
        // handling must end in a live edit, so the edit leaves the picker and goes later.
        if (m_pLineEdit->isBusy()) {
            m_pLineEdit->blockSignals(true);
            m_pLineEdit->hide();
            m_pLineEdit->setParent(nullptr);
            m_pLineEdit->deleteLater();
        }
    }
    if (m_pKeyboardWidget) {
        m_pKeyboardWidget->hide();
        // The same for a list whose click is being reported: it leaves the picker, which
        // would otherwise take it along at once.
        if (m_pKeyboardWidget->isBusy())
            m_pKeyboardWidget->setParent(nullptr, m_pKeyboardWidget->windowFlags());
        m_pKeyboardWidget->deleteLater();
        m_pKeyboardWidget = nullptr;
    }
}

WQ::CLineEdit* CDataItemLineEdit::getLineEdit()
{
    return m_pLineEdit;
}

void CDataItemLineEdit::setFrame(bool frame)
{
    if (m_pLineEdit)
        m_pLineEdit->setFrame(frame);
}

void CDataItemLineEdit::setShowName(bool show)
{
    if (m_pLineEdit)
        m_pLineEdit->setShowName(show);
}

bool CDataItemLineEdit::isShowName() const
{
    return m_pLineEdit && m_pLineEdit->isShowName();
}

void CDataItemLineEdit::logEvent(int id, const char* function) const
{
    const log4cxx::LoggerPtr logger = hostLogger(log4cxx::Level::getDebug());
    if (!logger)
        return;
    char address[32];
    std::snprintf(address, sizeof address, "%lld",
                  static_cast<long long>(reinterpret_cast<std::intptr_t>(this)));
    const std::string message = std::string("[") + address + "] ["
                                + "zuvaluation::CDataItemLineEdit::handleEvent" + "] "
                                + (boost::format("event: %1%") % id).str();
    logger->forcedLog(log4cxx::Level::getDebug(), message,
                      hostLocation("CDataItemLineEdit", function, 350));
}

bool CDataItemLineEdit::handleEvent(int id, int /*p1*/, int p2, QString text, void* data)
{
    switch (id) {
    case 0:
        return false;
    case WQ::Event::TextEdited:
        if (m_pLineEdit)
            m_pLineEdit->setColorKey(QStringLiteral("clr_text_default"));
        if (m_pOperator && m_pLineEdit && m_pLineEdit->hasFocus())
            m_pOperator->showKeyboardWidgets(false);
        // The host may delete the picker here; nothing of it is touched afterwards.
        if (text.isEmpty())
            deliverEvent(zuvaluation::Event::DataItemEmptied, m_nID, 1, text, data);
        return true;
    case WQ::Event::EditingFinished:
        // May end with this picker deleted by the host.
        handleEditingFinished(text, data);
        return true;
    case WQ::Event::FocusOut:
        logEvent(id, __PRETTY_FUNCTION__);
        if (m_pOperator)
            m_pOperator->hideKeyboardWidgets();
        checkLabelVisible(true);
        return true;
    case WQ::Event::FocusIn:
        checkLabelVisible(false);
        // The user came into the field (Tab, a click, a shortcut): the list opens. A window that
        // opens or comes back gives its first input the focus without the user's move, and a
        // list opening with it would cover the form and race the window's own activation.
        if (m_pOperator && !m_bFocusByActivation)
            m_pOperator->showKeyboardWidgets(m_bShowAll);
        return true;
    case WQ::Event::LineEditLabel:
        deliverEvent(zuvaluation::Event::DataItemPassedOn, m_nID, p2, QString(), this);
        return true;
    default:
        return true;
    }
}

bool CDataItemLineEdit::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Seen before the line edit's own handler reports the focus (event 103).
    // A hand-made event of the type need not be a QFocusEvent.
    if (event->type() == QEvent::FocusIn) {
        const auto* focus = dynamic_cast<const QFocusEvent*>(event);
        m_bFocusByActivation = focus && focus->reason() == Qt::ActiveWindowFocusReason;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* keyEvent = dynamic_cast<QKeyEvent*>(event);
    if (!keyEvent)
        return true;
    const int key = keyEvent->key();
    qCDebug(lcPicker) << key;
    // Alt+Down opens the list of all candidates, as it opens a combo box (the operator has
    // taken the key already when the list is shown).
    if (key == Qt::Key_Down && keyEvent->modifiers() == Qt::AltModifier) {
        if (m_pOperator)
            m_pOperator->showKeyboardWidgets(true);
        return true;
    }
    if (keyEvent->modifiers() == Qt::ShiftModifier && key == Qt::Key_Underscore)
        return false;
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab: leaving backwards is as free as leaving forwards
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Space:
    case Qt::Key_Ampersand:
        return false;
    default:
        break;
    }
    // The key code's low 16 bits, as Qt 5's QChar(int) takes them (Qt 6's asserts on a key
    // code past U+FFFF).
    return !QChar(ushort(key)).isLetterOrNumber();
}

void CDataItemLineEdit::focusInEvent(QFocusEvent* /*event*/)
{
    if (m_pLineEdit)
        m_pLineEdit->setFocus();
}

void CDataItemLineEdit::resizeEvent(QResizeEvent* event)
{
    WQ::CBaseWidget::resizeEvent(event);
    resizeLayout();
}

void CDataItemLineEdit::resizeLayout()
{
    if (m_pLineEdit)
        m_pLineEdit->setGeometry(0, 0, width(), height());
}

void CDataItemLineEdit::checkLabelVisible(bool force)
{
    if (!m_pLineEdit)
        return;
    WQ::CUiResource* resources = utils::CSingletonT<WQ::CUiResource>::instance();
    const QFontMetrics textMetrics(*resources->getFont(QStringLiteral("fnt_default_normal")));
    const QFontMetrics labelMetrics(
        *resources->getFont(QStringLiteral("tc_fnt_quote_price_list_number")));
    const int needed = textMetrics.horizontalAdvance(m_pLineEdit->text())
                       + labelMetrics.horizontalAdvance(m_pLineEdit->curLabel());
    m_pLineEdit->setShowName(force || needed <= width());
}

void CDataItemLineEdit::slotEditBtnClicked(bool /*bBtnClicked*/)
{
    if (!m_pLineEdit)
        return;
    m_bShowAll = !m_pLineEdit->text().isEmpty();
    if (focusWidget() == m_pLineEdit) {
        checkLabelVisible(false);
        if (m_pOperator)
            m_pOperator->showKeyboardWidgets(m_bShowAll);
    } else {
        // The focus-in event 103 that follows opens the list.
        m_pLineEdit->setFocus();
    }
}

} // namespace zuvaluation
