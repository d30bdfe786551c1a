// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QFontMetrics>
#include <QPainter>

namespace WQ {

// Shows a text, optionally cut to a maximum length, in a widget that sizes itself to what it
// shows. Changes to text, font or scale pass through fitToText(), which measures with the widget's
// font, so the font must be set before it is called. Measuring and painting both use shownText(),
// which keeps the size and the visible text in step.
CSimpleTextWidget::CSimpleTextWidget(QString text, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text))
{
    setFont(*utils::CSingletonT<CUiResource>::instance()->getFont(m_fontKey));
    fitToText();
}

CSimpleTextWidget::~CSimpleTextWidget() = default;

QString CSimpleTextWidget::shownText() const
{
    if (m_text.size() <= m_maxLength)
        return m_text;
    // With a maximum of 3, "abcdef" becomes "abc" plus an ellipsis, so the result is one character
    // longer than the limit. A negative limit counts as 0.
    return m_text.left(std::max(0, m_maxLength)) + QChar(0x2026);
}

void CSimpleTextWidget::setText(const QString& text, int maxLength)
{
    m_text = text;
    m_maxLength = maxLength;
    fitToText();
    update();
}

void CSimpleTextWidget::setColorKey(const QString& key)
{
    m_colorKey = key;
    update();
}

void CSimpleTextWidget::setFontKey(const QString& key)
{
    m_fontKey = key;
    setFont(*utils::CSingletonT<CUiResource>::instance()->getFont(key));
    fitToText();
    update();
}

void CSimpleTextWidget::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QSize CSimpleTextWidget::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The hint is for one line; paintEvent() wraps the text when the widget is narrower.
    return QSize(metrics.horizontalAdvance(shownText()), metrics.height());
}

void CSimpleTextWidget::fitToText()
{
    updateGeometry();
    // Only a widget that nobody sized sizes itself; layouts and fixed sizes win.
    const bool fixedWidth = minimumWidth() == maximumWidth();
    // Each direction is judged by itself: a widget with a fixed width still adapts its height.
    const bool fixedHeight = minimumHeight() == maximumHeight();
    const QSize hint = sizeHint();
    resize(fixedWidth ? width() : hint.width(), fixedHeight ? height() : hint.height());
}

void CSimpleTextWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(*utils::CSingletonT<CUiResource>::instance()->getColor(m_colorKey));
    painter.drawText(rect(), int(m_alignment) | Qt::TextWordWrap, shownText());
}

void CSimpleTextWidget::themeChanged()
{
    setFont(*utils::CSingletonT<CUiResource>::instance()->getFont(m_fontKey));
    update();
}

void CSimpleTextWidget::scaleChanged()
{
    themeChanged();
    fitToText();
}

void CSimpleTextWidget::setFixFont()
{
    scaleChanged();
}

} // namespace WQ
