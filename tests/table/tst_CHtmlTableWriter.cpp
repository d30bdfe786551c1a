// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The copy's HTML table: cells escaped and marked as text, and the table offering it beside
// the unchanged tab-separated text.

#include "CHtmlTableWriter.h"
#include "TableFixtures.h"

#include <zuvaluation/CVStandardHpfTable.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QtTest>

using zuvaluation::CHtmlTableWriter;

/// The copy's HTML table.
class TestHtmlTableWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs the private slots in order and feeds escapeCell() with the rows of the slot
    // called escapeCell_data(), so the two names have to change together.
    void escapeCell_data();
    void escapeCell();
    void everyCellIsMarkedAsText();
    void givesUpPastItsLimit();
    void tableCopyOffersBothForms();
};

namespace {
// The opening tag expected before a cell, attribute for attribute. The exact-body test and the
// clipboard test both compare with it, so a change to the writer's cell attributes has to be
// repeated here.
const QString kCellOpen = QStringLiteral("<td class=t x:str sdnum=\"1033;0;@\">");
} // namespace

void TestHtmlTableWriter::escapeCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain text stays") << "000001"
                                      << "000001";
    QTest::newRow("a formula is only text") << "=1+1"
                                            << "=1+1";
    QTest::newRow("markup is escaped") << "<script>alert('x')</script>"
                                       << "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;";
    QTest::newRow("a link is only text") << "<a href=\"http://x\">y</a>"
                                         << "&lt;a href=&quot;http://x&quot;&gt;y&lt;/a&gt;";
    // Text that already looks like an entity is escaped once more, so the reader of the table sees
    // the five characters of the cell and not a bare ampersand.
    QTest::newRow("an entity is escaped") << "&amp;"
                                          << "&amp;amp;";
    // CR LF counts as one break: the input holds LF, CR LF and a lone CR, which gives three breaks
    // between four letters, not four breaks.
    QTest::newRow("line feeds and CR LF are line breaks") << "a\nb\r\nc\rd"
                                                          << "a<br>b<br>c<br>d";
    QTest::newRow("a single space between words stays") << "a b"
                                                        << "a b";
    // The leading and the trailing space become references. Of the two spaces in the middle the
    // first stays plain and the second becomes a reference, which is enough to stop the pair from
    // folding into one.
    QTest::newRow("spaces HTML would fold are references") << " a  b "
                                                           << "&#32;a &#32;b&#32;";
    QTest::newRow("a tab is a reference") << "a\tb"
                                          << "a&#9;b";
    // The control character is joined in as a QChar because a hex escape inside one literal would
    // swallow the following b as another digit.
    QTest::newRow("other controls are replaced") << QString("a") + QChar(1) + "b"
                                                 << "a&#xFFFD;b";
    QTest::newRow("full-width text stays") << "１２３　清算"
                                           << "１２３　清算";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHtmlTableWriter::escapeCell()
{
    QFETCH(QString, cell);
    QTEST(CHtmlTableWriter::escapeCell(cell), "written");
}

void TestHtmlTableWriter::everyCellIsMarkedAsText()
{
    CHtmlTableWriter writer;
    writer.addCell(QStringLiteral("000063"));
    writer.addCell(QString());
    writer.endRow();
    // Both cells of this row begin with a space, but they are written differently: the first is
    // wrapped in a pre element, while the second, which also holds a tab, gets references alone.
    writer.addCell(QStringLiteral(" lead"));
    writer.addCell(QStringLiteral(" a\tb"));
    writer.endRow();
    writer.endRow(); // a row without cells
    const QString html = writer.html();
    QVERIFY(html.startsWith(QStringLiteral("<html")));
    QVERIFY(html.endsWith(QStringLiteral("</table></body></html>")));
    QVERIFY(html.contains(QStringLiteral("mso-number-format:\"\\@\"")));
    // The exact comparison starts at the table tag. What stands before it is covered by the looser
    // checks above, so the head can change without touching the long expected string.
    const QString body = html.mid(html.indexOf(QStringLiteral("<table>")));
    QCOMPARE(body, QStringLiteral("<table><tr>") + kCellOpen + "000063</td>" + kCellOpen
                       + "</td></tr><tr>" + kCellOpen + "<pre>&#32;lead</pre></td>" + kCellOpen
                       + "&#32;a&#9;b</td></tr><tr></tr></table></body></html>");
}

void TestHtmlTableWriter::givesUpPastItsLimit()
{
    // The argument is the limit. One short row stays within 200, and the hundred characters added
    // next take the table past it.
    CHtmlTableWriter writer(200);
    writer.addCell(QStringLiteral("short"));
    writer.endRow();
    QVERIFY(!writer.gaveUp());
    writer.addCell(QString(100, QLatin1Char('x')));
    writer.endRow();
    QVERIFY(writer.gaveUp());
    // After giving up, the result is empty rather than a table cut off in the middle, so a caller
    // can leave the HTML out.
    QCOMPARE(writer.html(), QString());
}

void TestHtmlTableWriter::tableCopyOffersBothForms()
{
    WQ::IBaseHpfTableModel model;
    model.setColumns({"", "A", "B"});
    model.setDatas(std::vector<WQ::IBaseHpfTableDataPtr>{
        WQ::IBaseHpfTableDataPtr(new WQ::CHpfTextTableData("r0", {"", "000001", "=1+1"})),
        WQ::IBaseHpfTableDataPtr(new WQ::CHpfTextTableData("r1", {"", "<b>x</b>", "a\tb"}))});
    zuvaluation::CVStandardHpfTable table(1, nullptr);
    table.setDataModel(&model);
    // Column 0 holds empty cells. Left visible, it would add one cell to each copied row, and the
    // count below would be 6 instead of 2 rows by 2 columns.
    table.setColumnVisible(0, false);
    table.selectRows(0, 1, false);
    // The key press is sent straight to the table and handled before sendEvent() returns, so the
    // table needs neither to be shown nor to have the focus, and the clipboard can be read at
    // once.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(&table, &copy);

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    // The plain text is what it always was.
    QCOMPARE(mime->text(), QStringLiteral("000001\t=1+1\n<b>x</b>\t\"a\tb\"\n"));
    QVERIFY(mime->hasHtml());
    const QString html = mime->html();
    QCOMPARE(html.count(kCellOpen), 4);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 2);
    QVERIFY(html.contains(kCellOpen + "000001</td>" + kCellOpen + "=1+1</td>"));
    QVERIFY(html.contains(kCellOpen + "&lt;b&gt;x&lt;/b&gt;</td>"));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
}

QTEST_MAIN(TestHtmlTableWriter)
#include "tst_CHtmlTableWriter.moc"
