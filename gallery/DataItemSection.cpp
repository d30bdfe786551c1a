// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item pickers: clearing tables and their fields as a cascade, des-tables by key,
// clearing configurations and sub-configurations served by the host, and a custom list.

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CDataItemLineEdit.h>

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <boost/make_shared.hpp>

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

using zuvaluation::CDataItemLineEdit;

namespace {

// These ids come back as p1 in the choice events, where kTablePicker and kConfigPicker are matched
// to narrow the picker below them; load events are matched by the line edit's id instead.
enum PickerId {
    kTablePicker = 4101,
    kFieldPicker = 4102,
    kDesTablePicker = 4103,
    kConfigPicker = 4104,
    kSubConfigPicker = 4105,
    kCurrencyPicker = 4106,
};

boost::shared_ptr<se::CClearConfigMgr> clearMgr()
{
    return utils::CSingletonT<se::CConfigCenter>::instance()->getClearMgr();
}

/// Appends `count` generated fields, spread over the clearing tables, so that the pickers can
/// be tried on a large data set.
void generateFields(int count)
{
    const boost::shared_ptr<se::CClearConfigMgr> manager = clearMgr();
    if (!manager || count <= 0)
        return;
    se::CClearConfigMgr::List<hhservice::CClearTableConfig> tables;
    manager->getClearTable(tables);
    se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
    manager->getClearTableField(fields);
    // With no clearing table to spread the fields over, a substitute with id 1 fills in, which
    // also keeps the modulo below from dividing by zero. It stays in this local list and is not
    // given to the manager.
    if (tables.empty())
        tables.push_back(boost::make_shared<hhservice::CClearTableConfig>(1, "KZ_TABLE 扩展表"));
    long long id = 10000000;
    // Generated ids start above every existing one and at 10000000 or more: an existing id of
    // 12000000 makes 12000001 the first.
    for (const auto& field : fields)
        id = std::max<long long>(id, field->getId() + 1);
    fields.reserve(fields.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto& table = tables[static_cast<size_t>(i) % tables.size()];
        // The part of the display text before the first space is taken as the table's code, so
        // "KZ_TABLE 扩展表" gives KZ_TABLE.
        const QString tableCode =
            QString::fromStdString(table->getDisplayText()).section(' ', 0, 0);
        // The number fills %2 in both places: field 7 of KZ_TABLE becomes "KZ_TABLE.KZ000007
        // 扩展字段000007".
        const QString text =
            QStringLiteral("%1.KZ%2 扩展字段%2").arg(tableCode).arg(i, 6, 10, QLatin1Char('0'));
        fields.push_back(boost::make_shared<hhservice::CClearTableField>(id++, table->getId(),
                                                                         text.toStdString()));
    }
    manager->setClearTableFields(std::move(fields));
}

/// Runs `action` when the watched widget gets the focus, before the widget itself hears of it.
class FocusHook : public QObject
{
public:
    // The hook is a child of the watched widget and goes away with it. Whatever the action
    // captures must last as long.
    FocusHook(QWidget* watched, std::function<void()> action)
        : QObject(watched)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_action();
        // false lets the event go on to the widget; true would swallow it, and the edit would miss
        // its own focus handling.
        return false;
    }

private:
    std::function<void()> m_action;
};

/// Shows the picker's tool tip as code and name: the picker makes the code its line edit's tool
/// tip and leaves the rest to the host.
class CodeAndNameTip : public QObject
{
public:
    explicit CodeAndNameTip(CDataItemLineEdit* picker)
        : QObject(picker)
        , m_picker(picker)
    {
        // The tip event goes to the line edit, not to the picker around it, so the filter sits
        // there while the picker owns this object.
        picker->getLineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* edit = static_cast<QWidget*>(watched);
        const QString code = edit->toolTip();
        if (code.isEmpty())
            return false;
        // The name is added only while the tip equals the code the picker holds, since the current
        // item's name would not belong to another code. An empty name, or one equal to the code,
        // leaves the code alone in the tip.
        const QString name = code == m_picker->getItemCode() ? m_picker->getItemName() : QString();
        const QString text =
            name.isEmpty() || name == code ? code : QStringLiteral("%1  %2").arg(code, name);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, edit);
        // true ends the handling here; otherwise the widget would go on to show its plain tip, the
        // bare code, in place of this one.
        return true;
    }

