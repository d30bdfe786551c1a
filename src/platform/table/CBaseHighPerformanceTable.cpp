// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>

#include "CHpfTableAccessible.h"

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseTableColumnDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>
#include <zuvaluation/platform/widgets/CStandScrollBar.h>

#include <QResizeEvent>

#include <algorithm>
#include <climits>

namespace WQ {

namespace {
// Holds the columns, geometry, row order and selection of a scrolling table whose records come
// from a model. Sizes exist twice, as scaled pixels for layout and as unscaled doubles from which
// a scale change recomputes the pixels. updateScrollBars() turns the row count and sizes into
// scroll ranges, and the cell rectangles and hit tests combine those sizes with the scroll values.
// A model reset drops row order and selection, while a new row order carries the selection over to
// the same records.
constexpr int kMinColumnWidth = 16;

double scaleNow()
{
    return uiResource()->scale();
}

// The minimum is applied after rounding, so a small scale cannot shrink a size below it: 10.0 at
// scale 0.5 gives 5, which a minimum of 8 raises to 8.
int scaled(double unscaled, int minimum)
{
    return std::max(minimum, qRound(unscaled * scaleNow()));
}
} // namespace

CBaseHighPerformanceTable::CBaseHighPerformanceTable(int id, QWidget* parent)
    : IBaseTable(id, parent)
{
    setObjectName(QStringLiteral("WQHighPerformanceTable"));
    // Qt no longer clears the background before a paint event, so painting has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Both bars are children of the table, so Qt deletes them with it.
    auto* vertical = new CStandScrollBar(0, Qt::Vertical, this);
    vertical->setObjectName(QStringLiteral("tableVerticalScrollBar"));
    auto* horizontal = new CStandScrollBar(0, Qt::Horizontal, this);
    horizontal->setObjectName(QStringLiteral("tableHorizontalScrollBar"));
    m_pScrollBar = vertical;
    m_pHScrollBar = horizontal;
    vertical->hide();
    horizontal->hide();
    connect(m_pScrollBar, &QAbstractSlider::valueChanged, this, [this] { update(); });
    connect(m_pHScrollBar, &QAbstractSlider::valueChanged, this, [this] { update(); });
    resolveResources();
    CUiResource* res = uiResource();
    m_nRowHeight = std::max(8, res->getSize("siz_table_row_height"));
    m_nDefaultColumnWidth = std::max(kMinColumnWidth, res->getSize("siz_table_column_width"));
    // The pixel sizes are divided by the scale in force to get the values scaleChanged() starts
    // from: 30 pixels at scale 1.5 are kept as 20.0.
    m_dRowHeight = m_nRowHeight / scaleNow();
    m_dHeaderHeight = m_nHeaderHeight / scaleNow();
    m_dDefaultColumnWidth = m_nDefaultColumnWidth / scaleNow();
    m_pScrollBar->setSingleStep(m_nRowHeight);
    updateScrollBars();
    CHpfTableAccessible::attach(this);
}

CBaseHighPerformanceTable::~CBaseHighPerformanceTable()
{
    // QObject's destructor would cut these connections too, but only after the members the slots
    // use are gone.
    if (m_pDataModel)
        disconnect(m_pDataModel, nullptr, this, nullptr);
}

// The colours and fonts are looked up once and kept, so this has to run again after every theme or
// scale change before the next repaint.
void CBaseHighPerformanceTable::resolveResources()
{
    CUiResource* res = uiResource();
    m_pBg = res->getColor("clr_table_bg");
    m_pAlternateBg = res->getColor("clr_table_alternate_bg");
    m_pHeaderBg = res->getColor("clr_table_header_bg");
    m_pHeaderText = res->getColor("clr_table_header_text");
    m_pHeaderLine = res->getColor("clr_table_header_line");
    m_pText = res->getColor("clr_table_text");
    m_pGrid = res->getColor("clr_table_grid");
    m_pSelectedBg = res->getColor("clr_table_selected_bg");
    m_pSelectedText = res->getColor("clr_table_selected_text");
    m_pCurrentBorder = res->getColor("clr_table_current_border");
    m_pCellFont = res->getFont("fnt_table_cell");
    m_pHeaderFont = res->getFont("fnt_table_header");
}

void CBaseHighPerformanceTable::themeChanged()
{
    resolveResources();
    update();
}

void CBaseHighPerformanceTable::scaleChanged()
{
    // The rows keep their place on screen: the scroll value grows with the rows.
    const double rowsScrolled = double(m_pScrollBar->value()) / m_nRowHeight;
    // Taken before any width changes, because the horizontal position is carried over as a share
    // of the old content width.
    const int oldColumnsScrolled = m_pHScrollBar->value();
    // At least 1, since this is a divisor below and a table without visible columns has width 0.
    const int oldContentWidth = std::max(1, contentWidth());
    // Sizes are computed from the unscaled values and not from the current pixels, so rounding
    // errors do not pile up over repeated scale changes.
    m_nRowHeight = scaled(m_dRowHeight, 8);
    m_nHeaderHeight = scaled(m_dHeaderHeight, 0);
    m_nDefaultColumnWidth = scaled(m_dDefaultColumnWidth, kMinColumnWidth);
    for (Column& c : m_columns)
        c.width = scaled(c.unscaledWidth, kMinColumnWidth);
    resolveResources();
    // The new ranges must be in place before the values are set, because a slider clamps its value
    // to its range. A table scrolled 10.5 rows at height 20 stands at 210 and goes to 315 at
    // height 30.
    updateScrollBars();
    m_pScrollBar->setValue(qRound(rowsScrolled * m_nRowHeight));
    // Multiplied in 64 bits before dividing, as the product can exceed an int: 300 of 1000 becomes
    // 450 of 1500.
    m_pHScrollBar->setValue(
        int(static_cast<long long>(oldColumnsScrolled) * contentWidth() / oldContentWidth));
    update();
}

// ---- model ------------------------------------------------------------------------------

void CBaseHighPerformanceTable::connectModel(IBaseHpfTableModel* model)
{
    if (!model)
        return;
    connect(model, &IBaseHpfTableModel::sigAboutToReset, this,
            &CBaseHighPerformanceTable::modelAboutToReset);
    connect(model, &IBaseHpfTableModel::sigReset, this, &CBaseHighPerformanceTable::modelReset);
    connect(model, &IBaseHpfTableModel::sigDataChanged, this, [this] { update(); });
    // The columns are rebuilt first, since the scroll range is computed from their widths.
    connect(model, &IBaseHpfTableModel::sigColumnsChanged, this, [this] {
        rebuildColumns();
        updateScrollBars();
        update();
        CHpfTableAccessible::notifyModelReset(this);
    });
    connect(model, &QObject::destroyed, this, &CBaseHighPerformanceTable::modelDestroyed);
}

// The delegates are warned while the old model is still set, then the pointer is switched and the
// columns rebuilt, and modelReset() completes the pair. Null is accepted and leaves the table
// without columns.
void CBaseHighPerformanceTable::setDataModel(IBaseHpfTableModel* model)
{
    if (model == m_pDataModel)
        return;
    if (m_pDataModel) {
        disconnect(m_pDataModel, nullptr, this, nullptr);
        for (auto& d : m_delegates)
            d.second->modelAboutToReset();
    }
    m_pDataModel = model;
    connectModel(model);
    rebuildColumns();
    // Only a change of model returns to the top; a reset of the same model keeps the scroll value
    // as far as the new range allows.
    m_pScrollBar->setValue(0);
    // A new model is a reset of everything that named the old one's rows.
    modelReset();
}

void CBaseHighPerformanceTable::modelAboutToReset()
{
    for (auto& d : m_delegates)
        d.second->modelAboutToReset();
}

void CBaseHighPerformanceTable::modelReset()
{
    // An order of the host's names records of the old filling.
    m_rowOrder.clear();
    m_bRowOrder = false;
    for (auto& d : m_delegates)
        d.second->modelReset();
    m_selection.clear();
    m_nCurrentRow = m_nAnchorRow = -1;
    updateScrollBars();
    CHpfTableAccessible::notifyModelReset(this);
    selectionTouched();
}

void CBaseHighPerformanceTable::modelDestroyed()
{
    // The records are gone already: nothing of them may be read.
    m_pDataModel = nullptr;
    for (auto& d : m_delegates)
        d.second->modelReset();
    m_rowOrder.clear();
    m_bRowOrder = false;
    m_selection.clear();
    m_nCurrentRow = m_nAnchorRow = -1;
    updateScrollBars();
    CHpfTableAccessible::notifyModelReset(this);
    selectionTouched();
}

// ---- rows -------------------------------------------------------------------------------

void CBaseHighPerformanceTable::setRowOrder(std::vector<int> recordIndexes)
{
    applyRowOrder(std::move(recordIndexes), true);
}

void CBaseHighPerformanceTable::clearRowOrder()
{
    // An empty list with the flag off means that no order is set, which is not the same as
    // setRowOrder() with an empty list.
    applyRowOrder(std::vector<int>(), false);
}

// The selection names rows, and a row shows another record in the new order: it follows the
// records themselves (two records of one key are two rows to the user), so that the rows
// highlighted, the selected record and the copy keep agreeing.
void CBaseHighPerformanceTable::applyRowOrder(std::vector<int> recordIndexes, bool ordered)
{
    // Works in two passes: the selected rows are turned into record indexes under the old order,
    // then the order is swapped and the new rows are searched for those records. With order 2, 0,
    // 1 and row 0 selected, record 2 is marked; after a change to 0, 1, 2 it is row 2 that is
    // selected.
    const IBaseHpfTableModel* model = m_pDataModel.data();
    const bool follow =
        model && (!m_selection.isEmpty() || m_nCurrentRow >= 0 || m_nAnchorRow >= 0);
    // The record a row shows; -1 for a row without one.
    auto recordOf = [this, model](int row) {
        // Called both before and after the swap, so the same row number can give a different
        // record each time.
        const int index = rowID(row);
        return model->keySlot(index) >= 0 ? index : -1;
    };
    // One mark per record of the model, which makes the test for each new row a plain lookup
    // however large the selection is.
    std::vector<char> selectedRecords;
    int currentRecord = -1;
    int anchorRecord = -1;
    if (follow) {
        selectedRecords.assign(std::size_t(model->dataCount()), 0);
        for (const CRowSelection::Range& range : m_selection.ranges()) {
            for (int row = range.first; row <= range.second; ++row) {
                const int record = recordOf(row);
                if (record >= 0)
                    selectedRecords[std::size_t(record)] = 1;
            }
        }
        currentRecord = recordOf(m_nCurrentRow);
        anchorRecord = recordOf(m_nAnchorRow);
    }
    // Everything that depends on the old order has to be read before this point.
    m_rowOrder = std::move(recordIndexes);
    m_bRowOrder = ordered;
    for (auto& d : m_delegates)
        d.second->rowsChanged();
    if (!follow) {
        rowsChanged();
        updateScrollBars();
        return;
    }
    CRowSelection selection;
    int current = -1;
    int anchor = -1;
    // Start of the current run of selected rows, or -1 outside a run. Selected marks 0, 1, 1, 0, 1
    // give the ranges 1 to 2 and 4 to 4.
    int runStart = -1;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const int record = recordOf(row);
        const bool selected = record >= 0 && selectedRecords[std::size_t(record)];
        if (selected && runStart < 0)
            runStart = row;
        if (!selected && runStart >= 0) {
            selection.addRange(runStart, row - 1);
            runStart = -1;
        }
        // If the order lists a record twice, the first row showing it becomes current, though both
        // rows are selected. A record the order leaves out gives no row, so current stays -1.
        if (record >= 0 && current < 0 && record == currentRecord)
            current = row;
        if (record >= 0 && anchor < 0 && record == anchorRecord)
            anchor = row;
    }
    // A run reaching the last row has no unselected row after it to close it in the loop.
    if (runStart >= 0)
        selection.addRange(runStart, rows - 1);
    m_selection = selection;
    m_nCurrentRow = current;
    m_nAnchorRow = anchor;
    updateScrollBars();
    selectionTouched();
}

