// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FloorList.h"

#include <QSignalBlocker>

#include <new>

/// A type-0 row that serves its text and data from the caller's strings; it lives in the list's
/// arena, so deleting it (QListWidget::clear) only runs its destructor.
class CFloorList::CRow final : public QListWidgetItem
{
public:
    explicit CRow(const QString* text)
        : QListWidgetItem(nullptr, QListWidgetItem::Type)
        , m_text(text)
    {
    }
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::UserRole)
            return *m_text;
        return QListWidgetItem::data(role);
    }
    static void* operator new(size_t, void* place) { return place; }
    static void operator delete(void*) {}
    static void operator delete(void*, void*) {}

private:
    const QString* m_text;
};

CFloorList::CFloorList()
{
    setUniformItemSizes(true);
}

CFloorList::~CFloorList()
{
    clear(); // the rows go before their arena
}

void CFloorList::fill(const QStringList& texts)
{
    clear();
    const size_t rows = static_cast<size_t>(texts.size());
    if (rows > m_arenaRows) {
        m_arena.reset(new unsigned char[rows * sizeof(CRow)]);
        m_arenaRows = rows;
    }
    {
        const QSignalBlocker blocker(model());
        for (size_t k = 0; k < rows; ++k)
            insertItem(static_cast<int>(k),
                       new (m_arena.get() + k * sizeof(CRow)) CRow(&texts.at(static_cast<int>(k))));
    }
    reset();
    if (rows > 0)
        setCurrentRow(0);
}

void CFloorList::doItemsLayout()
{
    // A single column of the uniform row size, as the wizard lays its rows out.
    const QSize cell = count() > 0 ? sizeHintForIndex(model()->index(count() - 1, 0)) : QSize();
    if (cell != gridSize())
        setGridSize(cell);
    QListWidget::doItemsLayout();
}
