// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QStringView>

namespace zuvaluation {

/// Writes rows of cells as an HTML table for the clipboard, beside the tab-separated text, so
/// that a spreadsheet pasting it keeps every cell as text, exactly as the table shows it:
/// 000001 stays 000001, "=1+1" is no formula, 1.5E3 and 2024-01-02 are no numbers or dates.
///
/// Every cell carries the text formats that the spreadsheets read from HTML: LibreOffice's
/// `sdnum` with the format "@", Excel's (and WPS's) `mso-number-format:"\@"` and `x:str`.
/// The cell's text is escaped (`&`, `<`, `>`, quotes), line breaks become `<br>`, runs of
/// spaces are kept as character references and a cell that begins with a space is
/// preformatted, so that no markup, script or link of a cell reaches the consumer and no white
/// space is folded away. A tab cannot enter a spreadsheet cell through HTML: it arrives as the
/// one space the table paints for it (the text/plain copy keeps it).
///
/// The markup makes the document several times longer than the text; past a limit of
/// characters the writer stops and gives up, so that a copy of millions of rows cannot run
/// out of memory for a form the plain text already carries.
class CHtmlTableWriter
{
public:
    /// At most `limit` characters are written.
    explicit CHtmlTableWriter(int limit = 1 << 27)
        : m_nLimit(limit)
    {
    }
    /// Appends a cell to the row being written.
    void addCell(QStringView text);
    /// As above.
    void addCell(const QString& text) { addCell(QStringView(text)); }
    /// Ends the row.
    void endRow();
    /// Makes room for `chars` characters in all.
    void reserve(int chars) { m_text.reserve(chars); }
    /// The whole document written so far, closed; empty once the limit was passed.
    QString html() const;
    /// Whether the limit was passed.
    bool gaveUp() const { return m_bGaveUp; }
    /// The characters written so far.
    int size() const { return int(m_text.size()); }

    /// A cell's text as it is written inside its element.
    static QString escapeCell(QStringView cell);

private:
    QString m_text;
    int m_nLimit;
    bool m_bRowOpen = false;
    bool m_bGaveUp = false;
};

} // namespace zuvaluation
