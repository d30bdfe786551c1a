// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QString>

namespace se {

/// The first key that an object of a JSON text holds twice. QJsonDocument keeps only the last
/// value of such a key, so a data set must be checked for them apart.
struct CDuplicateKey
{
    bool found = false;
    QString key;    ///< the key, unescaped
    QString path;   ///< where the object is: "" for the top, then `name`, `[index]`, `.name`
    int offset = 0; ///< where its second occurrence starts, in bytes
};

/// Scans `json`, which QJsonDocument has parsed without error, for a key given twice in one
/// object, at any depth; keys compare as QJsonDocument compares them (after unescaping).
CDuplicateKey findDuplicateKey(const QByteArray& json);

} // namespace se
