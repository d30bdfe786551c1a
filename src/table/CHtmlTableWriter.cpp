// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CHtmlTableWriter.h"

namespace zuvaluation {

namespace {

// The text format on every cell: LibreOffice reads sdnum ("@" is Text), Excel and WPS read
// mso-number-format and x:str.
const QLatin1String kCellOpen("<td class=t x:str sdnum=\"1033;0;@\">");

const QLatin1String
    kHead("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"
          "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
          "<style>.t{mso-number-format:\"\\@\";white-space:pre-wrap}</style></head>"
          "<body><table>");

const QLatin1String kTail("</table></body></html>");

} // namespace

QString CHtmlTableWriter::escapeCell(QStringView cell)
{
    QString out;
    out.reserve(cell.size() + cell.size() / 8);
    bool afterSpace = true; // a space at the start would be folded too
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        switch (c.unicode()) {
        case '&':
            out.append(QLatin1String("&amp;"));
            break;
        case '<':
            out.append(QLatin1String("&lt;"));
            break;
        case '>':
            out.append(QLatin1String("&gt;"));
            break;
        case '"':
            out.append(QLatin1String("&quot;"));
            break;
        case '\'':
            out.append(QLatin1String("&#39;"));
            break;
        case '\r':
            // A carriage return with its line feed is one line break.
            if (i + 1 < cell.size() && cell.at(i + 1) == QLatin1Char('\n'))
                break;
            out.append(QLatin1String("<br>"));
            break;
        case '\n':
            out.append(QLatin1String("<br>"));
            break;
        case '\t':
            out.append(QLatin1String("&#9;"));
            break;
        case ' ': {
            // A lone space between words stays a space; a space that HTML would fold (at the
            // start, the end, or after another) is written as a reference to itself.
            const bool last = i + 1 == cell.size();
            if (afterSpace || last)
                out.append(QLatin1String("&#32;"));
            else
                out.append(c);
            break;
        }
        default:
            // Other controls have no business in a document; a spreadsheet shows none.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out.append(QLatin1String("&#xFFFD;"));
            else
                out.append(c);
            break;
        }
        afterSpace = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    }
    return out;
}

void CHtmlTableWriter::addCell(QStringView text)
{
    if (m_bGaveUp)
        return;
    if (m_text.size() + text.size() * 6 + 64 > m_nLimit) {
        m_bGaveUp = true;
        m_text = QString();
        return;
    }
    if (!m_bRowOpen) {
        m_text.append(QLatin1String("<tr>"));
        m_bRowOpen = true;
    }
    m_text.append(kCellOpen);
    // A spreadsheet drops the white space a cell begins with, unless it is preformatted; a
    // preformatted tab becomes spaces to the next column of eight, so a cell with a tab is
    // not (its tab arrives as the one space the table paints for it).
    const bool pre = text.startsWith(QLatin1Char(' ')) && !text.contains(QLatin1Char('\t'));
    if (pre)
        m_text.append(QLatin1String("<pre>"));
    m_text.append(escapeCell(text));
    if (pre)
        m_text.append(QLatin1String("</pre>"));
    m_text.append(QLatin1String("</td>"));
}

void CHtmlTableWriter::endRow()
{
    if (m_bGaveUp)
        return;
    if (!m_bRowOpen)
        m_text.append(QLatin1String("<tr>"));
    m_text.append(QLatin1String("</tr>"));
    m_bRowOpen = false;
}

QString CHtmlTableWriter::html() const
{
    if (m_bGaveUp)
        return QString();
    QString html;
    html.reserve(kHead.size() + m_text.size() + kTail.size() + 5);
    html.append(kHead);
    html.append(m_text);
    if (m_bRowOpen)
        html.append(QLatin1String("</tr>"));
    html.append(kTail);
    return html;
}

} // namespace zuvaluation
