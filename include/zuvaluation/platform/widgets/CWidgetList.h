// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <QPointer>
#include <QVector>
#include <QWidget>

class QBoxLayout;

namespace WQ {

/// The toolkit's box container: widgets and spaces in one row or column.
///
/// Fixed widgets keep their own size along the list; stretch widgets and stretch spaces share
/// what is left by their stretch factors. Without any of those the entries follow each other
/// from the list's start and the room left over stays at its end. The anchor (EWidgetAnchor) places a widget across
/// the list. A CWidgetList is a plain widget, not an event deliverer, so the events of the
/// controls inside it pass it by.
class ZUVALUATION_PLATFORM_EXPORT CWidgetList : public QWidget
{
    Q_OBJECT
public:
    /// What one entry of the list is.
    enum ItemKind { FixedWidget, StretchWidget, FixedSpace, StretchSpace };

    /// One entry, for callers that inspect the arrangement.
    struct Item
    {
        /// What the entry is.
        ItemKind kind;
        QPointer<QWidget> widget; ///< null for spaces
        int value;                ///< the size of a fixed space, the stretch of the others
        int anchor;               ///< EWidgetAnchor of a widget; -1 for spaces
    };

    /// An empty list that arranges its entries along `orientation`.
    CWidgetList(Qt::Orientation orientation, QWidget* parent);
    ~CWidgetList() override;

    /// The direction in which entries follow each other.
    Qt::Orientation orientation() const { return m_orientation; }
    /// Space between the list's edges and its entries.
    void setMargin(int left, int top, int right, int bottom);
    /// Space between neighbouring entries.
    void setSpacing(int spacing);
    /// Appends (or, with `front`, prepends) a widget that keeps its own size along the list.
    void addFixedWidget(QWidget* widget, int anchor, bool front);
    /// Appends (or prepends) a widget that takes a share of the free room.
    void addStretchWidget(QWidget* widget, int stretch, int anchor, bool front);
    /// Appends a fixed gap of `size` pixels.
    void addFixedSpace(int size);
    /// Appends a gap that takes a share of the free room.
    void addStretchSpace(int stretch);
    /// Removes every entry. The widgets that were in the list are taken out of it at once and
    /// deleted later, so a widget may clear the list that holds it from its own event handler.
    void clear();

    /// The entries in order.
    QVector<Item> items() const { return m_items; }
    /// The number of entries.
    int count() const { return m_items.size(); }

protected:
    bool event(QEvent* event) override;

private:
    void updateMask();
    void addTail();
    int endIndex() const;
    void addWidget(QWidget* widget, ItemKind kind, int stretch, int anchor, bool front);
    Qt::Alignment alignmentFor(int anchor) const;

    Qt::Orientation m_orientation;
    QBoxLayout* m_layout;
    QVector<Item> m_items;
};

} // namespace WQ