void CBaseHighPerformanceTable::setRowHeight(int height)
{
    // The height is given in scaled pixels. The minimum of 8 also keeps the divisions by row
    // height in the hit tests and scrolling away from zero.
    m_nRowHeight = std::max(8, height);
    m_dRowHeight = m_nRowHeight / scaleNow();
    updateScrollBars();
    update();
}

void CBaseHighPerformanceTable::setHeaderHeight(int height)
{
    // Zero is allowed and means no header: headerRect() is then empty and resizeHandleAt() finds
    // nothing.
    m_nHeaderHeight = std::max(0, height);
    m_dHeaderHeight = m_nHeaderHeight / scaleNow();
    updateScrollBars();
    update();
}

QString CBaseHighPerformanceTable::itemText(int row, int columnId) const
{
    // Read through the record list: no shared pointer is copied for a cell.
    const IBaseHpfTableData* record = rowRecord(row);
    return record ? record->columnText(columnId) : QString();
}

// ---- columns ----------------------------------------------------------------------------

void CBaseHighPerformanceTable::rebuildColumns()
{
    // Without a model the count is 0, which removes every column.
    const int count = m_pDataModel ? m_pDataModel->dataColumnCount() : 0;
    // Columns the model still has keep their place, width and visibility.
    m_columns.erase(std::remove_if(m_columns.begin(), m_columns.end(),
                                   [count](const Column& c) { return c.id >= count; }),
                    m_columns.end());
    // columnById() in the loop below reads the position index, which the removal has just made
    // stale.
    indexPositions();
    // Ids without a column are appended after the existing ones: an order of 2, 0, 1 becomes 2, 0,
    // 1, 3 when a fourth column appears. A column that was removed and comes back starts visible,
    // with its preferred or default width.
    for (int id = 0; id < count; ++id) {
        if (columnById(id))
            continue;
        const CBaseTableColumnDelegate* delegate = columnDelegate(id);
        const int preferred = delegate ? delegate->preferredWidth() : -1;
        const int width =
            preferred > 0 ? std::max(kMinColumnWidth, preferred) : m_nDefaultColumnWidth;
        m_columns.push_back(Column{id, width, true, QString(), width / scaleNow()});
    }
    indexPositions();
}

