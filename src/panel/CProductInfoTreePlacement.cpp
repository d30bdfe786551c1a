// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A product tree row placed in a host's QTreeWidget: the tree's item speaks for the row.

#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include <zuvaluation/platform/widgets/CCheckBox.h>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace zuvaluation {

namespace {

/// Qt's default delegate, except that a cell covered by a row widget is left to the row: the
/// row draws no background, and the item's check indicator must not show through it.
class RowCellDelegate : public QStyledItemDelegate
{
public:
    explicit RowCellDelegate(QAbstractItemView* view)
        : QStyledItemDelegate(view)
        , m_pView(view)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (qobject_cast<CProductInfoTreeItemWidget*>(m_pView->indexWidget(index)))
            return;
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    QAbstractItemView* m_pView;
};

/// Keeps the item's data in step with its row; a child of the row, so it goes with it.
class TreeItemSync : public QObject
{
public:
    TreeItemSync(CProductInfoTreeItemWidget* row, QTreeWidget* tree, const QModelIndex& index,
                 WQ::CCheckBox* box)
        : QObject(row)
        , m_pRow(row)
        , m_pTree(tree)
        , m_index(index)
        , m_pBox(box)
    {
        setObjectName(QStringLiteral("treeItemSync"));
        if (box)
            connect(box, &QAbstractButton::toggled, this, &TreeItemSync::refresh);
        connect(tree->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last) {
                    if (m_index.isValid() && m_index.parent() == first.parent()
                        && m_index.row() >= first.row() && m_index.row() <= last.row()
                        && m_index.column() >= first.column() && m_index.column() <= last.column())
                        takeCheckFromItem();
                });
        refresh();
    }

    void refresh()
    {
        if (!m_pTree || !m_index.isValid())
            return;
        QAbstractItemModel* model = m_pTree->model();
        m_bRefreshing = true;
        model->setData(m_index, m_pRow->getText(), Qt::AccessibleTextRole);
        if (m_pBox)
            model->setData(m_index, m_pBox->isChecked() ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole);
        m_bRefreshing = false;
    }

private:
    // A check changed on the item (Space on the tree, a screen reader's toggle) is the user's
    // click on the box: the row tells its host as it tells a click.
    void takeCheckFromItem()
    {
        if (m_bRefreshing || !m_pBox || !m_pBox->isEnabled())
            return;
        const bool checked = m_index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        if (checked != m_pBox->isChecked())
            m_pBox->click();
    }

    CProductInfoTreeItemWidget* m_pRow;
    QPointer<QTreeWidget> m_pTree;
    QPersistentModelIndex m_index;
    QPointer<WQ::CCheckBox> m_pBox;
    bool m_bRefreshing = false;
};

/// The model index of `item` in its tree (QTreeWidget::indexFromItem is not public in Qt 5).
QModelIndex indexOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return tree->model()->index(tree->indexOfTopLevelItem(item), 0);
    const QModelIndex above = indexOf(tree, parent);
    return above.isValid() ? tree->model()->index(parent->indexOfChild(item), 0, above)
                           : QModelIndex();
}

} // namespace

void CProductInfoTreeItemWidget::placeInTree(QTreeWidget* tree, QTreeWidgetItem* item,
                                             CProductInfoTreeItemWidget* row)
{
    if (!tree || !item || !row || item->treeWidget() != tree)
        return;
    const QModelIndex index = indexOf(tree, item);
    if (!index.isValid())
        return;
    QAbstractItemDelegate* delegate = tree->itemDelegate();
    if (delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject
        && delegate->parent() == tree)
        tree->setItemDelegate(new RowCellDelegate(tree));
    if (row->m_pCheckBox)
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    tree->setItemWidget(item, 0, row);
    delete row->findChild<QObject*>(QStringLiteral("treeItemSync"), Qt::FindDirectChildrenOnly);
    new TreeItemSync(row, tree, index, row->m_pCheckBox);
}

void CProductInfoTreeItemWidget::refreshTreeItem()
{
    // The one child of this name is the sync placeInTree made.
    if (QObject* sync =
            findChild<QObject*>(QStringLiteral("treeItemSync"), Qt::FindDirectChildrenOnly))
        static_cast<TreeItemSync*>(sync)->refresh();
}

} // namespace zuvaluation
