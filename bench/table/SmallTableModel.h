// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <vector>

namespace bench {

/// A small custom model as a host would write it: rows of texts and a checked flag per row,
/// with bulk check operations that emit one dataChanged.
class SmallTableModel : public QAbstractTableModel
{
public:
    // Takes the rows by value and moves them in, so a caller that passes an rvalue pays for no
    // copy. The flags are resized between the reset signals, so a view never sees rows without a
    // matching flag; earlier checks are lost.
    void setRows(QVector<QStringList> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_checked.assign(std::size_t(m_rows.size()), 0);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent is a cell, and cells of a flat table have no children.
        return parent.isValid() ? 0 : m_rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 8;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_rows.at(index.row()).at(index.column());
        // Only the first column answers this role; an empty QVariant elsewhere keeps the view from
        // drawing a check box there.
        if (role == Qt::CheckStateRole && index.column() == 0)
            return m_checked[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == 0)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != 0)
            return false;
        // Only Qt::Checked stores 1; a partially checked value is stored as unchecked.
        m_checked[std::size_t(index.row())] = value.toInt() == Qt::Checked;
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_titles.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Call this before a view is attached, because no headerDataChanged is emitted.
    void setTitles(const QStringList& titles) { m_titles = titles; }

    void setAllChecked(bool checked)
    {
        std::fill(m_checked.begin(), m_checked.end(), char(checked));
        // An empty model has no last row to form a range with, so no signal is sent.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(m_rows.size() - 1, 0), {Qt::CheckStateRole});
    }
    // Overwrites every flag, so a row whose text is not in the set becomes unchecked, even if it
    // was checked before.
    void setCheckedByValues(const QSet<QString>& values, int column)
    {
        for (int r = 0; r < m_rows.size(); ++r)
            m_checked[std::size_t(r)] = values.contains(m_rows.at(r).at(column));
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(m_rows.size() - 1, 0), {Qt::CheckStateRole});
    }
    /// The texts of one row, for code that reads the storage directly.
    const QStringList& rowTexts(int row) const { return m_rows.at(row); }
    // Scans all flags and returns row numbers in ascending order.
    QList<int> checkedRows() const
    {
        QList<int> rows;
        for (int r = 0; r < m_rows.size(); ++r) {
            if (m_checked[std::size_t(r)])
                rows.append(r);
        }
        return rows;
    }

private:
    QVector<QStringList> m_rows;
    // One flag per row, indexed like m_rows; setRows keeps the two the same length.
    std::vector<char> m_checked;
    QStringList m_titles;
};

} // namespace bench