// Builds the inverse of m_columns, from id to position, with -1 for ids in between that have no
// column: ids 2, 0 give 1, -1, 0. It must run after each change to the order or number of columns.
void CBaseHighPerformanceTable::indexPositions()
{
    m_positionOfId.clear();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const int id = m_columns[i].id;
        if (id >= int(m_positionOfId.size()))
            m_positionOfId.resize(std::size_t(id) + 1, -1);
        m_positionOfId[std::size_t(id)] = int(i);
    }
}

// The result points into m_columns, so it is valid only until columns are added, removed or moved.
// An unknown id gives null.
const CBaseHighPerformanceTable::Column* CBaseHighPerformanceTable::columnById(int columnId) const
{
    const int position = columnPosition(columnId);
    return position < 0 ? nullptr : &m_columns[std::size_t(position)];
}

CBaseHighPerformanceTable::Column* CBaseHighPerformanceTable::columnById(int columnId)
{
    return const_cast<Column*>(
        static_cast<const CBaseHighPerformanceTable*>(this)->columnById(columnId));
}

void CBaseHighPerformanceTable::setColumnVisible(int columnId, bool visible)
{
    if (Column* c = columnById(columnId)) {
        // Compared before the assignment, so that setting the same visibility again does not
        // announce a new layout.
        const bool changed = c->visible != visible;
        c->visible = visible;
        updateScrollBars();
        update();
        // The screen reader's columns are the visible ones: each after this one moved.
        if (changed) {
            CHpfTableAccessible::notifyModelReset(this);
            CHpfTableAccessible::notifyCurrentCell(this);
        }
    }
}

