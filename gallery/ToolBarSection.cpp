// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CTitleToolWidget.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using zuvaluation::CTitleToolWidget;
using zuvaluation::EToolFlag;

namespace {

// Builds the tool bar section: a CTitleToolWidget on top and, under it, check boxes for its
// buttons and radio buttons for one or two rows. A shared BarState holds the current bar, its
// flags and its layout, and the handlers work through it. A flag change is passed to the living
// bar, while a change of rows deletes it and makes another from the same state. Events delivered
// by the host drive the sort and save buttons.
struct FlagSwitch
{
    EToolFlag flag;
    const char* title;
};

// The order here is the order on screen: seven switches to a line, so the fourteen entries fill
// two lines.
const FlagSwitch kSwitches[] = {
    {zuvaluation::ToolQuery, "查询条件"},
    {zuvaluation::ToolAdd, "新增"},
    {zuvaluation::ToolCopy, "复制"},
    {zuvaluation::ToolModify, "修改"},
    {zuvaluation::ToolDelete, "删除"},
    {zuvaluation::ToolAudit, "审核"},
    {zuvaluation::ToolReverseAudit, "反审核"},
    {zuvaluation::ToolDataSource, "数据源配置"},
    {zuvaluation::ToolPrint, "打印"},
    {zuvaluation::ToolExport, "导出"},
    {zuvaluation::ToolSort, "排序"},
    {zuvaluation::ToolSave, "保存"},
    {zuvaluation::ToolLastVoucher, "上一张凭证"},
    {zuvaluation::ToolNextVoucher, "下一张凭证"},
};

const int kOneRowHeight = 40;
const int kTwoRowsHeight = 70;

/// What the section knows of the bar it shows; the bar is made anew when the rows change.
struct BarState
{
    QPointer<CTitleToolWidget> bar;
    QFlags<EToolFlag> flags = QFlags<EToolFlag>(QFlag(0x037F));
    bool twoRows = false;
    // Whether the sort button reads 取消排序; a new bar and a flag change both start again from false.
    bool sorted = false;
};

// The starting layout can come from the environment, so that `--screenshot` can picture
// either one: ZUV_GALLERY_TOOLBAR_ROWS=2 and ZUV_GALLERY_TOOLBAR_FLAGS=0x3fff (any C base).
void readStartSettings(BarState& state)
{
    if (qgetenv("ZUV_GALLERY_TOOLBAR_ROWS") == "2")
        state.twoRows = true;
    bool ok = false;
    // Base 0 lets the prefix choose the base: 0x3fff gives 16383. An unset, malformed or
    // overflowing value leaves ok false, and the default flags stay.
    const int flags = qEnvironmentVariable("ZUV_GALLERY_TOOLBAR_FLAGS").toInt(&ok, 0);
    if (ok)
        state.flags = QFlags<EToolFlag>(QFlag(flags));
}

QString describe(const BarState& state)
{
    return QStringLiteral("tool bar: flags 0x%1, %2")
        .arg(int(state.flags), 4, 16, QLatin1Char('0'))
        .arg(state.twoRows ? QStringLiteral("two rows") : QStringLiteral("one row"));
}

// Replaces the bar by one built from state, so twoRows and flags must be up to date before the
// call.
void makeBar(BarState& state, QVBoxLayout* layout, QWidget* section)
{
    // Deleting also takes the old bar out of the layout; on the first call the pointer is null and
    // delete does nothing.
    delete state.bar;
    state.bar = new CTitleToolWidget(section, !state.twoRows, state.flags);
    state.bar->setObjectName("titleToolBar");
    state.bar->setFixedHeight(state.twoRows ? kTwoRowsHeight : kOneRowHeight);
    state.bar->setFilterEmptyHintText(QStringLiteral("输入代码或名称"));
    state.sorted = false;
    layout->insertWidget(0, state.bar);
    // A child added to a parent already on screen stays hidden until it is shown.
    state.bar->show();
}

} // namespace

