// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>

#include <QWidget>

namespace WQ {

// Passes an event from a widget to the nearest deliverer among its ancestors. The search starts at
// the parent, so a sender does not receive its own event, and it ends at the first deliverer
// found, even if that one's handleEvent returns false.
CEventDeliverer::~CEventDeliverer() = default;

void CEventDeliverer::deliverEvent(int id, int p1, int p2, QString text, void* data)
{
    // A deliverer that is not a QWidget casts to null here, and its event then reaches no
    // receiver.
    deliverFrom(dynamic_cast<const QWidget*>(this), id, p1, p2, text, data);
}

bool CEventDeliverer::handleEvent(int, int, int, QString, void*)
{
    return false;
}

CEventDeliverer* CEventDeliverer::enclosingDeliverer(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto* deliverer = dynamic_cast<CEventDeliverer*>(w))
            return deliverer;
    }
    return nullptr;
}

bool CEventDeliverer::deliverFrom(const QWidget* sender, int id, int p1, int p2,
                                  const QString& text, void* data)
{
    CEventDeliverer* receiver = enclosingDeliverer(sender);
    // False means either that no receiver was found or that it returned false.
    return receiver ? receiver->handleEvent(id, p1, p2, text, data) : false;
}

} // namespace WQ
