// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Every theme gives the marks a user must see at least WCAG 2.1's contrast against what they
// are drawn on: 3:1 for the wizard list's current row, check box edges, expand arrows and the
// focus frame (non-text contrast), 4.5:1 for the current row's text.

#include <zuvaluation/platform/resources/CUiResource.h>

#include <QColor>
#include <QtTest>

#include <cmath>

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        // The channel value runs from 0 to 1. Very dark values take the straight part of the
        // curve; 0.5, for example, takes the power part and becomes about 0.214.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1 and black on white gives 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One mark with the colours it may be drawn on. `mark` and `grounds` hold theme keys, not colours,
// so the same entry is looked up anew in each theme.
struct Pair
{
    const char* what;
    const char* mark;
    QStringList grounds;
    double least;
};

// Must stay above kPairs, which copies it while being initialised: objects at namespace scope in
// one file are initialised from top to bottom.
const QStringList kTableGrounds = {"clr_table_bg", "clr_table_alternate_bg",
                                   "clr_table_selected_bg", "clr_global_widget_bg",
                                   "clr_global_panel_bg"};

// A key can be a mark in one entry and a ground in another: the current row's fill must stand out
// from the list and also carry the row's text.
const Pair kPairs[] = {
    {"wizard list current row", "clr_popup_list_selected", {"clr_popup_list_bg"}, 3.0},
    {"wizard list current row text",
     "clr_popup_list_selected_text",
     {"clr_popup_list_selected"},
     4.5},
    {"unchecked box edge", "clr_checkbox_border", kTableGrounds, 3.0},
    {"checked box", "clr_checkbox_checked", kTableGrounds, 3.0},
    {"tick in a checked box", "clr_checkbox_mark", {"clr_checkbox_checked"}, 3.0},
    {"tree expand arrow",
     "clr_tree_expand_arrow",
     {"clr_global_widget_bg", "clr_global_panel_bg"},
     3.0},
    {"line edit arrow", "clr_lineedit_arrow", {"clr_lineedit_bg"}, 3.0},
    {"focus frame",
     "clr_global_focus_border",
     {"clr_global_panel_bg", "clr_global_widget_bg", "clr_title_tool_btn_normal_background",
      "clr_push_btn_normal_background", "clr_small_btn_background"},
     3.0},
};

} // namespace

class TestThemeContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Makes one row per theme, mark and ground. The entries above give 21 combinations, so two
    // themes make 42 rows.
    void marksStandOut_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("ground");
        QTest::addColumn<double>("least");
        const QStringList themes = WQ::uiResource()->themeNames();
        // Guards against a short or empty theme list, with which the loops would add too few rows
        // and the test would pass without checking much.
        QVERIFY(themes.contains("light") && themes.contains("dark"));
        for (const QString& theme : themes)
            for (const Pair& pair : kPairs)
                for (const QString& ground : pair.grounds)
                    QTest::newRow(qPrintable(QStringLiteral("%1: %2 on %3")
                                                 .arg(theme, QString::fromUtf8(pair.what), ground)))
                        << theme << QString::fromLatin1(pair.mark) << ground << pair.least;
    }

    void marksStandOut()
    {
        QFETCH(QString, theme);
        QFETCH(QString, mark);
        QFETCH(QString, ground);
        QFETCH(double, least);
        WQ::CUiResource* res = WQ::uiResource();
        const QString saved = res->themeName();
        QVERIFY(res->setTheme(theme));
        // Both keys are the theme's own (or its base's), not the neutral fallback.
        QVERIFY(res->hasKey(mark));
        QVERIFY(res->hasKey(ground));
        // Both colours are read while the tested theme is active. The theme is put back before the
        // ratio is judged, because a failing QVERIFY2 returns at once.
        const double ratio = contrast(*res->getColor(mark), *res->getColor(ground));
        res->setTheme(saved);
        QVERIFY2(ratio >= least,
                 qPrintable(
                     QStringLiteral("%1 on %2: %3:1").arg(mark, ground).arg(ratio, 0, 'f', 2)));
    }

    void wizardListStyleUsesTheThemeColours_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : WQ::uiResource()->themeNames())
            QTest::newRow(qPrintable(theme)) << theme;
    }

    void wizardListStyleUsesTheThemeColours()
    {
        QFETCH(QString, theme);
        WQ::CUiResource* res = WQ::uiResource();
        const QString saved = res->themeName();
        QVERIFY(res->setTheme(theme));
        // The style sheet and both colour names are copied as strings under the tested theme, so
        // they can be compared after switching back. QColor::name() gives the #rrggbb form, which
        // the sheet must contain literally.
        const QString style = res->getStyle(8);
        const QString selected = res->getColor("clr_popup_list_selected")->name();
        const QString background = res->getColor("clr_popup_list_bg")->name();
        res->setTheme(saved);
        QVERIFY(!style.contains('@'));
        QVERIFY2(style.contains("::item:selected { background: " + selected), qPrintable(style));
        QVERIFY2(style.contains("QListWidget { background: " + background), qPrintable(style));
    }
};

// Runs with a QCoreApplication only. Colours, strings and key lookups work with that; a test that
// needs pixmaps or widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestThemeContrast)
#include "tst_themecontrast.moc"
