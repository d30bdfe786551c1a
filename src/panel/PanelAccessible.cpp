// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PanelAccessible.h"

#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>

#include <zuvaluation/platform/widgets/CCheckBox.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>

namespace zuvaluation {

namespace {

/// A product tree row: its text, its check box as the item's check state, and its expand
/// button (when shown) as the item's expanded state.
class CTreeRowAccessible : public QAccessibleWidget
{
public:
    explicit CTreeRowAccessible(CProductInfoTreeItemWidget* row)
        : QAccessibleWidget(row, QAccessible::TreeItem)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return row()->getText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (const WQ::CCheckBox* box = checkBox()) {
            st.checkable = true;
            st.checked = box->isChecked();
            st.disabled = st.disabled || !box->isEnabled();
        }
        if (const WQ::CPushButton* expand = expandButton()) {
            if (!expand->isHidden()) {
                st.expandable = true;
                st.expanded = expand->imageKey() == QLatin1String("img_xiala");
                st.collapsed = !st.expanded;
            }
        }
        return st;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (checkBox() && checkBox()->isEnabled())
            names << toggleAction();
        if (expandButton() && !expandButton()->isHidden())
            names << pressAction();
        return names;
    }

    void doAction(const QString& name) override
    {
        // The children's own clicks, so the host hears of them as of the mouse's.
        if (name == toggleAction() && checkBox())
            checkBox()->click();
        else if (name == pressAction() && expandButton())
            expandButton()->click();
    }

private:
    CProductInfoTreeItemWidget* row() const
    {
        return static_cast<CProductInfoTreeItemWidget*>(widget());
    }
    WQ::CCheckBox* checkBox() const
    {
        return widget()->findChild<WQ::CCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    }
    WQ::CPushButton* expandButton() const
    {
        return widget()->findChild<WQ::CPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

/// An information tip button: a button named "说明" unless the host names it, described by its
/// tip text; pressing it shows the tip.
class CTipButtonAccessible : public QAccessibleWidget
{
public:
    explicit CTipButtonAccessible(QWidget* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QCoreApplication::translate("zuvaluation::CInformationTipBtn", "说明");
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(widget(), &press);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

QAccessibleInterface* panelFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("zuvaluation::CProductInfoTreeItemWidget"))
        if (auto* row = qobject_cast<CProductInfoTreeItemWidget*>(object))
            return new CTreeRowAccessible(row);
    // The tip button declares no meta-object of its own: it is asked for under its base.
    if (key == QLatin1String("WQ::CBaseWidget"))
        if (auto* button = dynamic_cast<CInformationTipBtn*>(object))
            return new CTipButtonAccessible(button);
    return nullptr;
}

} // namespace

void installPanelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(panelFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace zuvaluation
