// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/table/IBaseTable.h>

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QPointer>
#include <QVector>

#include <map>
#include <memory>
#include <vector>

class QAbstractSlider;

namespace WQ {

class CBaseTableColumnDelegate;

/// The toolkit's high-performance table: it shows the records of an IBaseHpfTableModel in rows
/// of one fixed height under a header, and paints only the rows on screen, so a million rows
/// scroll as smoothly as ten. Rows map to model records through rowID (the model's order unless
/// the host sets another). Columns have ids (the model's column numbers), display positions,
/// widths and visibility; a column may be painted by a delegate (the check column).
///
/// Mouse: a click selects a row (Ctrl toggles it, Shift selects from the anchor), dragging
/// extends the selection, the wheel and the scroll bars scroll, header edges resize columns.
/// A right click on a row outside the selection selects it alone for the context menu; it is
/// no selection change for the column delegates. Events 33, 47 and 48 from the column
/// delegates arrive in handleEvent, which repaints.
///
/// Row height, header height and column widths are kept at scale 1 and follow the UI resource
/// service's scale, as its fonts do.
class ZUVALUATION_PLATFORM_EXPORT CBaseHighPerformanceTable : public IBaseTable
{
    Q_OBJECT
public:
    /// `id` is the table's toolkit id.
    CBaseHighPerformanceTable(int id, QWidget* parent);
    ~CBaseHighPerformanceTable() override;

    /// Shows the records of `model` (not owned; null shows none). The columns are rebuilt
    /// from the model's columns and the selection is cleared.
    virtual void setDataModel(IBaseHpfTableModel* model);
    /// The model shown; null for none.
    IBaseHpfTableModel* dataModel() const { return m_pDataModel.data(); }

    int rowCount() const final { return shownRows(); }
    /// The model record index shown in a row; -1 for a row outside the table.
    int rowID(int row) const
    {
        if (row < 0 || row >= shownRows())
            return -1;
        return m_bRowOrder ? m_rowOrder[std::size_t(row)] : row;
    }
    /// Shows these model records, in this order (a filter or sort of the host's); an index
    /// the model does not hold shows an empty row. Cleared when the model is refilled. The
    /// selection, the current row and the anchor follow the records they show (the records
    /// themselves, not their keys) into the new rows; records no longer shown, and rows
    /// without a record, leave the selection.
    void setRowOrder(std::vector<int> recordIndexes);
    /// Shows the model's records in the model's order again; the selection follows as with
    /// setRowOrder.
    void clearRowOrder();
    /// Whether the host's row order is in force (setRowOrder); false: the model's order.
    bool hasRowOrder() const { return m_bRowOrder; }
    /// The fixed row height in pixels.
    int rowHeight() const { return m_nRowHeight; }
    /// Sets the row height (at least 8 pixels) at the present scale.
    void setRowHeight(int height);
    /// The header height in pixels; 0 hides the header.
    int headerHeight() const { return m_nHeaderHeight; }
    /// Sets the header height at the present scale.
    void setHeaderHeight(int height);

    // The column accessors are final and inline: the copy and the painting call them for
    // every cell.
    int columnCount() const final { return int(m_columns.size()); }
    int columnID(int position) const final
    {
        return position >= 0 && position < int(m_columns.size())
                   ? m_columns[std::size_t(position)].id
                   : -1;
    }
    /// The display position of a column; -1 for an unknown id.
    int columnPosition(int columnId) const
    {
        return columnId >= 0 && columnId < int(m_positionOfId.size())
                   ? m_positionOfId[std::size_t(columnId)]
                   : -1;
    }
    bool columnVisible(int columnId) const final
    {
        const int position = columnPosition(columnId);
        return position >= 0 && m_columns[std::size_t(position)].visible;
    }
    /// Shows or hides a column.
    void setColumnVisible(int columnId, bool visible);
    /// The width of a column in pixels; 0 for an unknown id.
    int columnWidth(int columnId) const;
    /// Sets the width of a column (at least 16 pixels) at the present scale.
    void setColumnWidth(int columnId, int width);
    /// Moves the column at display position `from` to position `to`.
    void moveColumn(int from, int to);
    /// The header title of a column (the model's title unless set).
    QString columnTitle(int columnId) const;
    /// Sets the header title of a column.
    void setColumnTitle(int columnId, const QString& title);
    /// Installs a delegate for a column, which the table then owns; it replaces (and deletes)
    /// the column's previous delegate. Null removes the delegate.
    void setColumnDelegate(int columnId, CBaseTableColumnDelegate* delegate);
    /// The delegate of a column; null for none.
    CBaseTableColumnDelegate* columnDelegate(int columnId) const;

    /// The model record's text in the column; empty for a null record or outside the table.
    QString itemText(int row, int columnId) const override;
    /// The model record shown in a row, not shared; null for a null record, a row outside the
    /// table or no model. Loops over many cells read the record once per row through here.
    const IBaseHpfTableData* rowRecord(int row) const
    {
        const IBaseHpfTableModel* model = m_pDataModel.data();
        const int index = rowID(row);
        if (!model || index < 0 || std::size_t(index) >= model->datas().size())
            return nullptr;
        return model->datas()[std::size_t(index)].get();
    }

