// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table: clearing records with the check column, buttons that read the checked
// and selected records into the event log, copy from the context menu, and a switch to a
// large generated table.

#include "ClearingRecords.h"
#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/core/WQString.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <boost/make_shared.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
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
    // May be left empty; handleEvent tests it before the call.
    std::function<void(int id, int p2, const QString& text)> onCheckEvent;

protected:
    // Runs the base class first, so the table has handled the event by the time the callback reads
    // the checked count. The base result is returned unchanged; the callback can observe the event
    // but not alter its outcome.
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

// Generates all rows as a single chunk with an empty progress callback, which suits small counts
// such as the 48 sample rows. Larger counts go through generateWithProgress.
void fillRecords(WQ::IBaseHpfTableModel& model, int count)
{
    std::vector<DataPtr> datas;
    generateClearingRecords(count, count, {}, datas);
    model.setColumns(clearingRecordColumns(), clearingRecordColumnTypes());
    model.setDatas(std::move(datas));
}

/// Generates `count` records in chunks under a progress dialog that keeps the window painting
/// and can be cancelled (the table then keeps its rows); logs how long each step took.
void generateWithProgress(GalleryHost& host, WQ::IBaseHpfTableModel& model, QWidget* parent,
                          int count)
{
    // The chunk size sets how often progress is reported and a cancel can take effect: 1,000,000
    // rows make 50 chunks. Smaller chunks react faster but spend more time in the event loop.
    constexpr int kChunk = 20000;
    QProgressDialog dialog(QStringLiteral("正在生成 %L1 行清算记录…").arg(count),
                           QStringLiteral("取消"), 0, count, parent);
    dialog.setObjectName("generateProgress");
    dialog.setWindowTitle(QStringLiteral("生成清算记录"));
    dialog.setWindowModality(Qt::WindowModal);
    // The dialog appears only if the work is expected to last longer than this delay, so short
    // runs do not flash a window.
    dialog.setMinimumDuration(host.options().progressDelayMs);
    QElapsedTimer timer;
    timer.start();
    std::vector<DataPtr> datas;
    // A window-modal dialog's setValue lets the event loop paint and take the cancel click.
    const bool done = generateClearingRecords(
        count, kChunk,
        [&dialog](int rows) {
            // Reaching the maximum would make QProgressDialog reset and close itself, but it is
            // still needed for the loading step. The last report is therefore held one short:
            // 999,999 for 1,000,000 rows.
            dialog.setValue(rows == dialog.maximum() ? rows - 1 : rows);
            return !dialog.wasCanceled();
        },
        datas);
    // Returns the generation time and restarts the clock, so the elapsed time read at the end
    // covers just the loading step.
    const qint64 generated = timer.restart();
    // On cancel the rows generated so far are dropped with the local vector. The model has not
    // been touched yet, so the table keeps its previous columns and rows.
    if (!done) {
        host.note(
            QStringLiteral("生成清算记录已取消：%L1 行后，%2 ms").arg(datas.size()).arg(generated));
        return;
    }
    dialog.setLabelText(QStringLiteral("正在载入表格…"));
    // Loading cannot be interrupted, so the button goes away. The event loop then runs once to
    // paint the new label before setDatas blocks, with user input excluded so that no click is
    // handled in between.
    dialog.setCancelButton(nullptr);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    model.setColumns(clearingRecordColumns(), clearingRecordColumnTypes());
    model.setDatas(std::move(datas));
    // Now the maximum is reached on purpose, which closes the dialog.
    dialog.setValue(count);
    host.note(QStringLiteral("生成 %L1 行清算记录：生成 %2 ms，载入表格 %3 ms")
                  .arg(count)
                  .arg(generated)
                  .arg(timer.elapsed()));
}

