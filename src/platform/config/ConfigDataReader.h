// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QString>

namespace se {

class CClearConfigMgr;

/// Reads a JSON data set of clearing records into `into`, which it fills only when the whole
/// data set is sound. The data set is one object with the optional arrays "clearConfigs",
/// "clearSubConfigs", "clearTables", "clearTableFields" and "desTables"; each record is an
/// object with an "id" and the fields of its kind (identifiers as integers or decimal strings,
/// texts as strings). Returns false with `error` naming the origin, the place and the field.
bool readConfigData(const QByteArray& json, const QString& origin, CClearConfigMgr& into,
                    QString* error);

} // namespace se
