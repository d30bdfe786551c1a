// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/widgets/CBaseWidget.h>

class QPaintEvent;
class QWindow;

namespace WQ {
class CJiuGongImage;
class CSimpleTextWidget;
} // namespace WQ

namespace zuvaluation {

/// The tool-tip window of a CInformationTipBtn: a separate window of fixed width with a
/// nine-grid background and the explanatory text. Only the button creates it.
class CInformationTipWidget : public WQ::CBaseWidget
{
public:
    /// A hidden tool-tip window 214 pixels wide holding an empty text.
    explicit CInformationTipWidget(QWidget* parent);
    ~CInformationTipWidget() override;

    /// The widget showing the explanatory text.
    WQ::CSimpleTextWidget* textWidget() const { return m_pText; }
    /// Makes `owner` the tip's transient parent, by which a Wayland compositor places it.
    /// Takes effect at the next show.
    void attachTo(QWindow* owner);

protected:
    /// Draws the nine-grid background over the whole tip; the text paints itself on top.
    void paintEvent(QPaintEvent* event) override;

private:
    WQ::CSimpleTextWidget* m_pText = nullptr;
    WQ::CJiuGongImage* m_pBackground = nullptr;
};

} // namespace zuvaluation
