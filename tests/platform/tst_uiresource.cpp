// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include <zuvaluation/platform/resources/CUiResource.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>
#include <zuvaluation/platform/widgets/CStyleSheetCenter.h>

#include <QtTest>

#include <array>
#include <memory>
#include <new>

namespace {

/// Puts the default theme, scale and font back however a test ends.
struct ThemeGuard
{
    // The test macros leave a test by returning, so this also runs after a failed check. Tests
    // declare the guard before their handlers; it is then destroyed after them, and these resets
    // no longer reach a handler of the test.
    ~ThemeGuard()
    {
        WQ::uiResource()->setTheme("light");
        WQ::uiResource()->setScale(1.0);
        WQ::uiResource()->setFixFontFamily(QString());
    }
};

// Counts each kind of change separately, so a test can also see that one change does not raise
// another's callback. It does not register itself: constructing the base class is enough.
class CountingHandler : public WQ::CUiResourceChangeHandler
{
public:
    void setFixFont() override { ++fonts; }
    void themeChanged() override { ++themes; }
    void scaleChanged() override { ++scales; }
    int fonts = 0;
    int themes = 0;
    int scales = 0;
};

// Grows over the whole run, so tests compare it with a value read at their start and not with
// zero.
int g_warnings = 0;
QtMessageHandler g_previous = nullptr;
// Takes in warnings that contain "unknown" and does not print them; every other message goes on to
// the handler that was installed before.
void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains("unknown"))
        ++g_warnings;
    else if (g_previous)
        g_previous(type, context, message);
}

// These four lists hold the keys that everyNamedKeyResolves looks up in every theme. A key missing
// here is not covered by that test.
const QStringList kColors = {"clr_base_header_widget_bg",
                             "clr_base_header_widget_line",
                             "clr_base_header_widget_title",
                             "clr_clearing_config_information",
                             "clr_global_panel_bg",
                             "clr_global_rise",
                             "clr_lineedit_hint_text",
                             "clr_risk_approval_passed",
                             "clr_text_default",
                             "clr_title_tool_btn_disable_background",
                             "clr_title_tool_btn_disable_text",
                             "clr_title_tool_btn_hover_background",
                             "clr_title_tool_btn_hover_text",
                             "clr_title_tool_btn_normal_background",
                             "clr_title_tool_btn_normal_text",
                             "clr_title_tool_btn_press_background",
                             "clr_title_tool_btn_press_text"};
const QStringList kFonts = {"fnt_default_normal", "tc_fnt_quote_price_list_number",
                            "valuation_fnt_default"};
const QStringList kSizes = {"valuation_siz_panel_table_header_height"};
const QStringList kImages = {"icon_kexialakeshuru",
                             "img_icon_search",
                             "img_icon_shouqi",
                             "img_information_bg",
                             "img_information_tip_btn",
                             "img_tool_add_icon",
                             "img_tool_btn_audit",
                             "img_tool_btn_copy",
                             "img_tool_btn_data_souce",
                             "img_tool_btn_delete",
                             "img_tool_btn_export",
                             "img_tool_btn_last",
                             "img_tool_btn_modifi",
                             "img_tool_btn_next",
                             "img_tool_btn_print",
                             "img_tool_btn_reverse_audit",
                             "img_tool_btn_save",
                             "img_tool_btn_sort",
                             "img_xiala"};

// Stops at the first pixel that is not fully transparent. A null or empty image has no rows to
// walk and gives false, as does one that is transparent throughout.
bool hasVisiblePixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

/// Stands where a handler was ended during a notification, so that a call through the
/// notification's stale pointer is counted instead of landing in freed memory. Never
/// registered itself.
class Tombstone : public WQ::CUiResourceChangeHandler
{
public:
    explicit Tombstone(int& calls)
        : m_calls(calls)
    {
        // The base constructor has just registered this object. Left registered, it could be
        // notified as a handler in its own right, and the count would no longer stand for stale
        // calls only.
        WQ::uiResource()->removeHandler(this);
    }
    void setFixFont() override { ++m_calls; }
    void themeChanged() override { ++m_calls; }
    void scaleChanged() override { ++m_calls; }

private:
    // Refers to the group's counter, so the group has to outlive its tombstones; it does, as it
    // ends them in its own destructor.
    int& m_calls;
};

