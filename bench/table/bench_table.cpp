// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table beside QTableView over a small custom model and over a
// QStandardItemModel, and beside floors: plain loops over the same texts and records written
// without any class of this project (the rows' texts in a QVector of QStringLists, the record
// pointers in a std::vector, one byte of check state per row). The copy peer is the direct
// path over the custom model's storage: the selection's ranges, the header's visible sections,
// the stored texts.
//
//   bench_table [rows ...]      (each 10000 to 3000000; default: 100000 1000000)
//
// The QStandardItemModel peer is left out above 1,000,000 rows: it needs gigabytes there.

#include "BenchData.h"
#include "HeapUse.h"
#include "SmallTableModel.h"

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
using Rows = QVector<QStringList>;

// Each value is an index into Figures::ms and kOpNames, and report prints the operations in this
// order. OpCount must stay last, since it sizes both arrays.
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
// Matched to Op by position, so a new or moved operation needs the same change here.
const char* const kOpNames[OpCount] = {"build the model",
                                       "paint one screen",
                                       "scroll to the end and paint",
                                       "paint, every row selected",
                                       "showCheck",
                                       "setDatasChecked, 1,000 values",
                                       "getCheckedDatas, 1,000 checked",
                                       "Ctrl+A",
                                       "getCheckedDatas, all checked",
                                       "copy of the selected rows"};

constexpr int kMinRows = 10000;
constexpr int kMaxRows = 3000000;
constexpr int kMaxStandardRows = 1000000;
// An upper bound: with 10,000 rows the copy covers all 10,000, with 1,000,000 only the first
// 100,000.
constexpr int kCopyRows = 100000;
constexpr int kCheckValues = 1000;
// An odd count gives the median a true middle run: of five sorted times, the one at index 2.
constexpr int kRuns = 5;
const QSize kViewSize(1200, 800);

// The results of one side for one row count. NAN means not measured, which cell and ratio print as
// a dash, so a skipped operation needs no separate flag.
struct Figures
{
    double ms[OpCount];
    double bytesPerRow = NAN;
    Figures() { std::fill(std::begin(ms), std::end(ms), NAN); }
};

// Meaningful only as a difference between two calls. The result is signed, so heap that shrinks in
// between gives a negative number instead of wrapping.
long long heapBytes()
{
    const HeapUse use = heapUse();
    return static_cast<long long>(use.arena) + static_cast<long long>(use.mapped);
}

double msOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Dividing nanoseconds keeps fractions of a millisecond, which the fastest loops need.
    return timer.nsecsElapsed() / 1e6;
}

// Takes its own copy because it sorts. The list must not be empty; for an even count it picks the
// upper of the two middle values.
double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The median of kRuns runs after one untimed warm-up run; `setup` runs before each, untimed.
double medianOf(const std::function<void()>& work, const std::function<void()>& setup = {})
{
    std::vector<double> runs;
    // Starting at -1 gives kRuns + 1 passes; the pass at -1 is the warm-up, and its time is
    // dropped.
    for (int i = -1; i < kRuns; ++i) {
        if (setup)
            setup();
        const double ms = msOf(work);
        if (i >= 0)
            runs.push_back(ms);
    }
    return median(runs);
}

// Runs the works in turn, kRuns times after a warm-up round, so that every side meets the
// same load of the machine and the same state of the heap; a null work is left out.
void interleaved(Op op, const std::vector<std::pair<Figures*, std::function<void()>>>& works)
{
    std::vector<std::vector<double>> runs(works.size());
    for (int i = -1; i < kRuns; ++i) {
        for (std::size_t w = 0; w < works.size(); ++w) {
            // The list of a null work stays empty and is skipped again below, so median never
            // receives an empty list and that figure remains NAN.
            if (!works[w].second)
                continue;
            const double ms = msOf(works[w].second);
            if (i >= 0)
                runs[w].push_back(ms);
        }
    }
    for (std::size_t w = 0; w < works.size(); ++w) {
        if (works[w].second)
            works[w].first->ms[op] = median(runs[w]);
    }
}

