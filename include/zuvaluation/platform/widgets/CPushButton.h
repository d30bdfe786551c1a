// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/core/WQQtCompat.h>
#include <zuvaluation/platform/core/WQTypes.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QAbstractButton>
#include <QString>

namespace WQ {

/// Four background colour keys of a button: normal, mouse over, pressed and disabled.
struct ZUVALUATION_PLATFORM_EXPORT CButtonColor
{
    /// The toolkit's standard push button colours.
    CButtonColor();
    /// The four colour keys, in that order.
    CButtonColor(QString normal, QString hover, QString press, QString disable);

    /// Colour key of the button at rest.
    QString normal;
    /// Colour key while the mouse is over it.
    QString hover;
    /// Colour key while it is pressed.
    QString press;
    /// Colour key while it is disabled.
    QString disable;
};

/// The toolkit's push button. It draws its background from a CButtonColor, an optional icon
/// beside its text, or a whole-button image, and reports a click to the enclosing event
/// deliverer as event 5 (p1 = its id, text = its text). With the keyboard focus it draws the
/// toolkit's focus frame (drawFocusFrame).
class ZUVALUATION_PLATFORM_EXPORT CPushButton : public QAbstractButton,
                                                public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    /// A text button with the given background colours.
    CPushButton(const CButtonColor& colors, int id, QWidget* parent);
    /// An image button: the image is the whole button and gives it its size.
    CPushButton(const QString& imageKey, int id, QWidget* parent);
    ~CPushButton() override;

    /// The toolkit id sent with the click event.
    int id() const { return m_nID; }
    /// Puts an image beside the text: `iconAlign` is an EIconAlign, `spacing` the gap in pixels.
    void setIcon(const QString& imageKey, int iconAlign, int spacing);
    /// The icon key; empty without icon.
    QString iconKey() const { return m_iconKey; }
    /// Makes the image the whole button (and its size, unless the size is fixed).
    void setImage(const QString& imageKey);
    /// The whole-button image key; empty for a text button.
    QString imageKey() const { return m_imageKey; }
    /// The text colour keys for the normal, mouse-over, pressed and disabled states.
    void setTextColorKey(const QString& normal, const QString& hover, const QString& press,
                         const QString& disable);
    /// The background colour keys.
    void setButtonColor(const CButtonColor& colors);
    /// The background colour keys in use.
    CButtonColor buttonColor() const { return m_colors; }
    /// The text font key ("fnt_default_normal" at start).
    void setFontKey(const QString& key);
    /// The latched status (EPushButtonStatus); 0 at start.
    int getButtonStatus() const { return m_nStatus; }
    /// Sets the latched status; status 1 draws the button pressed.
    void setButtonStatus(int status);

    /// The image's size for an image button, else the text's width and height with padding.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(EnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;

    /// The state the button is drawn in: 0 normal, 1 mouse over, 2 pressed, 3 disabled.
    int drawState() const;
    /// The background colour key of the current state; empty for an image button.
    QString backgroundKey() const;
    /// The text colour key of the current state.
    QString textKey() const;
    /// Draws icon and text centred in `area`.
    void drawContent(QPainter& painter, const QRect& area);

private:
    void init();
    void onClicked();

    int m_nID;
    CButtonColor m_colors;
    bool m_bHasColors;
    QString m_iconKey;
    int m_nIconAlign = IconAlign_Left;
    int m_nIconSpacing = 0;
    QString m_imageKey;
    QString m_textKeys[4];
    QString m_fontKey = QStringLiteral("fnt_default_normal");
    int m_nStatus = PushButton_Normal;
    bool m_bHover = false;
};

/// The toolkit's small bordered button (the usual dialog button), reporting clicks as event 5.
class ZUVALUATION_PLATFORM_EXPORT CSmallNormalButton : public CPushButton
{
    Q_OBJECT
public:
    /// `checkable` makes the button toggle; `type` is an ENormalButtonType.
    CSmallNormalButton(int id, bool checkable, int type, QWidget* parent);
    ~CSmallNormalButton() override;

    /// The ENormalButtonType given at construction.
    int buttonType() const { return m_nType; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nType;
};

} // namespace WQ