int CBaseHighPerformanceTable::columnWidth(int columnId) const
{
    const Column* c = columnById(columnId);
    return c ? c->width : 0;
}

void CBaseHighPerformanceTable::setColumnWidth(int columnId, int width)
{
    if (Column* c = columnById(columnId)) {
        c->width = std::max(kMinColumnWidth, width);
        // The unscaled width follows the clamped pixel width; otherwise the next scale change
        // would bring the previous width back.
        c->unscaledWidth = c->width / scaleNow();
        updateScrollBars();
        update();
    }
}

// Both arguments are positions, not ids, and to is the place after the column has been taken out:
// moving 0 to 2 in A, B, C, D gives B, C, A, D. The total width does not change, so the scroll
// bars need no update.
void CBaseHighPerformanceTable::moveColumn(int from, int to)
{
    const int count = int(m_columns.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const Column moving = m_columns[std::size_t(from)];
    m_columns.erase(m_columns.begin() + from);
    m_columns.insert(m_columns.begin() + to, moving);
    indexPositions();
    update();
    // Told as a new layout of the columns, and the current cell again at its new place.
    CHpfTableAccessible::notifyModelReset(this);
    CHpfTableAccessible::notifyCurrentCell(this);
}

QString CBaseHighPerformanceTable::columnTitle(int columnId) const
{
    const Column* c = columnById(columnId);
    if (!c)
        return QString();
    // A null title means none was set, and the model's title is used. A title that is empty but
    // not null counts as set.
    if (!c->title.isNull())
        return c->title;
    return m_pDataModel ? m_pDataModel->dataColumnTitle(columnId) : QString();
}

void CBaseHighPerformanceTable::setColumnTitle(int columnId, const QString& title)
{
    if (Column* c = columnById(columnId)) {
        c->title = title.isNull() ? QStringLiteral("") : title;
        update();
    }
}

// The table takes ownership of the delegate and destroys the one it replaces; null only removes.
// Passing the delegate already installed must return early, since erasing it first would leave a
// dangling pointer to store.
void CBaseHighPerformanceTable::setColumnDelegate(int columnId, CBaseTableColumnDelegate* delegate)
{
    auto it = m_delegates.find(columnId);
    if (it != m_delegates.end() && it->second.get() == delegate)
        return;
    if (it != m_delegates.end())
        m_delegates.erase(it);
    if (delegate) {
        m_delegates[columnId].reset(delegate);
        delegate->setTable(this, columnId);
        const int preferred = delegate->preferredWidth();
        // Has no effect while the column does not exist yet; rebuildColumns() then asks the
        // delegate for its preferred width.
        if (preferred > 0)
            setColumnWidth(columnId, preferred);
    }
    update();
}

CBaseTableColumnDelegate* CBaseHighPerformanceTable::columnDelegate(int columnId) const
{
    auto it = m_delegates.find(columnId);
    return it == m_delegates.end() ? nullptr : it->second.get();
}

// ---- geometry ---------------------------------------------------------------------------

int CBaseHighPerformanceTable::columnX(int position) const
{
    // Left edge in content coordinates, before scrolling, with hidden columns taking no room.
    // Widths 50, 40 (hidden) and 60 give 50 for position 2, and 110 for position 3, the total that
    // contentWidth() uses.
    int x = 0;
    for (int i = 0; i < position && i < int(m_columns.size()); ++i) {
        if (m_columns[std::size_t(i)].visible)
            x += m_columns[std::size_t(i)].width;
    }
    return x;
}

int CBaseHighPerformanceTable::contentWidth() const
{
    return columnX(int(m_columns.size()));
}

// A hidden widget gets its resize event only when shown; whoever needs the geometry before
// lays the scroll bars out for the current size first.
void CBaseHighPerformanceTable::ensureLayout() const
{
    if (m_layoutSize != size())
        const_cast<CBaseHighPerformanceTable*>(this)->updateScrollBars();
}

QRect CBaseHighPerformanceTable::rowsRect() const
{
    ensureLayout();
    const int right = m_bVBar ? m_pScrollBar->sizeHint().width() : 0;
    const int bottom = m_bHBar ? m_pHScrollBar->sizeHint().height() : 0;
    return QRect(0, m_nHeaderHeight, std::max(0, width() - right),
                 std::max(0, height() - m_nHeaderHeight - bottom));
}

// Decides which bars are needed, then places them and sets their ranges. It has to follow every
// change of row count, row or header height, or visible column width.
void CBaseHighPerformanceTable::updateScrollBars()
{
    // Recorded first, because rowsRect() below calls ensureLayout(), which would otherwise call
    // back into this method without end.
    m_layoutSize = size();
    const int barW = m_pScrollBar->sizeHint().width();
    const int barH = m_pHScrollBar->sizeHint().height();
    const long long contentH = static_cast<long long>(rowCount()) * m_nRowHeight;
    const int contentW = contentWidth();
    const int availH = std::max(0, height() - m_nHeaderHeight);
    bool needV = contentH > availH;
    const bool needH = contentW > width() - (needV ? barW : 0);
    // A horizontal bar takes height away from the rows and can make the vertical one necessary.
    // With 300 pixels available, rows of 295 fit, but not once a bar of 12 leaves 288.
    if (needH && !needV)
        needV = contentH > availH - barH;
    // Both flags must be set before rowsRect() is called, as it subtracts the bars they announce.
    m_bVBar = needV;
    m_bHBar = needH;
    const QRect rows = rowsRect();
    m_pScrollBar->setGeometry(width() - barW, m_nHeaderHeight, barW, rows.height());
    // The maximum leaves the last row at the bottom of the view. The content height is 64 bits
    // wide and is capped here because a slider holds an int.
    m_pScrollBar->setRange(0, int(std::min<long long>(INT_MAX,
                                                      std::max(0LL, contentH - rows.height()))));
    m_pScrollBar->setPageStep(std::max(1, rows.height()));
    m_pScrollBar->setVisible(needV);
    m_pHScrollBar->setGeometry(0, height() - barH, rows.width(), barH);
    m_pHScrollBar->setRange(0, std::max(0, contentW - rows.width()));
    m_pHScrollBar->setPageStep(std::max(1, rows.width()));
    m_pHScrollBar->setSingleStep(20);
    m_pHScrollBar->setVisible(needH);
}

// Gives -1 for a table without rows. The row may be partly scrolled out at the top.
int CBaseHighPerformanceTable::firstVisibleRow() const
{
    ensureLayout();
    if (rowCount() == 0)
        return -1;
    return std::min(rowCount() - 1, m_pScrollBar->value() / m_nRowHeight);
}

int CBaseHighPerformanceTable::pageRowCount() const
{
    // Counts whole rows, so 105 pixels at height 20 are 5, and is at least 1 so that paging moves
    // even in a very low table.
    return std::max(1, rowsRect().height() / m_nRowHeight);
}

QRect CBaseHighPerformanceTable::cellRect(int row, int columnId) const
{
    ensureLayout();
    const int position = columnPosition(columnId);
    if (row < 0 || row >= rowCount() || position < 0 || !m_columns[std::size_t(position)].visible)
        return QRect();
    // With a header of 24, rows of 20 and a scroll value of 50, row 10 starts at 174. The result
    // may lie outside the view and is clamped to half the int range, which leaves room for adding
    // the height.
    const long long y = static_cast<long long>(m_nHeaderHeight)
                        + static_cast<long long>(row) * m_nRowHeight - m_pScrollBar->value();
    return QRect(columnX(position) - m_pHScrollBar->value(),
                 int(std::max<long long>(INT_MIN / 2, std::min<long long>(INT_MAX / 2, y))),
                 m_columns[std::size_t(position)].width, m_nRowHeight);
}

QRect CBaseHighPerformanceTable::headerRect(int columnId) const
{
    ensureLayout();
    const int position = columnPosition(columnId);
    if (m_nHeaderHeight <= 0 || position < 0 || !m_columns[std::size_t(position)].visible)
        return QRect();
    // The header moves with the columns sideways but stays at the top when the rows scroll.
    return QRect(columnX(position) - m_pHScrollBar->value(), 0,
                 m_columns[std::size_t(position)].width, m_nHeaderHeight);
}

int CBaseHighPerformanceTable::rowAt(const QPoint& pos) const
{
    // Testing the rectangle first excludes the header and the scroll bars, so the sum below cannot
    // be negative.
    const QRect rows = rowsRect();
    if (!rows.contains(pos))
        return -1;
    // The inverse of cellRect(): y 174 with a header of 24, a scroll value of 50 and rows of 20
    // gives row 10. Space below the last row gives -1.
    const long long row =
        (static_cast<long long>(pos.y()) - m_nHeaderHeight + m_pScrollBar->value()) / m_nRowHeight;
    return row < rowCount() ? int(row) : -1;
}

// Returns the column's id, not its position. Only x is examined, so the answer is the same over
// the header and the rows.
int CBaseHighPerformanceTable::columnAt(const QPoint& pos) const
{
    if (pos.x() < 0 || pos.x() >= rowsRect().width())
        return -1;
    const int x = pos.x() + m_pHScrollBar->value();
    int left = 0;
    for (const Column& c : m_columns) {
        if (!c.visible)
            continue;
        if (x >= left && x < left + c.width)
            return c.id;
        left += c.width;
    }
    return -1;
}

// Returns a position, unlike columnAt(). The handle reaches 3 pixels to either side of a visible
// column's right edge, and as columns are at least 16 wide, two handles never overlap.
int CBaseHighPerformanceTable::resizeHandleAt(const QPoint& pos) const
{
    if (pos.y() < 0 || pos.y() >= m_nHeaderHeight)
        return -1;
    const int x = pos.x() + m_pHScrollBar->value();
    int right = 0;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (!m_columns[i].visible)
            continue;
        right += m_columns[i].width;
        if (std::abs(x - right) <= 3)
            return int(i);
    }
    return -1;
}

