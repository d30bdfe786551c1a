// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/config/Records.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace se {

/// The clearing configuration manager: an in-memory store of the clearing records that a host
/// (or a test, or the gallery) fills. Every getter appends copies of the shared pointers, in
/// insertion order, to the vector it is given.
class ZUVALUATION_PLATFORM_EXPORT CClearConfigMgr
{
public:
    /// The record lists the getters fill.
    template <class T>
    using List = std::vector<boost::shared_ptr<T>>;

    /// All clearing tables.
    void getClearTable(List<hhservice::CClearTableConfig>& out) const;
    /// All clearing table fields.
    void getClearTableField(List<hhservice::CClearTableField>& out) const;
    /// All des-tables.
    void getClearDesTableConfig(List<hhservice::CClearDesTable>& out) const;
    /// All clearing configurations.
    void getClearConfig(List<hhservice::CClearConfig>& out) const;
    /// All clearing sub-configurations.
    void getClearSubConfig(List<hhservice::CClearSubConfig>& out) const;

    /// Replaces the clearing tables.
    void setClearTables(List<hhservice::CClearTableConfig> records)
    {
        m_tables = std::move(records);
    }
    /// Replaces the clearing table fields.
    void setClearTableFields(List<hhservice::CClearTableField> records)
    {
        m_fields = std::move(records);
    }
    /// Replaces the des-tables.
    void setClearDesTables(List<hhservice::CClearDesTable> records)
    {
        m_desTables = std::move(records);
    }
    /// Replaces the clearing configurations.
    void setClearConfigs(List<hhservice::CClearConfig> records) { m_configs = std::move(records); }
    /// Replaces the clearing sub-configurations.
    void setClearSubConfigs(List<hhservice::CClearSubConfig> records)
    {
        m_subConfigs = std::move(records);
    }
    /// Drops every record.
    void clear();

private:
    List<hhservice::CClearTableConfig> m_tables;
    List<hhservice::CClearTableField> m_fields;
    List<hhservice::CClearDesTable> m_desTables;
    List<hhservice::CClearConfig> m_configs;
    List<hhservice::CClearSubConfig> m_subConfigs;
};

} // namespace se
