// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The theme as a palette for a host's own Qt widgets, and the limits on what a theme's sizes
// and font sizes may ask for.

#include <zuvaluation/CVStandardHpfTable.h>
#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>

#include "../table/TableFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

/// Puts the default theme back and stops the palette following however a test ends.
struct ThemeGuard
{
    // Runs on an early return from a failed check too. Following is switched off first, so going
    // back to "light" no longer touches the application palette, which is then reset to the
    // style's own. Tests declare the guard before their other locals, so it is destroyed after
    // them.
    ~ThemeGuard()
    {
        WQ::uiResource()->setApplicationPaletteFollowsTheme(false);
        WQ::uiResource()->setTheme(QStringLiteral("light"));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

/// Calls `check` from inside each theme notice.
class ThemeWatcher : public WQ::CUiResourceChangeHandler
{
public:
    // The callback is taken by value and moved, so the watcher owns it; whatever the callback
    // captures by reference must outlive the watcher.
    explicit ThemeWatcher(std::function<void()> check)
        : m_check(std::move(check))
    {
    }
    void themeChanged() override { m_check(); }

private:
    std::function<void()> m_check;
};

// Returns a copy, so a colour read under one theme can still be compared after the switch to
// another.
QColor color(const char* key)
{
    return *WQ::uiResource()->getColor(QString::fromLatin1(key));
}

// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry state of its own.
QStringList g_rangeWarnings;
QtMessageHandler g_previous = nullptr;
// Picks warnings by the words "out of" in their text, so a change to that wording would make the
// counts below fail. Other messages go on to the earlier handler and still show in the test
// output; with no earlier handler they are dropped.
void keepRangeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("out of")))
        g_rangeWarnings.append(message);
    else if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// The tests share one WQ::uiResource(), so a theme or the follow setting would carry over from one
// to the next. A test that changes either needs a ThemeGuard.
class tst_ThemePalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paletteFromThemeKeys_data();
    void paletteFromThemeKeys();
    void darkPaletteIsDark();
    void hostKeysInEveryTheme();
    void handlersReadTheNewPalette();
    void applicationPaletteFollowsTheme();
    void outOfRangeValuesAreClamped_data();
    void outOfRangeValuesAreClamped();
    void hugeThemeValuesPaintATable();
};

void tst_ThemePalette::paletteFromThemeKeys_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void tst_ThemePalette::paletteFromThemeKeys()
{
    QFETCH(QString, theme);
    ThemeGuard guard;
    QVERIFY(WQ::uiResource()->setTheme(theme));
    // Several roles share one key: the panel colour serves Window, Button and AlternateBase, and
    // the default text colour serves four text roles, HighlightedText among them.
    const QPalette palette = WQ::uiResource()->palette();
    QCOMPARE(palette.color(QPalette::Window), color("clr_global_panel_bg"));
    QCOMPARE(palette.color(QPalette::Button), color("clr_global_panel_bg"));
    QCOMPARE(palette.color(QPalette::AlternateBase), color("clr_global_panel_bg"));
    QCOMPARE(palette.color(QPalette::Base), color("clr_global_widget_bg"));
    QCOMPARE(palette.color(QPalette::WindowText), color("clr_text_default"));
    QCOMPARE(palette.color(QPalette::Text), color("clr_text_default"));
    QCOMPARE(palette.color(QPalette::ButtonText), color("clr_text_default"));
    QCOMPARE(palette.color(QPalette::HighlightedText), color("clr_text_default"));
    QCOMPARE(palette.color(QPalette::Highlight), color("clr_global_selection"));
    QCOMPARE(palette.color(QPalette::PlaceholderText), color("clr_lineedit_hint_text"));
    // The calls above read the palette's current group. Disabled and Inactive are asked for by
    // name, since a role can be set for one group and missed in another.
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), color("clr_text_disabled"));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Window), color("clr_global_panel_bg"));
}

// Comparing roles with keys would pass even if the dark theme held light colours, so this checks
// the brightness itself. Lightness runs from 0 to 255; the limits leave more than 50 steps between
// text and background.
void tst_ThemePalette::darkPaletteIsDark()
{
    ThemeGuard guard;
    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("dark")));
    const QPalette palette = WQ::uiResource()->palette();
    QVERIFY(palette.color(QPalette::Window).lightness() < 100);
    QVERIFY(palette.color(QPalette::Base).lightness() < 100);
    QVERIFY(palette.color(QPalette::WindowText).lightness() > 150);
    QVERIFY(palette.color(QPalette::Text).lightness() > 150);
}

