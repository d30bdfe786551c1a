// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "VoucherPanel.h"

#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CTitleToolWidget.h>
#include <zuvaluation/CVStandardHpfTable.h>
#include <zuvaluation/Protocol.h>

#include <zuvaluation/platform/config/Records.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <boost/make_shared.hpp>

#include <QFormLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSet>
#include <QVBoxLayout>

#include <vector>

namespace {
// Widget ids: p1 of the events each widget sends.
enum WidgetId { kPickerId = 11, kAmountId = 12, kCodeId = 13, kTableId = 14 };
// Model column 0 is where the table puts its check column.
enum Column { kCheckColumn, kCodeColumn, kConfigColumn, kAmountColumn };
} // namespace

using namespace zuvaluation;

VoucherPanel::VoucherPanel(QWidget* parent)
    : WQ::CBaseWidget(QStringLiteral("VoucherPanel"), true, parent)
{
    // The bar's flags choose its buttons; each click arrives here as an event.
    m_toolBar = new CTitleToolWidget(this, true, ToolQuery | ToolAdd | ToolDelete);
    m_toolBar->setFilterEmptyHintText(QStringLiteral("凭证号或清算配置"));

    // Clearing configurations are served by the host: the picker takes them by name.
    m_picker = new CDataItemLineEdit(kPickerId, DataType::ClearConfig, "", this, QString());
    const std::vector<hhservice::IDataPtr> configs = {
        boost::make_shared<hhservice::CClearConfig>(1, "QS01", "股票清算"),
        boost::make_shared<hhservice::CClearConfig>(2, "QS02", "债券清算"),
        boost::make_shared<hhservice::CClearConfig>(3, "QS03", "基金清算"),
    };
    m_picker->setRecords(configs);

    m_amount = new CIntegerEdit(kAmountId, this, false);
    m_amount->setMaxNum(100000000);
    m_amount->setMinNum(1);
    m_code = new CCodeEdit(kCodeId, this, false);
    m_code->init(QStringLiteral("PZ"));

    m_model = new WQ::IBaseHpfTableModel(this);
    m_model->setColumns(
        {QString(), QStringLiteral("凭证号"), QStringLiteral("清算配置"), QStringLiteral("金额")},
        {QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::LongLong});
    m_table = new CVStandardHpfTable(kTableId, this);
    m_table->setDataModel(m_model);
    m_table->showCheck();
    m_table->setColumnWidth(kCodeColumn, 200);

    m_status = new QLabel(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("清算配置"), m_picker);
    form->addRow(QStringLiteral("金额"), m_amount);
    form->addRow(QStringLiteral("凭证号"), m_code);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_toolBar);
    layout->addLayout(form);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);

    m_vouchers = {
        {QStringLiteral("PZ_20240105_34205"), "QS01", QStringLiteral("股票清算"), "1200000"},
        {QStringLiteral("PZ_20240105_35110"), "QS02", QStringLiteral("债券清算"), "86500"}};
    refill();
    setStatus(QStringLiteral("选择清算配置，输入金额和凭证号，点击“新增”"));
}

bool VoucherPanel::handleEvent(int id, int p1, int p2, QString text, void*)
{
    switch (id) {
    case Event::ToolQuery: // the query button or Return in the filter box
        m_filter = text.trimmed();
        refill();
        setStatus(QStringLiteral("查询“%1”：%2 张凭证").arg(m_filter).arg(shownCount()));
        return true;
    case Event::ToolAdd:
        addVoucher();
        return true;
    case Event::ToolDelete:
        deleteChecked();
        return true;
    case Event::DataItemChanged:
        // p2 = 0: the configurations are in place; p2 = 1: the user chose one from the list
        // (text = its code) or typed one the picker refused (the picker is then empty).
        if (p1 == kPickerId && p2 == 1) {
            m_configCode = m_picker->getItemCode();
            refill();
            setStatus(
                m_configCode.isEmpty()
                    ? QStringLiteral("没有清算配置“%1”").arg(text)
                    : QStringLiteral("清算配置 %1 %2").arg(m_configCode, m_picker->getItemName()));
        }
        return true;
    case Event::DataItemEmptied:
        m_configCode.clear();
        refill();
        return true;
    default:
        return WQ::CBaseWidget::handleEvent(id, p1, p2, text, nullptr);
    }
}

void VoucherPanel::addVoucher()
{
    // Each check leaves its Chinese message; the first that fails is shown.
    if (m_picker->isInValid())
        return setStatus(QStringLiteral("请选择清算配置"));
    if (m_amount->checkErrors())
        return setStatus(QStringLiteral("金额：") + m_amount->getError());
    if (m_code->checkErrors())
        return setStatus(QStringLiteral("凭证号：") + m_code->getError());
    m_vouchers.append(
        {m_code->getText(), m_picker->getItemCode(), m_picker->getItemName(), m_amount->getText()});
    refill();
    setStatus(QStringLiteral("已新增凭证 %1").arg(m_code->getText()));
    m_code->init(QStringLiteral("PZ")); // propose the next code
    m_amount->setText(QString());
}

void VoucherPanel::deleteChecked()
{
    // The table's records are the model's; their key is the voucher code.
    QSet<QString> codes;
    for (const WQ::IBaseHpfTableDataPtr& record : m_table->getCheckedDatas())
        codes.insert(record->keyText());
    if (codes.isEmpty())
        return setStatus(QStringLiteral("请先勾选要删除的凭证"));
    const int before = m_vouchers.size();
    m_vouchers.erase(std::remove_if(m_vouchers.begin(), m_vouchers.end(),
                                    [&](const Voucher& v) { return codes.contains(v.code); }),
                     m_vouchers.end());
    refill();
    setStatus(QStringLiteral("已删除 %1 张凭证").arg(before - m_vouchers.size()));
}

void VoucherPanel::refill()
{
    QList<WQ::IBaseHpfTableDataPtr> records;
    for (const Voucher& v : qAsConst(m_vouchers)) {
        if (!m_configCode.isEmpty() && v.configCode != m_configCode)
            continue;
        if (!m_filter.isEmpty() && !v.code.contains(m_filter) && !v.configName.contains(m_filter))
            continue;
        const QString amount = m_amount->numberToThousands(v.amount, 0);
        records.append(boost::make_shared<WQ::CHpfTextTableData>(
            v.code, QStringList{QString(), v.code, v.configCode + ' ' + v.configName, amount}));
    }
    m_model->setDatas(records);
    m_table->showCheck(); // every new record starts unchecked with its box shown
}

QString VoucherPanel::status() const
{
    return m_status->text();
}

int VoucherPanel::shownCount() const
{
    return m_model->dataCount();
}

void VoucherPanel::setStatus(const QString& text)
{
    m_status->setText(text);
}
