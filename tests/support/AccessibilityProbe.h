// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QObject;

// What a screen reader meets: accessibility switched on as a platform bridge would, every
// accessibility event recorded, and the tree walked from a widget down.

/// Switches accessibility on for the process (as an assistive tool would) and records every
/// event while it lives; false from isActive() when the platform has no accessibility.
class AccessibilityProbe
{
public:
    AccessibilityProbe();
    ~AccessibilityProbe();
    AccessibilityProbe(const AccessibilityProbe&) = delete;
    AccessibilityProbe& operator=(const AccessibilityProbe&) = delete;

    /// Whether accessibility is on.
    static bool isActive();
    /// Forgets the events recorded so far.
    void clear();

    /// One recorded event.
    struct Event
    {
        QAccessible::Event type;
        QObject* object;
        int child;
        QAccessible::State changed; ///< for state changes
        int modelChange;            ///< QAccessibleTableModelChangeEvent::ModelChangeType or -1
        QRect changedCells;         ///< for table model changes: columns x, rows y
        QAccessible::Id id;         ///< the object's id in the cache (cells have no QObject)
    };
    /// The events recorded since the last clear.
    QList<Event> events() const;
};

/// One line per accessible object under `root`, indented by depth: "role 'name' [states]".
/// Objects that are invisible are left out, and a table's cells beyond `maxCells` are too.
QString describeTree(QAccessibleInterface* root, int maxCells = 24);

/// The first accessible object under `root` (root included) with this role and name.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name);
