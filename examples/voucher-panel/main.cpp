// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The voucher panel: a host panel made of zuvaluation widgets.
//   voucher-panel                       show the panel
//   voucher-panel --screenshot FILE     render it to a PNG and exit
//   voucher-panel --self-check          use it as a user would, check the results, exit
#include "VoucherPanel.h"

#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CTitleToolWidget.h>
#include <zuvaluation/CVStandardHpfTable.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// Clicks the tool bar's button with this text, as the user's click would.
void click(VoucherPanel& panel, const QString& text)
{
    // The search covers nested children too, and each button with this exact text is clicked. If
    // none matches, nothing happens here and it is the caller's next check that fails.
    for (QAbstractButton* button : panel.toolBar()->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            button->click();
    }
}

bool check(bool ok, const char* what, const VoucherPanel& panel)
{
    std::printf("%s %s (%s)\n", ok ? "ok  " : "FAIL", what, qPrintable(panel.status()));
    return ok;
}

// The steps build on each other and on the two vouchers the panel starts with: the shown count
// goes 2 (refused), 3 (added), 2 (deleted), 1 (queried). Reordering them changes the expected
// numbers.
int selfCheck(VoucherPanel& panel)
{
    // Combined with &= and not &&, so later checks still run and print after one has failed.
    bool ok = true;
    // addVoucher tests the picker before the amount, so an item must be set for the refusal to be
    // about the amount.
    panel.picker()->setItem(QStringLiteral("QS02"));
    panel.amountEdit()->setText(QString());
    click(panel, QStringLiteral("新增"));
    ok &= check(panel.shownCount() == 2 && panel.status().startsWith(QStringLiteral("金额")),
                "an empty amount is refused", panel);
    panel.amountEdit()->setText(QStringLiteral("250000"));
    // Read before the click, because a successful add makes the code edit propose a new code.
    const QString code = panel.codeEdit()->getText();
    click(panel, QStringLiteral("新增"));
    ok &= check(panel.shownCount() == 3 && panel.status().contains(code), "a voucher is added",
                panel);
    QList<QString> checked{code};
    // Records are checked by key, and the panel uses the voucher code as the key.
    panel.table()->setDatasChecked(checked, 1);
    click(panel, QStringLiteral("删除"));
    ok &= check(panel.shownCount() == 2, "the checked voucher is deleted", panel);
    // Of the two vouchers left, only the QS02 one has this text in its configuration name.
    panel.toolBar()->setFilterText(QStringLiteral("债券"));
    click(panel, QStringLiteral("查询"));
    ok &= check(panel.shownCount() == 1, "the query narrows the table", panel);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot("screenshot", "Render the panel to FILE and exit.", "FILE");
    const QCommandLineOption selfCheckOption("self-check", "Use the panel, check it, and exit.");
    parser.addOptions({screenshot, selfCheckOption});
    // Handles --help and unknown options itself by ending the process, so the code below sees only
    // valid options.
    parser.process(app);

    VoucherPanel panel;
    panel.setWindowTitle(QStringLiteral("凭证录入"));
    panel.resize(760, 420);
    // Tested first, so it wins if both options are given; the panel is never shown in this mode.
    if (parser.isSet(selfCheckOption))
        return selfCheck(panel);
    if (parser.isSet(screenshot)) {
        panel.picker()->setItem(QStringLiteral("QS01"));
        panel.amountEdit()->setText(QStringLiteral("3500000"));
        QList<QString> checked{QStringLiteral("PZ_20240105_35110")};
        panel.table()->setDatasChecked(checked, 1);
        panel.show();
        // Lets the pending show and layout events run before the panel is grabbed, as no event
        // loop is running yet.
        app.processEvents();
        return panel.grab().save(parser.value(screenshot)) ? 0 : 1;
    }
    panel.show();
    return app.exec();
}
