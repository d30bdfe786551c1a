// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/core/CSingletonT.h>

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace WQ {

class CUiResourceChangeHandler;

/// The UI resource service: resolves colour, font, size, image and style keys from a theme.
///
/// Themes are JSON files in the Qt resource ":/wq/themes/"; a theme may name a "base" theme
/// whose keys it inherits. The pointers returned by getColor and getFont stay valid for the
/// life of the process and follow theme and scale changes in place, so a widget may keep them.
/// An unknown key resolves to a neutral fallback and gives one warning per key.
class ZUVALUATION_PLATFORM_EXPORT CUiResource
{
public:
    CUiResource();
    ~CUiResource();
    CUiResource(const CUiResource&) = delete;
    CUiResource& operator=(const CUiResource&) = delete;

    /// The colour of a key; never null.
    QColor* getColor(const QString& key);
    /// The font of a key, scaled and with the fixed family first when one is set; never null.
    /// A theme's pixel size is taken between 1 and 200 before scaling (clamped as sizes are).
    QFont* getFont(const QString& key);
    /// A size in pixels, scaled; 0 for an unknown key. A theme's size is taken between 0 and
    /// 2000 before scaling (a value outside is clamped, with one warning per value).
    int getSize(const QString& key);
    /// The natural size of an image key, scaled; an empty size for an unknown key.
    QSize getImageSize(const QString& key);
    /// The image of a key rendered at `size` (its natural size when empty) in logical pixels
    /// for a device of `devicePixelRatio`: the pixmap holds size × ratio pixels and carries the
    /// ratio, so it paints sharp on that device. A null pixmap for an unknown key. Rendered
    /// pixmaps are kept in a cache of bounded size (pixmapCacheLimit).
    QPixmap getPixmap(const QString& key, const QSize& size = QSize(),
                      qreal devicePixelRatio = 1.0);
    /// The device pixels per logical pixel that a painter paints at: its device's pixel ratio
    /// together with any uniform scale of its transformation (a widget rendered into an image
    /// of twice its size paints at 2). 1 for a null painter.
    static qreal paintRatio(const QPainter* painter);
    /// Draws the image of a key scaled into `target`, rendered for the painter's paintRatio;
    /// draws nothing for an unknown key.
    void drawImage(QPainter* painter, const QString& key, const QRectF& target);
    /// The most kilobytes the rendered pixmaps may take together; the least used go first.
    int pixmapCacheLimit() const { return m_pixmaps.maxCost(); }
    /// Sets the pixmap cache's bound in kilobytes.
    void setPixmapCacheLimit(int kilobytes) { m_pixmaps.setMaxCost(std::max(0, kilobytes)); }
    /// The kilobytes the cached pixmaps take now.
    int pixmapCacheSize() const { return m_pixmaps.totalCost(); }
    /// The style sheet text the theme keeps for a control type, with every "@{key}" replaced
    /// by the theme's colour of that key (`#rrggbb`, or `#aarrggbb` when translucent); empty when
    /// the theme keeps none.
    QString getStyle(int controlType);
    /// Whether the theme in force defines the key (of any kind).
    bool hasKey(const QString& key) const;

    /// Names of the themes found in the resources, the default first.
    QStringList themeNames() const;
    /// The name of the theme in force.
    QString themeName() const;
    /// The title a theme gives itself for people to read; its name when it gives none.
    QString themeTitle(const QString& name) const;
    /// Switches to a theme and notifies every handler. Returns false, changing nothing, for an
    /// unknown name.
    bool setTheme(const QString& name);
    /// Loads a theme from a JSON file outside the resources and makes it available by its name.
    /// Returns false and sets `error` when the file cannot be read or parsed.
    bool addThemeFile(const QString& path, QString* error = nullptr);

    /// The theme as a palette for Qt's own widgets, so that a host's labels, trees and tables
    /// match the library's widgets in every theme. Built from the theme keys
    /// clr_global_panel_bg (Window, Button, AlternateBase), clr_global_widget_bg (Base),
    /// clr_text_default (WindowText, ButtonText, Text, HighlightedText), clr_global_selection
    /// (Highlight), clr_lineedit_hint_text (PlaceholderText) and clr_text_disabled (the texts of
    /// the Disabled group); the other roles are the application style's standard palette. A
    /// host sets it at start and again in CUiResourceChangeHandler::themeChanged (the new
    /// theme is in force when handlers hear of it), or lets setApplicationPaletteFollowsTheme
    /// do both.
    QPalette palette();
    /// With `follow`, makes palette() the application's palette now and after every theme
    /// switch; check boxes and radio buttons get a Window colour half way to the text on a dark
    /// theme, where Fusion would draw their outlines in a colour close to the panel's. Without,
    /// stops following and leaves the application's palette as it is. Needs a QApplication.
    void setApplicationPaletteFollowsTheme(bool follow);

    /// The scale factor applied to sizes and font sizes (1.0 at start).
    double scale() const;
    /// Sets the scale factor and notifies every handler. Values below 0.5 or above 4 are clamped.
    void setScale(double scale);
    /// The fixed font family, empty when none.
    QString fixFontFamily() const;
    /// Puts a family in front of every font (empty clears it) and notifies every handler.
    void setFixFontFamily(const QString& family);

    /// Used by CUiResourceChangeHandler itself.
    void addHandler(CUiResourceChangeHandler* handler);
    /// Used by CUiResourceChangeHandler itself.
    void removeHandler(CUiResourceChangeHandler* handler);

private:
    struct Theme;
    enum class Notice { Theme, Scale, FixFont };

    void loadBuiltinThemes();
    bool parseTheme(const QByteArray& json, const QString& origin, QString* error);
    QJsonValue lookup(const QString& section, const QString& key) const;
    void refreshCaches();
    QColor resolveColor(const QString& key);
    QFont resolveFont(const QString& key);
    QString imagePath(const QString& key);
    QSvgRenderer* renderer(const QString& key, const QString& path);
    void renderImage(QPainter* painter, const QString& key, const QString& path,
                     const QRectF& target);
    void warnOnce(const QString& kind, const QString& key);
    double clamped(const char* kind, const QString& key, double value, double low, double high);
    void notify(Notice notice);

    QHash<QString, std::shared_ptr<Theme>> m_themes;
    QStringList m_themeOrder;
    QString m_current;
    double m_scale = 1.0;
    QString m_fixFamily;
    QHash<QString, QColor*> m_colors;
    QHash<QString, QFont*> m_fonts;
    QHash<QString, QSvgRenderer*> m_renderers;
    QCache<QString, QPixmap> m_pixmaps{8 * 1024}; ///< by key, size and ratio; cost in KB
    QSet<QString> m_warned;
    QSet<CUiResourceChangeHandler*> m_handlers;
};

} // namespace WQ

/// The process's UI resource service, created at the first call.
template <>
ZUVALUATION_PLATFORM_EXPORT WQ::CUiResource* utils::CSingletonT<WQ::CUiResource>::instance();

namespace WQ {

/// The process's UI resource service, as every toolkit widget reaches it.
inline CUiResource* uiResource()
{
    return utils::CSingletonT<CUiResource>::instance();
}

} // namespace WQ
