#pragma once

#include <QString>

class QWidget;

namespace WQ {

/// A participant of the event bus: it sends numbered events to the nearest enclosing deliverer
/// and receives the events of the controls inside it through handleEvent.
///
/// An event is five values: id, p1, p2, text and an untyped data pointer. Delivery goes to
/// the first QWidget ancestor, starting at the sender's parent, that is a CEventDeliverer; that
/// single handleEvent call is all, so a widget's inner traffic never leaks past it. Delivery is
/// synchronous and may re-enter.
class CEventDeliverer
{
public:
    virtual ~CEventDeliverer();

    /// Sends an event from this deliverer (which must be a QWidget) to the nearest enclosing
    /// deliverer. Nothing happens when there is none.
    void deliverEvent(int id, int p1, int p2, QString text, void* data);

    /// Receives an event of a contained control. Returns true when the event was consumed; the
    /// default consumes nothing.
    virtual bool handleEvent(int id, int p1, int p2, QString text, void* data);

    /// The nearest deliverer that encloses `widget`, starting at its parent; null if none.
    static CEventDeliverer* enclosingDeliverer(const QWidget* widget);

    /// Sends an event on behalf of `sender`, which need not be a deliverer itself, to the
    /// deliverer that encloses it. Returns that deliverer's result, false when there is none.
    static bool deliverFrom(const QWidget* sender, int id, int p1, int p2, const QString& text,
                            void* data);
};

} // namespace WQ
