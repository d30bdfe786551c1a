// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/CBaseHeaderWidget.h>
#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include <zuvaluation/platform/pinyin/WQPinyin.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using zuvaluation::CBaseHeaderWidget;
using zuvaluation::CInformationTipBtn;
using zuvaluation::CProductInfoTreeItemWidget;

namespace {

// Both strings are UTF-8 literals and must be decoded with QString::fromUtf8 before use. The code
// is text, not a number, because it can hold letters and leading zeros, as in S00401 and 000101.
struct Product
{
    const char* name;
    const char* code;
};

struct ProductGroup
{
    const char* name;
    QVector<Product> products;
};

// Order matters here: the ProductTree constructor opens the first two groups and checks the
// second, so moving an entry changes the initial state of the tree.
const QVector<ProductGroup> kGroups = {
    {"股票型基金",
     {{"成长精选混合", "000101"}, {"价值优选股票", "000102"}, {"科技创新灵活配置", "000103"}}},
    {"债券型基金", {{"稳健收益债券", "000201"}, {"中短债增强", "000202"}}},
    {"货币市场基金", {{"现金宝货币A", "000301"}, {"现金宝货币B", "000302"}}},
    {"专户理财", {{"睿享一号集合计划", "S00401"}, {"睿享二号集合计划", "S00402"}}},
};

// Product rows start their check box under the group row's text.
constexpr int kProductIndent = 28;

// Relies on addRow having put a CProductInfoTreeItemWidget on column 0 of the item. The cast is
// unchecked and callers use the result without a null test, so an item added to this tree in
// another way would break them.
CProductInfoTreeItemWidget* rowOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    return static_cast<CProductInfoTreeItemWidget*>(tree->itemWidget(item, 0));
}

/// The product tree: one tree row widget per line, groups on top with their expand buttons.
class ProductTree
{
public:
    // Builds the whole tree once from kGroups. No item is added or removed afterwards, so the item
    // pointers captured by the row handlers stay valid as long as the tree does.
    ProductTree(GalleryHost& host, QWidget* parent)
        : m_host(host)
        , m_tree(new QTreeWidget(parent))
    {
        m_tree->setObjectName("productTree");
        m_tree->setHeaderHidden(true);
        // Indentation is zero and the root decoration is off because the row widgets draw the
        // arrow and the indent themselves, through setHideBtn, setExpandImage and
        // setTextLeftWidth.
        m_tree->setIndentation(0);
        m_tree->setRootIsDecorated(false);
        // The item view's own selection and focus are switched off. The selected state used in
        // this class is the one held by each row widget, and it stands for the check box.
        m_tree->setSelectionMode(QAbstractItemView::NoSelection);
        m_tree->setFocusPolicy(Qt::NoFocus);
        m_tree->setFrameShape(QFrame::NoFrame);
        // Ids run on through groups and products in display order. The first group gets 1 and its
        // products 2 to 4, the second group gets 5 and its products 6 and 7. They show up in the
        // logged click signals.
        int id = 1;
        for (const ProductGroup& group : kGroups) {
            auto* groupItem = new QTreeWidgetItem(m_tree);
            auto* groupRow = addRow(groupItem, id++, QString::fromUtf8(group.name));
            groupRow->setTopLevel(true);
            groupRow->setHideBtn(false);
            for (const Product& product : group.products) {
                auto* item = new QTreeWidgetItem(groupItem);
                auto* row = addRow(item, id++,
                                   QStringLiteral("%1（%2）")
                                       .arg(QString::fromUtf8(product.name),
                                            QString::fromUtf8(product.code)));
                row->setTextLeftWidth(kProductIndent);
            }
            // Constructing the item with the tree as parent has already appended it, so the count
            // includes the current group: it is 1 and 2 for the first two groups, which open, and
            // 3 and 4 for the others, which stay closed.
            groupItem->setExpanded(m_tree->topLevelItemCount() <= 2);
            // The arrow is set by hand here because the itemExpanded and itemCollapsed handlers
            // are connected only after the loop.
            groupRow->setExpandImage(groupItem->isExpanded());
            // Checks the second group together with all its products, which keeps the rule that
            // onClick maintains: a group is checked exactly when each of its products is.
            if (m_tree->topLevelItemCount() == 2) {
                groupRow->setSelected(true);
                for (int i = 0; i < groupItem->childCount(); ++i)
                    rowOf(m_tree, groupItem->child(i))->setSelected(true);
            }
        }
        // Arrows follow the tree's signals rather than the click, so a group opened by applyFilter
        // gets the right arrow too. With the tree as context object, the connection ends together
        // with it.
        QObject::connect(m_tree, &QTreeWidget::itemExpanded, m_tree, [this](QTreeWidgetItem* item) {
            rowOf(m_tree, item)->setExpandImage(true);
        });
        QObject::connect(m_tree, &QTreeWidget::itemCollapsed, m_tree,
                         [this](QTreeWidgetItem* item) {
                             rowOf(m_tree, item)->setExpandImage(false);
                         });
    }

