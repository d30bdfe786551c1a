// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/resources/CUiResource.h>

#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>

UTILS_DEFINE_SINGLETON(WQ::CUiResource)

// The library's resources carry a name of their own (zuvaluation_platform) so that no host
// resource file replaces them. Registering them here as well as in rcc's static initializer
// keeps them where that initializer is not linked in (a static build); twice is harmless.
static void registerPlatformResources()
{
    Q_INIT_RESOURCE(zuvaluation_platform);
}

namespace WQ {

namespace {

Q_LOGGING_CATEGORY(lcResources, "zuvaluation.resources", QtInfoMsg)

const char* const kThemeDir = ":/wq/themes";
// What a theme may ask for before scaling: larger values (a typing slip, a hostile file) would
// overflow the widgets' arithmetic or ask the font engine for glyphs of thousands of pixels.
constexpr double kMaxSize = 2000;
constexpr double kMinFontPixels = 1;
constexpr double kMaxFontPixels = 200;
const char* const kDefaultTheme = "light";
const QStringList kSections = {"colors", "fonts", "sizes", "images", "styles"};

// CJK families come first so that Chinese text renders with a real CJK face on Linux as well.
const QStringList kFallbackFamilies = {"Microsoft YaHei",     "PingFang SC",
                                       "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                       "Source Han Sans SC",  "sans-serif"};

} // namespace

// One theme, possibly merged from several files. The sections object maps a section name to an
// object of resource keys and their JSON values.
struct CUiResource::Theme
{
    QString name;
    QString title;
    QString base;
    QJsonObject sections;
};

CUiResource::CUiResource()
{
    registerPlatformResources();
    loadBuiltinThemes();
}

// Ends the life of the objects behind the pointers from getColor and getFont, so nobody may use
// those afterwards.
CUiResource::~CUiResource()
{
    qDeleteAll(m_colors);
    qDeleteAll(m_fonts);
    qDeleteAll(m_renderers);
}

// Files are read in name order, so when two of them set the same key of one theme, the later name
// wins. A file that fails is logged and skipped.
void CUiResource::loadBuiltinThemes()
{
    const QStringList files = QDir(kThemeDir).entryList({"*.json"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QFile f(QString::fromLatin1(kThemeDir) + '/' + file);
        QString error;
        if (!f.open(QIODevice::ReadOnly) || !parseTheme(f.readAll(), f.fileName(), &error))
            qCWarning(lcResources, "WQ::CUiResource: theme %s not loaded: %s",
                      qPrintable(f.fileName()), qPrintable(error));
    }
    // Without a theme of the default name the first one loaded is taken. With no theme at all the
    // name is empty, lookup finds nothing and the getters use their fallbacks.
    m_current = m_themes.contains(kDefaultTheme) ? QString::fromLatin1(kDefaultTheme)
                                                 : m_themeOrder.value(0);
    // The default theme is listed first.
    if (m_themeOrder.removeOne(m_current))
        m_themeOrder.prepend(m_current);
}

// Builds the theme in a local object and touches m_themes only after the checks have passed, so a
// rejected file leaves the loaded themes as they were.
bool CUiResource::parseTheme(const QByteArray& json, const QString& origin, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull() || !doc.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2 at offset %3")
                         .arg(origin, parseError.errorString())
                         .arg(parseError.offset);
        return false;
    }
    const QJsonObject root = doc.object();
    auto theme = std::make_shared<Theme>();
    theme->name = root.value("name").toString();
    theme->title = root.value("title").toString(theme->name);
    theme->base = root.value("base").toString();
    if (theme->name.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: the theme has no \"name\"").arg(origin);
        return false;
    }
    for (const QString& section : kSections) {
        const QJsonValue value = root.value(section);
        if (!value.isUndefined() && !value.isObject()) {
            if (error)
                *error = QStringLiteral("%1: \"%2\" must be an object").arg(origin, section);
            return false;
        }
        theme->sections.insert(section, value.toObject());
    }
    // Several files may carry parts of one theme (a service keeps its own keys apart): they
    // are merged key by key.
    if (const auto existing = m_themes.value(theme->name)) {
        // A part without base or title keeps what earlier files gave, while its keys override
        // theirs: sizes {a:1, b:2} merged with {b:3} become {a:1, b:3}.
        if (!theme->base.isEmpty())
            existing->base = theme->base;
        if (root.contains("title"))
            existing->title = theme->title;
        for (const QString& section : kSections) {
            QJsonObject merged = existing->sections.value(section).toObject();
            const QJsonObject added = theme->sections.value(section).toObject();
            for (auto it = added.begin(); it != added.end(); ++it)
                merged.insert(it.key(), it.value());
            existing->sections.insert(section, merged);
        }
        return true;
    }
    m_themeOrder.append(theme->name);
    m_themes.insert(theme->name, theme);
    return true;
}

// Colours and fonts already handed out keep their values until refreshCaches runs, which setTheme,
// setScale and setFixFontFamily do.
bool CUiResource::addThemeFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return parseTheme(f.readAll(), path, error);
}

