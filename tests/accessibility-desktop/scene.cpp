// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The widgets a screen reader test meets, one scene a run, in a process of their own as an
// application is:  zuv-a11y-scene table|voucher|inputs|tree
// Prints "ready" once its window is shown and active; then answers lines on standard input:
//   focus   the object name of the focus widget ("none" without one)
//   list    "shown" or "hidden": the picker's wizard list
//   check   runs the amount's check and prints its message ("ok" when it passes)
//   quit    ends the scene
#include "VoucherPanel.h"

#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <boost/make_shared.hpp>

#include <QApplication>
#include <QFormLayout>
#include <QSocketNotifier>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <unistd.h>

using namespace zuvaluation;

namespace {

// The model and the table are children of the window, so deleting the window frees them.
QWidget* tableScene()
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("证券列表"));
    auto* model = new WQ::IBaseHpfTableModel(window);
    model->setColumns(
        {QString(), QStringLiteral("证券代码"), QStringLiteral("证券名称"), QStringLiteral("金额")},
        {QMetaType::QString, QMetaType::QString, QMetaType::QString, QMetaType::QString});
    const QStringList names = {QStringLiteral("平安银行"), QStringLiteral("万科A"),
                               QStringLiteral("国农科技"), QStringLiteral("世纪星源")};
    QList<WQ::IBaseHpfTableDataPtr> records;
    // Row i = 2 becomes code "000003" with the amount 3000. The fixed zeros keep the code at six
    // digits for up to nine rows.
    for (int i = 0; i < names.size(); ++i) {
        const QString code = QStringLiteral("00000%1").arg(i + 1);
        // The texts follow the order of the columns set above, with the untitled first column left
        // empty.
        records.append(boost::make_shared<WQ::CHpfTextTableData>(
            code, QStringList{QString(), code, names.at(i), QString::number((i + 1) * 1000)}));
    }
    model->setDatas(records);
    auto* table = new CVStandardHpfTable(1, window);
    table->setObjectName(QStringLiteral("table"));
    table->setDataModel(model);
    table->showCheck();
    // Checks that follow the selection change data on every arrow key.
    table->setFlag(table->flag() | WQ::TableFlag_CheckFollowsSelection);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(table);
    window->resize(600, 300);
    // The window is not shown yet; Qt remembers this widget and gives it the focus when the window
    // becomes active.
    table->setFocus();
    return window;
}

// The object names are part of the protocol: "focus" answers with them and "check" looks for
// "amount".
QWidget* inputsScene()
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("录入"));
    auto* summary = new CRegExpBaseEdit(2, window, true);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setMaxSize(8);
    auto* amount = new CIntegerEdit(3, window, false);
    amount->setObjectName(QStringLiteral("amount"));
    // The picker last, in the Tab chain and on screen: its list, shown below it, covers no
    // other input, and the window's first focus is not in it.
    auto* picker = new CDataItemLineEdit(1, 0, "", window, QString());
    picker->setObjectName(QStringLiteral("picker"));
    picker->setCustomDatas(
        {QStringLiteral("QS01"), QStringLiteral("QS02"), QStringLiteral("QS03")});
    auto* form = new QFormLayout(window);
    // addRow() makes the label the buddy of its input, and Qt's accessibility can take an input's
    // name from that label.
    form->addRow(QStringLiteral("摘要"), summary);
    form->addRow(QStringLiteral("金额"), amount);
    form->addRow(QStringLiteral("清算配置"), picker);
    window->resize(400, 200);
    return window;
}

QWidget* treeScene()
{
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("产品"));
    auto* tree = new QTreeWidget(window);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setHeaderHidden(true);
    int id = 1;
    // The item carries no text of its own; the text goes to the row widget, and the size hint sets
    // the row's height. The counter is captured by reference, so the rows get the ids 1, 2 and 3,
    // and the returned row lets the caller adjust it in place.
    const auto add = [&](QTreeWidgetItem* item, const QString& text) {
        item->setSizeHint(0, QSize(0, 26));
        auto* row = new CProductInfoTreeItemWidget(id++, text, nullptr);
        CProductInfoTreeItemWidget::placeInTree(tree, item, row);
        return row;
    };
    auto* group = new QTreeWidgetItem(tree);
    add(group, QStringLiteral("股票型基金"))->setHideBtn(false);
    add(new QTreeWidgetItem(group), QStringLiteral("成长精选混合（000101）"))->setSelected(true);
    add(new QTreeWidgetItem(group), QStringLiteral("价值优选股票（000102）"));
    // A collapsed group would hide the two products below it.
    group->setExpanded(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(tree);
    window->resize(360, 240);
    tree->setFocus();
    return window;
}

// The caller owns the window. An unknown or empty name gives null, which main() answers with the
// usage line.
QWidget* makeScene(const QString& name)
{
    if (name == QLatin1String("tree"))
        return treeScene();
    if (name == QLatin1String("table"))
        return tableScene();
    if (name == QLatin1String("inputs"))
        return inputsScene();
    if (name == QLatin1String("voucher")) {
        auto* panel = new VoucherPanel;
        panel->setWindowTitle(QStringLiteral("凭证录入"));
        panel->resize(760, 420);
        return panel;
    }
    return nullptr;
}

// Widgets are looked up anew for each command, so one created after the start is found too. Every
// line gets an answer, even an unknown one, because Scene::ask() waits for a newline.
QString answer(QWidget* window, const QString& line)
{
    if (line == QLatin1String("focus")) {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("none");
    }
    if (line == QLatin1String("list")) {
        auto* list = window->findChild<QWidget*>(QStringLiteral("keyboardWidget"));
        return list && list->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    if (line == QLatin1String("check")) {
        auto* amount = window->findChild<CIntegerEdit*>(QStringLiteral("amount"));
        // checkErrors() returning true means the check failed, and the message is then the answer.
        // A scene without such an input answers "none".
        return !amount                 ? QStringLiteral("none")
               : amount->checkErrors() ? amount->getError()
                                       : QStringLiteral("ok");
    }
    return QStringLiteral("unknown");
}

} // namespace

// Exits with 2 for a missing or unknown scene and 1 when the window does not become active;
// otherwise with the event loop's result.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zuv-a11y-scene"));
    QWidget* window = makeScene(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!window) {
        std::fprintf(stderr, "usage: zuv-a11y-scene table|voucher|inputs|tree\n");
        return 2;
    }
    window->show();
    window->activateWindow();
    // "ready" must wait for this: keys sent by the test reach the scene's widgets once its window
    // is active.
    if (!QTest::qWaitForWindowActive(window, 30000)) {
        std::fprintf(stderr, "the scene's window did not become active\n");
        return 1;
    }
    // Commands arrive through the event loop, so the scene goes on painting and answering the
    // accessibility bus between them. A blocking read would stop both.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        // Reads the descriptor directly: stdio could take several lines into its own buffer, and
        // the notifier would not fire again for those.
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        // The end of input means the test process closed its side or is gone, so the scene does
        // not outlive it.
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, int(n));
        int end;
        // A read can end inside a line or hold several. "fo" followed by "cus\nlist\n" first
        // leaves "fo" pending, then answers "focus" and "list" in turn.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line == QLatin1String("quit")) {
                app.quit();
                return;
            }
            std::printf("%s\n", answer(window, line).toUtf8().constData());
            // Standard output is a pipe here and so fully buffered; without the flush the answer
            // would stay in this process while the test waits for it.
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    const int result = app.exec();
    // Widgets must be destroyed while the QApplication still exists, and `app` goes when main()
    // returns.
    delete window;
    return result;
}
