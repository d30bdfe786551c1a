// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// libatspi's headers first: glib's structs have members that Qt's keywords would rename.
#include <atspi/atspi.h>

#include "ScreenReader.h"

#include "DesktopSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace screenreader {

namespace {

// Long enough for a loaded machine running the tests in parallel.
constexpr int kStartTimeoutMs = 30000;

// Takes over the string and frees it after copying, so the result of a libatspi call can be passed
// straight in. A null, as a failed call gives, becomes a null QString, and g_free accepts null
// too.
QString takeString(gchar* text)
{
    const QString s = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return s;
}

// Turns the state set into the nicks of libatspi's state enum, e.g. ATSPI_STATE_FOCUSED into
// "focused". A number the enum does not know is left out, and an object without a state set gives
// an empty list.
QStringList stateNames(AtspiAccessible* object)
{
    QStringList names;
    AtspiStateSet* set = atspi_accessible_get_state_set(object);
    if (!set)
        return names;
    GArray* states = atspi_state_set_get_states(set);
    GEnumClass* type = static_cast<GEnumClass*>(g_type_class_ref(atspi_state_type_get_type()));
    for (guint i = 0; states && i < states->len; ++i) {
        const GEnumValue* value = g_enum_get_value(type, g_array_index(states, gint, i));
        if (value)
            names << QString::fromLatin1(value->value_nick);
    }
    g_type_class_unref(type);
    if (states)
        g_array_free(states, TRUE);
    g_object_unref(set);
    return names;
}

// waitFor() is static, so it finds the reader whose queued events it must read through this
// pointer. The reader constructed last holds it.
ScreenReader* g_reader = nullptr;
// A depth and not a flag, because the calls nest: find() calls itself and windows() calls read().
// When the inner call ends, the outer one must still count as asking.
int g_asking = 0; ///< depth of the reader's calls into libatspi

/// Counts a call into libatspi for the time it runs.
struct Asking
{
    Asking() { ++g_asking; }
    ~Asking() { --g_asking; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

} // namespace

BusSession::~BusSession()
{
    desktop::stopChild(m_bus);
    // QDir takes an empty path as the working directory, so without this check a bus that never
    // got its folder would delete the directory the test runs in.
    if (!m_runtimeDir.isEmpty())
        QDir(QString::fromLocal8Bit(m_runtimeDir)).removeRecursively();
}

// The variables set here hold for the whole process and stay set. Scene::start() copies them into
// the scene's environment, which is how the scene comes to the same bus.
bool BusSession::start()
{
    // The AT-SPI bus puts its socket in the runtime folder: one of this process's own, so
    // parallel tests never meet.
    char runtime[] = "/tmp/zuv-atspi-XXXXXX";
    if (!mkdtemp(runtime)) {
        m_error = QStringLiteral("mkdtemp: %1").arg(std::strerror(errno));
        return false;
    }
    // Stored before the steps that can still fail, so the destructor removes the folder after a
    // failed start as well.
    m_runtimeDir = runtime;
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
    // No desktop settings service here: the launcher reads its defaults.
    qputenv("GSETTINGS_BACKEND", "memory");
    // libatspi prefers this variable to asking the session bus, so an inherited value would lead
    // it to the accessibility bus of the surrounding desktop.
    qunsetenv("AT_SPI_BUS_ADDRESS");

    char logPath[] = "/tmp/zuv-atspi-log-XXXXXX";
    const int logFd = mkstemp(logPath);
    if (logFd < 0) {
        m_error = QStringLiteral("mkstemp: %1").arg(std::strerror(errno));
        return false;
    }
    // The file loses its name but lives on through logFd, so childLog() can still read it below
    // and nothing is left in /tmp once the last descriptor closes.
    unlink(logPath);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        close(logFd);
        m_error = QStringLiteral("pipe: %1").arg(std::strerror(errno));
        return false;
    }
    // The daemon writes its address to the descriptor named here, e.g. --print-address=7 when the
    // pipe's write end is 7, so it must see the pipe under the same number. The array must also
    // outlive argv, which points into it.
    const QByteArray printAddress = "--print-address=" + QByteArray::number(pipeFds[1]);
    const char* const argv[] = {
        "dbus-daemon", "--session", "--nofork", "--nopidfile", printAddress.constData(), nullptr};
    m_bus = desktop::spawnChild(argv, logFd, pipeFds[1]);
    // With this copy of the write end still open, read() would not see the end of the pipe when
    // the daemon dies, and the loop would wait out the full timeout.
    close(pipeFds[1]);
    QByteArray address;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // The address can come in pieces; its newline marks it as complete. A failed spawn, a timeout
    // and a closed pipe all leave the loop without one and meet in the check below it.
    while (m_bus > 0 && !address.contains('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{pipeFds[0], POLLIN, 0};
        // Each round waits for what is left of one common deadline: after 12 of the 30 seconds,
        // poll gets 18000 ms.
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0)
            break;
        char buffer[256];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        address.append(buffer, int(n));
    }
    close(pipeFds[0]);
    if (!address.contains('\n')) {
        m_error = QStringLiteral("dbus-daemon gave no address (is the dbus package installed?): %1")
                      .arg(desktop::childLog(logFd));
        close(logFd);
        return false;
    }
    close(logFd);
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
    return true;
}

// The order matters: the bus needs the DISPLAY of the desktop session, and atspi_init() needs the
// bus address that bus.start() puts in the environment.
bool startSessions()
{
    // Static, so both sessions outlive this function and run until the process exits. They are
    // destroyed in reverse order, the bus before the X server it was started on.
    static desktop::DesktopSession desktopSession;
    static BusSession bus;
    if (!desktop::startSession(desktopSession))
        return false;
    if (!bus.start()) {
        std::fprintf(stderr, "FAIL: the screen reader tier needs a D-Bus session: %s\n",
                     qPrintable(bus.error()));
        return false;
    }
    // Both platforms of this process: no window of its own, but libatspi's events come through
    // the main loop that Qt's event loop runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // atspi_init() returns 0 on success and 1 when it was already initialised; higher values are
    // errors.
    if (atspi_init() > 1) {
        std::fprintf(stderr, "FAIL: libatspi could not reach the accessibility bus\n");
        return false;
    }
    return true;
}

ScreenReader::ScreenReader()
{
    g_reader = this;
    // onEvent() takes void pointers so that the header can do without libatspi's event type; hence
    // the cast. The listener holds `this` as its user data, so the reader must stay at its address
    // until the destructor deregisters it.
    AtspiEventListener* listener =
        atspi_event_listener_new(reinterpret_cast<AtspiEventListenerCB>(&ScreenReader::onEvent),
                                 this, nullptr);
    m_listener = listener;
    for (const char* type :
         {"object:state-changed:focused", "object:state-changed:showing",
          "object:property-change:accessible-name", "object:property-change:accessible-description",
          "window:create", "object:announcement", "object:text-changed:insert",
          "object:text-caret-moved"})
        atspi_event_listener_register(listener, type, nullptr);
}

ScreenReader::~ScreenReader()
{
    if (g_reader == this)
        g_reader = nullptr;
    // Events still queued hold the reference that onEvent() took on their source.
    for (const Pending& p : qAsConst(m_pending))
        g_object_unref(p.source);
    auto* listener = static_cast<AtspiEventListener*>(m_listener);
    // The category alone covers the registered types that begin with "object:"; window:create
    // needs a call of its own. Both come before the reader goes, as a later event would call
    // onEvent() with a dead pointer.
    atspi_event_listener_deregister(listener, "object:", nullptr);
    atspi_event_listener_deregister(listener, "window:create", nullptr);
    g_object_unref(listener);
    // These are the references behind the pointers that application() and find() returned, so
    // those pointers must not be used after the reader is gone.
    for (AtspiAccessible* object : qAsConst(m_kept))
        g_object_unref(object);
}

void ScreenReader::onEvent(void* e, void* self)
{
    auto* event = static_cast<AtspiEvent*>(e);
    auto* reader = static_cast<ScreenReader*>(self);
    if (g_asking > 0) {
        // Inside another call into libatspi, which does not take a call of its own well.
        reader->m_pending.append({QString::fromUtf8(event->type), event->detail1,
                                  static_cast<AtspiAccessible*>(g_object_ref(event->source))});
    } else {
        // Asked at once, as a screen reader asks when it hears of an object.
        Heard heard = read(event->source);
        heard.type = QString::fromUtf8(event->type);
        heard.detail1 = event->detail1;
        reader->m_heard.append(heard);
    }
    // The callback owns the event. Freeing it also drops the event's hold on its source, which is
    // why the queued branch takes a reference of its own.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// The type and detail come from the event, but the name, role and states are those the object has
// now, which may be later than the event.
void ScreenReader::readPending()
{
    while (!m_pending.isEmpty() && g_asking == 0) {
        // Taken off the list before it is read: read() can let further events in, and onEvent()
        // then appends to this same list. The loop picks those up too.
        const Pending p = m_pending.takeFirst();
        Heard heard = read(p.source);
        heard.type = p.type;
        heard.detail1 = p.detail1;
        m_heard.append(heard);
        g_object_unref(p.source);
    }
}

// A focus change can report the old widget with detail1 0 and the new one with 1; the test for 1
// keeps the widget that gained it.
QList<Heard> ScreenReader::focusEvents() const
{
    QList<Heard> found;
    for (const Heard& h : m_heard)
        if (h.type == QLatin1String("object:state-changed:focused") && h.detail1 == 1)
            found.append(h);
    return found;
}

// The condition is tested before the deadline, so one that already holds returns at once and what
// the last round brought in still counts. The timeout is checked between rounds and does not
// interrupt a slow `done`.
bool ScreenReader::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // The D-Bus messages arrive on the main context, which Qt's event loop runs too.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Runs whatever is ready on the main context without blocking, until nothing more is.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // The calls made by `done` have returned by now, so events queued during them can be read.
        if (g_reader)
            g_reader->readPending();
        QThread::msleep(2);
    }
    return true;
}

