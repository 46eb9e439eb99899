// Program entry: one window, the message loop, and the application-wide
// display of exceptions that reach the event loop.
#include "ExceptionDisplay.h"
#include "KnightsMain.h"

#include <QApplication>

#include <cstdio>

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

bool DisplayReachable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    if (!DisplayReachable()) {
        std::fprintf(stderr, "knights-tour: no display to open the window on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set); try: xvfb-run make run\n");
        return 1;
    }
    TKnightsApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("knights-tour"));
    // The desktop entry, the icon and the AppStream data share this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(KNIGHTS_APP_ID));
    Guarded([] {
        TfrmKnightsMain window;
        window.show();
        QApplication::exec();
    });
    return 0;
}
