// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include "CHpfTableAccessible.h"

#include <QPainter>

#include <algorithm>

namespace WQ {

namespace {
// Clicks a little beside the box still hit it.
constexpr int kHitSlack = 3;
} // namespace

CBaseTableColumnCheckBoxDelegate::CBaseTableColumnCheckBoxDelegate(int id,
                                                                   CEventDeliverer* deliverer)
    : CBaseTableColumnDelegate(id)
    , m_pDeliverer(deliverer)
{
}

CBaseTableColumnCheckBoxDelegate::~CBaseTableColumnCheckBoxDelegate() = default;

int CBaseTableColumnCheckBoxDelegate::slotOfKey(const QString& key) const
{
    if (!m_pModel)
        return -1;
    if (!m_bCacheValid || m_cacheKey != key) {
        m_cacheKey = key;
        m_nCacheSlot = m_pModel->indexOfKey(key);
        m_bCacheValid = true;
    }
    return m_nCacheSlot;
}

uint8_t CBaseTableColumnCheckBoxDelegate::stateOfKey(const QString& key) const
{
    const int slot = slotOfKey(key);
    if (slot >= 0)
        return m_states[std::size_t(slot)];
    return m_loose.value(key, kDefault);
}

void CBaseTableColumnCheckBoxDelegate::setKeyBit(const QString& key, uint8_t bit, bool on,
                                                 bool update)
{
    const int slot = slotOfKey(key);
    if (slot >= 0) {
        const uint8_t state = m_states[std::size_t(slot)];
        writeSlot(slot, on ? uint8_t(state | bit) : uint8_t(state & ~bit));
    } else {
        auto it = m_loose.find(key);
        if (it == m_loose.end())
            it = m_loose.insert(key, kDefault);
        *it = on ? uint8_t(*it | bit) : uint8_t(*it & ~bit);
    }
    if (update)
        repaint();
}

void CBaseTableColumnCheckBoxDelegate::setItemChecked(const QString& key, bool checked, bool update)
{
    setKeyBit(key, kChecked, checked, update);
}

void CBaseTableColumnCheckBoxDelegate::setItemEnabled(const QString& key, bool enabled, bool update)
{
    setKeyBit(key, kEnabled, enabled, update);
}

void CBaseTableColumnCheckBoxDelegate::setItemVisible(const QString& key, bool visible, bool update)
{
    setKeyBit(key, kVisible, visible, update);
}

bool CBaseTableColumnCheckBoxDelegate::itemChecked(const QString& key) const
{
    return stateOfKey(key) & kChecked;
}

bool CBaseTableColumnCheckBoxDelegate::itemEnabled(const QString& key) const
{
    return stateOfKey(key) & kEnabled;
}

bool CBaseTableColumnCheckBoxDelegate::itemVisible(const QString& key) const
{
    return stateOfKey(key) & kVisible;
}

void CBaseTableColumnCheckBoxDelegate::clear()
{
    m_loose.clear();
    std::fill(m_states.begin(), m_states.end(), uint8_t(kDefault));
    m_nCheckedCount = 0;
    m_bHeaderDirty = true;
    checkToggled(-1);
}

void CBaseTableColumnCheckBoxDelegate::setAllRecords(bool checked, bool enabled, bool visible)
{
    if (!m_pModel)
        return;
    // Places that no key owns (null records, later records of a shared key) are never read,
    // so the whole array can be filled.
    std::fill(m_states.begin(), m_states.end(),
              uint8_t((checked ? kChecked : 0) | (enabled ? kEnabled : 0)
                      | (visible ? kVisible : 0)));
    m_nCheckedCount = checked ? m_pModel->keyCount() : 0;
    m_bHeaderDirty = true;
    checkToggled(-1);
}

void CBaseTableColumnCheckBoxDelegate::setTable(CBaseHighPerformanceTable* table, int columnId)
{
    if (table != this->table())
        modelAboutToReset();
    const bool changed = table != this->table();
    CBaseTableColumnDelegate::setTable(table, columnId);
    if (changed)
        modelReset();
}

void CBaseTableColumnCheckBoxDelegate::modelAboutToReset()
{
    // The states of the leaving records' keys are kept by key until the new records are in,
    // so that a refill keeps the checks of the records it brings back.
    if (m_pModel) {
        const std::vector<IBaseHpfTableDataPtr>& datas = m_pModel->datas();
        for (std::size_t i = 0; i < datas.size(); ++i) {
            if (m_states[i] != kDefault && m_pModel->keySlot(int(i)) == int(i))
                m_leaving.emplace_back(datas[i]->keyText(), m_states[i]);
        }
    }
    m_pModel = nullptr;
    std::vector<uint8_t>().swap(m_states);
    m_nCheckedCount = 0;
    m_bCacheValid = false;
}

void CBaseTableColumnCheckBoxDelegate::rowsChanged()
{
    m_bHeaderDirty = true;
}

void CBaseTableColumnCheckBoxDelegate::headerState(bool* allChecked, bool* someChecked) const
{
    if (!m_pModel || !table() || !table()->hasRowOrder()) {
        const int keys = m_pModel ? m_pModel->keyCount() : 0;
        *allChecked = keys > 0 && m_nCheckedCount == keys;
        *someChecked = m_nCheckedCount > 0;
        return;
    }
    if (m_bHeaderDirty) {
        int boxes = 0;
        int checked = 0;
        for (int row = 0; row < table()->rowCount(); ++row) {
            const int slot = m_pModel->keySlot(table()->rowID(row));
            if (slot < 0)
                continue;
            ++boxes;
            if (m_states[std::size_t(slot)] & kChecked)
                ++checked;
        }
        m_bHeaderAll = boxes > 0 && checked == boxes;
        m_bHeaderSome = checked > 0;
        m_bHeaderDirty = false;
    }
    *allChecked = m_bHeaderAll;
    *someChecked = m_bHeaderSome;
}

void CBaseTableColumnCheckBoxDelegate::modelReset()
{
    m_bCacheValid = false;
    m_bHeaderDirty = true;
    m_pModel = table() ? table()->dataModel() : nullptr;
    m_nCheckedCount = 0;
    if (!m_pModel) {
        std::vector<uint8_t>().swap(m_states);
        // No records to give the states to: they wait for the next ones.
        for (const auto& leaving : m_leaving)
            m_loose.insert(leaving.first, leaving.second);
        std::vector<std::pair<QString, uint8_t>>().swap(m_leaving);
        return;
    }
    m_states.assign(std::size_t(m_pModel->dataCount()), uint8_t(kDefault));
    for (const auto& leaving : m_leaving) {
        const int slot = m_pModel->indexOfKey(leaving.first);
        if (slot >= 0)
            writeSlot(slot, leaving.second);
    }
    for (auto it = m_loose.cbegin(); it != m_loose.cend(); ++it) {
        const int slot = m_pModel->indexOfKey(it.key());
        if (slot >= 0)
            writeSlot(slot, it.value());
    }
    // What the new records do not carry is forgotten: kept, it would be looked up again at
    // every later refill and grow with every filling of new keys.
    std::vector<std::pair<QString, uint8_t>>().swap(m_leaving);
    m_loose = QHash<QString, uint8_t>();
}

void CBaseTableColumnCheckBoxDelegate::checkToggled(int slot) const
{
    if (table())
        CHpfTableAccessible::notifyCheckChanged(table(), columnId(), slot);
}

void CBaseTableColumnCheckBoxDelegate::repaint()
{
    if (table())
        table()->update();
}

QRect CBaseTableColumnCheckBoxDelegate::boxRect(const QRect& cell) const
{
    const int side = std::max(10, uiResource()->getSize("siz_checkbox_indicator"));
    return QRect(cell.x() + (cell.width() - side) / 2, cell.y() + (cell.height() - side) / 2, side,
                 side);
}

void CBaseTableColumnCheckBoxDelegate::drawBox(QPainter* painter, const QRect& box, bool checked,
                                               bool partial, bool enabled)
{
    CUiResource* res = uiResource();
    painter->save();
    painter->setOpacity(enabled ? 1.0 : 0.4);
    // Rendered for the pixel ratio of the device painted on, so the box is sharp at any scale.
    const qreal ratio = CUiResource::paintRatio(painter);
    painter->drawPixmap(box.topLeft(),
                        res->getPixmap(checked ? "img_checkbox_checked" : "img_checkbox_unchecked",
                                       box.size(), ratio));
    if (partial && !checked) {
        const int inset = std::max(3, box.width() / 4);
        painter->fillRect(box.adjusted(inset, inset, -inset, -inset),
                          *res->getColor("clr_checkbox_checked"));
    }
    painter->restore();
}

void CBaseTableColumnCheckBoxDelegate::paintCell(QPainter* painter, const QRect& cell, int row,
                                                 bool)
{
    if (!table())
        return;
    const int index = table()->rowID(row);
    if (!m_pModel || m_pModel->keySlot(index) < 0)
        return;
    const uint8_t state = stateAt(index);
    if (state & kVisible)
        drawBox(painter, boxRect(cell), state & kChecked, false, state & kEnabled);
}

void CBaseTableColumnCheckBoxDelegate::paintHeader(QPainter* painter, const QRect& cell)
{
    bool all = false;
    bool some = false;
    headerState(&all, &some);
    drawBox(painter, boxRect(cell), all, some, true);
}

bool CBaseTableColumnCheckBoxDelegate::mousePressCell(int row, const QRect& cell, const QPoint& pos)
{
    if (!table())
        return false;
    const int index = table()->rowID(row);
    if (!m_pModel || m_pModel->keySlot(index) < 0)
        return false;
    const uint8_t state = stateAt(index);
    // A hidden box is not there to be hit: the click selects the row like any other.
    if (!(state & kVisible)
        || !boxRect(cell).adjusted(-kHitSlack, -kHitSlack, kHitSlack, kHitSlack).contains(pos))
        return false;
    if (m_pDeliverer) {
        int active = (state & kEnabled) ? 1 : 0;
        m_pDeliverer->handleEvent(WQ::Event::TableCheckRow, id(), row,
                                  m_bExclusive ? QStringLiteral("0") : QStringLiteral("1"),
                                  &active);
    }
    return true;
}

bool CBaseTableColumnCheckBoxDelegate::mousePressHeader(const QRect& cell, const QPoint& pos)
{
    const bool onBox =
        boxRect(cell).adjusted(-kHitSlack, -kHitSlack, kHitSlack, kHitSlack).contains(pos);
    bool allChecked = false;
    bool someChecked = false;
    headerState(&allChecked, &someChecked);
    if (m_pDeliverer)
        m_pDeliverer->handleEvent(WQ::Event::TableCheckAll, id(), onBox ? 0 : 1,
                                  allChecked ? QStringLiteral("1") : QStringLiteral("0"), nullptr);
    return true;
}

void CBaseTableColumnCheckBoxDelegate::userSelectionChanged(int row, bool toggled)
{
    if (m_pDeliverer)
        m_pDeliverer->handleEvent(WQ::Event::TableCheckSelection, id(), row,
                                  toggled ? QStringLiteral("1") : QStringLiteral("0"), nullptr);
}

int CBaseTableColumnCheckBoxDelegate::preferredWidth() const
{
    CUiResource* res = uiResource();
    return std::max(10, res->getSize("siz_checkbox_indicator")) + qRound(22 * res->scale());
}

} // namespace WQ
