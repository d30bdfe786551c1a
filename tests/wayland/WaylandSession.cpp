// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "WaylandSession.h"

#include "ChildProcess.h"

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QWidget>
#include <QWindow>

#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/input-event-codes.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace wayland {

namespace {

// Long enough for a loaded machine running the tests in parallel; a healthy start takes well
// under a second.
constexpr int kStartTimeoutMs = 30000;

WaylandSession* g_session = nullptr;

// Every window floats at the size the application asks for, with no border, so that a
// window's content is where the compositor's tree says; the pointer gives no focus.
const char kConfig[] = "xwayland disable\n"
                       "output HEADLESS-1 mode 1280x800 position 0 0 scale 1\n"
                       "default_border none\n"
                       "default_floating_border none\n"
                       "focus_follows_mouse no\n"
                       "focus_on_window_activation focus\n"
                       "for_window [title=\".*\"] floating enable\n";

using childprocess::exited;
using childprocess::terminate;

QString readLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll().right(2000)).trimmed();
}

/// The first entry of `dir` whose name starts with `prefix` and is a socket.
QString socketIn(const QString& dir, const QString& prefix)
{
    const QStringList names = QDir(dir).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name.startsWith(prefix) && !name.endsWith(QLatin1String(".lock")))
            return dir + QLatin1Char('/') + name;
    }
    return QString();
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = read(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

/// Where root's /dev/shm is closed to other users (a chroot with the host's /dev bound in, whose
/// /dev/shm is a mount of its own), sway, run as another user, could make no shared memory for
/// the keymaps it hands its clients: the seat would get no keyboard (sway 1.7), or the
/// application wtype's keys without wtype's keymap (sway 1.5). Then this process (sway's, before
/// it drops root) takes a mount namespace of its own with a /dev/shm open to all; nothing
/// outside it changes.
void giveOthersSharedMemory()
{
    struct stat shm = {};
    if (stat("/dev/shm", &shm) == 0 && (shm.st_mode & S_IWOTH) != 0)
        return;
    // Private first, so that the new mount does not spread back to the shared /dev.
    if (unshare(CLONE_NEWNS) != 0
        || (mount(nullptr, "/dev", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        || mount("tmpfs", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
        std::fprintf(stderr, "no /dev/shm open to sway's user: %s\n", std::strerror(errno));
}

/// Runs a helper program to its end; false when it failed or did not end in time.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        std::fprintf(stderr, "%s did not finish: %s\n", qPrintable(program),
                     qPrintable(process.errorString()));
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

quint32 now()
{
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
}

} // namespace

/// Binds the seat and the virtual pointer manager from the registry.
struct Globals
{
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t)
    {
        auto* s = static_cast<WaylandSession*>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !s->m_seat)
            s->m_seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
            s->m_manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
    static void globalRemove(void*, wl_registry*, uint32_t) {}
};

namespace {
const wl_registry_listener kRegistryListener = {&Globals::global, &Globals::globalRemove};
} // namespace

WaylandSession* session()
{
    return g_session;
}

void boundTeardown(int result)
{
    std::thread([result] {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        std::fprintf(stderr,
                     "the process did not end within a minute of its tests (%d): ending "
                     "it with their result\n",
                     result);
        std::fflush(stderr);
        _exit(result);
    }).detach();
}

bool startSession(WaylandSession& s)
{
    if (!s.start()) {
        std::fprintf(stderr, "FAIL: the Wayland tier needs its own headless sway: %s\n",
                     qPrintable(s.error()));
        return false;
    }
    g_session = &s;
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_WAYLAND_SHELL_INTEGRATION");
    qunsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
    // Client-side decorations would put a title bar inside the window the compositor reports.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    return true;
}

WaylandSession::~WaylandSession()
{
    if (g_session == this)
        g_session = nullptr;
    stop();
}

bool WaylandSession::fail(const QString& reason)
{
    m_error = reason;
    stop();
    return false;
}

void WaylandSession::stop()
{
    if (m_pointer)
        zwlr_virtual_pointer_v1_destroy(m_pointer);
    if (m_manager)
        zwlr_virtual_pointer_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
    m_pointer = nullptr;
    m_manager = nullptr;
    m_seat = nullptr;
    m_registry = nullptr;
    m_display = nullptr;
    terminate(m_keyboard);
    terminate(m_sway);
    if (!m_runtimeDir.isEmpty()) {
        QDir(m_runtimeDir).removeRecursively();
        m_runtimeDir.clear();
    }
}

bool WaylandSession::start()
{
    // As root the compositor runs as another user, who may not reach a private TMPDIR.
    const QString base = geteuid() == 0 ? QStringLiteral("/tmp") : QDir::tempPath();
    QByteArray dirTemplate = QFile::encodeName(base) + "/zuv-wayland-XXXXXX";
    if (!mkdtemp(dirTemplate.data()))
        return fail(QStringLiteral("cannot make a runtime folder: %1").arg(std::strerror(errno)));
    m_runtimeDir = QString::fromLocal8Bit(dirTemplate);
    const QString configPath = m_runtimeDir + QStringLiteral("/sway.config");
    const QString logPath = m_runtimeDir + QStringLiteral("/sway.log");
    {
        QFile config(configPath);
        if (!config.open(QIODevice::WriteOnly) || config.write(kConfig) < 0)
            return fail(QStringLiteral("cannot write %1").arg(configPath));
    }

    // sway will not run as root: then it runs as nobody, in a folder that only nobody (and
    // root, this process) may enter.
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody)
            return fail(QStringLiteral("running as root, and there is no user nobody to run "
                                       "sway as"));
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        if (chown(dirTemplate.constData(), uid, gid) != 0
            || chown(QFile::encodeName(configPath).constData(), uid, gid) != 0)
            return fail(QStringLiteral("chown %1: %2").arg(m_runtimeDir, std::strerror(errno)));
    }
    chmod(dirTemplate.constData(), 0700);

    const QByteArray runtime = QFile::encodeName(m_runtimeDir);
    const QByteArray config = QFile::encodeName(configPath);
    const QByteArray log = QFile::encodeName(logPath);
    const bool dropPrivileges = geteuid() == 0;
    const pid_t parent = getpid();
    m_sway = fork();
    if (m_sway < 0)
        return fail(QStringLiteral("fork: %1").arg(std::strerror(errno)));
    if (m_sway == 0) {
        if (dropPrivileges)
            giveOthersSharedMemory();
        if (dropPrivileges
            && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) {
            std::fprintf(stderr, "cannot become uid %u: %s\n", uid, std::strerror(errno));
            _exit(126);
        }
        // After the change of user: a change of credentials clears the death signal.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        const int logFd = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (logFd >= 0) {
            dup2(logFd, STDOUT_FILENO);
            dup2(logFd, STDERR_FILENO);
        }
        const int nullFd = open("/dev/null", O_RDONLY);
        if (nullFd >= 0)
            dup2(nullFd, STDIN_FILENO);
        for (int fd = 3; fd < 256; ++fd)
            close(fd);
        clearenv();
        setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
        setenv("HOME", runtime.constData(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
        setenv("WLR_BACKENDS", "headless", 1);
        setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
        // No GPU here: software rendering.
        setenv("WLR_RENDERER", "pixman", 1);
        const char* const argv[] = {"sway", "--config", config.constData(), nullptr};
        execvp(argv[0], const_cast<char* const*>(argv));
        std::fprintf(stderr, "cannot run sway: %s\n", std::strerror(errno));
        _exit(127);
    }

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    const auto failWithLog = [&](const QString& what) {
        return fail(QStringLiteral("%1 (is the sway package installed?): %2")
                        .arg(what, readLog(logPath).isEmpty() ? QStringLiteral("no output")
                                                              : readLog(logPath)));
    };
    // The IPC socket comes after the Wayland one, once the configuration is read.
    while (m_socket.isEmpty() || m_ipcSocket.isEmpty()) {
        if (exited(m_sway)) {
            m_sway = -1;
            return failWithLog(QStringLiteral("sway ended at once"));
        }
        if (std::chrono::steady_clock::now() > deadline)
            return failWithLog(
                QStringLiteral("sway made no sockets within %1 ms").arg(kStartTimeoutMs));
        m_socket = socketIn(m_runtimeDir, QStringLiteral("wayland-"));
        m_ipcSocket = socketIn(m_runtimeDir, QStringLiteral("sway-ipc."));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Ready once the IPC answers with the headless output.
    const auto hasOutput = [this] {
        for (const QJsonValue& output : QJsonDocument::fromJson(ipc(3)).array()) {
            if (output.toObject().value("active").toBool())
                return true;
        }
        return false;
    };
    while (!hasOutput()) {
        if (exited(m_sway)) {
            m_sway = -1;
            return failWithLog(QStringLiteral("sway ended while starting"));
        }
        if (std::chrono::steady_clock::now() > deadline)
            return failWithLog(
                QStringLiteral("sway showed no output within %1 ms").arg(kStartTimeoutMs));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!connectPointer())
        return false;
    // The application's own runtime folder, beside the compositor's.
    const QString clientRuntime = m_runtimeDir + QStringLiteral("/client");
    if (!QDir().mkpath(clientRuntime))
        return fail(QStringLiteral("cannot make %1").arg(clientRuntime));
    chmod(QFile::encodeName(clientRuntime).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(clientRuntime));
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(m_socket));
    qputenv("SWAYSOCK", QFile::encodeName(m_ipcSocket));
    return true;
}

bool WaylandSession::connectPointer()
{
    m_display = wl_display_connect(QFile::encodeName(m_socket).constData());
    if (!m_display)
        return fail(QStringLiteral("cannot connect to %1: %2").arg(m_socket, std::strerror(errno)));
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &kRegistryListener, this);
    wl_display_roundtrip(m_display);
    if (!m_manager)
        return fail(QStringLiteral("the compositor offers no zwlr_virtual_pointer_manager_v1"));
    // A seat without a pointer device offers the application no wl_pointer: the virtual one
    // stays for the whole session.
    m_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(m_manager, m_seat);
    if (wl_display_roundtrip(m_display) < 0)
        return fail(QStringLiteral("the compositor refused the virtual pointer"));
    // Likewise a keyboard: each wtype brings a virtual keyboard of its own and takes it
    // away when it ends, and keys sent before the application has bound the new keyboard
    // would be lost. One wtype that only waits holds a keyboard on the seat for the session.
    const pid_t parent = getpid();
    m_keyboard = fork();
    if (m_keyboard < 0)
        return fail(QStringLiteral("fork: %1").arg(std::strerror(errno)));
    if (m_keyboard == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        setenv("WAYLAND_DISPLAY", QFile::encodeName(m_socket).constData(), 1);
        const char* const argv[] = {"wtype", "-s", "1000000000", nullptr};
        execvp(argv[0], const_cast<char* const*>(argv));
        std::fprintf(stderr, "cannot run wtype: %s\n", std::strerror(errno));
        _exit(127);
    }
    // Wait until the seat has both: the application binds the seat after this.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    for (;;) {
        const QJsonArray seats = QJsonDocument::fromJson(ipc(101)).array();
        if (!seats.isEmpty() && (seats.first().toObject().value("capabilities").toInt() & 3) == 3)
            return true;
        if (exited(m_keyboard)) {
            m_keyboard = -1;
            return fail(QStringLiteral("wtype ended at once (is the wtype package installed?)"));
        }
        if (std::chrono::steady_clock::now() > deadline)
            return fail(QStringLiteral("the seat got no pointer and keyboard within %1 ms")
                            .arg(kStartTimeoutMs));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

QByteArray WaylandSession::ipc(int type, const QByteArray& payload)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return "[]";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_ipcSocket);
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    QByteArray reply = "[]";
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        QByteArray message("i3-ipc");
        const quint32 header[2] = {static_cast<quint32>(payload.size()),
                                   static_cast<quint32>(type)};
        message.append(reinterpret_cast<const char*>(header), sizeof header);
        message.append(payload);
        char head[14];
        if (writeAll(fd, message.constData(), static_cast<size_t>(message.size()))
            && readAll(fd, head, sizeof head)) {
            quint32 size = 0;
            std::memcpy(&size, head + 6, sizeof size);
            QByteArray body(static_cast<int>(size), Qt::Uninitialized);
            if (readAll(fd, body.data(), size))
                reply = body;
        }
    }
    close(fd);
    return reply;
}

