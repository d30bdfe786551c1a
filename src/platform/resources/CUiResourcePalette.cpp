// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The theme as a palette for Qt's own widgets, and the application palette that follows it.

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QApplication>
#include <QStyle>

#include <memory>

namespace WQ {

namespace {

QApplication* widgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

void applyApplicationPalette(CUiResource& resources)
{
    if (!widgetApplication())
        return;
    const QPalette palette = resources.palette();
    QApplication::setPalette(palette);
    // Fusion outlines check boxes and radio buttons in a darker shade of the window colour,
    // which vanishes on a dark panel: their Window is half way to the text there.
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    QPalette indicators = palette;
    if (window.lightness() < 128) {
        indicators.setColor(QPalette::Window, QColor((window.red() + text.red()) / 2,
                                                     (window.green() + text.green()) / 2,
                                                     (window.blue() + text.blue()) / 2));
    }
    QApplication::setPalette(indicators, "QCheckBox");
    QApplication::setPalette(indicators, "QRadioButton");
}

/// Sets the application's palette again whenever the theme changes.
class PaletteFollower final : public CUiResourceChangeHandler
{
public:
    void themeChanged() override { applyApplicationPalette(*uiResource()); }
};

std::unique_ptr<PaletteFollower>& paletteFollower()
{
    static std::unique_ptr<PaletteFollower> follower;
    return follower;
}

} // namespace

QPalette CUiResource::palette()
{
    QPalette palette = widgetApplication() ? QApplication::style()->standardPalette() : QPalette();
    const QColor window = *getColor(QStringLiteral("clr_global_panel_bg"));
    const QColor base = *getColor(QStringLiteral("clr_global_widget_bg"));
    const QColor text = *getColor(QStringLiteral("clr_text_default"));
    const QColor disabled = *getColor(QStringLiteral("clr_text_disabled"));
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Highlight, *getColor(QStringLiteral("clr_global_selection")));
    palette.setColor(QPalette::PlaceholderText,
                     *getColor(QStringLiteral("clr_lineedit_hint_text")));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void CUiResource::setApplicationPaletteFollowsTheme(bool follow)
{
    std::unique_ptr<PaletteFollower>& follower = paletteFollower();
    if (!follow) {
        follower.reset();
        return;
    }
    if (!follower)
        follower = std::make_unique<PaletteFollower>();
    applyApplicationPalette(*this);
}

} // namespace WQ
