// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CSimpleText.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QFontMetrics>
#include <QPainter>

namespace WQ {

// Holds a text with its colour and font keys, and measures or draws it with a painter supplied by
// the caller. The keys are resolved in CUiResource on every call, so no font or colour is kept.
CSimpleText::CSimpleText(QString text, QString colorKey, QString fontKey)
    : m_text(std::move(text))
    , m_colorKey(std::move(colorKey))
    , m_fontKey(std::move(fontKey))
{
}

QSize CSimpleText::getSize(bool multiLine) const
{
    const QFontMetrics metrics(*utils::CSingletonT<CUiResource>::instance()->getFont(m_fontKey));
    // This form honours line breaks in the text; the other measures it as a single line.
    if (multiLine)
        return metrics.size(0, m_text);
    return QSize(metrics.horizontalAdvance(m_text), metrics.height());
}

void CSimpleText::drawText(QPainter* painter, int x, int y, int w, int h, int flags, bool elide,
                           bool underline) const
{
    if (!painter)
        return;
    CUiResource* resources = utils::CSingletonT<CUiResource>::instance();
    // Works on a copy, so the underline does not reach the shared font.
    QFont font = *resources->getFont(m_fontKey);
    font.setUnderline(underline);
    // The caller's font and pen come back unchanged after the matching restore().
    painter->save();
    painter->setFont(font);
    painter->setPen(*resources->getColor(m_colorKey));
    const QString shown = elide ? QFontMetrics(font).elidedText(m_text, Qt::ElideRight, w) : m_text;
    painter->drawText(QRect(x, y, w, h), flags, shown);
    painter->restore();
}

} // namespace WQ