void tst_ThemePalette::hostKeysInEveryTheme()
{
    // The keys the reference promises a host, in every built-in theme (on its own or by its base).
    const QStringList keys = {"clr_global_panel_bg",
                              "clr_global_widget_bg",
                              "clr_text_default",
                              "clr_text_secondary",
                              "clr_text_disabled",
                              "clr_global_selection",
                              "clr_global_border",
                              "clr_global_focus_border",
                              "clr_lineedit_hint_text",
                              "clr_table_bg",
                              "clr_table_alternate_bg",
                              "clr_table_text",
                              "clr_table_grid",
                              "clr_table_header_bg",
                              "clr_table_header_text",
                              "clr_table_selected_bg",
                              "clr_table_selected_text",
                              "fnt_default_normal",
                              "fnt_default_small",
                              "fnt_default_bold",
                              "fnt_table_cell",
                              "fnt_table_header",
                              "siz_lineedit_height",
                              "siz_table_row_height",
                              "valuation_siz_panel_table_header_height"};
    ThemeGuard guard;
    const QStringList themes = WQ::uiResource()->themeNames();
    // Makes sure the loop covers more than the default theme. In declared order this test runs
    // before those that add theme files.
    QVERIFY(themes.contains(QStringLiteral("dark")));
    for (const QString& theme : themes) {
        QVERIFY(WQ::uiResource()->setTheme(theme));
        // Asks hasKey() rather than reading the value, because a missing key can be answered with
        // a fallback and go unnoticed.
        for (const QString& key : keys)
            QVERIFY2(WQ::uiResource()->hasKey(key), qPrintable(theme + ": " + key));
    }
}

void tst_ThemePalette::handlersReadTheNewPalette()
{
    ThemeGuard guard;
    QList<QColor> seen;
    // The callback runs inside setTheme() and must already see the new theme's palette there. It
    // holds `seen` by reference, so the list is declared first.
    ThemeWatcher watcher(
        [&seen] { seen.append(WQ::uiResource()->palette().color(QPalette::Window)); });
    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("dark")));
    // Read now, while the dark theme is active; after the next switch the key gives the light
    // colour.
    const QColor dark = color("clr_global_panel_bg");
    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("light")));
    // Two switches give exactly two notices, in order. A palette one switch behind would give
    // light, then dark.
    QCOMPARE(seen, (QList<QColor>{dark, color("clr_global_panel_bg")}));
    // If both themes had the same window colour, the comparison above could not tell an old
    // palette from a new one.
    QVERIFY(seen.first() != seen.last());
}

void tst_ThemePalette::applicationPaletteFollowsTheme()
{
    ThemeGuard guard;
    QLabel label(QStringLiteral("宿主标签"));
    QCheckBox box(QStringLiteral("宿主勾选框"));
    // Turning the setting on applies the current theme at once, without waiting for a switch.
    WQ::uiResource()->setApplicationPaletteFollowsTheme(true);
    // Qt 6 hands an application palette to existing widgets through the event loop.
    QTRY_COMPARE(label.palette().color(QPalette::Window), color("clr_global_panel_bg"));

    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("dark")));
    const QColor darkWindow = color("clr_global_panel_bg");
    // The application's own palette is current as soon as setTheme() returns, so a plain compare
    // will do; the widgets below are polled.
    QCOMPARE(QApplication::palette().color(QPalette::Window), darkWindow);
    QTRY_COMPARE(label.palette().color(QPalette::Window), darkWindow);
    QTRY_COMPARE(label.palette().color(QPalette::WindowText), color("clr_text_default"));
    // A check box's outline must stand out from the dark panel it sits on.
    QTRY_VERIFY(box.palette().color(QPalette::Window).lightness() > darkWindow.lightness() + 30);
    // Check boxes differ from the label in Window only as far as tested here: that role must be
    // over 30 steps lighter than the dark panel, while Base remains the theme's widget colour.
    QTRY_COMPARE(box.palette().color(QPalette::Base), color("clr_global_widget_bg"));

    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("light")));
    QTRY_COMPARE(label.palette().color(QPalette::Window), color("clr_global_panel_bg"));

    // No longer following: a switch leaves the application's palette alone.
    WQ::uiResource()->setApplicationPaletteFollowsTheme(false);
    // Read after following ends and before the next switch, so it is the value that has to survive
    // that switch.
    const QColor light = QApplication::palette().color(QPalette::Window);
    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("dark")));
    QCOMPARE(QApplication::palette().color(QPalette::Window), light);
}

