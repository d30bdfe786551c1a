// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/config/CClearConfigMgr.h>
#include <zuvaluation/platform/core/CSingletonT.h>

#include <boost/shared_ptr.hpp>

#include <QString>

namespace se {

/// The host's configuration center. It holds one clearing configuration manager, present from
/// the start; a host may replace it, or remove it (null) to stand for a center without one.
class ZUVALUATION_PLATFORM_EXPORT CConfigCenter
{
public:
    CConfigCenter();

    /// The clearing configuration manager; may be null.
    boost::shared_ptr<CClearConfigMgr> getClearMgr() const
    {
        hhservice::detail::hostCall();
        return m_clearMgr;
    }
    /// Replaces the clearing configuration manager.
    void setClearMgr(boost::shared_ptr<CClearConfigMgr> manager)
    {
        m_clearMgr = std::move(manager);
    }

    /// Fills a new manager from a JSON data set and makes it the center's, all or nothing: a
    /// file that cannot be read, is malformed or lacks a field is refused whole, the manager in
    /// place stays, and `error` names the file, the place and the field.
    bool loadFile(const QString& path, QString* error);
    /// As loadFile, from JSON text; `origin` names the data in messages.
    bool loadJson(const QByteArray& json, const QString& origin, QString* error);

private:
    boost::shared_ptr<CClearConfigMgr> m_clearMgr;
};

} // namespace se

/// The process's configuration center, created at the first call.
template <>
ZUVALUATION_PLATFORM_EXPORT se::CConfigCenter* utils::CSingletonT<se::CConfigCenter>::instance();
