// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DesktopSession.h"

#include "ChildProcess.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <qpa/qplatformnativeinterface.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace desktop {

namespace {

// Long enough for a loaded machine running the tests in parallel; a healthy start takes well
// under a second.
constexpr int kStartTimeoutMs = 30000;

// Each wait for the X server, the window manager or the application ends as soon as the state
// is there; this only bounds a wait that would otherwise hang.
constexpr int kAnswerTimeoutMs = 20000;

DesktopSession* g_session = nullptr;
Display* g_input = nullptr;
unsigned long g_wmProbe = 0; // an unmapped window of ours that the window manager answers about

/// Forks and runs `argv`, with its output in `logFd`; the child ends when this process does.
/// `keepFd` stays open in the child. -1 on failure.
pid_t spawn(const char* const argv[], int logFd, int keepFd)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would come; a changed parent id shows
    // that, and the child leaves.
    if (getppid() != parent)
        _exit(127);
    dup2(logFd, STDOUT_FILENO);
    dup2(logFd, STDERR_FILENO);
    for (int fd = 3; fd < 256; ++fd) {
        if (fd != keepFd)
            close(fd);
    }
    execvp(argv[0], const_cast<char* const*>(argv));
    // Reached only when execvp fails. Stderr is already the log, so readLog can quote this line;
    // _exit keeps the forked copy from running the parent's exit handlers.
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
}

using childprocess::exited;
using childprocess::terminate;

QString readLog(int fd)
{
    QByteArray text;
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<int>(n));
    return QString::fromLocal8Bit(text.right(2000)).trimmed();
}

/// Whether a window manager that follows the EWMH has taken the screen.
bool windowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A missing property also returns Success, with type None and no items, so the type and count
    // decide.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

DesktopSession* session()
{
    return g_session;
}

pid_t spawnChild(const char* const argv[], int logFd, int keepFd)
{
    return spawn(argv, logFd, keepFd);
}

void stopChild(pid_t& pid)
{
    terminate(pid);
}

QString childLog(int logFd)
{
    return readLog(logFd);
}

bool startSession(DesktopSession& s)
{
    if (!s.start()) {
        std::fprintf(stderr,
                     "FAIL: the desktop tier needs its own X server and window manager: %s\n",
                     qPrintable(s.error()));
        return false;
    }
    g_session = &s;
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The test's own screen at 1:1, whatever the machine's settings say.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    return true;
}

DesktopSession::~DesktopSession()
{
    if (g_session == this)
        g_session = nullptr;
    stop();
}

bool DesktopSession::fail(const QString& reason)
{
    m_error = reason;
    stop();
    return false;
}

void DesktopSession::stop()
{
    if (m_probe) {
        if (g_input == m_probe) {
            g_input = nullptr;
            g_wmProbe = 0;
        }
        XCloseDisplay(m_probe);
        m_probe = nullptr;
    }
    terminate(m_wm);
    terminate(m_xvfb);
}

