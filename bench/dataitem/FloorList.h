// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The floor of the wizard's "all rows" refill: the fastest fill of a QListWidget with type-0
// rows carrying a text and Qt::UserRole data that public Qt allows. The rows come from one
// arena (no trip through the heap per row), the model's signals are held back until all rows
// are in and the view is reset once, and the rows lie on a grid of the uniform row size, so the
// layout asks for no row's size. No matching at all: the row texts are given.

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// A QListWidget filled at the floor's cost.
class CFloorList : public QListWidget
{
public:
    CFloorList();
    ~CFloorList() override;
    /// Replaces the rows by one per text, with the text as Qt::UserRole data too.
    void fill(const QStringList& texts);

protected:
    void doItemsLayout() override;

private:
    class CRow;
    std::unique_ptr<unsigned char[]> m_arena;
    size_t m_arenaRows = 0;
};
