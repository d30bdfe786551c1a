// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <QObject>

#include <memory>
#include <vector>

// Declaring the name is enough here, as the constructor and destructor are defined in the .cpp.
class ZuvCustomWidget;

/// The library's Qt Designer plugin: every public widget in the "zuvaluation" group.
class ZuvDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit ZuvDesignerPlugin(QObject* parent = nullptr);
    ~ZuvDesignerPlugin() override;

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    std::vector<std::unique_ptr<ZuvCustomWidget>> m_widgets;
};