bool DesktopSession::start()
{
    char logPath[] = "/tmp/zuv-desktop-XXXXXX";
    const int logFd = mkstemp(logPath);
    if (logFd < 0)
        return fail(QStringLiteral("cannot make a log file: %1").arg(std::strerror(errno)));
    // The file stays usable through its descriptors and disappears with the last of them, so no
    // exit path has to delete it.
    unlink(logPath);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return fail(QStringLiteral("pipe: %1").arg(std::strerror(errno)));
    const QByteArray fdText = QByteArray::number(pipeFds[1]);
    const char* const xvfb[] = {"Xvfb",     "-displayfd",  fdText.constData(), "-screen",
                                "0",        "1280x800x24", "-nolisten",        "tcp",
                                "-noreset", nullptr};
    m_xvfb = spawn(xvfb, logFd, pipeFds[1]);
    // With this copy open, the read below would not see the end of the pipe if Xvfb died, and the
    // wait would run to the deadline.
    close(pipeFds[1]);
    if (m_xvfb < 0) {
        close(pipeFds[0]);
        close(logFd);
        return fail(QStringLiteral("fork: %1").arg(std::strerror(errno)));
    }

    // Xvfb writes its display number once it accepts connections.
    QByteArray number;
    // One deadline covers both programs: if Xvfb takes 10 s, openbox has 20 left.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // The number can come in pieces, so only the newline shows that it is complete: 99 and a
    // newline give :99.
    while (!number.contains('\n')) {
        const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              deadline - std::chrono::steady_clock::now())
                                              .count());
        pollfd p{pipeFds[0], POLLIN, 0};
        // A negative timeout would make poll wait without limit, so the time left is tested first.
        if (left <= 0 || poll(&p, 1, left) <= 0)
            break;
        char c[16];
        const ssize_t n = read(pipeFds[0], c, sizeof c);
        if (n <= 0)
            break;
        number.append(c, static_cast<int>(n));
    }
    close(pipeFds[0]);
    if (!number.contains('\n')) {
        const QString log = readLog(logFd);
        close(logFd);
        return fail(
            QStringLiteral("Xvfb did not report a display (is the xvfb package installed?): %1")
                .arg(log.isEmpty() ? QStringLiteral("no output") : log));
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    // openbox and Qt both find the server through this variable, so it is set before openbox is
    // spawned.
    qputenv("DISPLAY", m_display.toLatin1());

    m_probe = XOpenDisplay(m_display.toLatin1().constData());
    if (!m_probe) {
        close(logFd);
        return fail(QStringLiteral("cannot connect to the new X server %1").arg(m_display));
    }
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(m_probe, &eventBase, &errorBase, &major, &minor)) {
        close(logFd);
        return fail(QStringLiteral("the X server %1 has no XTEST extension").arg(m_display));
    }

    const char* const wm[] = {"openbox", "--sm-disable", nullptr};
    m_wm = spawn(wm, logFd, -1);
    if (m_wm < 0) {
        close(logFd);
        return fail(QStringLiteral("fork: %1").arg(std::strerror(errno)));
    }
    while (!windowManagerRuns(m_probe)) {
        // Tested on each turn, so a missing openbox is reported at once and not after 30 s.
        if (exited(m_wm)) {
            m_wm = -1;
            const QString log = readLog(logFd);
            close(logFd);
            return fail(
                QStringLiteral("openbox ended at once (is the openbox package installed?): %1")
                    .arg(log));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            const QString log = readLog(logFd);
            close(logFd);
            return fail(QStringLiteral("openbox did not take the screen within %1 ms: %2")
                            .arg(kStartTimeoutMs)
                            .arg(log));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(logFd);
    g_input = m_probe;
    return true;
}

namespace user {

namespace {

Display* input()
{
    Q_ASSERT_X(g_input, "desktop::user", "no desktop session");
    return g_input;
}

void sync()
{
    // Waits until the server has handled the requests; the application may still have the events
    // to read, so a test has to wait for their effect itself.
    XSync(input(), False);
}

/// Qt's own connection to the X server.
xcb_connection_t* application()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native
               ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection"))
               : nullptr;
}

/// A round trip on Qt's connection: every request the application made so far (a map, a
/// move, a raise) has reached the X server and been carried out there. Without it the server
/// is read, or clicked, while the application's last requests are still on their way.
void syncApplication()
{
    if (xcb_connection_t* c = application())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

/// Counts the marker property changes that reach the application, in the order Qt reads its
/// events: once one is seen, Qt has read every event the server sent it before.
class MarkerFilter : public QAbstractNativeEventFilter
{
public:
    explicit MarkerFilter(unsigned long atom)
        : m_atom(atom)
    {
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
#else
    bool nativeEventFilter(const QByteArray&, void* message, long*) override
#endif
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == m_atom)
            ++seen;
        return false;
    }
    int seen = 0;

private:
    unsigned long m_atom;
};

/// Changes a property of the application's X window `window` and waits until the application
/// has read the change: it has then read every event that came before.
bool applicationRoundTrip(unsigned long window)
{
    Display* d = input();
    const Atom marker = XInternAtom(d, "_ZUV_TEST_MARKER", False);
    MarkerFilter filter(marker);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    const long value = 1;
    XChangeProperty(d, window, marker, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    sync();
    const bool seen = QTest::qWaitFor([&filter] { return filter.seen > 0; }, kAnswerTimeoutMs);
    QCoreApplication::instance()->removeNativeEventFilter(&filter);
    // What Qt read with the marker is handled now, in this pass.
    QCoreApplication::processEvents();
    return seen;
}

/// Asks the window manager about a window of ours and waits for its answer: it has then
/// handled every event that reached it before, and the server has carried out what it asked
/// for meanwhile (a focus change, a frame's move).
bool windowManagerRoundTrip()
{
    Display* d = input();
    const Window root = DefaultRootWindow(d);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    if (!g_wmProbe) {
        g_wmProbe = XCreateSimpleWindow(d, root, -10, -10, 1, 1, 0, 0, 0);
        XSelectInput(d, g_wmProbe, PropertyChangeMask);
    }
    XEvent old;
    while (XCheckTypedWindowEvent(d, g_wmProbe, PropertyNotify, &old)) {
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = g_wmProbe;
    request.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    sync();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    for (;;) {
        XEvent answer;
        while (XCheckTypedWindowEvent(d, g_wmProbe, PropertyNotify, &answer)) {
            if (answer.xproperty.atom == extents)
                return true;
        }
        const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              deadline - std::chrono::steady_clock::now())
                                              .count());
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0)
            return false;
        XEventsQueued(d, QueuedAfterReading);
    }
}

} // namespace

