// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/widgets/CWidgetList.h>

#include <zuvaluation/platform/core/WQTypes.h>

#include <QBoxLayout>
#include <QEvent>

namespace WQ {

CWidgetList::CWidgetList(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_layout(new QBoxLayout(
          orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    addTail();
}

void CWidgetList::addTail()
{
    // Entries start at the list's beginning: where nothing stretches, this last, invisible
    // spacer takes the free room; any stretch entry wins over it.
    m_layout->addStretch(0);
}

int CWidgetList::endIndex() const
{
    return m_layout->count() - 1;
}

CWidgetList::~CWidgetList() = default;

void CWidgetList::setMargin(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void CWidgetList::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

Qt::Alignment CWidgetList::alignmentFor(int anchor) const
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    switch (anchor) {
    case Anchor_Start:
        return horizontal ? Qt::AlignTop : Qt::AlignLeft;
    case Anchor_Center:
        return horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
    case Anchor_End:
        return horizontal ? Qt::AlignBottom : Qt::AlignRight;
    default:
        return Qt::Alignment();
    }
}

void CWidgetList::addWidget(QWidget* widget, ItemKind kind, int stretch, int anchor, bool front)
{
    if (!widget)
        return;
    if (widget->parentWidget() != this)
        widget->setParent(this);
    if (anchor == Anchor_Fill) {
        // Filling means the whole cross size, also for widgets that keep their own height (a
        // line edit) or width by default.
        QSizePolicy policy = widget->sizePolicy();
        if (m_orientation == Qt::Horizontal)
            policy.setVerticalPolicy(QSizePolicy::Expanding);
        else
            policy.setHorizontalPolicy(QSizePolicy::Expanding);
        widget->setSizePolicy(policy);
    }
    const int at = front ? 0 : endIndex();
    m_layout->insertWidget(at, widget, stretch, alignmentFor(anchor));
    const Item item{kind, widget, stretch, anchor};
    if (front)
        m_items.prepend(item);
    else
        m_items.append(item);
    widget->show();
}

void CWidgetList::addFixedWidget(QWidget* widget, int anchor, bool front)
{
    // A fixed widget keeps its own size along the list even where no stretch takes the room.
    if (widget) {
        QSizePolicy policy = widget->sizePolicy();
        if (m_orientation == Qt::Horizontal)
            policy.setHorizontalPolicy(QSizePolicy::Fixed);
        else
            policy.setVerticalPolicy(QSizePolicy::Fixed);
        widget->setSizePolicy(policy);
    }
    addWidget(widget, FixedWidget, 0, anchor, front);
}

void CWidgetList::addStretchWidget(QWidget* widget, int stretch, int anchor, bool front)
{
    addWidget(widget, StretchWidget, stretch, anchor, front);
}

void CWidgetList::addFixedSpace(int size)
{
    m_layout->insertSpacing(endIndex(), size);
    m_items.append({FixedSpace, nullptr, size, -1});
}

void CWidgetList::addStretchSpace(int stretch)
{
    m_layout->insertStretch(endIndex(), stretch);
    m_items.append({StretchSpace, nullptr, stretch, -1});
}

bool CWidgetList::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::ChildRemoved:
        updateMask();
        break;
    default:
        break;
    }
    return result;
}

void CWidgetList::updateMask()
{
    // The list is only a frame for its entries: the room between them belongs to whatever lies
    // underneath (a line edit under its side buttons, a panel under its tool bar).
    QRegion region;
    for (const Item& item : qAsConst(m_items)) {
        if (item.widget && !item.widget->isHidden())
            region += item.widget->geometry();
    }
    if (region.isEmpty())
        region = QRegion(-1, -1, 1, 1); // an empty mask would mean no mask at all
    if (region != mask())
        setMask(region);
}

void CWidgetList::clear()
{
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_items.clear();
    addTail();
}

} // namespace WQ