QWidget* createToolBarSection(GalleryHost& host)
{
    auto* section = new QWidget;
    section->setObjectName("toolBarSection");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Each handler below holds a copy of this pointer, so the state lives on after the function
    // returns.
    auto state = std::make_shared<BarState>();
    readStartSettings(*state);
    makeBar(*state, layout, section);

    auto* switches = new QWidget;
    switches->setObjectName("toolBarSwitches");
    auto* grid = new QGridLayout(switches);
    grid->setContentsMargins(10, 4, 10, 6);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("工具栏按钮：")), 0, 0);
    const int perLine = 7;
    int index = 0;
    for (const FlagSwitch& entry : kSwitches) {
        auto* box = new QCheckBox(QString::fromUtf8(entry.title));
        box->setObjectName(QStringLiteral("flag%1").arg(int(entry.flag), 4, 16, QLatin1Char('0')));
        // Set before connecting, so the starting state sends no signal and writes no note.
        box->setChecked(state->flags.testFlag(entry.flag));
        QObject::connect(box, &QCheckBox::toggled, section,
                         [state, flag = entry.flag, &host](bool checked) {
                             state->flags.setFlag(flag, checked);
                             state->bar->setFlag(state->flags);
                             state->sorted = false;
                             host.note(describe(*state));
                         });
        // Column 0 holds the caption, so index 6 lands in row 0, column 7 and index 7 in row 1,
        // column 1.
        grid->addWidget(box, index / perLine, 1 + index % perLine);
        ++index;
    }

    grid->addWidget(new QLabel(QStringLiteral("布局：")), 0, perLine + 1);
    auto* oneRow = new QRadioButton(QStringLiteral("一行"));
    oneRow->setObjectName("oneRow");
    auto* twoRows = new QRadioButton(QStringLiteral("两行"));
    twoRows->setObjectName("twoRows");
    auto* rows = new QButtonGroup(switches);
    rows->addButton(oneRow);
    rows->addButton(twoRows);
    (state->twoRows ? twoRows : oneRow)->setChecked(true);
    grid->addWidget(oneRow, 0, perLine + 2);
    grid->addWidget(twoRows, 1, perLine + 2);
    grid->setColumnStretch(perLine + 3, 1);
    // The two buttons exclude each other, so twoRows toggles whichever of them is chosen and this
    // one connection serves both directions.
    QObject::connect(twoRows, &QRadioButton::toggled, section,
                     [state, layout, section, &host](bool checked) {
                         state->twoRows = checked;
                         // The orientation is fixed when a bar is made.
                         makeBar(*state, layout, section);
                         host.note(describe(*state));
                     });
    layout->addWidget(switches);

    // A host's usual answers: sort toggles its button, modify offers save, save withdraws it.
    // None of these calls causes an event, so answering at once is safe.
    QObject::connect(&host, &GalleryHost::eventDelivered, section,
                     [state](int id, int, int, const QString&, void*) {
                         if (!state->bar)
                             return;
                         switch (id) {
                         case zuvaluation::Event::ToolSort:
                             // The label names the next action: the first sort event shows 取消排序,
                             // the second brings 排序 back.
                             state->sorted = !state->sorted;
                             state->bar->setText(zuvaluation::ToolSort,
                                                 state->sorted ? QStringLiteral("取消排序")
                                                               : QStringLiteral("排序"));
                             break;
                         case zuvaluation::Event::ToolModify:
                             // Only the bar changes here; state->flags keeps the setting of the
                             // switches, from which the next bar is made.
                             state->bar->setBtnShow(zuvaluation::ToolSave, true);
                             break;
                         case zuvaluation::Event::ToolSave:
                             state->bar->setBtnShow(zuvaluation::ToolSave, false);
                             break;
                         default:
                             break;
                         }
                     });
    return section;
}
