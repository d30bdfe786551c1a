// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/table/CStandardHpfTable.h>
#include <zuvaluation/platform/table/IBaseHpfTableData.h>

#include <QList>
#include <QString>

#include <memory>

namespace WQ {
class CBaseTableColumnCheckBoxDelegate;
class IBaseHpfTableModel;
} // namespace WQ

namespace zuvaluation {

/// The table of the client's list panels: the toolkit's standard high-performance table with a
/// check-box column in front (column 0, made by showCheck), a context-menu entry "复制选中行"
/// that copies the selected rows as tab-separated text (Ctrl+C does the same), Ctrl+A that
/// checks every record, and accessors for the records behind the table: all, checked, or the
/// ones the user picked.
///
/// The rows come from the host's model; the table stores no rows of its own. Clicks in the
/// check column arrive as events 33 (header box: check or uncheck all the rows shown), 47 (a
/// row's box) and 48 (the selection, which the checks follow; a right click that picks a row
/// for the menu is not one). A row checked alone (47 or 48 with the text "0") unchecks every
/// other record of the model, also those a host's row order hides, so that no handler acts
/// on a check the user cannot see; the header box acts on the rows shown only.
///
/// Checks are kept by record key: a key checked (or otherwise changed) stays so across
/// refills of the model, also through refills whose records do not carry it, and records with
/// that key that come later show it again. showCheck drops every kept state. Accessors give empty lists or null records when the model or the
/// check column is missing. The check column is missing again once it is no longer column 0's
/// delegate (a host that installs another delegate there, or none, deletes it); showCheck then
/// makes a new one.
class ZUVALUATION_EXPORT CVStandardHpfTable : public WQ::CStandardHpfTable
{
    Q_OBJECT
public:
    /// Builds the table with every context-menu entry, checks following the selection, a
    /// scroll step of 20 pixels and the panel tables' header height.
    CVStandardHpfTable(int id, QWidget* parent);
    /// The constructor of a form (Qt Designer, uic): id 0.
    explicit CVStandardHpfTable(QWidget* parent = nullptr)
        : CVStandardHpfTable(0, parent)
    {
    }
    ~CVStandardHpfTable() override;

    /// Shows `model` (not owned). A null model is ignored and the previous one stays.
    void setDataModel(WQ::IBaseHpfTableModel* model) override;
    /// Column 0, where showCheck puts the check column: always [0].
    virtual QList<int> getInvalidCols();
    /// The model columns whose type is int, long long or double (2, 4, 6), ascending; empty
    /// without a model.
    virtual QList<int> getNumberCols();
    /// No column carries a product id here: always -1.
    virtual qint64 getProdIdByColumnID(int columnId);

    /// Creates the check column once, then unchecks, enables and shows every record's box and
    /// drops the states kept for keys that no record carries now.
    void showCheck();
    /// The check column; null until showCheck has run, and null again once column 0 has
    /// another delegate or none.
    WQ::CBaseTableColumnCheckBoxDelegate* getCheckDelegate();
    /// The record of every row, in the table's row order, null entries included; empty without
    /// a model or without the check column.
    const QList<boost::shared_ptr<WQ::IBaseHpfTableData>> getAllDatas();
    /// The checked non-null records in the model's order; empty without a model or without
    /// the check column.
    const QList<boost::shared_ptr<WQ::IBaseHpfTableData>> getCheckedDatas();
    /// The first checked record; when nothing is checked (or there is no check column) the
    /// record of the selected row. Null without a model or when neither exists.
    boost::shared_ptr<WQ::IBaseHpfTableData> getSelectData();
    /// The checked records; when nothing is checked (or there is no check column) the record
    /// of the selected row alone. Empty without a model or when neither exists.
    const QList<boost::shared_ptr<WQ::IBaseHpfTableData>> getSelectDatas();
    /// Checks exactly the records whose text in model column `column` equals one of `values`
    /// and unchecks the others (every box enabled and shown). Nothing without a model or
    /// without the check column.
    void setDatasChecked(QList<QString>& values, int column);

protected Q_SLOTS:
    /// Copies the selected rows to the clipboard: visible columns in display order, cells
    /// separated by tabs, every row ended by a line feed (text/plain). Beside it, the same
    /// cells as an HTML table (text/html) whose cells spreadsheets take as text, as shown
    /// (leading zeros, formulas, exponents and dates stay as they are), escaped so that no
    /// markup of a cell reaches the consumer; very large copies offer the plain text alone.
    /// The argument is ignored.
    void onCopySelectDataTriggered(bool);

protected:
    /// After the toolkit's own handling: Ctrl+A (Ctrl alone) checks every record of the model;
    /// the copy key (Ctrl+C) with rows selected copies them as "复制选中行" does, and with no
    /// row selected leaves the clipboard alone.
    void keyPressEvent(QKeyEvent* event) override;
    /// Events 33, 47 and 48 of the check column; every other id goes to the toolkit table.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

private:
    WQ::IBaseHpfTableModel* liveModel() const;
    WQ::CBaseTableColumnCheckBoxDelegate* liveCheckDelegate() const;
    void setShownRecords(bool checked);
    void toggleOne(int row);
    void checkOne(int row);

    WQ::IBaseHpfTableModel* m_pModel = nullptr;
    WQ::CBaseTableColumnCheckBoxDelegate* m_pCheckDelegate = nullptr;
    bool m_bAllChecked = false;
    std::weak_ptr<const void> m_checkGuard; ///< expires when the toolkit deletes the check column
};

} // namespace zuvaluation
