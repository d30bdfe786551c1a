// The standard table at a million rows, beside QTableView over a QStandardItemModel and over a
// small custom model, and beside a plain loop on the same per-key check states (the floor).
//
//   bench_table [rows ...]      (default: 100000 1000000)

#include "BenchData.h"
#include "SmallTableModel.h"

#include "CTsvWriter.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <boost/make_shared.hpp>

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using DataPtr = WQ::IBaseHpfTableDataPtr;

enum Op {
    Build,
    PaintScreen,
    ScrollEnd,
    PaintSelected,
    ShowCheck,
    SetChecked,
    Checked1000,
    CtrlA,
    CheckedAll,
    Copy,
    OpCount
};
const char* const kOpNames[OpCount] = {"build the model",
                                       "paint one screen",
                                       "scroll to the end and paint",
                                       "paint, every row selected",
                                       "showCheck",
                                       "setDatasChecked, 1,000 values",
                                       "getCheckedDatas, 1,000 checked",
                                       "Ctrl+A",
                                       "getCheckedDatas, all checked",
                                       "copy 100,000 selected rows"};
// Operations over the whole table, which the floor measures too.
const bool kWholeTable[OpCount] = {false, false, false, false, true, true, true, true, true, true};

constexpr int kCopyRows = 100000;
constexpr int kCheckValues = 1000;
const QSize kViewSize(1200, 800);

struct Figures
{
    double ms[OpCount];
    double bytesPerRow = NAN;
    Figures() { std::fill(std::begin(ms), std::end(ms), NAN); }
};

long long heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd);
}

double msOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The median of `times` runs after one untimed warm-up run; `setup` runs before each, untimed.
double medianOf(int times, const std::function<void()>& work,
                const std::function<void()>& setup = {})
{
    std::vector<double> runs;
    for (int i = -1; i < times; ++i) {
        if (setup)
            setup();
        const double ms = msOf(work);
        if (i >= 0)
            runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void sendCtrlA(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QApplication::sendEvent(widget, &press);
}

QList<QString> checkValues(int rows)
{
    QList<QString> values;
    const int step = std::max(1, rows / kCheckValues);
    for (int i = 0; i < kCheckValues && i * step < rows; ++i)
        values.append(bench::codeOf(i * step));
    return values;
}

void setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

long long g_sink = 0; // keeps results alive so that no work is left out

// ---- the standard table, and the floor on the same records ------------------------------

double g_keyIndexMs = NAN; // the part of the last build spent in setDatas (the key index)

void buildOurModel(WQ::IBaseHpfTableModel& model, int rows)
{
    QStringList titles{QString()};
    titles += bench::columnTitles();
    model.setColumns(titles, {10, 10, 10, 10, 10, 10, 2, 6, 6});
    std::vector<DataPtr> datas;
    datas.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i) {
        QStringList cells{QString()};
        cells += bench::cellsOf(i);
        datas.push_back(boost::make_shared<WQ::CHpfTextTableData>(bench::codeOf(i), cells));
    }
    g_keyIndexMs = msOf([&] { model.setDatas(std::move(datas)); });
}

void runOurs(int rows, Figures& ours, Figures& floor)
{
    const long long heap0 = heapBytes();
    WQ::IBaseHpfTableModel model;
    ours.ms[Build] = msOf([&] { buildOurModel(model, rows); });

    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    table.showCheck();
    table.resize(kViewSize);
    table.show();
    settle();
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    table.render(&image);
    ours.bytesPerRow = double(heapBytes() - heap0) / rows;

    QAbstractSlider* bar = table.verticalScrollBar();
    ours.ms[PaintScreen] = medianOf(5, [&] { table.render(&image); });
    ours.ms[ScrollEnd] = medianOf(
        5,
        [&] {
            bar->setValue(bar->maximum());
            table.render(&image);
        },
        [&] { bar->setValue(0); });
    table.selectAll();
    ours.ms[PaintSelected] = medianOf(5, [&] { table.render(&image); });
    table.clearSelection();

    // The floor: the same work as plain loops over the records and a flat array of states
    // laid out as the check column keeps them (a record's key owns the place of its first
    // record; bit 1 checked, 2 enabled, 4 visible). Each operation runs alternately on the
    // table and on the floor, so that both meet the same state of the heap.
    const std::vector<DataPtr>& datas = model.datas();
    std::vector<uint8_t> states(datas.size(), 6);
    QList<QString> values = checkValues(rows);
    auto collect = [&] {
        QList<DataPtr> checked;
        for (std::size_t i = 0; i < datas.size(); ++i) {
            if (datas[i] && (states[std::size_t(model.keySlot(int(i)))] & 1))
                checked.append(datas[i]);
        }
        g_sink += checked.size();
    };
    auto both = [&](Op op, const std::function<void()>& tableWork,
                    const std::function<void()>& floorWork) {
        std::vector<double> a, b;
        for (int i = -1; i < 3; ++i) {
            const double x = msOf(tableWork);
            const double y = msOf(floorWork);
            if (i >= 0) {
                a.push_back(x);
                b.push_back(y);
            }
        }
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ours.ms[op] = a[1];
        floor.ms[op] = b[1];
    };
    both(
        ShowCheck, [&] { table.showCheck(); },
        [&] {
            for (std::size_t i = 0; i < datas.size(); ++i) {
                const int slot = model.keySlot(int(i));
                if (slot >= 0)
                    states[std::size_t(slot)] = 6;
            }
        });
    both(
        SetChecked, [&] { table.setDatasChecked(values, 1); },
        [&] {
            const QSet<QString> wanted(values.begin(), values.end());
            for (std::size_t i = 0; i < datas.size(); ++i) {
                if (datas[i])
                    states[std::size_t(model.keySlot(int(i)))] =
                        wanted.contains(datas[i]->columnText(1)) ? 7 : 6;
            }
        });
    both(
        Checked1000, [&] { g_sink += table.getCheckedDatas().size(); }, collect);
    both(
        CtrlA, [&] { sendCtrlA(&table); },
        [&] {
            for (std::size_t i = 0; i < datas.size(); ++i) {
                const int slot = model.keySlot(int(i));
                if (slot >= 0)
                    states[std::size_t(slot)] = 7;
            }
        });
    both(
        CheckedAll, [&] { g_sink += table.getCheckedDatas().size(); }, collect);
    table.selectRows(0, kCopyRows - 1, false);
    QAction* copy = table.menuActions().value(0);
    both(
        Copy, [&] { copy->trigger(); },
        [&] {
            zuvaluation::CTsvWriter writer;
            const int columns = model.dataColumnCount();
            for (int row = 0; row < kCopyRows && row < rows; ++row) {
                for (int c = 0; c < columns; ++c)
                    writer.addCell(datas[std::size_t(row)]->columnText(c));
                writer.endRow();
            }
            setClipboard(writer.text());
        });
    g_sink += QGuiApplication::clipboard()->text().size();
}

// A host record with a QString member per column, for the memory comparison.
class FieldRecord : public WQ::IBaseHpfTableData
{
public:
    explicit FieldRecord(const QStringList& cells)
    {
        for (int c = 0; c < bench::kColumns; ++c)
            m_cells[c] = cells.at(c);
    }
    QString keyText() const override { return m_cells[0]; }
    QString columnText(int column) const override
    {
        return column >= 1 && column <= bench::kColumns ? m_cells[column - 1] : QString();
    }

private:
    QString m_cells[bench::kColumns];
};

double oursWithFieldRecords(int rows)
{
    const long long heap0 = heapBytes();
    WQ::IBaseHpfTableModel model;
    std::vector<DataPtr> datas;
    datas.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i)
        datas.push_back(boost::make_shared<FieldRecord>(bench::cellsOf(i)));
    model.setDatas(std::move(datas));
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    table.showCheck();
    table.resize(kViewSize);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    table.render(&image);
    return double(heapBytes() - heap0) / rows;
}

// ---- QTableView peers -------------------------------------------------------------------

