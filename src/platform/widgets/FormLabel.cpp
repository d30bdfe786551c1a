// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FormLabel.h"

#include <QLabel>
#include <QWidget>

namespace WQ::detail {

namespace {

/// The text of a QLabel beside `widget` whose buddy it is, without its mnemonic ampersands.
QString buddyText(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return QString();
    for (const QLabel* label :
         parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget) {
            QString text = label->text();
            text.replace(QLatin1String("&&"), QLatin1String("\x01"));
            text.remove(QLatin1Char('&'));
            text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            return text;
        }
    }
    return QString();
}

bool takesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->isWindow();
}

/// Whether `container` holds an input that is neither `edit` nor inside it.
bool holdsOtherInput(const QWidget* container, const QWidget* edit)
{
    for (const QWidget* child : container->findChildren<QWidget*>()) {
        if (child == edit || edit->isAncestorOf(child) || child->isWindow())
            continue;
        if (takesFocus(child) && !child->isHidden())
            return true;
    }
    return false;
}

} // namespace

QString formLabelOf(const QWidget* edit)
{
    for (const QWidget* w = edit; w && !w->isWindow(); w = w->parentWidget()) {
        if (w != edit && !w->accessibleName().isEmpty())
            return w->accessibleName();
        const QString label = buddyText(w);
        if (!label.isEmpty())
            return label;
        const QWidget* parent = w->parentWidget();
        if (!parent || holdsOtherInput(parent, edit))
            break;
    }
    return QString();
}

} // namespace WQ::detail