// Returns the first value found from the current theme through its bases, or undefined. A key
// stored as JSON null counts as found and hides the value of the base.
QJsonValue CUiResource::lookup(const QString& section, const QString& key) const
{
    QString name = m_current;
    // A chain of bases is followed at most as deep as there are themes, so a loop cannot hang.
    for (int depth = 0; depth <= m_themes.size() && !name.isEmpty(); ++depth) {
        const auto theme = m_themes.value(name);
        if (!theme)
            break;
        const QJsonValue value = theme->sections.value(section).toObject().value(key);
        if (!value.isUndefined())
            return value;
        name = theme->base;
    }
    return QJsonValue(QJsonValue::Undefined);
}

// Asks lookup instead of the getters, so that testing for a key logs no warning and fills no
// cache.
bool CUiResource::hasKey(const QString& key) const
{
    return std::any_of(kSections.begin(), kSections.end(),
                       [&](const QString& s) { return !lookup(s, key).isUndefined(); });
}

double CUiResource::clamped(const char* kind, const QString& key, double value, double low,
                            double high)
{
    const double bounded = std::clamp(value, low, high);
    if (bounded != value) {
        // Once per value: a theme switched to again does not repeat it, another value does.
        const QString seen = QStringLiteral("range:%1:%2:%3").arg(kind, key).arg(value);
        if (!m_warned.contains(seen)) {
            m_warned.insert(seen);
            qCWarning(lcResources,
                      "WQ::CUiResource: %s of \"%s\" is %g, out of %g to %g: %g is used", kind,
                      qPrintable(key), value, low, high, bounded);
        }
    }
    return bounded;
}

void CUiResource::warnOnce(const QString& kind, const QString& key)
{
    if (m_warned.contains(kind + ':' + key))
        return;
    m_warned.insert(kind + ':' + key);
    qCWarning(lcResources, "WQ::CUiResource: unknown %s key \"%s\"", qPrintable(kind),
              qPrintable(key));
}

// Mid grey stands in for a key that is missing or does not name a colour, so callers always get a
// valid one.
QColor CUiResource::resolveColor(const QString& key)
{
    const QJsonValue value = lookup("colors", key);
    const QColor color(value.toString());
    if (!value.isString() || !color.isValid()) {
        warnOnce("colour", key);
        return QColor(0x80, 0x80, 0x80);
    }
    return color;
}

QFont CUiResource::resolveFont(const QString& key)
{
    const QJsonValue value = lookup("fonts", key);
    QStringList families = kFallbackFamilies;
    int pixelSize = 12;
    bool bold = false;
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        const QJsonArray list = o.value("families").toArray();
        if (!list.isEmpty()) {
            families.clear();
            for (const QJsonValue& f : list)
                families.append(f.toString());
        }
        // Read as a double: an out-of-range number must not reach an int conversion.
        const QJsonValue size = o.value("pixelSize");
        if (size.isDouble())
            pixelSize = qRound(
                clamped("font pixelSize", key, size.toDouble(), kMinFontPixels, kMaxFontPixels));
        bold = o.value("bold").toBool(false);
    } else {
        warnOnce("font", key);
    }
    if (!m_fixFamily.isEmpty())
        families.prepend(m_fixFamily);
    QFont font(families.first());
    font.setFamilies(families);
    font.setPixelSize(std::max(1, qRound(pixelSize * m_scale)));
    font.setBold(bold);
    return font;
}

// A new key gets a null slot, filled on first use. The object stays owned here and refreshCaches
// assigns into it, so the address holds. The slot is a reference into m_colors, so resolveColor
// must not add to that map.
QColor* CUiResource::getColor(const QString& key)
{
    QColor*& slot = m_colors[key];
    if (!slot)
        slot = new QColor(resolveColor(key));
    return slot;
}

QFont* CUiResource::getFont(const QString& key)
{
    QFont*& slot = m_fonts[key];
    if (!slot)
        slot = new QFont(resolveFont(key));
    return slot;
}

