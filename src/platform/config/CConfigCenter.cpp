// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/config/CConfigCenter.h>

#include "config/ConfigDataReader.h"

#include <QFile>
#include <QLoggingCategory>

#include <boost/make_shared.hpp>

// Loads a JSON data set and keeps the result as the center's current manager. loadFile checks that
// the file opens and is small enough, then passes its bytes to loadJson, with the path as the
// origin that messages name. A failure in either goes through refuse, which logs a warning, fills
// the caller's error text if there is one and returns false.
UTILS_DEFINE_SINGLETON(se::CConfigCenter)

namespace se {

namespace {
Q_LOGGING_CATEGORY(lcConfig, "zuvaluation.config", QtInfoMsg)

bool refuse(const QString& message, QString* error)
{
    qCWarning(lcConfig).noquote() << message;
    if (error)
        *error = message;
    return false;
}
} // namespace

namespace {
// 2147483648 bytes: a file of exactly this size is refused, one a byte smaller is read.
constexpr qint64 kMaxDataSetBytes = qint64(1) << 31;
} // namespace

CConfigCenter::CConfigCenter()
    : m_clearMgr(boost::make_shared<CClearConfigMgr>())
{
}

bool CConfigCenter::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()),
                      error);
    // A QByteArray, and so Qt's JSON parser, holds less than 2 GiB: say so before reading.
    if (file.size() >= kMaxDataSetBytes)
        return refuse(QStringLiteral("%1: too large: %2 bytes; a data set must be smaller than "
                                     "2 GiB (%3 bytes)")
                          .arg(path)
                          .arg(file.size())
                          .arg(kMaxDataSetBytes),
                      error);
    return loadJson(file.readAll(), path, error);
}

bool CConfigCenter::loadJson(const QByteArray& json, const QString& origin, QString* error)
{
    // Reading into a fresh manager keeps the current one in place when the data set is refused.
    auto manager = boost::make_shared<CClearConfigMgr>();
    QString message;
    if (!readConfigData(json, origin, *manager, &message))
        return refuse(message, error);
    m_clearMgr = manager;
    return true;
}

} // namespace se