// Takes over the caller's reference until the destructor. Null passes through, and an object found
// twice is listed twice, once for each reference.
AtspiAccessible* ScreenReader::keep(AtspiAccessible* object)
{
    if (object)
        m_kept.append(object);
    return object;
}

// The scene joins the desktop some time after its process starts, so every round of waitFor() goes
// through the desktop's children afresh. Applications that do not match are released at once; the
// match keeps its reference for keep().
AtspiAccessible* ScreenReader::application(qint64 pid)
{
    AtspiAccessible* found = nullptr;
    waitFor([&] {
        const Asking asking;
        AtspiAccessible* desktop = atspi_get_desktop(0);
        const int count = atspi_accessible_get_child_count(desktop, nullptr);
        for (int i = 0; i < count && !found; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
            if (!app)
                continue;
            if (qint64(atspi_accessible_get_process_id(app, nullptr)) == pid)
                found = app;
            else
                g_object_unref(app);
        }
        g_object_unref(desktop);
        return found != nullptr;
    });
    // Without a cache, later questions go to the application itself and do not return values
    // remembered from before a change.
    if (found)
        atspi_accessible_set_cache_mask(found, ATSPI_CACHE_NONE);
    return keep(found);
}

// Searches depth first, testing an object before its children, so an outer match wins over one
// inside it.
AtspiAccessible* ScreenReader::find(AtspiAccessible* root, const QString& role, const QString& name)
{
    const Asking asking;
    if (!root)
        return nullptr;
    const QString rootRole = takeString(atspi_accessible_get_role_name(root, nullptr));
    // The root's reference belongs to the caller, so the result gets one of its own.
    if (rootRole == role && takeString(atspi_accessible_get_name(root, nullptr)) == name)
        return keep(static_cast<AtspiAccessible*>(g_object_ref(root)));
    // Comes after the match above, so a table itself can be found; just its contents are skipped,
    // where each cell would cost several calls over the bus.
    if (rootRole == QLatin1String("table") || rootRole == QLatin1String("tree table"))
        return nullptr;
    const int count = atspi_accessible_get_child_count(root, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, nullptr);
        AtspiAccessible* hit = find(child, role, name);
        // A hit may be this very child; the reference that keep() holds lets it outlive this
        // release.
        if (child)
            g_object_unref(child);
        if (hit)
            return hit;
    }
    return nullptr;
}

