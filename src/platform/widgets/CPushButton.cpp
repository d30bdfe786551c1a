// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CPushButton.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CFocusFrame.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace WQ {

// Implements a push button that is painted from resource keys and reports its clicks through
// CEventDeliverer, and a smaller rounded variant of it. Enter and leave events, the pressed and
// checked flags and m_nStatus all feed drawState(), whose index selects both the background key
// and the text key. Painting goes from background to image to icon and text, and ends with the
// focus frame. CSmallNormalButton replaces only the painting and reuses the state logic and
// drawContent(). Theme and scale changes reload the font, while colours are looked up again at
// each paint.
CButtonColor::CButtonColor()
    : CButtonColor("clr_push_btn_normal_background", "clr_push_btn_hover_background",
                   "clr_push_btn_press_background", "clr_push_btn_disable_background")
{
}

CButtonColor::CButtonColor(QString normal, QString hover, QString press, QString disable)
    : normal(std::move(normal))
    , hover(std::move(hover))
    , press(std::move(press))
    , disable(std::move(disable))
{
}

CPushButton::CPushButton(const CButtonColor& colors, int id, QWidget* parent)
    : QAbstractButton(parent)
    , m_nID(id)
    , m_colors(colors)
    , m_bHasColors(true)
{
    init();
}

CPushButton::CPushButton(const QString& imageKey, int id, QWidget* parent)
    : QAbstractButton(parent)
    , m_nID(id)
    , m_bHasColors(false)
{
    init();
    // Runs after init() so that the common font and text colours are in place; with a non-empty
    // key it also resizes the button to the image.
    setImage(imageKey);
}

CPushButton::~CPushButton() = default;

void CPushButton::init()
{
    setTextColorKey("clr_push_btn_normal_text", "clr_push_btn_hover_text",
                    "clr_push_btn_press_text", "clr_push_btn_disable_text");
    setFont(*uiResource()->getFont(m_fontKey));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Listening to clicked rather than to mouse events means that keyboard activation and click()
    // are reported too.
    connect(this, &QAbstractButton::clicked, this, &CPushButton::onClicked);
}

void CPushButton::onClicked()
{
    CEventDeliverer::deliverFrom(this, WQ::Event::ButtonClicked, m_nID, 0, text(), nullptr);
}

void CPushButton::setIcon(const QString& imageKey, int iconAlign, int spacing)
{
    m_iconKey = imageKey;
    m_nIconAlign = iconAlign;
    m_nIconSpacing = spacing;
    updateGeometry();
    update();
}

void CPushButton::setImage(const QString& imageKey)
{
    m_imageKey = imageKey;
    // A host that fixed both dimensions keeps its size, and the image is stretched into it by
    // paintEvent(). Otherwise the button takes the image's own size.
    const bool fixed = minimumSize() == maximumSize();
    if (!fixed && !imageKey.isEmpty())
        resize(uiResource()->getImageSize(imageKey));
    updateGeometry();
    update();
}

void CPushButton::setTextColorKey(const QString& normal, const QString& hover, const QString& press,
                                  const QString& disable)
{
    // The order must match the indexes returned by drawState(): 0 normal, 1 hover, 2 pressed, 3
    // disabled.
    m_textKeys[0] = normal;
    m_textKeys[1] = hover;
    m_textKeys[2] = press;
    m_textKeys[3] = disable;
    update();
}

void CPushButton::setButtonColor(const CButtonColor& colors)
{
    m_colors = colors;
    m_bHasColors = true;
    update();
}

void CPushButton::setFontKey(const QString& key)
{
    m_fontKey = key;
    // The widget font is set as well as the key, because sizeHint() and drawContent() measure with
    // font().
    setFont(*uiResource()->getFont(key));
    updateGeometry();
    update();
}

void CPushButton::setButtonStatus(int status)
{
    m_nStatus = status;
    update();
}

QSize CPushButton::sizeHint() const
{
    // The image alone decides the size here, although text and icon are still drawn over it.
    if (!m_imageKey.isEmpty())
        return uiResource()->getImageSize(m_imageKey);
    const QFontMetrics metrics(font());
    int w = metrics.horizontalAdvance(text()) + 16;
    // The height never falls below 24: a 14-pixel font gives 14 + 8 = 22, so 24 is used. With a
    // 16-pixel icon on top and a spacing of 4 it becomes 16 + 4 + 14 + 8 = 42.
    int h = std::max(24, metrics.height() + 8);
    if (!m_iconKey.isEmpty()) {
        const QSize icon = uiResource()->getImageSize(m_iconKey);
        if (m_nIconAlign == IconAlign_Top)
            h = std::max(h, icon.height() + m_nIconSpacing + metrics.height() + 8);
        else
            w += icon.width() + m_nIconSpacing;
    }
    return QSize(w, h);
}

int CPushButton::drawState() const
{
    // The order of the tests is the priority: a disabled button ignores its pressed, selected and
    // hover states, and a pressed or checked one does not change under the mouse.
    if (!isEnabled())
        return 3;
    if (isDown() || m_nStatus == PushButton_Selected || (isCheckable() && isChecked()))
        return 2;
    if (m_bHover)
        return 1;
    return 0;
}