void CBaseHighPerformanceTable::scrollToRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Scrolls no further than needed and leaves a fully visible row alone. With rows of 20, a view
    // of 100 and value 0, row 7 ends at 160, so the value becomes 60.
    const long long top = static_cast<long long>(row) * m_nRowHeight;
    const int visible = rowsRect().height();
    const int value = m_pScrollBar->value();
    if (top < value)
        m_pScrollBar->setValue(int(top));
    else if (top + m_nRowHeight > static_cast<long long>(value) + visible)
        m_pScrollBar->setValue(int(std::min<long long>(INT_MAX, top + m_nRowHeight - visible)));
}

QSize CBaseHighPerformanceTable::sizeHint() const
{
    return QSize(std::min(800, std::max(200, contentWidth() + 12)), 320);
}

QSize CBaseHighPerformanceTable::minimumSizeHint() const
{
    return QSize(80, m_nHeaderHeight + 2 * m_nRowHeight);
}

void CBaseHighPerformanceTable::resizeEvent(QResizeEvent* event)
{
    IBaseTable::resizeEvent(event);
    updateScrollBars();
}

// ---- events -----------------------------------------------------------------------------

bool CBaseHighPerformanceTable::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    if (id == WQ::Event::TableCheckAll || id == WQ::Event::TableCheckRow
        || id == WQ::Event::TableCheckSelection) {
        // Check events end here with a repaint and a signal to the host; others go on to the base
        // class.
        update();
        Q_EMIT sigCheckEvent(id, p2, text);
        return true;
    }
    return IBaseTable::handleEvent(id, p1, p2, text, data);
}

void CBaseHighPerformanceTable::userChangedSelection(int row, bool toggled, int columnId)
{
    // With this flag the delegates of all columns are told; without it, only the one of the given
    // column.
    const bool everywhere = flag() & TableFlag_CheckFollowsSelection;
    // A receiver of the delegate's event may replace delegates, which deletes them: walk a
    // copy and pass over those gone meanwhile.
    std::vector<std::pair<CBaseTableColumnDelegate*, std::weak_ptr<const void>>> told;
    for (auto& d : m_delegates) {
        if (everywhere || d.first == columnId)
            told.emplace_back(d.second.get(), d.second->guard());
    }
    for (const auto& d : told) {
        // Tested right before each call, because an earlier call in this loop may have destroyed a
        // later delegate.
        if (!d.second.expired())
            d.first->userSelectionChanged(row, toggled);
    }
}

} // namespace WQ
