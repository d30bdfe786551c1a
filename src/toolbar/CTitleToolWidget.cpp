// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CTitleToolWidget.h>

#include <zuvaluation/platform/core/WQTypes.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>
#include <zuvaluation/platform/widgets/CSimpleTextWidget.h>
#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <QPainter>

namespace zuvaluation {

namespace {

/// One operation button of the bar.
struct ToolButtonSpec
{
    // Decides whether the button is built at all, and is its key in m_btnMap.
    EToolFlag flag;
    // Comes back as p1 of the click event. From 203 on, the host's event number is computed from
    // it, so a changed id changes the event the host receives.
    int id;
    const char* imageKey;
    // Kept as the untranslated source text, since a static table is filled before a translator may
    // be installed; addButtons translates it for each build.
    const char* text;
    // The add button takes kAddWidthTwoRows instead when the bar has two rows.
    int width;
    int height; ///< 0: the toolkit's own height
    const char* objectName;
};

// In ascending flag order, which is the order on the bar.
const ToolButtonSpec kButtons[] = {
    {ToolAdd, 202, "img_tool_add_icon", QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "新增"),
     60, 24, "btnAdd"},
    {ToolCopy, 203, "img_tool_btn_copy", QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "复制"),
     60, 24, "btnCopy"},
    {ToolModify, 204, "img_tool_btn_modifi",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "修改"), 60, 24, "btnModify"},
    {ToolDelete, 205, "img_tool_btn_delete",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "删除"), 60, 24, "btnDelete"},
    {ToolAudit, 206, "img_tool_btn_audit",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "审核"), 60, 24, "btnAudit"},
    {ToolReverseAudit, 207, "img_tool_btn_reverse_audit",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "反审核"), 70, 24, "btnReverseAudit"},
    {ToolDataSource, 208, "img_tool_btn_data_souce",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "数据源配置"), 85, 24, "btnDataSource"},
    {ToolPrint, 209, "img_tool_btn_print",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "打印"), 60, 24, "btnPrint"},
    {ToolExport, 210, "img_tool_btn_export",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "导出"), 60, 24, "btnExport"},
    {ToolSort, 211, "img_tool_btn_sort", QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "排序"),
     60, 24, "btnSort"},
    {ToolSave, 212, "img_tool_btn_save", QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "保存"),
     60, 24, "btnSave"},
    {ToolLastVoucher, 213, "img_tool_btn_last",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "上一张凭证"), 85, 0, "btnLastVoucher"},
    {ToolNextVoucher, 214, "img_tool_btn_next",
     QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "下一张凭证"), 85, 0, "btnNextVoucher"},
};

const int kAddWidthTwoRows = 65;
const int kButtonHeight = 24;
// Marked with the class's own context, so that tr() in setText finds its translation.
const char* const kCancelSortText = QT_TRANSLATE_NOOP("zuvaluation::CTitleToolWidget", "取消排序");

void setTitleToolTextColors(WQ::CPushButton* button)
{
    button->setTextColorKey("clr_title_tool_btn_normal_text", "clr_title_tool_btn_hover_text",
                            "clr_title_tool_btn_press_text", "clr_title_tool_btn_disable_text");
}

} // namespace

// createUi must come first: updateEnable fills the list it makes and returns at once without one.
CTitleToolWidget::CTitleToolWidget(QWidget* parent, bool horizontal, QFlags<EToolFlag> flags)
    : WQ::CBaseWidget("CTitleToolWidget", false, parent)
    , m_flags(flags)
    , m_bHorizontal(horizontal)
{
    createUi();
    updateEnable();
}

CTitleToolWidget::~CTitleToolWidget()
{
    // The buttons belong to their rows; only the map's pointers go.
    m_btnMap.clear();
}

QFlags<EToolFlag> CTitleToolWidget::flag() const
{
    return m_flags;
}

// Rebuilds every control, even for unchanged flags. What was set on the old ones (button texts,
// shown or enabled states, the filter's text and hint) is lost and must be set again by the
// caller.
void CTitleToolWidget::setFlag(QFlags<EToolFlag> flags)
{
    m_flags = flags;
    updateEnable();
}

