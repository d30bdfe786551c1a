// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The standard table as a screen reader user walks it with the arrow keys: each key is told as
// the focus on the current cell, an object that is still there when asked, named by the cell's
// text, in its column under the column's header.

#include "DesktopSession.h"
#include "ScreenReader.h"

#include <QtTest>

#include <X11/keysym.h>

using screenreader::Heard;
using screenreader::ScreenReader;

class TestScreenReaderTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrowWalkTellsEveryCell()
    {
        ScreenReader reader;
        screenreader::Scene scene;
        QVERIFY2(scene.start(QStringLiteral("table")), qPrintable(scene.error()));
        QVERIFY(reader.application(scene.pid()));
        QCOMPARE(scene.ask(QStringLiteral("focus")), QStringLiteral("table"));

        struct Step
        {
            unsigned long keysym;
            const char* key;
            int row;
            int column;
            const char* name;
            const char* header;
        };
        // The walk goes down and right, then back up and left; each step starts where the one
        // before left the cell.
        const Step walk[] = {
            {XK_Down, "Down", 0, 0, "", "选择"},
            {XK_Right, "Right", 0, 1, "000001", "证券代码"},
            {XK_Right, "Right", 0, 2, "平安银行", "证券名称"},
            {XK_Down, "Down", 1, 2, "万科A", "证券名称"},
            {XK_Down, "Down", 2, 2, "国农科技", "证券名称"},
            {XK_Right, "Right", 2, 3, "3000", "金额"},
            {XK_Up, "Up", 1, 3, "2000", "金额"},
            {XK_Left, "Left", 1, 2, "万科A", "证券名称"},
            {XK_Left, "Left", 1, 1, "000002", "证券代码"},
            {XK_Up, "Up", 0, 1, "000001", "证券代码"},
        };
        for (const Step& step : walk) {
            reader.clear();
            desktop::user::key(step.keysym);
            const QByteArray what = QByteArray(step.key) + " to row " + QByteArray::number(step.row)
                                    + ", column " + QByteArray::number(step.column);
            // The focus event of this key: a cell in the expected place (a later one may not
            // have come yet, an earlier one is not counted).
            auto told = [&] {
                for (const Heard& h : reader.focusEvents())
                    if (h.role == QLatin1String("table cell") && h.row == step.row
                        && h.column == step.column)
                        return true;
                return false;
            };
            if (!ScreenReader::waitFor(told)) {
                QStringList heard;
                for (const Heard& h : reader.heard())
                    heard << h.type + QLatin1Char(' ') + h.brief() + QStringLiteral(" row ")
                                 + QString::number(h.row) + QStringLiteral(" column ")
                                 + QString::number(h.column);
                QFAIL(qPrintable(QString::fromUtf8(what)
                                 + QStringLiteral(": no focus on the "
                                                  "cell; heard: ")
                                 + heard.join(QStringLiteral("; "))));
            }
            Heard cell;
            for (const Heard& h : reader.focusEvents())
                if (h.row == step.row && h.column == step.column)
                    cell = h;
            QVERIFY2(cell.exists, what.constData());
            QCOMPARE(cell.name, QString::fromUtf8(step.name));
            QCOMPARE(cell.columnHeader, QString::fromUtf8(step.header));
            QVERIFY2(cell.states.contains(QLatin1String("focused")), what.constData());
            // No focus event of this key named an object that was gone when asked.
            for (const Heard& h : reader.focusEvents())
                QVERIFY2(h.exists,
                         qPrintable(QString::fromUtf8(what) + QLatin1String(": ") + h.name));
        }
    }
};

ZUV_SCREEN_READER_TEST_MAIN(TestScreenReaderTable)
#include "tst_screenreadertable.moc"
