#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/core/WQQtCompat.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QString>

class QEvent;
class QPaintEvent;

namespace WQ {
class CImage;
}

namespace zuvaluation {

class CInformationTipWidget;

/// A small icon placed beside a field to explain it: while the mouse rests on the icon a
/// tool-tip window with the explanatory text opens at the icon's lower right corner, and it
/// closes when the mouse leaves. The button makes and owns the tip window; the host sets its
/// text and height and sizes the button itself.
class ZUVALUATION_EXPORT CInformationTipBtn : public WQ::CBaseWidget
{
public:
    /// A button with the icon "img_information_tip_btn" and a hidden tip; no size is set.
    explicit CInformationTipBtn(QWidget* parent);
    ~CInformationTipBtn() override;

    /// Sets the tip's text; an open tip shows it at once and keeps its size.
    void setInformation(QString text);
    /// Sets the height of the tip and of its text; the tip keeps its fixed width.
    void setInformationWidgetHeight(int height);

protected:
    /// Opens the tip with its top-left corner at the button's lower right corner (global
    /// coordinates, not kept inside the screen).
    void showWidget();

    void enterEvent(WQ::EnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// Draws the icon at its natural size, centred; a smaller button clips it.
    void paintEvent(QPaintEvent* event) override;

private:
    WQ::CImage* m_pIcon = nullptr;
    CInformationTipWidget* m_pTipWidget = nullptr;
};

} // namespace zuvaluation
