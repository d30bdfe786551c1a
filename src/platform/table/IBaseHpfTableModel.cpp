// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QMetaType>

namespace WQ {

IBaseHpfTableModel::IBaseHpfTableModel(QObject* parent)
    : QObject(parent)
{
}

IBaseHpfTableModel::~IBaseHpfTableModel() = default;

void IBaseHpfTableModel::setDatas(std::vector<IBaseHpfTableDataPtr> datas)
{
    // Sent while the old records are still in place, so a directly connected listener can read
    // them a last time.
    Q_EMIT sigAboutToReset();
    m_datas = std::move(datas);
    m_datas.shrink_to_fit();
    // Must precede sigReset, so that listeners find an index matching the new records.
    m_keyIndex.build(m_datas, &m_slots, &m_identitySlots);
    Q_EMIT sigReset();
}

void IBaseHpfTableModel::setDatas(const QList<IBaseHpfTableDataPtr>& datas)
{
    setDatas(std::vector<IBaseHpfTableDataPtr>(datas.begin(), datas.end()));
}

void IBaseHpfTableModel::clearDatas()
{
    setDatas(std::vector<IBaseHpfTableDataPtr>());
}

void IBaseHpfTableModel::notifyDataChanged()
{
    // Announces records edited in place; the key index is not rebuilt here.
    Q_EMIT sigDataChanged();
}

IBaseHpfTableDataPtr IBaseHpfTableModel::getData(int index) const
{
    if (index < 0 || std::size_t(index) >= m_datas.size())
        return IBaseHpfTableDataPtr();
    return m_datas[std::size_t(index)];
}

QList<IBaseHpfTableDataPtr> IBaseHpfTableModel::getAllDatas() const
{
    QList<IBaseHpfTableDataPtr> all;
    all.reserve(int(m_datas.size()));
    for (const IBaseHpfTableDataPtr& data : m_datas)
        all.append(data);
    return all;
}

void IBaseHpfTableModel::setColumns(const QStringList& titles, const QVector<int>& types)
{
    m_titles = titles;
    m_types = types;
    // Keeps one type per title: surplus types are dropped and missing ones become QString. Three
    // titles with one type leave columns 1 and 2 to the loop.
    m_types.resize(titles.size());
    for (int c = types.size(); c < titles.size(); ++c)
        m_types[c] = QMetaType::QString;
    Q_EMIT sigColumnsChanged();
}

int IBaseHpfTableModel::dataColumnCount() const
{
    return m_titles.size();
}

int IBaseHpfTableModel::dataColumnType(int column) const
{
    // 0 is QMetaType::UnknownType, the answer for a column out of range.
    return column >= 0 && column < m_types.size() ? m_types.at(column) : 0;
}

QString IBaseHpfTableModel::dataColumnTitle(int column) const
{
    return column >= 0 && column < m_titles.size() ? m_titles.at(column) : QString();
}

} // namespace WQ