private:
    CDataItemLineEdit* m_picker;
};

CDataItemLineEdit* makePicker(int id, int dataType, const char* note, QWidget* parent,
                              const QString& hint)
{
    auto* picker = new CDataItemLineEdit(id, dataType, note, parent, QString());
    picker->setObjectName(QString::fromUtf8(note));
    picker->setFixedSize(320, 28);
    picker->setFrame(true);
    picker->getLineEdit()->setEmptyHintText(hint);
    new CodeAndNameTip(picker);
    return picker;
}

/// A row of a picker group: title, picker and a line that shows what the picker holds.
QLabel* addRow(QGridLayout* grid, const QString& title, CDataItemLineEdit* picker)
{
    // An empty QGridLayout already counts one row, so the first picker lands in row 1 and row 0
    // stays free; the des-table group puts its key choice there.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(title), row, 0);
    grid->addWidget(picker, row, 1);
    auto* state = new QLabel;
    state->setStyleSheet("color: #6b7280;");
    state->setMinimumWidth(360);
    grid->addWidget(state, row, 2);
    return state;
}

void showState(CDataItemLineEdit* picker, QLabel* state)
{
    if (picker->getItemCode().isEmpty()) {
        state->setText(QStringLiteral("未选择"));
        return;
    }
    const QString name = picker->getItemName();
    // Code A1, name Foo and id 7 give "代码 A1 · Foo · ID 7". A name that is empty or repeats the
    // code is dropped, and an invalid item gets its mark at the end.
    state->setText(QStringLiteral("代码 %1%2 · ID %3%4")
                       .arg(picker->getItemCode(), name.isEmpty() || name == picker->getItemCode()
                                                       ? QString()
                                                       : QStringLiteral(" · ") + name)
                       .arg(picker->getItemId())
                       .arg(picker->isInValid() ? QStringLiteral(" · 无效") : QString()));
}

QGroupBox* group(const QString& title, const QString& explanation, QGridLayout*& grid)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    auto* text = new QLabel(explanation);
    text->setWordWrap(true);
    text->setStyleSheet("color: #6b7280;");
    layout->addWidget(text);
    // The new grid is returned through the reference parameter. The caller reuses one variable for
    // all groups, so the rows of a group must be added before the next call.
    grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(0, 72);
    layout->addLayout(grid);
    return box;
}

/// Hands `records` to a host-served picker when it asks for them (`isRecordRequest`), as the
/// host's service answers: queued, never inside the event that asked. The load event the
/// hand-in causes is a load done, and is not answered.
template <class Record>
void serveOnLoad(GalleryHost& host, CDataItemLineEdit* picker,
                 std::function<std::vector<boost::shared_ptr<Record>>()> fetch, const QString& what)
{
    QObject::connect(
        &host, &GalleryHost::eventDelivered, picker,
        [&host, picker, fetch, what](int id, int p1, int p2, const QString&, void*) {
            if (id != zuvaluation::Event::DataItemChanged || p1 != picker->getLineEdit()->id()
                || p2 != 0 || !picker->isRecordRequest())
                return;
            QTimer::singleShot(0, picker, [&host, picker, fetch, what] {
                const std::vector<boost::shared_ptr<Record>> records = fetch();
                const std::vector<hhservice::IDataPtr> datas(records.begin(), records.end());
                host.note(QStringLiteral("宿主回传 %1 条%2").arg(datas.size()).arg(what));
                picker->setRecords(datas);
            });
        });
}

} // namespace

