// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace WQ {

/// An image of the UI resource service, drawn by key. It follows theme and scale changes
/// because it resolves the key each time it draws.
class ZUVALUATION_PLATFORM_EXPORT CImage
{
public:
    /// An image drawn from the UI resource service's image key.
    explicit CImage(QString imageKey);

    /// The resource key.
    QString imageKey() const { return m_key; }
    /// Changes the resource key.
    void setImageKey(const QString& key) { m_key = key; }
    /// The natural size of the image; empty for an unknown key.
    QSize getSize() const;
    /// Draws the image scaled into (x, y, w, h).
    void drawImage(QPainter* painter, int x, int y, int w, int h) const;
    /// Draws the image scaled into `rect`.
    void drawImage(QPainter* painter, const QRect& rect) const;

private:
    QString m_key;
};

/// A nine-grid ("jiu gong") image: the four corners keep their size, the edges stretch (or
/// tile) along one direction and the middle in both, so one small picture frames any rectangle.
class ZUVALUATION_PLATFORM_EXPORT CJiuGongImage
{
public:
    /// `tile` repeats the edges and middle instead of stretching them; the borders are in
    /// pixels of the natural image: left, top, right, bottom.
    CJiuGongImage(bool tile, QString imageKey, int left, int top, int right, int bottom);

    /// The resource key.
    QString imageKey() const { return m_key; }
    /// The four borders as given.
    QMargins borders() const { return m_borders; }
    /// The natural size of the image; empty for an unknown key.
    QSize getSize() const;
    /// Draws the nine-grid over `rect`; draws nothing for an unknown key.
    void drawImage(QPainter* painter, const QRect& rect) const;

private:
    bool m_bTile;
    QString m_key;
    QMargins m_borders;
};

/// Mixin of widgets that can paint a nine-grid background behind their own drawing.
class ZUVALUATION_PLATFORM_EXPORT CJiuGongPainter
{
public:
    virtual ~CJiuGongPainter();

    /// Sets the background image and its borders; an empty key removes the background.
    void setBackgroundImage(const QString& imageKey, int left, int top, int right, int bottom);
    /// Whether there is a background to draw.
    bool hasBackground() const;
    /// Draws the background over `rect`; nothing without a background.
    void drawBackground(QPainter* painter, const QRect& rect) const;

private:
    QString m_key;
    QMargins m_borders;
};

} // namespace WQ
