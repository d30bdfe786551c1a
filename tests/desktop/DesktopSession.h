// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The desktop tier's fixture: a private X server (Xvfb) with a window manager (openbox) on a
// free display, and input sent through the X server (XTEST), so that the window manager sees a
// user's clicks and keys as it would on a real desktop.

#include <QPoint>
#include <QString>

#include <initializer_list>

#include <sys/types.h>

typedef struct _XDisplay Display;
class QWidget;

namespace desktop {

/// Starts Xvfb on a display number the server picks itself (-displayfd, so parallel tests never
/// collide) and openbox on it, and stops both when it goes. The child processes also end when
/// the test process dies, however it dies.
class DesktopSession
{
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    /// Starts both servers and points DISPLAY at the new display; waits until the window
    /// manager has taken the screen. False with `error()` saying why.
    bool start();
    /// Why start() failed.
    QString error() const { return m_error; }
    /// The display name, e.g. ":3".
    QString display() const { return m_display; }

private:
    bool fail(const QString& reason);
    void stop();

    pid_t m_xvfb = -1;
    pid_t m_wm = -1;
    Display* m_probe = nullptr;
    QString m_display;
    QString m_error;
};

/// The session of this test process; null until the desktop test main has started it.
DesktopSession* session();

/// Forks and runs `argv` (searched on PATH) with its output in `logFd`; `keepFd` stays open in
/// the child, and the child ends when this process does, however it dies. -1 on failure.
pid_t spawnChild(const char* const argv[], int logFd, int keepFd);
/// Ends a child of spawnChild (SIGTERM, SIGKILL if it lingers) and sets `pid` to -1.
void stopChild(pid_t& pid);
/// The last part of what a child wrote to `logFd`, for an error message.
QString childLog(int logFd);

/// A user at the X server: pointer and keyboard events through XTEST, in screen coordinates.
/// Each call first lets the application's own requests reach the X server (a round trip), so
/// that input lands on what the application shows, and returns once the X server has taken
/// the events; the application sees them when its event loop runs next. The readers of the
/// server's view make the same round trip first.
namespace user {
/// Moves the pointer to `global`.
void moveTo(const QPoint& global);
/// Presses and releases the left button at `global`.
void click(const QPoint& global);
/// Clicks the centre of `widget`, or the point `local` inside it.
void click(const QWidget* widget, QPoint local = QPoint(-1, -1));
/// Turns the wheel at `global` by `notches` (positive: down, towards the end of a list).
void wheel(const QPoint& global, int notches);
/// Presses the left button at `from`, moves to `to` at a hand's pace and releases it there.
void drag(const QPoint& from, const QPoint& to);
/// Presses and releases the key with this X keysym, holding the modifier keysyms first.
void key(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});
/// Types plain ASCII letters, digits and spaces.
void type(const QString& text);
/// Drags the window that `widget` is in by `offset`, as a user moves it with the window
/// manager (Alt and the left button).
void dragWindow(const QWidget* widget, const QPoint& offset);
/// Whether the X server shows `window` (mapped, with its ancestors): the server's view, which
/// lags behind the application's until the application's requests have reached it.
bool isViewable(unsigned long window);
/// The innermost X window at `global` (the server's view): the one a click there reaches.
unsigned long windowAt(const QPoint& global);
/// The X window that holds the input focus now (the X server's view, not Qt's).
unsigned long focusWindow();
/// Returns once the X server, the window manager and the application (the window that
/// `window` is in) have dealt with everything sent so far: round trips to each, no wait for
/// time. For checking afterwards that something did not happen. False when one never answered.
bool settle(const QWidget* window);
} // namespace user

} // namespace desktop

/// The main of a desktop test: starts the session before the application, so that the xcb
/// platform connects to it, and fails the test with the reason when it cannot.
#define ZUV_DESKTOP_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        desktop::DesktopSession session;                                                           \
        if (!desktop::startSession(session))                                                       \
            return 1;                                                                              \
        QApplication app(argc, argv);                                                              \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

namespace desktop {
/// Starts `s` as the process's session and sets the xcb platform; prints why when it cannot.
bool startSession(DesktopSession& s);
} // namespace desktop
