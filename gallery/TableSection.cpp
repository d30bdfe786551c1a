// The standard table: clearing records with the check column, buttons that read the checked
// and selected records into the event log, copy from the context menu, and a switch to a
// large generated table.

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/core/WQString.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <boost/make_shared.hpp>

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

namespace {

using DataPtr = WQ::IBaseHpfTableDataPtr;

// The table as a host panel uses it, telling the gallery about the check column's events.
class GalleryTable : public zuvaluation::CVStandardHpfTable
{
public:
    GalleryTable(int id, QWidget* parent)
        : zuvaluation::CVStandardHpfTable(id, parent)
    {
    }
    std::function<void(int id, int p2, const QString& text)> onCheckEvent;

protected:
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override
    {
        const bool result = zuvaluation::CVStandardHpfTable::handleEvent(id, p1, p2, text, data);
        if ((id == WQ::Event::TableCheckAll || id == WQ::Event::TableCheckRow
             || id == WQ::Event::TableCheckSelection)
            && onCheckEvent)
            onCheckEvent(id, p2, text);
        return result;
    }
};

struct Security
{
    const char* code;
    const char* name;
    const char* market;
};

const Security kSecurities[] = {
    {"600000", "浦发银行", "沪市"}, {"600004", "白云机场", "沪市"}, {"600006", "东风汽车", "沪市"},
    {"600007", "中国国贸", "沪市"}, {"600008", "首创环保", "沪市"}, {"600009", "上海机场", "沪市"},
    {"600010", "包钢股份", "沪市"}, {"600011", "华能国际", "沪市"}, {"600012", "皖通高速", "沪市"},
    {"600015", "华夏银行", "沪市"}, {"000001", "平安银行", "深市"}, {"000002", "万科A", "深市"},
    {"000063", "中兴通讯", "深市"}, {"000333", "美的集团", "深市"}, {"000651", "格力电器", "深市"},
    {"000858", "五粮液", "深市"},
};
const char* const kKinds[] = {"买入", "卖出", "红利入账", "新股申购", "配股缴款"};
const char* const kStates[] = {"已清算", "待清算", "已清算", "清算失败", "已清算"};

QStringList recordColumns()
{
    return {QString(),
            QStringLiteral("清算编号"),
            QStringLiteral("证券代码"),
            QStringLiteral("证券名称"),
            QStringLiteral("市场"),
            QStringLiteral("业务类型"),
            QStringLiteral("成交数量"),
            QStringLiteral("成交价格"),
            QStringLiteral("清算金额"),
            QStringLiteral("清算状态"),
            QStringLiteral("备注")};
}

// The record `i` of a clearing day; notes appear on a few records only.
DataPtr clearingRecord(int i)
{
    const Security& s = kSecurities[i % 16];
    const int quantity = 100 * (1 + (i * 37) % 300);
    const int cents = 500 + (i * 7919) % 9500;
    const long long amount = static_cast<long long>(quantity) * cents;
    const QString code = QStringLiteral("QS20240315%1").arg(i + 1, 7, 10, QLatin1Char('0'));
    QString note;
    if (i % 23 == 4)
        note = QStringLiteral("分两次\n交收");
    else if (i % 17 == 2)
        note = QStringLiteral("\"补\"录");
    else if (i % 11 == 7)
        note = QStringLiteral("人工复核");
    const QStringList cells{
        QString(),
        code,
        QString::fromUtf8(s.code),
        QString::fromUtf8(s.name),
        QString::fromUtf8(s.market),
        QString::fromUtf8(kKinds[i % 5]),
        QString::number(quantity),
        QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')),
        QStringLiteral("%1.%2").arg(amount / 100).arg(amount % 100, 2, 10, QLatin1Char('0')),
        QString::fromUtf8(kStates[(i / 3) % 5]),
        note};
    return boost::make_shared<WQ::CHpfTextTableData>(code, cells);
}

void fillRecords(WQ::IBaseHpfTableModel& model, int count)
{
    model.setColumns(recordColumns(), {10, 10, 10, 10, 10, 10, 2, 6, 6, 10, 10});
    std::vector<DataPtr> datas;
    datas.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        datas.push_back(clearingRecord(i));
    model.setDatas(std::move(datas));
}

// The clearing table fields of the configuration center, one row each.
int fillConfigFields(WQ::IBaseHpfTableModel& model)
{
    std::vector<boost::shared_ptr<hhservice::CClearTableField>> fields;
    utils::CSingletonT<se::CConfigCenter>::instance()->getClearMgr()->getClearTableField(fields);
    model.setColumns({QString(), QStringLiteral("字段标识"), QStringLiteral("所属清算表"),
                      QStringLiteral("字段名称")},
                     {10, 4, 4, 10});
    std::vector<DataPtr> datas;
    for (const auto& field : fields) {
        if (!field)
            continue;
        const QString id = QString::number(field->getId());
        datas.push_back(boost::make_shared<WQ::CHpfTextTableData>(
            id, QStringList{QString(), id, QString::number(field->getTableId()),
                            WQ::sToQs(field->getDisplayText())}));
    }
    const int count = int(datas.size());
    model.setDatas(std::move(datas));
    return count;
}

QString describe(const QList<DataPtr>& records)
{
    QStringList codes;
    for (int i = 0; i < records.size() && i < 6; ++i)
        codes << (records.at(i) ? records.at(i)->columnText(1) : QStringLiteral("(空)"));
    if (records.size() > 6)
        codes << QStringLiteral("…");
    return QStringLiteral("%1 条：%2").arg(records.size()).arg(codes.join(QStringLiteral("，")));
}

} // namespace