// Null gives a Heard with exists false and the other defaults. An object that does not answer also
// has exists false, but its name then holds the error message, so check exists before trusting the
// name.
Heard ScreenReader::read(AtspiAccessible* object)
{
    Heard heard;
    if (!object)
        return heard;
    const Asking asking;
    atspi_accessible_clear_cache(object);
    GError* error = nullptr;
    // The first question decides whether the object is still there; the later ones ignore their
    // errors.
    heard.name = takeString(atspi_accessible_get_name(object, &error));
    heard.exists = !error;
    if (error) {
        heard.name = QString::fromUtf8(error->message);
        g_clear_error(&error);
        return heard;
    }
    heard.role = takeString(atspi_accessible_get_role_name(object, nullptr));
    heard.description = takeString(atspi_accessible_get_description(object, nullptr));
    heard.states = stateNames(object);
    if (heard.role == QLatin1String("table cell")) {
        AtspiAccessible* parent = atspi_accessible_get_parent(object, nullptr);
        AtspiTable* table = parent ? atspi_accessible_get_table_iface(parent) : nullptr;
        if (table) {
            // The table itself translates the child index into row and column, so no numbering of
            // the cells is assumed here.
            const int index = atspi_accessible_get_index_in_parent(object, nullptr);
            heard.row = atspi_table_get_row_at_index(table, index, nullptr);
            heard.column = atspi_table_get_column_at_index(table, index, nullptr);
            if (AtspiAccessible* header =
                    atspi_table_get_column_header(table, heard.column, nullptr)) {
                heard.columnHeader = takeString(atspi_accessible_get_name(header, nullptr));
                g_object_unref(header);
            }
            g_object_unref(table);
        }
        if (parent)
            g_object_unref(parent);
    }
    return heard;
}

