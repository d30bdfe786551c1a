// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CandidateItem.h"

#include "CandidateMatcher.h"

#include <QVariant>

#include <algorithm>
#include <new>

namespace zuvaluation {

namespace {

// Every row starts with a header that names its block (null: a row of its own on the heap).
constexpr size_t kHeader = alignof(std::max_align_t);

/// One block of memory for rows of one refill. Thousands of rows made and deleted on every
/// keystroke cost far less carved out of blocks than asked of the heap one at a time.
class CRowBlock
{
public:
    CRowBlock(size_t rows, size_t rowSize, std::shared_ptr<const void> owner)
        : m_slot(kHeader + (rowSize + kHeader - 1) / kHeader * kHeader)
        , m_capacity(rows)
        , m_memory(static_cast<char*>(::operator new(std::size_t(rows) * m_slot)))
        , m_owner(std::move(owner))
    {
    }
    ~CRowBlock() { ::operator delete(m_memory); }
    CRowBlock(const CRowBlock&) = delete;
    CRowBlock& operator=(const CRowBlock&) = delete;

    /// Memory for one row of `size` bytes, or null when the block is used up.
    void* take(size_t size)
    {
        if (m_used == m_capacity || kHeader + size > m_slot)
            return nullptr;
        char* slot = m_memory + m_used++ * m_slot;
        ++m_live;
        *reinterpret_cast<CRowBlock**>(slot) = this;
        return slot + kHeader;
    }

    /// One row of the block was deleted.
    void give()
    {
        if (--m_live == 0 && m_bClosed)
            delete this;
    }

    /// No more rows will be taken; the block goes with its last row.
    void close()
    {
        m_bClosed = true;
        if (m_live == 0)
            delete this;
    }

private:
    size_t m_slot;
    size_t m_capacity;
    size_t m_used = 0;
    size_t m_live = 0;
    bool m_bClosed = false;
    char* m_memory;
    std::shared_ptr<const void> m_owner; ///< what the rows read from
};

// The rows of a batch come from blocks of at most this many rows. One block for all rows of a
// long list would live until its last row goes, and then hand back a million rows' memory in
// one keystroke; in blocks, each keystroke hands back about what it removed.
constexpr size_t kBlockRows = 4096;

/// The batch now living: the rows it may still make and the block they come from.
struct CBatchState
{
    size_t remaining = 0;
    std::shared_ptr<const void> owner;
    CRowBlock* block = nullptr;
    bool active = false;
};
CBatchState g_batch;

} // namespace

CCandidateItem::CCandidateItem(const CCandidate* candidate)
    : QListWidgetItem(nullptr, QListWidgetItem::Type)
    , m_pCandidate(candidate)
{
}

CCandidateItem::~CCandidateItem() = default;

QVariant CCandidateItem::data(int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return QListWidgetItem::data(role);
    QVariant own = QListWidgetItem::data(role);
    if (own.isValid())
        return own;
    return role == Qt::UserRole ? m_pCandidate->code : m_pCandidate->rowText();
}

QListWidgetItem* CCandidateItem::clone() const
{
    auto* copy = new QListWidgetItem(*this);
    copy->setText(text());
    copy->setData(Qt::UserRole, data(Qt::UserRole));
    return copy;
}

CCandidateItem::CBatch::CBatch(size_t rows, std::shared_ptr<const void> owner)
{
    Q_ASSERT(!g_batch.active);
    g_batch.active = true;
    g_batch.remaining = rows;
    g_batch.owner = std::move(owner);
}

CCandidateItem::CBatch::~CBatch()
{
    if (g_batch.block)
        g_batch.block->close();
    g_batch = CBatchState();
}

void* CCandidateItem::operator new(size_t size)
{
    if (g_batch.active) {
        if (g_batch.block) {
            if (void* row = g_batch.block->take(size))
                return row;
            g_batch.block->close();
            g_batch.block = nullptr;
        }
        if (g_batch.remaining > 0) {
            const size_t rows = std::min(g_batch.remaining, kBlockRows);
            g_batch.remaining -= rows;
            g_batch.block = new CRowBlock(rows, sizeof(CCandidateItem), g_batch.owner);
            if (void* row = g_batch.block->take(size))
                return row;
        }
    }
    char* slot = static_cast<char*>(::operator new(kHeader + size));
    *reinterpret_cast<CRowBlock**>(slot) = nullptr;
    return slot + kHeader;
}

void CCandidateItem::operator delete(void* row)
{
    if (!row)
        return;
    char* slot = static_cast<char*>(row) - kHeader;
    if (CRowBlock* block = *reinterpret_cast<CRowBlock**>(slot))
        block->give();
    else
        ::operator delete(slot);
}

} // namespace zuvaluation
