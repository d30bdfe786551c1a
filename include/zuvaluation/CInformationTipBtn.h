// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/core/WQQtCompat.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QSize>
#include <QString>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

namespace WQ {
class CImage;
}

namespace zuvaluation {

class CInformationTipWidget;

/// A small icon placed beside a field to explain it: while the mouse rests on the icon a
/// tool-tip window with the explanatory text opens at the icon's lower right corner, and it
/// closes when the mouse leaves. The button makes and owns the tip window; the host sets its
/// text and height and sizes the button itself (sizeHint is the icon's size, so a layout or a
/// Designer form shows it without one).
///
/// The tip is 214 pixels wide; its text is drawn 180 pixels wide, 17 pixels from the left and
/// 3 from the top, word-wrapped, in the theme's font "fnt_default_normal". The tip does not
/// grow with its text: after setInformation, a host gives it the height the text needs,
/// `tip->setInformationWidgetHeight(tip->informationWidgetHeightForText())`, or a height of
/// its own from that width and font.
///
/// Design-time property: `information`, the tip's text.
///
/// The keyboard reaches it with Tab: Space then opens the tip (and closes it again), Escape,
/// Return, Enter or leaving the button closes it. Return and Enter open nothing: on a closed
/// tip they go on to the window, so that a dialog's default button (or a host's own Return
/// handling) still takes them. A screen reader reads the tip text as the button's
/// description.
///
/// A data-entry host whose Tab should go from field to field without stopping at the icons
/// restores the hover-only tip with `setFocusPolicy(Qt::NoFocus)` on each button after
/// creating it: the keyboard then never reaches the button, and the tip opens only while the
/// mouse rests on the icon. (The tip text stays readable through the button's accessible
/// description.)
class ZUVALUATION_EXPORT CInformationTipBtn : public WQ::CBaseWidget
{
    Q_OBJECT
    /// The tip's text (getInformation, setInformation); empty at start.
    Q_PROPERTY(QString information READ getInformation WRITE setInformation)
public:
    /// A button with the icon "img_information_tip_btn" and a hidden tip; no size is set.
    explicit CInformationTipBtn(QWidget* parent);
    ~CInformationTipBtn() override;

    /// Sets the tip's text; an open tip shows it at once and keeps its size.
    void setInformation(QString text);
    /// The tip's text.
    QString getInformation() const;
    /// Sets the height of the tip and of its text; the tip keeps its fixed width.
    void setInformationWidgetHeight(int height);
    /// The tip height that shows the whole of the current text: the text's height laid out
    /// 180 pixels wide in the tip's font, plus 3 pixels above and 17 below it.
    int informationWidgetHeightForText() const;
    /// The icon's natural size (scaled); a host may size the button otherwise.
    QSize sizeHint() const override;

protected:
    /// Opens the tip with its top-left corner at the button's lower right corner (global
    /// coordinates, not kept inside the screen).
    void showWidget();

    void enterEvent(WQ::EnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// Space opens or closes the tip; Escape, Return and Enter close an open one. On a closed
    /// tip, Return and Enter are passed on (ignored), for a dialog's default button.
    void keyPressEvent(QKeyEvent* event) override;
    /// Closes the tip that the keyboard opened.
    void focusOutEvent(QFocusEvent* event) override;
    /// Draws the icon at its natural size, centred; a smaller button clips it. With the focus,
    /// a frame of "clr_global_focus_border" goes round the button.
    void paintEvent(QPaintEvent* event) override;

private:
    WQ::CImage* m_pIcon = nullptr;
    CInformationTipWidget* m_pTipWidget = nullptr;
};

} // namespace zuvaluation
