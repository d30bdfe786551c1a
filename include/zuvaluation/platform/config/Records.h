// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <boost/shared_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <string>

namespace hhservice {

/// Called, when set, at every read of a stand-in record's field, at a record's destruction and
/// at every call of the configuration center's manager: a test sees through it on which thread
/// the library calls into the host's objects. Unset (the default), it costs one relaxed load.
using HostCallHook = void (*)();

/// Sets the hook (null: none). It may be called on any thread, and must be safe there.
ZUVALUATION_PLATFORM_EXPORT void setHostCallHook(HostCallHook hook);

namespace detail {
/// The hook that setHostCallHook set.
extern ZUVALUATION_PLATFORM_EXPORT std::atomic<HostCallHook> g_hostCallHook;
/// Reports one call into a host object to the hook.
inline void hostCall()
{
    if (const HostCallHook hook = g_hostCallHook.load(std::memory_order_relaxed))
        hook();
}
} // namespace detail

/// A record of the host's services: every record has a 64-bit signed identifier. Texts are
/// UTF-8 std::strings.
class ZUVALUATION_PLATFORM_EXPORT IData
{
public:
    IData() = default;
    /// A record with the identifier `id`.
    explicit IData(std::int64_t id)
        : m_id(id)
    {
    }
    virtual ~IData();

    /// The record's identifier.
    std::int64_t getId() const
    {
        detail::hostCall();
        return m_id;
    }
    /// Sets the record's identifier.
    void setId(std::int64_t id) { m_id = id; }

private:
    std::int64_t m_id = 0;
};

/// A shared record pointer, as the host's services hand records around.
using IDataPtr = boost::shared_ptr<IData>;

/// A clearing configuration: a code and a name.
class ZUVALUATION_PLATFORM_EXPORT CClearConfig : public IData
{
public:
    CClearConfig() = default;
    /// A clearing configuration with its identifier, code and name.
    CClearConfig(std::int64_t id, std::string code, std::string name)
        : IData(id)
        , m_code(std::move(code))
        , m_name(std::move(name))
    {
    }
    const std::string& getCode() const
    {
        detail::hostCall();
        return m_code;
    } ///< the configuration's code
    const std::string& getName() const
    {
        detail::hostCall();
        return m_name;
    }                                                            ///< the configuration's name
    void setCode(std::string code) { m_code = std::move(code); } ///< sets the code
    void setName(std::string name) { m_name = std::move(name); } ///< sets the name

private:
    std::string m_code;
    std::string m_name;
};

/// A clearing sub-configuration of a clearing configuration.
class ZUVALUATION_PLATFORM_EXPORT CClearSubConfig : public IData
{
public:
    CClearSubConfig() = default;
    /// A sub-configuration with its identifier, the identifier of its configuration, code and name.
    CClearSubConfig(std::int64_t id, std::int64_t configId, std::string code, std::string name)
        : IData(id)
        , m_configId(configId)
        , m_code(std::move(code))
        , m_name(std::move(name))
    {
    }
    std::int64_t getConfigId() const
    {
        detail::hostCall();
        return m_configId;
    } ///< the parent configuration's id
    const std::string& getCode() const
    {
        detail::hostCall();
        return m_code;
    } ///< the sub-configuration's code
    const std::string& getName() const
    {
        detail::hostCall();
        return m_name;
    }                                                            ///< the sub-configuration's name
    void setConfigId(std::int64_t id) { m_configId = id; }       ///< sets the parent configuration
    void setCode(std::string code) { m_code = std::move(code); } ///< sets the code
    void setName(std::string name) { m_name = std::move(name); } ///< sets the name

private:
    std::int64_t m_configId = 0;
    std::string m_code;
    std::string m_name;
};

/// A clearing table; known to people by its display text.
class ZUVALUATION_PLATFORM_EXPORT CClearTableConfig : public IData
{
public:
    CClearTableConfig() = default;
    /// A clearing table with its identifier and display text.
    CClearTableConfig(std::int64_t id, std::string displayText)
        : IData(id)
        , m_displayText(std::move(displayText))
    {
    }
    const std::string& getDisplayText() const
    {
        detail::hostCall();
        return m_displayText;
    }                                                                          ///< the display text
    void setDisplayText(std::string text) { m_displayText = std::move(text); } ///< sets it

private:
    std::string m_displayText;
};

/// A field of a clearing table.
class ZUVALUATION_PLATFORM_EXPORT CClearTableField : public IData
{
public:
    CClearTableField() = default;
    /// A table field with its identifier, the identifier of its table and display text.
    CClearTableField(std::int64_t id, std::int64_t tableId, std::string displayText)
        : IData(id)
        , m_tableId(tableId)
        , m_displayText(std::move(displayText))
    {
    }
    std::int64_t getTableId() const
    {
        detail::hostCall();
        return m_tableId;
    } ///< the owning table's id
    const std::string& getDisplayText() const
    {
        detail::hostCall();
        return m_displayText;
    }                                                    ///< the display text
    void setTableId(std::int64_t id) { m_tableId = id; } ///< sets the owning table
    void setDisplayText(std::string text) { m_displayText = std::move(text); } ///< sets it

private:
    std::int64_t m_tableId = 0;
    std::string m_displayText;
};

/// A des-table, belonging to a parent record.
class ZUVALUATION_PLATFORM_EXPORT CClearDesTable : public IData
{
public:
    CClearDesTable() = default;
    /// A des-table with its identifier, the identifier of its parent and display text.
    CClearDesTable(std::int64_t id, std::int64_t parentId, std::string displayText)
        : IData(id)
        , m_parentId(parentId)
        , m_displayText(std::move(displayText))
    {
    }
    std::int64_t getParentId() const
    {
        detail::hostCall();
        return m_parentId;
    } ///< the parent's id
    const std::string& getDisplayText() const
    {
        detail::hostCall();
        return m_displayText;
    }                                                                          ///< the display text
    void setParentId(std::int64_t id) { m_parentId = id; }                     ///< sets the parent
    void setDisplayText(std::string text) { m_displayText = std::move(text); } ///< sets it

private:
    std::int64_t m_parentId = 0;
    std::string m_displayText;
};

} // namespace hhservice
