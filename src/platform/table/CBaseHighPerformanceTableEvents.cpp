// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The table widget's event handlers: painting, mouse and wheel.

#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>

#include <zuvaluation/platform/table/CBaseTableColumnDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <QMetaType>

namespace WQ {

namespace {
// Taken off the left and the right of a cell before its text is drawn. A cell 12 pixels wide has
// no inner width left and shows no text.
constexpr int kCellPadding = 6;

// Picks the columns whose title and texts are right-aligned. Without a model the callers pass 0,
// which is no listed type, so the column falls to the left-aligned default.
bool isNumberType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Eliding lays the text out: only texts that do not fit pay for it.
void drawCellText(QPainter* painter, const QFontMetrics& metrics, const QRect& cell,
                  const QString& text, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    const QRect inner = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
    if (inner.width() <= 0)
        return;
    const QString shown = metrics.horizontalAdvance(text) > inner.width()
                              ? metrics.elidedText(text, Qt::ElideRight, inner.width())
                              : text;
    // TextSingleLine makes line breaks in the text count as spaces, so a value with several lines
    // stays within its row.
    painter->drawText(inner, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}
} // namespace

// Fills the background first, then paints the visible rows and after them the header. Each of the
// two is clipped to its own area and wrapped in save and restore, so neither its clip nor its pens
// and fonts reach the other.
void CBaseHighPerformanceTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), *m_pBg);
    const QRect rows = rowsRect();
    const int first = firstVisibleRow();
    if (first >= 0 && rows.height() > 0) {
        // The last row is the one under the lowest visible pixel: with a scroll value of 50, an
        // area 100 high and rows of 20, (50 + 99) / 20 gives row 7, which is cut off at the bottom
        // but still painted. The sum is made in long long because a scroll value near the int
        // limit would overflow.
        const long long lastRow =
            (static_cast<long long>(m_pScrollBar->value()) + rows.height() - 1) / m_nRowHeight;
        // When the rows end above the lower edge, the computed row lies past the data and is held
        // to the last one there is.
        const int last = int(std::min<long long>(rowCount() - 1, lastRow));
        painter.save();
        painter.setClipRect(rows);
        paintRows(&painter, first, last);
        painter.restore();
    }
    if (m_nHeaderHeight > 0) {
        painter.save();
        painter.setClipRect(QRect(0, 0, rows.width(), m_nHeaderHeight));
        paintHeader(&painter);
        painter.restore();
        if (m_bVBar) {
            // The corner above the scroll bar belongs to the header.
            painter.fillRect(QRect(rows.width(), 0, width() - rows.width(), m_nHeaderHeight),
                             *m_pHeaderBg);
        }
    }
}

// Lays the columns out from the negative scroll offset, as paintRows does, so titles stay above
// their cells while scrolling sideways. A delegate paints after the title and so on top of it.
void CBaseHighPerformanceTable::paintHeader(QPainter* painter)
{
    const int width = rowsRect().width();
    painter->fillRect(QRect(0, 0, width, m_nHeaderHeight), *m_pHeaderBg);
    painter->setFont(*m_pHeaderFont);
    const QFontMetrics metrics(*m_pHeaderFont);
    const int scroll = m_pHScrollBar->value();
    int x = -scroll;
    for (const Column& c : m_columns) {
        if (!c.visible)
            continue;
        const QRect cell(x, 0, c.width, m_nHeaderHeight);
        // Moved on before the test below, so that a column skipped as off screen still takes its
        // width from the ones after it.
        x += c.width;
        if (cell.right() < 0 || cell.left() > width)
            continue;
        // Set again for each column, because the separator of the column before left the line pen
        // in the painter.
        painter->setPen(*m_pHeaderText);
        const int type = m_pDataModel ? m_pDataModel->dataColumnType(c.id) : 0;
        drawCellText(painter, metrics, cell, columnTitle(c.id),
                     isNumberType(type) ? Qt::AlignRight : Qt::AlignLeft);
        if (CBaseTableColumnDelegate* delegate = columnDelegate(c.id))
            delegate->paintHeader(painter, cell);
        painter->setPen(*m_pHeaderLine);
        // The separator stays six pixels clear of both edges: in a header 30 high it runs from 6
        // to 23.
        painter->drawLine(cell.right(), 6, cell.right(), m_nHeaderHeight - 7);
    }
    painter->setPen(*m_pHeaderLine);
    painter->drawLine(0, m_nHeaderHeight - 1, width, m_nHeaderHeight - 1);
}

