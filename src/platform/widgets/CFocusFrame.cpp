// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CFocusFrame.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QPainter>
#include <QPen>

namespace WQ {

void drawFocusFrame(QPainter& painter, const QRect& rect)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(1.0);
    painter.setBrush(Qt::NoBrush);
    QPen pen(*uiResource()->getColor(QStringLiteral("clr_global_focus_border")), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // A one-pixel outline covers one more pixel than the rectangle's width, so a width of 20 is
    // drawn as 19.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace WQ