// Gives (-1, -1) for null and for an object without a component interface or extents. The halves
// round down: x 100 and width 51 give 125.
QPoint ScreenReader::centreOf(AtspiAccessible* object)
{
    const Asking asking;
    AtspiComponent* component = object ? atspi_accessible_get_component_iface(object) : nullptr;
    if (!component)
        return QPoint(-1, -1);
    AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
    g_object_unref(component);
    if (!r)
        return QPoint(-1, -1);
    const QPoint centre(r->x + r->width / 2, r->y + r->height / 2);
    g_free(r);
    return centre;
}

QStringList ScreenReader::windows(AtspiAccessible* application, bool showingOnly)
{
    const Asking asking;
    QStringList names;
    // Null counts as no windows, and a negative count from a failed call skips the loop as well.
    const int count = application ? atspi_accessible_get_child_count(application, nullptr) : 0;
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* window = atspi_accessible_get_child_at_index(application, i, nullptr);
        if (!window)
            continue;
        const Heard h = read(window);
        if (!showingOnly || h.states.contains(QLatin1String("showing")))
            names << h.role + QLatin1Char(':') + h.name;
        g_object_unref(window);
    }
    return names;
}

QStringList ScreenReader::showingWindows(AtspiAccessible* application)
{
    return windows(application, true);
}

// Asks first and kills after ten seconds. The last wait lets QProcess see the end of a killed
// scene before m_process is destroyed; for one already finished it returns at once.
Scene::~Scene()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.write("quit\n");
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool Scene::start(const QString& name)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Overrides the "offscreen" that startSessions() set for this process, since the scene needs
    // real windows on the X server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    // The scene's errors go to the test's own stderr, so they cannot mix with the answers read
    // from its standard output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(ZUV_SCENE_PROGRAM), {name});
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("cannot start the scene: %1").arg(m_process.errorString());
        return false;
    }
    QByteArray said;
    // Waiting through waitFor() keeps libatspi's events flowing while the scene comes up. A scene
    // that exits early ends the wait without using up the timeout.
    ScreenReader::waitFor(
        [&] {
            said += m_process.readAll();
            return said.contains("ready\n") || m_process.state() == QProcess::NotRunning;
        },
        kStartTimeoutMs);
    if (!said.contains("ready\n")) {
        m_error =
            QStringLiteral("the scene %1 did not come up: %2").arg(name, QString::fromUtf8(said));
        return false;
    }
    return true;
}

// Expects one answer line for one command, so `line` must not contain a newline: the second answer
// could be taken for that of the next call. If the scene ends first, the result is what it had
// said, perhaps nothing.
QString Scene::ask(const QString& line)
{
    m_process.write(line.toUtf8() + '\n');
    QByteArray answer;
    ScreenReader::waitFor([&] {
        answer += m_process.readAll();
        return answer.contains('\n') || m_process.state() == QProcess::NotRunning;
    });
    return QString::fromUtf8(answer).trimmed();
}

} // namespace screenreader