    QTreeWidget* widget() const { return m_tree; }

    // Trimming makes a search of blanks only count as no search, so applyFilter then shows the
    // products again.
    void setSearchText(const QString& text)
    {
        m_search = text.trimmed();
        applyFilter();
    }

    void setOnlyChecked(bool on)
    {
        m_onlyChecked = on;
        applyFilter();
    }

    void setAllExpanded(bool on)
    {
        if (on)
            m_tree->expandAll();
        else
            m_tree->collapseAll();
    }

private:
    // Wires one row widget to its item. The click handler captures the item because the signal
    // carries just the id, text, button and check box flag, while onClick needs the item to reach
    // the parent and children.
    CProductInfoTreeItemWidget* addRow(QTreeWidgetItem* item, int id, const QString& text)
    {
        item->setSizeHint(0, QSize(0, 26));
        auto* row = new CProductInfoTreeItemWidget(id, text, nullptr);
        // The tree's item reads as the row to a screen reader: name, code, checked, expanded.
        CProductInfoTreeItemWidget::placeInTree(m_tree, item, row);
        QObject::connect(row, &CProductInfoTreeItemWidget::sigClick, m_tree,
                         [this, item](int rowId, const QString& rowText, int button,
                                      bool checkBox) {
                             onClick(item, rowId, rowText, button, checkBox);
                         });
        QObject::connect(row, &CProductInfoTreeItemWidget::sigDoubleClick, m_tree,
                         [this](int rowId, const QString& rowText) {
                             m_host.note(
                                 QStringLiteral("sigDoubleClick(%1, %2)").arg(rowId).arg(rowText));
                         });
        return row;
    }

    // Handles a click on any row. The check box path updates the check states and returns, so a
    // click on the box never opens or closes a group; a click elsewhere on a group row toggles it.
    void onClick(QTreeWidgetItem* item, int id, const QString& text, int button, bool checkBox)
    {
        m_host.note(QStringLiteral("sigClick(%1, %2, button %3, %4)")
                        .arg(id)
                        .arg(text)
                        .arg(button)
                        .arg(checkBox ? QStringLiteral("check box") : QStringLiteral("row")));
        // The tree has just two levels, so an item without a parent is a group and any other item
        // is a product whose parent is its group.
        const bool isGroup = !item->parent();
        if (checkBox) {
            // A group's box checks its products; a product's box keeps its group in step.
            if (isGroup) {
                // Reads the state after the click, so it counts on the row having toggled itself
                // before it sends sigClick. The new state goes to each product of the group,
                // including those the filter hides at the moment.
                const bool on = rowOf(m_tree, item)->isSelected();
                for (int i = 0; i < item->childCount(); ++i)
                    rowOf(m_tree, item->child(i))->setSelected(on);
            } else {
                QTreeWidgetItem* group = item->parent();
                // The group is checked only if all its products are, hidden ones included. With
                // 000201 and 000202 both checked, unchecking 000202 makes this false and clears
                // the group's box; checking it again sets the box.
                bool all = true;
                for (int i = 0; i < group->childCount(); ++i)
                    all = all && rowOf(m_tree, group->child(i))->isSelected();
                rowOf(m_tree, group)->setSelected(all);
            }
            // Under the checked-only filter, a product that was just unchecked has to disappear at
            // once, so the filter runs again. Otherwise visibility does not depend on the check
            // boxes.
            if (m_onlyChecked)
                applyFilter();
            return;
        }
        // Other mouse buttons are logged but leave the group as it is. The arrow is not touched
        // here, since setExpanded triggers the handlers connected in the constructor.
        if (isGroup && button == Qt::LeftButton)
            item->setExpanded(!item->isExpanded());
    }