void settle()
{
    // Handling one event can post others, such as a layout request after a show, so a single pass
    // might leave work that would fall into the next measurement.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// sendEvent delivers the key synchronously and without regard to focus, so the whole handling
// falls inside the caller's timing.
void sendCtrlA(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QApplication::sendEvent(widget, &press);
}

// Spreads up to kCheckValues record codes evenly over the table. For 100,000 rows the step is 100,
// giving QS0000000, QS0000100 and so on to QS0099900. The codes are distinct and all exist,
// because makeRows puts record i at row i.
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

// Row i holds record i, which checkValues relies on when it derives codes from row numbers.
Rows makeRows(int count)
{
    Rows rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(bench::cellsOf(i));
    return rows;
}

// ---- the floor: plain loops over the same texts and records ------------------------------

// Check states as one byte per row (1 checked, 2 enabled, 4 visible), the record pointers in
// a plain vector, the texts as the rows hold them.
struct Floor
{
    // A reference, so the rows must outlive the floor.
    const Rows& rows;
    // Index i must mean the same record here, in rows and in states: setChecked writes states by
    // row, and checked reads them by record.
    std::vector<DataPtr> records;
    std::vector<uint8_t> states;
    QString copied;

    // 6 is 2 + 4: enabled and visible, with the checked bit cleared. Adding that bit gives the 7
    // used for checked rows.
    void showCheck() { std::fill(states.begin(), states.end(), uint8_t(6)); }
    void setChecked(const QList<QString>& values)
    {
        // The set is built inside the timed call, so its cost belongs to the floor's figure.
        // Looking up each row's key in it avoids a search through the list for every row.
        const QSet<QString> wanted(values.begin(), values.end());
        for (int i = 0; i < rows.size(); ++i)
            states[std::size_t(i)] = wanted.contains(rows.at(i).at(0)) ? 7 : 6;
    }
    void checkAll() { std::fill(states.begin(), states.end(), uint8_t(7)); }
    QList<DataPtr> checked() const
    {
        QList<DataPtr> out;
        // Counting first lets the list reserve its final size, so the appends below do not
        // reallocate.
        out.reserve(int(
            std::count_if(states.begin(), states.end(), [](uint8_t s) { return (s & 1) != 0; })));
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Tests only the lowest bit, so the enabled and visible bits do not matter: 7 passes,
            // 6 does not. Null records are left out.
            if ((states[i] & 1) && records[i])
                out.append(records[i]);
        }
        return out;
    }
    // The same text as the table's copy: the empty check column first, then the eight cells.
    void copy(int count)
    {
        QString text;
        for (int r = 0; r < count; ++r) {
            const QStringList& cells = rows.at(r);
            for (const QString& cell : cells) {
                // The tab goes before each cell, not between cells, so every line opens with the
                // empty field of the check column.
                text += QLatin1Char('\t');
                text += cell;
            }
            text += QLatin1Char('\n');
        }
        setClipboard(text);
        // Kept for the comparison with the table's copy, since the clipboard is overwritten later.
        // QString shares its buffer, so this does not copy the characters.
        copied = text;
    }
};

// ---- QTableView peers -------------------------------------------------------------------

void prepareView(QTableView& view)
{
    // Fixed heights spare the header from measuring row contents, which would add work that
    // depends on the data.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(28);
    view.horizontalHeader()->setDefaultSectionSize(110);
    // Whole-row selection matters to genericCopy, whose selectedRows call returns only rows with
    // all columns selected.
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(kViewSize);
    view.show();
    // Lets the show and layout events run, so that the scroll bar has its real range before
    // paintView uses it.
    settle();
    // One paint first, so the memory measured includes what the view keeps for painting.
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
}