/// Eight handlers; the first one notified ends the other seven (their places then hold
/// tombstones), whatever order the notification walks them in.
class EndingGroup
{
public:
    // Builds the handlers by placement new in raw slots owned by the group, so that endAllBut can
    // later put another object at exactly the same address.
    EndingGroup()
    {
        for (size_t i = 0; i < kCount; ++i)
            new (&m_slots[i]) Ending(*this);
    }
    // Raw storage does not destroy what was built in it, so whatever each slot holds now, a live
    // handler or a tombstone, is ended by hand.
    ~EndingGroup()
    {
        for (size_t i = 0; i < kCount; ++i)
            handler(i)->~CUiResourceChangeHandler();
    }
    int notified = 0;      ///< calls of live handlers
    int afterTheirEnd = 0; ///< calls of handlers ended before

private:
    static constexpr size_t kCount = 8;
    // All three callbacks lead to the same function, so one group serves a theme, a scale or a
    // font change alike.
    class Ending : public WQ::CUiResourceChangeHandler
    {
    public:
        explicit Ending(EndingGroup& group)
            : m_group(group)
        {
        }
        void setFixFont() override { m_group.endAllBut(this); }
        void themeChanged() override { m_group.endAllBut(this); }
        void scaleChanged() override { m_group.endAllBut(this); }

    private:
        EndingGroup& m_group;
    };
    using Slot = std::aligned_storage_t<sizeof(Ending), alignof(Ending)>;
    // A larger tombstone would be written past the end of its slot into the next one.
    static_assert(sizeof(Tombstone) <= sizeof(Ending), "a tombstone fits where a handler was");

    WQ::CUiResourceChangeHandler* handler(size_t i)
    {
        // The slot's object may have been replaced by one of another type, so the pointer is
        // laundered to refer to the present one. The cast relies on the handler base lying at the
        // start of the slot.
        return std::launder(reinterpret_cast<WQ::CUiResourceChangeHandler*>(&m_slots[i]));
    }
    // Called from within the notified handler. With eight live handlers the first call sets
    // notified to 1 and replaces the other seven; a second live call would raise notified to 2.
    void endAllBut(const WQ::CUiResourceChangeHandler* caller)
    {
        ++notified;
        for (size_t i = 0; i < kCount; ++i) {
            // The caller is left alone because its own member function is still running. A slot
            // already ended holds a tombstone, which must stay in place.
            if (handler(i) == caller || m_ended[i])
                continue;
            handler(i)->~CUiResourceChangeHandler();
            // The old handler has to be destroyed first, as both use the same memory. A pointer
            // the notification still holds to it now leads to the tombstone, which adds to
            // afterTheirEnd.
            new (&m_slots[i]) Tombstone(afterTheirEnd);
            m_ended[i] = true;
        }
    }

    std::array<Slot, kCount> m_slots;
    std::array<bool, kCount> m_ended{};
};

} // namespace

// All tests work on the one shared UI resource, so a test that changes theme, scale or font holds
// a ThemeGuard. unknownThemeChangesNothing relies on that: it expects the light theme whatever ran
// before.
class TestUiResource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyNamedKeyResolves_data();
    void everyNamedKeyResolves();
    void unknownKeyFallsBackWithOneWarning();
    void changesNotifyEveryHandlerAndUpdateInPlace();
    void handlersEndedDuringANotificationAreNotCalled_data();
    void handlersEndedDuringANotificationAreNotCalled();
    void fontsPutCjkFamiliesFirst();
    void unknownThemeChangesNothing();
    void popupListStyle();
};

void TestUiResource::initTestCase()
{
    // The returned handler is kept for two uses: countWarnings passes messages on to it, and
    // cleanupTestCase puts it back.
    g_previous = qInstallMessageHandler(countWarnings);
}

void TestUiResource::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

// The rows come from the resource itself, so a new theme is checked against the key lists without
// a change here.
void TestUiResource::everyNamedKeyResolves_data()
{
    QTest::addColumn<QString>("theme");
    for (const QString& theme : WQ::uiResource()->themeNames())
        QTest::newRow(qPrintable(theme)) << theme;
}

void TestUiResource::everyNamedKeyResolves()
{
    QFETCH(QString, theme);
    ThemeGuard guard;
    QVERIFY(WQ::uiResource()->setTheme(theme));
    const int before = g_warnings;
    // A valid colour alone proves little, since an unknown key gives a valid grey. hasKey and the
    // warning count at the end tell a real entry from that fallback.
    for (const QString& key : kColors)
        QVERIFY2(WQ::uiResource()->getColor(key)->isValid() && WQ::uiResource()->hasKey(key),
                 qPrintable(key));
    for (const QString& key : kFonts)
        QVERIFY2(WQ::uiResource()->hasKey(key) && WQ::uiResource()->getFont(key)->pixelSize() > 0,
                 qPrintable(key));
    for (const QString& key : kSizes)
        QVERIFY2(WQ::uiResource()->getSize(key) > 0, qPrintable(key));
    for (const QString& key : kImages) {
        const QSize size = WQ::uiResource()->getImageSize(key);
        QVERIFY2(!size.isEmpty(), qPrintable(key));
        // A pixmap can have a proper size and still be blank, so at least one pixel has to show.
        QVERIFY2(hasVisiblePixel(WQ::uiResource()->getPixmap(key).toImage()), qPrintable(key));
    }
    QCOMPARE(g_warnings, before);
}