// Does nothing for a button that the current flags leave out. The tip follows the text, as a
// narrow button may clip it.
void CTitleToolWidget::setText(EToolFlag flag, QString text)
{
    WQ::CPushButton* button = m_btnMap.value(flag, nullptr);
    if (!button)
        return;
    button->setText(text);
    button->setToolTip(text);
    // The sort button switches between two texts of different length. The longer one is recognised
    // both as source text and translated, since a caller may pass either, and gets 70 pixels; any
    // other text gets 60.
    if (flag == ToolSort)
        button->setFixedWidth(
            text == QString::fromUtf8(kCancelSortText) || text == tr(kCancelSortText) ? 70 : 60);
}

// Also the way to bring up the save button, which each build leaves hidden.
void CTitleToolWidget::setBtnShow(EToolFlag flag, bool show)
{
    if (WQ::CPushButton* button = m_btnMap.value(flag, nullptr))
        button->setVisible(show);
}

// Without ToolQuery there is no filter box, and the text is dropped, not kept for a later build.
void CTitleToolWidget::setFilterText(QString text)
{
    if (m_pFilterEdit)
        m_pFilterEdit->setText(text);
}

void CTitleToolWidget::setFilterEmptyHintText(QString text)
{
    if (m_pFilterEdit)
        m_pFilterEdit->setEmptyHintText(text);
}

// Makes just the empty outer list, once; updateEnable fills it and may empty and refill it many
// times.
void CTitleToolWidget::createUi()
{
    m_pMainList = new WQ::CWidgetList(m_bHorizontal ? Qt::Horizontal : Qt::Vertical, this);
    m_pMainList->setObjectName("mainList");
    m_pMainList->setSpacing(0);
    m_pMainList->setMargin(10, 0, 0, 0);
    setContentWidget(this, m_pMainList, 0, 0, 0, 0, true);
    m_pMainList->setParent(this);
}

// Builds the label, filter box and query button as one group, so m_pFilterEdit is set exactly when
// the query button is in the map.
void CTitleToolWidget::addQueryGroup(WQ::CWidgetList* row)
{
    auto* label = new WQ::CSimpleTextWidget(tr("查询条件"), row);
    label->setObjectName("filterLabel");
    label->setFixedHeight(kButtonHeight);

    // The id 200 must equal kFilterEditId in the event handler, or confirming the text starts no
    // query; likewise 201 below for the query button.
    m_pFilterEdit = new WQ::CLineEdit(200, row, false);
    m_pFilterEdit->setObjectName("filterEdit");
    m_pFilterEdit->setEmptyHintColor("clr_lineedit_hint_text");
    m_pFilterEdit->setFixedSize(300, kButtonHeight);
    // The label beside the box is painted text, not a buddy a screen reader could follow.
    m_pFilterEdit->setAccessibleName(label->getText());

    auto* query = new WQ::CSmallNormalButton(201, false, WQ::NormalButton_Primary, row);
    query->setObjectName("btnQuery");
    query->setText(tr("查询"));
    query->setToolTip(query->text());
    setTitleToolTextColors(query);
    query->setFixedSize(50, kButtonHeight);
    // The map holds the button but not the box, so disabling ToolQuery leaves the filter box
    // usable.
    m_btnMap.insert(ToolQuery, query);

    row->addFixedWidget(label, WQ::Anchor_Center, false);
    row->addFixedSpace(6);
    // The filter box and the query button touch.
    row->addFixedWidget(m_pFilterEdit, WQ::Anchor_Center, false);
    row->addFixedWidget(query, WQ::Anchor_Center, false);
    row->addFixedSpace(20);
}

