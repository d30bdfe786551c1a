// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/CVStandardHpfTable.h>

#include "CHtmlTableWriter.h"
#include "CTsvWriter.h"

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QAbstractSlider>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QSet>

#include <limits>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zuvaluation {

namespace {
using DataPtr = boost::shared_ptr<WQ::IBaseHpfTableData>;

struct ViewHash
{
    std::size_t operator()(QStringView text) const { return qHash(text); }
};

// The copy's two forms, written cell by cell together: the tab-separated text, and the HTML
// table that spreadsheets read as text.
struct CopyWriter
{
    CTsvWriter tsv;
    CHtmlTableWriter html;
    void addCell(QStringView text)
    {
        tsv.addCell(text);
        html.addCell(text);
    }
    void endRow()
    {
        tsv.endRow();
        html.endRow();
    }
};

// After the first row, its length with a margin guesses the whole text's, so that a long copy
// grows its text once instead of again and again.
void reserveAfterFirstRow(CopyWriter& writer, long long rows)
{
    const long long guess = writer.tsv.text().size() * rows * 5 / 4;
    if (guess < std::numeric_limits<int>::max() / 2)
        writer.tsv.reserve(int(guess));
    const long long htmlGuess = writer.html.size() * rows * 5 / 4;
    if (htmlGuess < (1 << 27))
        writer.html.reserve(int(htmlGuess));
}

// The selection's ranges give the rows of selectedRows() in the same ascending order without
// building a set of them.

// Every cell as itemText gives it, the columns read again after each cell.
void writeItemTexts(const CVStandardHpfTable& table, CopyWriter& writer)
{
    bool first = true;
    for (const WQ::CRowSelection::Range& range : table.selection().ranges()) {
        for (int row = range.first; row <= range.second; ++row) {
            for (int c = 0; c < table.columnCount(); ++c) {
                const int id = table.columnID(c);
                if (table.columnVisible(id))
                    writer.addCell(table.itemText(row, id));
            }
            writer.endRow();
            if (std::exchange(first, false))
                reserveAfterFirstRow(writer, table.selection().count());
        }
    }
}

// The records' texts, in place. Nothing outside the table runs while they are written, so the
// visible columns are read once.
void writeRecordTexts(const CVStandardHpfTable& table, CopyWriter& writer)
{
    std::vector<int> columns;
    for (int c = 0; c < table.columnCount(); ++c) {
        const int id = table.columnID(c);
        if (table.columnVisible(id))
            columns.push_back(id);
    }
    QString scratch;
    bool first = true;
    for (const WQ::CRowSelection::Range& range : table.selection().ranges()) {
        for (int row = range.first; row <= range.second; ++row) {
            const WQ::IBaseHpfTableData* record = table.rowRecord(row);
            for (const int id : columns)
                writer.addCell(record ? record->columnView(id, scratch) : QStringView());
            writer.endRow();
            if (std::exchange(first, false))
                reserveAfterFirstRow(writer, table.selection().count());
        }
    }
}
} // namespace

CVStandardHpfTable::CVStandardHpfTable(int id, QWidget* parent)
    : WQ::CStandardHpfTable(id, parent, WQ::EBaseTableMenuFlags(WQ::TableMenu_All))
{
    setFlag(flag() | WQ::TableFlag_CheckFollowsSelection);
    if (QAction* action = addMenuAction(tr("复制选中行")))
        connect(action, &QAction::triggered, this, &CVStandardHpfTable::onCopySelectDataTriggered);
    if (m_pScrollBar)
        m_pScrollBar->setSingleStep(20);
    setHeaderHeight(utils::CSingletonT<WQ::CUiResource>::instance()->getSize(
        "valuation_siz_panel_table_header_height"));
}

CVStandardHpfTable::~CVStandardHpfTable() = default;

WQ::IBaseHpfTableModel* CVStandardHpfTable::liveModel() const
{
    // The host owns the model; once it is destroyed the toolkit table forgets it, and so do we.
    return m_pModel && dataModel() ? m_pModel : nullptr;
}

WQ::CBaseTableColumnCheckBoxDelegate* CVStandardHpfTable::liveCheckDelegate() const
{
    // The toolkit owns the check column and deletes it when the host puts another delegate,
    // or none, in column 0: from then on there is no check column.
    if (!m_pCheckDelegate || m_checkGuard.expired() || columnDelegate(0) != m_pCheckDelegate)
        return nullptr;
    return m_pCheckDelegate;
}

