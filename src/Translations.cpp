// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/Translations.h>

#include <QTranslator>

// Outside any namespace, as Q_INIT_RESOURCE asks.
static void registerTranslations()
{
    Q_INIT_RESOURCE(zuvaluation_translations);
}

namespace zuvaluation {

QString translationsPath()
{
    // A static archive drops the resource's own initialiser unless something refers to it.
    registerTranslations();
    return QStringLiteral(":/zuvaluation/translations");
}

bool loadTranslation(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("zuvaluation"), QStringLiteral("_"),
                           translationsPath());
}

} // namespace zuvaluation
