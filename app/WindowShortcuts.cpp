// Shortcuts of the main window and its About box.
#include "WindowShortcuts.h"

#include "KnightsMain.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcut>

TWindowShortcuts::TWindowShortcuts(TfrmKnightsMain* window) : QObject(window)
{
    // The buttons' own click: exactly what the mouse does, nested in a running
    // search or not.
    const struct {
        QKeySequence Keys;
        std::function<void()> Action;
    } keys[] = {
        {QKeySequence(Qt::Key_F5), [window] { window->btnPlay->click(); }},
        {QKeySequence(Qt::Key_F6), [window] { window->btnPause->click(); }},
        {QKeySequence(Qt::Key_Escape), [window] { window->btnStop->click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), [window] { window->close(); }},
        {QKeySequence(Qt::Key_F1), [window] { ShowAbout(window); }},
    };
    for (const auto& key : keys) {
        auto* shortcut = new QShortcut(key.Keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, window, key.Action);
    }
    for (QWidget* button : {window->btnStop, window->btnPause, window->btnPlay})
        button->installEventFilter(this);
}

bool TWindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString TWindowShortcuts::AboutText()
{
    return tr("<h3>Knight's Tour Vantor 0.13a</h3>"
              "<p>Searches by backtracking for a path on which a knight visits every square of the "
              "board once, and shows the search as it happens.</p>"
              "<p><b>Play</b> (F5) starts or goes on, <b>Pause</b> (F6) holds the search, "
              "<b>Stop</b> (Escape) ends it. Rows and Columns set the board, Row and Column the "
              "start square; a click on a square sets it too. <b>Static</b> tries the eight moves "
              "in a fixed order, <b>Heuristics</b> first the square with the fewest onward moves. "
              "Speed slows the animation; single step pauses after every step. Right-click the "
              "board or the log to copy or save them.</p>"
              "<p>Released under the MIT licence.</p>");
}

void TWindowShortcuts::ShowAbout(QWidget* parent)
{
    QMessageBox::about(parent, tr("About Knight's Tour Vantor"), AboutText());
}
