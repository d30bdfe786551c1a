// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A product tree made of row widgets, as a screen reader user walks it with the arrow keys:
// each row is told with its name and code, checked or not, a group expanded or not.

#include "DesktopSession.h"
#include "ScreenReader.h"

#include <QtTest>

#include <X11/keysym.h>

using screenreader::Heard;
using screenreader::ScreenReader;

class TestScreenReaderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAreNamedWithTheirStates()
    {
        ScreenReader reader;
        screenreader::Scene scene;
        QVERIFY2(scene.start(QStringLiteral("tree")), qPrintable(scene.error()));
        QVERIFY(reader.application(scene.pid()));
        QCOMPARE(scene.ask(QStringLiteral("focus")), QStringLiteral("tree"));
        struct Step
        {
            unsigned long keysym;
            const char* name;
            const char* state;   ///< a state the row has
            const char* without; ///< a state it has not
        };
        // The tree makes its first row current when it takes the focus: Down goes to the second.
        const Step walk[] = {
            {XK_Down, "成长精选混合（000101）", "checked", "expanded"},
            {XK_Down, "价值优选股票（000102）", "focused", "checked"},
            {XK_Up, "成长精选混合（000101）", "checked", "expanded"},
            {XK_Up, "股票型基金", "expanded", "checked"},
        };
        for (const Step& step : walk) {
            reader.clear();
            desktop::user::key(step.keysym);
            const QString name = QString::fromUtf8(step.name);
            const auto told = [&] {
                for (const Heard& h : reader.focusEvents())
                    if (h.name == name)
                        return true;
                return false;
            };
            if (!ScreenReader::waitFor(told)) {
                QStringList heard;
                for (const Heard& h : reader.heard())
                    heard << h.type + QLatin1Char(' ') + h.brief();
                QFAIL(qPrintable(name + QStringLiteral(" not told; heard: ")
                                 + heard.join(QStringLiteral("; "))));
            }
            Heard row;
            for (const Heard& h : reader.focusEvents())
                if (h.name == name)
                    row = h;
            QVERIFY2(row.states.contains(QLatin1String(step.state)),
                     qPrintable(row.brief() + QLatin1Char(' ')
                                + row.states.join(QLatin1Char(' '))));
            QVERIFY2(!row.states.contains(QLatin1String(step.without)),
                     qPrintable(row.states.join(QLatin1Char(' '))));
        }
    }
};

ZUV_SCREEN_READER_TEST_MAIN(TestScreenReaderTree)
#include "tst_screenreadertree.moc"
