// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// The gallery: a host panel that places every widget of the library and shows, live, every
// event they deliver to the host.

#include "GalleryHost.h"
#include "sections.h"

#include <zuvaluation/Translations.h>

#include <zuvaluation/platform/config/CConfigCenter.h>
#include <zuvaluation/platform/resources/CUiResource.h>

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/logger.h>

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

/// The largest --fields: a few million fields already take gigabytes.
constexpr int kMaxGeneratedFields = 2000000;

/// Rows of the event log that show without scrolling at the window's first size.
constexpr int kLogRows = 8;

// Wraps a section in a frameless scroll area, which takes ownership of it. With setWidgetResizable
// the section grows with the tab, and scroll bars are needed only when it no longer fits.
QWidget* scrollable(QWidget* section)
{
    auto* area = new QScrollArea;
    area->setWidget(section);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// Builds the top row: title, theme choice and a button that clears the event log. Call it after
// the starting theme is set, because the combo box reads the current theme once, here.
QWidget* themeBar(GalleryHost& host)
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 6, 10, 6);
    auto* title = new QLabel(QStringLiteral("zuvaluation 控件库"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(new QLabel(QStringLiteral("主题")));
    auto* themes = new QComboBox;
    themes->setObjectName("themeSwitch");
    WQ::CUiResource* resources = utils::CSingletonT<WQ::CUiResource>::instance();
    // The title is what the user sees; the name travels as item data and is what setTheme takes.
    for (const QString& name : resources->themeNames())
        themes->addItem(resources->themeTitle(name), name);
    // Selected before the signal is connected, so showing the starting theme neither sets it again
    // nor writes a note.
    themes->setCurrentIndex(themes->findData(resources->themeName()));
    QObject::connect(themes, QOverload<int>::of(&QComboBox::currentIndexChanged), &host,
                     [themes, &host](int index) {
                         const QString name = themes->itemData(index).toString();
                         utils::CSingletonT<WQ::CUiResource>::instance()->setTheme(name);
                         host.note(QStringLiteral("theme: %1").arg(name));
                         host.update();
                     });
    layout->addWidget(themes);
    auto* clear = new QPushButton(QStringLiteral("清空事件"));
    QObject::connect(clear, &QPushButton::clicked, &host, &GalleryHost::clearLog);
    layout->addWidget(clear);
    return bar;
}

// The gallery's options, declared once for the display-free parse and the GUI one.
struct CommandLine
{
    QCommandLineParser parser;
    const QCommandLineOption screenshot{"screenshot", "Render the window to a PNG file and exit.",
                                        "file"};
    const QCommandLineOption data{"data", "Load the clearing records from a JSON data set.",
                                  "file"};
    const QCommandLineOption section{"section", "Show this section first (by its tab title).",
                                     "name"};
    const QCommandLineOption theme{"theme", "Start with this theme.", "name"};
    const QCommandLineOption fields{
        "fields",
        QStringLiteral("Generate this many extra clearing table fields (at most %1).")
            .arg(kMaxGeneratedFields),
        "count"};

    // The option members are initialised before this body runs, so they can be registered here and
    // later serve as keys for isSet and value.
    CommandLine()
    {
        parser.setApplicationDescription("The zuvaluation widget gallery.");
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({screenshot, data, section, theme, fields});
    }
};

// Must run before the parser processes the arguments, because --version prints this name and
// version.
void nameApplication()
{
    QCoreApplication::setApplicationName("zuvaluation-gallery");
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUV_VERSION));
}

// Without a display QApplication aborts; say what to do instead.
bool displayAvailable(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    }
    // A variable that is set but empty counts as missing. QT_QPA_PLATFORM=offscreen passes this
    // test without a screen.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
           || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return true;
#endif
}

} // namespace

