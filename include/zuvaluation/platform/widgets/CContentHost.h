// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace WQ {

/// The content-widget state shared by the toolkit's base widget and line edit: one widget that
/// the owner lays over its own rectangle, inset by four margins, when the flag is set.
class ZUVALUATION_PLATFORM_EXPORT CContentHost
{
public:
    virtual ~CContentHost();

protected:
    /// Sets the content widget and its settings in one go and lays it out in `owner`.
    void setContentWidget(QWidget* owner, QWidget* content, int left, int top, int right,
                          int bottom, bool fill);
    /// Lays the content widget over the owner's rectangle, inset by the margins, when the fill
    /// flag is set.
    void layoutContent(const QWidget* owner);
    /// The content widget's size hint plus the margins; an invalid size without content.
    QSize contentSizeHint() const;

    QWidget* m_pContentWidget = nullptr; ///< laid over the owner; not owned
    int m_nContentLeft = 0;              ///< inset from the owner's left edge
    int m_nContentTop = 0;               ///< inset from the owner's top edge
    int m_nContentRight = 0;             ///< inset from the owner's right edge
    int m_nContentBottom = 0;            ///< inset from the owner's bottom edge
    bool m_bContentFill = false;         ///< true: the content follows every resize of the owner
};

} // namespace WQ
