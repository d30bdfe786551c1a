// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/table/CBaseTableColumnDelegate.h>
#include <zuvaluation/platform/table/IBaseHpfTableModel.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace WQ {

class CEventDeliverer;
class CHpfKeptStates;

/// The check-box column of a high-performance table. It keeps three states per record key
/// (checked, enabled, visible) and turns clicks into events for its deliverer (the table):
///
/// - a click on the header's box: 33 with p2 = 0 (p2 = 1 for the header cell beside the box),
///   text "1" when the header box shows all checked (every box of the rows shown);
/// - a click on a row's box: 47 with p2 = the row, data pointing to an int that is 1 when the
///   box is enabled (0: the click must not change it), text "1" (toggle the row) or, for an
///   exclusive column, "0" (check the row alone);
/// - a selection change made by the user: 48 with p2 = the row clicked or moved to, text "1"
///   when Ctrl toggled that row, "0" otherwise.
///
/// A key that was never set is unchecked, enabled and visible. The states of the keys of the
/// table's records live in a flat array indexed by record (the model's key index finds a
/// key's place), so that whole-column changes and painting never search.
///
/// A key keeps its states from when they are set until clear() (the table's showCheck), also
/// while no record carries it: the records that a refill (or another model) takes away leave
/// their states under their keys, and records with those keys that come in a later refill
/// take them back, however many refills lay between. A key whose states are the defaults
/// again is not kept. A refill looks up only the keys of the records it brings (or, when
/// fewer keys are kept than records come, the kept keys), so that its cost follows its own
/// records, not the number of keys kept.
class ZUVALUATION_PLATFORM_EXPORT CBaseTableColumnCheckBoxDelegate : public CBaseTableColumnDelegate
{
public:
    /// `id` is sent as p1; `deliverer` receives the events (usually the table); may be null.
    CBaseTableColumnCheckBoxDelegate(int id, CEventDeliverer* deliverer);
    ~CBaseTableColumnCheckBoxDelegate() override;

    /// Checks or unchecks the box of a key; `update` true repaints the table at once.
    void setItemChecked(const QString& key, bool checked, bool update);
    /// Enables or disables the box of a key (a disabled box ignores clicks).
    void setItemEnabled(const QString& key, bool enabled, bool update);
    /// Shows or hides the box of a key.
    void setItemVisible(const QString& key, bool visible, bool update);
    /// Whether the box of a key is checked.
    bool itemChecked(const QString& key) const;
    /// Whether the box of a key is enabled.
    bool itemEnabled(const QString& key) const;
    /// Whether the box of a key is visible.
    bool itemVisible(const QString& key) const;
    /// Every key back to unchecked, enabled and visible; the states kept for keys that no
    /// record carries now are dropped too.
    void clear();

    /// Whether the box of model record `index` is checked; false for a null record.
    bool recordChecked(int index) const { return (stateAt(index) & kChecked) != 0; }
    /// Whether the box of model record `index` is enabled.
    bool recordEnabled(int index) const { return (stateAt(index) & kEnabled) != 0; }
    /// Whether the box of model record `index` is visible.
    bool recordVisible(int index) const { return (stateAt(index) & kVisible) != 0; }
    /// Sets the three states of the key of model record `index`; nothing for a null record.
    void setRecordState(int index, bool checked, bool enabled, bool visible)
    {
        const int slot = m_pModel ? m_pModel->keySlot(index) : -1;
        if (slot >= 0)
            writeSlot(slot, uint8_t((checked ? kChecked : 0) | (enabled ? kEnabled : 0)
                                    | (visible ? kVisible : 0)));
    }
    /// Sets the three states of the key of every record of the table's model at once.
    void setAllRecords(bool checked, bool enabled, bool visible);
    /// Calls `visit(index)` for every model record whose box is checked, in the model's order
    /// (a null record has no box): one pass over the flat states.
    template <class Visit>
    void forEachCheckedRecord(Visit visit) const
    {
        if (!m_pModel)
            return;
        const int count = std::min(m_pModel->dataCount(), int(m_states.size()));
        if (m_pModel->keySlotsAreOwn()) {
            for (int i = 0; i < count; ++i) {
                if (m_states[std::size_t(i)] & kChecked)
                    visit(i);
            }
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int slot = m_pModel->keySlot(i);
            if (slot >= 0 && (m_states[std::size_t(slot)] & kChecked))
                visit(i);
        }
    }
    /// How many of the keys of the table's records are checked.
    int checkedCount() const { return m_nCheckedCount; }

    /// Exclusive: a click on a row's box asks for that row alone (event 47 text "0").
    void setExclusive(bool exclusive) { m_bExclusive = exclusive; }
    /// Whether the column is exclusive.
    bool isExclusive() const { return m_bExclusive; }
    /// The box inside a cell.
    QRect boxRect(const QRect& cell) const;

    void setTable(CBaseHighPerformanceTable* table, int columnId) override;
    void paintCell(QPainter* painter, const QRect& cell, int row, bool selected) override;
    void paintHeader(QPainter* painter, const QRect& cell) override;
    bool mousePressCell(int row, const QRect& cell, const QPoint& pos) override;
    bool mousePressHeader(const QRect& cell, const QPoint& pos) override;
    void userSelectionChanged(int row, bool toggled) override;
    void modelAboutToReset() override;
    void modelReset() override;
    void rowsChanged() override;
    int preferredWidth() const override;

private:
    enum : uint8_t { kChecked = 1, kEnabled = 2, kVisible = 4, kDefault = kEnabled | kVisible };

    uint8_t stateAt(int index) const
    {
        const int slot = m_pModel ? m_pModel->keySlot(index) : -1;
        return slot < 0 ? 0 : m_states[std::size_t(slot)];
    }
    int slotOfKey(const QString& key) const;
    uint8_t stateOfKey(const QString& key) const;
    void setKeyBit(const QString& key, uint8_t bit, bool on, bool update);
    void writeSlot(int slot, uint8_t state)
    {
        uint8_t& current = m_states[std::size_t(slot)];
        m_nCheckedCount += int(state & kChecked) - int(current & kChecked);
        const bool toggled = ((state ^ current) & kChecked) != 0;
        current = state;
        m_bHeaderDirty = true;
        if (toggled)
            checkToggled(slot);
    }
    void headerState(bool* allChecked, bool* someChecked) const;
    void repaint();
    /// Tells the table's accessibility that the box of record `slot` (-1: every box) changed.
    void checkToggled(int slot) const;
    void drawBox(QPainter* painter, const QRect& box, bool checked, bool partial, bool enabled);

    CEventDeliverer* m_pDeliverer;
    const IBaseHpfTableModel* m_pModel = nullptr;
    std::vector<uint8_t> m_states; ///< by record index; only a key's first record is used
    /// The states of keys that no record of the model carries now.
    std::unique_ptr<CHpfKeptStates> m_pKept;
    int m_nCheckedCount = 0;
    bool m_bExclusive = false;
    // The setters come in threes for one key: the last key's place is remembered.
    mutable QString m_cacheKey;
    mutable int m_nCacheSlot = -1;
    mutable bool m_bCacheValid = false;
    // Under a host's row order the header box shows the rows shown, counted once per change.
    mutable bool m_bHeaderDirty = true;
    mutable bool m_bHeaderAll = false;
    mutable bool m_bHeaderSome = false;
};

} // namespace WQ
