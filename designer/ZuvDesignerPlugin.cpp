// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ZuvDesignerPlugin.h"

#include "ZuvCustomWidget.h"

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

namespace {

// Every widget is made by its form constructor, the one uic calls, so that a widget looks the
// same in Designer, in QUiLoader and in a compiled form.
template <class Widget>
std::function<QWidget*(QWidget*)> formConstructor()
{
    // Captures nothing, so one lambda per widget type serves any number of calls. The type needs a
    // constructor callable with a single QWidget pointer, otherwise the entry that names it does
    // not compile. The new widget is returned as a raw pointer: its Qt parent deletes it, or the
    // caller must when parent is null.
    return [](QWidget* parent) -> QWidget* { return new Widget(parent); };
}

// Builds the table from which the plugin makes its wrappers. To offer another widget, add its
// header to the includes and an entry here. The class name string and the formConstructor argument
// must name the same class, and the compiler checks only the second: a misspelt string would still
// build, but Designer would write a wrong class name and, since includeFile derives the header
// from it, a wrong include into forms.
std::vector<ZuvWidgetDescription> descriptions()
{
    using namespace zuvaluation;
    // Entries are filled by position, in the order of the struct's fields: class name, object
    // name, icon key, tool tip, what's-this text, size, factory. The first five are all QString,
    // so two swapped strings compile without complaint. The size ends up in the XML for a new
    // widget: QSize(220, 24) gives a width of 220 and a height of 24.
    return {
        {QStringLiteral("zuvaluation::CDataItemLineEdit"), QStringLiteral("dataItemLineEdit"),
         QStringLiteral("icon_kexialakeshuru"),
         QStringLiteral("Data item picker: type a code, pick it from the keyboard-wizard list"),
         QStringLiteral(
             "A one-line input in which the user types a code and picks the item from a "
             "pop-up list matching codes, names and pinyin initials. Set dataType (2601 "
             "clearing configurations ... 2607 des-tables) here; call updateData or hand "
             "in records at run time. Sends 3017 (loaded, p2 = 0; chosen or refused, "
             "p2 = 1) and 3018 (emptied) to the host panel."),
         QSize(200, 24), formConstructor<CDataItemLineEdit>()},
        {QStringLiteral("zuvaluation::CRegExpBaseEdit"), QStringLiteral("regExpBaseEdit"),
         QStringLiteral("img_tool_btn_modifi"),
         QStringLiteral("Text input that limits length and checks empty and Chinese text"),
         QStringLiteral("A validating text input: refuses an over-long entry while typing, and "
                        "checkError leaves a Chinese message in getError. Properties: maxSize, "
                        "minSize, isEmpty, chinese. Reports accepted text by sigTextChange."),
         QSize(200, 24), formConstructor<CRegExpBaseEdit>()},
        {QStringLiteral("zuvaluation::CIntegerEdit"), QStringLiteral("integerEdit"),
         QStringLiteral("img_spin_up"),
         QStringLiteral("Integer input that groups digits in threes while typed"),
         QStringLiteral("A whole-number input: groups digits with \",\" (toThousands), refuses "
                        "non-numbers and values above maxNum while typing, checks minNum on "
                        "checkErrors. Read the value with getText, getInt or getLongLong."),
         QSize(160, 24), formConstructor<CIntegerEdit>()},
        {QStringLiteral("zuvaluation::CAmountEdit"), QStringLiteral("amountEdit"),
         QStringLiteral("img_spin_up"),
         QStringLiteral("Money input: exact decimal amounts, grouped while typed, capital amount"),
         QStringLiteral("An amount input that keeps the value exactly in units (minorUnits, "
                        "plainText). decimals (0-6), minimum and maximum (in units) govern "
                        "typing; more decimals are refused, never rounded. capitalAmount shows "
                        "the amount in capital numerals (财务大写) beside or under the edit."),
         QSize(220, 24), formConstructor<CAmountEdit>()},
        {QStringLiteral("zuvaluation::CCodeEdit"), QStringLiteral("codeEdit"),
         QStringLiteral("img_tool_btn_audit"),
         QStringLiteral("Code input: letters, digits and \"_\", with date-based proposals"),
         QStringLiteral("An input for identifying codes (^[A-Za-z0-9_]+$). init(prefix) proposes "
                        "a code such as A_20240105_34205; codeChange tells whether the user "
                        "changed the code the host put in."),
         QSize(200, 24), formConstructor<CCodeEdit>()},
        {QStringLiteral("zuvaluation::CTitleToolWidget"), QStringLiteral("titleToolWidget"),
         QStringLiteral("img_tool_add_icon"),
         QStringLiteral("Title tool bar: filter box and standard operation buttons"),
         QStringLiteral("The bar above a panel's table: a filter group and the buttons chosen by "
                        "the flag property (add, copy, modify, delete, audit, ...). Sends 3001 "
                        "(query, text = the filter) to 3014 (next voucher) to the host panel."),
         QSize(700, 36), formConstructor<CTitleToolWidget>()},
        {QStringLiteral("zuvaluation::CVStandardHpfTable"), QStringLiteral("standardTable"),
         QStringLiteral("img_checkbox_checked"),
         QStringLiteral("Standard table with a check column and copy of the selected rows"),
         QStringLiteral(
             "The toolkit's high-performance table with a check-box column (showCheck), "
             "Ctrl+A to check all, and \"复制选中行\" in its context menu. Set the model "
             "with setDataModel at run time; read getCheckedDatas or getSelectDatas."),
         QSize(400, 200), formConstructor<CVStandardHpfTable>()},
        {QStringLiteral("zuvaluation::CBaseHeaderWidget"), QStringLiteral("baseHeaderWidget"),
         QStringLiteral("img_icon_search"),
         QStringLiteral("Panel header: title, search control and centre widget"),
         QStringLiteral("A framed panel with a centred title (the title property), an optional "
                        "search box behind a \"搜索\" button, check boxes and a centre widget, all "
                        "handed in at run time. Sends no events."),
         QSize(400, 240), formConstructor<CBaseHeaderWidget>()},
        {QStringLiteral("zuvaluation::CProductInfoTreeItemWidget"),
         QStringLiteral("productInfoTreeItemWidget"), QStringLiteral("img_xiala"),
         QStringLiteral("Product tree row: expand button, check box and text"),
         QStringLiteral("One 26-pixel row of a host's product tree. Reports presses, expand-button "
                        "clicks and check-box changes by sigClick, double clicks by "
                        "sigDoubleClick, each with the row's ID and text."),
         QSize(240, 26), formConstructor<CProductInfoTreeItemWidget>()},
        {QStringLiteral("zuvaluation::CInformationTipBtn"), QStringLiteral("informationTipBtn"),
         QStringLiteral("img_information_tip_btn"),
         QStringLiteral("Information tip: an icon that shows a text while the mouse rests on it"),
         QStringLiteral("A small icon beside a field; the information property is the text of the "
                        "tip window that opens while the mouse is over the icon."),
         QSize(16, 16), formConstructor<CInformationTipBtn>()},
    };
}

} // namespace

