#include <zuvaluation/platform/config/CConfigCenter.h>

#include "config/ConfigDataReader.h"

#include <QFile>

#include <boost/make_shared.hpp>

UTILS_DEFINE_SINGLETON(se::CConfigCenter)

namespace se {

CConfigCenter::CConfigCenter()
    : m_clearMgr(boost::make_shared<CClearConfigMgr>())
{
}

bool CConfigCenter::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    return loadJson(file.readAll(), path, error);
}

bool CConfigCenter::loadJson(const QByteArray& json, const QString& origin, QString* error)
{
    auto manager = boost::make_shared<CClearConfigMgr>();
    if (!readConfigData(json, origin, *manager, error))
        return false;
    m_clearMgr = manager;
    return true;
}

} // namespace se
