// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Refill after refill: the standard table with its check column, refilled again and again,
// beside the same refills of a model that no table shows (the floor). A refill must cost the
// same however many refills came before it, whatever was checked before: the check column
// keeps the checks of records that left, by key, and looks up only the keys that come.
//
//   bench_table_refill [rows [refills]]      (default: 1000000 6)

#include "BenchData.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <boost/make_shared.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using DataPtr = WQ::IBaseHpfTableDataPtr;

// The ways a table meets its refills; each row of the report is one refill of every way.
enum Way { Floor, CheckedOnceNewKeys, CheckedEachTimeNewKeys, CheckedSameKeys, WayCount };
const char* const kWayNames[WayCount] = {"no table (floor)", "all checked once, new keys",
                                         "all checked before each, new keys",
                                         "all checked once, same keys"};

// Records of one filling: generation `g` carries keys g * rows … g * rows + rows - 1, so that
// every filling has keys no earlier one had. Key and code only: a refill's cost is in the keys.
std::vector<DataPtr> filling(int rows, int generation)
{
    std::vector<DataPtr> datas;
    datas.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i) {
        const QString code = bench::codeOf(generation * rows + i);
        datas.push_back(boost::make_shared<WQ::CHpfTextTableData>(code, QStringList{{}, code}));
    }
    return datas;
}

void checkAll(QWidget* table)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QApplication::sendEvent(table, &press);
}

// The milliseconds of every refill of one way; the records are made before the clock starts.
std::vector<double> refills(Way way, int rows, int count, long long* checkedAfter)
{
    WQ::IBaseHpfTableModel model;
    model.setColumns({QString(), QStringLiteral("清算编号")});
    model.setDatas(filling(rows, 0));
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    if (way != Floor) {
        table.setDataModel(&model);
        table.showCheck();
        checkAll(&table);
    }
    std::vector<double> ms;
    for (int r = 1; r <= count; ++r) {
        std::vector<DataPtr> next = filling(rows, way == CheckedSameKeys ? 0 : r);
        if (way == CheckedEachTimeNewKeys && r > 1)
            checkAll(&table);
        QElapsedTimer timer;
        timer.start();
        model.setDatas(std::move(next));
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    *checkedAfter = way == Floor ? 0 : table.getCheckDelegate()->checkedCount();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 6;
    if (rows < 1 || count < 2) {
        std::fprintf(stderr, "usage: %s [rows [refills]]  (rows at least 1, refills at least 2)\n",
                     argv[0]);
        return 2;
    }

    std::vector<std::vector<double>> ms(WayCount);
    long long checked[WayCount] = {};
    for (int way = 0; way < WayCount; ++way)
        ms[std::size_t(way)] = refills(Way(way), rows, count, &checked[way]);

    std::printf("### Refill after refill, %d records (ms per setDatas)\n\n| refill |", rows);
    for (const char* name : kWayNames)
        std::printf(" %s |", name);
    std::printf("\n|---:|");
    for (int way = 0; way < WayCount; ++way)
        std::printf("---:|");
    std::printf("\n");
    for (int r = 0; r < count; ++r) {
        std::printf("| %d |", r + 1);
        for (int way = 0; way < WayCount; ++way)
            std::printf(" %.1f |", ms[std::size_t(way)][std::size_t(r)]);
        std::printf("\n");
    }
    std::printf("| last / second |");
    for (int way = 0; way < WayCount; ++way)
        std::printf(" %.2f |", ms[std::size_t(way)].back() / ms[std::size_t(way)][1]);
    std::printf("\n| slowest / first |");
    for (int way = 0; way < WayCount; ++way) {
        const std::vector<double>& m = ms[std::size_t(way)];
        std::printf(" %.2f |", *std::max_element(m.begin(), m.end()) / m.front());
    }
    std::printf("\n\nChecked keys after the last refill:");
    for (int way = 1; way < WayCount; ++way)
        std::printf(" %s %lld;", kWayNames[way], checked[way]);
    std::printf("\n");
    return 0;
}
