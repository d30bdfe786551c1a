// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ListWidgetPeer.h"

#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

/// A row that serves the prepared row text and code instead of storing them.
class PeerRow final : public QListWidgetItem
{
public:
    PeerRow(const QString* text, const QString* code)
        : m_text(text)
        , m_code(code)
    {
    }
    QVariant data(int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return *m_text;
        if (role == Qt::UserRole)
            return *m_code;
        return QListWidgetItem::data(role);
    }

private:
    const QString* m_text;
    const QString* m_code;
};

void appendFolded(std::u16string& pool, const QString& s)
{
    for (const QChar c : s)
        pool.push_back(c.isSurrogate() ? c.unicode() : QChar::toCaseFolded(c.unicode()));
}

} // namespace

CListWidgetPeer::CListWidgetPeer()
{
    setUniformItemSizes(true);
}

void CListWidgetPeer::setDatas(const QMap<QString, QString>& datas)
{
    m_candidates.clear();
    m_haystack.clear();
    m_initials.clear();
    m_candidates.reserve(static_cast<size_t>(datas.size()));
    for (auto it = datas.cbegin(); it != datas.cend(); ++it) {
        Candidate c;
        c.code = it.key();
        c.rowText = it.value().isEmpty()
                        ? it.key()
                        : it.key() + QLatin1String("  (") + it.value() + QLatin1Char(')');
        // An offset, since m_haystack may reallocate as it grows. With key "AB" and name "Cd" the
        // first candidate gets offset 0 and length 5, and the next starts at 5. The separator
        // keeps ordinary typed text from matching across code and name.
        c.haystack = static_cast<int>(m_haystack.size());
        appendFolded(m_haystack, it.key());
        m_haystack.push_back(u'\x1');
        appendFolded(m_haystack, it.value());
        c.haystackLength = static_cast<int>(m_haystack.size()) - c.haystack;
        c.codeInitials = initialsOf(it.key());
        c.nameInitials = initialsOf(it.value());
        m_candidates.push_back(std::move(c));
    }
    // The old matches index the replaced candidates, so the next refill must start from the whole
    // set.
    m_matches.clear();
    m_narrowable = false;
}

// Returns -1 for an empty text too; the first other character, even a space, stores the whole
// text.
int CListWidgetPeer::initialsOf(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) {
            m_initials.emplace_back(text);
            return static_cast<int>(m_initials.size()) - 1;
        }
    }
    return -1;
}

bool CListWidgetPeer::matches(const Candidate& c, const std::u16string& folded,
                              const WQ::CPinyinQuery& query) const
{
    const std::u16string_view hay(m_haystack.data() + c.haystack,
                                  static_cast<size_t>(c.haystackLength));
    return hay.find(folded) != std::u16string_view::npos
           || (c.codeInitials >= 0 && m_initials[size_t(c.codeInitials)].matches(query))
           || (c.nameInitials >= 0 && m_initials[size_t(c.nameInitials)].matches(query));
}

void CListWidgetPeer::refill(const QString& typed)
{
    const QString upper = typed.toUpper();
    if (upper.isEmpty()) {
        m_matches.resize(m_candidates.size());
        std::iota(m_matches.begin(), m_matches.end(), 0);
        m_narrowable = true;
    } else {
        std::u16string folded;
        for (const QChar c : upper)
            folded.push_back(QChar::toCaseFolded(c.unicode()));
        const WQ::CPinyinQuery query(upper);
        const auto test = [&](int i) {
            return matches(m_candidates[static_cast<size_t>(i)], folded, query);
        };
        // A substring hit for a text that contains the last one was also a hit for the last one:
        // "F01" after "F0" tests just those, while "F1" after "F0" scans everything.
        if (m_narrowable && upper.contains(m_lastUpper)) {
            m_matches.erase(std::remove_if(m_matches.begin(), m_matches.end(),
                                           [&](int i) { return !test(i); }),
                            m_matches.end());
        } else {
            m_matches.clear();
            for (int i = 0; i < static_cast<int>(m_candidates.size()); ++i)
                if (test(i))
                    m_matches.push_back(i);
        }
        m_narrowable = true;
    }
    m_lastUpper = upper;

    {
        const QSignalBlocker blocker(model());
        clear();
        for (const int i : m_matches) {
            const Candidate& c = m_candidates[static_cast<size_t>(i)];
            addItem(new PeerRow(&c.rowText, &c.code));
        }
        // A plain item with no code under Qt::UserRole; it also guarantees that row 0 exists.
        if (m_matches.empty())
            addItem(upper);
    }
    // The view heard nothing of the new rows while signals were blocked, so it is reset before a
    // current row is set.
    reset();
    setCurrentRow(0);
    for (size_t k = 0; k < m_matches.size(); ++k) {
        // The row text's part before its first space is the code's.
        const QString& code = m_candidates[static_cast<size_t>(m_matches[k])].code;
        // Case counts here, unlike in the substring test: "F001" selects code "F001" or "F001 x",
        // but neither "f001" nor "F00" does.
        if (!typed.isEmpty() && !typed.contains(QLatin1Char(' ')) && code.startsWith(typed)
            && (code.size() == typed.size() || code.at(typed.size()) == QLatin1Char(' '))) {
            setCurrentRow(static_cast<int>(k));
            break;
        }
    }
}
