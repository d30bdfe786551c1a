// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// A host's form as a keyboard and screen reader user meets it: Tab through the voucher panel,
// typing in a picker, the typing tip, a check's message, the hidden wizard list.

#include "DesktopSession.h"
#include "ScreenReader.h"

#include <QtTest>

#include <X11/keysym.h>

using screenreader::Heard;
using screenreader::ScreenReader;

namespace {

/// The last object told to have the focus, once one was told.
Heard lastFocus(const ScreenReader& reader)
{
    const QList<Heard> focus = reader.focusEvents();
    return focus.isEmpty() ? Heard() : focus.last();
}

QString describe(const QList<Heard>& heard)
{
    QStringList lines;
    for (const Heard& h : heard)
        lines << h.type + QLatin1Char(' ') + QString::number(h.detail1) + QLatin1Char(' ')
                     + h.brief() + QStringLiteral(" [") + h.description + QLatin1Char(']');
    return lines.join(QStringLiteral("; "));
}

} // namespace

class TestScreenReaderForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tab from the tool bar's filter box reaches every input of the panel in order, each named
    // by its form label, then the table, and comes round to the filter box again.
    void tabWalksTheVoucherPanel()
    {
        ScreenReader reader;
        screenreader::Scene scene;
        QVERIFY2(scene.start(QStringLiteral("voucher")), qPrintable(scene.error()));
        QVERIFY(reader.application(scene.pid()));
        const QStringList expected = {
            QStringLiteral("push button '查询'"), QStringLiteral("push button '新增'"),
            QStringLiteral("push button '删除'"), QStringLiteral("text '清算配置'"),
            QStringLiteral("text '金额'"),        QStringLiteral("text '凭证号'"),
            QStringLiteral("table ''"),           QStringLiteral("text '查询条件'"),
        };
        QStringList walked;
        for (const QString& next : expected) {
            reader.clear();
            desktop::user::key(XK_Tab);
            QVERIFY2(ScreenReader::waitFor([&] { return !reader.focusEvents().isEmpty(); }),
                     qPrintable(QStringLiteral("Tab towards %1 told no focus; heard: %2")
                                    .arg(next, describe(reader.heard()))));
            const Heard focus = lastFocus(reader);
            QVERIFY2(focus.exists, qPrintable(focus.name));
            walked << focus.brief();
            QCOMPARE(walked, expected.mid(0, walked.size()));
        }
    }

    // While the user types, the screen reader stays on the edit; a row of the list is told
    // only when the user moves in the list, and the list said hidden is not showing.
    void typingInAPickerKeepsTheFocusOnTheEdit()
    {
        ScreenReader reader;
        screenreader::Scene scene;
        QVERIFY2(scene.start(QStringLiteral("inputs")), qPrintable(scene.error()));
        AtspiAccessible* app = reader.application(scene.pid());
        QVERIFY(app);
        AtspiAccessible* edit =
            reader.find(app, QStringLiteral("text"), QStringLiteral("清算配置"));
        QVERIFY(edit);
        reader.clear();
        desktop::user::click(ScreenReader::centreOf(edit));
        QVERIFY2(ScreenReader::waitFor(
                     [&] { return lastFocus(reader).name == QStringLiteral("清算配置"); }),
                 qPrintable(describe(reader.heard())));
        QTRY_COMPARE_WITH_TIMEOUT(scene.ask(QStringLiteral("list")), QStringLiteral("shown"),
                                  30000);
        desktop::user::type(QStringLiteral("qs0"));
        // Each key is told as text inserted; the caret moved by Left is told after everything
        // the last key made (a refill that told its row as the focus did so before).
        const auto inserts = [&] {
            int n = 0;
            for (const Heard& h : reader.heard())
                n += h.type == QLatin1String("object:text-changed:insert");
            return n;
        };
        QVERIFY2(ScreenReader::waitFor([&] { return inserts() >= 3; }),
                 qPrintable(describe(reader.heard())));
        const int before = reader.heard().size();
        desktop::user::key(XK_Left);
        QVERIFY(ScreenReader::waitFor([&] {
            const QList<Heard> heard = reader.heard();
            for (int i = before; i < heard.size(); ++i)
                if (heard.at(i).type == QLatin1String("object:text-caret-moved"))
                    return true;
            return false;
        }));
        QCOMPARE(scene.ask(QStringLiteral("list")), QStringLiteral("shown"));
        QCOMPARE(lastFocus(reader).brief(), QStringLiteral("text '清算配置'"));
        for (const Heard& h : reader.focusEvents())
            QVERIFY2(h.role == QLatin1String("text"), qPrintable(describe(reader.focusEvents())));

        reader.clear();
        desktop::user::key(XK_Down);
        QVERIFY2(ScreenReader::waitFor(
                     [&] { return lastFocus(reader).role == QLatin1String("list item"); }),
                 qPrintable(describe(reader.heard())));
        QVERIFY(lastFocus(reader).exists);
        QVERIFY2(lastFocus(reader).name.startsWith(QLatin1String("QS0")),
                 qPrintable(lastFocus(reader).name));

        const auto listed = [app] {
            for (const QString& w : ScreenReader::windows(app))
                if (w.startsWith(QLatin1String("list:")))
                    return true;
            return false;
        };
        const auto windows = [app] {
            return ScreenReader::windows(app).join(QStringLiteral(", "));
        };
        QVERIFY2(listed(), qPrintable(windows()));

        // A hidden list is not showing, and is no window of the application either, however
        // often it has been shown.
        for (int round = 0; round < 2; ++round) {
            desktop::user::key(XK_Escape);
            QTRY_COMPARE_WITH_TIMEOUT(scene.ask(QStringLiteral("list")), QStringLiteral("hidden"),
                                      30000);
            QVERIFY2(ScreenReader::waitFor(
                         [&] { return ScreenReader::showingWindows(app).size() == 1; }),
                     qPrintable(ScreenReader::showingWindows(app).join(QStringLiteral(", "))));
            QVERIFY2(ScreenReader::waitFor([&] { return ScreenReader::windows(app).size() == 1; }),
                     qPrintable(windows()));
            if (round == 1)
                break;
            desktop::user::type(QStringLiteral("1"));
            QTRY_COMPARE_WITH_TIMEOUT(scene.ask(QStringLiteral("list")), QStringLiteral("shown"),
                                      30000);
            QVERIFY2(ScreenReader::waitFor(listed), qPrintable(windows()));
            QVERIFY2(ScreenReader::waitFor([&] { return ScreenReader::windows(app).size() == 2; }),
                     qPrintable(windows()));
        }
    }

    // The typing tip is told as a tool tip that shows, with its message, and the message of a
    // failed check describes the edit while it stands.
    void typingTipAndCheckMessagesAreTold()
    {
        ScreenReader reader;
        screenreader::Scene scene;
        QVERIFY2(scene.start(QStringLiteral("inputs")), qPrintable(scene.error()));
        AtspiAccessible* app = reader.application(scene.pid());
        QVERIFY(app);
        AtspiAccessible* summary = reader.find(app, QStringLiteral("text"), QStringLiteral("摘要"));
        QVERIFY(summary);
        desktop::user::click(ScreenReader::centreOf(summary));
        QVERIFY2(ScreenReader::waitFor(
                     [&] { return lastFocus(reader).name == QStringLiteral("摘要"); }),
                 qPrintable(describe(reader.heard())));
        reader.clear();
        desktop::user::type(QStringLiteral("abcdefghi"));
        const auto tipTold = [&] {
            for (const Heard& h : reader.heard())
                if (h.type == QLatin1String("object:state-changed:showing") && h.detail1 == 1
                    && h.role == QLatin1String("tool tip")
                    && h.name == QStringLiteral("长度不能超过8个字符"))
                    return true;
            return false;
        };
        QVERIFY2(ScreenReader::waitFor(tipTold), qPrintable(describe(reader.heard())));
        // The message stays with the edit after the tip has gone.
        QVERIFY(ScreenReader::waitFor([&] {
            return ScreenReader::read(summary).description == QStringLiteral("长度不能超过8个字符");
        }));

        AtspiAccessible* amount = reader.find(app, QStringLiteral("text"), QStringLiteral("金额"));
        QVERIFY(amount);
        const QString message = scene.ask(QStringLiteral("check"));
        QCOMPARE(message, QStringLiteral("数据不可为空!"));
        QVERIFY(ScreenReader::waitFor(
            [&] { return ScreenReader::read(amount).description == message; }));
        // Tab, not a click: the tip may still cover the amount.
        reader.clear();
        desktop::user::key(XK_Tab);
        QVERIFY(ScreenReader::waitFor(
            [&] { return lastFocus(reader).name == QStringLiteral("金额"); }));
        QCOMPARE(lastFocus(reader).description, message);
        desktop::user::type(QStringLiteral("12"));
        QVERIFY(ScreenReader::waitFor(
            [&] { return ScreenReader::read(amount).description.isEmpty(); }));
    }
};

ZUV_SCREEN_READER_TEST_MAIN(TestScreenReaderForm)
#include "tst_screenreaderform.moc"
