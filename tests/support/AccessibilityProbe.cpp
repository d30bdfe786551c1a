// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "AccessibilityProbe.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The update handler Qt takes is a bare function pointer with no user data, so the events sit in
// this static rather than in the probe. Probes therefore share one list and one handler:
// constructing a second clears what the first recorded, and destroying either stops recording, so
// keep one alive at a time.
QList<AccessibilityProbe::Event>& recorded()
{
    static QList<AccessibilityProbe::Event> list;
    return list;
}

// Copies the fields out because the event belongs to its sender and may be gone after the call.
// The object pointer is kept raw: compare it, but don't dereference it once the object may have
// been deleted.
void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    AccessibilityProbe::Event e{event->type(),
                                event->object(),
                                event->child(),
                                {},
                                -1,
                                {},
                                iface ? QAccessible::uniqueId(iface) : 0};
    if (event->type() == QAccessible::StateChanged)
        e.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    if (event->type() == QAccessible::TableModelChanged) {
        // The type check makes the downcast valid. QRect built from two corners includes both, so
        // columns 1 to 3 and rows 5 to 9 give a width of 3 and a height of 5.
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        e.modelChange = change->modelChangeType();
        e.changedCells = QRect(QPoint(change->firstColumn(), change->firstRow()),
                               QPoint(change->lastColumn(), change->lastRow()));
    }
    recorded().append(e);
}

QPlatformAccessibility* platformAccessibility()
{
    // Null before the application object has loaded its platform plugin, hence the check; callers
    // must also handle a null result.
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

QString stateText(const QAccessible::State& st)
{
    QStringList parts;
    if (st.focusable)
        parts << "focusable";
    if (st.focused)
        parts << "focused";
    if (st.checkable)
        parts << (st.checked ? "checked" : "unchecked");
    if (st.expandable)
        parts << (st.expanded ? "expanded" : "collapsed");
    if (st.selected)
        parts << "selected";
    if (st.disabled)
        parts << "disabled";
    return parts.join(' ');
}

void walk(QAccessibleInterface* iface, int depth, int maxCells, QStringList& lines)
{
    // Returning here drops the whole subtree, so children of an invisible object are not listed
    // either.
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    const QString name = iface->text(QAccessible::Name);
    lines << QStringLiteral("%1%2 '%3' [%4]")
                 .arg(QString(depth * 2, ' '))
                 .arg(qAccessibleRoleString(iface->role()))
                 .arg(name)
                 .arg(stateText(iface->state()));
    const int count = iface->childCount();
    const bool table = iface->tableInterface() != nullptr;
    // The limit counts the direct children of each table, not its rows; other objects list all
    // their children.
    for (int i = 0; i < count && (!table || i < maxCells); ++i)
        walk(iface->child(i), depth + 1, maxCells, lines);
}

} // namespace

AccessibilityProbe::AccessibilityProbe()
{
    recorded().clear();
    // The handler goes in before activation, so events raised by switching on are recorded too.
    // While installed, it receives events in place of the platform bridge.
    QAccessible::installUpdateHandler(record);
    if (QPlatformAccessibility* platform = platformAccessibility())
        platform->setActive(true);
}

AccessibilityProbe::~AccessibilityProbe()
{
    // Removed first, so that switching off records nothing.
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility* platform = platformAccessibility())
        platform->setActive(false);
    recorded().clear();
}

bool AccessibilityProbe::isActive()
{
    return QAccessible::isActive();
}

void AccessibilityProbe::clear()
{
    recorded().clear();
}

QList<AccessibilityProbe::Event> AccessibilityProbe::events() const
{
    // Returns a copy, which later events and clear() leave unchanged.
    return recorded();
}

QString describeTree(QAccessibleInterface* root, int maxCells)
{
    QStringList lines;
    walk(root, 0, maxCells, lines);
    return lines.join('\n');
}

QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name)
{
    if (!root || !root->isValid())
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    // Tables are searched by their header and first rows only: enough for a name, and a
    // million-row table would take long otherwise.
    const int count =
        root->tableInterface() ? std::min(root->childCount(), 200) : root->childCount();
    // Depth first, so a match deep in an early child wins over a later sibling. Unlike walk(),
    // this also enters invisible objects.
    for (int i = 0; i < count; ++i)
        if (QAccessibleInterface* found = findAccessible(root->child(i), role, name))
            return found;
    return nullptr;
}
