// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ClineArrowEdit.h"

#include <zuvaluation/platform/widgets/CLineEditButton.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CSimpleText.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace zuvaluation {

// Builds a line edit with a small arrow laid over its right end and turns clicks into signals:
// sigBtnClicked(true) for the arrow, sigEditClicked followed by sigBtnClicked(false) for a left
// click in the text. Arrow clicks arrive through handleEvent, text clicks through the mouse
// handlers. Icon, spin buttons and label are placed in layoutFor alone, which also derives the
// text margins from them; resizing, new labels and the label switch all go through it.
CLineArrowEdit::CLineArrowEdit(int nID, QWidget* parent)
    : WQ::CLineEdit(nID, parent, false)
{
    setAlignment(Qt::AlignLeft);

    m_pSideList = new WQ::CWidgetList(Qt::Horizontal, this);
    m_pSideList->setObjectName(QStringLiteral("sideList"));
    m_pSideList->setMargin(0, 0, 0, 0);
    m_pSideList->setSpacing(0);

    m_pArrowBtn = new WQ::CPushButton(QStringLiteral("icon_kexialakeshuru"), 0, m_pSideList);
    m_pArrowBtn->setObjectName(QStringLiteral("arrowButton"));
    m_pArrowBtn->setFixedSize(10, 5);
    // The arrow shows only a picture: a screen reader needs its purpose in words.
    m_pArrowBtn->setAccessibleName(tr("展开候选"));
    // A part of the edit, as a combo box's arrow is: clicked, never a stop of the Tab chain.
    m_pArrowBtn->setFocusPolicy(Qt::NoFocus);
    // The stretch takes all spare width, so the arrow added after it sits at the right end.
    m_pSideList->addStretchSpace(1);
    m_pSideList->addFixedWidget(m_pArrowBtn, WQ::Anchor_Center, false);

    // The side list lies over the whole edit; it masks itself to the arrow, so clicks
    // elsewhere reach the text.
    setContentWidget(this, m_pSideList, 0, 0, 0, 0, true);
}

CLineArrowEdit::~CLineArrowEdit() = default;

void CLineArrowEdit::setLabels(QStringList labels)
{
    // An empty first label counts as no labels at all, whatever follows it.
    if (!labels.isEmpty() && labels.first().isEmpty())
        labels.clear();
    if (labels.isEmpty()) {
        if (m_pLabelBtn)
            m_pLabelBtn->hide();
        m_labelList.clear();
        WQ::CLineEdit::setLabels(QStringList());
    } else {
        m_labelList = labels;
        WQ::CLineEdit::setLabels(labels);
    }
    layoutFor(size());
    update();
}

void CLineArrowEdit::setShowName(bool show)
{
    if (show == m_bShowLabel)
        return;
    m_bShowLabel = show;
    if (m_pLabelBtn)
        m_pLabelBtn->setVisible(show && m_labelList.size() >= 2);
    layoutFor(size());
}

bool CLineArrowEdit::event(QEvent* event)
{
    // The one event that ends the object itself is not counted: nothing may follow it.
    if (event->type() == QEvent::DeferredDelete)
        return WQ::CLineEdit::event(event);
    // Counts nested calls, since handling one event can deliver another to this edit; the depth
    // falls back to its old value once the outer call returns.
    ++m_nEventDepth;
    const bool result = WQ::CLineEdit::event(event);
    --m_nEventDepth;
    return result;
}

bool CLineArrowEdit::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    // A button click ends here whatever its p1, so the base class gets only the other events; p1 0
    // alone raises the signal.
    if (id == WQ::Event::ButtonClicked) {
        if (p1 == 0)
            Q_EMIT sigBtnClicked(true);
        return true;
    }
    return WQ::CLineEdit::handleEvent(id, p1, p2, text, data);
}

void CLineArrowEdit::mousePressEvent(QMouseEvent* event)
{
    WQ::CLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT sigEditClicked();
        Q_EMIT sigBtnClicked(false);
    }
}

// Qt delivers the second press of a quick pair as a double click instead of a press, so without
// this handler that click would raise no signals.
void CLineArrowEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    WQ::CLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT sigEditClicked();
        Q_EMIT sigBtnClicked(false);
    }
}

void CLineArrowEdit::resizeEvent(QResizeEvent* event)
{
    WQ::CLineEdit::resizeEvent(event);
    layoutFor(event->size());
}

void CLineArrowEdit::layoutFor(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    resetSpinVisibility();
    int left = 1;
    int right = 1;
    if (m_bLeftIcon && m_pLeftIcon) {
        m_pLeftIcon->setGeometry(1, 1, 14, h - 2);
        left = 15;
    }
    // Works from the right edge inwards. With w 200 and h 24, the up button starts at 175 and the
    // down button at 150; right becomes 50, so the text ends where the down button begins. A label
    // 30 wide would then start at 120 and raise right to 80.
    int x = w - 1 - h;
    if (curSpin().first) {
        if (m_pSpinUp)
            m_pSpinUp->setGeometry(x, 1, h, h - 2);
        x = x - h - 1;
        if (m_pSpinDown)
            m_pSpinDown->setGeometry(x, 1, h, h - 2);
        right = 2 * h + 2;
    }
    // Labels only show with two or more texts; the data item edit never gives any.
    if (m_pLabelBtn) {
        const bool shown = m_bShowLabel && m_labelList.size() >= 2;
        m_pLabelBtn->setVisible(shown);
        if (shown) {
            const int labelWidth = m_pLabelBtn->sizeHint().width();
            m_pLabelBtn->setGeometry(w - right - labelWidth, 1, labelWidth, h - 2);
            right += labelWidth;
        }
    }
    resetTextLeftMargin(left);
    resetTextRightMargin(right);
}

void CLineArrowEdit::paintEvent(QPaintEvent* event)
{
    // The painter must end with this block, before QLineEdit opens its own on the same widget;
    // painting the background first keeps it under the text.
    if (hasBackground()) {
        QPainter painter(this);
        drawBackground(&painter, rect());
    }
    QLineEdit::paintEvent(event);
    if (QApplication::focusWidget() != this && WQ::CLineEdit::text().isEmpty()) {
        QPainter painter(this);
        const WQ::CSimpleText hint(m_qsEmptyHint, m_qsEmptyHintColorKey, m_qsEmptyHintFontKey);
        // The gap that centres the hint vertically is also its left inset: height 24 and a hint 14
        // high give 5, or 19 beside the left icon.
        const QSize size = hint.getSize(false);
        const int margin = (height() - size.height()) / 2;
        const int x = m_bLeftIcon ? margin + 14 : margin;
        hint.drawText(&painter, x, margin, size.width(), size.height(),
                      Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, false, false);
    }
}

} // namespace zuvaluation
