// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QString>

class QWidget;

namespace WQ {

/// Event ids that the toolkit's controls deliver to the deliverer around them; p1 is the
/// control's id and text its current text where it has one.
namespace Event {
/// The toolkit's event ids.
enum Id : int {
    ButtonClicked = 5,        ///< a push button or small button was clicked
    TableCheckAll = 33,       ///< the table's check column header: check or uncheck every record
    TableCheckRow = 47,       ///< the table's check column: check one row alone or toggle it
    TableCheckSelection = 48, ///< the table's check column: check the selected rows or toggle one
    CheckBoxChanged = 67,     ///< a check box changed (p2 = 1 when now checked)
    TextEdited = 97,          ///< a line edit's text was edited by the user
    TextChanged = 98,         ///< a line edit's text changed, typed or set
    EditingFinished = 99,     ///< a line edit's editing was finished
    ReturnPressed = 100,      ///< Return was pressed in a line edit
    FocusOut = 102,           ///< a line edit lost the focus
    FocusIn = 103,            ///< a line edit got the focus
    LineEditLabel = 235,      ///< a line edit's label event for the host (p2 = the label)
};
} // namespace Event

/// A participant of the event bus: it sends numbered events to the nearest enclosing deliverer
/// and receives the events of the controls inside it through handleEvent.
///
/// An event is five values: id, p1, p2, text and an untyped data pointer. Delivery goes to
/// the first QWidget ancestor, starting at the sender's parent, that is a CEventDeliverer; that
/// single handleEvent call is all, so a widget's inner traffic never leaks past it. Delivery is
/// synchronous and may re-enter.
class ZUVALUATION_PLATFORM_EXPORT CEventDeliverer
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