QWidget* createDataItemSection(GalleryHost& host)
{
    generateFields(host.options().generatedFields);

    auto* section = new QWidget;
    section->setObjectName("dataItems");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* intro = new QLabel(QStringLiteral(
        "数据项选择：在输入框中键入代码、名称片段或拼音首字母，用 ↑ ↓ 选择、回车确认，或点击候选行；"
        "点击右侧箭头显示全部候选。确认的代码显示为通过色，不在候选中的代码会被清空。"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    QList<QPair<CDataItemLineEdit*, QLabel*>> states;
    QGridLayout* grid = nullptr;

    // Clearing tables and their fields.
    layout->addWidget(
        group(QStringLiteral("清算表与字段"),
              QStringLiteral(
                  "选定清算表后，字段只列出该表的字段（按表过滤）；清空清算表后恢复全部字段。"),
              grid));
    auto* tablePicker = makePicker(kTablePicker, zuvaluation::DataType::ClearTable, "清算表",
                                   section, QStringLiteral("清算表代码、名称或拼音首字母"));
    auto* fieldPicker =
        makePicker(kFieldPicker, zuvaluation::DataType::ClearTableField, "清算表字段", section,
                   QStringLiteral("字段代码、名称或拼音首字母"));
    states.append({tablePicker, addRow(grid, QStringLiteral("清算表"), tablePicker)});
    states.append({fieldPicker, addRow(grid, QStringLiteral("字段"), fieldPicker)});
    auto fieldOwner = std::make_shared<long long>(-1);
    auto narrowFields = [&host, tablePicker, fieldPicker, fieldOwner] {
        const long long table = tablePicker->getItemId();
        if (table == *fieldOwner)
            return;
        *fieldOwner = table;
        fieldPicker->clearItem();
        if (table == -1) {
            fieldPicker->setFilter(0LL, zuvaluation::FDT_None);
            fieldPicker->updateData();
        } else {
            fieldPicker->setFilter(table, zuvaluation::FDT_OwnerId);
        }
        host.note(QStringLiteral("字段按清算表 %1 过滤").arg(table));
    };
    new FocusHook(fieldPicker->getLineEdit(), narrowFields);

    // Des-tables narrowed by the key.
    layout->addWidget(group(
        QStringLiteral("目标表"),
        QStringLiteral("目标表按键值（所属清算配置的 ID）过滤；键值为空或 0 时列出全部。"), grid));
    auto* keyChoice = new QComboBox;
    keyChoice->setObjectName("desTableKey");
    keyChoice->addItem(QStringLiteral("全部（键值为空）"), QString());
    if (const auto manager = clearMgr()) {
        se::CClearConfigMgr::List<hhservice::CClearConfig> configs;
        manager->getClearConfig(configs);
        for (const auto& config : configs)
            keyChoice->addItem(
                QStringLiteral("%1 %2").arg(QString::fromStdString(config->getCode()),
                                            QString::fromStdString(config->getName())),
                QString::number(config->getId()));
    }
    grid->addWidget(new QLabel(QStringLiteral("键值")), 0, 0);
    grid->addWidget(keyChoice, 0, 1);
    auto* desPicker = makePicker(kDesTablePicker, zuvaluation::DataType::ClearDesTable, "目标表",
                                 section, QStringLiteral("目标表代码、名称或拼音首字母"));
    states.append({desPicker, addRow(grid, QStringLiteral("目标表"), desPicker)});
    QObject::connect(keyChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), desPicker,
                     [keyChoice, desPicker](int index) {
                         desPicker->setKey(keyChoice->itemData(index).toString());
                         desPicker->updateData();
                     });

    // Clearing configurations and sub-configurations, served by the host.
    layout->addWidget(
        group(QStringLiteral("清算配置与子配置"),
              QStringLiteral(
                  "清算配置由宿主在收到加载事件 %1 后回传；选定清算配置后，子配置只列出它的子配置。"
                  "清算配置开启了全拼：键入 yinhang、yinh 或 yhang 都能找到“银行间债券清算”。")
                  .arg(zuvaluation::Event::DataItemChanged),
              grid));
    auto* configPicker = makePicker(kConfigPicker, zuvaluation::DataType::ClearConfig, "清算配置",
                                    section, QStringLiteral("配置代码、名称、全拼或拼音首字母"));
    configPicker->setFullPinyin(true);
    auto* subPicker = makePicker(kSubConfigPicker, zuvaluation::DataType::ClearSubConfig,
                                 "清算子配置", section, QStringLiteral("先选择清算配置"));
    states.append({configPicker, addRow(grid, QStringLiteral("清算配置"), configPicker)});
    states.append({subPicker, addRow(grid, QStringLiteral("子配置"), subPicker)});
    serveOnLoad<hhservice::CClearConfig>(
        host, configPicker,
        [] {
            se::CClearConfigMgr::List<hhservice::CClearConfig> records;
            if (const auto manager = clearMgr())
                manager->getClearConfig(records);
            return records;
        },
        QStringLiteral("清算配置"));
    serveOnLoad<hhservice::CClearSubConfig>(
        host, subPicker,
        [] {
            se::CClearConfigMgr::List<hhservice::CClearSubConfig> records;
            if (const auto manager = clearMgr())
                manager->getClearSubConfig(records);
            return records;
        },
        QStringLiteral("清算子配置"));
    auto subOwner = std::make_shared<long long>(-2);
    auto narrowSubs = [configPicker, subPicker, subOwner] {
        const long long config = configPicker->getItemId();
        if (config == *subOwner)
            return;
        *subOwner = config;
        subPicker->clearItem();
        subPicker->setFilter(config, zuvaluation::FDT_OwnerId);
    };
    new FocusHook(subPicker->getLineEdit(), narrowSubs);

    // A custom list.
    layout->addWidget(group(QStringLiteral("自定义列表"),
                            QStringLiteral("宿主直接给出的文本列表（setCustomDatas），没有名称。"),
                            grid));
    auto* currencyPicker =
        makePicker(kCurrencyPicker, 9001, "币种", section, QStringLiteral("币种代码"));
    states.append({currencyPicker, addRow(grid, QStringLiteral("币种"), currencyPicker)});
    layout->addStretch(1);

    // Every event refreshes the lines; a choice of a table or configuration narrows the picker
    // below it.
    QObject::connect(
        &host, &GalleryHost::eventDelivered, section,
        [states, narrowFields, narrowSubs](int id, int p1, int p2, const QString&, void*) {
            if (id == zuvaluation::Event::DataItemChanged && p2 == 1 && p1 == kTablePicker)
                narrowFields();
            if (id == zuvaluation::Event::DataItemChanged && p2 == 1 && p1 == kConfigPicker)
                narrowSubs();
            // A cascade changes the picker below without an event of its own.
            for (const auto& entry : states)
                showState(entry.first, entry.second);
        });

    // The section's events reach the host only once the window has placed it.
    QTimer::singleShot(0, section,
                       [&host, states, tablePicker, fieldPicker, desPicker, configPicker, subPicker,
                        currencyPicker] {
                           tablePicker->updateData();
                           QElapsedTimer timer;
                           timer.start();
                           fieldPicker->updateData();
                           host.note(QStringLiteral("字段加载 %1 条，用时 %2 ms")
                                         .arg(fieldPicker->getAllItemDatas().size())
                                         .arg(timer.elapsed()));
                           desPicker->updateData();
                           configPicker->updateData();
                           subPicker->setFilter(-1LL, zuvaluation::FDT_OwnerId);
                           subPicker->updateData();
                           currencyPicker->setCustomDatas(
                               {"CNY", "USD", "HKD", "EUR", "JPY", "GBP", "AUD", "SGD", "CHF"});
                           currencyPicker->setItem(QStringLiteral("CNY"));
                           for (const auto& entry : states)
                               showState(entry.first, entry.second);
                       });
    return section;
}
