// The menu bar's menus and actions.
#include "WindowMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

QAction* Add(QMenu* menu, const QString& text, const QList<QKeySequence>& keys, const QString& tip = QString())
{
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    if (!tip.isEmpty())
        action->setStatusTip(tip);
    return action;
}

QAction* AddCheckable(QMenu* menu, const QString& text, const QKeySequence& key)
{
    QAction* action = Add(menu, text, {key});
    action->setCheckable(true);
    return action;
}

}  // namespace

TWindowMenu::TWindowMenu(QWidget* window) : QObject(window)
{
    FBar = new QMenuBar(window);
    FBar->setObjectName(QStringLiteral("mnuMain"));
    FBar->setAccessibleName(tr("Menu bar"));

    BoardMenu = FBar->addMenu(tr("&Board"));
    CopyBoard = Add(BoardMenu, tr("&Copy board as text"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    SavePicture = Add(BoardMenu, tr("Save &picture..."), {QKeySequence::Save});
    SaveLog = Add(BoardMenu, tr("Save &log..."), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    BoardMenu->addSeparator();
    Quit = Add(BoardMenu, tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    SearchMenu = FBar->addMenu(tr("&Search"));
    Play = Add(SearchMenu, tr("&Play"), {QKeySequence(Qt::Key_F5)});
    Pause = Add(SearchMenu, tr("P&ause"), {QKeySequence(Qt::Key_F6)});
    Stop = Add(SearchMenu, tr("&Stop"), {QKeySequence(Qt::Key_Escape)});

    ViewMenu = FBar->addMenu(tr("&View"));
    ShowPath = AddCheckable(ViewMenu, tr("Show &path"), QKeySequence(Qt::CTRL | Qt::Key_P));
    ShowCandidates = AddCheckable(ViewMenu, tr("Show &candidate moves"), QKeySequence(Qt::CTRL | Qt::Key_K));
    ViewMenu->addSeparator();
    ZoomIn = Add(ViewMenu, tr("Zoom &in"), {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut = Add(ViewMenu, tr("Zoom &out"), {QKeySequence::ZoomOut});
    ZoomToFit = Add(ViewMenu, tr("&Fit board to window"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    ActualSize = Add(ViewMenu, tr("&Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_1)});
    ViewMenu->addSeparator();
    GoToTimeline = Add(ViewMenu, tr("Go to &timeline"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    BackToPresent = Add(ViewMenu, tr("&Back to the present"), {QKeySequence(Qt::CTRL | Qt::Key_End)});

    HelpMenu = FBar->addMenu(tr("&Help"));
    About = Add(HelpMenu, tr("&About Knight's Tour Vantor"), {QKeySequence(Qt::Key_F1)});

    FBar->resize(FBar->sizeHint());
}