// Appends the buttons the flags ask for to `row`, in table order. On a one-row bar the filter
// group must already be in the row, as the buttons go behind it.
void CTitleToolWidget::addButtons(WQ::CWidgetList* row, bool twoRows)
{
    const WQ::CButtonColor colors("clr_title_tool_btn_normal_background",
                                  "clr_title_tool_btn_hover_background",
                                  "clr_title_tool_btn_press_background",
                                  "clr_title_tool_btn_disable_background");
    // Only the add button pushes the buttons to the far end; without it they follow the
    // filter group.
    if (m_flags.testFlag(ToolAdd))
        row->addStretchSpace(1);
    for (const ToolButtonSpec& entry : kButtons) {
        if (!m_flags.testFlag(entry.flag))
            continue;
        auto* button = new WQ::CPushButton(colors, entry.id, row);
        button->setObjectName(entry.objectName);
        button->setIcon(entry.imageKey, WQ::IconAlign_Left, 5);
        setTitleToolTextColors(button);
        button->setText(tr(entry.text));
        // A narrow button may clip its text; the tip shows it whole.
        button->setToolTip(button->text());
        // Only the add button's width depends on the layout: 65 in two rows, 60 in one.
        const int width = entry.flag == ToolAdd && twoRows ? kAddWidthTwoRows : entry.width;
        // The two voucher buttons have height 0 in the table, so only their width is fixed.
        if (entry.height > 0)
            button->setFixedSize(width, entry.height);
        else
            button->setFixedWidth(width);
        // From here on setText, setBtnShow and the enabling methods can reach the button by its
        // flag.
        m_btnMap.insert(entry.flag, button);

        // Sets save apart from the button before it: that one's own 10 pixels and these make 20.
        if (entry.flag == ToolSave && twoRows)
            row->addFixedSpace(10);
        row->addFixedWidget(button, WQ::Anchor_Center, false);
        row->addFixedSpace(10);
        // After the list has shown it: the host shows the save button when there is
        // something to save.
        if (entry.flag == ToolSave)
            button->hide();
    }
}

// Throws away all controls and builds them anew from m_flags, for the constructor and for each
// setFlag.
void CTitleToolWidget::updateEnable()
{
    if (!m_pMainList)
        return;
    // The old widgets leave the list at once and are deleted later, so a rebuild may run from
    // the click handler of one of the buttons it removes.
    m_pMainList->clear();
    // The map and the box pointer still name the removed widgets, which must not be used once
    // deleted. The box needs its own reset because addQueryGroup does not run without ToolQuery.
    m_btnMap.clear();
    m_pFilterEdit = nullptr;

    // One row: the filter group and the buttons share the main list, filter first.
    if (m_bHorizontal) {
        if (m_flags.testFlag(ToolQuery))
            addQueryGroup(m_pMainList);
        addButtons(m_pMainList, false);
    } else {
        // Two rows: each group gets a list of its own. The button row is created first, but the
        // order of the add calls below puts the filter row above it.
        auto* buttonRow = new WQ::CWidgetList(Qt::Horizontal, m_pMainList);
        buttonRow->setObjectName("buttonRow");
        buttonRow->setSpacing(0);
        buttonRow->setMargin(10, 0, 0, 0);
        auto* filterRow = new WQ::CWidgetList(Qt::Horizontal, m_pMainList);
        filterRow->setObjectName("filterRow");
        filterRow->setSpacing(0);
        filterRow->setMargin(0, 0, 0, 0);

        // Without ToolQuery the filter row stays empty but is still added, so the button row keeps
        // its place at the bottom.
        if (m_flags.testFlag(ToolQuery))
            addQueryGroup(filterRow);
        addButtons(buttonRow, true);

        m_pMainList->addFixedSpace(6);
        // The filter row takes the height that the gap and the button row leave over.
        m_pMainList->addStretchWidget(filterRow, 1, WQ::Anchor_Fill, false);
        m_pMainList->addFixedWidget(buttonRow, WQ::Anchor_Fill, false);
    }
    update();
}

// Fills only the background; the child widgets paint themselves over it afterwards.
void CTitleToolWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), *utils::CSingletonT<WQ::CUiResource>::instance()->getColor(
                                 "clr_global_panel_bg"));
}

} // namespace zuvaluation
