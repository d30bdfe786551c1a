// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The table's current column: Left and Right, and what a screen reader hears of it.

#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>

#include "CHpfTableAccessible.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <QTimer>

namespace WQ {

int CBaseHighPerformanceTable::currentColumnId() const
{
    if (columnVisible(m_nCurrentColumn))
        return m_nCurrentColumn;
    for (int position = 0; position < columnCount(); ++position) {
        const int id = columnID(position);
        if (columnVisible(id))
            return id;
    }
    return -1;
}

void CBaseHighPerformanceTable::moveCurrentColumn(int step)
{
    const int from = currentColumnId();
    if (from < 0)
        return;
    int position = columnPosition(from);
    do
        position += step;
    while (position >= 0 && position < columnCount() && !columnVisible(columnID(position)));
    if (position < 0 || position >= columnCount())
        return;
    m_nCurrentColumn = columnID(position);
    // The column comes on screen as a row does for Up and Down, moving as little as needed.
    const int left = columnX(position);
    const int right = left + columnWidth(m_nCurrentColumn);
    const int shown = rowsRect().width();
    const int value = m_pHScrollBar->value();
    if (left < value)
        m_pHScrollBar->setValue(left);
    else if (right > value + shown)
        m_pHScrollBar->setValue(std::min(left, right - shown));
    update();
    CHpfTableAccessible::notifyCurrentCell(this);
}

void CBaseHighPerformanceTable::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier) {
        moveCurrentColumn(key == Qt::Key_Left ? -1 : 1);
        event->accept();
        return;
    }
    IBaseTable::keyPressEvent(event);
}

void CBaseHighPerformanceTable::focusInEvent(QFocusEvent* event)
{
    IBaseTable::focusInEvent(event);
    // Qt tells of the table's own focus after this handler; the cell follows it, as an item
    // view's current cell does.
    QTimer::singleShot(0, this, [this] { CHpfTableAccessible::notifyCurrentCell(this); });
}

} // namespace WQ
