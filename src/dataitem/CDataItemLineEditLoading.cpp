// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The data item picker: loading the items and narrowing them to the candidates.

#include <zuvaluation/CDataItemLineEdit.h>

#include "dataitem/BackgroundWork.h"
#include "dataitem/CSmartKeyboardOperator.h"
#include "dataitem/CSmartKeyboardWidget.h"
#include "dataitem/ClineArrowEdit.h"
#include "dataitem/HostLogger.h"

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/core/WQString.h>

#include <boost/format.hpp>
#include <boost/pointer_cast.hpp>
#include <log4cxx/logger.h>

#include <QPointer>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>
#include <utility>

namespace zuvaluation {

namespace {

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

template <class Record>
void appendAll(std::vector<boost::shared_ptr<Record>>& records,
               std::vector<hhservice::IDataPtr>& into)
{
    // Moved: a copy would touch every record's reference count twice more.
    into.insert(into.end(), std::make_move_iterator(records.begin()),
                std::make_move_iterator(records.end()));
}

/// One candidate of a load before it goes into the maps.
struct Entry
{
    QString code;
    QString name;
    long long id = 0;
    bool valid = false; ///< false: the record is of another class and is left out
};

/// The load that a reload replaces, for keeping its maps when the records give them again.
struct Previous
{
    const QMap<QString, QString>* names = nullptr;
    const QMap<QString, long long>* ids = nullptr;
    /// A digest of the last load's records; a new load stores its own. Equal digests are
    /// checked entry by entry, so a collision costs a comparison, never a wrong map.
    quint64* digest = nullptr;
};

/// The digest of one record at `index` of a load: every field the maps take, and its place.
quint64 digestOf(const Entry& entry, size_t index)
{
    quint64 h = qHash(entry.code, 0x5bd1e995u);
    h = h * 0x100000001b3ULL ^ qHash(entry.name, 0x27d4eb2fu);
    h = h * 0x100000001b3ULL ^ static_cast<quint64>(entry.id);
    h ^= (static_cast<quint64>(index) + 1) * 0x9e3779b97f4a7c15ULL;
    // A finalizer, so that a sum of digests says something of every bit.
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

/// Whether the entries, through their sorted keys (`last(k)`: key k is the last of its code),
/// give exactly `map` of the last load, in order; `same(entry, it)` compares one entry with one
/// map entry.
template <class Keys, class Last, class Map, class Same>
bool sameAsBefore(const std::vector<Entry>& entries, const Keys& keys, const Last& last,
                  const Map& map, const Same& same)
{
    auto it = map.cbegin();
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!last(k))
            continue;
        if (it == map.cend() || !same(entries[static_cast<size_t>(keys[k].index)], it))
            return false;
        ++it;
    }
    return it == map.cend();
}

/// Puts the entries into the maps; among entries with the same code the last one wins, in both
/// maps, as if they had been inserted one after the other.
void insertAll(const std::vector<Entry>& entries, QMap<QString, QString>& names,
               QMap<QString, long long>& ids, const Previous& previous, bool sameDigest)
{
    const QMap<QString, QString>* const lastNames = sameDigest ? previous.names : nullptr;
    const QMap<QString, long long>* const lastIds = sameDigest ? previous.ids : nullptr;
    // Sorting once and appending in order is far cheaper for large loads than a tree insert per
    // record into each map. The keys are compared as UTF-16 code units, as QString's operator<
    // does, through views kept beside the indices: a comparison then reads no entry and calls
    // nothing. The first eight units, packed, decide most comparisons in one or two steps;
    // codes of one client share long prefixes, which a unit-by-unit comparison reads again
    // every time. Among equal codes the record order decides, so the last record comes last.
    struct Key
    {
        quint64 head; ///< units 0-3, the first one highest, missing ones 0
        quint64 next; ///< units 4-7 the same way
        std::u16string_view code;
        int index;
    };
    const auto pack = [](std::u16string_view view, size_t from) {
        quint64 packed = 0;
        for (size_t u = from; u < from + 4; ++u)
            packed = (packed << 16) | (u < view.size() ? view[u] : 0);
        return packed;
    };
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].valid)
            continue;
        const QString& code = entries[i].code;
        const std::u16string_view view(reinterpret_cast<const char16_t*>(code.utf16()),
                                       static_cast<size_t>(code.size()));
        keys.push_back({pack(view, 0), pack(view, 4), view, static_cast<int>(i)});
    }
    // A missing unit packs as 0, below or equal to any unit, so the packed units order as the
    // codes do, and equal ones leave the decision to the whole codes.
    const auto before = [](const Key& a, const Key& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        const int order = a.code.compare(b.code);
        return order != 0 ? order < 0 : a.index < b.index;
    };
    // Records often come in code order already. Otherwise slices are sorted side by side and
    // merged.
    if (!std::is_sorted(keys.begin(), keys.end(), before)) {
        std::vector<size_t> bounds;
        std::mutex boundsMutex;
        forEachSlice(keys.size(), [&](size_t begin, size_t end) {
            std::sort(keys.begin() + static_cast<std::ptrdiff_t>(begin),
                      keys.begin() + static_cast<std::ptrdiff_t>(end), before);
            const std::lock_guard<std::mutex> lock(boundsMutex);
            bounds.push_back(end);
        });
        std::sort(bounds.begin(), bounds.end());
        // Neighbouring sorted runs are merged pairwise until one is left.
        bounds.insert(bounds.begin(), 0);
        while (bounds.size() > 2) {
            std::vector<size_t> merged = {0};
            for (size_t r = 1; r < bounds.size(); r += 2) {
                if (r + 1 < bounds.size()) {
                    const auto at = [&keys](size_t i) {
                        return keys.begin() + static_cast<std::ptrdiff_t>(i);
                    };
                    std::inplace_merge(at(bounds[r - 1]), at(bounds[r]), at(bounds[r + 1]), before);
                    merged.push_back(bounds[r + 1]);
                } else {
                    merged.push_back(bounds[r]);
                }
            }
            bounds.swap(merged);
        }
    }

    const auto last = [&keys](size_t k) {
        return k + 1 == keys.size() || keys[k + 1].code != keys[k].code;
    };
    // The two maps are compared side by side; the comparisons only read.
    bool sameNames = false;
    bool sameIds = false;
    if (names.isEmpty() && ids.isEmpty() && lastNames && lastIds
        && lastNames->size() == lastIds->size()) {
        inParallel(
            [&] {
                sameNames =
                    sameAsBefore(entries, keys, last, *lastNames, [](const Entry& e, auto it) {
                        return it.key() == e.code && it.value() == e.name;
                    });
            },
            [&] {
                sameIds = sameAsBefore(entries, keys, last, *lastIds, [](const Entry& e, auto it) {
                    return it.key() == e.code && it.value() == e.id;
                });
            },
            keys.size());
    }
    if (sameNames && sameIds) {
        // A reload of unchanged records keeps the maps, and the list its prepared candidates.
        names = *lastNames;
        ids = *lastIds;
        return;
    }
    if (!names.isEmpty() || !ids.isEmpty()) {
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!last(k))
                continue; // a later record has the same code
            const Entry& entry = entries[static_cast<size_t>(keys[k].index)];
            names.insert(entry.code, entry.name);
            ids.insert(entry.code, entry.id);
        }
        return;
    }
    // Empty maps are filled in key order, each by its own thread for large loads: the names
    // from the last key back (a map takes a new first node without looking for its place), the
    // identifiers from the first key on, so that the two threads do not take turns at the same
    // strings' reference counts.
    inParallel(
        [&] {
            for (size_t k = keys.size(); k-- > 0;)
                if (last(k)) {
                    const Entry& entry = entries[static_cast<size_t>(keys[k].index)];
                    names.insert(names.cbegin(), entry.code, entry.name);
                }
        },
        [&] {
            for (size_t k = 0; k < keys.size(); ++k)
                if (last(k)) {
                    const Entry& entry = entries[static_cast<size_t>(keys[k].index)];
                    ids.insert(ids.cend(), entry.code, entry.id);
                }
        },
        keys.size());
}

