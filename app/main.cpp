// Program entry: the command line, one window, the message loop, and the
// application-wide display of exceptions that reach the event loop.
#include "ExceptionDisplay.h"
#include "KnightsMain.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

class TKnightsApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        Guarded([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

bool DisplayReachable(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;  // the user chose where the window goes
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool AsksForHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* word : {"--help", "-h", "-?", "--version", "-v", "--help-all"})
            if (std::strcmp(argv[i], word) == 0)
                return true;
    return false;
}

// --help and --version, and Qt's own options, which the application has
// taken out of the arguments before the parser sees them.
void ParseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Searches for a knight's tour by backtracking and shows the search as it happens.\n"
        "Qt's own options work too, for example -platform NAME and -style NAME."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // Known to the parser only where no QApplication took them out first (--help without a display).
    parser.addOption({QStringLiteral("platform"), QStringLiteral("Qt's platform plugin."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("style"), QStringLiteral("Qt's widget style."), QStringLiteral("name")});
    parser.process(app);
}

void Describe()
{
    QCoreApplication::setApplicationName(QStringLiteral("knights-tour"));
    QCoreApplication::setApplicationVersion(QLatin1String(KnightsVersion));
}

}  // namespace

int main(int argc, char** argv)
{
    if (AsksForHelpOrVersion(argc, argv)) {
        // No window, so no display needed.
        QCoreApplication app(argc, argv);
        Describe();
        ParseCommandLine(app);
        return 0;
    }
    if (!DisplayReachable(argc, argv)) {
        std::fprintf(stderr, "knights-tour: no display to open the window on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set); try: xvfb-run make run\n");
        return 1;
    }
    TKnightsApplication app(argc, argv);
    Describe();
    ParseCommandLine(app);  // refuses what it does not know, with a message, exit code 1
    // The desktop entry, the icon and the AppStream data share this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(KNIGHTS_APP_ID));
    Guarded([] {
        TfrmKnightsMain window;
        window.show();
        QApplication::exec();
    });
    return 0;
}
