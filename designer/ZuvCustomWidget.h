// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QString>

#include <functional>

/// What Qt Designer shows of one widget class and how it makes one.
struct ZuvWidgetDescription
{
    QString className;  ///< with its namespace, as .ui files name it
    QString objectName; ///< the name a new widget gets on a form
    QString iconKey;    ///< image key of the UI resource service
    QString toolTip;    ///< one line in the widget box
    QString whatsThis;  ///< what the widget is and what it tells the host
    QSize defaultSize;  ///< the geometry of a new widget on a form
    std::function<QWidget*(QWidget*)> create;
};

/// One widget class of the library offered in Qt Designer's "zuvaluation" group.
class ZuvCustomWidget : public QDesignerCustomWidgetInterface
{
public:
    explicit ZuvCustomWidget(ZuvWidgetDescription description);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    ZuvWidgetDescription m_description;
    mutable QIcon m_icon; // rendered when Designer first asks
    bool m_bInitialized = false;
};
