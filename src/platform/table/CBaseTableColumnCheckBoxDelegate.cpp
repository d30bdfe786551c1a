// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/table/CBaseTableColumnCheckBoxDelegate.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/table/CBaseHighPerformanceTable.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include "CHpfKeptStates.h"
#include "CHpfTableAccessible.h"

#include <QPainter>

#include <algorithm>

namespace WQ {

namespace {
// Clicks a little beside the box still hit it.
constexpr int kHitSlack = 3;

// Calls `visit(i, key, hash)` for every record i that is the first of its key and is wanted,
// in order, with the key's hash for the kept states. The places of the next keys are asked
// for a few records ahead, so that a large table of kept keys costs no more per key than a
// small one.
template <class Wanted, class Visit>
void forEachKeyAheadIn(const IBaseHpfTableModel& model, const CHpfKeptStates& kept, Wanted wanted,
                       Visit visit)
{
    constexpr std::size_t kAhead = 8;
    struct Pending
    {
        std::size_t index;
        QStringView key;
        uint32_t hash;
    };
    const std::vector<IBaseHpfTableDataPtr>& datas = model.datas();
    // Each key is read into a scratch of its own while it waits (a record may build it).
    QString scratch[kAhead];
    Pending pending[kAhead];
    std::size_t head = 0;
    std::size_t waiting = 0;
    for (std::size_t i = 0; i <= datas.size(); ++i) {
        if (i < datas.size() && !(model.keySlot(int(i)) == int(i) && wanted(i)))
            continue;
        if (waiting == kAhead || (i == datas.size() && waiting > 0)) {
            // The oldest waiting key goes first; at the end every one left.
            do {
                const Pending& p = pending[head];
                visit(p.index, p.key, p.hash);
                head = (head + 1) % kAhead;
                --waiting;
            } while (i == datas.size() && waiting > 0);
        }
        if (i == datas.size())
            break;
        const std::size_t place = (head + waiting) % kAhead;
        const QStringView key = datas[i]->keyView(scratch[place]);
        const uint32_t hash = CHpfKeptStates::hashOf(key);
        kept.prefetch(hash);
        pending[place] = Pending{i, key, hash};
        ++waiting;
    }
}
} // namespace

CBaseTableColumnCheckBoxDelegate::CBaseTableColumnCheckBoxDelegate(int id,
                                                                   CEventDeliverer* deliverer)
    : CBaseTableColumnDelegate(id)
    , m_pDeliverer(deliverer)
    , m_pKept(std::make_unique<CHpfKeptStates>())
{
}

CBaseTableColumnCheckBoxDelegate::~CBaseTableColumnCheckBoxDelegate() = default;

// Remembers the last key and its slot, so asking for the checked, enabled and visible bits of one
// key costs a single lookup. A miss is remembered as -1 too. The slot belongs to one set of
// records, so both reset methods drop it.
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
    return m_pKept->value(key, kDefault);
}