void TestUiResource::unknownKeyFallsBackWithOneWarning()
{
    // These keys must not be looked up elsewhere in this program. An earlier lookup would have
    // used up the key's one warning, and the count would fall short.
    const int before = g_warnings;
    const QColor* color = WQ::uiResource()->getColor("clr_no_such_key");
    QCOMPARE(*color, QColor(0x80, 0x80, 0x80));
    WQ::uiResource()->getColor("clr_no_such_key");
    QCOMPARE(WQ::uiResource()->getSize("siz_no_such_key"), 0);
    QVERIFY(WQ::uiResource()->getPixmap("img_no_such_key").isNull());
    WQ::uiResource()->getPixmap("img_no_such_key");
    // Five lookups, but three distinct keys: the colour and the image are each asked for twice,
    // the size once.
    QCOMPARE(g_warnings, before + 3); // one per key, not per call
}

void TestUiResource::changesNotifyEveryHandlerAndUpdateInPlace()
{
    ThemeGuard guard;
    CountingHandler a;
    // Held by pointer so that it can be ended in the middle of the test while the other handler
    // lives on.
    auto b = std::make_unique<CountingHandler>();
    QColor* text = WQ::uiResource()->getColor("clr_text_default");
    // A copy, because the colour behind the pointer is overwritten when the theme changes.
    const QColor light = *text;
    // Height and font size are read before the scale changes and serve as the base for the doubled
    // values below.
    const int headerHeight = WQ::uiResource()->getSize("valuation_siz_panel_table_header_height");
    const int pixelSize = WQ::uiResource()->getFont("fnt_default_normal")->pixelSize();

    QVERIFY(WQ::uiResource()->setTheme("dark"));
    QCOMPARE(a.themes, 1);
    QCOMPARE(b->themes, 1);
    QCOMPARE(WQ::uiResource()->getColor("clr_text_default"), text); // same pointer, new value
    QVERIFY(*text != light);

    b.reset(); // a handler that is gone is not called
    WQ::uiResource()->setScale(2.0);
    QCOMPARE(a.scales, 1);
    QCOMPARE(WQ::uiResource()->getSize("valuation_siz_panel_table_header_height"),
             headerHeight * 2);
    QCOMPARE(WQ::uiResource()->getFont("fnt_default_normal")->pixelSize(), pixelSize * 2);

    WQ::uiResource()->setFixFontFamily("DejaVu Serif");
    // Still 1 after a theme, a scale and a font change: the first two must not raise the font
    // callback.
    QCOMPARE(a.fonts, 1);
    QCOMPARE(WQ::uiResource()->getFont("fnt_default_normal")->families().value(0),
             QStringLiteral("DejaVu Serif"));
}

void TestUiResource::handlersEndedDuringANotificationAreNotCalled_data()
{
    QTest::addColumn<int>("change"); // 0 theme, 1 scale, 2 fixed font
    QTest::newRow("theme") << 0;
    QTest::newRow("scale") << 1;
    QTest::newRow("fixed font") << 2;
}

// A panel's handler may destroy other panels (and their handlers) when it is told of a change:
// those are not called afterwards in the same notification.
void TestUiResource::handlersEndedDuringANotificationAreNotCalled()
{
    QFETCH(int, change);
    ThemeGuard guard;
    // Registers eight handlers at once, and the single change below is the only one they see.
    EndingGroup group;
    if (change == 0)
        QVERIFY(WQ::uiResource()->setTheme("dark"));
    else if (change == 1)
        WQ::uiResource()->setScale(1.5);
    else
        WQ::uiResource()->setFixFontFamily("DejaVu Serif");
    QCOMPARE(group.afterTheirEnd, 0);
    // Needed beside the check above: had no handler been called at all, afterTheirEnd would be 0
    // too.
    QCOMPARE(group.notified, 1);
}

void TestUiResource::fontsPutCjkFamiliesFirst()
{
    const QStringList families = WQ::uiResource()->getFont("fnt_default_normal")->families();
    // indexOf gives -1 for a missing family, which would pass the comparison below, so its
    // presence is checked first. The order matters because Qt tries the families from the front.
    QVERIFY(families.contains("WenQuanYi Micro Hei"));
    QVERIFY(families.indexOf("WenQuanYi Micro Hei") < families.indexOf("sans-serif"));
}

void TestUiResource::unknownThemeChangesNothing()
{
    CountingHandler handler;
    // A refused theme is reported by the return value alone: the name stays and no handler is
    // told.
    QVERIFY(!WQ::uiResource()->setTheme("no-such-theme"));
    QCOMPARE(WQ::uiResource()->themeName(), QStringLiteral("light"));
    QCOMPARE(handler.themes, 0);
}

void TestUiResource::popupListStyle()
{
    QVERIFY(WQ::CStyleSheetCenter::getStyle(WQ::SS_PopupList, nullptr).contains("QListWidget"));
}

QTEST_MAIN(TestUiResource)
#include "tst_uiresource.moc"