QWidget* createTableSection(GalleryHost& host)
{
    auto* section = new QWidget;
    section->setObjectName("table");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);

    auto* model = new WQ::IBaseHpfTableModel(section);
    fillRecords(*model, 48);
    auto* table = new GalleryTable(2001, section);
    table->setObjectName("standardTable");
    table->setDataModel(model);
    table->showCheck();
    table->setColumnWidth(1, 170);
    table->setColumnWidth(3, 90);
    table->setColumnWidth(4, 60);
    table->setColumnWidth(9, 80);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    auto* readChecked = new QPushButton(QStringLiteral("读取勾选记录"));
    auto* readSelected = new QPushButton(QStringLiteral("读取选中记录"));
    auto* checkSome = new QPushButton(QStringLiteral("勾选前两条"));
    auto* source = new QComboBox;
    source->setObjectName("tableSource");
    source->addItems({QStringLiteral("清算记录（示例）"), QStringLiteral("配置中心：清算表字段"),
                      QStringLiteral("生成的清算记录")});
    auto* rows = new QSpinBox;
    rows->setObjectName("generatedRows");
    rows->setRange(1, 5000000);
    rows->setSingleStep(100000);
    rows->setGroupSeparatorShown(true);
    rows->setValue(1000000);
    rows->setSuffix(QStringLiteral(" 行"));
    auto* generate = new QPushButton(QStringLiteral("生成"));
    generate->setObjectName("generateRows");
    bar->addWidget(readChecked);
    bar->addWidget(readSelected);
    bar->addWidget(checkSome);
    bar->addStretch(1);
    bar->addWidget(new QLabel(QStringLiteral("数据")));
    bar->addWidget(source);
    bar->addWidget(rows);
    bar->addWidget(generate);
    layout->addLayout(bar);
    layout->addWidget(table, 1);

    auto* status = new QLabel;
    status->setObjectName("tableStatus");
    layout->addWidget(status);
    auto refresh = [table, status] {
        status->setText(
            QStringLiteral(
                "共 %1 行，已勾选 %2 条，选中 %3 行。右键可复制选中行；Ctrl+A 勾选全部。")
                .arg(table->rowCount())
                .arg(table->getCheckDelegate() ? table->getCheckDelegate()->checkedCount() : 0)
                .arg(table->selectedCount()));
    };
    refresh();

    table->onCheckEvent = [&host, refresh](int id, int p2, const QString& text) {
        host.note(
            QStringLiteral("表格勾选列事件 %1：p2 = %2，text = %3").arg(id).arg(p2).arg(text));
        refresh();
    };
    QObject::connect(table, &WQ::IBaseTable::sigSelectionChanged, section, refresh);
    QObject::connect(readChecked, &QPushButton::clicked, section, [&host, table] {
        host.note(QStringLiteral("getCheckedDatas：") + describe(table->getCheckedDatas()));
    });
    QObject::connect(readSelected, &QPushButton::clicked, section, [&host, table] {
        const DataPtr one = table->getSelectData();
        host.note(QStringLiteral("getSelectData：%1；getSelectDatas：%2")
                      .arg(one ? one->columnText(1) : QStringLiteral("(空)"),
                           describe(table->getSelectDatas())));
    });
    QObject::connect(checkSome, &QPushButton::clicked, section, [model, table, refresh] {
        QList<QString> values;
        for (int i = 0; i < 2; ++i) {
            if (const DataPtr d = model->getData(i))
                values << d->columnText(1);
        }
        table->setDatasChecked(values, 1);
        refresh();
    });
    auto load = [&host, model, table, source, rows, refresh] {
        QElapsedTimer timer;
        timer.start();
        switch (source->currentIndex()) {
        case 1:
            host.note(QStringLiteral("配置中心的清算表字段：%1 条").arg(fillConfigFields(*model)));
            break;
        case 2:
            fillRecords(*model, rows->value());
            host.note(QStringLiteral("生成 %1 行清算记录：%2 ms")
                          .arg(rows->value())
                          .arg(timer.elapsed()));
            break;
        default:
            fillRecords(*model, 48);
            break;
        }
        table->showCheck();
        refresh();
    };
    QObject::connect(source, QOverload<int>::of(&QComboBox::currentIndexChanged), section,
                     [rows, generate, load](int index) {
                         rows->setEnabled(index == 2);
                         generate->setEnabled(index == 2);
                         if (index != 2)
                             load();
                     });
    QObject::connect(generate, &QPushButton::clicked, section, load);
    rows->setEnabled(false);
    generate->setEnabled(false);
    return section;
}
