// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CInformationTipBtn.h>

#include "panel/CInformationTipWidget.h"
#include "panel/PanelAccessible.h"

#include <zuvaluation/platform/widgets/CFocusFrame.h>
#include <zuvaluation/platform/widgets/CImage.h>
#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace zuvaluation {

namespace {
// The text's place in the tip: 17 pixels from the left, 3 from the top; below it as much room
// as at its side, less the top's.
constexpr int kTextLeft = 17;
constexpr int kTextTop = 3;
constexpr int kTextBottom = 17;
} // namespace

CInformationTipWidget::CInformationTipWidget(QWidget* parent)
    : WQ::CBaseWidget(QStringLiteral("CInformationTipWidget"), false, parent)
{
    // The flag makes the tip a window of its own although it has a parent: it is moved in screen
    // coordinates, but is still destroyed with the button.
    setWindowFlags(Qt::ToolTip);
    // 17 pixels on either side of the 180 pixel text.
    setFixedWidth(214);

    m_pText = new WQ::CSimpleTextWidget(QString(), this);
    m_pText->setObjectName(QStringLiteral("informationText"));
    m_pText->setFixedWidth(180);
    m_pText->setColorKey(QStringLiteral("clr_clearing_config_information"));
    setContentWidget(this, m_pText, kTextLeft, kTextTop, 0, 0, true);
    // Makes the text a direct child of the tip whatever parent setContentWidget left it with; if
    // it is one already, this does nothing.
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
    // windowHandle() is null until the native window exists, so it is created here, ahead of the
    // first show.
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

// The tip is a child widget and goes with the button; the icon is not, so the destructor deletes
// it.
CInformationTipBtn::CInformationTipBtn(QWidget* parent)
    : WQ::CBaseWidget(QStringLiteral("CInformationTipBtn"), false, parent)
    , m_pIcon(new WQ::CImage(QStringLiteral("img_information_tip_btn")))
    , m_pTipWidget(new CInformationTipWidget(this))
{
    m_pTipWidget->hide();
    // Tab reaches the button but a click does not focus it; the mouse opens the tip by hovering
    // instead.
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
        // The same text serves as the accessible description, so a screen reader can get it
        // without the tip being open.
        setAccessibleDescription(text);
    }
}

QString CInformationTipBtn::getInformation() const
{
    return m_pTipWidget && m_pTipWidget->textWidget() ? m_pTipWidget->textWidget()->getText()
                                                      : QString();
}

// Only the height changes; the text is fixed to the same height as the tip. The height is not
// fitted to the text here: informationWidgetHeightForText computes one that is.
void CInformationTipBtn::setInformationWidgetHeight(int height)
{
    if (!m_pTipWidget)
        return;
    m_pTipWidget->resize(m_pTipWidget->width(), height);
    if (m_pTipWidget->textWidget())
        m_pTipWidget->textWidget()->setFixedHeight(height);
}

int CInformationTipBtn::informationWidgetHeightForText() const
{
    const WQ::CSimpleTextWidget* text = m_pTipWidget ? m_pTipWidget->textWidget() : nullptr;
    if (!text)
        return 0;
    const QFontMetrics metrics(text->font());
    // The rectangle has no height on purpose: the text wraps at the widget's width and the result
    // grows as far down as it needs. A wrapped text 48 pixels high gives a tip of 3 + 48 + 17 =
    // 68.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, text->width(), 0), Qt::TextWordWrap, text->getText());
    return kTextTop + bounds.height() + kTextBottom;
}

QSize CInformationTipBtn::sizeHint() const
{
    return m_pIcon ? m_pIcon->getSize() : QSize();
}

void CInformationTipBtn::showWidget()
{
    if (!m_pTipWidget)
        return;
    // The tip's top left corner goes to the button's bottom right corner, in screen coordinates
    // because the tip is a window.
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

// Hides the tip however it was opened, by the pointer or by the space key.
void CInformationTipBtn::leaveEvent(QEvent*)
{
    if (m_pTipWidget)
        m_pTipWidget->hide();
}

// A key that is used up returns without calling the base class, which leaves the event accepted
// and keeps it from the parent. Keys that do nothing here must reach the base call at the end.
void CInformationTipBtn::keyPressEvent(QKeyEvent* event)
{
    const bool open = m_pTipWidget && m_pTipWidget->isVisible();
    switch (event->key()) {
    case Qt::Key_Space:
        if (open)
            m_pTipWidget->hide();
        else
            showWidget();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return belongs to the dialog's default button (or the host's form); only an open
        // tip takes it, to close.
        if (open) {
            m_pTipWidget->hide();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Escape closes an open tip first; only with the tip closed does it go on, for instance to
        // a dialog that closes on it.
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
    // While the pointer is still over the button the tip stays, as hovering alone would keep it
    // open; leaveEvent hides it later.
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
    // Centred at the icon's own size: a 14 pixel icon in a 20 pixel button starts at 3.
    m_pIcon->drawImage(&painter, (width() - size.width()) / 2, (height() - size.height()) / 2,
                       size.width(), size.height());
    if (hasFocus())
        WQ::drawFocusFrame(painter, rect());
}

} // namespace zuvaluation