    // Recomputes the visibility of every row from m_search and m_onlyChecked, so both setters and
    // onClick can call it at any time. Only product rows are matched; a group shows through its
    // products, and its own name is not searched.
    void applyFilter()
    {
        // With neither condition active, an empty search text is contained in every string, so
        // each product matches and all rows come back.
        const bool filtering = !m_search.isEmpty() || m_onlyChecked;
        int shown = 0;
        for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = m_tree->topLevelItem(g);
            int visible = 0;
            for (int i = 0; i < group->childCount(); ++i) {
                QTreeWidgetItem* item = group->child(i);
                CProductInfoTreeItemWidget* row = rowOf(m_tree, item);
                // As a picker with full pinyin matches: a part of the name or code, or its pinyin
                // in full, by initials or mixed (稳健 by WJ, wenjian or wenj).
                const QString text = row->getText();
                const bool match = (text.contains(m_search, Qt::CaseInsensitive)
                                    || WQ::isInByPinyin(text, m_search))
                                   && (!m_onlyChecked || row->isSelected());
                item->setHidden(!match);
                visible += match ? 1 : 0;
            }
            // A group without a visible product is hidden only while filtering. With checked-only
            // switched on in the initial state, the second group has visible = 2 and stays, the
            // other three have 0 and go, and shown ends at 2.
            group->setHidden(filtering && visible == 0);
            // Opens groups that have hits so the matches can be seen. They are not closed again
            // when the filter is cleared.
            if (filtering && visible > 0)
                group->setExpanded(true);
            shown += visible;
        }
        if (filtering)
            m_host.note(QStringLiteral("产品树：显示 %1 个产品").arg(shown));
    }

    // Held by reference and used by the click handlers and the filter, so the host must outlive
    // the tree.
    GalleryHost& m_host;
    QTreeWidget* m_tree;
    // Already trimmed by setSearchText; empty means no text filter.
    QString m_search;
    bool m_onlyChecked = false;
};

// Returns the header without a parent, so the caller has to place it in a layout or give it one.
// Search box, check boxes and tree are created as children of the header and go with it.
CBaseHeaderWidget* productTreePanel(GalleryHost& host)
{
    auto* header = new CBaseHeaderWidget;
    header->setTitle(QStringLiteral("产品信息"));
    header->setRightDown(true);
    header->setMinimumSize(340, 420);

    // ProductTree is not a QObject, so no Qt parent would delete it; the connection below ties it
    // to the tree widget instead.
    auto* tree = new ProductTree(host, header);
    // The tree's helper lives as long as the tree widget.
    QObject::connect(tree->widget(), &QObject::destroyed, [tree] { delete tree; });

    auto* search = new WQ::CLineEdit(6101, header, false);
    search->setObjectName("productSearch");
    search->setEmptyHintText(QStringLiteral("名称、代码、全拼或拼音首字母"));
    header->setSearchEdit(search);
    // The tree widget is the context object of this and the two check box connections. They end
    // when it is destroyed, which is also when the helper captured by the lambdas is deleted.
    QObject::connect(search, &QLineEdit::textChanged, tree->widget(),
                     [tree](const QString& text) { tree->setSearchText(text); });

    auto* expandAll = new WQ::CCheckBox(6102, QStringLiteral("全部展开"), header);
    QObject::connect(expandAll, &QCheckBox::toggled, tree->widget(),
                     [tree](bool on) { tree->setAllExpanded(on); });
    header->addCheckBox(expandAll);
    auto* onlyChecked = new WQ::CCheckBox(6103, QStringLiteral("只看已选"), header);
    QObject::connect(onlyChecked, &QCheckBox::toggled, tree->widget(),
                     [tree](bool on) { tree->setOnlyChecked(on); });
    header->addCheckBox(onlyChecked);

    header->setCenterWidget(tree->widget());
    return header;
}

struct Field
{
    const char* label;
    const char* value;
    const char* explanation;
};

// The explanation goes into the tip and the value into the edit as plain text. The edits are not
// connected to anything here, so typing in them changes no other state.
const Field kFields[] = {
    {"估值基准日", "2026-12-22", "估值以该日收盘后的市场价格为准；遇节假日顺延至下一个交易日。"},
    {"净值精度", "4", "单位净值保留的小数位数，取值 2 至 8，超出部分四舍五入。"},
    {"清算代码", "QS2026001", "清算代码由前缀 QS、四位年份和三位流水号组成，保存后不能修改。"},
    {"成本计价", "移动加权平均",
     "证券成本的结转方法。改为先进先出后，自下一个估值日起生效，已出具的估值表不受影响。"},
};

