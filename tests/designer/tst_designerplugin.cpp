// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The Designer plugin as Qt Designer meets it (QPluginLoader, the collection interface) and as
// a host's form meets it (QUiLoader with the plugin path): every widget offered, made by its
// class name, and a form's properties reaching the widgets.
#include <zuvaluation/CAmountEdit.h>
#include <zuvaluation/CBaseHeaderWidget.h>
#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/CTitleToolWidget.h>
#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>
#include <zuvaluation/platform/widgets/CPushButton.h>

#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QTest>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

namespace {

// Checks the plugin in three stages: its collection interface lists the widgets with their
// descriptions, createWidget makes each one with its properties, and QUiLoader builds a whole form
// from a resource. The first two share the collection that initTestCase gets from m_loader, so
// that step must succeed first. The loader tests need only the plugin's folder and make a
// QUiLoader of their own. This list is the expected set of widgets for both ways of loading.
const QStringList kClasses = {
    QStringLiteral("zuvaluation::CDataItemLineEdit"),
    QStringLiteral("zuvaluation::CRegExpBaseEdit"),
    QStringLiteral("zuvaluation::CIntegerEdit"),
    QStringLiteral("zuvaluation::CCodeEdit"),
    QStringLiteral("zuvaluation::CTitleToolWidget"),
    QStringLiteral("zuvaluation::CVStandardHpfTable"),
    QStringLiteral("zuvaluation::CBaseHeaderWidget"),
    QStringLiteral("zuvaluation::CProductInfoTreeItemWidget"),
    QStringLiteral("zuvaluation::CInformationTipBtn"),
    QStringLiteral("zuvaluation::CAmountEdit"),
};

// The class that the first <widget> of a domXml text names.
QString domClass(const QString& xml)
{
    QXmlStreamReader reader(xml);
    // Each call moves on to the next start tag and gives false at an end tag, so the search goes
    // straight down through first children: <ui><widget class="X"> is found on the second turn.
    // Without a hit the result is empty and the comparison with the name fails.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("widget"))
            return reader.attributes().value(QLatin1String("class")).toString();
    }
    return QString();
}

} // namespace

class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void offersEveryWidget();
    void createsWidgetByClassName_data();
    void createsWidgetByClassName();
    void uiLoaderFindsThePlugin();
    void uiLoaderSetsFormProperties();
    void formPropertiesGovernTyping();

private:
    // Searches the collection from the start and gives nullptr for a name it does not offer, so
    // callers check the result. It needs m_collection to be set.
    QDesignerCustomWidgetInterface* widgetNamed(const QString& name) const;

    // The path is compiled in through the macro, so the test loads exactly the plugin file the
    // build names.
    QPluginLoader m_loader{QStringLiteral(ZUV_DESIGNER_PLUGIN_FILE)};
    // Null until initTestCase has run. It points into the plugin's root object, which belongs to
    // the loader and must not be deleted here.
    QDesignerCustomWidgetCollectionInterface* m_collection = nullptr;
};

void tst_DesignerPlugin::initTestCase()
{
    // A failure here makes Qt Test skip all test functions, which is why they can use m_collection
    // without a null check.
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    // The cast gives null when the root object does not declare the collection interface, even if
    // the library itself loaded.
    m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(m_loader.instance());
    QVERIFY(m_collection);
}

QDesignerCustomWidgetInterface* tst_DesignerPlugin::widgetNamed(const QString& name) const
{
    for (QDesignerCustomWidgetInterface* widget : m_collection->customWidgets()) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

void tst_DesignerPlugin::offersEveryWidget()
{
    QStringList names;
    for (QDesignerCustomWidgetInterface* widget : m_collection->customWidgets()) {
        const QString name = widget->name();
        names << name;
        QCOMPARE(widget->group(), QStringLiteral("zuvaluation"));
        QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(name));
        // The long help must say more than the tool tip; equal texts fail.
        QVERIFY2(widget->whatsThis().size() > widget->toolTip().size(), qPrintable(name));
        QVERIFY2(!widget->icon().availableSizes().isEmpty(), qPrintable(name));
        QVERIFY(!widget->isContainer());
        // The part after "::" names the header: zuvaluation::CCodeEdit gives
        // <zuvaluation/CCodeEdit.h>. It is the include that a form using the widget gets.
        QCOMPARE(widget->includeFile(),
                 QStringLiteral("<zuvaluation/%1.h>").arg(name.section(QLatin1String("::"), 1)));
        // The XML a dropped widget starts from must name the same class as the entry, or Designer
        // would create another one.
        QCOMPARE(domClass(widget->domXml()), name);
    }
    // Both lists are sorted, so the order of the collection does not matter, while a missing,
    // extra or doubled entry still fails.
    names.sort();
    QStringList expected = kClasses;
    expected.sort();
    QCOMPARE(names, expected);
}

