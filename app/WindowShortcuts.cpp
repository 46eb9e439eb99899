// Keys of the speed buttons, the context menus' Shift+F10, and the About box.
#include "WindowShortcuts.h"

#include "Version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMessageBox>

// Catches key presses before the watched widgets handle them. The constructor puts the filter on
// the speed buttons and WatchMenuKey on further widgets; eventFilter serves Shift+F10 for both
// kinds, then looks the widget up in FSpeedButtons to decide whether Enter and the arrows are its
// business. The list's order is the order in which the arrows walk. The About box is independent
// of this and needs no object.
TWindowShortcuts::TWindowShortcuts(const QList<QAbstractButton*>& speedButtons, QObject* parent)
    : QObject(parent), FSpeedButtons(speedButtons)
{
    for (QAbstractButton* button : FSpeedButtons)
        button->installEventFilter(this);
}

void TWindowShortcuts::WatchMenuKey(QWidget* widget) { widget->installEventFilter(this); }

bool TWindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The cast holds because the filter is installed on widgets only.
    auto* widget = static_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        // A quarter of the way in, so a focused widget of 200 by 100 gets its menu at 50,25; one
        // without the focus gets it at its top left corner.
        const QPoint at = widget->hasFocus() ? QPoint(widget->width() / 4, widget->height() / 4) : QPoint();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &menu);
        return true;
    }
    // Ends at -1 when the widget is not a speed button, and its keys then go on to it untouched.
    qsizetype index = FSpeedButtons.size() - 1;
    while (index >= 0 && static_cast<QObject*>(FSpeedButtons[index]) != watched)
        --index;
    if (index < 0)
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: FSpeedButtons[index]->click(); return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        // At either end the focus stays put, but the key is still swallowed: passed on, it would
        // reach the button's own arrow handling, which can check a neighbour.
        if (index > 0)
            FSpeedButtons[index - 1]->setFocus(Qt::BacktabFocusReason);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (index + 1 < FSpeedButtons.size())
            FSpeedButtons[index + 1]->setFocus(Qt::TabFocusReason);
        return true;
    default: return QObject::eventFilter(watched, event);
    }
}

QString TWindowShortcuts::AboutText()
{
    // A translation has to keep %1, which is filled in after the lookup. The opening tag makes the
    // message box treat the text as rich text.
    return tr("<h3>Knight's Tour Vantor %1</h3>"
              "<p>Searches by backtracking for a path on which a knight visits every square of the "
              "board once, and shows the search as it happens.</p>"
              "<p><b>Play</b> (F5) starts or goes on, <b>Pause</b> (F6) holds the search, "
              "<b>Stop</b> (Escape) ends it. Rows and Columns set the board, Row and Column the "
              "start square; a click on a square sets it too. <b>Static</b> tries the eight moves "
              "in a fixed order, <b>Heuristics</b> first the square with the fewest onward moves. "
              "Speed slows the animation; single step pauses after every step. Right-click the "
              "board or the log to copy or save them.</p>"
              "<p>The View menu draws the path and marks the knight's next moves in the order the "
              "search tries them. Under the board the timeline plots the whole search: paused or "
              "after the end, drag on it to see any moment again.</p>"
              "<p>Released under the MIT licence.</p>")
        .arg(QLatin1String(KnightsVersion));
}

void TWindowShortcuts::ShowAbout(QWidget* parent)
{
    QMessageBox::about(parent, tr("About Knight's Tour Vantor"), AboutText());
}