bool WaylandSession::command(const QString& text)
{
    const QJsonArray results = QJsonDocument::fromJson(ipc(0, text.toUtf8())).array();
    if (results.isEmpty())
        return false;
    for (const QJsonValue& result : results) {
        if (!result.toObject().value("success").toBool()) {
            std::fprintf(stderr, "sway refused '%s': %s\n", qPrintable(text),
                         qPrintable(result.toObject().value("error").toString()));
            return false;
        }
    }
    return true;
}

void WaylandSession::button(unsigned int code)
{
    zwlr_virtual_pointer_v1_button(m_pointer, now(), code, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(m_pointer);
    zwlr_virtual_pointer_v1_button(m_pointer, now(), code, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(m_pointer);
    // The compositor has handled both once it answers.
    wl_display_roundtrip(m_display);
}

namespace user {

void moveTo(const QPoint& layout)
{
    session()->command(
        QStringLiteral("seat seat0 cursor set %1 %2").arg(layout.x()).arg(layout.y()));
}

void click(const QPoint& layout)
{
    moveTo(layout);
    session()->button(BTN_LEFT);
}

void key(const QString& name, const QStringList& modifiers)
{
    QStringList arguments;
    for (const QString& m : modifiers)
        arguments << QStringLiteral("-M") << m;
    arguments << QStringLiteral("-k") << name;
    for (const QString& m : modifiers)
        arguments << QStringLiteral("-m") << m;
    if (!run(QStringLiteral("wtype"), arguments))
        std::fprintf(stderr, "wtype failed for key %s\n", qPrintable(name));
}

void type(const QString& text)
{
    if (!run(QStringLiteral("wtype"), {text}))
        std::fprintf(stderr, "wtype failed for '%s'\n", qPrintable(text));
}

bool screenshot(const QString& path)
{
    return run(QStringLiteral("grim"), {path});
}

} // namespace user

namespace compositor {

namespace {

QJsonObject findNode(const QJsonObject& node, const QString& title)
{
    if (node.value("pid").toInt() == static_cast<int>(getpid())
        && node.value("name").toString() == title)
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            const QJsonObject found = findNode(child.toObject(), title);
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

QJsonObject findFocused(const QJsonObject& node)
{
    if (node.value("focused").toBool())
        return node;
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray()) {
            const QJsonObject found = findFocused(child.toObject());
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

QRect rectOf(const QJsonObject& r)
{
    return QRect(r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(),
                 r.value("height").toInt());
}

} // namespace

QJsonObject windowNode(const QString& title)
{
    return findNode(QJsonDocument::fromJson(session()->ipc(4)).object(), title);
}

QRect windowRect(const QString& title)
{
    const QJsonObject node = windowNode(title);
    if (node.isEmpty())
        return QRect();
    const QRect outer = rectOf(node.value("rect").toObject());
    const QRect inner = rectOf(node.value("window_rect").toObject());
    return QRect(outer.topLeft() + inner.topLeft(), inner.size());
}

QString focusedTitle()
{
    const QJsonObject node = findFocused(QJsonDocument::fromJson(session()->ipc(4)).object());
    if (node.value("pid").toInt() != static_cast<int>(getpid()))
        return QString();
    return node.value("name").toString();
}

bool moveWindow(const QString& title, const QPoint& layout)
{
    const QJsonObject node = windowNode(title);
    if (node.isEmpty())
        return false;
    return session()->command(QStringLiteral("[con_id=%1] move absolute position %2 %3")
                                  .arg(node.value("id").toInt())
                                  .arg(layout.x())
                                  .arg(layout.y()));
}

bool commandOn(const QString& title, const QString& text)
{
    const QJsonObject node = windowNode(title);
    if (node.isEmpty())
        return false;
    return session()->command(
        QStringLiteral("[con_id=%1] %2").arg(node.value("id").toInt()).arg(text));
}

QRect outputRect()
{
    const QJsonArray outputs = QJsonDocument::fromJson(session()->ipc(3)).array();
    for (const QJsonValue& output : outputs) {
        if (output.toObject().value("active").toBool())
            return rectOf(output.toObject().value("rect").toObject());
    }
    return QRect();
}

QPoint toLayout(const QWidget* widget, const QString& title, QPoint local)
{
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    // Relative to the top-level window whose title is given: Qt's own idea of where that
    // window is does not matter, only the difference, which a pop-up's placement keeps.
    const QWidget* host = widget->window();
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isWindow() && top->windowTitle() == title && !top->parentWidget())
            host = top;
    }
    const QPoint inHost = widget->mapToGlobal(local) - host->mapToGlobal(QPoint(0, 0));
    return windowRect(title).topLeft() + inHost;
}

bool pointAt(const QWidget* widget, const QString& title, QPoint local)
{
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(20000);
    while (std::chrono::steady_clock::now() < deadline) {
        // Sent again each round: a window that has only now come to its place gets the
        // pointer's motion only when the pointer moves.
        user::moveTo(toLayout(widget, title, local) + QPoint(1, 0));
        user::moveTo(toLayout(widget, title, local));
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (QCursor::pos() == widget->mapToGlobal(local) && widget->underMouse())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::fprintf(stderr,
                 "the pointer did not reach %s at (%d, %d): the application has it at (%d, %d)"
                 " of the screen, the widget at (%d, %d), under the pointer: %s\n",
                 widget->metaObject()->className(), local.x(), local.y(), QCursor::pos().x(),
                 QCursor::pos().y(), widget->mapToGlobal(local).x(), widget->mapToGlobal(local).y(),
                 widget->underMouse() ? "yes" : "no");
    return false;
}

QColor colourAt(const QPoint& layout)
{
    const QString path = session()->runtimeDir() + QStringLiteral("/client/picture.png");
    if (!user::screenshot(path))
        return QColor();
    const QImage picture(path);
    QFile::remove(path);
    // The picture is in the output's pixels, the point in the layout's.
    const QRect output = outputRect();
    if (picture.isNull() || output.width() <= 0)
        return QColor();
    const int scale = picture.width() / output.width();
    return picture.pixelColor(layout * scale);
}

bool clickAt(const QWidget* widget, const QString& title, QPoint local)
{
    if (!pointAt(widget, title, local))
        return false;
    session()->button(BTN_LEFT);
    return true;
}

} // namespace compositor

} // namespace wayland