int CUiResource::getSize(const QString& key)
{
    const QJsonValue value = lookup("sizes", key);
    if (!value.isDouble()) {
        warnOnce("size", key);
        return 0;
    }
    return qRound(clamped("size", key, value.toDouble(), 0, kMaxSize) * m_scale);
}

QString CUiResource::imagePath(const QString& key)
{
    const QJsonValue value = lookup("images", key);
    // An image is a file, or a file with some of its colours taken from the theme.
    const QJsonValue file = value.isObject() ? value.toObject().value("file") : value;
    if (!file.isString()) {
        warnOnce("image", key);
        return QString();
    }
    const QString path = file.toString();
    return path.startsWith(':') ? path : QStringLiteral(":/wq/") + path;
}

// Null means that the file is no SVG or did not parse, and sends callers to QPixmap instead. A
// failed renderer stays cached too, so its file is not read again until refreshCaches. The pointer
// must not be kept across that call.
QSvgRenderer* CUiResource::renderer(const QString& key, const QString& path)
{
    if (!path.endsWith(QLatin1String(".svg")))
        return nullptr;
    QSvgRenderer*& slot = m_renderers[key];
    if (!slot) {
        QFile file(path);
        QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // "colors" maps a colour written in the file to the theme key that replaces it, so
        // that one drawing serves every theme.
        const QJsonObject colors = lookup("images", key).toObject().value("colors").toObject();
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            // The replacement is a plain text search through the whole file, so the colour in the
            // map must be spelled as in the drawing, case included.
            const QColor color = *getColor(it.value().toString());
            const QString replacement =
                color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
            svg.replace(it.key().toLatin1(), replacement.toLatin1());
        }
        slot = new QSvgRenderer(svg);
    }
    return slot->isValid() ? slot : nullptr;
}

// A 16x16 drawing at scale 1.5 reports 24x24. An unknown key or unreadable file gives an empty
// size, on which getPixmap gives up.
QSize CUiResource::getImageSize(const QString& key)
{
    const QString path = imagePath(key);
    if (path.isEmpty())
        return QSize();
    QSize natural;
    if (QSvgRenderer* svg = renderer(key, path))
        natural = svg->defaultSize();
    else
        natural = QPixmap(path).size();
    return natural * m_scale;
}

QPixmap CUiResource::getPixmap(const QString& key, const QSize& requested, qreal devicePixelRatio)
{
    const QSize size = requested.isEmpty() ? getImageSize(key) : requested;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    if (size.isEmpty())
        return QPixmap();
    // The theme is not part of the key, which is why refreshCaches has to clear this cache.
    const QString cacheKey =
        QStringLiteral("%1@%2x%3@%4").arg(key).arg(size.width()).arg(size.height()).arg(ratio);
    if (const QPixmap* cached = m_pixmaps.object(cacheKey))
        return *cached;
    const QString path = imagePath(key);
    if (path.isEmpty())
        return QPixmap();
    // Rendered at the device's own pixels: a picture made at logical size and scaled up by
    // the painter would be soft beside the text.
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        renderImage(&painter, key, path, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    pixmap.setDevicePixelRatio(ratio);
    // The cost is in kilobytes at four bytes a pixel: 32x32 pixels cost 4. The floor of 1 keeps
    // small images from counting as free. The local pixmap is returned because the cache owns its
    // copy and may drop it.
    const int kilobytes = std::max(1, pixels.width() * pixels.height() * 4 / 1024);
    m_pixmaps.insert(cacheKey, new QPixmap(pixmap), kilobytes);
    return pixmap;
}

void CUiResource::renderImage(QPainter* painter, const QString& key, const QString& path,
                              const QRectF& target)
{
    if (QSvgRenderer* svg = renderer(key, path)) {
        svg->render(painter, target);
        return;
    }
    const QPixmap pixmap(path);
    if (!pixmap.isNull())
        painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

// Device pixels per logical pixel. Rotation, mirroring or an uneven scale leaves no single such
// number, so the ratio of the device itself is returned then.
qreal CUiResource::paintRatio(const QPainter* painter)
{
    if (!painter)
        return 1.0;
    const QTransform device = painter->deviceTransform();
    if (device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), device.m22())
        && device.m11() > 0)
        return device.m11();
    return painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
}

