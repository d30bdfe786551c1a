// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CCheckBox.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CFocusFrame.h>

#include <QFontMetrics>
#include <QPainter>

namespace WQ {

namespace {
constexpr int kGap = 4;

QSize indicatorSize()
{
    // The floor of 10 keeps the box visible and clickable when the configured size is smaller.
    const int side = std::max(10, uiResource()->getSize("siz_checkbox_indicator"));
    return QSize(side, side);
}
} // namespace

CCheckBox::CCheckBox(int id, QString text, QWidget* parent)
    : QCheckBox(text, parent)
    , m_nID(id)
{
    setFont(*uiResource()->getFont("fnt_default_normal"));
    setCursor(Qt::PointingHandCursor);
    // QAbstractButton emits clicked for user action but not for setChecked(), so setting the state
    // from code delivers no event.
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        CEventDeliverer::deliverFrom(this, WQ::Event::CheckBoxChanged, m_nID, checked ? 1 : 0,
                                     this->text(), nullptr);
    });
    resize(sizeHint());
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::setTextColorKey(const QString& key)
{
    m_colorKey = key;
    update();
}

QSize CCheckBox::sizeHint() const
{
    const QSize indicator = indicatorSize();
    // The indicator keeps a pixel of room at each side so that its edge is never clipped.
    if (text().isEmpty())
        return indicator + QSize(2, 2);
    const QFontMetrics metrics(font());
    // With an indicator of 14 and a text 50 wide the width is 14 + 2 + 4 + 50 = 70.
    return QSize(indicator.width() + 2 + kGap + metrics.horizontalAdvance(text()),
                 std::max(indicator.height() + 2, metrics.height()));
}

QSize CCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

bool CCheckBox::hitButton(const QPoint& pos) const
{
    // The whole widget reacts to the mouse, including space beyond the text that QCheckBox would
    // ignore.
    return rect().contains(pos);
}

void CCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize indicator = indicatorSize();
    const QRect box(1, (height() - indicator.height()) / 2, indicator.width(), indicator.height());
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    uiResource()->drawImage(&painter,
                            isChecked() ? "img_checkbox_checked" : "img_checkbox_unchecked",
                            QRectF(box));
    // The indicator keeps a pixel of room at each side: the focus frame goes there.
    if (hasFocus())
        drawFocusFrame(painter, box.adjusted(-1, -1, 1, 1));
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(*uiResource()->getColor(m_colorKey));
        painter.drawText(QRect(box.right() + 1 + kGap, 0, width(), height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

void CCheckBox::themeChanged()
{
    setFont(*uiResource()->getFont("fnt_default_normal"));
    update();
}

void CCheckBox::scaleChanged()
{
    // The new font can change the size hint, so the layout has to ask for it again.
    themeChanged();
    updateGeometry();
}

} // namespace WQ
