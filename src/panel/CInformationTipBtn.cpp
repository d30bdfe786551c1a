// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CInformationTipBtn.h>

#include "panel/CInformationTipWidget.h"
#include "panel/PanelAccessible.h"

#include <zuvaluation/platform/widgets/CFocusFrame.h>
#include <zuvaluation/platform/widgets/CImage.h>
#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace zuvaluation {

CInformationTipWidget::CInformationTipWidget(QWidget* parent)
    : WQ::CBaseWidget(QStringLiteral("CInformationTipWidget"), false, parent)
{
    setWindowFlags(Qt::ToolTip);
    setFixedWidth(214);

    m_pText = new WQ::CSimpleTextWidget(QString(), this);
    m_pText->setObjectName(QStringLiteral("informationText"));
    m_pText->setFixedWidth(180);
    m_pText->setColorKey(QStringLiteral("clr_clearing_config_information"));
    setContentWidget(this, m_pText, 17, 3, 0, 0, true);
    m_pText->setParent(this);

    m_pBackground =
        new WQ::CJiuGongImage(false, QStringLiteral("img_information_bg"), 15, 45, 15, 45);
}

CInformationTipWidget::~CInformationTipWidget()
{
    delete m_pBackground;
    m_pBackground = nullptr;
}

void CInformationTipWidget::attachTo(QWindow* owner)
{
    create();
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(owner);
}

void CInformationTipWidget::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    m_pBackground->drawImage(&painter, rect());
}

CInformationTipBtn::CInformationTipBtn(QWidget* parent)
    : WQ::CBaseWidget(QStringLiteral("CInformationTipBtn"), false, parent)
    , m_pIcon(new WQ::CImage(QStringLiteral("img_information_tip_btn")))
    , m_pTipWidget(new CInformationTipWidget(this))
{
    m_pTipWidget->hide();
    setFocusPolicy(Qt::TabFocus);
    installPanelAccessibility();
}

CInformationTipBtn::~CInformationTipBtn()
{
    delete m_pIcon;
    m_pIcon = nullptr;
}

void CInformationTipBtn::setInformation(QString text)
{
    if (m_pTipWidget && m_pTipWidget->textWidget()) {
        m_pTipWidget->textWidget()->setText(text, 100000);
        setAccessibleDescription(text);
    }
}

QString CInformationTipBtn::getInformation() const
{
    return m_pTipWidget && m_pTipWidget->textWidget() ? m_pTipWidget->textWidget()->getText()
                                                      : QString();
}

void CInformationTipBtn::setInformationWidgetHeight(int height)
{
    if (!m_pTipWidget)
        return;
    m_pTipWidget->resize(m_pTipWidget->width(), height);
    if (m_pTipWidget->textWidget())
        m_pTipWidget->textWidget()->setFixedHeight(height);
}

void CInformationTipBtn::showWidget()
{
    if (!m_pTipWidget)
        return;
    m_pTipWidget->move(mapToGlobal(QPoint(width(), height())));
    // A Wayland compositor places a tip by its transient parent and keeps the keyboard where
    // it is; the button's window is fixed as that parent before the tip is mapped.
    if (!m_pTipWidget->isVisible())
        m_pTipWidget->attachTo(window()->windowHandle());
    m_pTipWidget->show();
    m_pTipWidget->raise();
}

void CInformationTipBtn::enterEvent(WQ::EnterEvent*)
{
    showWidget();
}

void CInformationTipBtn::leaveEvent(QEvent*)
{
    if (m_pTipWidget)
        m_pTipWidget->hide();
}

void CInformationTipBtn::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_pTipWidget && m_pTipWidget->isVisible())
            m_pTipWidget->hide();
        else
            showWidget();
        return;
    case Qt::Key_Escape:
        if (m_pTipWidget && m_pTipWidget->isVisible()) {
            m_pTipWidget->hide();
            return;
        }
        break;
    default:
        break;
    }
    WQ::CBaseWidget::keyPressEvent(event);
}

void CInformationTipBtn::focusOutEvent(QFocusEvent* event)
{
    WQ::CBaseWidget::focusOutEvent(event);
    if (m_pTipWidget && !underMouse())
        m_pTipWidget->hide();
}

void CInformationTipBtn::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_pIcon)
        return;
    QPainter painter(this);
    const QSize size = m_pIcon->getSize();
    m_pIcon->drawImage(&painter, (width() - size.width()) / 2, (height() - size.height()) / 2,
                       size.width(), size.height());
    if (hasFocus())
        WQ::drawFocusFrame(painter, rect());
}

} // namespace zuvaluation