void CUiResource::drawImage(QPainter* painter, const QString& key, const QRectF& target)
{
    if (!painter || target.isEmpty())
        return;
    const QString path = imagePath(key);
    if (path.isEmpty())
        return;
    // A picture of whole logical pixels under no more than a uniform scale comes from the
    // cache, made for the device pixels it covers; any other target is drawn afresh in the
    // painter's own transformation.
    const QSize whole = target.size().toSize();
    const QTransform device = painter->deviceTransform();
    // A 20x20 target at device scale 1.5 passes and gets a pixmap of 30x30 pixels. A target 16.5
    // wide fails the size comparison, since no whole size matches it.
    const bool plain = device.type() <= QTransform::TxScale
                       && qFuzzyCompare(device.m11(), device.m22()) && device.m11() > 0
                       && QSizeF(whole) == target.size();
    if (plain) {
        const QPixmap pixmap = getPixmap(key, whole, paintRatio(painter));
        if (!pixmap.isNull()) {
            painter->drawPixmap(target.topLeft(), pixmap);
            return;
        }
    }
    renderImage(painter, key, path, target);
}

QString CUiResource::getStyle(int controlType)
{
    QString style = lookup("styles", QString::number(controlType)).toString();
    // "@{clr_key}" names a colour of the theme, so one style text serves every theme.
    static const QRegularExpression colorRef(QStringLiteral("@\\{([A-Za-z0-9_]+)\\}"));
    QRegularExpressionMatch match;
    int from = 0;
    while ((match = colorRef.match(style, from)).hasMatch()) {
        const QColor color = *getColor(match.captured(1));
        const QString name =
            color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
        style.replace(match.capturedStart(), match.capturedLength(), name);
        // Searching goes on behind the inserted name, so replaced text is not scanned again. In
        // "color:@{clr_a}" the eight characters from 6 become the seven of #rrggbb, and the search
        // resumes at 13.
        from = match.capturedStart() + name.size();
    }
    return style;
}

QStringList CUiResource::themeNames() const
{
    return m_themeOrder;
}

QString CUiResource::themeName() const
{
    return m_current;
}

QString CUiResource::themeTitle(const QString& name) const
{
    const auto theme = m_themes.value(name);
    return theme ? theme->title : QString();
}

// An unknown name changes nothing. Choosing the current theme again still refreshes and notifies,
// which brings in keys added by addThemeFile.
bool CUiResource::setTheme(const QString& name)
{
    if (!m_themes.contains(name))
        return false;
    m_current = name;
    refreshCaches();
    notify(Notice::Theme);
    return true;
}

double CUiResource::scale() const
{
    return m_scale;
}

// A scale of 10 becomes 4. The lower bound keeps the scale above zero, so that pixel sizes can be
// divided by it to get unscaled ones.
void CUiResource::setScale(double scale)
{
    m_scale = std::clamp(scale, 0.5, 4.0);
    refreshCaches();
    notify(Notice::Scale);
}

QString CUiResource::fixFontFamily() const
{
    return m_fixFamily;
}

void CUiResource::setFixFontFamily(const QString& family)
{
    m_fixFamily = family;
    refreshCaches();
    notify(Notice::FixFont);
}

void CUiResource::refreshCaches()
{
    // Update in place: widgets keep the pointers they were given.
    for (auto it = m_colors.begin(); it != m_colors.end(); ++it)
        *it.value() = resolveColor(it.key());
    for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it)
        *it.value() = resolveFont(it.key());
    m_pixmaps.clear();
    // Drawings take colours from the theme: they are read again for the new one.
    qDeleteAll(m_renderers);
    m_renderers.clear();
}

// Handlers are not owned: one must be removed before it dies, or notify would call into a dead
// object.
void CUiResource::addHandler(CUiResourceChangeHandler* handler)
{
    if (handler)
        m_handlers.insert(handler);
}

void CUiResource::removeHandler(CUiResourceChangeHandler* handler)
{
    m_handlers.remove(handler);
}

void CUiResource::notify(Notice notice)
{
    // A handler may create or destroy others while it is notified: walk a copy and skip those
    // that left in the meantime.
    const QList<CUiResourceChangeHandler*> handlers = m_handlers.values();
    for (CUiResourceChangeHandler* handler : handlers) {
        // Only the address is compared, so a handler destroyed during the walk is not
        // dereferenced. One added during the walk is missing from the copy and gets no call for
        // this notice.
        if (!m_handlers.contains(handler))
            continue;
        switch (notice) {
        case Notice::Theme:
            handler->themeChanged();
            break;
        case Notice::Scale:
            handler->scaleChanged();
            break;
        case Notice::FixFont:
            handler->setFixFont();
            break;
        }
    }
}

} // namespace WQ
