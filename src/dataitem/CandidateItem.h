// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QListWidgetItem>

#include <cstddef>
#include <memory>

namespace zuvaluation {

struct CCandidate;

/// A row of the keyboard wizard list for one prepared candidate: item type 0, its text the
/// candidate's row text and its Qt::UserRole data the code, both read from the candidate, so a
/// row copies neither. A value set on the row later wins over the candidate's.
///
/// The rows of a batch keep what the batch was given alive (the candidate set), so a row stays
/// sound even when taken out of the list and kept past the next refill.
class CCandidateItem final : public QListWidgetItem
{
public:
    explicit CCandidateItem(const CCandidate* candidate);
    ~CCandidateItem() override;

    QVariant data(int role) const override;
    /// Shows `candidate` from now on. The caller keeps the candidate alive as long as the row:
    /// the list re-points its rows only to candidates of the set their batch holds.
    void setCandidate(const CCandidate* candidate) { m_pCandidate = candidate; }
    /// A plain QListWidgetItem with the same text and data, independent of the candidate.
    QListWidgetItem* clone() const override;

    /// While a batch lives, up to `rows` new rows are carved out of blocks of a few thousand
    /// rows; each block holds `owner` and is freed with the last of its rows. A row made outside a batch,
    /// or beyond its size, comes from the heap and relies on its candidate living longer. Only
    /// one batch may live at a time (the list is used on the GUI thread only).
    class CBatch
    {
    public:
        CBatch(size_t rows, std::shared_ptr<const void> owner);
        ~CBatch();
        CBatch(const CBatch&) = delete;
        CBatch& operator=(const CBatch&) = delete;
    };

    static void* operator new(size_t size);
    static void operator delete(void* row);

private:
    const CCandidate* m_pCandidate;
};

} // namespace zuvaluation
