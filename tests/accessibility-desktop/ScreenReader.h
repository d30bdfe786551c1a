// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The screen reader tier's fixture. A test process starts its own X server and window manager
// (desktop::DesktopSession), its own D-Bus session with the AT-SPI bus and registry, and the
// widgets in a separate program (a scene) with Qt's AT-SPI bridge on. It sends the user's keys
// and clicks through the X server and reads through libatspi what a screen reader hears.

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

typedef struct _AtspiAccessible AtspiAccessible;

namespace screenreader {

/// A D-Bus session bus of this process's own (dbus-daemon --session), pointed at by
/// DBUS_SESSION_BUS_ADDRESS, in a runtime folder of its own. The AT-SPI bus launcher and the
/// registry start on it when first asked for, as on a desktop. Needs DISPLAY set.
class BusSession
{
public:
    BusSession() = default;
    ~BusSession();
    BusSession(const BusSession&) = delete;
    BusSession& operator=(const BusSession&) = delete;

    /// Starts the bus; false with error() saying why.
    bool start();
    /// Why start() failed.
    QString error() const { return m_error; }

private:
    pid_t m_bus = -1;
    QByteArray m_runtimeDir;
    QString m_error;
};

/// One event as a screen reader meets it, with what it read of the event's object at once.
struct Heard
{
    QString type;        ///< e.g. "object:state-changed:focused", "focus:"
    int detail1 = 0;     ///< for state changes: 1 set, 0 cleared
    bool exists = false; ///< the object answered when asked
    QString name;
    QString role; ///< libatspi's role name, e.g. "table cell"
    QString description;
    QStringList states; ///< libatspi's state names that are set, e.g. "focused"
    int row = -1;       ///< for a table cell: its row and column in the table
    int column = -1;
    QString columnHeader; ///< for a table cell: the name of its column's header
    /// "role 'name'" for messages.
    QString brief() const { return role + QStringLiteral(" '") + name + QLatin1Char('\''); }
};

/// Listens as a screen reader does (focus, state changes, names, descriptions, windows) from
/// construction on, and reads the accessible tree of the scene.
class ScreenReader
{
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /// Everything heard since the last clear, in order.
    QList<Heard> heard() const { return m_heard; }
    /// The focus events heard (state "focused" set) since the last clear.
    QList<Heard> focusEvents() const;
    /// Forgets what was heard.
    void clear() { m_heard.clear(); }

    /// Runs the event loop until `done` holds or `timeoutMs` passed; whether it held.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000);

    /// The application of process `pid` on the desktop, once it is there; null on timeout. The
    /// reference belongs to the reader.
    AtspiAccessible* application(qint64 pid);
    /// The first object under `root` (root included) with this role name and name; null if none.
    /// Table cells are not searched. The reference belongs to the reader.
    AtspiAccessible* find(AtspiAccessible* root, const QString& role, const QString& name);
    /// What a screen reader reads of `object` now.
    static Heard read(AtspiAccessible* object);
    /// The centre of `object` on the screen.
    static QPoint centreOf(AtspiAccessible* object);
    /// The top-level windows of `application` that say they are showing, by name.
    static QStringList showingWindows(AtspiAccessible* application);
    /// Every top-level child of `application` as "role:name"; only those that say they are
    /// showing with `showingOnly`.
    static QStringList windows(AtspiAccessible* application, bool showingOnly = false);

private:
    /// An event that came while the reader was already asking something (libatspi runs the
    /// events that arrive while it waits for an answer): read as soon as that asking is done.
    struct Pending
    {
        QString type;
        int detail1;
        AtspiAccessible* source;
    };

    static void onEvent(void* event, void* self);
    void readPending();
    AtspiAccessible* keep(AtspiAccessible* object);

    void* m_listener = nullptr;
    QList<Heard> m_heard;
    QList<Pending> m_pending;
    QList<AtspiAccessible*> m_kept;
};

/// The widgets under test: the scene program in its own process, as an application a screen
/// reader meets. Ends it when it goes.
class Scene
{
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Starts the scene `name` and waits until its window is shown and active; false with
    /// error() saying why.
    bool start(const QString& name);
    /// Why start() failed.
    QString error() const { return m_error; }
    /// The scene's process id.
    qint64 pid() const { return m_process.processId(); }
    /// Sends a line to the scene (its commands: "state", "quit").
    QString ask(const QString& line);

private:
    QProcess m_process;
    QString m_error;
};

/// Starts the X server, window manager and bus of this process; prints why when it cannot.
bool startSessions();

} // namespace screenreader

/// The main of a screen reader test: the sessions first, then a Qt application without a
/// window (the widgets run in the scene's process).
#define ZUV_SCREEN_READER_TEST_MAIN(TestObject)                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (!screenreader::startSessions())                                                        \
            return 1;                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
