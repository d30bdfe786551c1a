// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Enabling the tool bar's buttons and turning their clicks into the host's events.

#include <zuvaluation/CTitleToolWidget.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QPoint>

namespace zuvaluation {

namespace {

// Switches buttons on and off through m_btnMap, which holds just the buttons built for the current
// flags, and translates the child widgets' events for the host. An event enters handleEvent with
// the sender's id in p1 and leaves through deliverEvent under the host's number. The ids here must
// therefore match those the widgets are created with. Events not handled here go on to the base
// class.
const int kEventClicked = 5;
const int kEventConfirmed = 100;
const int kFilterEditId = 200;
const int kQueryButtonId = 201;
const int kAddButtonId = 202;
const int kFirstPlainButtonId = 203;
const int kLastPlainButtonId = 214;
const int kEventQuery = zuvaluation::Event::ToolQuery;
const int kEventAdd = zuvaluation::Event::ToolAdd;
// 203 (copy) .. 214 (next voucher) become ToolCopy .. ToolNextVoucher.
const int kPlainButtonEventOffset = 2800;

} // namespace

// Buttons whose flag is not in `flags` keep their state.
void CTitleToolWidget::setEnabled(QFlags<EToolFlag> flags, bool enabled)
{
    for (auto it = m_btnMap.cbegin(); it != m_btnMap.cend(); ++it) {
        if (it.value() && flags.testFlag(it.key()))
            it.value()->setEnabled(enabled);
    }
}

// The excepted button gets the opposite state and is not left alone: with (ToolSave, false) save
// is enabled and the others are disabled.
void CTitleToolWidget::setAllEnabledExcept(EToolFlag flag, bool enabled)
{
    for (auto it = m_btnMap.cbegin(); it != m_btnMap.cend(); ++it) {
        if (it.value())
            it.value()->setEnabled(it.key() == flag ? !enabled : enabled);
    }
}

void CTitleToolWidget::setAllEnabledExcept(QVector<EToolFlag> flags, bool enabled)
{
    for (auto it = m_btnMap.cbegin(); it != m_btnMap.cend(); ++it) {
        if (it.value())
            it.value()->setEnabled(flags.contains(it.key()) ? !enabled : enabled);
    }
}

// Puts back to normal only the buttons that stand selected; one in another state, such as
// disabled, is not touched.
void CTitleToolWidget::setBtnStatus()
{
    for (WQ::CPushButton* button : qAsConst(m_btnMap)) {
        if (button && button->getButtonStatus() == WQ::PushButton_Selected)
            button->setButtonStatus(WQ::PushButton_Normal);
    }
}

bool CTitleToolWidget::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id == kEventClicked) {
        if (p1 == kQueryButtonId) {
            if (m_pFilterEdit)
                deliverEvent(kEventQuery, 0, 0, m_pFilterEdit->text(), nullptr);
            return true;
        }
        if (p1 == kAddButtonId) {
            // Just under a 24-high button centred in the bar, 10 pixels in from its left end,
            // in the parent's coordinates: where the host opens its add menu.
            const int y0 = (height() - 24) / 2 + 24;
            // With a bar 40 high, y0 is (40 - 24) / 2 + 24 = 32, so the point is (10, 32) before
            // mapping.
            const QPoint at = mapToParent(QPoint(10, y0));
            deliverEvent(kEventAdd, at.x(), at.y(), QStringLiteral("1"), nullptr);
            return true;
        }
        if (p1 >= kFirstPlainButtonId && p1 <= kLastPlainButtonId) {
            // For example, id 203 gives 2800 + 203 = 3003.
            deliverEvent(kPlainButtonEventOffset + p1, 0, 0, QString(), nullptr);
            return true;
        }
        return WQ::CBaseWidget::handleEvent(id, p1, p2, text, data);
    }
    if (id == kEventConfirmed) {
        if (p1 == kFilterEditId && m_pFilterEdit)
            deliverEvent(kEventQuery, 0, 0, m_pFilterEdit->text(), nullptr);
        // A confirmation ends here whichever control sent it, even when no query was delivered.
        return true;
    }
    return WQ::CBaseWidget::handleEvent(id, p1, p2, text, data);
}

} // namespace zuvaluation