void CBaseTableColumnCheckBoxDelegate::setKeyBit(const QString& key, uint8_t bit, bool on,
                                                 bool update)
{
    const int slot = slotOfKey(key);
    if (slot >= 0) {
        const uint8_t state = m_states[std::size_t(slot)];
        writeSlot(slot, on ? uint8_t(state | bit) : uint8_t(state & ~bit));
    } else {
        const uint8_t state = m_pKept->value(key, kDefault);
        const uint8_t next = on ? uint8_t(state | bit) : uint8_t(state & ~bit);
        if (next == kDefault)
            m_pKept->remove(key);
        else
            m_pKept->set(key, next);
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
    m_pKept->clear();
    std::fill(m_states.begin(), m_states.end(), uint8_t(kDefault));
    m_nCheckedCount = 0;
    m_bHeaderDirty = true;
    checkToggled(-1);
}

// Reaches the records of the model but not the states waiting in m_loose, and does nothing without
// a model.
void CBaseTableColumnCheckBoxDelegate::setAllRecords(bool checked, bool enabled, bool visible)
{
    if (!m_pModel)
        return;
    // Places that no key owns (null records, later records of a shared key) are never read,
    // so the whole array can be filled.
    std::fill(m_states.begin(), m_states.end(),
              uint8_t((checked ? kChecked : 0) | (enabled ? kEnabled : 0)
                      | (visible ? kVisible : 0)));
    // Counted in keys, the unit headerState compares it with, and not in places of the array, of
    // which there can be more.
    m_nCheckedCount = checked ? m_pModel->keyCount() : 0;
    m_bHeaderDirty = true;
    checkToggled(-1);
}

void CBaseTableColumnCheckBoxDelegate::setTable(CBaseHighPerformanceTable* table, int columnId)
{
    // The states have to be saved while the old table's records can still be read, so this comes
    // before the base class takes the new table.
    if (table != this->table())
        modelAboutToReset();
    // Worked out before the base call, after which both sides would be equal. A mere change of
    // column id keeps the states untouched.
    const bool changed = table != this->table();
    CBaseTableColumnDelegate::setTable(table, columnId);
    if (changed)
        modelReset();
}

void CBaseTableColumnCheckBoxDelegate::modelAboutToReset()
{
    // The leaving records leave their states under their keys, for records of a later refill.
    if (m_pModel) {
        const std::vector<IBaseHpfTableDataPtr>& datas = m_pModel->datas();
        const std::size_t count = std::min(datas.size(), m_states.size());
        int leaving = 0;
        for (std::size_t i = 0; i < count; ++i)
            leaving += m_states[i] != kDefault;
        if (leaving > 0) {
            m_pKept->reserveMore(leaving);
            forEachKeyAheadIn(
                *m_pModel, *m_pKept, [this](std::size_t i) { return m_states[i] != kDefault; },
                [this](std::size_t i, QStringView key, uint32_t hash) {
                    m_pKept->set(key, hash, m_states[i]);
                });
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

// Without a row order the running count over the keys answers at once. With one, the header speaks
// for the rows shown: if these are records 4 and 7 and both are checked, all is true whatever the
// other records hold. That walk over the rows is repeated only after m_bHeaderDirty was set.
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
            // Rows that share a slot are counted in both numbers alike, so comparing them still
            // holds.
            ++boxes;
            if (m_states[std::size_t(slot)] & kChecked)
                ++checked;
        }
        // A table without boxes is not reported as all checked.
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
        return;
    }
    m_states.assign(std::size_t(m_pModel->dataCount()), uint8_t(kDefault));
    if (m_pKept->isEmpty())
        return;
    // The records that come take their keys' states back. Whichever side is smaller is
    // looked up in the other: the kept keys in the model's key index, or the records' keys
    // among the kept ones.
    auto give = [this](int slot, uint8_t state) {
        m_states[std::size_t(slot)] = state;
        m_nCheckedCount += (state & kChecked) != 0;
    };
    if (m_pKept->itemCount() < m_pModel->dataCount()) {
        m_pKept->takeEach([&](QStringView key, uint8_t state) {
            const int slot = m_pModel->indexOfKey(key.toString());
            if (slot < 0)
                return false;
            give(slot, state);
            return true;
        });
        return;
    }
    forEachKeyAheadIn(
        *m_pModel, *m_pKept, [](std::size_t) { return true; },
        [&](std::size_t i, QStringView key, uint32_t hash) {
            uint8_t state = 0;
            if (m_pKept->take(key, hash, &state))
                give(int(i), state);
        });
}

void CBaseTableColumnCheckBoxDelegate::checkToggled(int slot) const
{
    if (table())
        CHpfTableAccessible::notifyCheckChanged(table(), columnId(), slot);
}

// update() only schedules a paint, so several calls in a row lead to one.
void CBaseTableColumnCheckBoxDelegate::repaint()
{
    if (table())
        table()->update();
}

// Centres the box in the cell: a side of 16 in a cell 40 wide starting at x 100 puts it at 112.
// Painting, hit tests and the accessible actions share this rectangle, so they agree on the place.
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
    // Disabled boxes are drawn faint. The save and restore around it keep the opacity from
    // reaching the cells painted next.
    painter->setOpacity(enabled ? 1.0 : 0.4);
    // Rendered for the pixel ratio of the device painted on, so the box is sharp at any scale.
    const qreal ratio = CUiResource::paintRatio(painter);
    painter->drawPixmap(box.topLeft(),
                        res->getPixmap(checked ? "img_checkbox_checked" : "img_checkbox_unchecked",
                                       box.size(), ratio));
    if (partial && !checked) {
        // The mark for a partial state is a smaller square inside the box: a box of 16 has an
        // inset of 4 and leaves a square of 8.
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
    // A row whose record owns no slot, such as a null record, gets no box.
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
    // headerState also sets some when all are checked; drawBox lets checked win, so the partial
    // mark stays away then.
    drawBox(painter, boxRect(cell), all, some, true);
}

// Returns true when the box was hit, which stops the table from selecting the row. The state stays
// as it is until the receiver of the event sets it.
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
        // A disabled box takes the press too. The receiver learns from this value that the box was
        // not active.
        int active = (state & kEnabled) ? 1 : 0;
        m_pDeliverer->handleEvent(WQ::Event::TableCheckRow, id(), row,
                                  m_bExclusive ? QStringLiteral("0") : QStringLiteral("1"),
                                  &active);
    }
    return true;
}

// Reports the press with 0 on the box and 1 beside it, together with the state before the click,
// so the receiver can work out the new one.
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

// The box side, with the same lower limit as in boxRect, plus a margin that grows with the scale:
// 16 + 22 = 38 at scale 1.
int CBaseTableColumnCheckBoxDelegate::preferredWidth() const
{
    CUiResource* res = uiResource();
    return std::max(10, res->getSize("siz_checkbox_indicator")) + qRound(22 * res->scale());
}

} // namespace WQ