CBaseHeaderWidget* explainedFieldsPanel()
{
    auto* header = new CBaseHeaderWidget;
    header->setTitle(QStringLiteral("估值参数"));
    header->setRightDown(true);
    header->setCenterWidgetPadding(12);
    header->setMinimumSize(420, 260);

    auto* form = new QWidget(header);
    auto* layout = new QFormLayout(form);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setVerticalSpacing(12);
    // Each field becomes one form line whose right side is a small widget holding the edit and its
    // tip button. The trailing stretch keeps both at the left when the form grows wider.
    for (const Field& field : kFields) {
        auto* row = new QWidget(form);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        auto* edit = new WQ::CLineEdit(0, row, false);
        edit->setFixedSize(200, 26);
        edit->setText(QString::fromUtf8(field.value));
        // The form's label names the row, not the edit inside it.
        edit->setAccessibleName(QString::fromUtf8(field.label));
        rowLayout->addWidget(edit);
        auto* tip = new CInformationTipBtn(row);
        tip->setObjectName(QString::fromUtf8(field.label));
        tip->setFixedSize(16, 16);
        const QString text = QString::fromUtf8(field.explanation);
        // The text has to be set first, because the height requested next is the one that fits
        // this text.
        tip->setInformation(text);
        // Tall enough for the wrapped text with a margin under it.
        tip->setInformationWidgetHeight(tip->informationWidgetHeightForText());
        rowLayout->addWidget(tip);
        rowLayout->addStretch(1);
        layout->addRow(QString::fromUtf8(field.label), row);
    }
    auto* hint = new QLabel(
        QStringLiteral("把鼠标停在 ⓘ 上查看字段说明：说明在图标右下角打开，移开即关闭。"), form);
    hint->setWordWrap(true);
    hint->setStyleSheet("color: #6b7280;");
    layout->addRow(hint);
    header->setCenterWidget(form);
    return header;
}

/// The first cell after `from` (row by row) whose text contains `text`; invalid if none.
QModelIndex findCell(const QAbstractItemModel* model, const QString& text, const QModelIndex& from)
{
    // Cells are numbered row by row, so row and column come back by division and remainder. With 3
    // columns and `from` at row 1, column 2, start is 1 * 3 + 2 + 1 = 6, which is row 2, column 0.
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    const int cells = rows * columns;
    const int start = from.isValid() ? from.row() * columns + from.column() + 1 : 0;
    for (int n = 0; n < cells; ++n) {
        // The remainder wraps the search past the last cell to the top. The cell at `from` is
        // tested last and is returned when it is the only match. An empty model gives cells = 0,
        // so the loop never runs and there is no division by zero.
        const int cell = (start + n) % cells;
        const QModelIndex index = model->index(cell / columns, cell % columns);
        if (index.data().toString().contains(text, Qt::CaseInsensitive))
            return index;
    }
    return QModelIndex();
}

} // namespace

// Places the two panels side by side under the introduction. The returned widget has no parent, so
// the caller takes it over.
QWidget* createPanelSection(GalleryHost& host)
{
    auto* section = new QWidget;
    section->setObjectName("panels");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* intro = new QLabel(QStringLiteral(
        "面板标题栏：点击“搜索”或标题行打开搜索框，搜索框为空时失去焦点即恢复按钮。"
        "产品树的每一行是一个树行控件：点击分组行或箭头展开、收起，勾选框会同步分组与产品。"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(productTreePanel(host));
    auto* fields = explainedFieldsPanel();
    // Top alignment keeps the field panel at its own height, while the tree panel fills the height
    // of the row.
    row->addWidget(fields, 0, Qt::AlignTop);
    row->addStretch(1);
    layout->addLayout(row, 1);
    return section;
}

// Wraps any content in a titled header with a search box. The content becomes a child of the
// header, so it is destroyed with the header and must not be deleted separately as well.
QWidget* frameWithHeader(GalleryHost& host, QWidget* content, const QString& title)
{
    auto* header = new CBaseHeaderWidget;
    header->setTitle(title);
    header->setRightDown(true);
    content->setParent(header);

    auto* search = new WQ::CLineEdit(6001, header, false);
    search->setObjectName("headerSearch");
    search->setEmptyHintText(QStringLiteral("输入后回车"));
    header->setSearchEdit(search);
    header->setCenterWidget(content);

    // Return moves to the next cell that contains the text when the content is an item view;
    // every search is logged.
    QObject::connect(search, &QLineEdit::returnPressed, header, [&host, content, search, title] {
        // Return on an empty or blank box does nothing, as an empty text would match every cell.
        const QString text = search->text().trimmed();
        if (text.isEmpty())
            return;
        // The content may itself be the item view or merely contain one; in the second case the
        // first view found among its descendants is used. Without a view or a model, the search is
        // only logged.
        auto* view = qobject_cast<QAbstractItemView*>(content);
        if (!view)
            view = content->findChild<QAbstractItemView*>();
        if (!view || !view->model()) {
            host.note(QStringLiteral("%1：搜索“%2”").arg(title, text));
            return;
        }
        // Starts after the current cell, and a hit becomes the current cell below, so pressing
        // Return again steps to the next match and finally wraps round to the first.
        const QModelIndex found = findCell(view->model(), text, view->currentIndex());
        if (!found.isValid()) {
            host.note(QStringLiteral("%1：未找到“%2”").arg(title, text));
            return;
        }
        view->setCurrentIndex(found);
        view->scrollTo(found);
        host.note(QStringLiteral("%1：“%2”在第 %3 行第 %4 列")
                      .arg(title, text)
                      .arg(found.row() + 1)
                      .arg(found.column() + 1));
    });
    return header;
}
