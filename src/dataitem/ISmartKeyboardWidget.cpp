// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ISmartKeyboardWidget.h"

#include "WizardListAccessible.h"

#include <zuvaluation/platform/widgets/CStandScrollBar.h>

#include <QMouseEvent>
#include <QPointer>
#include <QVariant>

namespace zuvaluation {

// Rows clicked in the list leave through itemClicked to onItemClicked, which emits the text with
// the list's identifier and then hides the list; a left release beside the rows ends in the same
// slot with a null item. Both event entry points keep one shared depth count, which isBusy reads.
// Two flags, each set only around a synchronous call, let code running inside it tell a remap from
// a real hide and a user's move from a refill.
ISmartKeyboardWidget::ISmartKeyboardWidget(int nID, QWidget* parent)
    : QListWidget(parent)
    , m_nID(nID)
{
    setVerticalScrollBar(new WQ::CStandScrollBar(0, Qt::Vertical, this));
    setHorizontalScrollBar(new WQ::CStandScrollBar(0, Qt::Horizontal, this));
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &ISmartKeyboardWidget::onItemClicked);
    detail::installWizardListAccessible();
}

ISmartKeyboardWidget::~ISmartKeyboardWidget() = default;

int ISmartKeyboardWidget::getID() const
{
    return m_nID;
}

QString ISmartKeyboardWidget::currentText() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

QString ISmartKeyboardWidget::currentData() const
{
    const QListWidgetItem* item = currentItem();
    if (!item)
        return QString();
    const QVariant data = item->data(Qt::UserRole);
    // The type is checked because toString would also convert other types: an int 42 would come
    // out as "42" instead of empty.
    if (!data.isValid() || data.userType() != QMetaType::QString)
        return QString();
    return data.toString();
}

void ISmartKeyboardWidget::remap()
{
    if (!isVisible())
        return;
    // Set before hide(), since the hide event is delivered inside that call and its receivers may
    // ask isRemapping.
    m_bRemapping = true;
    hide();
    show();
    m_bRemapping = false;
}

bool ISmartKeyboardWidget::event(QEvent* event)
{
    // The one event that ends the object itself is not counted: nothing may follow it.
    if (event->type() == QEvent::DeferredDelete)
        return QListWidget::event(event);
    // A count, not a flag, because events nest: a click that hides the list takes it from 1 to 2
    // and back to 1, still busy.
    ++m_nEventDepth;
    const bool result = QListWidget::event(event);
    --m_nEventDepth;
    return result;
}

bool ISmartKeyboardWidget::viewportEvent(QEvent* event)
{
    ++m_nEventDepth;
    const bool result = QListWidget::viewportEvent(event);
    --m_nEventDepth;
    return result;
}

void ISmartKeyboardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Looked up before the base handler runs, as slots called from there may change the rows under
    // the pointer.
    const bool besideRows = event->button() == Qt::LeftButton && !itemAt(event->pos());
    QListWidget::mouseReleaseEvent(event);
    if (besideRows && isVisible())
        onItemClicked(nullptr);
}

void ISmartKeyboardWidget::onItemClicked(QListWidgetItem* item)
{
    // The item is not used after the emit: a connected slot may refill the list and delete it.
    if (item)
        Q_EMIT sigItemClicked(m_nID, item->text());
    hide();
}

void ISmartKeyboardWidget::moveCurrentRow(int row)
{
    m_bUserMove = true;
    setCurrentRow(row);
    m_bUserMove = false;
}

void ISmartKeyboardWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // QListView tells every change of the current row as the focus moving to that row, which
    // would take the screen reader off the edit at each key typed.
    if (m_bUserMove)
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

} // namespace zuvaluation
