// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CTsvWriter.h"

#include <algorithm>

namespace zuvaluation {

bool CTsvWriter::needsQuotes(QStringView cell)
{
    if (cell.startsWith(QLatin1Char('"')))
        return true;
    for (const QChar c : cell) {
        const ushort u = c.unicode();
        // One test keeps the common cell (every character above the carriage return) quick.
        if (u <= '\r' && (u == '\t' || u == '\n' || u == '\r'))
            return true;
    }
    return false;
}

QString CTsvWriter::encodeCell(QStringView cell)
{
    if (!needsQuotes(cell))
        return cell.toString();
    QString quoted;
    quoted.reserve(cell.size() + 2);
    quoted.append(QLatin1Char('"'));
    for (const QChar c : cell) {
        if (c == QLatin1Char('"'))
            quoted.append(QLatin1Char('"'));
        quoted.append(c);
    }
    quoted.append(QLatin1Char('"'));
    return quoted;
}

void CTsvWriter::addCell(QStringView text)
{
    const bool separate = !m_bFirstCell;
    m_bFirstCell = false;
    // The separator and the cell are written in one pass that also looks for the characters
    // that need quotes: a copy writes millions of cells, and almost none needs them.
    const int at = m_text.size();
    m_text.resize(at + int(separate) + int(text.size()));
    QChar* out = m_text.data() + at;
    if (separate)
        *out++ = QLatin1Char('\t');
    const QChar* in = text.data();
    char16_t lowest = 0xFFFF;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] = in[i];
        lowest = std::min(lowest, char16_t(in[i].unicode()));
    }
    if (lowest > '\r' && !text.startsWith(QLatin1Char('"')))
        return;
    if (!needsQuotes(text))
        return;
    m_text.resize(at + int(separate));
    m_text.append(encodeCell(text));
}

void CTsvWriter::endRow()
{
    m_text.append(QLatin1Char('\n'));
    m_bFirstCell = true;
}

} // namespace zuvaluation