// Paints the rows first to last, both included. Within a row the order is background, cells, grid,
// then the border of the current row, since each later layer has to lie on top of the earlier
// ones.
void CBaseHighPerformanceTable::paintRows(QPainter* painter, int first, int last)
{
    const QRect rows = rowsRect();
    const int scroll = m_pHScrollBar->value();

    // The columns on screen, with their left edges and looks, worked out once per paint.
    struct Shown
    {
        int id;
        int x;
        int width;
        Qt::Alignment align;
        CBaseTableColumnDelegate* delegate;
    };
    std::vector<Shown> shown;
    int x = -scroll;
    for (const Column& c : m_columns) {
        if (!c.visible)
            continue;
        // A column that ends exactly at the left edge, or starts at the right one, has no pixel on
        // screen and is left out.
        if (x + c.width > 0 && x < rows.width()) {
            const int type = m_pDataModel ? m_pDataModel->dataColumnType(c.id) : 0;
            shown.push_back(Shown{c.id, x, c.width,
                                  isNumberType(type) ? Qt::AlignRight : Qt::AlignLeft,
                                  columnDelegate(c.id)});
        }
        x += c.width;
    }
    // After the loop x is the right end of the last visible column. Columns ending at 300 in an
    // area 500 wide give 300, so row colours and grid lines stop where the columns stop.
    const int contentRight = std::min(rows.width(), x);

    painter->setFont(*m_pCellFont);
    const QFontMetrics metrics(*m_pCellFont);
    const bool alternate = flag() & TableFlag_AlternateRows;
    const bool grid = flag() & TableFlag_GridLines;
    const std::vector<CRowSelection::Range>& ranges = m_selection.ranges();
    std::size_t range = m_selection.rangeFrom(first);
    // The y of row 0, which lies above the widget once scrolled. With a header of 24, a scroll
    // value of 50 and rows of 20, row 2 starts at 24 - 50 + 40 = 14, so its upper ten pixels are
    // hidden behind the header. The product below can be large, so it is narrowed to int after the
    // sum.
    const long long top = static_cast<long long>(m_nHeaderHeight) - m_pScrollBar->value();

    for (int row = first; row <= last; ++row) {
        const int y = int(top + static_cast<long long>(row) * m_nRowHeight);
        const QRect line(0, y, contentRight, m_nRowHeight);
        // The position in the ranges moves forward along with the rows and so needs them in
        // ascending order. With ranges 2-4 and 8-9, row 5 steps on to the second range, whose
        // start 8 leaves the row unselected.
        while (range < ranges.size() && ranges[range].second < row)
            ++range;
        const bool selected = range < ranges.size() && ranges[range].first <= row;
        // Selection wins over the alternating colour, which goes to the odd rows, counted from
        // zero.
        if (selected)
            painter->fillRect(line, *m_pSelectedBg);
        else if (alternate && (row & 1))
            painter->fillRect(line, *m_pAlternateBg);
        painter->setPen(selected ? *m_pSelectedText : *m_pText);
        for (const Shown& s : shown) {
            const QRect cell(s.x, y, s.width, m_nRowHeight);
            if (s.delegate) {
                s.delegate->paintCell(painter, cell, row, selected);
                // A delegate may leave another pen in the painter, and the next column draws its
                // text with whatever is set.
                painter->setPen(selected ? *m_pSelectedText : *m_pText);
            } else {
                drawCellText(painter, metrics, cell, itemText(row, s.id), s.align);
            }
        }
        if (grid) {
            painter->setPen(*m_pGrid);
            // Grid lines use the last pixel row and column inside the cell. One pixel further
            // down, the background of the next row would paint over them.
            painter->drawLine(0, y + m_nRowHeight - 1, contentRight - 1, y + m_nRowHeight - 1);
            for (const Shown& s : shown)
                painter->drawLine(s.x + s.width - 1, y, s.x + s.width - 1, y + m_nRowHeight - 1);
        }
        if (row == m_nCurrentRow && hasFocus()) {
            painter->setPen(*m_pCurrentBorder);
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height, hence the reduction by one to stay inside the row.
            painter->drawRect(line.adjusted(0, 0, -1, -1));
        }
    }
}

