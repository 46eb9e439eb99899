// The tray icon's menu and the watch over the tray while the window hides in it.
#include "TrayMenu.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace {
constexpr int WatchMilliseconds = 1000;
}

TTrayMenu::TTrayMenu(QWidget* window, QSystemTrayIcon* tray, std::function<void()> restore)
    : QObject(window), FWindow(window), FRestore(std::move(restore))
{
    FMenu.addAction(tr("Restore"), window, [this] { FRestore(); });
    // Quit is the close box: a running search ends with its end event first.
    FMenu.addAction(tr("Quit"), window, [window] { window->close(); });
    tray->setContextMenu(&FMenu);
    FWatch.setInterval(WatchMilliseconds);
    connect(&FWatch, &QTimer::timeout, this, [this] {
        if (FWindow->isVisible())
            FWatch.stop();
        else if (!IsTrayAvailable()) {
            FWatch.stop();
            FRestore();
        }
    });
}

bool TTrayMenu::IsTrayAvailable()
{
    return TrayAvailable ? TrayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayMenu::WatchWhileHidden() { FWatch.start(); }
