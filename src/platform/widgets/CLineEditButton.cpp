// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CLineEditButton.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QFontMetrics>
#include <QPainter>

namespace WQ {

// Draws a small clickable button as an image when m_imageKey is set and as centred text otherwise;
// sizeHint() and paintEvent() test the same key, so size and picture agree. The setters store keys
// only, and fonts, colours and images are looked up in CUiResource at each measurement or paint.
// Changing the image or font also calls updateGeometry(), because either can alter the size hint.
CLineEditButton::CLineEditButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    // A click leaves the keyboard focus with the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    // Qt repaints on mouse enter and leave because of this attribute; paintEvent() needs that for
    // its underMouse() test.
    setAttribute(Qt::WA_Hover);
}

CLineEditButton::~CLineEditButton() = default;

void CLineEditButton::setImageKey(const QString& key)
{
    m_imageKey = key;
    updateGeometry();
    update();
}

void CLineEditButton::setColorKey(const QString& key)
{
    m_colorKey = key;
    update();
}

void CLineEditButton::setFontKey(const QString& key)
{
    m_fontKey = key;
    updateGeometry();
    update();
}

QSize CLineEditButton::sizeHint() const
{
    CUiResource* res = utils::CSingletonT<CUiResource>::instance();
    if (!m_imageKey.isEmpty())
        return res->getImageSize(m_imageKey) + QSize(4, 4);
    const QFontMetrics metrics(*res->getFont(m_fontKey));
    return QSize(metrics.horizontalAdvance(text()) + 8, metrics.height() + 2);
}

void CLineEditButton::paintEvent(QPaintEvent*)
{
    CUiResource* res = utils::CSingletonT<CUiResource>::instance();
    QPainter painter(this);
    if (underMouse() || isDown())
        painter.fillRect(rect(), *res->getColor("clr_lineedit_button_hover"));
    if (!m_imageKey.isEmpty()) {
        const QSize image = res->getImageSize(m_imageKey);
        res->drawImage(&painter, m_imageKey,
                       QRectF((width() - image.width()) / 2.0, (height() - image.height()) / 2.0,
                              image.width(), image.height()));
        return;
    }
    painter.setFont(*res->getFont(m_fontKey));
    painter.setPen(*res->getColor(m_colorKey));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace WQ