// Parses the options, loads data and theme, builds the window and runs the event loop. Returns 1
// without a display or when the picture cannot be written, 2 for a data file, theme, field count
// or section that is refused, and otherwise what the event loop returns.
int main(int argc, char* argv[])
{
    {
        // --help, --version and option errors need no display: answer them before the GUI starts.
        QCoreApplication parsing(argc, argv);
        nameApplication();
        CommandLine commandLine;
        // Ends the process itself on --help, --version or a bad option. The enclosing block
        // destroys this application object before QApplication is created, since only one may
        // exist at a time.
        commandLine.parser.process(parsing);
    }
    if (!displayAvailable(argc, argv)) {
        std::fprintf(
            stderr,
            "zuvaluation-gallery: no display found. Without one, render the gallery "
            "to a picture: QT_QPA_PLATFORM=offscreen zuvaluation-gallery --screenshot FILE\n");
        return 1;
    }

    QApplication app(argc, argv);
    nameApplication();
    // The libraries' texts in the user's language where a catalog has it (LANG=zh_TW.UTF-8).
    QTranslator translator;
    // Installed before the widgets are built, because a text is translated at the moment it is
    // looked up.
    if (zuvaluation::loadTranslation(translator))
        QCoreApplication::installTranslator(&translator);
    QApplication::setStyle("Fusion");

    CommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser;
    const QCommandLineOption& screenshot = commandLine.screenshot;
    const QCommandLineOption& data = commandLine.data;
    const QCommandLineOption& section = commandLine.section;
    const QCommandLineOption& theme = commandLine.theme;
    const QCommandLineOption& fields = commandLine.fields;
    parser.process(app);

    // Attaches a console appender before the data is loaded, so that log output from the load has
    // somewhere to go.
    log4cxx::BasicConfigurator::configure();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getDebug());

    se::CConfigCenter* center = utils::CSingletonT<se::CConfigCenter>::instance();
    QString error;
    const QString dataFile =
        parser.isSet(data) ? parser.value(data) : QStringLiteral(":/gallery/sample.json");
    // Loaded before the sections are created, since the data item pickers read clearing tables and
    // their fields from this center.
    if (!center->loadFile(dataFile, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // When setTheme refuses the name, the program stops instead of starting in another theme.
    if (parser.isSet(theme)
        && !utils::CSingletonT<WQ::CUiResource>::instance()->setTheme(parser.value(theme))) {
        std::fprintf(stderr, "unknown theme: %s\n", qPrintable(parser.value(theme)));
        return 2;
    }

    // The gallery's own Qt widgets follow the theme too, so that a dark theme reads as one.
    utils::CSingletonT<WQ::CUiResource>::instance()->setApplicationPaletteFollowsTheme(true);

    GalleryOptions options;
    if (parser.isSet(fields)) {
        bool ok = false;
        // Text such as abc gives 0 with ok false, while -5 parses and is caught by the sign test;
        // 0 itself is accepted.
        options.generatedFields = parser.value(fields).toInt(&ok);
        if (!ok || options.generatedFields < 0) {
            std::fprintf(stderr, "--fields needs a count, not %s\n",
                         qPrintable(parser.value(fields)));
            return 2;
        }
        // Each field costs the center, the picker and its list about 1 KB.
        if (options.generatedFields > kMaxGeneratedFields) {
            std::fprintf(stderr,
                         "--fields takes at most %d fields (each one is held in memory several "
                         "times), not %s\n",
                         kMaxGeneratedFields, qPrintable(parser.value(fields)));
            return 2;
        }
    }

    // Declared after app, so it is destroyed first; widgets must not outlive the QApplication.
    GalleryHost host(options, nullptr);
    host.setWindowTitle(QStringLiteral("zuvaluation 控件库"));
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(themeBar(host));
    layout->addWidget(createToolBarSection(host));

    auto* splitter = new QSplitter(Qt::Vertical);
    auto* tabs = new QTabWidget;
    tabs->setObjectName("sections");
    tabs->addTab(scrollable(createTextInputSection(host)), QStringLiteral("文本输入"));
    tabs->addTab(scrollable(createInputsSection(host)), QStringLiteral("数字与代码"));
    tabs->addTab(scrollable(createDataItemSection(host)), QStringLiteral("数据项选择"));
    tabs->addTab(frameWithHeader(host, createTableSection(host), QStringLiteral("清算表")),
                 QStringLiteral("表格"));
    tabs->addTab(scrollable(createPanelSection(host)), QStringLiteral("面板"));
    splitter->addWidget(tabs);
    splitter->addWidget(host.eventLog());
    splitter->setChildrenCollapsible(false);
    // A resized window gives and takes from the sections; the log keeps its rows.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Stretch 1 gives the splitter the height that the theme bar and the tool bar leave.
    layout->addWidget(splitter, 1);

    if (parser.isSet(section)) {
        const QString wanted = parser.value(section);
        // Stays -1 when no tab matches, and the program then ends before a window is shown.
        int found = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == wanted || tabs->widget(i)->objectName() == wanted)
                found = i;
        }
        if (found < 0) {
            std::fprintf(stderr, "unknown section: %s\n", qPrintable(wanted));
            return 2;
        }
        tabs->setCurrentIndex(found);
    }

    // Sized before the layout is activated, so that the splitter height read below belongs to this
    // window size although nothing is shown yet.
    host.resize(1200, 860);
    // Room for the last eight events under the log's header.
    layout->activate();
    const int logHeight = host.eventLogHeight(kLogRows);
    // The sections get what the log and the handle leave: with a splitter 700 high, a handle of 5
    // and a log of 200, the sizes are 495 and 200. The lower limit of 0 covers a log taller than
    // the splitter.
    splitter->setSizes(
        {std::max(0, splitter->height() - splitter->handleWidth() - logHeight), logHeight});
    host.show();

    if (parser.isSet(screenshot)) {
        // Copied into the timer's handler, which runs only after this block has ended.
        const QString file = parser.value(screenshot);
        // Let layouts settle and queued host answers arrive before the picture is taken.
        QTimer::singleShot(300, &host, [&host, file] {
            const bool saved = host.grab().save(file, "PNG");
            if (!saved)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            // Ends app.exec() with this code, which main then returns: 0 for a written file, 1 for
            // a failure.
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