// The rows take their class names from kClasses by index, so a change to its order has to be
// followed here.
void tst_DesignerPlugin::createsWidgetByClassName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("properties");
    const QStringList inputs = {"maxSize", "minSize", "isEmpty", "chinese", "toThousands"};
    QTest::newRow("picker") << kClasses[0] << QStringList{"dataType", "showName", "ignoreError"};
    QTest::newRow("text input") << kClasses[1] << inputs;
    // + binds tighter than <<, so the joined list goes into the row as a single cell.
    QTest::newRow("integer input") << kClasses[2] << inputs + QStringList{"maxNum", "minNum"};
    QTest::newRow("code input") << kClasses[3] << inputs;
    QTest::newRow("tool bar") << kClasses[4] << QStringList{"flag"};
    // No properties to check: this row only tests that the table is made under its own class name.
    QTest::newRow("table") << kClasses[5] << QStringList();
    QTest::newRow("header") << kClasses[6] << QStringList{"title", "rightDown"};
    QTest::newRow("tree row") << kClasses[7]
                              << QStringList{"ID", "text", "selected", "topLevel", "textLeftWidth"};
    QTest::newRow("tip") << kClasses[8] << QStringList{"information"};
    QTest::newRow("amount input") << kClasses[9]
                                  << inputs
                                         + QStringList{"decimals", "minimum", "maximum",
                                                       "capitalAmount"};
}

void tst_DesignerPlugin::createsWidgetByClassName()
{
    QFETCH(QString, className);
    QFETCH(QStringList, properties);
    QDesignerCustomWidgetInterface* plugin = widgetNamed(className);
    QVERIFY(plugin);
    QWidget form;
    // The new widget must take the form as its parent, which then also deletes it.
    QWidget* widget = plugin->createWidget(&form);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &form);
    // Designer matches a made widget to its entry by the meta-object's class name.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    for (const QString& name : properties) {
        // Only a declared property has an index. One merely set by name on the object would be
        // dynamic and give -1 here.
        const int index = widget->metaObject()->indexOfProperty(qPrintable(name));
        QVERIFY2(index >= 0, qPrintable(name));
        const QMetaProperty property = widget->metaObject()->property(index);
        // Designable puts the property into Designer's editor, stored has it saved with the form,
        // and writable lets the form set it.
        QVERIFY2(property.isWritable() && property.isDesignable() && property.isStored(),
                 qPrintable(name));
        // A form writes back what it reads: the value a new widget shows must be accepted.
        const QVariant value = widget->property(qPrintable(name));
        QVERIFY2(value.isValid(), qPrintable(name));
        // setProperty gives false when the value cannot be converted or the property is not
        // declared.
        QVERIFY2(widget->setProperty(qPrintable(name), value), qPrintable(name));
        QCOMPARE(widget->property(qPrintable(name)), value);
    }
}

void tst_DesignerPlugin::uiLoaderFindsThePlugin()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    // With no plugin paths left none of the widgets may be known, which shows that those found
    // below come from the added folder.
    QCOMPARE(loader.availableWidgets().filter(QStringLiteral("zuvaluation::")), QStringList());
    // The plugin path is the designer/ folder itself, as QUiLoader's default is Qt's.
    loader.addPluginPath(QFileInfo(QStringLiteral(ZUV_DESIGNER_PLUGIN_FILE)).absolutePath());
    QStringList offered = loader.availableWidgets().filter(QStringLiteral("zuvaluation::"));
    offered.sort();
    QStringList expected = kClasses;
    expected.sort();
    QCOMPARE(offered, expected);
}

namespace {

// Gives null when the resource cannot be opened or the form fails to load, so callers check it
// first. The form has no parent and belongs to the caller; it outlives the loader that made it.
std::unique_ptr<QWidget> loadAllWidgets()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(ZUV_DESIGNER_PLUGIN_FILE)).absolutePath());
    QFile file(QStringLiteral(":/forms/allwidgets.ui"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form)
        qWarning("QUiLoader: %s", qPrintable(loader.errorString()));
    return form;
}

} // namespace