// Each step starts from the state the one before left. The first paint is at the top; the scroll
// runs end at the bottom, so the selected rows are painted there. The selection is made outside
// the timing and cleared at the end for the later operations.
void paintView(QTableView& view, Figures& f)
{
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    f.ms[PaintScreen] = medianOf([&] { view.render(&image); });
    f.ms[ScrollEnd] = medianOf(
        [&] {
            bar->setValue(bar->maximum());
            // The untimed setup below moves the bar back to 0 before each run; without it, later
            // runs would already be at the end and time only a paint.
            view.render(&image);
        },
        [&] { bar->setValue(0); });
    view.selectAll();
    f.ms[PaintSelected] = medianOf([&] { view.render(&image); });
    view.clearSelection();
}

// Selects the rows as one range in a single call and replaces the earlier selection. The count
// must be at least 1, as the range ends at row count - 1.
void selectFirstRows(QTableView& view, int count)
{
    QAbstractItemModel* model = view.model();
    view.selectionModel()->select(QItemSelection(model->index(0, 0),
                                                 model->index(count - 1, model->columnCount() - 1)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The copy a Qt engineer writes for a model whose storage they own: the selection's ranges in
// row order, the header's sections in visual order, the stored texts.
void directCopy(const QTableView& view, const bench::SmallTableModel& model)
{
    // A copy of the selection, so sorting it leaves the view's own selection as it is.
    QItemSelection ranges = view.selectionModel()->selection();
    std::sort(ranges.begin(), ranges.end(),
              [](const QItemSelectionRange& a, const QItemSelectionRange& b) {
                  return a.top() < b.top();
              });
    const QHeaderView* header = view.horizontalHeader();
    const int columns = model.columnCount();
    QString text;
    int lastRow = -1;
    for (const QItemSelectionRange& range : ranges) {
        // Starting after lastRow writes a row once even if ranges overlap. With ranges 0 to 4 and
        // 3 to 6, the second starts at max(3, 5) = 5.
        for (int row = std::max(range.top(), lastRow + 1); row <= range.bottom(); ++row) {
            const QStringList& cells = model.rowTexts(row);
            bool first = true;
            for (int v = 0; v < columns; ++v) {
                // v is a position on screen; logicalIndex turns it into the model column, so
                // columns the user has moved are copied in the order shown.
                const int column = header->logicalIndex(v);
                if (header->isSectionHidden(column))
                    continue;
                // A flag instead of a test for v > 0, because a hidden first section would
                // otherwise leave a tab at the start of the line.
                if (!first)
                    text += QLatin1Char('\t');
                first = false;
                text += cells.at(column);
            }
            text += QLatin1Char('\n');
            lastRow = row;
        }
    }
    setClipboard(text);
}

// The generic copy through QModelIndex and QVariant, over any model.
void genericCopy(const QTableView& view, const QAbstractItemModel& model)
{
    // Gives one index per selected row, in no promised order, hence the sort. Unlike directCopy,
    // the columns below follow model order and hidden ones are included.
    QModelIndexList selected = view.selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex& index : selected) {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (c)
                text += QLatin1Char('\t');
            text += model.index(index.row(), c).data().toString();
        }
        text += QLatin1Char('\n');
    }
    setClipboard(text);
}

// ---- the standard table beside the custom model and the floor ---------------------------

double g_keyIndexMs = NAN; // the part of the last build spent in setDatas (the key index)
bool g_sameCopy = false;   // whether the table copied exactly the floor's text

void buildOurModel(WQ::IBaseHpfTableModel& model, const Rows& rows)
{
    // The empty title stands for the check column, so there are nine columns and cell c of a row
    // appears in column c + 1.
    QStringList titles{QString()};
    titles += bench::columnTitles();
    model.setColumns(titles, {10, 10, 10, 10, 10, 10, 2, 6, 6});
    std::vector<DataPtr> datas;
    datas.reserve(std::size_t(rows.size()));
    for (const QStringList& texts : rows) {
        // The same leading empty text as in the titles keeps texts and columns aligned; the key is
        // still the first real cell.
        QStringList cells{QString()};
        cells += texts;
        datas.push_back(boost::make_shared<WQ::CHpfTextTableData>(texts.at(0), cells));
    }
    // This timing is nested in the caller's, so the setDatas time is also part of the build
    // figure, and report can state both.
    g_keyIndexMs = msOf([&] { model.setDatas(std::move(datas)); });
}

// Measures the table, the custom model and the floor. Both widgets stay alive to the end, so the
// shared operations can run in turn on the same records. The operations depend on their order:
// each reading of checked rows uses the states set just before it.
void runOursAndCustom(const Rows& rows, Figures& ours, Figures& custom, Figures& floorFigures)
{
    const int count = rows.size();
    // Taken after the rows exist, so their own texts are not counted; the difference covers what
    // the model, the records and the table add.
    const long long heap0 = heapBytes();
    WQ::IBaseHpfTableModel model;
    ours.ms[Build] = msOf([&] { buildOurModel(model, rows); });
    // Declared after the model, so it is destroyed first and never refers to a dead model. The
    // view below follows the same order.
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    table.showCheck();
    table.resize(kViewSize);
    table.show();
    settle();
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    table.render(&image);
    // Read after the first paint, as prepareView does for the other views, so memory kept for
    // painting is included.
    ours.bytesPerRow = double(heapBytes() - heap0) / count;

    QAbstractSlider* bar = table.verticalScrollBar();
    // The same sequence as paintView, written out because the table is not passed as a QTableView.
    // A change to one needs the same change in the other for the figures to stay comparable.
    ours.ms[PaintScreen] = medianOf([&] { table.render(&image); });
    ours.ms[ScrollEnd] = medianOf(
        [&] {
            bar->setValue(bar->maximum());
            table.render(&image);
        },
        [&] { bar->setValue(0); });
    table.selectAll();
    ours.ms[PaintSelected] = medianOf([&] { table.render(&image); });
    table.clearSelection();

    // The custom model copies the rows' texts (the peer a host writes); its storage shares them
    // with the floor's, so the build is the custom model's own work.
    const long long heap1 = heapBytes();
    bench::SmallTableModel customModel;
    customModel.setTitles(bench::columnTitles());
    custom.ms[Build] = msOf([&] {
        Rows copy;
        copy.reserve(count);
        for (const QStringList& texts : rows) {
            QStringList cells;
            cells.reserve(texts.size());
            // Building a QString from pointer and length allocates a new buffer, where copying the
            // object would share the old one. The texts therefore count in the custom model's
            // build time and bytes per row.
            for (const QString& text : texts)
                cells.append(QString(text.constData(), text.size()));
            copy.append(cells);
        }
        customModel.setRows(std::move(copy));
    });
    QTableView view;
    view.setModel(&customModel);
    prepareView(view);
    custom.bytesPerRow = double(heapBytes() - heap1) / count;
    paintView(view, custom);

    // The records come from the table's model, so the floor walks the same objects. Each state
    // starts at 6, enabled and visible but unchecked.
    Floor floor{rows, model.datas(), std::vector<uint8_t>(std::size_t(count), 6), QString()};
    const QList<QString> values = checkValues(count);
    const QSet<QString> valueSet(values.begin(), values.end());
    QList<QString> tableValues = values;

    interleaved(ShowCheck, {{&ours, [&] { table.showCheck(); }},
                            {&custom, [&] { customModel.setAllChecked(false); }},
                            {&floorFigures, [&] { floor.showCheck(); }}});
    // The custom model receives a set built beforehand, while the floor turns the list into a set
    // within its timed call.
    interleaved(SetChecked, {{&ours, [&] { table.setDatasChecked(tableValues, 1); }},
                             {&custom, [&] { customModel.setCheckedByValues(valueSet, 0); }},
                             {&floorFigures, [&] { floor.setChecked(values); }}});
    // Reads the states left by the previous step, so it must come directly after it. Adding the
    // sizes to g_sink uses the results.
    interleaved(Checked1000, {{&ours, [&] { g_sink += table.getCheckedDatas().size(); }},
                              {&custom, [&] { g_sink += customModel.checkedRows().size(); }},
                              {&floorFigures, [&] { g_sink += floor.checked().size(); }}});
    // Compares the counts only. A mismatch is reported on stderr, which keeps the tables on stdout
    // intact, and the run goes on.
    if (table.getCheckedDatas().size() != floor.checked().size())
        std::fprintf(stderr, "the table and the floor checked different records\n");
    interleaved(CtrlA, {{&ours, [&] { sendCtrlA(&table); }},
                        {&custom,
                         [&] {
                             // In a QTableView the key only changes the selection, so the check
                             // flags are set in a separate call within the same timing.
                             sendCtrlA(&view);
                             customModel.setAllChecked(true);
                         }},
                        {&floorFigures, [&] { floor.checkAll(); }}});
    // Depends on the Ctrl+A step, which leaves the flags of the custom model and the floor all
    // set.
    interleaved(CheckedAll, {{&ours, [&] { g_sink += table.getCheckedDatas().size(); }},
                             {&custom, [&] { g_sink += customModel.checkedRows().size(); }},
                             {&floorFigures, [&] { g_sink += floor.checked().size(); }}});

    // Ctrl+A left every row of the view selected, so the selection is narrowed before the copy is
    // timed.
    const int copyRows = std::min(kCopyRows, count);
    table.clearSelection();
    table.selectRows(0, copyRows - 1, false);
    selectFirstRows(view, copyRows);
    // Finds the copy by its position as the first menu action; a new order of the menu would
    // change what is timed here.
    QAction* copy = table.menuActions().value(0);
    interleaved(Copy, {{&ours, [&] { copy->trigger(); }},
                       {&custom, [&] { directCopy(view, customModel); }},
                       {&floorFigures, [&] { floor.copy(copyRows); }}});
    // The floor copied last in each round, so the clipboard holds its text. The table has to copy
    // once more before its text can be read back and compared.
    copy->trigger();
    const QString oursCopied = QGuiApplication::clipboard()->text();
    g_sameCopy = oursCopied == floor.copied;
    g_sink += oursCopied.size();
}

// A host record with a QString member per column, for the memory comparison.
class FieldRecord : public WQ::IBaseHpfTableData
{
public:
    explicit FieldRecord(const QStringList& cells)
    {
        for (int c = 0; c < bench::kColumns; ++c)
            m_cells[c] = QString(cells.at(c).constData(), cells.at(c).size()); // its own copy
    }
    QString keyText() const override { return m_cells[0]; }
    QString columnText(int column) const override
    {
        // Column 0 is the check column, so columns 1 to 8 map to m_cells[0] to m_cells[7]; other
        // columns give an empty text.
        return column >= 1 && column <= bench::kColumns ? m_cells[column - 1] : QString();
    }

private:
    QString m_cells[bench::kColumns];
};

// Gives the bytes per row when each record owns its texts. FieldRecord copies the characters, so
// they count here even though the rows already hold them. The model and table are freed on return,
// before the next peer is built.
double oursWithFieldRecords(const Rows& rows)
{
    const long long heap0 = heapBytes();
    WQ::IBaseHpfTableModel model;
    std::vector<DataPtr> datas;
    datas.reserve(std::size_t(rows.size()));
    for (const QStringList& cells : rows)
        datas.push_back(boost::make_shared<FieldRecord>(cells));
    model.setDatas(std::move(datas));
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    table.showCheck();
    table.resize(kViewSize);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    table.render(&image);
    return double(heapBytes() - heap0) / rows.size();
}

// ---- QStandardItemModel ------------------------------------------------------------------

void runStandard(const Rows& rows, Figures& f)
{
    const int count = rows.size();
    const long long heap0 = heapBytes();
    QStandardItemModel model(0, bench::kColumns);
    model.setHorizontalHeaderLabels(bench::columnTitles());
    f.ms[Build] = msOf([&] {
        for (const QStringList& cells : rows) {
            QList<QStandardItem*> items;
            for (int c = 0; c < bench::kColumns; ++c) {
                auto* item = new QStandardItem(cells.at(c));
                // Matches the custom model, whose flags do not include editing.
                item->setEditable(false);
                if (c == 0) {
                    item->setCheckable(true);
                    item->setCheckState(Qt::Unchecked);
                }
                items.append(item);
            }
            // The model takes ownership of the items here, so nothing in this function deletes
            // them.
            model.appendRow(items);
        }
    });
    QTableView view;
    view.setModel(&model);
    prepareView(view);
    f.bytesPerRow = double(heapBytes() - heap0) / count;
    paintView(view, f);

    f.ms[ShowCheck] = medianOf([&] {
        // The build already left the first cells enabled, checkable and unchecked, so these calls
        // write values the items hold; the time is that of visiting each item.
        for (int r = 0; r < model.rowCount(); ++r) {
            QStandardItem* item = model.item(r, 0);
            item->setEnabled(true);
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
        }
    });
    const QList<QString> values = checkValues(count);
    f.ms[SetChecked] = medianOf([&] {
        // Built inside the timing, as in the floor. Each row is set either way, so earlier checks
        // do not survive.
        const QSet<QString> wanted(values.begin(), values.end());
        for (int r = 0; r < model.rowCount(); ++r) {
            QStandardItem* item = model.item(r, 0);
            item->setCheckState(wanted.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    });
    // Shared by both readings of checked rows: first with the chosen values checked, then with all
    // rows checked after the Ctrl+A step.
    auto checked = [&] {
        QList<int> rowsChecked;
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.item(r, 0)->checkState() == Qt::Checked)
                rowsChecked.append(r);
        }
        g_sink += rowsChecked.size();
    };
    f.ms[Checked1000] = medianOf(checked);
    f.ms[CtrlA] = medianOf([&] {
        sendCtrlA(&view);
        for (int r = 0; r < model.rowCount(); ++r)
            model.item(r, 0)->setCheckState(Qt::Checked);
    });
    f.ms[CheckedAll] = medianOf(checked);
    // Replaces the full selection left by Ctrl+A, outside the timing.
    selectFirstRows(view, std::min(kCopyRows, count));
    f.ms[Copy] = medianOf([&] { genericCopy(view, model); });
}

// ---- report -----------------------------------------------------------------------------

QString cell(double value, int decimals = -1)
{
    if (std::isnan(value))
        return QStringLiteral("–");
    // Fewer decimals for larger values: 0.0421 prints as 0.042, 12.346 as 12.35 and 250.06 as
    // 250.1. Callers pass 0 for byte counts.
    if (decimals < 0)
        decimals = std::abs(value) < 1 ? 3 : (std::abs(value) < 100 ? 2 : 1);
    return QString::number(value, 'f', decimals);
}

// Above 1 means that a took longer than b: 6 ms against 3 ms gives 2.00. A side without a
// measurement gives a dash.
QString ratio(double a, double b)
{
    return std::isnan(a) || std::isnan(b) ? QStringLiteral("–") : QString::number(a / b, 'f', 2);
}

void report(int rows, const Figures& ours, const Figures& custom, const Figures& standard,
            const Figures& floor, double fieldRecordBytes)
{
    std::printf("\n### %d rows, 8 columns (ms; medians of %d runs after a warm-up run; the "
                "table, the custom model and the floor run in turn)\n\n",
                rows, kRuns);
    std::printf("| operation | CVStandardHpfTable | QTableView + custom model | ours / custom "
                "| floor | ours / floor | QTableView + QStandardItemModel |\n"
                "|---|---:|---:|---:|---:|---:|---:|\n");
    for (int op = 0; op < OpCount; ++op) {
        // qPrintable points into a temporary that lives until the end of the full expression, so
        // the results are used within this call and not stored in variables.
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", kOpNames[op],
                    qPrintable(cell(ours.ms[op])), qPrintable(cell(custom.ms[op])),
                    qPrintable(ratio(ours.ms[op], custom.ms[op])), qPrintable(cell(floor.ms[op])),
                    qPrintable(ratio(ours.ms[op], floor.ms[op])),
                    qPrintable(cell(standard.ms[op])));
    }
    std::printf("| heap bytes per row (model + view) | %s (%s with QString-field records) | %s | "
                "– | – | – | %s |\n",
                qPrintable(cell(ours.bytesPerRow, 0)), qPrintable(cell(fieldRecordBytes, 0)),
                qPrintable(cell(custom.bytesPerRow, 0)), qPrintable(cell(standard.bytesPerRow, 0)));
    std::printf("\nCopy: %d rows; the custom model's copy is the direct path over its storage "
                "(QTableView + QStandardItemModel: through QModelIndex and QVariant). The table "
                "copied %s text as the floor.\n",
                std::min(kCopyRows, rows), g_sameCopy ? "the same" : "A DIFFERENT");
    std::printf("Floor: plain loops over the rows' QStringLists, the record pointers in a "
                "std::vector and one state byte per row.\n");
    std::printf("Of the table's model build, %s ms went to setDatas (the key index); the rest "
                "made the records.\n",
                qPrintable(cell(g_keyIndexMs)));
    // Build is the first figure runStandard sets, so NAN here means that the peer was skipped for
    // this size.
    if (std::isnan(standard.ms[Build]))
        std::printf("QStandardItemModel is left out above %d rows.\n", kMaxStandardRows);
    // Shows the finished table before the next size starts, even when stdout is a buffered file or
    // pipe.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before any widget. It also removes the options Qt recognizes from argc and argv,
    // so the loop below does not take them for row counts.
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int rows = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        // All arguments are checked before the first measurement, so a wrong one, such as 5000 or
        // abc, ends the program at once with status 2.
        if (!ok || rows < kMinRows || rows > kMaxRows) {
            std::fprintf(stderr, "usage: %s [rows ...]  (each from %d to %d)\n", argv[0], kMinRows,
                         kMaxRows);
            return 2;
        }
        sizes.push_back(rows);
    }
    if (sizes.empty())
        sizes = {100000, 1000000};

    std::vector<Figures> oursRuns;
    for (int count : sizes) {
        // Lives for one pass of the loop, so one size's rows are freed before the next size is
        // built.
        const Rows rows = makeRows(count);
        // New figures for each size, all NAN, so standard prints as dashes when its run is
        // skipped.
        Figures ours, floor, custom, standard;
        runOursAndCustom(rows, ours, custom, floor);
        const double fieldBytes = oursWithFieldRecords(rows);
        if (count <= kMaxStandardRows)
            runStandard(rows, standard);
        report(count, ours, custom, standard, floor, fieldBytes);
        oursRuns.push_back(ours);
    }
    // Compares the last size given with the first; sizes between them are not used. With the
    // defaults the rows ratio is 10.0, so a time ratio near 10 means linear growth and one near 1
    // means a cost that hardly depends on the rows.
    if (sizes.size() >= 2) {
        std::printf(
            "\n### CVStandardHpfTable, %d rows against %d rows (time ratio; rows ratio %.1f)\n\n",
            sizes.back(), sizes.front(), double(sizes.back()) / sizes.front());
        std::printf("| operation | ratio |\n|---|---:|\n");
        for (int op = 0; op < OpCount; ++op)
            std::printf("| %s | %s |\n", kOpNames[op],
                        qPrintable(cell(oursRuns.back().ms[op] / oursRuns.front().ms[op])));
    }
    // Printing the sum makes the collected results observable, so the work behind them has to be
    // done.
    std::printf("\n(sink %lld)\n", g_sink);
    return 0;
}
