// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Fills the standard table with rows read from a JSON file (an array of rows, each an array
// of cell texts), selects every row, copies them with Ctrl+C and writes what the clipboard
// holds: its text/html and its text/plain. tools/check_spreadsheet_copy.py feeds the HTML to
// a spreadsheet and compares every cell.
//
//   table_copy_dump ROWS.json OUT.html OUT.txt

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMimeData>

#include <cstdio>

namespace {
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ROWS.json OUT.html OUT.txt\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QJsonArray rows = QJsonDocument::fromJson(in.readAll()).array();
    int columns = 0;
    std::vector<WQ::IBaseHpfTableDataPtr> datas;
    for (const QJsonValue& row : rows) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        columns = std::max(columns, int(cells.size()));
        datas.push_back(WQ::IBaseHpfTableDataPtr(
            new WQ::CHpfTextTableData(QString::number(datas.size()), cells)));
    }
    if (datas.empty()) {
        std::fprintf(stderr, "%s holds no rows\n", argv[1]);
        return 1;
    }
    WQ::IBaseHpfTableModel model;
    QStringList titles;
    for (int c = 0; c < columns; ++c)
        titles.append(QString::number(c));
    model.setColumns(titles);
    model.setDatas(std::move(datas));
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    table.selectRows(0, table.rowCount() - 1, false);

    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(&table, &copy);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime || !mime->hasHtml()) {
        std::fprintf(stderr, "the copy offered no text/html\n");
        return 1;
    }
    if (!writeFile(QString::fromLocal8Bit(argv[2]), mime->html())
        || !writeFile(QString::fromLocal8Bit(argv[3]), mime->text())) {
        std::fprintf(stderr, "cannot write the output\n");
        return 1;
    }
    return 0;
}
