// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QPainter>
#include <QResizeEvent>

namespace WQ {

CBaseWidget::CBaseWidget(QString objectName, bool paintPanelBackground, QWidget* parent)
    : QWidget(parent)
    , m_bPaintPanelBackground(paintPanelBackground)
{
    setObjectName(objectName);
}

CBaseWidget::~CBaseWidget() = default;

QSize CBaseWidget::sizeHint() const
{
    const QSize hint = contentSizeHint();
    return hint.isValid() ? hint : QWidget::sizeHint();
}

QSize CBaseWidget::minimumSizeHint() const
{
    if (!m_pContentWidget)
        return QWidget::minimumSizeHint();
    const QSize hint = m_pContentWidget->minimumSizeHint();
    // An invalid hint is passed on bare: QSize() is -1 by -1, so margins of 5 on each side would
    // turn it into a valid 9 by 9.
    if (!hint.isValid())
        return hint;
    return hint + QSize(m_nContentLeft + m_nContentRight, m_nContentTop + m_nContentBottom);
}

void CBaseWidget::setActive(bool active, bool notify)
{
    // The hook runs only on the change from inactive to active, so repeated activation stays
    // silent.
    const bool becameActive = active && !m_bActive;
    m_bActive = active;
    if (becameActive && notify)
        onActive();
}

void CBaseWidget::onActive() {}

QRect CBaseWidget::getMaskRect()
{
    return rect();
}

void CBaseWidget::paintBackgroud(const QColor& color)
{
    QPainter painter(this);
    painter.fillRect(rect(), color);
}

void CBaseWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent(this);
}

void CBaseWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_bPaintPanelBackground)
        paintBackgroud(
            *utils::CSingletonT<CUiResource>::instance()->getColor("clr_global_panel_bg"));
}

} // namespace WQ
