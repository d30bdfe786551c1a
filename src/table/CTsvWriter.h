#pragma once

#include <QString>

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
    void addCell(const QString& text);
    /// Ends the row (with a line feed, also for a row without cells).
    void endRow();
    /// Everything written so far.
    const QString& text() const { return m_text; }

    /// Whether a cell must be quoted.
    static bool needsQuotes(const QString& cell);
    /// A cell as it is written: quoted when it must be, else unchanged.
    static QString encodeCell(const QString& cell);

private:
    QString m_text;
    bool m_bFirstCell = true;
};

} // namespace zuvaluation
