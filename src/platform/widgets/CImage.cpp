// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CImage.h>

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

namespace WQ {

CImage::CImage(QString imageKey)
    : m_key(std::move(imageKey))
{
}

QSize CImage::getSize() const
{
    return uiResource()->getImageSize(m_key);
}

void CImage::drawImage(QPainter* painter, int x, int y, int w, int h) const
{
    drawImage(painter, QRect(x, y, w, h));
}

void CImage::drawImage(QPainter* painter, const QRect& rect) const
{
    if (painter && rect.isValid())
        uiResource()->drawImage(painter, m_key, QRectF(rect));
}

CJiuGongImage::CJiuGongImage(bool tile, QString imageKey, int left, int top, int right, int bottom)
    : m_bTile(tile)
    , m_key(std::move(imageKey))
    , m_borders(left, top, right, bottom)
{
}

QSize CJiuGongImage::getSize() const
{
    return uiResource()->getImageSize(m_key);
}

void CJiuGongImage::drawImage(QPainter* painter, const QRect& rect) const
{
    if (!painter || !rect.isValid())
        return;
    const qreal ratio = CUiResource::paintRatio(painter);
    // The pixmap is requested for the painter's own ratio, so the same key can serve screens of
    // different density.
    const QPixmap pixmap = uiResource()->getPixmap(m_key, QSize(), ratio);
    if (pixmap.isNull())
        return;
    // Borders are given for the natural image; they scale with it.
    const double scale = uiResource()->scale();
    // A border of 5 at scale 1.5 becomes qRound(7.5) = 8.
    const QMargins borders(qRound(m_borders.left() * scale), qRound(m_borders.top() * scale),
                           qRound(m_borders.right() * scale), qRound(m_borders.bottom() * scale));
    // A target smaller than the borders squeezes them rather than overlapping the corners.
    QMargins target = borders;
    if (borders.left() + borders.right() > rect.width()) {
        const int sum = borders.left() + borders.right();
        target.setLeft(rect.width() * borders.left() / sum);
        // The right side takes the remainder, so rounding cannot leave a gap: borders 7 and 8 in a
        // width of 9 give 9 * 7 / 15 = 4 on the left and 5 on the right.
        target.setRight(rect.width() - target.left());
    }
    if (borders.top() + borders.bottom() > rect.height()) {
        const int sum = borders.top() + borders.bottom();
        target.setTop(rect.height() * borders.top() / sum);
        target.setBottom(rect.height() - target.top());
    }
    const Qt::TileRule rule = m_bTile ? Qt::RepeatTile : Qt::StretchTile;
    // Only the target margins are squeezed; the source is still cut at the full borders, so
    // corners shrink instead of being cropped.
    qDrawBorderPixmap(painter, rect, target, pixmap, pixmap.rect(), borders,
                      QTileRules(rule, rule));
}

CJiuGongPainter::~CJiuGongPainter() = default;

void CJiuGongPainter::setBackgroundImage(const QString& imageKey, int left, int top, int right,
                                         int bottom)
{
    m_key = imageKey;
    m_borders = QMargins(left, top, right, bottom);
}

bool CJiuGongPainter::hasBackground() const
{
    // An empty key means no background, and drawBackground() then leaves the painter untouched.
    return !m_key.isEmpty();
}

void CJiuGongPainter::drawBackground(QPainter* painter, const QRect& rect) const
{
    if (hasBackground())
        CJiuGongImage(false, m_key, m_borders.left(), m_borders.top(), m_borders.right(),
                      m_borders.bottom())
            .drawImage(painter, rect);
}

} // namespace WQ
