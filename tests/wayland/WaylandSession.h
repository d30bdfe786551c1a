// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The Wayland tier's fixture: a private headless sway on a Wayland display of its own, a
// virtual pointer on its seat, and input sent through the compositor (wtype for keys, the
// virtual pointer for buttons, sway's IPC to place the pointer), so that the compositor
// decides, as on a user's desktop, which surface gets the pointer and which the keyboard.

#include <QColor>
#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QWidget;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

namespace wayland {

/// Starts sway headless (as the unprivileged user "nobody" when run as root, which sway
/// refuses) in a runtime folder of its own, connects a virtual pointer to its seat and stops
/// everything when it goes. The compositor also ends when the test process dies.
class WaylandSession
{
public:
    WaylandSession() = default;
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    /// Starts the compositor, waits until its output is there and points WAYLAND_DISPLAY at
    /// it. False with `error()` saying why.
    bool start();
    /// Why start() failed.
    QString error() const { return m_error; }
    /// The compositor's socket, an absolute path.
    QString socket() const { return m_socket; }
    /// The session's own folder (the compositor's runtime folder).
    QString runtimeDir() const { return m_runtimeDir; }

    /// Sends one IPC message of `type` (0: command, 3: outputs, 4: tree); the reply's JSON, or
    /// an empty array when the compositor did not answer.
    QByteArray ipc(int type, const QByteArray& payload = QByteArray());
    /// Runs one sway command; false when sway reports a failure.
    bool command(const QString& text);

    /// Presses and releases a button of the virtual pointer (BTN_LEFT by default).
    void button(unsigned int code);

private:
    bool fail(const QString& reason);
    void stop();
    bool connectPointer();

    pid_t m_sway = -1;
    pid_t m_keyboard = -1; ///< the wtype that holds a keyboard on the seat
    QString m_runtimeDir;
    QString m_socket;
    QString m_ipcSocket;
    QString m_error;
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwlr_virtual_pointer_manager_v1* m_manager = nullptr;
    zwlr_virtual_pointer_v1* m_pointer = nullptr;

    friend struct Globals;
};

/// The session of this test process; null until the Wayland test main has started it.
WaylandSession* session();

/// A user at the compositor. Points are in the compositor's layout (logical pixels). Each call
/// returns once the compositor has taken the input; the application sees it when its event
/// loop runs next.
namespace user {
/// Places the pointer at `layout` (sway's `seat seat0 cursor set`).
void moveTo(const QPoint& layout);
/// Moves the pointer to `layout` and clicks the left button there.
void click(const QPoint& layout);
/// Presses and releases the key with this XKB name (wtype -k), holding the modifiers
/// ("shift", "ctrl", "alt") first.
void key(const QString& name, const QStringList& modifiers = {});
/// Types `text` (wtype).
void type(const QString& text);
/// Takes a picture of the output (grim); false when grim failed.
bool screenshot(const QString& path);
} // namespace user

/// What the compositor knows of the application's windows.
namespace compositor {
/// The tree node of this process's top-level window with this title; empty when none.
QJsonObject windowNode(const QString& title);
/// Where the content of the top-level window with this title is, in layout coordinates;
/// invalid when the compositor has no such window.
QRect windowRect(const QString& title);
/// The title of the window that has the keyboard focus, as the compositor sees it; empty when
/// none of this process's windows has it.
QString focusedTitle();
/// Runs a sway command on the window with this title (`[con_id=N] text`).
bool commandOn(const QString& title, const QString& text);
/// Moves the window with this title so that its content starts at `layout`.
bool moveWindow(const QString& title, const QPoint& layout);
/// The size of the compositor's first output in layout coordinates (after its scale).
QRect outputRect();
/// Where `local` of `widget` is in layout coordinates: the compositor's position of the
/// widget's top-level window with this title plus the widget's place inside it. A widget in a
/// pop-up of that window is placed by the pop-up's position relative to the window.
QPoint toLayout(const QWidget* widget, const QString& title, QPoint local = QPoint(-1, -1));
/// Puts the pointer on `local` of `widget` (its centre by default) and waits until the
/// application sees it there: the compositor's tree may tell a window's new place before the
/// window is shown there. False when it never does.
bool pointAt(const QWidget* widget, const QString& title, QPoint local = QPoint(-1, -1));
/// The colour the output shows at `layout` now (a picture by grim); invalid when grim failed.
QColor colourAt(const QPoint& layout);
/// pointAt, then a click of the left button.
bool clickAt(const QWidget* widget, const QString& title, QPoint local = QPoint(-1, -1));
} // namespace compositor

/// Starts `s` as the process's session and selects the wayland platform; prints why when it
/// cannot.
bool startSession(WaylandSession& s);

/// Bounds the process's teardown once the tests have run: Qt 5's wayland client was seen to
/// hang at exit (once in several CI runs, its test cases passed), and a hang there must not turn
/// a passed run into a time-out. If the process has not ended a minute after this call, it says
/// so and ends with `result`.
void boundTeardown(int result);

} // namespace wayland

/// The main of a Wayland test: starts the compositor before the application, so that the
/// wayland platform connects to it, and fails the test with the reason when it cannot.
#define ZUV_WAYLAND_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        wayland::WaylandSession session;                                                           \
        if (!wayland::startSession(session))                                                       \
            return 1;                                                                              \
        QApplication app(argc, argv);                                                              \
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {               \
            std::fprintf(stderr, "FAIL: the wayland platform did not start (got %s)\n",            \
                         qPrintable(QGuiApplication::platformName()));                             \
            return 1;                                                                              \
        }                                                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        const int result = QTest::qExec(&tc, argc, argv);                                          \
        wayland::boundTeardown(result);                                                            \
        return result;                                                                             \
    }
