// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CContentHost.h>

namespace WQ {

CContentHost::~CContentHost() = default;

void CContentHost::setContentWidget(QWidget* owner, QWidget* content, int left, int top, int right,
                                    int bottom, bool fill)
{
    m_pContentWidget = content;
    m_nContentLeft = left;
    m_nContentTop = top;
    m_nContentRight = right;
    m_nContentBottom = bottom;
    m_bContentFill = fill;
    layoutContent(owner);
}

void CContentHost::layoutContent(const QWidget* owner)
{
    // Without fill mode the geometry of the content is left alone, though its margins still count
    // in the size hint.
    if (!owner || !m_pContentWidget || !m_bContentFill)
        return;
    const QRect area =
        owner->rect().adjusted(m_nContentLeft, m_nContentTop, -m_nContentRight, -m_nContentBottom);
    m_pContentWidget->setGeometry(area);
}

QSize CContentHost::contentSizeHint() const
{
    if (!m_pContentWidget)
        return QSize();
    const QSize hint = m_pContentWidget->sizeHint();
    if (!hint.isValid())
        return hint;
    return hint + QSize(m_nContentLeft + m_nContentRight, m_nContentTop + m_nContentBottom);
}

} // namespace WQ
