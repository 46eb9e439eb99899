// The View and Help menus, and the Board and Search menus' commands that
// need no room of their own: what the board and the run strip show (path,
// candidates, zoom, the timeline's moments), the language kept for the next
// start, Reset settings (asked first, and said what it reset), the board's
// copy and picture, the log's file, Count tours, Study the rule, the
// handbook and About.
#pragma once

#include <QObject>

class QAction;
class TWindowHost;

class TViewCommands : public QObject {
    Q_OBJECT
public:
    explicit TViewCommands(TWindowHost& window);

    // Help > Handbook: the user's guide, rendered from the docs inside the program.
    void ShowHandbook();
    // View > Reset settings: asked first where a person is at the window.
    void ResetSettings();
    void ResetSettingsNow();

private:
    void ChooseLanguage(QAction* choice);
    void ShowCountDialog();

    TWindowHost& FWindow;
};
