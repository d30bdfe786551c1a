// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The copy's tab-separated text, read back by a reader of the same quoting rule, gives the
// cells that were written.

#include "FuzzInput.h"

#include "CTsvWriter.h"

#include <QStringList>
#include <QVector>

namespace {

using Rows = QVector<QStringList>;

// Reads what CTsvWriter writes: cells split by tabs, rows ended by line feeds; a cell that
// starts with a double quote runs to the next lone quote, doubled quotes standing for one.
bool readTsv(const QString& text, Rows* rows)
{
    int i = 0;
    const int n = text.size();
    QStringList row;
    while (i < n) {
        QString cell;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (true) {
                if (i >= n)
                    return false; // unterminated quote
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text.at(i++);
            }
        } else {
            while (i < n && text.at(i) != QLatin1Char('\t') && text.at(i) != QLatin1Char('\n'))
                cell += text.at(i++);
        }
        if (i >= n)
            return false; // every row ends with a line feed
        row << cell;
        if (text.at(i) == QLatin1Char('\n')) {
            rows->append(row);
            row.clear();
        }
        ++i;
    }
    return row.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    static const QString alphabet = QStringLiteral("a\t\n\r\" 甲,");
    Rows written;
    zuvaluation::CTsvWriter writer;
    for (int r = in.below(6); r > 0; --r) {
        QStringList row;
        // A row without cells is written as an empty line, which reads back as one empty cell.
        for (int c = 1 + in.below(5); c > 0; --c) {
            const QString cell = in.below(4) == 0 ? in.rawText(4) : in.text(alphabet, 6);
            row << cell;
            writer.addCell(cell);
        }
        writer.endRow();
        written << row;
    }
    Rows read;
    FUZZ_CHECK(readTsv(writer.text(), &read), "unreadable output: %s", qPrintable(writer.text()));
    FUZZ_CHECK(read == written, "round trip differs for: %s", qPrintable(writer.text()));
    return 0;
}
