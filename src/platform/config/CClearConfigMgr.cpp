// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/config/CClearConfigMgr.h>

namespace se {

namespace {
// Hands out the clearing records by appending them to lists the caller owns, and defines the
// global host call hook. The getters share one template, which calls hostCall() once and then
// inserts at the end, so entries already in the caller's list stay: two calls with the same list
// give each record twice.
template <class T>
void appendAll(const CClearConfigMgr::List<T>& from, CClearConfigMgr::List<T>& to)
{
    hhservice::detail::hostCall();
    to.insert(to.end(), from.begin(), from.end());
}
} // namespace

void CClearConfigMgr::getClearTable(List<hhservice::CClearTableConfig>& out) const
{
    appendAll(m_tables, out);
}

void CClearConfigMgr::getClearTableField(List<hhservice::CClearTableField>& out) const
{
    appendAll(m_fields, out);
}

void CClearConfigMgr::getClearDesTableConfig(List<hhservice::CClearDesTable>& out) const
{
    appendAll(m_desTables, out);
}

void CClearConfigMgr::getClearConfig(List<hhservice::CClearConfig>& out) const
{
    appendAll(m_configs, out);
}

void CClearConfigMgr::getClearSubConfig(List<hhservice::CClearSubConfig>& out) const
{
    appendAll(m_subConfigs, out);
}

void CClearConfigMgr::clear()
{
    m_tables.clear();
    m_fields.clear();
    m_desTables.clear();
    m_configs.clear();
    m_subConfigs.clear();
}

} // namespace se

// Atomic, so one thread may replace the hook while another reads it; null until setHostCallHook
// stores one.
std::atomic<hhservice::HostCallHook> hhservice::detail::g_hostCallHook{nullptr};

void hhservice::setHostCallHook(HostCallHook hook)
{
    detail::g_hostCallHook.store(hook);
}

hhservice::IData::~IData()
{
    detail::hostCall();
}
