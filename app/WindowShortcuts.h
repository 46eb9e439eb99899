// The keys the window's controls answer beyond their own: Enter presses a
// focused speed button as Space does, the arrow keys only move the focus
// between the speed buttons (checking one without its press would show a
// state the search is not in), and Shift+F10 opens the context menu of the
// focused board or log, as the Menu key does. The About box lives here too.
#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QWidget;

class TWindowShortcuts : public QObject {
    Q_OBJECT
public:
    TWindowShortcuts(const QList<QAbstractButton*>& speedButtons, QObject* parent);
    // Shift+F10 opens this widget's context menu while it has the focus.
    void WatchMenuKey(QWidget* widget);

    static QString AboutText();
    static void ShowAbout(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAbstractButton*> FSpeedButtons;
};
