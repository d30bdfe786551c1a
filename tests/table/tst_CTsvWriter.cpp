// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CTsvWriter.h"

#include <QtTest>

/// The tab-separated writer of the copy.
class TestTsvWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodeCell_data();
    void encodeCell();
    void rows();
};

using zuvaluation::CTsvWriter;

void TestTsvWriter::encodeCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain text stays") << "沪市 A股"
                                      << "沪市 A股";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    // A quote further inside a cell does not cause quoting by itself. It takes a quote at the
    // start, a tab or a line break, as the rows below show.
    QTest::newRow("a quote inside stays") << "5\" disk"
                                          << "5\" disk";
    QTest::newRow("a tab is quoted") << "a\tb"
                                     << "\"a\tb\"";
    QTest::newRow("a line feed is quoted") << "line1\nline2"
                                           << "\"line1\nline2\"";
    QTest::newRow("a carriage return is quoted") << "a\rb"
                                                 << "\"a\rb\"";
    // The three quotes at the front are the opening quote followed by the doubled first quote of
    // the cell.
    QTest::newRow("a leading quote is quoted, quotes doubled") << "\"x\" y"
                                                               << "\"\"\"x\"\" y\"";
    QTest::newRow("quotes are doubled in a quoted cell") << "say \"hi\"\tthere"
                                                         << "\"say \"\"hi\"\"\tthere\"";
}

void TestTsvWriter::encodeCell()
{
    QFETCH(QString, cell);
    QTEST(CTsvWriter::encodeCell(cell), "written");
}

void TestTsvWriter::rows()
{
    CTsvWriter writer;
    writer.addCell("a0");
    writer.addCell("x\ty");
    // An empty cell still gets its separator, so three cells give two tabs and the line ends with
    // one.
    writer.addCell("");
    writer.endRow();
    // Ending a row without cells writes a bare line feed, the empty line between the two rows of
    // the expected text. The next row must then start without a tab.
    writer.endRow();
    writer.addCell("c2");
    writer.endRow();
    // The last row ends with a line feed as well, so the text of n rows holds n row ends.
    QCOMPARE(writer.text(), QStringLiteral("a0\t\"x\ty\"\t\n\nc2\n"));
}

QTEST_GUILESS_MAIN(TestTsvWriter)
#include "tst_CTsvWriter.moc"
