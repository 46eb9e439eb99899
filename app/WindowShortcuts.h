// The window's keys: F5 Play, F6 Pause, Escape Stop, Ctrl+Q closes the window
// as its close box does, F1 the About box; Enter presses a focused speed
// button as Space does.
#pragma once

#include <QObject>

class TfrmKnightsMain;
class QWidget;

class TWindowShortcuts : public QObject {
    Q_OBJECT
public:
    explicit TWindowShortcuts(TfrmKnightsMain* window);
    static QString AboutText();
    static void ShowAbout(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
