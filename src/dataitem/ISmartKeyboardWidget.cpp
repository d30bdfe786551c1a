#include "ISmartKeyboardWidget.h"

#include <zuvaluation/platform/widgets/CStandScrollBar.h>

#include <QVariant>

namespace zuvaluation {

ISmartKeyboardWidget::ISmartKeyboardWidget(int nID, QWidget* parent)
    : QListWidget(parent)
    , m_nID(nID)
{
    setVerticalScrollBar(new WQ::CStandScrollBar(0, Qt::Vertical, this));
    setHorizontalScrollBar(new WQ::CStandScrollBar(0, Qt::Horizontal, this));
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &ISmartKeyboardWidget::onItemClicked);
}

ISmartKeyboardWidget::~ISmartKeyboardWidget() = default;

int ISmartKeyboardWidget::getID() const
{
    return m_nID;
}

QString ISmartKeyboardWidget::currentText() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

QString ISmartKeyboardWidget::currentData() const
{
    const QListWidgetItem* item = currentItem();
    if (!item)
        return QString();
    const QVariant data = item->data(Qt::UserRole);
    if (!data.isValid() || data.userType() != QMetaType::QString)
        return QString();
    return data.toString();
}

void ISmartKeyboardWidget::onItemClicked(QListWidgetItem* item)
{
    if (item)
        Q_EMIT sigItemClicked(m_nID, item->text());
    hide();
}

} // namespace zuvaluation
