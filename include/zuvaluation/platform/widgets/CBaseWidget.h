// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>
#include <zuvaluation/platform/widgets/CContentHost.h>

#include <QRect>
#include <QWidget>

namespace WQ {

/// The toolkit's base widget: a QWidget that takes part in the event bus and hears of resource
/// changes. A derived class hands it one content widget (usually a CWidgetList) which the base
/// lays over its rectangle, inset by the four content settings, whenever the flag is set.
///
/// A host panel is any CBaseWidget that overrides handleEvent.
class ZUVALUATION_PLATFORM_EXPORT CBaseWidget : public QWidget,
                                                public CEventDeliverer,
                                                public CUiResourceChangeHandler,
                                                protected CContentHost
{
    Q_OBJECT
public:
    /// `paintPanelBackground` true fills the widget with the theme's panel colour.
    CBaseWidget(QString objectName, bool paintPanelBackground, QWidget* parent);
    ~CBaseWidget() override;

    /// The content size plus the content settings when there is content, else QWidget's hint.
    QSize sizeHint() const override;
    /// As sizeHint, from the content's minimum size hint.
    QSize minimumSizeHint() const override;

    /// Marks the widget active or not; `notify` true calls onActive() when it becomes active.
    virtual void setActive(bool active, bool notify);
    /// Called when the widget becomes active through setActive(true, true); does nothing here.
    virtual void onActive();
    /// The area a modal mask over this widget should cover; the whole widget here.
    virtual QRect getMaskRect();
    /// Fills the widget with `color`; called from paintEvent.
    virtual void paintBackgroud(const QColor& color);

    /// Whether setActive last made the widget active.
    bool isActive() const { return m_bActive; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bPaintPanelBackground;
    bool m_bActive = false;
};

} // namespace WQ
