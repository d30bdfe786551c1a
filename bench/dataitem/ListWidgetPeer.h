// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/pinyin/WQPinyin.h>

#include <QListWidget>
#include <QMap>
#include <QString>

#include <string>
#include <vector>

/// The best refill a Qt engineer can write with QListWidget's public interface alone, as a peer
/// for the keyboard wizard list: uniform item sizes, a row class that serves a row text made
/// once per candidate, one case-folded haystack for the substring tests, the toolkit's pinyin
/// initials prepared once, and narrowing (a text that extends the previous one re-tests only
/// the previous matches). Every refill clears the list and inserts new rows, with the model's
/// signals held back until all rows are in. The rows and the current row are the wizard's.
class CListWidgetPeer : public QListWidget
{
public:
    CListWidgetPeer();

    /// Prepares the candidates (code -> name) once.
    void setDatas(const QMap<QString, QString>& datas);
    /// Refills the rows for `typed`, as the wizard list does.
    void refill(const QString& typed);

private:
    struct Candidate
    {
        QString code;
        QString rowText;
        int haystack;       ///< start of "code\x1name", folded, in m_haystack
        int haystackLength; ///< its length
        int codeInitials;   ///< index into m_initials; -1 for plain ASCII letters and digits
        int nameInitials;   ///< the same for the name
    };
    bool matches(const Candidate& c, const std::u16string& folded,
                 const WQ::CPinyinQuery& query) const;
    int initialsOf(const QString& text);

    std::vector<Candidate> m_candidates;
    std::u16string m_haystack;
    /// The initials of the texts that are not plain ASCII letters and digits (those offer their
    /// own letters, which the substring test already finds).
    std::vector<WQ::CPinyinInitials> m_initials;
    std::vector<int> m_matches;
    QString m_lastUpper;
    bool m_narrowable = false;
};
