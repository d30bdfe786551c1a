// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "MessageTipAccessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace WQ::detail {

namespace {

const char kTipName[] = "WQ::CMessageTip";

/// The tip window: a tool tip whose name is its message. Its label is not a child of its own,
/// so the message is read once.
class MessageTipAccessible : public QAccessibleWidget
{
public:
    explicit MessageTipAccessible(QWidget* tip)
        : QAccessibleWidget(tip, QAccessible::ToolTip)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const QLabel* label = widget()->findChild<QLabel*>())
                return label->text();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* tipFactory(const QString& key, QObject* object)
{
    if (key != QLatin1String("QWidget") || object->objectName() != QLatin1String(kTipName))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() ? new MessageTipAccessible(widget) : nullptr;
}

/// Tells of the tip's showing once the window is on screen.
class ShowTeller : public QObject
{
public:
    explicit ShowTeller(QWidget* tip)
        : QObject(tip)
    {
        tip->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            QTimer::singleShot(0, watched, [watched] {
                auto* tip = static_cast<QWidget*>(watched);
                if (!tip->isVisible())
                    return;
                QAccessibleEvent shown(tip, QAccessible::ObjectShow);
                QAccessible::updateAccessibility(&shown);
            });
        }
        return false;
    }
};

} // namespace

void installMessageTipAccessible(QWidget* tip)
{
    static const bool installed = [] {
        QAccessible::installFactory(tipFactory);
        return true;
    }();
    Q_UNUSED(installed)
    new ShowTeller(tip);
}

} // namespace WQ::detail