// The clearing table fields of the configuration center, one row each.
int fillConfigFields(WQ::IBaseHpfTableModel& model)
{
    // Replaces the model's contents with one row per configured field and returns the number of
    // rows, which can be lower than the number of fields received because null entries are
    // skipped.
    std::vector<boost::shared_ptr<hhservice::CClearTableField>> fields;
    utils::CSingletonT<se::CConfigCenter>::instance()->getClearMgr()->getClearTableField(fields);
    // The four headers, the four type numbers and the four texts of each row below must stay in
    // step. Column 0 is blank in both header and rows, and the id sits in column 1, which is the
    // column that describe and the check button read.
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
    // Taken before the move, after which the vector's size can no longer be relied on.
    const int count = int(datas.size());
    model.setDatas(std::move(datas));
    return count;
}

// Lists the column 1 text of at most six records, so a large selection does not flood the log. For
// 8 records the result is the count 8, six codes and an ellipsis; a null record appears as a
// placeholder.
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

// Builds the table, its button bar and a status line. The handlers capture raw pointers to widgets
// and the model, which all live under the section, while the host is captured by reference and
// must outlive it.
QWidget* createTableSection(GalleryHost& host)
{
    auto* section = new QWidget;
    section->setObjectName("table");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);

    auto* model = new WQ::IBaseHpfTableModel(section);
    // The model is filled before the table receives it, and the check column is shown after that.
    // The load lambda below keeps the same order of data first, then showCheck.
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
    // The range must be set before the value: a spin box starts with a maximum of 99 and would cut
    // 1,000,000 down to that.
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
    // Reads the counts from the table each time instead of keeping its own. The lambda holds only
    // two pointers, so the handlers below can copy it freely. Without a check delegate the checked
    // count is shown as 0.
    auto refresh = [table, status] {
        status->setText(
            QStringLiteral(
                "共 %1 行，已勾选 %2 条，选中 %3 行。右键菜单或 Ctrl+C 复制选中行；Ctrl+A 勾选全部。")
                .arg(table->rowCount())
                .arg(table->getCheckDelegate() ? table->getCheckDelegate()->checkedCount() : 0)
                .arg(table->selectedCount()));
    };
    // No event has arrived yet, so the first status text is set directly.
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
        // The single record can be null, for instance when no row is selected, so it is tested
        // before its text is read.
        const DataPtr one = table->getSelectData();
        host.note(QStringLiteral("getSelectData：%1；getSelectDatas：%2")
                      .arg(one ? one->columnText(1) : QStringLiteral("(空)"),
                           describe(table->getSelectDatas())));
    });
    QObject::connect(checkSome, &QPushButton::clicked, section, [model, table, refresh] {
        // Rows are identified by their column 1 text, not by position. The null test covers tables
        // with fewer than two rows; the list is then simply shorter.
        QList<QString> values;
        for (int i = 0; i < 2; ++i) {
            if (const DataPtr d = model->getData(i))
                values << d->columnText(1);
        }
        table->setDatasChecked(values, 1);
        refresh();
    });
    // Loads whatever source is chosen at the time of the call. A cancelled generation leaves the
    // old rows in place, and showCheck and refresh still run, so the status line matches the table
    // in either case.
    auto load = [&host, model, table, section, source, rows, refresh] {
        switch (source->currentIndex()) {
        case 1:
            host.note(QStringLiteral("配置中心的清算表字段：%1 条").arg(fillConfigFields(*model)));
            break;
        case 2:
            generateWithProgress(host, *model, section->window(), rows->value());
            break;
        default:
            fillRecords(*model, 48);
            break;
        }
        table->showCheck();
        refresh();
    };
    // Choosing the generated source only enables the row count and the button, since generating
    // can take long and the user should set the count first. The other two sources load at once.
    QObject::connect(source, QOverload<int>::of(&QComboBox::currentIndexChanged), section,
                     [rows, generate, load](int index) {
                         rows->setEnabled(index == 2);
                         generate->setEnabled(index == 2);
                         if (index != 2)
                             load();
                     });
    QObject::connect(generate, &QPushButton::clicked, section, load);
    // The combo box already had its first entry current before the handler was connected, so the
    // disabled state that goes with index 0 is set here by hand.
    rows->setEnabled(false);
    generate->setEnabled(false);
    return section;
}