    /// The rectangle of a cell in widget coordinates (possibly off screen); empty for an
    /// unknown row or a hidden column.
    QRect cellRect(int row, int columnId) const;
    /// The rectangle of a column's header cell; empty for a hidden column or no header.
    QRect headerRect(int columnId) const;
    /// The area in which rows are painted.
    QRect rowsRect() const;
    /// The first row on screen (partly or wholly); -1 without rows.
    int firstVisibleRow() const;
    /// The vertical scroll bar (its values are pixels).
    QAbstractSlider* verticalScrollBar() const { return m_pScrollBar; }
    /// The horizontal scroll bar (its values are pixels).
    QAbstractSlider* horizontalScrollBar() const { return m_pHScrollBar; }
    /// Scrolls so that a row is on screen, moving as little as needed.
    void scrollToRow(int row) override;
    /// The column the keyboard stands in, as an id: Left and Right move it, a click on a cell
    /// sets it. The first visible column while none was chosen or the chosen one is hidden; -1
    /// without visible columns.
    int currentColumnId() const;

    int rowAt(const QPoint& pos) const override;
    int columnAt(const QPoint& pos) const override;

    /// The width of the visible columns (200 to 800 pixels) and a height of 320.
    QSize sizeHint() const override;
    /// Room for the header and two rows, 80 pixels wide.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// A row was double-clicked (`columnId` is the column under the mouse).
    void sigRowDoubleClicked(int row, int columnId);
    /// An event of the check column (33, 47 or 48) reached the table's own handling, with
    /// its p2 and text.
    void sigCheckEvent(int id, int p2, const QString& text);

protected:
    /// Events 33, 47 and 48 of the column delegates repaint the table, are told by
    /// sigCheckEvent and consumed; other ids are not.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;
    int pageRowCount() const override;
    void userChangedSelection(int row, bool toggled, int columnId) override;
    /// Left and Right move the current column; every other key as IBaseTable takes it.
    void keyPressEvent(QKeyEvent* event) override;
    /// Tells a screen reader the current cell once the table has the focus.
    void focusInEvent(QFocusEvent* event) override;

    /// Paints the header row.
    virtual void paintHeader(QPainter* painter);
    /// Paints the rows from `first` to `last`.
    virtual void paintRows(QPainter* painter, int first, int last);

    QAbstractSlider* m_pScrollBar = nullptr;  ///< vertical; created by the constructor
    QAbstractSlider* m_pHScrollBar = nullptr; ///< horizontal; shown when columns overflow

private:
    struct Column
    {
        int id;
        int width;
        bool visible;
        QString title;        ///< empty: the model's title
        double unscaledWidth; ///< the width at scale 1
    };

    int shownRows() const
    {
        if (m_bRowOrder)
            return int(m_rowOrder.size());
        const IBaseHpfTableModel* model = m_pDataModel.data();
        return model ? model->dataCount() : 0;
    }
    void connectModel(IBaseHpfTableModel* model);
    void applyRowOrder(std::vector<int> recordIndexes, bool ordered);
    void rebuildColumns();
    void indexPositions();
    void modelAboutToReset();
    void modelReset();
    void modelDestroyed();
    void updateScrollBars();
    void ensureLayout() const;
    int columnX(int position) const; ///< left edge in content coordinates
    int contentWidth() const;
    int
    resizeHandleAt(const QPoint& pos) const; ///< position of the column whose right edge is at pos
    const Column* columnById(int columnId) const;
    Column* columnById(int columnId);
    void resolveResources();
    void moveCurrentColumn(int step);

    QPointer<IBaseHpfTableModel> m_pDataModel;
    std::vector<int> m_rowOrder;
    bool m_bRowOrder = false;
    bool m_bVBar = false;
    bool m_bHBar = false;
    QSize m_layoutSize;              ///< the size the scroll bars were last laid out for
    std::vector<Column> m_columns;   ///< in display order
    std::vector<int> m_positionOfId; ///< display position by column id; -1 for none
    std::map<int, std::unique_ptr<CBaseTableColumnDelegate>> m_delegates;
    int m_nRowHeight = 28;
    int m_nHeaderHeight = 30;
    int m_nDefaultColumnWidth = 110;
    // The three sizes above at scale 1, from which the pixels are worked out again when the
    // scale changes (no drift over many changes).
    double m_dRowHeight = 28;
    double m_dHeaderHeight = 30;
    double m_dDefaultColumnWidth = 110;
    int m_nResizing = -1; ///< position of the column being resized
    int m_nResizeOrigin = 0;
    int m_nDragging = -1; ///< row of the last drag-selection step; -1 when not dragging
    int m_nPressColumn = -1;

    const QColor* m_pBg = nullptr;
    const QColor* m_pAlternateBg = nullptr;
    const QColor* m_pHeaderBg = nullptr;
    const QColor* m_pHeaderText = nullptr;
    const QColor* m_pHeaderLine = nullptr;
    const QColor* m_pText = nullptr;
    const QColor* m_pGrid = nullptr;
    const QColor* m_pSelectedBg = nullptr;
    const QColor* m_pSelectedText = nullptr;
    const QColor* m_pCurrentBorder = nullptr;
    const QFont* m_pCellFont = nullptr;
    const QFont* m_pHeaderFont = nullptr;
    int m_nCurrentColumn = -1; ///< id of the column chosen by Left, Right or a click; -1 none
};

} // namespace WQ