bool settle(const QWidget* window)
{
    syncApplication();
    return windowManagerRoundTrip() && applicationRoundTrip(window->window()->winId());
}

void moveTo(const QPoint& global)
{
    syncApplication();
    XTestFakeMotionEvent(input(), -1, global.x(), global.y(), CurrentTime);
    sync();
}

void click(const QPoint& global)
{
    moveTo(global);
    XTestFakeButtonEvent(input(), 1, True, CurrentTime);
    XTestFakeButtonEvent(input(), 1, False, CurrentTime);
    sync();
}

void click(const QWidget* widget, QPoint local)
{
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    click(widget->mapToGlobal(local));
}

void wheel(const QPoint& global, int notches)
{
    moveTo(global);
    // X reports the wheel as buttons 4 (up) and 5 (down), one press and release a notch.
    const unsigned int button = notches < 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(input(), button, True, CurrentTime);
        XTestFakeButtonEvent(input(), button, False, CurrentTime);
    }
    sync();
}

void drag(const QPoint& from, const QPoint& to)
{
    // Each step is read by the application before the next one is sent, as a hand's pace
    // gives it time to.
    const QWindow* under = QGuiApplication::topLevelAt(from);
    const auto seen = [under] { return !under || applicationRoundTrip(under->winId()); };
    moveTo(from);
    XTestFakeButtonEvent(input(), 1, True, CurrentTime);
    sync();
    seen();
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        moveTo(from + (to - from) * i / steps);
        seen();
    }
    XTestFakeButtonEvent(input(), 1, False, CurrentTime);
    sync();
}

void key(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    syncApplication();
    Display* d = input();
    for (const unsigned long m : modifiers)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, m), True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(d, keysym);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *it), False, CurrentTime);
    sync();
}

void type(const QString& text)
{
    for (const QChar c : text) {
        // Printable Latin-1 characters have keysyms equal to their codes, so A is sent as Shift
        // with the code of a.
        const char ch = c.toLatin1();
        if (c.isUpper())
            key(static_cast<unsigned long>(c.toLower().toLatin1()), {XK_Shift_L});
        else if (ch == ' ')
            key(XK_space);
        else
            key(static_cast<unsigned long>(ch));
    }
}

void dragWindow(const QWidget* widget, const QPoint& offset)
{
    // Alt and the left button drag a window anywhere inside it (openbox's binding for moving a
    // window), so no title bar has to be found.
    Display* d = input();
    const QPoint start = widget->mapToGlobal(widget->rect().center());
    moveTo(start);
    const KeyCode alt = XKeysymToKeycode(d, XK_Alt_L);
    XTestFakeKeyEvent(d, alt, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    sync();
    // The window manager handles each step before the next is sent: a whole drag that reaches
    // it at once may end before it has started the move.
    windowManagerRoundTrip();
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        moveTo(start + offset * i / steps);
        windowManagerRoundTrip();
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XTestFakeKeyEvent(d, alt, False, CurrentTime);
    sync();
}

bool isViewable(unsigned long window)
{
    syncApplication();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(input(), window, &attributes))
        return false;
    return attributes.map_state == IsViewable;
}

unsigned long windowAt(const QPoint& global)
{
    syncApplication();
    Display* d = input();
    Window from = DefaultRootWindow(d);
    Window at = from;
    for (;;) {
        int x = 0;
        int y = 0;
        Window child = None;
        if (!XTranslateCoordinates(d, DefaultRootWindow(d), at, global.x(), global.y(), &x, &y,
                                   &child)
            || child == None)
            return at;
        at = child;
    }
}

unsigned long focusWindow()
{
    syncApplication();
    Window focus = None;
    int revert = 0;
    XGetInputFocus(input(), &focus, &revert);
    return focus;
}

} // namespace user

} // namespace desktop