void tst_DesignerPlugin::uiLoaderSetsFormProperties()
{
    const std::unique_ptr<QWidget> form = loadAllWidgets();
    QVERIFY(form);

    // findChild wants both the class and the object name to fit, so a widget of the wrong class
    // gives null as well.
    auto* picker = form->findChild<zuvaluation::CDataItemLineEdit*>("picker");
    QVERIFY(picker);
    QCOMPARE(picker->getDataType(), int(zuvaluation::DataType::ClearTableField));
    QCOMPARE(picker->isShowName(), false);
    QCOMPARE(picker->isIgnoreError(), true);

    auto* toolBar = form->findChild<zuvaluation::CTitleToolWidget*>("toolBar");
    QVERIFY(toolBar);
    QCOMPARE(toolBar->flag(),
             zuvaluation::ToolQuery | zuvaluation::ToolAdd | zuvaluation::ToolSave);
    // The bar was rebuilt for the form's flags: the query and add buttons, a hidden save button.
    const auto buttons = toolBar->findChildren<WQ::CPushButton*>();
    QCOMPARE(buttons.size(), 3);

    auto* header = form->findChild<zuvaluation::CBaseHeaderWidget*>("header");
    QVERIFY(header);
    QCOMPARE(header->property("title").toString(), QStringLiteral("凭证列表"));
    QCOMPARE(header->property("rightDown").toBool(), true);

    auto* row = form->findChild<zuvaluation::CProductInfoTreeItemWidget*>("treeRow");
    QVERIFY(row);
    QCOMPARE(row->getID(), 7);
    QCOMPARE(row->getText(), QStringLiteral("产品 A"));
    QVERIFY(row->isSelected());
    QCOMPARE(row->property("topLevel").toBool(), true);
    QCOMPARE(row->property("textLeftWidth").toInt(), 30);

    auto* tip = form->findChild<zuvaluation::CInformationTipBtn*>("tipBtn");
    QVERIFY(tip);
    QCOMPARE(tip->getInformation(), QStringLiteral("凭证号由日期和序号组成"));

    // For the table it is enough that the loader made the real class.
    QVERIFY(form->findChild<zuvaluation::CVStandardHpfTable*>("table"));
    auto* code = form->findChild<zuvaluation::CCodeEdit*>("codeEdit");
    QVERIFY(code);
    QCOMPARE(code->property("maxSize").toInt(), 20);
    // isEmpty false: an empty code fails the check.
    QVERIFY(code->checkErrors());
}

void tst_DesignerPlugin::formPropertiesGovernTyping()
{
    const std::unique_ptr<QWidget> form = loadAllWidgets();
    QVERIFY(form);
    form->show();
    // Keys are sent only after the window is up, so the edits react as they do for a user.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // maxNum 99999 refuses a sixth digit; toThousands false shows no separator.
    auto* amount = form->findChild<zuvaluation::CIntegerEdit*>("amountEdit");
    QVERIFY(amount);
    // keyClicks sends one key after the other, so every intermediate text meets the limits: 12345
    // passes, 123456 would exceed 99999.
    QTest::keyClicks(amount->getLineEdit(), QStringLiteral("123456"));
    QCOMPARE(amount->getLineEdit()->text(), QStringLiteral("12345"));
    QCOMPARE(amount->getLongLong(), 12345LL);
    // minNum 10: 5 is below the range.
    amount->setText(QStringLiteral("5"));
    QVERIFY(amount->checkErrors());

    // maxSize 8 keeps eight characters; chinese false fails a Chinese text on the check.
    auto* name = form->findChild<zuvaluation::CRegExpBaseEdit*>("nameEdit");
    QVERIFY(name);
    QTest::keyClicks(name->getLineEdit(), QStringLiteral("abcdefghij"));
    QCOMPARE(name->getText(), QStringLiteral("abcdefgh"));
    QVERIFY(!name->checkError());
    name->setText(QStringLiteral("凭证"));
    QVERIFY(name->checkError());

    // decimals 4 takes four places and refuses a fifth; maximum 10000000 units is 1,000.0000;
    // minimum 0 refuses the minus; the capital amount is shown under the edit.
    auto* price = form->findChild<zuvaluation::CAmountEdit*>("priceEdit");
    QVERIFY(price);
    QCOMPARE(price->decimals(), 4);
    QCOMPARE(price->capitalAmount(), zuvaluation::CAmountEdit::CapitalBelow);
    QTest::keyClicks(price->getLineEdit(), QStringLiteral("-12.34567"));
    QCOMPARE(price->getLineEdit()->text(), QStringLiteral("12.3456"));
    // Minor units count the last decimal place: 12.3456 with four places is 123456.
    QCOMPARE(price->minorUnits(), 123456LL);
    // Four used places go below 分, the smallest unit of the capital form, and the text stays
    // empty. The 12.3400 set further down has a text again.
    QCOMPARE(price->capitalAmountText(), QString());
    // One unit over the maximum: 10000001 stands for 1,000.0001. The message gives both bounds
    // with all four places.
    price->setMinorUnits(10000001);
    QVERIFY(price->checkErrors());
    QCOMPARE(price->getError(), QStringLiteral("请输入介于0.0000与1,000.0000之间的金额"));
    price->setMinorUnits(123400);
    // 123400 units are 12.3400, that is 12 元, 3 角 and 4 分. The text is read from the tool tip of
    // the child that shows it.
    QCOMPARE(price->findChild<QWidget*>("capitalAmount")->toolTip(),
             QStringLiteral("壹拾贰元叁角肆分"));
}

QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
