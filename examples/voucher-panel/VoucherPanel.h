// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/table/IBaseHpfTableData.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QStringList>
#include <QVector>

class QLabel;
namespace WQ {
class IBaseHpfTableModel;
}
namespace zuvaluation {
class CCodeEdit;
class CDataItemLineEdit;
class CIntegerEdit;
class CTitleToolWidget;
class CVStandardHpfTable;
} // namespace zuvaluation

/// A voucher entry panel: pick a clearing configuration, type an amount and a voucher code, add
/// the voucher to the table; query, check and delete vouchers. Every widget reports to this
/// one panel, and handleEvent is where the panel answers them.
class VoucherPanel : public WQ::CBaseWidget
{
public:
    explicit VoucherPanel(QWidget* parent = nullptr);

    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

    /// The line under the table: what the panel did last.
    QString status() const;
    /// The vouchers the table shows now.
    int shownCount() const;

    zuvaluation::CDataItemLineEdit* picker() const { return m_picker; }
    zuvaluation::CIntegerEdit* amountEdit() const { return m_amount; }
    zuvaluation::CCodeEdit* codeEdit() const { return m_code; }
    zuvaluation::CTitleToolWidget* toolBar() const { return m_toolBar; }
    zuvaluation::CVStandardHpfTable* table() const { return m_table; }

private:
    struct Voucher
    {
        QString code, configCode, configName, amount;
    };

    void addVoucher();
    void deleteChecked();
    void refill();
    void setStatus(const QString& text);

    zuvaluation::CTitleToolWidget* m_toolBar = nullptr;
    zuvaluation::CDataItemLineEdit* m_picker = nullptr;
    zuvaluation::CIntegerEdit* m_amount = nullptr;
    zuvaluation::CCodeEdit* m_code = nullptr;
    zuvaluation::CVStandardHpfTable* m_table = nullptr;
    WQ::IBaseHpfTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    QVector<Voucher> m_vouchers;
    QString m_filter;     // the tool bar's query text
    QString m_configCode; // the configuration chosen in the picker; empty for all
};
