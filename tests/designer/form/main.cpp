// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A form made in Qt Designer and compiled by uic: the widgets come from the installed package,
// their properties from the form.
#include "ui_voucherform.h"

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QApplication>

#include <cstdio>

namespace {

// Builds the form through the code uic made from it and checks that the properties set there
// reached the widgets, with check() printing each result and main() turning any failure into exit
// code 1.
bool check(bool ok, const char* what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    Ui::VoucherForm ui;
    ui.setupUi(&form);

    using namespace zuvaluation;
    bool ok = true;
    // &= on bool does not short-circuit, so every check runs and prints its line even after one
    // has failed.
    ok &= check(ui.toolBar->flag() == (ToolQuery | ToolAdd | ToolDelete), "tool bar flags");
    ok &= check(ui.configPicker->getDataType() == DataType::ClearConfig, "picker data type");
    ok &= check(!ui.configPicker->isShowName(), "picker label hidden");
    ui.amountEdit->setText(QStringLiteral("1234567"));
    ok &= check(ui.amountEdit->getLineEdit()->text() == QStringLiteral("1,234,567"),
                "amount grouped in threes");
    // An empty text can be set without being refused; it is checkErrors() that reports it, and
    // true means an error was found.
    ui.amountEdit->setText(QString());
    ok &= check(ui.amountEdit->checkErrors(), "an empty amount fails (isEmpty false)");
    ok &= check(ui.codeEdit->property("maxSize").toInt() == 30, "code length");
    ok &= check(ui.codeTip->getInformation().startsWith(QStringLiteral("凭证号")), "tip text");
    ok &= check(ui.header->property("title").toString() == QStringLiteral("凭证列表"),
                "header title");
    ok &= check(ui.productRow->getID() == 3 && ui.productRow->isSelected(), "tree row");
    ok &= check(ui.table->getAllDatas().isEmpty(), "table without a model");
    return ok ? 0 : 1;
}
