// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QScrollBar>

namespace WQ {

/// The toolkit's slim scroll bar, drawn in the theme's scroll bar colours.
class ZUVALUATION_PLATFORM_EXPORT CStandScrollBar : public QScrollBar,
                                                    public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    /// `style` picks a look; 0 is the standard one.
    CStandScrollBar(int style, Qt::Orientation orientation, QWidget* parent);
    ~CStandScrollBar() override;

protected:
    void themeChanged() override;
    void scaleChanged() override;

private:
    void applyStyle();
    int m_nStyle;
};

} // namespace WQ