QString CPushButton::backgroundKey() const
{
    // A button built from an image has no colours until setButtonColor() is called; the empty key
    // makes paintEvent() skip the background fill.
    if (!m_bHasColors)
        return QString();
    switch (drawState()) {
    case 1:
        return m_colors.hover;
    case 2:
        return m_colors.press;
    case 3:
        return m_colors.disable;
    default:
        return m_colors.normal;
    }
}

QString CPushButton::textKey() const
{
    return m_textKeys[drawState()];
}

void CPushButton::drawContent(QPainter& painter, const QRect& area)
{
    const QFontMetrics metrics(font());
    const QString label = text();
    // A default QSize is invalid, so isValid() below stands for "there is an icon".
    const QSize icon = m_iconKey.isEmpty() ? QSize() : uiResource()->getImageSize(m_iconKey);
    const int textWidth = metrics.horizontalAdvance(label);
    painter.setFont(font());
    painter.setPen(*uiResource()->getColor(textKey()));
    if (m_nIconAlign == IconAlign_Top && icon.isValid()) {
        // Icon, spacing and text are centred as one block: 16 + 4 + 14 = 34 in an area 40 high
        // leaves top at 3, with the text starting at 23.
        const int total = icon.height() + m_nIconSpacing + metrics.height();
        const int top = area.top() + (area.height() - total) / 2;
        uiResource()->drawImage(&painter, m_iconKey,
                                QRectF(area.left() + (area.width() - icon.width()) / 2, top,
                                       icon.width(), icon.height()));
        painter.drawText(QRect(area.left(), top + icon.height() + m_nIconSpacing, area.width(),
                               metrics.height()),
                         Qt::AlignCenter, label);
        return;
    }
    // The spacing counts only between two things, so a lone icon or a lone label is centred
    // exactly.
    const int gap = icon.isValid() && !label.isEmpty() ? m_nIconSpacing : 0;
    const int total = (icon.isValid() ? icon.width() : 0) + gap + textWidth;
    // In an area 100 wide, an icon of 16, a gap of 4 and text of 40 total 60, so x starts at 20.
    // The text then begins at 40, or, with the icon on the right, the text begins at 20 and the
    // icon at 64.
    int x = area.left() + (area.width() - total) / 2;
    const bool iconFirst = m_nIconAlign != IconAlign_Right;
    // Captures x by reference and advances it, so calling this before the text shifts the text to
    // the right.
    auto drawIcon = [&] {
        if (!icon.isValid())
            return;
        uiResource()->drawImage(&painter, m_iconKey,
                                QRectF(x, area.top() + (area.height() - icon.height()) / 2,
                                       icon.width(), icon.height()));
        x += icon.width() + gap;
    };
    if (iconFirst)
        drawIcon();
    painter.drawText(QRect(x, area.top(), textWidth, area.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, label);
    x += textWidth + gap;
    if (!iconFirst)
        drawIcon();
}

void CPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString background = backgroundKey();
    if (!background.isEmpty())
        painter.fillRect(rect(), *uiResource()->getColor(background));
    if (!m_imageKey.isEmpty()) {
        // The image has no separate disabled picture; it is faded instead, and the opacity is
        // restored before the text is drawn.
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        uiResource()->drawImage(&painter, m_imageKey, QRectF(rect()));
        painter.setOpacity(1.0);
    }
    drawContent(painter, rect());
    if (hasFocus())
        drawFocusFrame(painter, rect());
}

void CPushButton::enterEvent(EnterEvent* event)
{
    m_bHover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CPushButton::themeChanged()
{
    // Only the font is stored in the widget and must be set again; the colour keys are resolved
    // during painting.
    setFont(*uiResource()->getFont(m_fontKey));
    update();
}

void CPushButton::scaleChanged()
{
    themeChanged();
    // Setting the same key again resizes the button to the image's size at the new scale, unless
    // its size is fixed.
    if (!m_imageKey.isEmpty())
        setImage(m_imageKey);
    updateGeometry();
}

CSmallNormalButton::CSmallNormalButton(int id, bool checkable, int type, QWidget* parent)
    : CPushButton(CButtonColor("clr_small_btn_background", "clr_small_btn_hover_background",
                               "clr_small_btn_press_background",
                               "clr_small_btn_disable_background"),
                  id, parent)
    , m_nType(type)
{
    setCheckable(checkable);
}

CSmallNormalButton::~CSmallNormalButton() = default;

void CSmallNormalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(frame, 3, 3);
    // Types other than primary have no fill at rest and show just the border until the state
    // changes.
    if (m_nType == NormalButton_Primary || drawState() != 0)
        painter.fillPath(path, *uiResource()->getColor(backgroundKey()));
    const bool highlighted = drawState() == 1 || drawState() == 2 || hasFocus();
    painter.setPen(QPen(*uiResource()->getColor(highlighted ? "clr_small_btn_hover_border"
                                                            : "clr_small_btn_border"),
                        1));
    painter.drawPath(path);
    drawContent(painter, rect());
    // The border alone also lights up under the mouse: the focus gets a frame of its own.
    if (hasFocus())
        drawFocusFrame(painter, rect().adjusted(2, 2, -2, -2));
}

} // namespace WQ
