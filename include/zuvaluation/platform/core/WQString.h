// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <string>

namespace WQ {

/// Converts a UTF-8 std::string, as the host's records hold their texts, to a QString.
inline QString sToQs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

/// Converts a QString to the UTF-8 std::string form of the host's records.
inline std::string qsToS(const QString& s)
{
    return s.toStdString();
}

} // namespace WQ