void CVStandardHpfTable::setDataModel(WQ::IBaseHpfTableModel* model)
{
    if (!model)
        return;
    WQ::CStandardHpfTable::setDataModel(model);
    m_pModel = model;
}

QList<int> CVStandardHpfTable::getInvalidCols()
{
    return QList<int>{0};
}

QList<int> CVStandardHpfTable::getNumberCols()
{
    QList<int> columns;
    WQ::IBaseHpfTableModel* model = liveModel();
    if (!model)
        return columns;
    for (int c = 0; c < model->dataColumnCount(); ++c) {
        const int type = model->dataColumnType(c);
        if (type == 2 || type == 4 || type == 6)
            columns.append(c);
    }
    return columns;
}

qint64 CVStandardHpfTable::getProdIdByColumnID(int)
{
    return -1;
}

void CVStandardHpfTable::showCheck()
{
    if (!liveCheckDelegate()) {
        m_pCheckDelegate = new WQ::CBaseTableColumnCheckBoxDelegate(0, this);
        m_checkGuard = m_pCheckDelegate->guard();
        setColumnDelegate(0, m_pCheckDelegate);
    }
    if (!liveModel())
        return;
    m_pCheckDelegate->clear();
    // Every record enabled, visible and unchecked: one pass over the column's flat states.
    m_pCheckDelegate->setAllRecords(false, true, true);
    m_bAllChecked = false;
    update();
}

WQ::CBaseTableColumnCheckBoxDelegate* CVStandardHpfTable::getCheckDelegate()
{
    return liveCheckDelegate();
}

const QList<DataPtr> CVStandardHpfTable::getAllDatas()
{
    QList<DataPtr> all;
    WQ::IBaseHpfTableModel* model = liveModel();
    if (!model || !liveCheckDelegate())
        return all;
    for (int i = 0; i < rowCount(); ++i)
        all.append(model->getData(rowID(i)));
    return all;
}

const QList<DataPtr> CVStandardHpfTable::getCheckedDatas()
{
    QList<DataPtr> checked;
    WQ::IBaseHpfTableModel* model = liveModel();
    WQ::CBaseTableColumnCheckBoxDelegate* check = liveCheckDelegate();
    if (!model || !check)
        return checked;
    // Only a non-null record has a box; the flat states are scanned in one pass.
    const std::vector<DataPtr>& datas = model->datas();
    checked.reserve(check->checkedCount());
    check->forEachCheckedRecord([&](int i) {
        if (const DataPtr& data = datas[std::size_t(i)])
            checked.append(data);
    });
    return checked;
}

DataPtr CVStandardHpfTable::getSelectData()
{
    WQ::IBaseHpfTableModel* model = liveModel();
    if (!model)
        return DataPtr();
    if (WQ::CBaseTableColumnCheckBoxDelegate* check = liveCheckDelegate()) {
        const std::vector<DataPtr>& datas = model->datas();
        for (std::size_t i = 0; i < datas.size(); ++i) {
            if (check->recordChecked(int(i)) && datas[i])
                return datas[i];
        }
    }
    // The range admits the row count itself; rowID answers -1 for it and the model a null
    // record.
    const int row = selectedRow();
    if (row >= 0 && row <= rowCount())
        return model->getData(rowID(row));
    return DataPtr();
}

const QList<DataPtr> CVStandardHpfTable::getSelectDatas()
{
    WQ::IBaseHpfTableModel* model = liveModel();
    if (!model)
        return QList<DataPtr>();
    if (liveCheckDelegate()) {
        const QList<DataPtr> checked = getCheckedDatas();
        if (!checked.isEmpty())
            return checked;
    }
    const DataPtr data = model->getData(rowID(selectedRow()));
    return data ? QList<DataPtr>{data} : QList<DataPtr>();
}

void CVStandardHpfTable::setDatasChecked(QList<QString>& values, int column)
{
    WQ::IBaseHpfTableModel* model = liveModel();
    WQ::CBaseTableColumnCheckBoxDelegate* check = liveCheckDelegate();
    if (!model || !check)
        return;
    // Views of the values, and of the records' texts: no cell is copied to be compared.
    const std::unordered_set<QStringView, ViewHash> wanted(values.cbegin(), values.cend());
    const std::vector<DataPtr>& datas = model->datas();
    QString scratch;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        if (!datas[i])
            continue;
        const bool checked = wanted.count(datas[i]->columnView(column, scratch)) != 0;
        check->setRecordState(int(i), checked, true, true);
    }
    update();
}

