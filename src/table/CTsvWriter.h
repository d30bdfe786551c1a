// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QStringView>

namespace zuvaluation {

/// Writes rows of cells as tab-separated text, the way spreadsheets read it from the
/// clipboard: cells separated by a tab, every row ended by a line feed. A cell that holds a
/// tab, a line feed or a carriage return, or begins with a double quote, is written in double
/// quotes with its own quotes doubled, so that pasting it cannot shift the cells after it;
/// every other cell is written exactly as it is.
class CTsvWriter
{
public:
    /// Appends a cell to the row being written.
    void addCell(QStringView text);
    /// As above.
    void addCell(const QString& text) { addCell(QStringView(text)); }
    /// Ends the row (with a line feed, also for a row without cells).
    void endRow();
    /// Makes room for `chars` characters in all, so that a long text grows without copying.
    void reserve(int chars) { m_text.reserve(chars); }
    /// Gives back the room that reserve made and the text did not fill.
    void squeeze() { m_text.squeeze(); }
    /// Everything written so far.
    const QString& text() const { return m_text; }

    /// Whether a cell must be quoted.
    static bool needsQuotes(QStringView cell);
    /// A cell as it is written: quoted when it must be, else unchanged.
    static QString encodeCell(QStringView cell);

private:
    QString m_text;
    bool m_bFirstCell = true;
};

} // namespace zuvaluation
