// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data-set reader on arbitrary bytes: a data set is taken whole or refused whole, and a
// refusal names the file it came from.

#include "FuzzInput.h"

#include "config/ConfigDataReader.h"

#include <zuvaluation/platform/config/CClearConfigMgr.h>

namespace {
// Reads arbitrary bytes as a data set into a fresh manager and checks both outcomes. A refusal
// must leave all five record lists empty and give a message that starts with the origin; a success
// must leave the message empty. The records are summed over the manager's getters, so a list added
// to the manager has to be added here to be covered.
size_t recordCount(const se::CClearConfigMgr& manager)
{
    se::CClearConfigMgr::List<hhservice::CClearTableConfig> tables;
    se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
    se::CClearConfigMgr::List<hhservice::CClearDesTable> desTables;
    se::CClearConfigMgr::List<hhservice::CClearConfig> configs;
    se::CClearConfigMgr::List<hhservice::CClearSubConfig> subConfigs;
    manager.getClearTable(tables);
    manager.getClearTableField(fields);
    manager.getClearDesTableConfig(desTables);
    manager.getClearConfig(configs);
    manager.getClearSubConfig(subConfigs);
    return tables.size() + fields.size() + desTables.size() + configs.size() + subConfigs.size();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));
    const QString origin = QStringLiteral("fuzz.json");
    // New for each input, so that any record found after a refusal can only come from this read.
    se::CClearConfigMgr manager;
    QString error;
    const bool read = se::readConfigData(json, origin, manager, &error);
    if (!read) {
        FUZZ_CHECK(recordCount(manager) == 0, "refused but %zu records kept", recordCount(manager));
        FUZZ_CHECK(error.startsWith(origin), "the refusal does not name the file: %s",
                   qPrintable(error));
    } else {
        // Only the message is checked here: a data set without records may be taken.
        FUZZ_CHECK(error.isEmpty(), "taken with a message: %s", qPrintable(error));
    }
    return 0;
}
