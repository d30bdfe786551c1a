// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ZuvCustomWidget.h"

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QWidget>

// Answers Qt Designer's questions about one widget class from a stored description. Names, tips,
// the include path and the XML for a new widget are derived from that description, and
// createWidget hands Designer's parent to its factory function. The icon alone is built on demand
// and then kept; initialize merely sets the flag that isInitialized returns.
ZuvCustomWidget::ZuvCustomWidget(ZuvWidgetDescription description)
    : m_description(std::move(description))
{
}

QString ZuvCustomWidget::name() const
{
    return m_description.className;
}

QString ZuvCustomWidget::group() const
{
    return QStringLiteral("zuvaluation");
}

QString ZuvCustomWidget::toolTip() const
{
    return m_description.toolTip;
}

QString ZuvCustomWidget::whatsThis() const
{
    return m_description.whatsThis;
}

QString ZuvCustomWidget::includeFile() const
{
    // Angle brackets make Designer write a global include, as a host includes the package.
    QString header = m_description.className;
    // zuvaluation::CAmountEdit becomes <zuvaluation/CAmountEdit.h>, so a header must be named
    // after its class, in a directory named after the namespace.
    header.replace(QLatin1String("::"), QLatin1String("/"));
    return QLatin1Char('<') + header + QLatin1String(".h>");
}

QIcon ZuvCustomWidget::icon() const
{
    // If no size yields a pixmap the icon stays null, and the next call tries again.
    if (m_icon.isNull()) {
        for (const int side : {16, 22, 32}) {
            const QPixmap pixmap =
                WQ::uiResource()->getPixmap(m_description.iconKey, QSize(side, side));
            if (!pixmap.isNull())
                m_icon.addPixmap(pixmap);
        }
    }
    return m_icon;
}

bool ZuvCustomWidget::isContainer() const
{
    return false;
}

QWidget* ZuvCustomWidget::createWidget(QWidget* parent)
{
    return m_description.create(parent);
}

bool ZuvCustomWidget::isInitialized() const
{
    return m_bInitialized;
}

void ZuvCustomWidget::initialize(QDesignerFormEditorInterface*)
{
    m_bInitialized = true;
}

QString ZuvCustomWidget::domXml() const
{
    // The two strings fill %1 and %2 in one call; each later arg takes the lowest number left, so
    // width must come before height.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_description.className, m_description.objectName)
        .arg(m_description.defaultSize.width())
        .arg(m_description.defaultSize.height());
}