void CVStandardHpfTable::onCopySelectDataTriggered(bool)
{
    CopyWriter writer;
    // A class derived from this one may give cells other texts through itemText; this class's
    // own cells are the records' texts, read in place.
    if (typeid(*this) == typeid(CVStandardHpfTable))
        writeRecordTexts(*this, writer);
    else
        writeItemTexts(*this, writer);
    writer.tsv.squeeze();
    // The plain text for every consumer; beside it the same cells as an HTML table that
    // spreadsheets take as text, so that 000001 or =1+1 arrive as the table shows them.
    auto* mime = new QMimeData;
    mime->setText(writer.tsv.text());
    if (!writer.html.gaveUp() && !selection().isEmpty())
        mime->setHtml(writer.html.html());
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void CVStandardHpfTable::keyPressEvent(QKeyEvent* event)
{
    WQ::CStandardHpfTable::keyPressEvent(event);
    // The copy key copies what the menu entry copies; with nothing selected it must not empty
    // the clipboard, and the key goes on to the parent as the toolkit left it.
    if (event->matches(QKeySequence::Copy)) {
        if (!selection().isEmpty()) {
            onCopySelectDataTriggered(false);
            event->accept();
        }
        return;
    }
    if (event->modifiers() != Qt::ControlModifier || event->key() != Qt::Key_A)
        return;
    // Every record of the model, shown or not.
    WQ::CBaseTableColumnCheckBoxDelegate* check = liveCheckDelegate();
    if (liveModel() && check)
        check->setAllRecords(true, true, true);
    update();
}

// The records of the rows shown (the table's getAllDatas), in the table's row order: visible,
// enabled and checked or unchecked. Records the host's row order leaves out keep their state:
// the header box acts on what the user sees. Called only with a model and the check column.
void CVStandardHpfTable::setShownRecords(bool checked)
{
    if (!hasRowOrder()) {
        m_pCheckDelegate->setAllRecords(checked, true, true);
        return;
    }
    // A null record, or an index the model does not hold, has no box: nothing is set for it.
    for (int i = 0; i < rowCount(); ++i)
        m_pCheckDelegate->setRecordState(rowID(i), checked, true, true);
}

// Rows reach the model through rowID, so that a host's row order picks the record shown in
// the row clicked.
void CVStandardHpfTable::toggleOne(int row)
{
    const int index = rowID(row);
    if (liveModel()->getData(index))
        m_pCheckDelegate->setRecordState(index, !m_pCheckDelegate->recordChecked(index), true,
                                         true);
}

void CVStandardHpfTable::checkOne(int row)
{
    const int index = rowID(row);
    if (liveModel()->getData(index))
        m_pCheckDelegate->setRecordState(index, true, true, true);
}

bool CVStandardHpfTable::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    // Without a model or a check column the steps that need them are passed over; the rest of
    // each event's handling stays.
    const bool ready = liveModel() && liveCheckDelegate();
    switch (id) {
    case WQ::Event::TableCheckAll:
        if (p2 != 0)
            break;
        m_bAllChecked = !m_bAllChecked;
        if (!ready)
            return true;
        setShownRecords(m_bAllChecked);
        update();
        return true;
    case WQ::Event::TableCheckRow:
        if (!data || *static_cast<int*>(data) == 0 || p2 < 0 || p2 >= rowCount() || !ready)
            break;
        if (text.toInt() != 0) {
            toggleOne(p2);
        } else {
            // "This row and no other": no record keeps a check, shown or not, that a handler
            // of the host would act on unseen.
            m_pCheckDelegate->setAllRecords(false, true, true);
            checkOne(p2);
        }
        update();
        break;
    case WQ::Event::TableCheckSelection:
        if (!ready)
            break;
        if (text.toInt() != 0) {
            if (p2 >= 0 && p2 < rowCount())
                toggleOne(p2);
            break;
        }
        // The rows selected and no other record, as for event 47.
        m_pCheckDelegate->setAllRecords(false, true, true);
        for (const WQ::CRowSelection::Range& range : selection().ranges()) {
            for (int row = range.first; row <= range.second; ++row)
                checkOne(row);
        }
        break;
    default:
        break;
    }
    return WQ::CBaseHighPerformanceTable::handleEvent(id, p1, p2, text, data);
}

} // namespace zuvaluation