void CBaseHighPerformanceTable::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (pos.y() < m_nHeaderHeight) {
        if (event->button() != Qt::LeftButton)
            return;
        const int handle = (flag() & TableFlag_ResizeColumns) ? resizeHandleAt(pos) : -1;
        if (handle >= 0) {
            m_nResizing = handle;
            m_nResizeOrigin = pos.x() - m_columns[std::size_t(handle)].width;
            return;
        }
        const int columnId = columnAt(pos);
        if (CBaseTableColumnDelegate* delegate = columnDelegate(columnId))
            delegate->mousePressHeader(headerRect(columnId), pos);
        return;
    }
    const int row = rowAt(pos);
    if (row < 0)
        return;
    const int columnId = columnAt(pos);
    if (columnId >= 0)
        m_nCurrentColumn = columnId;
    if (event->button() == Qt::LeftButton) {
        CBaseTableColumnDelegate* delegate = columnDelegate(columnId);
        if (delegate && delegate->mousePressCell(row, cellRect(row, columnId), pos))
            return;
        clickRow(row, event->modifiers(), columnId);
        if ((flag() & TableFlag_DragSelect) && (flag() & TableFlag_MultiSelect)
            && !(event->modifiers() & Qt::ControlModifier)) {
            m_nDragging = row;
            m_nPressColumn = columnId;
        }
    } else if (event->button() == Qt::RightButton && !isRowSelected(row)) {
        // The context menu acts on the row under the mouse. Choosing a row for the menu is no
        // selection change for the delegates: a check column must not answer it.
        selectRow(row);
    }
}

// A running resize comes first, then a drag selection. Both return early, so the cursor shape
// changes just when neither is going on.
void CBaseHighPerformanceTable::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (m_nResizing >= 0) {
        setColumnWidth(m_columns[std::size_t(m_nResizing)].id, pos.x() - m_nResizeOrigin);
        return;
    }
    if (m_nDragging >= 0 && (event->buttons() & Qt::LeftButton)) {
        const QRect rows = rowsRect();
        // The position is held inside the row area, so a drag beyond an edge counts as being over
        // the row at that edge.
        const QPoint inside(std::max(rows.left(), std::min(rows.right(), pos.x())),
                            std::max(rows.top(), std::min(rows.bottom(), pos.y())));
        int row = rowAt(inside);
        // Nothing lies under the mouse below the last row, so the drag is taken to reach the last
        // one.
        if (row < 0)
            row = rowCount() - 1;
        // Moves within the same row change nothing, and without an anchor there is no range to
        // span. The delegates are not told of the steps here; the release reports the end row.
        if (row != m_nDragging && m_nAnchorRow >= 0) {
            m_nDragging = row;
            m_selection.setRange(m_nAnchorRow, row);
            m_nCurrentRow = row;
            scrollToRow(row);
            selectionTouched();
        }
        return;
    }
    const bool onHandle = (flag() & TableFlag_ResizeColumns) && resizeHandleAt(pos) >= 0;
    if (onHandle)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void CBaseHighPerformanceTable::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_nResizing = -1;
    if (m_nDragging >= 0) {
        const int row = m_nDragging;
        // Cleared before the report, so that code reacting to it finds the drag finished.
        m_nDragging = -1;
        // The press reported its own row; a drag that went on reports where it ended.
        if (row != m_nAnchorRow)
            userChangedSelection(row, false, m_nPressColumn);
    }
}

// Qt delivers the second press of a double click here and not to mousePressEvent. A header press
// is therefore passed on, and a cell's delegate is asked again. The signal goes out just for a row
// whose delegate did not take the press.
void CBaseHighPerformanceTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (event->button() != Qt::LeftButton)
        return;
    // A second press on a box is a second click on it, as with a check box.
    if (pos.y() < m_nHeaderHeight) {
        mousePressEvent(event);
        return;
    }
    const int row = rowAt(pos);
    if (row < 0)
        return;
    const int columnId = columnAt(pos);
    CBaseTableColumnDelegate* delegate = columnDelegate(columnId);
    if (delegate && delegate->mousePressCell(row, cellRect(row, columnId), pos))
        return;
    Q_EMIT sigRowDoubleClicked(row, columnId);
}

void CBaseHighPerformanceTable::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Purely sideways wheel movement goes to the horizontal bar, and Shift sends an ordinary turn
    // there too.
    const bool horizontal = delta.x() != 0 && delta.y() == 0;
    QAbstractSlider* bar =
        horizontal || (event->modifiers() & Qt::ShiftModifier) ? m_pHScrollBar : m_pScrollBar;
    // A usual wheel notch is 120 units and makes three steps. Deltas smaller than 40 make none,
    // and the event is then ignored so that a parent widget can have it.
    const int steps = (horizontal ? delta.x() : delta.y()) / 40;
    if (steps == 0) {
        event->ignore();
        return;
    }
    // Turning the wheel away from the user gives a positive delta and must lower the value.
    // setValue keeps the result within the range of the bar.
    bar->setValue(bar->value() - steps * bar->singleStep());
    event->accept();
}

} // namespace WQ
