#include "CTsvWriter.h"

namespace zuvaluation {

bool CTsvWriter::needsQuotes(const QString& cell)
{
    if (cell.startsWith(QLatin1Char('"')))
        return true;
    for (const QChar c : cell) {
        const ushort u = c.unicode();
        if (u == '\t' || u == '\n' || u == '\r')
            return true;
    }
    return false;
}

QString CTsvWriter::encodeCell(const QString& cell)
{
    if (!needsQuotes(cell))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void CTsvWriter::addCell(const QString& text)
{
    if (!m_bFirstCell)
        m_text.append(QLatin1Char('\t'));
    m_bFirstCell = false;
    if (needsQuotes(text))
        m_text.append(encodeCell(text));
    else
        m_text.append(text);
}

void CTsvWriter::endRow()
{
    m_text.append(QLatin1Char('\n'));
    m_bFirstCell = true;
}

} // namespace zuvaluation
