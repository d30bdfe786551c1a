// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "WizardListAccessible.h"

#include "ISmartKeyboardWidget.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace zuvaluation::detail {

namespace {

// Presents an ISmartKeyboardWidget to screen readers as a list with one accessible object per row.
// Once installWizardListAccessible() has registered listFactory(), Qt gets a WizardListAccessible
// for such a widget, and its child() makes the RowAccessible objects on demand, keeping their ids
// by row number in m_rows. A row holds just the list and its number, so its text, place and states
// are read from the list at each call. Both levels ask listShown(), so that a hidden list and its
// rows are reported as invisible and offscreen.
bool listShown(const ISmartKeyboardWidget* list)
{
    return list && list->isVisible();
}

/// One row of the list, by its number: it reads the row's text and states live.
class RowAccessible : public QAccessibleInterface
{
public:
    RowAccessible(ISmartKeyboardWidget* list, int row)
        : m_pList(list)
        , m_nRow(row)
    {
    }

    // A row object may outlast its row: with a count of 3, row 3 is invalid, and it becomes valid
    // again if the list grows. The other readers check this before they dereference item().
    bool isValid() const override { return m_pList && m_nRow < m_pList->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pList ? m_pList->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_pList.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        return m_pList->item(m_nRow)->text();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_pList->visualItemRect(m_pList->item(m_nRow));
        // visualItemRect() is in viewport coordinates, while accessibility clients expect screen
        // coordinates; moving the corner is enough, as the size stays the same.
        return QRect(m_pList->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QRect local = m_pList->visualItemRect(m_pList->item(m_nRow));
        // A row scrolled out of the viewport counts as offscreen even in a shown list; one that is
        // partly in view does not.
        if (!listShown(m_pList) || !m_pList->viewport()->rect().intersects(local))
            st.invisible = st.offscreen = true;
        st.selectable = true;
        st.selected = m_pList->item(m_nRow)->isSelected();
        st.focusable = true;
        // Focus here means the list's current row, the same rule as in focusChild(), whether or
        // not the row is selected.
        st.focused = listShown(m_pList) && m_pList->currentRow() == m_nRow;
        return st;
    }

private:
    // Becomes null when the widget is destroyed, which a row object in Qt's cache can outlive.
    QPointer<ISmartKeyboardWidget> m_pList;
    int m_nRow;
};

/// The list: hidden is invisible, and its rows are RowAccessible objects kept by row number.
class WizardListAccessible : public QAccessibleWidget
{
public:
    explicit WizardListAccessible(ISmartKeyboardWidget* list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }
    ~WizardListAccessible() override
    {
        // The rows have no QObject whose destruction would make Qt drop them, so their interfaces
        // are deleted by id here.
        for (QAccessible::Id id : qAsConst(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (!listShown(list()))
            st.invisible = st.offscreen = true;
        return st;
    }
    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        auto it = m_rows.constFind(index);
        // An id may no longer lead to an interface; then a new row is made, and its id replaces
        // the old one.
        if (it != m_rows.constEnd())
            if (QAccessibleInterface* row = QAccessible::accessibleInterface(*it))
                return row;
        auto* row = new RowAccessible(list(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Found by identity, not by asking the child for its number; a row now past the end of the
        // list gives -1.
        for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return child->isValid() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Screen coordinates become viewport ones, which indexAt() expects; a point on no row
        // gives an invalid index and so null.
        const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(local);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return listShown(list()) && list()->currentRow() >= 0 ? child(list()->currentRow())
                                                              : nullptr;
    }

private:
    ISmartKeyboardWidget* list() const { return static_cast<ISmartKeyboardWidget*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_rows; ///< row -> its interface in Qt's cache
};

QAccessibleInterface* listFactory(const QString& key, QObject* object)
{
    // Qt passes the qualified class name, trying base classes in turn, so the namespace belongs in
    // the key; null lets it go on looking.
    if (key == QLatin1String("zuvaluation::ISmartKeyboardWidget"))
        if (auto* list = qobject_cast<ISmartKeyboardWidget*>(object))
            return new WizardListAccessible(list);
    return nullptr;
}

} // namespace

void installWizardListAccessible()
{
    // The initializer of the static runs on the first call only, so repeated calls register
    // nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(listFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace zuvaluation::detail