// Wraps each description in its own ZuvCustomWidget, in table order. This stays cheap when the
// plugin is loaded: no library widget is constructed and no icon is rendered until Designer asks a
// wrapper for it. The parent governs only the lifetime of the plugin object; the wrappers belong
// to m_widgets.
ZuvDesignerPlugin::ZuvDesignerPlugin(QObject* parent)
    : QObject(parent)
{
    // The loop keeps the returned temporary vector alive until it ends, and the reference is
    // non-const, so the strings and the factory can be moved out of each entry. The emptied
    // entries are never read again.
    for (ZuvWidgetDescription& description : descriptions())
        m_widgets.push_back(std::make_unique<ZuvCustomWidget>(std::move(description)));
}

// Defaulted here and not in the header, which only forward-declares ZuvCustomWidget: destroying
// the unique_ptr elements needs the complete type, which this source file includes.
ZuvDesignerPlugin::~ZuvDesignerPlugin() = default;

// Lends out the wrappers without giving up ownership: the pointers are valid only while the plugin
// lives, and a caller must not delete them. The list is rebuilt on each call but holds the same
// pointers, because m_widgets is filled only in the constructor. A wrapper's cached icon and
// initialized flag therefore survive from one call to the next.
QList<QDesignerCustomWidgetInterface*> ZuvDesignerPlugin::customWidgets() const
{
    QList<QDesignerCustomWidgetInterface*> widgets;
    for (const auto& widget : m_widgets)
        widgets.append(widget.get());
    return widgets;
}
