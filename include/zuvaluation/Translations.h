// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

/// \file Translations.h
/// The libraries' translations. Their texts are Chinese in simplified characters; a catalog
/// for traditional Chinese (zh_TW) ships with them. A host loads it with its own QTranslator:
/// \code
/// QTranslator translator;
/// if (zuvaluation::loadTranslation(translator, QLocale()))
///     QCoreApplication::installTranslator(&translator);
/// \endcode
/// or, with Qt's call alone,
/// `translator.load(QLocale(), "zuvaluation", "_", zuvaluation::translationsPath())`. Install it
/// before the widgets are made: they take their texts when they are built. The same catalogs
/// are installed as files under `share/zuvaluation/translations/`.

#include <zuvaluation/zuvaluation_export.h>

#include <QLocale>
#include <QString>

class QTranslator;

namespace zuvaluation {

/// The folder of the compiled catalogs, `zuvaluation_<locale>.qm`, as a Qt resource path
/// (":/zuvaluation/translations"); registers the catalogs however the library was linked.
ZUVALUATION_EXPORT QString translationsPath();

/// Loads the catalog that suits `locale` into `translator`; false where there is none, as for
/// zh_CN, whose texts are the source texts.
ZUVALUATION_EXPORT bool loadTranslation(QTranslator& translator, const QLocale& locale = QLocale());

} // namespace zuvaluation