/// Collects the records of class Record under the code `code(record)` and the name
/// `name(record)`; `name` null: the name is the code.
template <class Record, class Text>
void collect(const std::vector<hhservice::IDataPtr>& records, Text code, Text name,
             QMap<QString, QString>& names, QMap<QString, long long>& ids, const Previous& previous)
{
    // Only a load that replaces another needs the digest.
    const bool digesting = previous.digest != nullptr;
    std::atomic<quint64> digest{0};
    std::vector<Entry> entries(records.size());
    // Reading the records is much of a load, and its slices are independent. They only read:
    // the GUI thread waits here, so nothing of ours changes the records meanwhile.
    forEachSlice(records.size(), [&](size_t begin, size_t end) {
        quint64 sliceDigest = 0;
        for (size_t i = begin; i < end; ++i) {
            const boost::shared_ptr<Record> record =
                boost::dynamic_pointer_cast<Record>(records[i]);
            if (!record)
                continue;
            Entry& entry = entries[i];
            entry.code = WQ::sToQs(code(*record));
            entry.name = name ? WQ::sToQs(name(*record)) : entry.code;
            entry.id = record->getId();
            entry.valid = true;
            if (digesting)
                sliceDigest += digestOf(entry, i);
        }
        digest += sliceDigest;
    });
    // Records that differ from the last load's (almost always) skip the comparison of maps.
    bool sameDigest = false;
    if (digesting) {
        sameDigest = *previous.digest == digest;
        *previous.digest = digest;
    }
    insertAll(entries, names, ids, previous, sameDigest);
    // The entries share every string with the maps; only the vector itself is left to free.
    releaseLarge(entries);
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

void CDataItemLineEdit::updateData()
{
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
    takeRecords(std::move(result), &lastNames, &lastIds);
    releaseLarge(lastNames);
    releaseLarge(lastIds);
    // The host's records are let go here: they may be the last holders, and a record's
    // destructor is the host's, to run on the thread the host expects.
    lastRecords.clear();
}

void CDataItemLineEdit::slotOnDataCallBack(const vector<hhservice::IDataPtr>& datas)
{
    // A host may hand in the very vector getAllItemDatas returned; copy before replacing.
    takeRecords(datas);
}

void CDataItemLineEdit::takeRecords(std::vector<hhservice::IDataPtr> records,
                                    const QMap<QString, QString>* lastNames,
                                    const QMap<QString, long long>* lastIds)
{
    Previous previous;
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
    finishLoad(true);
}

void CDataItemLineEdit::finishLoad(bool selectSingle)
{
    filter();
    setItem(m_qsCode);
    // The host hears of the load with the code as checked, before the preset identifier, the
    // pending text and the single candidate have had their say. It may delete the picker then.
    const QPointer<CDataItemLineEdit> self(this);
    deliverEvent(zuvaluation::Event::DataItemChanged, m_nID, 0, m_qsCode, nullptr);
    if (!self)
        return;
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
    releaseLarge(m_mapName);
    releaseLarge(m_mapId);
    m_vecDatas.clear();
    for (int i = 0; i < texts.size(); ++i) {
        m_mapName.insert(texts.at(i), QString());
        m_mapId.insert(texts.at(i), i);
    }
    m_bLoaded = true;
    finishLoad(false);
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
