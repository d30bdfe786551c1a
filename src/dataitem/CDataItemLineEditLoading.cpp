// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item picker: loading the items and narrowing them to the candidates.

#include <zuvaluation/CDataItemLineEdit.h>

#include "dataitem/BackgroundWork.h"
#include "dataitem/CSmartKeyboardOperator.h"
#include "dataitem/CSmartKeyboardWidget.h"
#include "dataitem/ClineArrowEdit.h"
#include "dataitem/HostLogger.h"
#include "dataitem/LoadMaps.h"

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/core/WQString.h>

#include <boost/format.hpp>
#include <boost/pointer_cast.hpp>
#include <log4cxx/logger.h>

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace zuvaluation {

namespace {

// The picker's category, declared here too: its loads' warnings go where its other lines go.
Q_LOGGING_CATEGORY(lcPicker, "zuvaluation.picker", QtInfoMsg)

/// Loads nested inside the handlers of this many load events are refused: a host answering
/// every 3017 would otherwise recurse until the stack runs out.
constexpr int kMaxNestedLoadEvents = 8;

constexpr int kClearConfig = zuvaluation::DataType::ClearConfig;
constexpr int kClearSubConfig = zuvaluation::DataType::ClearSubConfig;
constexpr int kClearTable = zuvaluation::DataType::ClearTable;
constexpr int kClearTableField = zuvaluation::DataType::ClearTableField;
constexpr int kClearDesTable = zuvaluation::DataType::ClearDesTable;

/// Empties `container` of the picker's own data (no host object); a large one is handed back
/// to the heap on a worker thread.
template <class Container>
void releaseLarge(Container& container)
{
    if (static_cast<size_t>(container.size()) >= kBackgroundMinimum)
        releaseInBackground(std::exchange(container, Container()));
    else
        container.clear();
}

/// The entries of loads not yet given back, GUI thread only: they go with the maps that the
/// load replaced (releaseWithEntries).
std::vector<CLoadEntries>& entriesToRelease()
{
    static std::vector<CLoadEntries> entries;
    return entries;
}

/// Empties the maps and gives back the loads' entries kept for them, a large lot on a worker in
/// one task: the entries' block, freed last, is large enough to make the heap gather the many
/// small blocks freed before it there, on the worker, instead of in the next load's first
/// large allocation on this thread.
void releaseWithEntries(QMap<QString, QString>& names, QMap<QString, long long>& ids)
{
    // Members go in the reverse order: the maps, then the entries.
    struct CLeftovers
    {
        std::vector<CLoadEntries> entries;
        QMap<QString, QString> names;
        QMap<QString, long long> ids;
    };
    std::vector<CLoadEntries> entries = std::exchange(entriesToRelease(), {});
    if (entries.empty()
        && static_cast<size_t>(std::max(names.size(), ids.size())) < kBackgroundMinimum) {
        names.clear();
        ids.clear();
        return;
    }
    releaseInBackground(
        CLeftovers{std::move(entries), std::exchange(names, {}), std::exchange(ids, {})});
}

template <class Record>
void appendAll(std::vector<boost::shared_ptr<Record>>& records,
               std::vector<hhservice::IDataPtr>& into)
{
    // Moved: a copy would touch every record's reference count twice more.
    into.insert(into.end(), std::make_move_iterator(records.begin()),
                std::make_move_iterator(records.end()));
}

/// Tasks that use the caller's data: each has ended when this goes, thrown past or not.
struct CTasksWaited
{
    std::vector<CBackgroundTask> tasks;
    ~CTasksWaited()
    {
        for (CBackgroundTask& task : tasks)
            task.wait();
    }
};

/// Collects the records of class Record under the code `code(record)` and the name
/// `name(record)`; `name` null: the name is the code.
template <class Record, class Text>
void collect(const std::vector<hhservice::IDataPtr>& records, Text code, Text name,
             QMap<QString, QString>& names, QMap<QString, long long>& ids,
             const CPreviousLoad& previous)
{
    // The records are the host's: every getter runs here, on the GUI thread, in one pass. The
    // rest of the load works on these copies only, and may use other threads: the codes of each
    // quarter are sorted on a worker while the next quarter is read.
    const size_t count = records.size();
    const size_t runs = count < kBackgroundMinimum ? 1 : 4;
    CLoadEntries entries(count, runs);
    // The entries' fresh pages are touched on workers, each run's while the runs before it are
    // read here; a run no worker has begun is made here when it is needed.
    CTasksWaited made;
    for (size_t run = 1; run < runs; ++run)
        made.tasks.push_back(runInBackground([&entries, run] { entries.construct(run); }));
    CLoadSorter sorter(entries, runs, previous.digest != nullptr);
    for (size_t run = 0; run < runs; ++run) {
        if (run == 0)
            entries.construct(0);
        else
            made.tasks[run - 1].wait();
        const size_t begin = entries.runBegin(run);
        const size_t end = entries.runBegin(run + 1);
        for (size_t i = begin; i < end; ++i) {
            // The checked down-cast of the shared pointer, without its reference count steps.
            const Record* const record = dynamic_cast<const Record*>(records[i].get());
            if (!record)
                continue;
            CLoadEntry& entry = entries[i];
            entry.code = WQ::sToQs(code(*record));
            entry.name = name ? WQ::sToQs(name(*record)) : entry.code;
            entry.idCode = entry.code;
            entry.id = record->getId();
            entry.valid = true;
        }
        sorter.collected(begin, end);
    }
    // Only a load that replaces another needs the digest, taken on the workers beside the read.
    // Records that differ from the last load's (almost always) skip the comparison of maps.
    bool sameDigest = false;
    if (previous.digest) {
        const quint64 digest = sorter.digest();
        sameDigest = previous.names && !previous.names->isEmpty() && *previous.digest == digest;
        *previous.digest = digest;
    }
    insertAll(entries, sorter, names, ids, previous, sameDigest);
    // What the maps did not take over from the entries goes with the maps this load replaces.
    if (count >= kBackgroundMinimum)
        entriesToRelease().push_back(std::move(entries));
}

template <class Record>
using TextOf = const std::string& (*)(const Record&);

const std::string& tableText(const hhservice::CClearTableConfig& r)
{
    return r.getDisplayText();
}
const std::string& fieldText(const hhservice::CClearTableField& r)
{
    return r.getDisplayText();
}
const std::string& desText(const hhservice::CClearDesTable& r)
{
    return r.getDisplayText();
}
const std::string& configCode(const hhservice::CClearConfig& r)
{
    return r.getCode();
}
const std::string& configName(const hhservice::CClearConfig& r)
{
    return r.getName();
}

} // namespace

void CDataItemLineEdit::setDataType(int dataType, bool update)
{
    m_nDataType = dataType;
    if (update)
        updateData();
}

int CDataItemLineEdit::getDataType() const
{
    return m_nDataType;
}

void CDataItemLineEdit::setKey(const QString& key)
{
    m_qsKey = key;
}

void CDataItemLineEdit::setSetData(QString text)
{
    m_qsSetData = std::move(text);
}

bool CDataItemLineEdit::loadRefused(const char* what) const
{
    if (m_nLoadEventDepth < kMaxNestedLoadEvents)
        return false;
    qCWarning(lcPicker).nospace()
        << "picker " << m_nID << ": " << what << " refused inside " << m_nLoadEventDepth
        << " nested load events; answer only the 3017 whose isRecordRequest() is true";
    return true;
}

void CDataItemLineEdit::updateData()
{
    if (loadRefused("updateData"))
        return;
    m_bLoaded = false;
    // The last load goes back to the heap after this one is in, so that its release on a
    // worker thread does not compete with the new load for the heap.
    QMap<QString, QString> lastNames = std::exchange(m_mapName, {});
    QMap<QString, long long> lastIds = std::exchange(m_mapId, {});
    std::vector<hhservice::IDataPtr> lastRecords = std::exchange(m_vecDatas, {});

    std::vector<hhservice::IDataPtr> result;
    // A center without a clearing manager gives an empty load, like an empty one.
    const boost::shared_ptr<se::CClearConfigMgr> manager =
        utils::CSingletonT<se::CConfigCenter>::instance()->getClearMgr();
    if (manager) {
        switch (m_nDataType) {
        case kClearTable: {
            se::CClearConfigMgr::List<hhservice::CClearTableConfig> tables;
            manager->getClearTable(tables);
            appendAll(tables, result);
            break;
        }
        case kClearTableField: {
            se::CClearConfigMgr::List<hhservice::CClearTableField> fields;
            manager->getClearTableField(fields);
            appendAll(fields, result);
            break;
        }
        case kClearDesTable: {
            se::CClearConfigMgr::List<hhservice::CClearDesTable> desTables;
            manager->getClearDesTableConfig(desTables);
            const long long parent = m_qsKey.isEmpty() ? 0 : m_qsKey.toLongLong(nullptr, 10);
            if (parent == 0) {
                appendAll(desTables, result);
            } else {
                for (const auto& desTable : desTables) {
                    if (desTable && desTable->getParentId() == parent)
                        result.push_back(desTable);
                }
            }
            break;
        }
        default:
            break;
        }
    }
    const bool hostServed = m_nDataType != kClearTable && m_nDataType != kClearTableField
                            && m_nDataType != kClearDesTable;
    takeRecords(std::move(result), &lastNames, &lastIds, hostServed);
    releaseWithEntries(lastNames, lastIds);
    // The host's records are let go here: they may be the last holders, and a record's
    // destructor is the host's, to run on the thread the host expects.
    lastRecords.clear();
}

void CDataItemLineEdit::slotOnDataCallBack(const vector<hhservice::IDataPtr>& datas)
{
    setRecords(datas);
}

void CDataItemLineEdit::setRecords(const std::vector<hhservice::IDataPtr>& records)
{
    if (loadRefused("a hand-in of records"))
        return;
    // A host may hand in the very vector getAllItemDatas returned; copy before replacing.
    takeRecords(records);
    QMap<QString, QString> noNames;
    QMap<QString, long long> noIds;
    releaseWithEntries(noNames, noIds);
}

bool CDataItemLineEdit::isRecordRequest() const
{
    return m_bRecordRequest;
}

void CDataItemLineEdit::takeRecords(std::vector<hhservice::IDataPtr> records,
                                    const QMap<QString, QString>* lastNames,
                                    const QMap<QString, long long>* lastIds, bool request)
{
    CPreviousLoad previous;
    if (lastNames && lastIds)
        previous = {lastNames, lastIds, &m_nLoadDigest};
    switch (m_nDataType) {
    case kClearConfig:
        collect<hhservice::CClearConfig, TextOf<hhservice::CClearConfig>>(records, configCode,
                                                                          configName, m_mapName,
                                                                          m_mapId, previous);
        break;
    case kClearTable:
        collect<hhservice::CClearTableConfig, TextOf<hhservice::CClearTableConfig>>(
            records, tableText, nullptr, m_mapName, m_mapId, previous);
        break;
    case kClearTableField:
        collect<hhservice::CClearTableField, TextOf<hhservice::CClearTableField>>(
            records, fieldText, nullptr, m_mapName, m_mapId, previous);
        break;
    case kClearDesTable:
        collect<hhservice::CClearDesTable, TextOf<hhservice::CClearDesTable>>(records, desText,
                                                                              nullptr, m_mapName,
                                                                              m_mapId, previous);
        break;
    default:
        break; // sub-configurations get their candidates from the owner filter; other types have none
    }
    m_vecDatas.swap(records);
    records.clear();
    m_bLoaded = true;
    finishLoad(true, request);
}

void CDataItemLineEdit::finishLoad(bool selectSingle, bool request)
{
    filter();
    setItem(m_qsCode);
    // The host hears of the load with the code as checked, before the preset identifier, the
    // pending text and the single candidate have had their say. It may delete the picker then.
    const QPointer<CDataItemLineEdit> self(this);
    const bool outerRequest = std::exchange(m_bRecordRequest, request);
    ++m_nLoadEventDepth;
    deliverEvent(zuvaluation::Event::DataItemChanged, m_nID, 0, m_qsCode, nullptr);
    if (!self)
        return;
    --m_nLoadEventDepth;
    m_bRecordRequest = outerRequest;
    if (m_llPresetId != kNoPresetId)
        setItem(firstCodeOfId(m_llPresetId));
    if (!m_qsSetData.isEmpty()) {
        setItem(m_qsSetData);
        m_qsSetData.clear();
    }
    if (selectSingle && m_mapId.size() == 1) {
        m_llPresetId = m_mapId.first();
        setItem(m_mapId.firstKey());
    }
}

void CDataItemLineEdit::setCustomDatas(const QStringList& texts)
{
    if (loadRefused("setCustomDatas"))
        return;
    releaseLarge(m_mapName);
    releaseLarge(m_mapId);
    m_vecDatas.clear();
    for (int i = 0; i < texts.size(); ++i) {
        m_mapName.insert(texts.at(i), QString());
        m_mapId.insert(texts.at(i), i);
    }
    m_bLoaded = true;
    finishLoad(false, false);
}

void CDataItemLineEdit::clearDatas()
{
    releaseLarge(m_mapName);
    releaseLarge(m_mapId);
    m_vecDatas.clear();
    filter();
    setItem(QString());
}

std::vector<hhservice::IDataPtr> CDataItemLineEdit::getAllItemDatas()
{
    return m_vecDatas;
}

hhservice::IDataPtr CDataItemLineEdit::getItemData() const
{
    // Without a selection there is no record, even one whose identifier happens to be -1.
    if (m_nDataType != kClearTableField || m_qsCode.isEmpty() || !m_mapId.contains(m_qsCode))
        return hhservice::IDataPtr();
    const long long id = getItemId();
    for (const hhservice::IDataPtr& data : m_vecDatas) {
        if (boost::dynamic_pointer_cast<hhservice::CClearTableField>(data) && data->getId() == id)
            return data;
    }
    return hhservice::IDataPtr();
}

void CDataItemLineEdit::updateCacheDate() {}

void CDataItemLineEdit::requestAgain()
{
    if (const log4cxx::LoggerPtr logger = hostLogger(log4cxx::Level::getInfo())) {
        const std::string message =
            (boost::format("[CDataItemLineEdit] %1% : query productInfo again")
             % "zuvaluation::CDataItemLineEdit::requestAgain")
                .str();
        logger->forcedLog(log4cxx::Level::getInfo(), message,
                          hostLocation("CDataItemLineEdit", __PRETTY_FUNCTION__, 741));
    }
    Q_EMIT sigOnRequestAgain();
}

void CDataItemLineEdit::slotOnRequestAgain()
{
    disconnect(this, &CDataItemLineEdit::sigOnRequestAgain, this,
               &CDataItemLineEdit::slotOnRequestAgain);
}

void CDataItemLineEdit::filter()
{
    const auto value = m_mapIdFilter.constFind(static_cast<EFDT>(m_nFilterType));
    if (m_nFilterType != FDT_None && value != m_mapIdFilter.constEnd()) {
        const long long owner = *value;
        releaseLarge(m_mapName);
        releaseLarge(m_mapId);
        if (m_nFilterType == FDT_OwnerId) {
            if (m_nDataType == kClearSubConfig) {
                for (const hhservice::IDataPtr& data : m_vecDatas) {
                    const auto sub = boost::dynamic_pointer_cast<hhservice::CClearSubConfig>(data);
                    if (!sub || sub->getConfigId() != owner)
                        continue;
                    const QString code = WQ::sToQs(sub->getCode());
                    m_mapName.insert(code, WQ::sToQs(sub->getName()));
                    m_mapId.insert(code, sub->getId());
                }
            } else if (m_nDataType == kClearTableField && owner != -1) {
                for (const hhservice::IDataPtr& data : m_vecDatas) {
                    const auto field =
                        boost::dynamic_pointer_cast<hhservice::CClearTableField>(data);
                    if (!field || field->getTableId() != owner)
                        continue;
                    const QString code = WQ::sToQs(fieldText(*field));
                    m_mapName.insert(code, code);
                    m_mapId.insert(code, field->getId());
                }
            }
        }
    }
    if (m_pKeyboardWidget)
        m_pKeyboardWidget->setDatas(m_mapName);
    // Rows left on screen from the old candidates could be committed as codes that are no
    // longer items; an open list shows the new candidates at once.
    if (m_pOperator && m_pOperator->isShown())
        m_pOperator->showKeyboardWidgets(m_bShowAll);
}

void CDataItemLineEdit::slotOnClearData()
{
    filter();
}

void CDataItemLineEdit::filterCode() {}

void CDataItemLineEdit::setFilter(const std::string& value, EFDT type)
{
    m_mapTextFilter.clear();
    m_mapTextFilter.insert(type, value);
    m_nFilterType = type;
}

void CDataItemLineEdit::setFilter(const long long& value, EFDT type)
{
    m_mapIdFilter.clear();
    m_mapIdFilter.insert(type, value);
    m_nFilterType = type;
    filter();
}

void CDataItemLineEdit::setFilterData(QList<long long> ids, bool update)
{
    m_listFilterData = std::move(ids);
    if (update)
        updateData();
}

void CDataItemLineEdit::setFilterDataSourceType(int type, bool update)
{
    m_nDataSourceType = type;
    if (update)
        updateData();
}

void CDataItemLineEdit::setSecurityFilter(std::string first, std::string second, bool update)
{
    m_strSecurityFirst = std::move(first);
    m_strSecuritySecond = std::move(second);
    if (update)
        updateData();
}

void CDataItemLineEdit::setFatherDicFilter(std::string parent, bool update)
{
    m_strFatherDic = std::move(parent);
    if (update)
        updateData();
}

void CDataItemLineEdit::setAccountFilter(long long account, bool update)
{
    m_llAccountFilter = account;
    if (update)
        updateData();
}

void CDataItemLineEdit::setCashAccountFilter(long long account)
{
    m_llCashAccountFilter = account;
    updateData();
}

void CDataItemLineEdit::setMarketCode(bool on, bool update)
{
    m_bMarketCode = on;
    if (update)
        updateData();
}

void CDataItemLineEdit::setWhiteList(const QMap<QString, QSet<QString>>& list, bool check)
{
    if (!m_pKeyboardWidget)
        return;
    m_pKeyboardWidget->setWhiteList(list);
    // Only the shown text goes; the current code is kept for the host.
    if (check && m_pLineEdit && !m_pKeyboardWidget->containsText(m_qsCode)) {
        m_pLineEdit->setText(QString());
        m_pLineEdit->setLabels(QStringList());
    }
}

QMap<QString, QSet<QString>> CDataItemLineEdit::getWhiteList() const
{
    return m_pKeyboardWidget ? m_pKeyboardWidget->getWhiteList() : QMap<QString, QSet<QString>>();
}

void CDataItemLineEdit::setEnableAll()
{
    if (m_pKeyboardWidget)
        m_pKeyboardWidget->setEnableAll();
}

bool CDataItemLineEdit::isEnableAll() const
{
    return m_pKeyboardWidget ? m_pKeyboardWidget->isEnableAll() : true;
}

} // namespace zuvaluation