void prepareView(QTableView& view)
{
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(28);
    view.horizontalHeader()->setDefaultSectionSize(110);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(kViewSize);
    view.show();
    settle();
    // One paint first, so the memory measured includes what the view keeps for painting.
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
}

// Paints, scrolls and copies on a view; the check operations come from the caller.
struct PeerChecks
{
    std::function<void()> showCheck;
    std::function<void(const QList<QString>&)> setChecked;
    std::function<int()> checked;
    std::function<void()> checkAll;
};

void runView(QTableView& view, QAbstractItemModel& model, int rows, const PeerChecks& checks,
             Figures& f)
{
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    f.ms[PaintScreen] = medianOf(5, [&] { view.render(&image); });
    f.ms[ScrollEnd] = medianOf(
        5,
        [&] {
            bar->setValue(bar->maximum());
            view.render(&image);
        },
        [&] { bar->setValue(0); });
    view.selectAll();
    f.ms[PaintSelected] = medianOf(5, [&] { view.render(&image); });
    view.clearSelection();

    f.ms[ShowCheck] = medianOf(3, checks.showCheck);
    const QList<QString> values = checkValues(rows);
    f.ms[SetChecked] = medianOf(3, [&] { checks.setChecked(values); });
    f.ms[Checked1000] = medianOf(3, [&] { g_sink += checks.checked(); });
    f.ms[CtrlA] = medianOf(3, [&] {
        sendCtrlA(&view);
        checks.checkAll();
    });
    f.ms[CheckedAll] = medianOf(3, [&] { g_sink += checks.checked(); });

    const int copyRows = std::min(kCopyRows, rows);
    view.selectionModel()->select(QItemSelection(model.index(0, 0),
                                                 model.index(copyRows - 1, bench::kColumns - 1)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    f.ms[Copy] = medianOf(3, [&] {
        QModelIndexList selected = view.selectionModel()->selectedRows();
        std::sort(selected.begin(), selected.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        zuvaluation::CTsvWriter writer;
        for (const QModelIndex& index : selected) {
            for (int c = 0; c < bench::kColumns; ++c)
                writer.addCell(model.index(index.row(), c).data().toString());
            writer.endRow();
        }
        setClipboard(writer.text());
    });
}

void runCustom(int rows, Figures& f)
{
    const long long heap0 = heapBytes();
    bench::SmallTableModel model;
    model.setTitles(bench::columnTitles());
    f.ms[Build] = msOf([&] {
        QVector<QStringList> data;
        data.reserve(rows);
        for (int i = 0; i < rows; ++i)
            data.append(bench::cellsOf(i));
        model.setRows(std::move(data));
    });
    QTableView view;
    view.setModel(&model);
    prepareView(view);
    f.bytesPerRow = double(heapBytes() - heap0) / rows;

    PeerChecks checks;
    checks.showCheck = [&] { model.setAllChecked(false); };
    checks.setChecked = [&](const QList<QString>& values) {
        model.setCheckedByValues(QSet<QString>(values.begin(), values.end()), 0);
    };
    checks.checked = [&] { return model.checkedRows().size(); };
    checks.checkAll = [&] { model.setAllChecked(true); };
    runView(view, model, rows, checks, f);
}

void runStandard(int rows, Figures& f)
{
    const long long heap0 = heapBytes();
    QStandardItemModel model(0, bench::kColumns);
    model.setHorizontalHeaderLabels(bench::columnTitles());
    f.ms[Build] = msOf([&] {
        for (int i = 0; i < rows; ++i) {
            const QStringList cells = bench::cellsOf(i);
            QList<QStandardItem*> items;
            for (int c = 0; c < bench::kColumns; ++c) {
                auto* item = new QStandardItem(cells.at(c));
                item->setEditable(false);
                if (c == 0) {
                    item->setCheckable(true);
                    item->setCheckState(Qt::Unchecked);
                }
                items.append(item);
            }
            model.appendRow(items);
        }
    });
    QTableView view;
    view.setModel(&model);
    prepareView(view);
    f.bytesPerRow = double(heapBytes() - heap0) / rows;

    PeerChecks checks;
    checks.showCheck = [&] {
        for (int r = 0; r < model.rowCount(); ++r) {
            QStandardItem* item = model.item(r, 0);
            item->setEnabled(true);
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
        }
    };
    checks.setChecked = [&](const QList<QString>& values) {
        const QSet<QString> wanted(values.begin(), values.end());
        for (int r = 0; r < model.rowCount(); ++r) {
            QStandardItem* item = model.item(r, 0);
            item->setCheckState(wanted.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    };
    checks.checked = [&] {
        QList<int> checked;
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.item(r, 0)->checkState() == Qt::Checked)
                checked.append(r);
        }
        return checked.size();
    };
    checks.checkAll = [&] {
        for (int r = 0; r < model.rowCount(); ++r)
            model.item(r, 0)->setCheckState(Qt::Checked);
    };
    runView(view, model, rows, checks, f);
}

// ---- report -----------------------------------------------------------------------------

QString cell(double value, int decimals = -1)
{
    if (std::isnan(value))
        return QStringLiteral("–");
    if (decimals < 0)
        decimals = std::abs(value) < 1 ? 3 : (std::abs(value) < 100 ? 2 : 1);
    return QString::number(value, 'f', decimals);
}

void report(int rows, const Figures& ours, const Figures& custom, const Figures& standard,
            const Figures& floor, double fieldRecordBytes)
{
    std::printf(
        "\n### %d rows, 8 columns (ms; median of 5 paints and of 3 other runs, each after a warm-up run)\n\n",
        rows);
    std::printf("| operation | CVStandardHpfTable | QTableView + custom model | QTableView + "
                "QStandardItemModel | floor | ours / floor |\n|---|---:|---:|---:|---:|---:|\n");
    for (int op = 0; op < OpCount; ++op) {
        const double ratio = kWholeTable[op] ? ours.ms[op] / floor.ms[op] : NAN;
        std::printf("| %s | %s | %s | %s | %s | %s |\n", kOpNames[op],
                    qPrintable(cell(ours.ms[op])), qPrintable(cell(custom.ms[op])),
                    qPrintable(cell(standard.ms[op])), qPrintable(cell(floor.ms[op])),
                    qPrintable(cell(ratio)));
    }
    std::printf(
        "| heap bytes per row (model + view) | %s (%s with QString-field records) | %s | %s | – | – |\n",
        qPrintable(cell(ours.bytesPerRow, 0)), qPrintable(cell(fieldRecordBytes, 0)),
        qPrintable(cell(custom.bytesPerRow, 0)), qPrintable(cell(standard.bytesPerRow, 0)));
    std::printf(
        "\nOf the table's model build, %s ms went to setDatas (the key index); the rest made "
        "the records.\n",
        qPrintable(cell(g_keyIndexMs)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int rows = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || rows < kCopyRows) {
            std::fprintf(stderr, "usage: %s [rows ...]  (each at least %d)\n", argv[0], kCopyRows);
            return 2;
        }
        sizes.push_back(rows);
    }
    if (sizes.empty())
        sizes = {100000, 1000000};

    std::vector<Figures> oursRuns;
    for (int rows : sizes) {
        Figures ours, floor, custom, standard;
        runOurs(rows, ours, floor);
        const double fieldBytes = oursWithFieldRecords(rows);
        runCustom(rows, custom);
        runStandard(rows, standard);
        report(rows, ours, custom, standard, floor, fieldBytes);
        oursRuns.push_back(ours);
    }
    if (sizes.size() >= 2) {
        std::printf(
            "\n### CVStandardHpfTable, %d rows against %d rows (time ratio; rows ratio %.1f)\n\n",
            sizes.back(), sizes.front(), double(sizes.back()) / sizes.front());
        std::printf("| operation | ratio |\n|---|---:|\n");
        for (int op = 0; op < OpCount; ++op)
            std::printf("| %s | %s |\n", kOpNames[op],
                        qPrintable(cell(oursRuns.back().ms[op] / oursRuns.front().ms[op])));
    }
    std::printf("\n(sink %lld)\n", g_sink);
    return 0;
}