// The rows pin the limits: sizes are held within 0 to 2000 and font pixel sizes within 1 to 200.
// `warnings` is the number of values in the row that lie outside.
void tst_ThemePalette::outOfRangeValuesAreClamped_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("headerHeight");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("headerPixels");
    QTest::addColumn<int>("cellPixels");
    QTest::addColumn<int>("warnings");

    // All four values are out of range: 2e9 becomes 2000, -40 becomes 0, 20000 becomes 200 and -3
    // becomes 1, with one warning each.
    QTest::newRow("header 2e9 high, fonts of 20000 and -3 pixels")
        << QStringLiteral(R"({"name": "huge", "base": "light",
              "sizes": {"valuation_siz_panel_table_header_height": 2e9,
                        "siz_table_row_height": -40},
              "fonts": {"fnt_table_header": {"pixelSize": 20000},
                        "fnt_table_cell": {"pixelSize": -3}}})")
        << 2000 << 0 << 200 << 1 << 4;
    // The limits themselves are allowed: 2000, 0, 200 and 1 come back unchanged and without a
    // warning.
    QTest::newRow("values just inside the limits stay as they are")
        << QStringLiteral(R"({"name": "huge", "base": "light",
              "sizes": {"valuation_siz_panel_table_header_height": 2000,
                        "siz_table_row_height": 0},
              "fonts": {"fnt_table_header": {"pixelSize": 200},
                        "fnt_table_cell": {"pixelSize": 1}}})")
        << 2000 << 0 << 200 << 1 << 0;
    // Converting 1e300 straight to int is undefined in C++, so the limit has to be applied while
    // the value is still floating point. The cell font's 28 is in range, which leaves three
    // warnings.
    QTest::newRow("beyond what an int holds") << QStringLiteral(R"({"name": "huge", "base": "light",
              "sizes": {"valuation_siz_panel_table_header_height": 1e300,
                        "siz_table_row_height": -1e300},
              "fonts": {"fnt_table_header": {"pixelSize": 1e300},
                        "fnt_table_cell": {"pixelSize": 28}}})")
                                              << 2000 << 0 << 200 << 28 << 3;
}

void tst_ThemePalette::outOfRangeValuesAreClamped()
{
    QFETCH(QString, json);
    QFETCH(int, headerHeight);
    QFETCH(int, rowHeight);
    QFETCH(int, headerPixels);
    QFETCH(int, cellPixels);
    QFETCH(int, warnings);
    ThemeGuard guard;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json.toUtf8());
    // Closing writes out the buffered text, so the file is complete before the resource reads it.
    file.close();

    // The list outlives a data row, so it is emptied to count this row alone.
    g_rangeWarnings.clear();
    // Installed before the theme is added, so a warning is counted whether it comes on loading or
    // on first use.
    g_previous = qInstallMessageHandler(keepRangeWarnings);
    WQ::CUiResource* resources = WQ::uiResource();
    QString error;
    // The rows all use the theme name "huge", so adding the file again must replace the earlier
    // values for the next row to see its own.
    QVERIFY2(resources->addThemeFile(file.fileName(), &error), qPrintable(error));
    QVERIFY(resources->setTheme(QStringLiteral("huge")));
    // Asked twice and across a theme switch: each value warns once.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(resources->getSize("valuation_siz_panel_table_header_height"), headerHeight);
        QCOMPARE(resources->getSize("siz_table_row_height"), rowHeight);
        QCOMPARE(resources->getFont("fnt_table_header")->pixelSize(), headerPixels);
        QCOMPARE(resources->getFont("fnt_table_cell")->pixelSize(), cellPixels);
        QVERIFY(resources->setTheme(QStringLiteral("light")));
        QVERIFY(resources->setTheme(QStringLiteral("huge")));
    }
    // The earlier handler goes back before the count is judged, because a failing QCOMPARE returns
    // from the function.
    qInstallMessageHandler(g_previous);
    QCOMPARE(g_rangeWarnings.size(), warnings);
}

// Goes beyond reading clamped values: laying out and painting a table with huge heights, column
// widths and fonts has to finish and give a picture of normal size.
void tst_ThemePalette::hugeThemeValuesPaintATable()
{
    ThemeGuard guard;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge-table.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "huge-table", "base": "light",
        "sizes": {"valuation_siz_panel_table_header_height": 2e9, "siz_table_row_height": 2e9,
                  "siz_table_column_width": 2e9},
        "fonts": {"fnt_table_header": {"pixelSize": 20000},
                  "fnt_table_cell": {"pixelSize": 20000}}})");
    file.close();
    QVERIFY(WQ::uiResource()->addThemeFile(file.fileName()));
    QVERIFY(WQ::uiResource()->setTheme(QStringLiteral("huge-table")));

    zuvaluation::CVStandardHpfTable table;
    auto model = makeModel({"001", "002", "003"});
    table.setDataModel(model.get());
    table.showCheck();
    table.resize(400, 300);
    // grab() renders the table without showing it, so the picture follows the widget's 400 × 300
    // and not the sizes the theme asked for.
    const QImage image = table.grab().toImage();
    QCOMPARE(image.size(), QSize(400, 300));
    QCOMPARE(table.rowCount(), 3);
}

QTEST_MAIN(tst_ThemePalette)
#include "tst_themepalette.moc"
